/*
 * Follows the update schedule from the choice lists, through saving and loading, to the decision
 * whether an automatic start runs a check. The lists supply the numbers that SaveUpdateOptions
 * writes; LoadUpdateOptions, LastRunLine and DecideAutomaticStart later work from what is stored.
 * What joins them is the user settings, held in memory and installed anew for each test of the
 * fixture, and again for each case of the start decision. The helpers stored and store reach those
 * settings directly, so a test can look at the raw text or plant a value that the options would
 * not write.
 */
#include "updater/logic/update_options.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/settings/user_settings.h"
#include "runtime/dates.h"
#include "varigram/updates/update_schedule.h"

namespace vg {
namespace {

// "(absent)" comes back for a key that was never written, which is how a refused save is
// recognised.
std::string stored(const char* key) { return GetSetting(kUpdaterApplication, kUpdaterSection, key, "(absent)"); }
void store(const char* key, const std::string& value) { SaveSetting(kUpdaterApplication, kUpdaterSection, key, value); }

class UpdateOptionsTest : public ::testing::Test {
protected:
    void SetUp() override { installUserSettings(std::make_shared<MemoryUserSettings>()); }
};

// Needs no fixture: the lists are built from their arguments alone and read no settings.
TEST(UpdateOptionLists, DaysOfTheMonthOfTheWeekAndTheStartTimes) {
    // Takes the place of the weekday names. The monthly list is given it too and must not use it:
    // its first entry is "1 st", not "day 1".
    const auto name = [](Integer day) { return "day " + std::to_string(day); };
    const std::vector<OptionItem> month = DayListItems(kUpdateMonthly, name);
    // 28 entries, so each day on offer occurs in every month, February included.
    ASSERT_EQ(month.size(), 28u);
    // The rows where the ending changes: 11, 12 and 13 take "th" although they end in 1, 2 and 3,
    // while 21, 22 and 23 go back to "st", "nd" and "rd".
    for (const auto& [index, text] : std::vector<std::pair<int, const char*>>{{0, "1 st"},
                                                                              {1, "2 nd"},
                                                                              {2, "3 rd"},
                                                                              {3, "4 th"},
                                                                              {10, "11 th"},
                                                                              {11, "12 th"},
                                                                              {12, "13 th"},
                                                                              {20, "21 st"},
                                                                              {21, "22 nd"},
                                                                              {22, "23 rd"},
                                                                              {27, "28 th"}}) {
        EXPECT_EQ(month[std::size_t(index)].text, text);
        // The data is the day itself, one more than the row: row 20 is "21 st" and carries 21.
        EXPECT_EQ(month[std::size_t(index)].data, index + 1);
    }
    EXPECT_EQ(DayListItems(kUpdateWeekly, name),
              (std::vector<OptionItem>{
                  {"day 1", 1}, {"day 2", 2}, {"day 3", 3}, {"day 4", 4}, {"day 5", 5}, {"day 6", 6}, {"day 7", 7}}));
    // A daily check has no day to choose.
    EXPECT_TRUE(DayListItems(kUpdateDaily, name).empty());

    const std::vector<OptionItem> hours = HourListItems();
    // One entry for each half hour of the day, 24 times 2.
    ASSERT_EQ(hours.size(), 48u);
    EXPECT_EQ(hours.front(), (OptionItem{"00:00", 0}));
    // The data is the hour times 100 plus the minutes: row 19 is 09:30, so 9 * 100 + 30 = 930.
    // Midnight is 0, a proper start time and not a missing one.
    EXPECT_EQ(hours[19], (OptionItem{"09:30", 930}));
    EXPECT_EQ(hours.back(), (OptionItem{"23:30", 2330}));
}

TEST_F(UpdateOptionsTest, SavingAsksForWhatIsMissingAndWritesTheRest) {
    struct Case {
        const char* what;
        UpdateOptionsChoice choice;
        const char* message;
    };
    // The frequency -1 stands for no choice and is answered with the request for a day; there is
    // no separate message for it. The last case has its day, so the start time is what remains to
    // ask for.
    const Case refused[] = {
        {"weekly without a day (the list was rebuilt)", {true, kUpdateWeekly, std::nullopt, 900}, kChooseDayMessage},
        {"monthly without a day", {true, kUpdateMonthly, std::nullopt, 900}, kChooseDayMessage},
        {"no frequency chosen", {true, -1, std::nullopt, 900}, kChooseDayMessage},
        {"no start time", {true, kUpdateMonthly, 15, std::nullopt}, kChooseHourMessage},
    };
    for (const Case& c : refused) {
        EXPECT_EQ(SaveUpdateOptions(c.choice), c.message) << c.what;
        // The choice has to be checked before the first key is written. The cases share one store,
        // so a write by any of them would still show in those that follow.
        EXPECT_EQ(stored("AutoUpdate"), "(absent)") << c.what << ": nothing is written";
    }
    EXPECT_EQ(SaveUpdateOptions({true, kUpdateMonthly, 15, 930}), "");
    // The tick is stored as "1" or "0", the other values as plain decimal numbers.
    EXPECT_EQ(stored("AutoUpdate"), "1");
    EXPECT_EQ(stored("Freq_0Monthly_1Weekly_2Daily"), "0");
    EXPECT_EQ(stored("DayStart"), "15");
    EXPECT_EQ(stored("HourStart"), "930");
    // Daily needs no day, and leaves the day as it was.
    EXPECT_EQ(SaveUpdateOptions({false, kUpdateDaily, std::nullopt, 0}), "");
    // Switching the automatic checks off still saves the frequency and the start time chosen with
    // it.
    EXPECT_EQ(stored("AutoUpdate"), "0");
    EXPECT_EQ(stored("Freq_0Monthly_1Weekly_2Daily"), "2");
    // Still the 15 of the monthly choice, so going back to monthly finds the earlier day again.
    EXPECT_EQ(stored("DayStart"), "15");
    EXPECT_EQ(stored("HourStart"), "0");
}

TEST_F(UpdateOptionsTest, LoadingReadsTicksAndNumbersAndPassesOverWhatIsNone) {
    // With nothing stored the defaults apply: checks on, monthly, from day 1 at midnight.
    StoredUpdateOptions o = LoadUpdateOptions();
    EXPECT_TRUE(o.autoUpdate);
    EXPECT_EQ(o.frequency, kUpdateMonthly);
    EXPECT_EQ(o.dayStart, 1);
    EXPECT_EQ(o.hourStart, 0);
    // Any number other than 0 counts as ticked.
    for (const char* ticked : {"1", "-1", "7"}) {
        store("AutoUpdate", ticked);
        EXPECT_TRUE(LoadUpdateOptions().autoUpdate) << ticked;
    }
    store("AutoUpdate", "0");
    // 3 is a number but lies beyond daily, which is 2. It comes back as no value rather than as
    // the default, so a setting that is missing and one that is unusable can be told apart.
    store("Freq_0Monthly_1Weekly_2Daily", "3");
    store("DayStart", "soon");
    store("HourStart", "930");
    o = LoadUpdateOptions();
    EXPECT_FALSE(o.autoUpdate);
    EXPECT_FALSE(o.frequency.has_value());
    EXPECT_FALSE(o.dayStart.has_value());
    // Each setting is read on its own: the unusable frequency and day do not keep the start time
    // from loading.
    EXPECT_EQ(o.hourStart, 930);
}

TEST_F(UpdateOptionsTest, TheLastRunLineTellsTheLastCheck) {
    EXPECT_EQ(LastRunLine(true), "(Updates have never been checked for)");
    // The order of the records matters from here on: each one replaces the other's date, so the
    // line tells of the latest check alone.
    RecordCheckFailed(DateSerial(2024, 3, 6) + TimeSerial(10, 0, 0));
    EXPECT_EQ(stored("UpdateFailed"), "2024/03/06");
    EXPECT_EQ(stored("UpdateRun"), "");
    // The argument adds the remark about daily tries, and just after a failure; the completed
    // check below is shown without it although true is passed.
    EXPECT_EQ(LastRunLine(true), "FAILED to check for updates on 06 Mar 2024 (will try daily)");
    EXPECT_EQ(LastRunLine(false), "FAILED to check for updates on 06 Mar 2024");
    RecordCheckCompleted(DateSerial(2024, 12, 1));
    EXPECT_EQ(stored("UpdateRun"), "2024/12/01");
    EXPECT_EQ(stored("UpdateFailed"), "");
    EXPECT_EQ(LastRunLine(true), "Last Checked for updates on 01 Dec 2024");
    // The seconds are cut off, not rounded: 09:05:59 stays 09:05.
    EXPECT_EQ(ShownDateTimeText(DateSerial(2024, 3, 6) + TimeSerial(9, 5, 59)), "06 Mar 2024 09:05");
}

TEST_F(UpdateOptionsTest, AnAutomaticStartChecksOnlyWhenTheScheduleSaysSo) {
    // The switch is found in any case and inside a longer argument, but not when it is split over
    // two.
    EXPECT_TRUE(IsAutoRunCommandLine({"/AutoRun"}));
    EXPECT_TRUE(IsAutoRunCommandLine({"x", "--/autorun--"}));
    EXPECT_FALSE(IsAutoRunCommandLine({}));
    EXPECT_FALSE(IsAutoRunCommandLine({"/auto", "run"}));

    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> settings;
        AutomaticStart start;
        const char* named;  // what the reason names
    };
    // Where nothing else is given, the defaults make a monthly check from day 1, which is due on
    // the 15th; a DayStart of 20 is still ahead. The last case shows that the switch is looked at
    // first: with the checks off, an unreadable frequency does not matter.
    const Case cases[] = {
        {"due", {}, AutomaticStart::check, ""},
        {"automatic checks off", {{"AutoUpdate", "0"}}, AutomaticStart::notDue, ""},
        {"not yet the start day", {{"DayStart", "20"}}, AutomaticStart::notDue, ""},
        // Regression: with no download page set the check ran, failed and left its window.
        {"no download page", {{"DownloadPageHost", ""}}, AutomaticStart::noDownloadPage, ""},
        {"a download page that is no host", {{"DownloadPageHost", "h/x"}}, AutomaticStart::noDownloadPage, ""},
        // Regression: a schedule that could not be read ended the start without a word.
        {"a frequency that is no number",
         {{"Freq_0Monthly_1Weekly_2Daily", "weekly"}},
         AutomaticStart::scheduleUnreadable,
         "\"Freq_0Monthly_1Weekly_2Daily\" holds \"weekly\", which is not a number"},
        {"a frequency beyond daily",
         {{"Freq_0Monthly_1Weekly_2Daily", "7"}},
         AutomaticStart::scheduleUnreadable,
         "which is none of 0 (monthly), 1 (weekly) and 2 (daily)"},
        {"a start time that is no number",
         {{"HourStart", "half past nine"}},
         AutomaticStart::scheduleUnreadable,
         "\"HourStart\" holds \"half past nine\""},
        {"a switch that is no number", {{"AutoUpdate", "yes"}}, AutomaticStart::scheduleUnreadable, "\"AutoUpdate\""},
        {"checks off, the rest unreadable",
         {{"AutoUpdate", "0"}, {"Freq_0Monthly_1Weekly_2Daily", "weekly"}},
         AutomaticStart::notDue,
         ""},
    };
    const Date now = DateSerial(2024, 3, 15) + TimeSerial(9, 30, 0);
    for (const Case& c : cases) {
        installUserSettings(std::make_shared<MemoryUserSettings>());
        // Stored before the case's own settings, so that a case can put another host in its place.
        store("DownloadPageHost", "downloads.example");
        for (const auto& [key, value] : c.settings) store(key, value);
        const AutomaticStartDecision d = DecideAutomaticStart({"/autorun"}, now);
        EXPECT_EQ(d.what, c.start) << c.what;
        EXPECT_NE(d.why.find(c.named), std::string::npos) << c.what << ": " << d.why;
        // Every outcome except a check ends the start at once, including the unreadable schedules.
        EXPECT_EQ(AutomaticStartEndsAtOnce({"/autorun"}, now), c.start != AutomaticStart::check) << c.what;
        // Without the switch the start is not automatic, whatever the settings hold.
        EXPECT_EQ(DecideAutomaticStart({}, now).what, AutomaticStart::notAutomatic) << c.what;
    }
}

}  // namespace
}  // namespace vg
