// A clean drawing world for the graph text tests, with and without windows: settings in memory,
// drawing state, geometry and views reset, and texts put into the working chart as a user leaves
// them.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "platform/settings/user_settings.h"
#include "tests/varigram/dataentry/dataentry_fixture.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/working_chart.h"

namespace vg::testing {

class GraphTextFixture : public DataEntryTest {
protected:
    void SetUp() override {
        DataEntryTest::SetUp();
        installUserSettings(std::make_shared<MemoryUserSettings>());
        resetDrawingState();
        resetChartGeometry();
        resetChartViews();
    }
    void TearDown() override {
        resetDrawingState();
        DataEntryTest::TearDown();
    }
    // Text n at point x and value y of the upper part, without a pointer, in the default font.
    static void addText(WorkingChart& c, Integer n, const std::string& text, Single x, Single y) {
        c.NumGraphText = std::max(c.NumGraphText, n);
        c.GraphText[n] = text;
        c.GTextX[n] = x;
        c.GTextY[n] = y;
        c.GTextGType[n] = 0;
        c.ToLineX[n] = -1;
        SetGraphTextItemFont(c, n, GeneralGraphTextFont(c));
    }
};

}  // namespace vg::testing
