// The update checker's options: its schedule as the window shows and saves it, the date texts
// it writes and reports, the outcome of a check in the settings, and the decision of an
// automatic start. Whether a check is due is the schedule rule of varigram/updates, which the
// main program reads the same way.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

// An item of the day or time list: the text shown and the number beside it.
struct OptionItem {
    std::string text;
    Long data = 0;
    bool operator==(const OptionItem&) const = default;
};

// The day list for a frequency: the days 1 to 28 of the month ("1 st" ... "28 th"), the days
// of the week from Monday (1) to Sunday (7) by their names, nothing for daily checks.
std::vector<OptionItem> DayListItems(Long frequency, const std::function<std::string(Integer mondayBased)>& dayName);
// The start times from 00:00 to 23:30 by half hours, each with hours x 100 + minutes.
std::vector<OptionItem> HourListItems();

// The options as the window loads them.
struct StoredUpdateOptions {
    bool autoUpdate = true;         // "AutoUpdate" not 0
    std::optional<Long> frequency;  // "Freq_0Monthly_1Weekly_2Daily" when it is 0, 1 or 2
    std::optional<Long> dayStart;   // "DayStart" read as a number
    std::optional<Long> hourStart;  // "HourStart" read as a number
};
StoredUpdateOptions LoadUpdateOptions();

// The options as the window holds them when they are saved.
struct UpdateOptionsChoice {
    bool autoUpdate = false;
    Long dayListFrequency = -1;  // the frequency the day list was built for; -1 none yet
    std::optional<Long> day;     // the chosen day's number
    std::optional<Long> hour;    // the chosen start time's number
};
inline constexpr const char* kChooseDayMessage = "Please select a day to start on.";
inline constexpr const char* kChooseHourMessage = "Please select an hour to start on.";
// Saves the options; empty when they were saved, else the message that asks for what is missing.
std::string SaveUpdateOptions(const UpdateOptionsChoice& choice);

// The line under the options about the last check.
std::string LastRunLine(bool autoUpdateTicked);

// Whether the command line asks for an automatic run ("/autorun" anywhere, any letter case).
bool IsAutoRunCommandLine(const std::vector<std::string>& arguments);
// What a start with "/autorun" does: check, or end at once because the automatic check is off
// or not due, because no download page is set, or because the schedule cannot be read (why says
// which setting holds what).
enum class AutomaticStart { notAutomatic, check, notDue, noDownloadPage, scheduleUnreadable };
struct AutomaticStartDecision {
    AutomaticStart what = AutomaticStart::notAutomatic;
    std::string why;  // for scheduleUnreadable
};
AutomaticStartDecision DecideAutomaticStart(const std::vector<std::string>& arguments, Date now);
// Why the schedule cannot be read: the first setting that is no number, or a frequency that is
// none of monthly, weekly and daily; empty when it can be read.
std::string UnreadableScheduleText();
// Whether a start with these arguments is automatic and ends at once, with no check.
bool AutomaticStartEndsAtOnce(const std::vector<std::string>& arguments, Date now);

// The outcome of a check: a check that completed (updates found or none) and one that failed
// or was cancelled.
void RecordCheckCompleted(Date now);
void RecordCheckFailed(Date now);

// Dates as the checker writes and shows them: "yyyy/mm/dd", "dd mmm yyyy", "dd mmm yyyy hh:nn".
std::string UpdaterDateText(Date date);
std::string ShownDateText(Date date);
std::string ShownDateTimeText(Date date);

}  // namespace vg
