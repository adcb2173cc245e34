// Collects the messages the statistics routines show, for the length of one test.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "varigram/model/model_messages.h"

namespace vg::testing {

class StatsMessageCapture {
public:
    StatsMessageCapture() {
        previous_ = setModelMessageHandler(
            [this](const std::string& prompt, int buttons) { messages.emplace_back(prompt, buttons); });
    }
    ~StatsMessageCapture() { setModelMessageHandler(std::move(previous_)); }
    StatsMessageCapture(const StatsMessageCapture&) = delete;
    StatsMessageCapture& operator=(const StatsMessageCapture&) = delete;

    std::vector<std::pair<std::string, int>> messages;

private:
    ModelMessageHandler previous_;
};

}  // namespace vg::testing
