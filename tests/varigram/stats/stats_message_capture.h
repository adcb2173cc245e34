// Collects the messages the statistics routines show, for the length of one test.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/recording_windows.h"

namespace vg::testing {

class StatsMessageCapture {
public:
    StatsMessageCapture() {
        windows_.answerWith = [this](const RecordedBox& box) {
            messages.emplace_back(box.prompt, box.buttons);
            return kAnswerNone;
        };
    }
    StatsMessageCapture(const StatsMessageCapture&) = delete;
    StatsMessageCapture& operator=(const StatsMessageCapture&) = delete;

    std::vector<std::pair<std::string, int>> messages;

private:
    RecordingWindows windows_;
};

}  // namespace vg::testing
