// What the slicing dialogs' tests share: boxes answered at once and journalled, a field list to
// offer, and the controls found by name.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "promptkit/preset_answers.h"
#include "tapline/slicing/slicing_settings.h"

namespace vg::tapline::testing {

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        promptkit::resetPresetAnswers();
        promptkit::setUnattended(true);
        promptkit::clearShownBoxes();
    }
    void TearDown() override { promptkit::resetPresetAnswers(); }

    template <class W>
    static W* child(QWidget& w, const char* name) {
        W* found = w.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The texts of the boxes shown, in order.
    static std::vector<std::string> messages() {
        std::vector<std::string> texts;
        for (const auto& box : promptkit::shownBoxes()) texts.push_back(box.text);
        return texts;
    }

    SlicingSettings s;
};

}  // namespace vg::tapline::testing
