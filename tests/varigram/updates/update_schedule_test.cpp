// The update schedule against a table of schedules and moments: month and year ends, week
// numbers that start on Sunday, start times on the start day, failed checks, a clock put back.
#include "varigram/updates/update_schedule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/registry/registry.h"
#include "platform/settings/user_settings.h"
#include "runtime/dates.h"
#include "tests/support/basic_error_testing.h"

namespace vg {
namespace {

using Settings = std::map<std::string, std::string>;

// One row of the table: the settings to store, the moment to ask about and the expected answer.
// The moment is passed in, so no row depends on the real clock. A setting that a row leaves out
// stays unset, and the answer then rests on its default.
struct ScheduleCase {
    const char* what;
    Settings settings;
    int year, month, day, hour, minute;
    bool due;
};

// Puts a new in-memory store in place before saving, so nothing from an earlier case remains. A
// second call in the same test therefore replaces the first call's settings and does not add to
// them.
void install(const Settings& settings) {
    installUserSettings(std::make_shared<MemoryUserSettings>());
    for (const auto& [key, value] : settings) SaveSetting(kUpdaterApplication, kUpdaterSection, key, value);
}

// The default of noon lies after every start time used here (8:00, 9:00 and 9:30), so a test that
// gives only a date is decided by the day alone.
Date at(int year, int month, int day, int hour = 12, int minute = 0) {
    return DateSerial(year, month, day) + TimeSerial(hour, minute, 0);
}

// The fixture holds no set-up of its own; each test body has to call install itself.
class UpdateScheduleTable : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(UpdateScheduleTable, DecidesWhetherTheCheckIsDue) {
    const ScheduleCase& c = GetParam();
    // Must come before the question: IsAutoUpdateDue is given only the moment and takes the
    // schedule from the installed settings.
    install(c.settings);
    EXPECT_EQ(IsAutoUpdateDue(at(c.year, c.month, c.day, c.hour, c.minute)), c.due) << c.what;
}

// HourStart writes hour and minute as one number: 930 is 9:30, so 9:29 is too early and 9:30 is
// due. The last run lies in February, so the March rows that keep it depend only on the window.
const Settings kMonthly15 = {
    {"Freq_0Monthly_1Weekly_2Daily", "0"}, {"DayStart", "15"}, {"HourStart", "930"}, {"UpdateRun", "2024/02/20"}};
// Days count from Monday as 1 to Sunday as 7, so 3 is Wednesday. There is no last run here; rows
// that need one add it using the helper below.
const Settings kWeeklyWednesday = {{"Freq_0Monthly_1Weekly_2Daily", "1"}, {"DayStart", "3"}, {"HourStart", "900"}};
// Takes the map by value, so the shared schedules stay unchanged. A key already there is
// overwritten, as UpdateRun is in the monthly schedule; one that is missing is added, as in the
// weekly and daily ones.
Settings with(Settings s, const std::string& key, const std::string& value) {
    s[key] = value;
    return s;
}
// Needs no DayStart: the start time holds on each day, so 7:59 is too early on any date and 8:00
// is due unless the check already ran that day.
const Settings kDaily = {{"Freq_0Monthly_1Weekly_2Daily", "2"}, {"HourStart", "800"}};

// 4 March 2024 is a Monday; the week from Sunday 3 March to Saturday 9 March is one week number.
INSTANTIATE_TEST_SUITE_P(
    Schedules, UpdateScheduleTable,
    ::testing::Values(
        ScheduleCase{"nothing set: monthly from day 1 at 0:00, never run", {}, 2024, 1, 1, 0, 0, true},
        ScheduleCase{"monthly: the day before the start day", kMonthly15, 2024, 3, 14, 23, 59, false},
        ScheduleCase{"monthly: the start day before the start time", kMonthly15, 2024, 3, 15, 9, 29, false},
        ScheduleCase{"monthly: the start day at the start time", kMonthly15, 2024, 3, 15, 9, 30, true},
        ScheduleCase{"monthly: the start day after the start time", kMonthly15, 2024, 3, 15, 10, 15, true},
        ScheduleCase{"monthly: the day after the start day, early", kMonthly15, 2024, 3, 16, 0, 0, true},
        ScheduleCase{"monthly: already run this month", with(kMonthly15, "UpdateRun", "2024/03/15"), 2024, 3, 31, 23,
                     59, false},
        ScheduleCase{"monthly: run on 31 January, due on 29 February (leap year)",
                     {{"DayStart", "28"}, {"UpdateRun", "2024/01/31"}},
                     2024,
                     2,
                     29,
                     0,
                     0,
                     true},
        ScheduleCase{"monthly: run on 28 February, not again on the 29th",
                     {{"DayStart", "28"}, {"UpdateRun", "2024/02/28"}},
                     2024,
                     2,
                     29,
                     12,
                     0,
                     false},
        ScheduleCase{
            "monthly: run on 31 December, due on 1 January", {{"UpdateRun", "2023/12/31"}}, 2024, 1, 1, 0, 0, true},
        ScheduleCase{"monthly: the clock put back into the month before the last run",
                     with(kMonthly15, "UpdateRun", "2024/05/20"), 2024, 4, 20, 12, 0, true},
        ScheduleCase{"monthly: the clock put back a year, same month as the last run",
                     with(kMonthly15, "UpdateRun", "2025/04/20"), 2024, 4, 20, 12, 0, true},
        ScheduleCase{"weekly: Monday is outside the window", kWeeklyWednesday, 2024, 3, 4, 12, 0, false},
        ScheduleCase{"weekly: Tuesday is outside the window", kWeeklyWednesday, 2024, 3, 5, 23, 59, false},
        ScheduleCase{"weekly: Wednesday before the start time", kWeeklyWednesday, 2024, 3, 6, 8, 59, false},
        ScheduleCase{"weekly: Wednesday at the start time", kWeeklyWednesday, 2024, 3, 6, 9, 0, true},
        ScheduleCase{"weekly: run on Wednesday, not again on Saturday",
                     with(kWeeklyWednesday, "UpdateRun", "2024/03/06"), 2024, 3, 9, 12, 0, false},
        ScheduleCase{"weekly: run on Wednesday, due again on Sunday (a new week, day 7)",
                     with(kWeeklyWednesday, "UpdateRun", "2024/03/06"), 2024, 3, 10, 0, 0, true},
        ScheduleCase{"weekly: run on Saturday 30 December, due on Sunday 31 December",
                     with(kWeeklyWednesday, "UpdateRun", "2023/12/30"), 2023, 12, 31, 0, 0, true},
        ScheduleCase{"daily: before the start time", kDaily, 2024, 3, 6, 7, 59, false},
        ScheduleCase{"daily: run yesterday", with(kDaily, "UpdateRun", "2024/03/05"), 2024, 3, 6, 8, 0, true},
        ScheduleCase{"daily: run today", with(kDaily, "UpdateRun", "2024/03/06"), 2024, 3, 6, 23, 0, false},
        ScheduleCase{"daily: run on the same day of the last month", with(kDaily, "UpdateRun", "2024/02/06"), 2024, 3,
                     6, 9, 0, true},
        ScheduleCase{"daily: run on 31 January, due on 1 February", with(kDaily, "UpdateRun", "2024/01/31"), 2024, 2, 1,
                     8, 0, true},
        ScheduleCase{"failed today", {{"UpdateFailed", "2024/03/06"}}, 2024, 3, 6, 12, 0, false},
        ScheduleCase{"failed yesterday", {{"UpdateFailed", "2024/03/05"}}, 2024, 3, 6, 12, 0, true},
        ScheduleCase{"a failure that is no date", {{"UpdateFailed", "yesterday"}}, 2024, 3, 6, 12, 0, true},
        ScheduleCase{"a run that is no date counts as none", {{"UpdateRun", "2024/02/30"}}, 2024, 3, 6, 12, 0, true},
        ScheduleCase{"automatic checks switched off", with(kDaily, "AutoUpdate", "0"), 2024, 3, 6, 12, 0, false},
        ScheduleCase{
            "a frequency beyond the three", {{"Freq_0Monthly_1Weekly_2Daily", "3"}}, 2024, 3, 6, 12, 0, false}));

// Asks both functions about the same moment: 20 March is past day 15, so the window is open, yet
// the run on 15 March already counts for that month. On 1 March the window itself is still closed.
TEST(UpdateSchedule, TheWindowAloneIgnoresWhatRanBefore) {
    install(with(kMonthly15, "UpdateRun", "2024/03/15"));
    EXPECT_TRUE(IsWithinUpdateWindow(at(2024, 3, 20)));
    EXPECT_FALSE(IsAutoUpdateDue(at(2024, 3, 20)));
    EXPECT_FALSE(IsWithinUpdateWindow(at(2024, 3, 1)));
}

TEST(UpdateSchedule, AScheduleValueThatIsNoNumberRaisesAConversionError) {
    // Spoils one setting at a time. Even DayStart must raise the error, although the day makes no
    // difference to a daily schedule.
    for (const char* key : {"AutoUpdate", "Freq_0Monthly_1Weekly_2Daily", "DayStart", "HourStart"}) {
        // Daily, so that every day is the start day and its time is read.
        const Settings daily = {{"Freq_0Monthly_1Weekly_2Daily", "2"}};
        // For the frequency key this replaces the "2" itself; the other three keys are added
        // beside it.
        install(with(daily, key, ""));
        EXPECT_EQ(testing::errorNumberOf([] { IsAutoUpdateDue(at(2024, 3, 6, 12, 0)); }), 13) << key;
        install(with(daily, key, "soon"));
        // The window function must raise the error for AutoUpdate too, so it has to read that
        // switch and not leave it to IsAutoUpdateDue.
        EXPECT_EQ(testing::errorNumberOf([] { IsWithinUpdateWindow(at(2024, 3, 6, 12, 0)); }), 13) << key;
    }
}

// Week 1 is whichever week holds 1 January, however short. In 2024 it has six days, Monday 1 to
// Saturday 6, and Sunday 7 opens week 2.
TEST(UpdateSchedule, WeekNumbersStartOnSundayWithTheWeekOfFirstJanuary) {
    EXPECT_EQ(WeekOfYearFromSunday(DateSerial(2024, 1, 1)), 1);  // a Monday
    EXPECT_EQ(WeekOfYearFromSunday(DateSerial(2024, 1, 6)), 1);  // Saturday
    EXPECT_EQ(WeekOfYearFromSunday(DateSerial(2024, 1, 7)), 2);  // Sunday
    EXPECT_EQ(WeekOfYearFromSunday(DateSerial(2023, 1, 1)), 1);  // a Sunday
    // From a Sunday 1 January, 52 full weeks cover 364 days, so day 365 stands alone in week 53.
    // That is why the weekly row run on 30 December is due again a day later.
    EXPECT_EQ(WeekOfYearFromSunday(DateSerial(2023, 12, 31)), 53);
}

TEST(UpdateSchedule, TheCheckersDatesAreReadStrictly) {
    EXPECT_EQ(ParseUpdaterDate("2024/03/06"), DateSerial(2024, 3, 6));
    // Hyphens serve as well as slashes, and month and day may lack their leading zero.
    EXPECT_EQ(ParseUpdaterDate("2024-3-6"), DateSerial(2024, 3, 6));
    // Covers a month and a day that do not exist, too few and too many parts, and letters among
    // the digits. 30 February must be refused, not carried over into March.
    for (const char* bad : {"", "2024/13/01", "2024/02/30", "06/03", "2024/03/06/1", "20x4/03/06", "2024/0a/06"})
        EXPECT_FALSE(ParseUpdaterDate(bad).has_value()) << bad;
}

TEST(UpdateSchedule, TheCheckerStartsOnlyWhenDueAfterOneRoundOfMessages) {
    // The download host is set, so only the switch can be what stops the check.
    install({{"AutoUpdate", "0"}, {"DownloadPageHost", "downloads.example"}});
    // Never reset between the three calls, so the final count of 1 also shows that the first two
    // ran no round. The return value cannot tell the cases apart, as it is false each time.
    int rounds = 0;
    EXPECT_FALSE(StartAutoUpdateIfDue("/nonexistent/", at(2024, 3, 6), [&] { ++rounds; }));
    EXPECT_EQ(rounds, 0);
    // Regression: with no download page set the checker was started, failed and left a window.
    install({});
    EXPECT_FALSE(StartAutoUpdateIfDue("/nonexistent/", at(2024, 3, 6), [&] { ++rounds; }));
    EXPECT_EQ(rounds, 0) << "no download page: no check";
    // With no schedule set, the check is monthly from day 1 at 0:00, so 6 March is due. The round
    // of messages runs, and then the start fails because the folder holds no updater.
    install({{"DownloadPageHost", "downloads.example"}});
    EXPECT_FALSE(StartAutoUpdateIfDue("/nonexistent/", at(2024, 3, 6), [&] { ++rounds; }))
        << "a checker that is not there is not started, and nothing is reported";
    EXPECT_EQ(rounds, 1);
    EXPECT_EQ(UpdaterProgramPath("/opt/varigram/"), "/opt/varigram/updater");
}

TEST(DownloadPage, IsAHostReadOverHttpOrWithHttpsInFront) {
    // Pairs a setting with the address built from it; an empty address means the setting was
    // refused. Outer spaces and a closing slash are dropped, scheme and host become lower case, a
    // port is kept and the fixed page path is added. A path, query, user name, other scheme or
    // malformed port is refused.
    const std::pair<const char*, const char*> cases[] = {
        {"downloads.example", "http://downloads.example/software/downloads.htm"},
        {"  HTTPS://Downloads.Example/ ", "https://downloads.example/software/downloads.htm"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/software/downloads.htm"},
        {"[::1]:8443", "http://[::1]:8443/software/downloads.htm"},
        {"", ""},
        {"downloads.example/other.htm", ""},
        {"downloads.example?page=1", ""},
        {"user@downloads.example", ""},
        {"ftp://downloads.example", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"two words", ""},
        {"downloads.example:", ""},
        {"downloads.example:80a", ""},
        {"-downloads.example", ""},
        {"https://", ""},
    };
    for (const auto& [setting, address] : cases) EXPECT_EQ(DownloadPageAddressFor(setting), address) << setting;
}

TEST(DownloadPage, TheMachineWideSettingComesFirstThenTheUsersOwn) {
    const std::string machine = ::testing::TempDir() + "/vg_download_page_machine";
    // Moves the machine-wide hive into a temporary folder, so the test neither reads nor changes
    // the computer's own settings.
    setHiveFolder(HKEY_LOCAL_MACHINE, machine);
    install({});
    EXPECT_EQ(ReadDownloadPage().address, "") << "nothing is set by default";
    // Replaces only the user's settings; the machine-wide hive is still without a host, so the
    // user's own is used.
    install({{"DownloadPageHost", "mine.example"}});
    EXPECT_EQ(ReadDownloadPage().address, "http://mine.example/software/downloads.htm");
    RegKey key = 0;
    // An assertion that ends the test on failure, because the steps below need the open key.
    ASSERT_EQ(regCreateKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\SELVO Kelmor\\Updater for SELVO Kelmor\\Defaults", key), 0);
    ASSERT_EQ(regSetStringValue(key, "DownloadPageHost", "https://all.example"), 0);
    // The user's mine.example is still installed, so this result shows which of the two wins.
    EXPECT_EQ(ReadDownloadPage().address, "https://all.example/software/downloads.htm");
    ASSERT_EQ(regSetStringValue(key, "DownloadPageHost", ""), 0);
    // Checks the setting as it was stored, not the address built from it.
    EXPECT_EQ(ReadDownloadPage().setting, "mine.example") << "an empty machine-wide value leaves it to the user";
    regCloseKey(key);
    // Points the hive away from the folder before deleting it, so later tests do not look for it
    // there.
    setHiveFolder(HKEY_LOCAL_MACHINE, "");
    std::filesystem::remove_all(machine);
}

}  // namespace
}  // namespace vg
