// The rules around updates: the status bar panel, the timed update's waits, the update delay on
// opening, the delay typed in, and the link record's round trip through a data wizard object.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "platform/components/component_object.h"
#include "platform/settings/user_settings.h"
#include "runtime/dates.h"
#include "tests/varigram/externaldata/external_data_test_support.h"
#include "varigram/externaldata/link_record.h"
#include "varigram/externaldata/update_external_data.h"
#include "varigram/model/busy_state.h"

namespace vg {
namespace {

class UpdateRulesTest : public testing::ExternalDataTest {};

TEST_F(UpdateRulesTest, ThePanelSaysWhetherUpdatingIsOnAndItsDelay) {
    struct Case {
        bool on;
        Integer delay;
        const char* text;
        const char* tag;
    };
    for (const Case& k : {Case{true, 3, "External Data Update is ON; Update Delay = 3 minutes", "delay"},
                          Case{true, 1, "External Data Update is ON; Update Delay = 1 minute", "delay"},
                          Case{true, 0, "External Data Update is ON, with no delay", "delay"},
                          Case{false, 3, "External Data Update is OFF", "update"}}) {
        const UpdateDelayPanel panel = UpdateDelayPanelFor(k.on, k.delay);
        EXPECT_EQ(panel.text, k.text);
        EXPECT_EQ(panel.tag, k.tag);
    }
}

TEST_F(UpdateRulesTest, TheTimerWaitsForQuietAndForTheNextUpdateTime) {
    const Date now = DateSerial(2026, 3, 2) + TimeSerial(10, 0, 0);
    const Date secondsAgo5 = now - 5.0 / 86400, secondsAgo11 = now - 11.0 / 86400;
    struct Case {
        const char* what;
        bool often, attached;
        Integer busy;
        Date lastActivity, next;
        Integer minutes;
        TimerTick tick;
        Date nextAfter;
    };
    for (const Case& k : {
             Case{"timed updating off", false, true, 0, secondsAgo11, 0, 0, TimerTick::stopTimer, 0},
             Case{"chart not attached", true, false, 0, secondsAgo11, 0, 0, TimerTick::stopTimer, 0},
             Case{"a command runs", true, true, 7, secondsAgo11, 0, 0, TimerTick::wait, 0},
             Case{"the user acted 5 s ago", true, true, 0, secondsAgo5, 0, 0, TimerTick::wait, 0},
             Case{"quiet, no interval", true, true, 0, secondsAgo11, 0, 0, TimerTick::update, now},
             Case{"quiet, 5 minutes", true, true, 1, secondsAgo11, 0, 5, TimerTick::update, now + 5.0 / 1440},
             Case{"before the next time", true, true, 0, secondsAgo11, now + 2.0 / 1440, 5, TimerTick::wait,
                  now + 2.0 / 1440},
             Case{"no minimum interval", true, true, 0, secondsAgo11, now + 2.0 / 1440, 12345, TimerTick::update,
                  now + 2.0 / 1440},
         }) {
        TimedUpdateState state{k.next};
        EXPECT_EQ(DecideTimedUpdate(state, k.often, k.attached, k.busy, k.lastActivity, k.minutes, now), k.tick)
            << k.what;
        EXPECT_NEAR(state.dtNextExDataUpdate, k.nextAfter, 1e-9) << k.what;
    }
}

TEST_F(UpdateRulesTest, TheUpdateDelayCountsFromTheChartsLastSave) {
    const Date now = DateSerial(2026, 3, 2) + TimeSerial(10, 0, 0);
    WorkingChart c;
    c.datChartSaved = now - 2.0 / 1440;
    SaveSetting("Varigram", "Database", "UpdateDelayMinutes", "3");
    EXPECT_FALSE(IsUpdateDelayOver(c, now));
    c.datChartSaved = now - 4.0 / 1440;
    EXPECT_TRUE(IsUpdateDelayOver(c, now));
    SaveSetting("Varigram", "Database", "UpdateDelayMinutes", "0");
    c.datChartSaved = now;
    EXPECT_TRUE(IsUpdateDelayOver(c, now));
}

TEST_F(UpdateRulesTest, TheTypedDelayIsStoredOnlyWhenItIsANumber) {
    struct Case {
        const char* answer;
        bool stored;
        Integer delay;
    };
    SaveSetting("Varigram", "Database", "UpdateDelayMinutes", "7");
    for (const Case& k : {Case{"abc", false, 7}, Case{"", false, 7}, Case{"4.6", true, 5}, Case{"-2", true, 0},
                          Case{"99999", true, 32767}}) {
        EXPECT_EQ(StoreUpdateDelayAnswer(k.answer), k.stored) << k.answer;
        EXPECT_EQ(UpdateDelayMinutes(), k.delay) << k.answer;
    }
}

// A data wizard object that keeps what it is given by name, and lacks the members named.
class KeepingObject : public ComponentObject {
public:
    std::set<std::string> missing;
    std::map<std::string, Value> members;

    Value get(std::string_view member, Indices indices) override { return members.at(key(member, indices)); }
    void set(std::string_view member, Indices indices, Value value) override {
        members[key(member, indices)] = std::move(value);
    }
    Value call(std::string_view member, Arguments) override { RaiseMemberNotFound(member); }

private:
    std::string key(std::string_view member, Indices indices) const {
        if (missing.count(std::string(member))) RaiseMemberNotFound(member);
        std::string k(member);
        for (const Value& i : indices) k += "(" + i.toText() + ")";
        return k;
    }
};

TEST_F(UpdateRulesTest, TheLinkGoesOutWithTheFullFileNameAndComesBackRelative) {
    WorkingChart& c = workingChart();
    c.strVarigramFileName = "/charts/line 1/a.vgc";
    c.blnVarigramFileNameSetByUser = true;
    c.ExDataFileType = 1;
    c.ExDataFileName = "data/x.accdb";
    c.ExDataChartFields.at(3) = "Width";
    c.ExDataStartIndex = "10";
    c.lngExDataShiftedAlongTotal = 40;
    c.ExDatalngUpdateOptions = 1;
    KeepingObject object;
    SendExternalDataSettings(c, object);
    EXPECT_EQ(object.members.at("ExDataFileName").toText(), "/charts/line 1/data/x.accdb");
    EXPECT_EQ(object.members.at("ExDataChartFields(3)").toText(), "Width");
    EXPECT_EQ(object.members.size(), 34u - 4u + 80u);

    ReadExternalDataSettings(c, object);
    EXPECT_EQ(c.ExDataFileName, "data\\x.accdb") << "kept in the chart file's relative form";
    EXPECT_EQ(c.lngExDataShiftedAlongTotal, 40) << "the same start keeps the count";
    object.members["ExDataStartIndex"] = Value("11");
    ReadExternalDataSettings(c, object);
    EXPECT_EQ(c.lngExDataShiftedAlongTotal, 0) << "another start clears it";
}

TEST_F(UpdateRulesTest, AnOlderDataWizardWithoutTheUpdateOptionsGetsThemFromTheEndIndex) {
    for (const char* endIndex : {"5", ""}) {
        WorkingChart& c = workingChart();
        c.ExDataFileType = 0;  // being attached
        KeepingObject object;
        WorkingChart attached = c;
        attached.ExDataFileType = 4;
        attached.ExDataEndIndex = endIndex;
        SendExternalDataSettings(attached, object);
        object.missing = {"ExDatablnUpdateFROM1stInExternalData", "ExDatablnUpdateINTO1stInVG",
                          "ExDatalngUpdateOptions"};
        c.ExDatalngUpdateOptions = 1;
        ReadExternalDataSettings(c, object);
        const bool toEnd = endIndex[0] != '\0';
        EXPECT_EQ(c.ExDatablnUpdateFROM1stInExternalData, toEnd) << endIndex;
        EXPECT_EQ(c.ExDatablnUpdateINTO1stInVG, toEnd) << endIndex;
        EXPECT_EQ(c.ExDatalngUpdateOptions, 0) << endIndex;
    }
}

TEST_F(UpdateRulesTest, AMissingDataFileFallsBackToItsLastKnownNameOrIsNoticedOnceADay) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("vg-exdata-" + std::to_string(::getpid()));
    fs::create_directories(folder / "old");
    const std::string lastKnown = (folder / "old" / "x.db").string();
    std::ofstream(lastKnown) << "x";
    WorkingChart& c = workingChart();
    c.strVarigramFileName = (folder / "a.vgc").string();
    c.blnVarigramFileNameSetByUser = true;
    c.ExDataFileName = "x.db";
    c.ExDataFileNameLastKnownAbsolute = lastKnown;
    const std::string besideChart = (folder / "x.db").string();

    SaveSetting("Varigram", "Database", "UseLastKnownAbsolutePathforExData", "-1");
    EXPECT_EQ(ResolveExternalDataPath(c), lastKnown);
    EXPECT_TRUE(windows.boxes.empty());

    SaveSetting("Varigram", "Database", "UseLastKnownAbsolutePathforExData", "0");
    EXPECT_EQ(ResolveExternalDataPath(c), besideChart);
    ASSERT_EQ(windows.boxes.size(), 1u) << "the last known file exists: the notice";
    EXPECT_NE(windows.boxes[0].prompt.find(lastKnown), std::string::npos);
    EXPECT_EQ(ResolveExternalDataPath(c), besideChart);
    EXPECT_EQ(windows.boxes.size(), 1u) << "once a day";

    // Found beside the chart: that becomes the last known name.
    std::ofstream(besideChart) << "x";
    EXPECT_EQ(ResolveExternalDataPath(c), besideChart);
    EXPECT_EQ(c.ExDataFileNameLastKnownAbsolute, besideChart);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace vg
