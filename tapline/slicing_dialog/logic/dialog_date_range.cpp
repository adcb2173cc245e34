// The date-range section: its controls loaded from the settings, the first and last day of the
// date-range field, the pickers with their hints, and the end at a fixed day or the current date.
#include <cstdio>
#include <string>
#include <utility>

#include "promptkit/logic/msgbox_flags.h"
#include "runtime/dates.h"
#include "tapline/attachment/date_labels.h"
#include "tapline/slicing/sliced_blocks.h"
#include "tapline/slicing/slicing_sql.h"
#include "tapline/slicing/source_schema.h"
#include "tapline/slicing_dialog/logic/slicing_editor.h"

namespace vg::tapline {

namespace {

// Has to match the text that storeDateRange writes for an end at the current date.
constexpr const char* kCurrentEnd = "(current)";

std::string twoDigits(Integer n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", int(n));
    return text;
}

// "05 Jan 2009", and with its weekday "Mon 05 Jan 2009".
std::string dayText(Date d) {
    return twoDigits(Day(d)) + " " + MonthName(Month(d), true) + " " + std::to_string(Year(d));
}
std::string weekdayDayText(Date d) { return WeekdayName(Weekday(d), true) + " " + dayText(d); }

// The day counted from Monday (1) to Sunday (7).
Integer dayOfWeek(Date d) { return Weekday(d, 2); }
// Wednesday 7 January 2009 is day 3, so 4 days are added and the week ends on the 11th; a Sunday
// is day 7 and stays.
Date weekEndingSunday(Date d) { return DateAddDays(d, 7 - dayOfWeek(d)); }

// The day of a text that begins with an ISO date "yyyy-mm-dd", none for anything else.
std::optional<Date> isoDay(const std::string& text) {
    // The length is tested first, so the fixed places below exist; text after the tenth character
    // is ignored.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    // With only digits in these places std::stoi cannot throw.
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    const int year = std::stoi(text.substr(0, 4)), month = std::stoi(text.substr(5, 2)),
              day = std::stoi(text.substr(8, 2));
    if (year < 100 || month < 1 || month > 12 || day < 1) return std::nullopt;
    const Date d = DateSerial(year, month, day);
    // DateSerial carries surplus days into the next month: 2009-02-30 becomes 2 March, whose month
    // no longer matches, and is refused.
    if (Month(d) != month || Day(d) != day) return std::nullopt;
    return d;
}

// A value read from the source as a day: a date, or a text that begins with an ISO date (as
// sources without a date type hold them); none for anything else.
std::optional<Date> dayOf(const Value& v) {
    if (v.type() == ValueType::vbDate) {
        const Date d = v.toDate();
        return DateSerial(Year(d), Month(d), Day(d));
    }
    if (v.type() == ValueType::vbString) return isoDay(v.toText());
    return std::nullopt;
}

// Turns the key that storeDateRange stored back into a day; a key that does not format as an ISO
// date gives none.
std::optional<Date> dayOfKey(const std::string& key) { return isoDay(FormatDateLabel(key, "d", false)); }

}  // namespace

// Names the first whole month and week from this day on. For Wednesday 7 January 2009, January has
// already begun, so it is "Feb 2009", and the week is the next one, ending 18 Jan 2009. A first of
// the month or a Monday counts its own period.
std::string StartPeriodsText(Date day) {
    const Date month = Day(day) == 1 ? day : DateAddMonths(day, 1);
    const Date week = dayOfWeek(day) == 1 ? day : DateAddDays(day, 7);
    return "Start month: " + MonthName(Month(month), true) + " " + std::to_string(Year(month)) +
           "\r\nStart Week: w/e " + dayText(weekEndingSunday(week));
}

// The mirror image: the last whole month and week up to this day. For 7 January 2009 they are "Dec
// 2008" and the week ending 04 Jan 2009. A month counts if the next day is a first, a week if the
// day is a Sunday.
std::string EndPeriodsText(Date day) {
    const Date month = Day(DateAddDays(day, 1)) == 1 ? day : DateAddMonths(day, -1);
    const Date week = dayOfWeek(day) == 7 ? day : DateAddDays(day, -7);
    return "End month: " + MonthName(Month(month), true) + " " + std::to_string(Year(month)) + "\r\nEnd Week: w/e " +
           dayText(weekEndingSunday(week));
}

void SlicingEditor::loadDateRange() {
    form.dateField = s_.strDateRangeField;
    // The first day is proposed as the start only if the settings name no date field yet, so a
    // stored start is kept.
    setFromOnFirstRead_ = s_.strDateRangeField.empty();
    // Resets the labels without a query; loading the dialog does not read the dates.
    readFirstAndLastDates(true);
    form.startPeriods.clear();
    form.from = s_.strDateRangeFrom.empty() ? std::nullopt : dayOfKey(s_.strDateRangeFrom);
    FromChanged();
    form.endPeriods.clear();
    // EndModeToggled flips the mode, so the opposite of the wanted one is set first: true here to
    // arrive at a fixed end, false below to arrive at the current date.
    form.endIsCurrent = true;
    if (s_.strDateRangeTo.empty()) {
        EndModeToggled();
        // The switch to a fixed end has put today in, so the day is cleared after it.
        form.to.reset();
        ToChanged();
    } else if (s_.strDateRangeTo == kCurrentEnd) {
        form.endIsCurrent = false;
        EndModeToggled();
    } else {
        EndModeToggled();
        form.to = dayOfKey(s_.strDateRangeTo);
        ToChanged();
    }
    form.includeCurrent = s_.blnDateRangeTo_IncludeCurrentPeriod;
    // Including the current period rules out ignoring incomplete data, so the stored setting is
    // brought into line before the option is derived from it.
    if (s_.blnDateRangeTo_IncludeCurrentPeriod)
        s_.blnDateRangeTo_DaysNeededForCompleteData_IgnoreDataTRUE_IncompleteDataFALSE = false;
    form.ignoreOrIncomplete = s_.blnDateRangeTo_DaysNeededForCompleteData_IgnoreDataTRUE_IncompleteDataFALSE ? 0 : 1;
    form.endClipIntervals.clear();
    form.endClipIntervals.push_back("current date");
    // The position in the list is the number of days before the current date, from 0 to 98.
    for (int days = 1; days <= 98; ++days)
        form.endClipIntervals.push_back((days < 10 ? "  " : "") + std::to_string(days) +
                                        (days == 1 ? " day before current date" : " days before current date"));
    s_.intDateRangeTo_DaysNeededForCompleteData = std::max<Integer>(s_.intDateRangeTo_DaysNeededForCompleteData, 1);
    // The setting is one more than the position: 1 selects "current date", and 120 is capped at 99
    // and selects the last entry, 98. storeDateRange adds the 1 again.
    form.endClipInterval = int(std::min<Integer>(s_.intDateRangeTo_DaysNeededForCompleteData, 99)) - 1;
    IncludeCurrentClicked();
}

// On entry endIsCurrent holds the mode being left; both branches change it, and the tip is chosen
// from the new one.
void SlicingEditor::EndModeToggled() {
    if (form.endIsCurrent)
        showFixedEnd();
    else
        showCurrentEnd();
    form.toTip = form.endIsCurrent ? "Double click to clear the current date setting"
                                   : "Double click to set the end date to be the current date";
}

void SlicingEditor::showFixedEnd() {
    // Cleared before ToChanged, which shows the end periods only for a fixed end.
    form.endIsCurrent = false;
    form.to = SlicingToday();
    ToChanged();
    form.fixedEndShown = form.to.has_value();
}

// Sets what is shown by itself instead of through ToChanged, as the end periods have no place
// beside a moving end.
void SlicingEditor::showCurrentEnd() {
    form.endIsCurrent = true;
    form.to = SlicingToday();
    form.fixedEndShown = false;
    form.endPeriodsShown = false;
}

void SlicingEditor::FromChanged() {
    form.startPeriodsShown = form.from.has_value();
    // Without a start the old text stays but is hidden.
    if (form.from) form.startPeriods = StartPeriodsText(*form.from);
}

void SlicingEditor::ToChanged() {
    const bool none = !form.to;
    if (none && form.endIsCurrent) EndModeToggled();
    if (!none) form.endPeriods = EndPeriodsText(*form.to);
    form.endPeriodsShown = !form.endIsCurrent && !none;
    form.fixedEndShown = !form.endIsCurrent && !none;
}

void SlicingEditor::ToCalendarOpened() {
    // Opening the calendar means picking a day, so the current-date mode ends here.
    if (form.endIsCurrent) EndModeToggled();
}

void SlicingEditor::IncludeCurrentClicked() {
    // The choice is forced to 1 before it is disabled, so the locked option agrees with the
    // included current period.
    if (form.includeCurrent) form.ignoreOrIncomplete = 1;
    form.ignoreOrIncompleteEnabled = !form.includeCurrent;
}

// Clears what was known, then reads both ends of the field unless only a reset is asked for. The
// dates, their field and the time of reading are set together or stay empty together.
void SlicingEditor::readFirstAndLastDates(bool resetOnly) {
    firstDate_.reset();
    lastDate_.reset();
    firstLastReadAt_.reset();
    dateFieldOfFirstLast_.clear();
    const std::string field = form.dateField;
    const std::string table = tableShown();
    // Only a real read asks for the table; a reset stays silent.
    if (!field.empty() && !resetOnly && table.empty()) say("Please select a table", promptkit::vbOKOnly);
    if (!field.empty() && !resetOnly && !table.empty()) {
        Value r;
        s_.Bug = 0;
        {
            // The busy state ends with this block, before any message is shown.
            const Busy busy(window_);
            const std::string q = SliceSql(s_).QuoteName(field);
            r = ReadEntriesForExpression(s_, table, "min(" + q + "), max(" + q + ")", -1, "", true);
        }
        if (s_.Bug == 0) {
            const bool read = r.isArray() && r.array().dimensions() == 2 && r.array().contains(1, 0);
            const std::optional<Date> first = read ? dayOf(r.array().at(0, 0)) : std::nullopt;
            const std::optional<Date> last = read ? dayOf(r.array().at(1, 0)) : std::nullopt;
            if (!first || !last) {
                // DateFieldEntered checks this name so as not to propose the refused field again.
                fieldWithoutDates_ = field;
                say("The selected field does not contain dates", promptkit::vbExclamation);
                form.dateField.clear();
            } else {
                firstDate_ = first;
                lastDate_ = last;
            }
        }
    }
    // The two dates are set together, so testing one is enough.
    if (firstDate_) {
        form.firstDay = "First Day: " + weekdayDayText(*firstDate_);
        form.lastDay = "Last Day: " + weekdayDayText(*lastDate_);
        form.firstDayTip = "Click to set start day";
        form.lastDayTip = "Click to set end day";
        dateFieldOfFirstLast_ = field;
        // A steady clock is not affected by changes of the system time.
        firstLastReadAt_ = std::chrono::steady_clock::now();
    } else {
        form.firstDay = kNoFirstDayText;
        form.lastDay = kNoLastDayText;
        form.firstDayTip.clear();
        form.lastDayTip.clear();
    }
}

// The dates of the previous field no longer apply; the new ones are read when the field is left or
// a day label is clicked.
void SlicingEditor::DateFieldChosen() { readFirstAndLastDates(true); }

// Dated labels propose their field for the date range, unless it was found to hold no dates;
// the focus that a refused field kept comes back to it as no new entry.
void SlicingEditor::DateFieldEntered() {
    // Reads the mark and clears it in one step, so it holds for one return of the focus.
    if (std::exchange(dateFieldKeptFocus_, false)) return;
    if (!form.dateField.empty() || form.grouping == LabelsGrouping::Pareto) return;
    if (form.labelsField == fieldWithoutDates_) return;
    form.dateField = form.labelsField;
}

// False keeps the focus in the field because its dates could not be read.
bool SlicingEditor::DateFieldLeaving() {
    dateFieldKeptFocus_ = false;
    // Without a table there are no dates to read yet; confirming asks for the table first.
    if (form.dateField.empty() || tableShown().empty()) return true;
    // Leaving the field unchanged after a good read costs no second query.
    if (form.dateField != dateFieldOfFirstLast_) readFirstAndLastDates(false);
    if (!firstDate_) {
        dateFieldKeptFocus_ = true;
        form.focus = "cmbDateRangeDateField";
        return false;
    }
    // Happens once, so a start chosen later is not overwritten.
    if (setFromOnFirstRead_) {
        form.from = firstDate_;
        FromChanged();
        setFromOnFirstRead_ = false;
    }
    return true;
}

namespace {

// Without a read it is false, so the click goes on to fetch the dates.
bool justRead(const std::optional<std::chrono::steady_clock::time_point>& at) {
    return at && std::chrono::steady_clock::now() - *at <= std::chrono::seconds(1);
}

}  // namespace

void SlicingEditor::FirstDayClicked() {
    if (justRead(firstLastReadAt_)) return;
    if (!firstDate_) return readFirstAndLastDates(false);
    form.from = firstDate_;
    FromChanged();
}

void SlicingEditor::LastDayClicked() {
    if (justRead(firstLastReadAt_)) return;
    if (!lastDate_) return readFirstAndLastDates(false);
    // Has to come before the assignment, since switching to a fixed end sets the day to today.
    if (form.endIsCurrent) EndModeToggled();
    form.to = lastDate_;
    ToChanged();
}

}  // namespace vg::tapline
