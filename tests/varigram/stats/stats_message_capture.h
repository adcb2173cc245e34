// Collects the messages the statistics routines show, for the length of one test.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "varigram/stats/stats_messages.h"

namespace vg::testing {

class StatsMessageCapture {
public:
    StatsMessageCapture() {
        previous_ = setStatsMessageSink([this](const std::string& prompt, int buttons) {
            messages.emplace_back(prompt, buttons);
        });
    }
    ~StatsMessageCapture() { setStatsMessageSink(std::move(previous_)); }
    StatsMessageCapture(const StatsMessageCapture&) = delete;
    StatsMessageCapture& operator=(const StatsMessageCapture&) = delete;

    std::vector<std::pair<std::string, int>> messages;

private:
    StatsMessageSink previous_;
};

}  // namespace vg::testing
