/*
 * Keeps one watcher for the process and calls it on each round of a wait that is not yet
 * cancelled, and once more when the LongWait is destroyed.
 */
#include "runtime/long_wait.h"

#include <utility>

#include "runtime/errors.h"
#include "runtime/seams.h"

namespace vg {

namespace {

Hook<std::shared_ptr<WaitWatcher>> waitWatcher("installWaitWatcher");

}  // namespace

std::shared_ptr<WaitWatcher> installWaitWatcher(std::shared_ptr<WaitWatcher> watcher) {
    return waitWatcher.install(std::move(watcher));
}

LongWait::LongWait(std::string what, double limitSeconds)
    : what_(std::move(what)), limitSeconds_(limitSeconds), start_(std::chrono::steady_clock::now()) {}

// Also runs while the error from round() unwinds, so waitOver must not throw: that would end the
// program.
LongWait::~LongWait() {
    // The watcher is held for the call: a watcher that a round replaced stays alive until then.
    if (const std::shared_ptr<WaitWatcher> watcher = waitWatcher.get()) watcher->waitOver(*this);
}

double LongWait::secondsWaited() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

bool LongWait::timeIsUp() const { return limitSeconds_ > 0 && secondsWaited() > limitSeconds_; }

void LongWait::round() {
    // Tested on both sides of the call: a wait cancelled earlier skips the watcher, and one
    // cancelled by the watcher fails in this same round.
    if (!cancelled_)
        if (const std::shared_ptr<WaitWatcher> watcher = waitWatcher.get()) watcher->waiting(*this);
    if (cancelled_) raiseError(errnum::kUserInterrupt, what_ + " was cancelled");
}

}  // namespace vg
