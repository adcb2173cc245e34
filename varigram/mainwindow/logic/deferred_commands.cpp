/*
 * Gives posted words their meaning and hands them out one at a time, oldest first.
 */
#include "varigram/mainwindow/logic/deferred_commands.h"

#include "runtime/strings.h"

namespace vg {

DeferredWord ClassifyDeferredWord(std::string_view word) {
    // The word is lowered first, so the literals below must be all lower case or they never match.
    const std::string w = LCase(word);
    if (w == "gp3d") return DeferredWord::manualLimits;
    if (w == "cmdmax") return DeferredWord::openChartWindow;
    if (w == "cmdmaxwait") return DeferredWord::openChartWindowLater;
    if (w == "onreshoweventfromfrmgraph") return DeferredWord::chartWindowClosed;
    if (w == "exit") return DeferredWord::exit;
    return DeferredWord::unknown;
}

std::string UnknownDeferredWordMessage(const std::string& word) { return "Unknown DoNow command: " + word; }

std::optional<std::string> DeferredCommandQueue::take() {
    if (words_.empty()) return std::nullopt;
    // The word is moved out before pop_front destroys its element.
    std::string word = std::move(words_.front());
    words_.pop_front();
    return word;
}

}  // namespace vg
