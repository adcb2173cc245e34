/*
 * Keeps begun image writes in a queue, oldest first, and turns a BasicError met while waiting into
 * a stored failure. Adding, settling and finishing all wait through waitFor, which empties the
 * wait it runs, so that a write is waited for and reported once.
 */
#include "varigram/web/logic/image_writes.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace vg {

std::string ImageWriteFailureText(const std::string& path, const BasicError& error) {
    return "Unable to make jpeg file:\r\n" + path + "\r\n\r\n" + std::to_string(error.number()) + ": " +
           error.description();
}

std::size_t DefaultPendingImageWrites() {
    const unsigned processors = std::thread::hardware_concurrency();
    // A single processor, or an unknown count reported as 0, gives 1; three give 2; eight give 7,
    // which is cut to 3.
    return std::clamp<std::size_t>(processors > 1 ? processors - 1 : 1, 1, 3);
}

ImageWrites::ImageWrites(std::size_t mostPending) : mostPending_(std::max<std::size_t>(mostPending, 1)) {}

ImageWrites::~ImageWrites() {
    for (Pending& write : pending_) {
        try {
            if (write.wait) write.wait();
        } catch (...) {
            // Nobody is left to tell.
        }
    }
}

void ImageWrites::waitFor(Pending& write) {
    WebPicture::ExportWait wait = std::exchange(write.wait, nullptr);
    if (!wait) return;
    try {
        wait();
    } catch (const BasicError& e) {
        failures_.push_back({write.path, ImageWriteFailureText(write.path, e)});
    }
}

void ImageWrites::settle(const std::string& path) {
    // A settled write stays queued with an empty wait, so it counts as pending until it is popped.
    for (Pending& write : pending_)
        if (write.path == path) waitFor(write);
}

void ImageWrites::add(const std::string& path, WebPicture::ExportWait wait) {
    pending_.push_back({path, std::move(wait)});
    while (pending_.size() > mostPending_) {
        waitFor(pending_.front());
        pending_.pop_front();
    }
}

std::vector<ImageWriteFailure> ImageWrites::finish() {
    while (!pending_.empty()) {
        waitFor(pending_.front());
        pending_.pop_front();
    }
    return std::exchange(failures_, {});
}

}  // namespace vg
