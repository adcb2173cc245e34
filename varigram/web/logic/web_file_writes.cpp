/*
 * Keeps a queue of file writes that run beside the caller's work and collects their failures as
 * texts. Images enter with their write already begun, and too many of them make the caller wait at
 * the front of the queue. Pages enter unstarted and are begun when they are waited for, after
 * their images have ended well. An entry settled early stays queued with its wait taken out, so
 * waiting for it again does nothing and the order holds.
 */
#include "varigram/web/logic/web_file_writes.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace vg {

std::string ImageWriteFailureText(const std::string& path, const BasicError& error) {
    return "Unable to make jpeg file:\r\n" + path + "\r\n\r\n" + std::to_string(error.number()) + ": " +
           error.description();
}

std::string PageWriteFailureText(const std::string& path, const BasicError& error) {
    return "An error occured making html file:\r\n" + path + "\r\n\r\n" + std::to_string(error.number()) + ": " +
           error.description();
}

std::string PageWithoutImagesText(const std::string& path) {
    return "Unable to make HTML file:\r\n" + path + "\r\n\r\nAn image it shows could not be written.";
}

std::size_t DefaultPendingFileWrites() {
    // The system is asked once: it reads a file for it.
    static const std::size_t most = [] {
        // The count may be 0 when it is unknown, which gives 1; 2 gives 1, 4 gives 3 and 16 is
        // held at 3.
        const unsigned processors = std::thread::hardware_concurrency();
        return std::clamp<std::size_t>(processors > 1 ? processors - 1 : 1, 1, 3);
    }();
    return most;
}

WebFileWrites::WebFileWrites(std::size_t mostPending) : mostPending_(std::max<std::size_t>(mostPending, 1)) {}

WebFileWrites::~WebFileWrites() {
    // A page not yet begun has no wait, so it is dropped unwritten. Exceptions must not leave a
    // destructor.
    for (Pending& write : pending_) {
        try {
            if (write.wait) write.wait();
        } catch (...) {
            // Nobody is left to tell.
        }
    }
}

void WebFileWrites::waitFor(Pending& write) {
    if (write.begin && !beginPage(write)) return;
    WebPicture::ExportWait wait = std::exchange(write.wait, nullptr);
    if (!wait) return;
    try {
        wait();
        // A later good write of the same image lifts its mark, so pages showing it can be written
        // again.
        if (write.kind == WrittenFile::image) failedImages_.erase(write.path);
    } catch (const BasicError& e) {
        failed(write, e);
    } catch (const std::exception& e) {
        // Such as memory running out while the file was made: told as a failed write.
        failed(write, BasicError(errnum::kDeviceIoError, e.what()));
    }
}

void WebFileWrites::failed(const Pending& write, const BasicError& error) {
    const std::string text = write.kind == WrittenFile::page ? PageWriteFailureText(write.path, error)
                                                             : ImageWriteFailureText(write.path, error);
    failures_.push_back({write.path, text});
    if (write.kind == WrittenFile::image) failedImages_.insert(write.path);
}

bool WebFileWrites::beginPage(Pending& page) {
    const std::function<WebPicture::ExportWait()> begin = std::exchange(page.begin, nullptr);
    // Waiting for the images neither adds nor removes queue entries, so the reference to the page
    // stays valid.
    if (!written(page.shows)) {
        failures_.push_back({page.path, PageWithoutImagesText(page.path)});
        return false;
    }
    try {
        page.wait = begin();
        return true;
    } catch (const BasicError& e) {
        failed(page, e);
    } catch (const std::exception& e) {
        failed(page, BasicError(errnum::kDeviceIoError, e.what()));
    }
    return false;
}

bool WebFileWrites::written(const std::vector<std::string>& images) {
    for (const std::string& image : images) settle(image);
    // An image without a failure mark counts as written, even one that was never added.
    return std::none_of(images.begin(), images.end(),
                        [this](const std::string& image) { return failedImages_.count(image) != 0; });
}

void WebFileWrites::waitForOldest() {
    waitFor(pending_.front());
    // Counted down here and not when the write ends, so an image settled early still counts until
    // it leaves the queue.
    if (pending_.front().kind == WrittenFile::image) --pendingImages_;
    pending_.pop_front();
}

void WebFileWrites::settle(const std::string& path) {
    for (Pending& write : pending_)
        if (write.path == path) waitFor(write);
}

void WebFileWrites::add(const std::string& path, WebPicture::ExportWait wait, WrittenFile kind) {
    pending_.push_back({path, std::move(wait), kind});
    if (kind == WrittenFile::image) ++pendingImages_;
    while (pendingImages_ > mostPending_) waitForOldest();
}

void WebFileWrites::addPage(const std::string& path, std::vector<std::string> images,
                            std::function<WebPicture::ExportWait()> begin) {
    pending_.push_back({path, nullptr, WrittenFile::page, std::move(begin), std::move(images)});
}

std::vector<WebFileWriteFailure> WebFileWrites::finish() {
    while (!pending_.empty()) waitForOldest();
    // The marks of failed images stay, so later pages showing them are refused until those images
    // are written again.
    return std::exchange(failures_, {});
}

}  // namespace vg
