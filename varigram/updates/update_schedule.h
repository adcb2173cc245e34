// The automatic update check: the update checker keeps its schedule and the outcome of its last
// check in its own settings; the program only decides, once per run, whether a check is due and
// then starts the checker.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/basic_types.h"

namespace vg {

// The checker's settings: application "Updater for SELVO Kelmor", section "Defaults".
inline constexpr const char* kUpdaterApplication = "Updater for SELVO Kelmor";
inline constexpr const char* kUpdaterSection = "Defaults";

// A whole number of the checker's settings: the text read as a number and rounded; error 13 when
// it is none, the empty text included. The default stands for a missing key.
Long UpdaterWholeNumberSetting(const char* key, const char* defaultValue);

// The download page: the setting "DownloadPageHost" (machine-wide, else the user's own) names the
// maker's web server by its host ("downloads.example", "127.0.0.1:8080"), read over HTTP, or with
// "https://" (or "http://") in front; the page is kDownloadPagePath there. Nothing is set by
// default: without it there is no page to read.
inline constexpr const char* kDownloadPageHostKey = "DownloadPageHost";
inline constexpr const char* kDownloadPagePath = "/software/downloads.htm";
struct DownloadPage {
    std::string setting;  // the setting's text, trimmed; empty when none is set
    std::string address;  // the page's address; empty when the setting names no host
};
DownloadPage ReadDownloadPage();
// The page's address for a setting's text: a host name or address with an optional port, an
// optional "http://" or "https://" in front (in any letter case) and an optional "/" after it;
// empty for any other text.
std::string DownloadPageAddressFor(const std::string& setting);

// The schedule's frequencies ("Freq_0Monthly_1Weekly_2Daily"); any other number is never due.
inline constexpr Long kUpdateMonthly = 0;
inline constexpr Long kUpdateWeekly = 1;
inline constexpr Long kUpdateDaily = 2;

// Whether the moment lies in the scheduled window: on or after the start day of the month or
// week (every day for daily checks), and on the start day from the start time on. A schedule
// setting that is no number raises error 13.
bool IsWithinUpdateWindow(Date moment);

// Whether a check is due now (the present local date and time): inside the window, and no
// successful check yet in this month, week or day (by the frequency), nor a failed one today. A
// schedule setting that is no number raises error 13.
bool IsAutoUpdateDue(Date now);

// A date written by the checker as "yyyy/mm/dd" (a "-" between the parts is taken too); nothing
// when the text is no valid date.
std::optional<Date> ParseUpdaterDate(const std::string& text);

// The week number of the year with weeks starting on Sunday, week 1 holding 1 January.
Integer WeekOfYearFromSunday(Date date);

// The update checker in the program's folder (which ends in "/").
std::string UpdaterProgramPath(const std::string& programFolder);

// The main window's first activation: when a download page is set and a check is due, lets the
// waiting window messages run once and starts the checker with "/autorun" (an argument list, no
// shell). True when it was started; a start that fails is not reported.
bool StartAutoUpdateIfDue(const std::string& programFolder, Date now, const std::function<void()>& processEvents);

}  // namespace vg
