// Fixture of the box tests: a fresh settings store, an empty answer queue, and unattended
// answering as a safety net, so that a box a test fails to answer closes instead of
// hanging the run.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "platform/settings/user_settings.h"
#include "promptkit/logic/version_info.h"
#include "promptkit/preset_answers.h"

namespace vg::promptkit::testing {

class BoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings_ = std::make_shared<MemoryUserSettings>();
        previous_ = installUserSettings(settings_);
        resetPresetAnswers();
        setUnattended(true);
        setProgramInternalName("Varigram");
    }
    void TearDown() override {
        EXPECT_EQ(pendingPresetAnswers(), 0u) << "a queued answer was not used";
        resetPresetAnswers();
        setProgramInternalName({});
        installUserSettings(previous_);
    }

    // Queues a step that runs on the next box shown; the box is answered with its default
    // when the step leaves it open.
    static void onNextBox(std::function<void(QWidget&)> step) {
        queuePresetAnswer(PresetAnswer::inspectOnly(std::move(step)));
    }

    static QWidget* focused(QWidget& window) {
        QWidget* widget = QApplication::focusWidget();
        return widget != nullptr && window.isAncestorOf(widget) ? widget : &window;
    }

    std::shared_ptr<MemoryUserSettings> settings_;
    std::shared_ptr<UserSettings> previous_;
};

}  // namespace vg::promptkit::testing
