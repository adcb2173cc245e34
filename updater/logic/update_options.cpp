/*
 * Keeps the update checker's schedule and the outcome of its last check in the settings, and turns
 * them into list items, report lines and the decision of an automatic start. Reads and writes of
 * these values share one application and section through small helpers, and a number that cannot
 * be read becomes an empty optional instead of an error. The window's path is load, choose, save;
 * an automatic start instead tests the stored values one after another and stops at the first that
 * settles the matter. The two dates of the last outcome belong together: recording one empties the
 * other.
 */
#include "updater/logic/update_options.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/dates.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/updates/update_schedule.h"

namespace vg {

namespace {

std::string setting(const char* key, const char* defaultValue) {
    return GetSetting(kUpdaterApplication, kUpdaterSection, key, defaultValue);
}

void save(const char* key, const std::string& value) { SaveSetting(kUpdaterApplication, kUpdaterSection, key, value); }

// Turns the error of an unreadable number into an empty result, so callers can tell it from a real
// value such as 0.
std::optional<Long> numberSetting(const char* key, const char* defaultValue) {
    try {
        return UpdaterWholeNumberSetting(key, defaultValue);
    } catch (const BasicError&) {
        return std::nullopt;
    }
}

std::string twoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

}  // namespace

std::vector<OptionItem> DayListItems(Long frequency, const std::function<std::string(Integer mondayBased)>& dayName) {
    std::vector<OptionItem> items;
    if (frequency == kUpdateMonthly) {
        for (Long day = 1; day <= 28; ++day) {
            const Long last = day % 10;
            // The tens are tested first, or 11, 12 and 13 would get "st", "nd" and "rd". So 11
            // gives "11 th", while 21 has 2 tens and a last digit of 1 and gives "21 st".
            const char* suffix = (day / 10 == 1) ? "th" : last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
            items.push_back({std::to_string(day) + " " + suffix, day});
        }
    } else if (frequency == kUpdateWeekly) {
        for (Integer day = 1; day <= 7; ++day) items.push_back({dayName(day), day});
    }
    return items;
}

std::vector<OptionItem> HourListItems() {
    std::vector<OptionItem> items;
    for (int hour = 0; hour < 24; ++hour) {
        // The number is the clock time read as digits, not minutes: 13:30 is 13 x 100 + 30 = 1330.
        // The list has 48 items.
        items.push_back({twoDigits(hour) + ":00", hour * 100});
        items.push_back({twoDigits(hour) + ":30", hour * 100 + 30});
    }
    return items;
}

StoredUpdateOptions LoadUpdateOptions() {
    StoredUpdateOptions o;
    const std::optional<Long> autoUpdate = numberSetting("AutoUpdate", "-1");
    // An AutoUpdate that is no number shows as off here, while DecideAutomaticStart reports it as
    // unreadable.
    o.autoUpdate = autoUpdate && *autoUpdate != 0;
    // A number outside 0 to 2 is left out, so the window gets no frequency that has no day list.
    // The day and the hour are passed on without a range test.
    if (const std::optional<Long> f = numberSetting("Freq_0Monthly_1Weekly_2Daily", "0"); f && *f >= 0 && *f <= 2)
        o.frequency = f;
    o.dayStart = numberSetting("DayStart", "1");
    o.hourStart = numberSetting("HourStart", "0");
    return o;
}

std::string SaveUpdateOptions(const UpdateOptionsChoice& choice) {
    // Both tests come before the first write, so a refused choice leaves all the settings as they
    // were. Daily checks need no day.
    if (choice.dayListFrequency != kUpdateDaily && !choice.day) return kChooseDayMessage;
    if (!choice.hour) return kChooseHourMessage;
    save("AutoUpdate", choice.autoUpdate ? "1" : "0");
    save("Freq_0Monthly_1Weekly_2Daily", std::to_string(choice.dayListFrequency));
    // Without a chosen day the stored DayStart stays untouched.
    if (choice.day) save("DayStart", std::to_string(*choice.day));
    save("HourStart", std::to_string(*choice.hour));
    return {};
}

std::string LastRunLine(bool autoUpdateTicked) {
    // A completed check is looked for first. The failed date is shown only when UpdateRun holds no
    // date, which is how RecordCheckFailed leaves it.
    if (const std::optional<Date> run = ParseUpdaterDate(setting("UpdateRun", "")))
        return "Last Checked for updates on " + ShownDateText(*run);
    if (const std::optional<Date> failed = ParseUpdaterDate(setting("UpdateFailed", "")))
        return "FAILED to check for updates on " + ShownDateText(*failed) +
               (autoUpdateTicked ? " (will try daily)" : "");
    return "(Updates have never been checked for)";
}

bool IsAutoRunCommandLine(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments)
        if (LCase(argument).find("/autorun") != std::string::npos) return true;
    return false;
}

std::string UnreadableScheduleText() {
    // The keys and defaults must match those in LoadUpdateOptions, or the text would judge other
    // values than the window shows. The first unreadable setting in this order is the one named.
    const std::pair<const char*, const char*> numbers[] = {
        {"AutoUpdate", "-1"}, {"Freq_0Monthly_1Weekly_2Daily", "0"}, {"DayStart", "1"}, {"HourStart", "0"}};
    for (const auto& [key, defaultValue] : numbers)
        if (!numberSetting(key, defaultValue))
            return std::string("the setting \"") + key + "\" holds \"" + setting(key, defaultValue) +
                   "\", which is not a number";
    // The value can be taken without a test, because the loop above has already returned if this
    // setting was no number.
    const Long frequency = *numberSetting("Freq_0Monthly_1Weekly_2Daily", "0");
    if (frequency < kUpdateMonthly || frequency > kUpdateDaily)
        return "the setting \"Freq_0Monthly_1Weekly_2Daily\" holds \"" + setting("Freq_0Monthly_1Weekly_2Daily", "0") +
               "\", which is none of 0 (monthly), 1 (weekly) and 2 (daily)";
    return {};
}

// The order of the tests decides what is reported: a checker that is switched off ends as not due,
// even if it also lacks a page or has a broken schedule.
AutomaticStartDecision DecideAutomaticStart(const std::vector<std::string>& arguments, Date now) {
    AutomaticStartDecision d;
    if (!IsAutoRunCommandLine(arguments)) return d;
    // Only a readable 0 means off. An unreadable value goes on to UnreadableScheduleText, which
    // names it.
    if (const std::optional<Long> on = numberSetting("AutoUpdate", "-1"); on && *on == 0) {
        d.what = AutomaticStart::notDue;
        return d;
    }
    if (ReadDownloadPage().address.empty()) {
        d.what = AutomaticStart::noDownloadPage;
        return d;
    }
    d.why = UnreadableScheduleText();
    if (!d.why.empty()) {
        d.what = AutomaticStart::scheduleUnreadable;
        d.why = "No automatic check for updates runs: " + d.why + ". Choose the schedule again in the update window.";
        return d;
    }
    bool due = false;
    try {
        // Readable numbers can still make the schedule rule raise an error; it then becomes a
        // reason to show and no check runs.
        due = IsAutoUpdateDue(now);
    } catch (const BasicError& e) {
        d.what = AutomaticStart::scheduleUnreadable;
        d.why = std::string("No automatic check for updates runs: the schedule cannot be read (") + e.what() + ").";
        return d;
    }
    d.what = due ? AutomaticStart::check : AutomaticStart::notDue;
    return d;
}

bool AutomaticStartEndsAtOnce(const std::vector<std::string>& arguments, Date now) {
    // Decides afresh from the settings at each call, so the answer can change when they or the
    // time do.
    const AutomaticStart what = DecideAutomaticStart(arguments, now).what;
    return what != AutomaticStart::notAutomatic && what != AutomaticStart::check;
}

void RecordCheckCompleted(Date now) {
    // Both settings are written each time, because LastRunLine would otherwise still find the date
    // of an older outcome.
    save("UpdateRun", UpdaterDateText(now));
    save("UpdateFailed", "");
}

void RecordCheckFailed(Date now) {
    save("UpdateRun", "");
    save("UpdateFailed", UpdaterDateText(now));
}

std::string UpdaterDateText(Date date) {
    char text[32];
    // Month and day are padded, so month 3 and day 7 give "03/07". LastRunLine reads this form
    // back through ParseUpdaterDate.
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", Year(date), Month(date), Day(date));
    return text;
}

std::string ShownDateText(Date date) {
    return twoDigits(Day(date)) + " " + MonthName(Month(date), true) + " " + std::to_string(Year(date));
}

std::string ShownDateTimeText(Date date) {
    return ShownDateText(date) + " " + twoDigits(Hour(date)) + ":" + twoDigits(Minute(date));
}

}  // namespace vg
