#include "varigram/web/logic/writer_threads.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/errors.h"
#include "varigram/chartfile/chart_file_replace.h"
#include "varigram/web/logic/web_file_writes.h"

namespace vg {

namespace {

// What a failed job left behind, copied on its own thread. The exception itself does not cross
// over: its last holder could free it on the writer thread while the waiting thread still reads
// it, and the count that keeps it alive is one that thread checkers cannot see.
struct JobFailure {
    enum class Kind { none, basic, other };
    Kind kind = Kind::none;
    int number = 0;
    std::string text;
};

JobFailure RunJob(const std::function<void()>& job) {
    JobFailure failure;
    try {
        job();
    } catch (const BasicError& e) {
        failure = {JobFailure::Kind::basic, e.number(), e.description()};
    } catch (const std::exception& e) {
        failure = {JobFailure::Kind::other, 0, e.what()};
    } catch (...) {
        failure = {JobFailure::Kind::other, 0, "an unknown failure"};
    }
    return failure;
}

// The failure raised again on the thread that waited for the job.
void RaiseAgain(const JobFailure& failure) {
    switch (failure.kind) {
        case JobFailure::Kind::none: return;
        case JobFailure::Kind::basic: throw BasicError(failure.number, failure.text);
        case JobFailure::Kind::other: throw std::runtime_error(failure.text);
    }
}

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
    std::future<JobFailure> start(std::function<void()>& job) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (threads_.empty() || (idle_ == 0 && threads_.size() < mostThreads_))
            threads_.emplace_back([this] { work(); });
        std::packaged_task<JobFailure()> task([job = std::move(job)] { return RunJob(job); });
        std::future<JobFailure> done = task.get_future();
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
            std::packaged_task<JobFailure()> task = std::move(jobs_.front());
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
    std::deque<std::packaged_task<JobFailure()>> jobs_;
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
    std::shared_ptr<std::future<JobFailure>> written;
    try {
        written = std::make_shared<std::future<JobFailure>>(WriterThreads::shared().start(job));
    } catch (const std::system_error&) {
        job();
        return [] {};
    }
    return [written] { RaiseAgain(written->get()); };
}

WebPicture::ExportWait StartReplacingOutputFile(const std::string& path, std::function<std::string()> makeBytes) {
    RemoveLeftoversBesideChart(path);
    return StartWriting([path, makeBytes = std::move(makeBytes)] { PutOutputFileInPlace(path, makeBytes()); });
}

}  // namespace vg
