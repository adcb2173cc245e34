// Test helper: a file-size limit for the process, so that the next large write to a file
// fails part-way, as on a full disk, for root as well.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace vg::testing {

// Holds RLIMIT_FSIZE at the given size with SIGXFSZ ignored: a write past the limit then
// fails with EFBIG instead of ending the process. Both are put back on leaving the scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
};

}  // namespace vg::testing
