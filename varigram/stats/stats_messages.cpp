/*
 * Hands messages to one replaceable sink, dropping them while it is empty.
 */
#include "varigram/stats/stats_messages.h"

#include <utility>

namespace vg {

namespace {
StatsMessageSink& sink() {
    // Built on first call, so static initialisers elsewhere can install one.
    static StatsMessageSink s;
    return s;
}
}  // namespace

void ShowStatsMessage(const std::string& prompt, int buttons) {
    if (sink()) sink()(prompt, buttons);
}

StatsMessageSink setStatsMessageSink(StatsMessageSink s) { return std::exchange(sink(), std::move(s)); }

}  // namespace vg
