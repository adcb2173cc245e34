// What the data wizard's tests share: settings in memory and hives in a temporary folder, and the
// boxes the wizard shows, recorded and answered as the test says.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings/user_settings.h"
#include "shared/addon_contract/addon_messages.h"
#include "tests/platform/registry/temp_hives.h"

namespace vg::tapline::testing {

class TaplineTest : public vg::testing::TempHives {
protected:
    struct Box {
        std::string prompt;
        int buttons;
        std::string title;
    };

    void SetUp() override {
        TempHives::SetUp();
        previousSettings_ = installUserSettings(std::make_shared<MemoryUserSettings>());
        SetAddOnMessageBox([this](const std::string& prompt, int buttons, const std::string& title) {
            boxes.push_back({prompt, buttons, title});
            if (answers.empty()) return kAddOnAnswerOk;
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }
    void TearDown() override {
        SetAddOnMessageBox({});
        installUserSettings(previousSettings_);
        TempHives::TearDown();
    }

    std::vector<Box> boxes;
    std::deque<int> answers;  // the buttons pressed, in turn; OK when none is left

private:
    std::shared_ptr<UserSettings> previousSettings_;
};

}  // namespace vg::tapline::testing
