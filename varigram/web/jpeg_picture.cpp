// JPEG files are encoded in memory and then put in place whole through a temporary file and a
// rename, so that a page or a dashboard that reloads an image never reads half of one, and a
// failed write leaves the old image.
#include "varigram/web/jpeg_picture.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/errors.h"
#include "varigram/chartfile/chart_file_replace.h"
#include "varigram/web/jpeg_encoding.h"
#include "varigram/web/logic/image_writes.h"

namespace vg {

namespace {

// The threads that encode and write the pictures, kept for the rest of the run: a thread of its
// own for each picture would cost a new thread, its stack and its memory arena every time. A
// job's picture is let go as soon as it is written, so its memory serves the next picture.
class PictureWriters {
public:
    static PictureWriters& shared() {
        static PictureWriters writers;
        return writers;
    }
    ~PictureWriters() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            ending_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    // Raises std::system_error when no thread can be had for it.
    std::future<void> start(std::function<void()> job) {
        std::packaged_task<void()> task(std::move(job));
        std::future<void> done = task.get_future();
        const std::lock_guard<std::mutex> lock(mutex_);
        if (threads_.empty() || (idle_ == 0 && threads_.size() < DefaultPendingImageWrites()))
            threads_.emplace_back([this] { work(); });
        jobs_.push_back(std::move(task));
        wake_.notify_one();
        return done;
    }

private:
    void work() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            ++idle_;
            wake_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
            --idle_;
            if (jobs_.empty()) return;  // ending, and nothing is left to write
            std::packaged_task<void()> task = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            task();
            task = {};  // the picture goes before the next wait
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool ending_ = false;
};

}  // namespace

DrawingTarget& JpegPicture::Prepare(Long widthPixels, Long heightPixels, Long background) {
    const auto fits = [](Long n) { return n >= 1 && n <= kWebPictureMaximumPixels; };
    if (!fits(widthPixels) || !fits(heightPixels))
        raiseError(errnum::kInvalidProcedureCall, "A picture of " + std::to_string(widthPixels) + " by " +
                                                      std::to_string(heightPixels) + " pixels cannot be made");
    // The last picture goes first, so that the new one can take its memory.
    target_.reset();
    target_ = std::make_unique<ImageTarget>(int(widthPixels), int(heightPixels));
    target_->SetScaleMode(kScalePixels);
    target_->SetBackColor(background);
    target_->Cls();
    return *target_;
}

QImage JpegPicture::image() { return target_ ? target_->image() : QImage(); }

void JpegPicture::ExportJpeg(const std::string& path, Long quality) {
    if (!target_) raiseError(errnum::kInvalidProcedureCall, "Nothing has been drawn to write as " + path);
    ReplaceOutputFile(path, EncodeJpeg(target_->image(), quality));
}

WebPicture::ExportWait JpegPicture::StartExportJpeg(const std::string& path, Long quality) {
    if (!target_) raiseError(errnum::kInvalidProcedureCall, "Nothing has been drawn to write as " + path);
    // The folder's record of leftovers is kept by this thread alone: it is looked at here, and
    // the writer only puts its file in place.
    RemoveLeftoversBesideChart(path);
    // The encoder shares the pixels and only reads them: the next Prepare makes a new image
    // rather than drawing on these.
    auto write = [image = target_->image(), path, quality] { PutOutputFileInPlace(path, EncodeJpeg(image, quality)); };
    std::shared_ptr<std::future<void>> written;
    try {
        written = std::make_shared<std::future<void>>(PictureWriters::shared().start(std::move(write)));
    } catch (const std::system_error&) {
        ExportJpeg(path, quality);  // no thread to be had: written at once
        return [] {};
    }
    return [written] { written->get(); };
}

}  // namespace vg
