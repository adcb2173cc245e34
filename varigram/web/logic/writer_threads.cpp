#include "varigram/web/logic/writer_threads.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/graphics/logic/drawing_target.h"
#include "varigram/chartfile/chart_file_replace.h"
#include "varigram/web/logic/web_file_writes.h"

namespace vg {

namespace {

class WriterThreads {
public:
    static WriterThreads& shared() {
        static WriterThreads writers;
        return writers;
    }
    ~WriterThreads() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            ending_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    // Takes the job; raises std::system_error, leaving the job to the caller, when no thread
    // can be had for it.
    std::future<void> start(std::function<void()>& job) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (threads_.empty() || (idle_ == 0 && threads_.size() < mostThreads_))
            threads_.emplace_back([this] { work(); });
        std::packaged_task<void()> task(std::move(job));
        std::future<void> done = task.get_future();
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
            task = {};  // what the job holds goes before the next wait
            lock.lock();
        }
    }

    const std::size_t mostThreads_ = DefaultPendingFileWrites();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool ending_ = false;
};

}  // namespace

WebPicture::ExportWait StartWriting(std::function<void()> job) {
    if (PlainPathsChosen()) {
        job();
        return [] {};
    }
    std::shared_ptr<std::future<void>> written;
    try {
        written = std::make_shared<std::future<void>>(WriterThreads::shared().start(job));
    } catch (const std::system_error&) {
        job();
        return [] {};
    }
    return [written] { written->get(); };
}

WebPicture::ExportWait StartReplacingOutputFile(const std::string& path, std::function<std::string()> makeBytes) {
    RemoveLeftoversBesideChart(path);
    return StartWriting([path, makeBytes = std::move(makeBytes)] { PutOutputFileInPlace(path, makeBytes()); });
}

}  // namespace vg
