// The threads that encode and write a web output's files beside the run, kept for the rest of
// the process: a thread of its own for each file would cost a new thread, its stack and its
// memory arena every time.
#pragma once

#include <functional>
#include <string>

#include "varigram/web/logic/web_picture.h"

namespace vg {

// Runs the job on one of the writer threads, of which there are at most
// DefaultPendingFileWrites(); the wait returned waits for the job and raises what it raised.
// A job is let go (with what it holds, such as a picture's pixels) as soon as it has run. Where
// no thread can be had, or the process takes the plain paths (PlainPathsChosen), the job runs at
// once, raising its failure here, and the wait is empty.
WebPicture::ExportWait StartWriting(std::function<void()> job);

// Puts the bytes that makeBytes gives in place of the output file, as ReplaceOutputFile does,
// with the bytes made and written on a writer thread. The folder's record of leftover files is
// kept by the calling thread alone: it is looked at here, and the writer only puts the file in
// place.
WebPicture::ExportWait StartReplacingOutputFile(const std::string& path, std::function<std::string()> makeBytes);

}  // namespace vg
