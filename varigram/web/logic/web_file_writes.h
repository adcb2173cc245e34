// The files of a web output (its JPEG images, and a batch run's pages) whose writing has begun
// and has not yet been seen to end. A run keeps several of them being encoded and written beside
// its own work, and waits for them where their outcome is needed: before it tells what it made.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "varigram/web/logic/web_picture.h"

namespace vg {

// What a write puts in place.
enum class WrittenFile { image, page };

// A file that could not be written, with the text that tells it.
struct WebFileWriteFailure {
    std::string path;
    std::string text;
};

// The text of a failed image, as the web output tells it.
std::string ImageWriteFailureText(const std::string& path, const BasicError& error);
// The text of a failed page, as its error box tells it.
std::string PageWriteFailureText(const std::string& path, const BasicError& error);
// The text of a page left unwritten because an image it shows was not written.
std::string PageWithoutImagesText(const std::string& path);

// How many image writes a run keeps going at once by default: one for each processor the system
// gives this process beside the run's own, at least one and at most three. An image is encoded
// in less time than the next chart takes to open and draw, so three keep up with any run, and
// each further one would hold an image of some megabytes that a new process pays dearly for.
std::size_t DefaultPendingFileWrites();

class WebFileWrites {
public:
    explicit WebFileWrites(std::size_t mostPending = DefaultPendingFileWrites());
    // Waits for whatever is still pending; its failures are not told (call finish first).
    ~WebFileWrites();
    WebFileWrites(const WebFileWrites&) = delete;
    WebFileWrites& operator=(const WebFileWrites&) = delete;

    // Waits for a pending write of the file, so that the writes of one file end in the order
    // they began; to be called before the next write of the file begins.
    void settle(const std::string& path);
    // Takes a write that has begun; when more than the most images are then pending, waits for
    // the oldest writes until they are not. A page holds little while it waits and is not
    // counted.
    void add(const std::string& path, WebPicture::ExportWait wait, WrittenFile kind = WrittenFile::image);
    // Takes a page that shows the images. Its write is begun when its turn comes, as add's
    // writes end, once the writes of the images have ended, and only when every one of them
    // was written: a page never points at images that are not there (the old page stays, with
    // the old images it shows). A page not begun is told among the failures.
    void addPage(const std::string& path, std::vector<std::string> images,
                 std::function<WebPicture::ExportWait()> begin);
    // Waits for the writes of the images; true when none of them failed.
    bool written(const std::vector<std::string>& images);
    // Waits for every pending write; the failures since the last finish, in the order the
    // writes began.
    std::vector<WebFileWriteFailure> finish();

    std::size_t pending() const { return pending_.size(); }

private:
    struct Pending {
        std::string path;
        WebPicture::ExportWait wait;
        WrittenFile kind;
        // A page whose write waits for its images.
        std::function<WebPicture::ExportWait()> begin = nullptr;
        std::vector<std::string> shows = {};
    };
    void waitFor(Pending& write);
    // Begins a page that waited for its images; false when it is not to be written.
    bool beginPage(Pending& page);
    void failed(const Pending& write, const BasicError& error);
    void waitForOldest();

    std::size_t mostPending_;
    std::deque<Pending> pending_;
    std::size_t pendingImages_ = 0;
    std::vector<WebFileWriteFailure> failures_;
    // Images whose last write failed.
    std::set<std::string> failedImages_;
};

}  // namespace vg
