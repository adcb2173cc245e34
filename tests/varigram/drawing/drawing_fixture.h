// A clean drawing world for each test: drawing state, geometry, views, the working chart, the
// settings in memory and windows that record their boxes.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/graphics/logic/recording_target.h"
#include "platform/settings/user_settings.h"
#include "tests/support/recording_windows.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"

namespace vg::testing {

class DrawingTest : public ::testing::Test {
protected:
    DrawingTest() : settings_(installUserSettings(std::make_shared<MemoryUserSettings>())) {
        resetDrawingState();
        resetChartGeometry();
        resetChartViews();
        resetWorkingChart();
        resetCoreState();
    }
    ~DrawingTest() override {
        installUserSettings(settings_);
        resetDrawingState();
    }

    DrawingState& state() { return drawingState(); }
    WorkingChart& chart() { return workingChart(); }
    void setting(const std::string& section, const std::string& key, const std::string& value) {
        SaveSetting("Varigram", section, key, value);
    }

    // A screen picture of 400 by 300 pixels drawn in pixels, and a printer of 2000 by 3000
    // printer pixels at 600 dots per inch (2.4 twips to a pixel), also drawn in pixels.
    RecordingTarget screen{400, 300};
    RecordingTarget printer{2000, 3000, 2.4f, true};

    void SetUp() override {
        screen.SetScaleMode(kScalePixels);
        printer.SetScaleMode(kScalePixels);
    }

    RecordingWindows windows;

private:
    std::shared_ptr<UserSettings> settings_;
};

}  // namespace vg::testing
