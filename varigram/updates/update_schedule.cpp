#include "varigram/updates/update_schedule.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/settings/user_settings.h"
#include "platform/shell/program_start.h"
#include "runtime/conversions.h"
#include "runtime/dates.h"
#include "runtime/strings.h"
#include "shared/settings/registry_routines.h"

namespace vg {

namespace {

std::string updaterSetting(const char* key, const char* defaultValue) {
    return GetSetting(kUpdaterApplication, kUpdaterSection, key, defaultValue);
}

Long wholeNumberSetting(const char* key, const char* defaultValue) {
    return UpdaterWholeNumberSetting(key, defaultValue);
}

// A host name or address: letters, digits, "-" and "." (or an address in brackets), then
// optionally ":" and a port number.
bool isHostAndPort(const std::string& text) {
    std::size_t end = text.size();
    const std::size_t colon = text.rfind(':');
    if (colon != std::string::npos && text.find(']', colon) == std::string::npos) {
        const std::string port = text.substr(colon + 1);
        if (port.empty() || port.size() > 5) return false;
        for (char c : port)
            if (c < '0' || c > '9') return false;
        end = colon;
    }
    const std::string host = text.substr(0, end);
    if (host.empty()) return false;
    if (host.front() == '[') {
        if (host.back() != ']' || host.size() < 3) return false;
        for (char c : host.substr(1, host.size() - 2))
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
        return true;
    }
    if (host.front() == '-' || host.front() == '.' || host.back() == '-') return false;
    for (char c : host)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') return false;
    return true;
}

bool autoUpdateOn() { return std::labs(wholeNumberSetting("AutoUpdate", "-1")) != 0; }

Long frequency() { return wholeNumberSetting("Freq_0Monthly_1Weekly_2Daily", "0"); }

bool sameDay(Date a, Date b) { return Year(a) == Year(b) && Month(a) == Month(b) && Day(a) == Day(b); }

bool allDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

Long UpdaterWholeNumberSetting(const char* key, const char* defaultValue) {
    return CLng(CDbl(updaterSetting(key, defaultValue)));
}

std::string DownloadPageAddressFor(const std::string& setting) {
    std::string host = Trim(setting);
    std::string scheme = "http";
    for (const char* prefix : {"http://", "https://"}) {
        const std::size_t length = std::char_traits<char>::length(prefix);
        if (host.size() >= length && LCase(host.substr(0, length)) == prefix) {
            scheme = std::string(prefix, length - 3);
            host = host.substr(length);
            break;
        }
    }
    if (!host.empty() && host.back() == '/') host.pop_back();
    if (!isHostAndPort(host)) return {};
    return scheme + "://" + LCase(host) + kDownloadPagePath;
}

DownloadPage ReadDownloadPage() {
    DownloadPage page;
    page.setting = Trim(GetMachineSetting(kUpdaterApplication, kUpdaterSection, kDownloadPageHostKey, ""));
    // An empty machine-wide value leaves the choice to the user's own setting.
    if (page.setting.empty()) page.setting = Trim(updaterSetting(kDownloadPageHostKey, ""));
    page.address = DownloadPageAddressFor(page.setting);
    return page;
}

std::optional<Date> ParseUpdaterDate(const std::string& text) {
    const std::string t = Trim(text);
    const char separator = t.find('/') != std::string::npos ? '/' : '-';
    const std::size_t first = t.find(separator);
    const std::size_t second = first == std::string::npos ? first : t.find(separator, first + 1);
    if (second == std::string::npos || t.find(separator, second + 1) != std::string::npos) return std::nullopt;
    const std::string y = t.substr(0, first), m = t.substr(first + 1, second - first - 1), d = t.substr(second + 1);
    if (!allDigits(y) || !allDigits(m) || !allDigits(d) || y.size() != 4 || m.size() > 2 || d.size() > 2)
        return std::nullopt;
    const int year = std::atoi(y.c_str()), month = std::atoi(m.c_str()), day = std::atoi(d.c_str());
    if (year < 100 || month < 1 || month > 12 || day < 1) return std::nullopt;
    const Date date = DateSerial(year, month, day);
    // DateSerial carries a day beyond the month over into the next: such a text is no date.
    if (Month(date) != month) return std::nullopt;
    return date;
}

Integer WeekOfYearFromSunday(Date date) {
    const Date newYear = DateSerial(Year(date), 1, 1);
    const Long dayOfYear = static_cast<Long>(std::floor(date) - std::floor(newYear));
    // Days from the Sunday that opens week 1 (Weekday counts Sunday as 1).
    const Long fromFirstSunday = dayOfYear + (Weekday(newYear) - 1);
    return static_cast<Integer>(fromFirstSunday / 7 + 1);
}

bool IsWithinUpdateWindow(Date moment) {
    if (!autoUpdateOn()) return false;
    const Long dayStart = wholeNumberSetting("DayStart", "1");
    bool open = false;
    bool startDay = false;
    switch (frequency()) {
        case kUpdateMonthly:
            open = Day(moment) >= dayStart;
            startDay = Day(moment) == dayStart;
            break;
        case kUpdateWeekly: {
            const Integer weekday = Weekday(moment, 2);  // Monday 1 .. Sunday 7
            open = weekday >= dayStart;
            startDay = weekday == dayStart;
            break;
        }
        case kUpdateDaily:
            open = true;
            startDay = true;
            break;
        default: return false;
    }
    if (!open) return false;
    if (!startDay) return true;
    const Long start = wholeNumberSetting("HourStart", "0");
    const Long startMinutes = (start / 100) * 60 + start % 100;
    return Hour(moment) * 60 + Minute(moment) >= startMinutes;
}

bool IsAutoUpdateDue(Date now) {
    if (!autoUpdateOn() || !IsWithinUpdateWindow(now)) return false;
    if (const std::optional<Date> run = ParseUpdaterDate(updaterSetting("UpdateRun", ""))) {
        if (Year(*run) != Year(now)) return true;
        switch (frequency()) {
            case kUpdateMonthly: return Month(*run) != Month(now);
            case kUpdateWeekly: return WeekOfYearFromSunday(*run) != WeekOfYearFromSunday(now);
            case kUpdateDaily: return Month(*run) != Month(now) || Day(*run) != Day(now);
            default: return false;
        }
    }
    // No successful check recorded: a check that failed today waits for tomorrow.
    const std::optional<Date> failed = ParseUpdaterDate(updaterSetting("UpdateFailed", ""));
    return !(failed && sameDay(*failed, now));
}

std::string UpdaterProgramPath(const std::string& programFolder) { return programFolder + "updater"; }

bool StartAutoUpdateIfDue(const std::string& programFolder, Date now, const std::function<void()>& processEvents) {
    if (ReadDownloadPage().address.empty() || !IsAutoUpdateDue(now)) return false;
    if (processEvents) processEvents();
    return StartDetachedProgram(UpdaterProgramPath(programFolder), {"/autorun"});
}

}  // namespace vg
