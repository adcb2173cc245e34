// The main window's deferred commands: words that a handler, a dialog or the chart window posts
// so that the work runs after the asking code is off the call stack. The words wait in a queue,
// first posted first run, so that a word posted before the previous one ran is not lost.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace vg {

enum class DeferredWord {
    manualLimits,          // "gp3d": the manual-limits dialog of the first segment
    openChartWindow,       // "cmdmax": the Maximize button, once the window is ready
    openChartWindowLater,  // "cmdmaxwait": the same, after one wait at least
    chartWindowClosed,     // "OnReShowEventFromfrmgraph": the main window comes back
    exit,                  // "exit": File > Exit
    unknown,
};

// The word's meaning, letters compared without regard to case.
DeferredWord ClassifyDeferredWord(std::string_view word);

// The notice for a word that means nothing.
std::string UnknownDeferredWordMessage(const std::string& word);

class DeferredCommandQueue {
public:
    void post(std::string word) { words_.push_back(std::move(word)); }
    // The oldest word waiting, taken off the queue.
    std::optional<std::string> take();
    bool empty() const { return words_.empty(); }
    std::size_t size() const { return words_.size(); }

private:
    std::deque<std::string> words_;
};

}  // namespace vg
