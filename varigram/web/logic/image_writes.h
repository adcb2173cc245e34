// The JPEG images of a web output whose writing has begun and has not yet been seen to end. A
// run keeps several of them being encoded and written beside its own work, and waits for them
// where their outcome is needed: before it tells what it made.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "varigram/web/logic/web_picture.h"

namespace vg {

// An image that could not be written, with the text that tells it.
struct ImageWriteFailure {
    std::string path;
    std::string text;
};

// The text of a failed image, as the web output tells it.
std::string ImageWriteFailureText(const std::string& path, const BasicError& error);

// How many writes a run keeps going at once by default: one for each processor the system
// gives this process beside the run's own, at least one and at most three. An image is encoded
// in less time than the next chart takes to open and draw, so three keep up with any run, and
// each further one would hold an image of some megabytes that a new process pays dearly for.
std::size_t DefaultPendingImageWrites();

class ImageWrites {
public:
    explicit ImageWrites(std::size_t mostPending = DefaultPendingImageWrites());
    // Waits for whatever is still pending; its failures are not told (call finish first).
    ~ImageWrites();
    ImageWrites(const ImageWrites&) = delete;
    ImageWrites& operator=(const ImageWrites&) = delete;

    // Waits for a pending write of the file, so that the writes of one file end in the order
    // they began; to be called before the next write of the file begins.
    void settle(const std::string& path);
    // Takes a write that has begun; when more than the most are then pending, waits for the
    // oldest.
    void add(const std::string& path, WebPicture::ExportWait wait);
    // Waits for every pending write; the failures since the last finish, in the order the
    // writes began.
    std::vector<ImageWriteFailure> finish();

    std::size_t pending() const { return pending_.size(); }

private:
    struct Pending {
        std::string path;
        WebPicture::ExportWait wait;
    };
    void waitFor(Pending& write);

    std::size_t mostPending_;
    std::deque<Pending> pending_;
    std::vector<ImageWriteFailure> failures_;
};

}  // namespace vg
