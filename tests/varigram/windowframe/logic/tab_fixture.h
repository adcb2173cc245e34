// Open charts for the tab tests: each chart is made in the working chart and stored in a slot of
// its own, in the order given, so that slot order is opening order.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/settings/user_settings.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/model_services.h"
#include "varigram/model/working_chart.h"

namespace vg::testing {

class OpenChartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = installUserSettings(std::make_shared<MemoryUserSettings>());
        resetCoreState();
        resetWorkingChart();
        resetChartSlots();
        resetModelServices();
        modelServices().tabsShowFileNames = [] { return true; };
    }
    void TearDown() override {
        resetModelServices();
        resetChartSlots();
        installUserSettings(previous_);
    }
    // Opens a chart from the file path with the title; returns its slot.
    Integer open(const std::string& path, const std::string& title = "", Integer openOrder = -1) {
        const bool first = opened_ == 0;
        Integer slot = first ? Integer{0} : *AddChartSlot(false);
        if (first) ChartSlots()(0);
        WorkingChart& chart = workingChart();
        chart.strVarigramFileName = path;
        chart.blnVarigramFileNameSetByUser = true;
        chart.Title[0] = title;
        chart.TNVal = 2;
        if (openOrder >= 0) chart.OpenOrder = openOrder;
        coreState().intCurrentChartSlot = slot;
        StoreChartInSlot(slot);
        ++opened_;
        return slot;
    }

private:
    std::shared_ptr<UserSettings> previous_;
    int opened_ = 0;
};

}  // namespace vg::testing
