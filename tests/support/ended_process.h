// Test helper: the id of a process that has ended and been waited for, as a killed run's would be.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

namespace vg::testing {

inline pid_t EndedProcessId() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

}  // namespace vg::testing
