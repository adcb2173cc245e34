/*
 * Turns what is typed into the edit box or the grid into a stored value or an action for the
 * window. ProcessEditBoxEntry tries the possible meanings of a text in a fixed order, checks a
 * number against the chart type and hands it to StoreEditedValue; its result tells the window
 * where to go next. GridKey sorts single keys without storing anything, and AdvanceToNextCell
 * works out the cell that follows. Both leave it to the caller to act on their answer.
 */
#include "varigram/dataentry/typed_entry.h"

#include <cmath>

#include "runtime/conversions.h"
#include "runtime/strings.h"
#include "varigram/dataentry/value_store.h"
#include "varigram/model/cell_entry.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

constexpr const char* kUChartZeroQuestion =
    "For a u Chart the second column can not be zero. However, if the data is for another chart then click on OK "
    "to continue.";

// Every refusal beeps and says why; the entry stays for the user to correct.
EntryOutcome refuse(const std::string& why) {
    // Each refusal in ProcessEditBoxEntry goes through here before any store, so the chart still
    // holds the old value.
    windows().messages.Beep();
    return {EntryResult::refused, {}, why + " Correct the entry and press Enter, or press Esc to keep the value."};
}

constexpr const char* kNotANumber = "The entry is not a number.";
constexpr const char* kTooLarge = "The entry is larger than 1E+35.";
constexpr const char* kNotTwoTimes = "A minutes entry is a start time and an end time, such as 1:30 2:45.";

// One time of a minutes entry: minutes, ":" and seconds, or seconds alone.
std::optional<double> readTime(const std::string& time) {
    const std::size_t colon = time.find(':');
    if (colon == std::string::npos) return ReadUserNumber(time);
    const std::optional<double> minutes = ReadUserNumber(time.substr(0, colon));
    const std::optional<double> seconds = ReadUserNumber(time.substr(colon + 1));
    if (!minutes || !seconds) return std::nullopt;
    // 1:30 gives 1 * 60 + 30 = 90. The seconds are not held below 60, so 1:75 gives 135.
    return *minutes * 60 + *seconds;
}

// Drops one leading "?" of a time and notes that the entry is questioned when it holds one.
std::string withoutQuestion(std::string time, bool& questioned) {
    // The flag is set but never cleared here: both times of an entry share it, so a "?" on either
    // one questions the whole span.
    if (time.find('?') != std::string::npos) questioned = true;
    if (!time.empty() && time[0] == '?') time.erase(0, 1);
    return time;
}

// The checks of p and u charts on the number n for column col of the row's point.
// A refusal carries its reason.
struct ChartCheck {
    enum Kind { accept, refuse, declined } kind = accept;
    std::string why;
};
// A column of a p or u chart as its heading names it.
std::string quotedHeading(const WorkingChart& chart, Long col) {
    return "\"" + ColumnHeading(chart, GridMapFor(chart), col) + "\"";
}
ChartCheck checkForChartType(const WorkingChart& chart, Long row, Long col, double n) {
    const bool p = chart.CType == chart_type::kP;
    const bool u = chart.CType == chart_type::kU;
    if (!p && !u) return {};
    if (p && col == 1 && n == 0)
        return {ChartCheck::refuse, "A p chart's " + quotedHeading(chart, 1) + " can not be zero."};
    // Asked only when the first column's description is "defects" in capital or small letters;
    // under another description a zero passes without a question.
    if (u && col == 2 && n == 0 && LCase(chart.strpuColDescription[0]) == "defects") {
        // Any answer but OK gives declined, which carries no reason because the user has just seen
        // the question.
        if (ShowMessageBox(kUChartZeroQuestion, kBoxOkCancel + kBoxExclamation + 256) != kAnswerOk)
            return {ChartCheck::declined, {}};
    }
    if (n < 0) return {ChartCheck::refuse, std::string("A p or u chart takes no value below zero.")};
    if (p) {
        // Grid rows count from 1 and points from 0, so row 1 is point 0.
        const Long point = row - 1;
        // The new number stands in for its own column and the stored value is used for the other,
        // so the pair is compared as it would be after the store.
        const double first = col == 1 ? n : chart.XData[point];
        const double second = col == 2 ? n : chart.RData[point];
        // A flag of 0 marks a missing value, and a half-filled point is not compared. With 10 in
        // column 1, typing 12 into column 2 is refused; with column 1 missing it is accepted.
        const bool firstPresent = col == 1 || chart.XDataI[point] != 0;
        const bool secondPresent = col == 2 || chart.RDataI[point] != 0;
        if (firstPresent && secondPresent && first < second)
            return {ChartCheck::refuse, "A p chart's " + quotedHeading(chart, 2) + " can not be more than its " +
                                            quotedHeading(chart, 1) + "."};
    }
    return {};
}

}  // namespace

std::optional<TimeSpan> ReadMinutesEntry(const std::string& entry) {
    // Leading blanks go first, or the search for the blank between the two times would stop at
    // them.
    const std::string t = LTrim(entry);
    const std::size_t blank = t.find(' ');
    if (blank == std::string::npos) return std::nullopt;
    TimeSpan span;
    // For "1:30 2:45" the times are 90 and 165 seconds and the span is 75. More than one blank
    // between them does no harm, as the second part is trimmed as well.
    const std::optional<double> start = readTime(withoutQuestion(LTrim(t.substr(0, blank)), span.questioned));
    const std::optional<double> end = readTime(withoutQuestion(LTrim(t.substr(blank)), span.questioned));
    if (!start || !end) return std::nullopt;
    // Each time is rounded to single precision before the subtraction. An end before the start
    // gives a negative span, which only p and u charts turn down later.
    span.seconds = double(CSng(*end)) - double(CSng(*start));
    return span;
}

bool PeriodBecomesColon(const std::string& text, std::size_t caret) {
    const std::size_t blank = text.find(' ');
    std::string part = text;
    // A caret at or before the blank belongs to the first time. In "1:30 2" the blank is at 4:
    // caret 6 looks at " 2" and gives true, caret 3 looks at "1:30" and gives false.
    if (blank != std::string::npos) part = caret > blank ? text.substr(blank) : text.substr(0, blank);
    return part.find(':') == std::string::npos;
}

EntryOutcome ProcessEditBoxEntry(const std::string& text, Long row, Long col, bool minutesTicked) {
    std::string t = LTrim(text);
    // Service words come before every other reading, so a text that is one never reaches the cell,
    // even while minutes are ticked.
    if (const std::optional<ServiceWord> word = FindServiceWord(t))
        return {EntryResult::serviceWord, CarryOutServiceWord(*word, t)};
    WorkingChart& chart = workingChart();

    std::optional<double> number;
    bool questioned = false;
    // In this form an empty text, "x" or "?" alone has no blank between two times and is refused,
    // so crossing out and questioning by these texts work only without the tick.
    if (minutesTicked) {
        const std::optional<TimeSpan> span = ReadMinutesEntry(t);
        if (!span) return refuse(kNotTwoTimes);
        number = span->seconds;
        questioned = span->questioned;
    } else {
        if (t.empty()) return {EntryResult::cellTextBack, {}};
        // An x anywhere is enough: "12x" crosses the value out and its number is not read.
        if (t.find_first_of("xX") != std::string::npos) {
            StoreEditedValue(row, col, CrossOutEntry(), StoreMode::typed);
            return {EntryResult::stayed, {}};
        }
        if (t.find('?') != std::string::npos) {
            // A "?" in any place questions the entry, but only a leading one is taken off; one
            // further on stays in the text given to ReadUserNumber.
            questioned = true;
            if (t[0] == '?') t.erase(0, 1);
        }
        // Reached with an empty text only after a lone "?" was taken off, so this switches the
        // question mark of the stored value and leaves its number alone.
        if (t.empty()) {
            StoreEditedValue(row, col, QuestionToggleEntry(), StoreMode::typed);
            return {EntryResult::advance, {}};
        }
        number = ReadUserNumber(t);
        if (!number) return refuse(kNotANumber);
    }
    // The size is tested without its sign, so the limit holds for negative numbers too.
    if (std::fabs(*number) > kLargestEntry) return refuse(kTooLarge);
    const ChartCheck check = checkForChartType(chart, row, col, *number);
    switch (check.kind) {
        case ChartCheck::refuse: return refuse(check.why);
        case ChartCheck::declined: return {EntryResult::declined, {}};
        case ChartCheck::accept: break;
    }
    StoreEditedValue(row, col, ValueEntry(SevenDigitValue(*number), questioned), StoreMode::typed);
    return {EntryResult::advance, {}};
}

GridKeyAction GridKey(const WorkingChart& chart, char32_t ch, const std::string& cellText) {
    if (chart.blnDataLocked) return {};
    const bool question = ch == U'?' || ch == U'/';
    // With ParetoNumber above 0 just the question keys act; Enter, x and typing do nothing.
    if (chart.ParetoNumber > 0 && !question) return {};
    if (ch == 13) return {GridKeyAction::advance, {}};
    if (ch == U'x' || ch == U'X') return {GridKeyAction::crossOut, {}};
    if (question) {
        // A crossed-out cell shows "X" and can not be questioned until its value is brought back.
        if (UCase(Trim(cellText)) == "X") return {};
        return {GridKeyAction::toggleQuestion, {}};
    }
    GridKeyAction action{GridKeyAction::startEditing, {}};
    if (ch == 8) {
        // Backspace opens the text without its last character, "12.5" as "12."; an empty cell
        // still opens, with nothing in it.
        if (!cellText.empty()) action.editText = cellText.substr(0, cellText.size() - 1);
    } else if ((ch >= U'0' && ch <= U'9') || ch == U'.' || ch == U'-' || ch == U',') {
        // The tests above admit only ASCII characters, so the narrowing cast loses nothing. Other
        // keys open the edit box empty.
        action.editText = std::string(1, static_cast<char>(ch));
    }
    return action;
}

NextCell AdvanceToNextCell(const GridMap& map, Long row, Long col) {
    // Cells count from 1, so a map with 11 rows ends at row 10; the same goes for columns.
    const Long lastRow = map.rows - 1;
    const Long lastCol = map.cols - 1;
    NextCell next{row, col, false, false};
    switch (map.layout) {
        case GridLayout::pu:
            if (col == 1) {
                next.col = 2;
            } else if (row < lastRow) {
                next = {row + 1, 1, false, false};
            } else {
                // Enter on the last point's second column goes back to its first with a beep,
                // which is what EndOfChartNotice tells the user for this layout.
                next = {lastRow, 1, true, false};
            }
            next.beginsPoint = next.col == 1;
            break;
        case GridLayout::subgroup:
            if (row < lastRow) {
                next.row = row + 1;
            } else if (col < lastCol) {
                // A column is one sub-group here: from the last row of column 2 the move is to row
                // 1 of column 3.
                next = {1, col + 1, false, false};
            } else {
                next = {1, lastCol, true, false};
            }
            next.beginsPoint = next.row == 1;
            break;
        case GridLayout::standard:
            if (row < lastRow)
                next.row = row + 1;
            else
                next.beep = true;
            next.beginsPoint = next.col == 1;
            break;
    }
    return next;
}

std::string EndOfChartNotice(const GridMap& map) {
    constexpr const char* kMore = " Options > Number of Data makes room for more.";
    switch (map.layout) {
        case GridLayout::pu:
            return std::string("That was the chart's last point: the next entry goes into its first column.") + kMore;
        case GridLayout::subgroup:
            return std::string("That was the last value of the last sub-group: the next entry takes its place.") +
                   kMore;
        case GridLayout::standard: break;
    }
    return std::string("That was the chart's last value: the next entry takes its place.") + kMore;
}

}  // namespace vg
