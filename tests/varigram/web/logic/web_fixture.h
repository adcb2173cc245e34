// A clean world for the web tests: settings in memory, windows that record and answer their
// boxes, a fresh working chart and drawing state, and a folder of the test's own.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/settings/user_settings.h"
#include "tests/support/recording_windows.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/web/logic/micro_chart_images.h"

namespace vg::testing {

class WebTest : public ::testing::Test {
protected:
    WebTest() : settings_(installUserSettings(std::make_shared<MemoryUserSettings>())) {
        resetWorkingChart();
        resetCoreState();
        resetDrawingState();
        resetChartGeometry();
        resetChartViews();
        char pattern[] = "/tmp/vg-web-test-XXXXXX";
        if (mkdtemp(pattern) != nullptr) folder_ = pattern;
    }
    ~WebTest() override {
        setMicroChartDrawer(nullptr);
        resetDrawingState();
        resetWorkingChart();
        resetCoreState();
        installUserSettings(settings_);
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

    static void setting(const std::string& section, const std::string& key, const std::string& value) {
        SaveSetting("Varigram", section, key, value);
    }
    static std::string stored(const std::string& section, const std::string& key) {
        return GetSetting("Varigram", section, key, "(none)");
    }

    // A path in the test's folder ("" the folder itself, with no trailing "/").
    std::string inFolder(const std::string& name = "") const { return name.empty() ? folder_ : folder_ + "/" + name; }

    // The working chart as saved under a name the user chose.
    static WorkingChart& chartSavedAs(const std::string& path) {
        WorkingChart& c = workingChart();
        c.strVarigramFileName = path;
        c.blnVarigramFileNameSetByUser = true;
        return c;
    }

    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void writeFile(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    RecordingWindows windows;

private:
    std::shared_ptr<UserSettings> settings_;
    std::string folder_;
};

}  // namespace vg::testing
