/*
 * Turns the label dialog's entries into the chart's label type and ten definition fields, and
 * back. LabelEntriesFor lays the stored definition over defaults taken from today's date;
 * ApplyLabelDefinition checks the entries, writes the definition to the shared working chart and
 * has the labels made from it, putting the old state back on failure. The omission commands change
 * the omissions first and then apply in the same way. OpenLabels comes before any edit, since its
 * snapshot is what LabelsCancel puts back and LabelsOk records.
 */
#include "varigram/chartdialogs/logic/labels_form.h"

#include <algorithm>
#include <cmath>

#include "runtime/conversions.h"
#include "runtime/dates.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "varigram/chartdialogs/logic/edited_points_step.h"
#include "varigram/chartdialogs/logic/label_omissions.h"
#include "varigram/model/axis_labels.h"
#include "varigram/model/core_state.h"
#include "varigram/model/date_labels.h"
#include "varigram/ports/window_ports.h"
#include "varigram/undo/undo_payloads.h"

namespace vg {

namespace {

constexpr double kLargestLabelNumber = 1e20;
constexpr Long kLargestYear = 9999;
constexpr std::string_view kWeekdayNames = "MonTueWedThuFriSatSun";
constexpr Long kLongestHorizontalLabel = 4;

// A whole number in a definition field: its digits, or with a blank in front of a number of 0
// or more, as the fields hold them ("3", " 3", " 1997").
std::string digits(Long value) { return std::to_string(value); }
std::string blankAndDigits(Long value) { return Str(value); }

// A definition field's numeric value as a list position from 0 to last.
int listPosition(const std::string& field, int offset, int last) {
    const double v = Val(field) - offset;
    // A value below the offset, such as an empty month field, gives position 0.
    if (!(v >= 0)) return 0;
    // Limited before the cast, so a huge number cannot overflow int. With offset 1 and last 11, a
    // month field of "12" gives 11, and so does "99".
    return static_cast<int>(std::min<double>(std::nearbyint(v), last));
}

// A number as the definition keeps it: the text as typed when every reader of the field takes
// the same number from it, else the number in the file form (a typed "0,5" of a comma locale
// would be read as 0).
std::string definitionNumber(const std::string& typed, double value) {
    // Val can raise an error on typed text; that counts as disagreement, and the file form is
    // stored.
    try {
        if (Val(typed) == value) return typed;
    } catch (const BasicError&) {
    }
    return FileNumberText(value);
}

std::optional<double> labelNumber(const std::string& text) {
    const std::optional<double> v = ReadEntryNumber(text);
    // The limit applies to either sign; exactly 1e20 is still accepted.
    if (!v || std::fabs(*v) > kLargestLabelNumber) return std::nullopt;
    return v;
}

// A year entry: numeric and from 0 to 9999.
std::optional<Long> yearOf(const std::string& text) {
    const std::optional<double> v = ReadEntryNumber(text);
    if (!v || *v < 0 || *v > kLargestYear) return std::nullopt;
    // Rounded after the range test: 1997.6 becomes 1998. As both limits are whole numbers,
    // rounding cannot leave the range.
    return CLng(*v);
}

// The date of a date frame, when it is one.
std::optional<Long> validDateYear(const LabelDateEntries& d) {
    const std::optional<Long> year = yearOf(d.year);
    // The month entry counts from 0, so December is 11 here and 12 for the check. The year goes in
    // as typed, not widened by fourDigitYear.
    if (!year || !IsValidDayOfMonth(d.day, Integer(d.month + 1), Integer(*year))) return std::nullopt;
    return year;
}

// The year list's item whose numeric value is the field's ("05" for 5), or else the field as typed.
std::string yearEntry(const std::string& field) {
    const double year = Val(field);
    // The two-digit form has to match the items of LabelYearList. " 5" becomes "05", an empty
    // field reads as 0 and becomes "00", and " 1997" is merely trimmed.
    if (year >= 0 && year <= 99 && year == std::floor(year)) return (year < 10 ? "0" : "") + std::to_string(int(year));
    return Trim(field);
}

// The year a two-digit year stands for: 00 to 79 are 2000 to 2079, 80 to 99 1980 to 1999.
Long fourDigitYear(Long year) {
    if (year < 80) return 2000 + year;
    if (year < 100) return 1900 + year;
    return year;
}

void loadDateEntries(LabelDateEntries& d, const std::string& day, const std::string& month, const std::string& year) {
    d.day = Integer(listPosition(day, 0, 31));
    // The day is held as itself, not as a list position from 0, so an empty or zero field is
    // raised to 1.
    if (d.day < 1) d.day = 1;
    d.month = listPosition(month, 1, 11);
    d.year = yearEntry(year);
}

// Entries that the chart's label type does not cover keep what they held, so the defaults have to
// be set before this runs.
void loadDefinition(LabelEntries& e, const WorkingChart& c) {
    const auto& d = c.HAxlD;
    switch (c.HAxLT) {
        case kLabelNumbers:
            e.start = d[1];
            e.step = d[2];
            e.repeat = d[3] == "modulo";
            // Field 4 can still hold an old end when the repeat is off, since buildDefinition then
            // clears field 3 alone; it is not shown in that case.
            e.end = e.repeat ? d[4] : "";
            break;
        case kLabelWorkingDays:
        case kLabelAllDays: {
            e.week = c.HAxLT == kLabelAllDays ? WeekLength::sevenDays : WeekLength::fiveDays;
            e.firstWeekday = listPosition(d[1], 1, 6);
            // A five-day week cannot begin on Saturday (5) or Sunday (6), so such a start is shown
            // as a seven-day week.
            if (c.HAxLT == kLabelWorkingDays && e.firstWeekday >= 5) e.week = WeekLength::sevenDays;
            // The "sat" mark overrides the choice so far: a six-day week, unless it starts on
            // Sunday, which needs all seven.
            if (d[7] == "sat") e.week = e.firstWeekday == 6 ? WeekLength::sevenDays : WeekLength::sixDays;
            // A sum of two flags: 1 shows the day, 2 the date, 3 both. An empty field counts as 1.
            const Long shows = Trim(d[2]).empty() ? 1 : CLng(Val(d[2]));
            e.showDay = (shows & 1) != 0;
            e.showDate = (shows & 2) != 0;
            LabelDateEntries& date = e.dates[kDaysDate];
            if (e.showDate) loadDateEntries(date, d[3], d[4], d[5]);
            date.format = listPosition(d[6], 0, kDateFormats - 1);
            break;
        }
        case kLabelWeeks: {
            LabelDateEntries& date = e.dates[kWeeksDate];
            loadDateEntries(date, d[1], d[2], d[3]);
            date.format = listPosition(d[4], 0, kDateFormats - 1);
            break;
        }
        case kLabelMonths:
            e.month = listPosition(d[1], 1, 11);
            e.showYear = !Trim(d[2]).empty();
            if (e.showYear) e.monthsYear = Trim(d[2]);
            break;
        case kLabelTexts:
            for (int k = 1; k <= 10; ++k) {
                const std::string item = Trim(d[k]);
                // The first empty field ends the sequence; buildDefinition clears the field after
                // the last item for this purpose.
                if (item.empty()) break;
                e.userItems.push_back(item);
            }
            break;
        default: break;
    }
}

// The type and definition that the entries describe, or nothing when an entry is refused.
struct BuiltDefinition {
    Integer type = 0;
    BoundedArray<std::string> fields{1, 10};
};

// Works on a copy of the old fields, so an entry refused halfway through leaves the chart's
// definition untouched.
std::optional<BuiltDefinition> buildDefinition(const LabelEntries& e, const BoundedArray<std::string>& old) {
    BuiltDefinition b;
    b.fields = old;  // the fields a type does not write keep what they held
    auto& f = b.fields;
    switch (e.typeItem) {
        case 0: {
            const std::optional<double> start = labelNumber(e.start);
            const std::optional<double> step = labelNumber(e.step);
            if (!start || !step) return std::nullopt;
            if (e.repeat) {
                const std::optional<double> end = labelNumber(e.end);
                // Refuses a repeat whose length, end - start + 1, is zero, such as from 5 to 4.
                // The sum is done in single precision.
                if (!end || float(float(*end) - float(*start)) + 1.0f == 0.0f) return std::nullopt;
                f[3] = "modulo";
                f[4] = definitionNumber(e.end, *end);
            } else {
                f[3].clear();
            }
            f[1] = definitionNumber(e.start, *start);
            f[2] = definitionNumber(e.step, *step);
            b.type = kLabelNumbers;
            break;
        }
        case 1: {
            f[1] = digits(e.firstWeekday + 1);
            b.type = e.week == WeekLength::sevenDays ? kLabelAllDays : kLabelWorkingDays;
            // A six-day week has no type of its own: it is stored as working days with "sat" in
            // field 7, which loadDefinition reads back.
            f[7] = e.week == WeekLength::sixDays ? "sat" : "";
            // Day and date together are stored as " 3". Without the date, fields 3 to 6 keep their
            // old values and the date entries are not checked.
            f[2] = blankAndDigits((e.showDay ? 1 : 0) + (e.showDate ? 2 : 0));
            if (e.showDate) {
                const LabelDateEntries& d = e.dates[kDaysDate];
                const std::optional<Long> year = validDateYear(d);
                if (!year) return std::nullopt;
                f[3] = blankAndDigits(d.day);
                f[4] = blankAndDigits(d.month + 1);
                f[5] = blankAndDigits(*year);
                f[6] = digits(d.format);
            }
            break;
        }
        case 2: {
            const LabelDateEntries& d = e.dates[kWeeksDate];
            const std::optional<Long> year = validDateYear(d);
            if (!year) return std::nullopt;
            f[1] = blankAndDigits(d.day);
            f[2] = blankAndDigits(d.month + 1);
            f[3] = blankAndDigits(*year);
            f[4] = digits(d.format);
            b.type = kLabelWeeks;
            break;
        }
        case 3:
            if (e.showYear) {
                // The year is checked but stored as typed, unlike the date years, which are stored
                // as the number read.
                if (!yearOf(e.monthsYear)) return std::nullopt;
                f[2] = e.monthsYear;
            } else {
                f[2].clear();
            }
            f[1] = digits(e.month + 1);
            b.type = kLabelMonths;
            break;
        default: {
            const std::size_t n = std::min<std::size_t>(e.userItems.size(), 10);
            for (std::size_t k = 0; k < n; ++k) f[Long(k) + 1] = e.userItems[k];
            // Marks the end of a list shorter than ten: three items clear field 4. Later fields
            // may keep old text, which loadDefinition does not reach.
            if (n < 10) f[Long(n) + 1].clear();
            b.type = kLabelTexts;
            break;
        }
    }
    return b;
}

// The error code stays at -1 until the next ApplyLabelDefinition sets it back to 0.
void refuseDefinition() {
    windows().messages.Beep();
    coreState().lngErrorCode = -1;
    ShowMessageBox(kInvalidLabelFormat, kBoxExclamation);
}

}  // namespace

// Working days and all days share one item of the list, so the types from kLabelAllDays on move
// down by one. The clamp keeps an unknown type within the list.
int LabelTypeItem(Integer labelType) {
    const int item = labelType >= kLabelAllDays ? labelType - 1 : labelType;
    return std::clamp(item, 0, kLabelTypeItems - 1);
}

// Item 1 stands for two types and yields 1 here; buildDefinition later chooses between them by the
// length of the week.
Integer LabelTypeOfItem(int item) { return Integer(item >= 2 ? item + 1 : item); }

// Gives 105 items: for 2000, the years 1998 to 2002 and then "00" to "99".
std::vector<std::string> LabelYearList(Integer currentYear) {
    std::vector<std::string> years;
    for (Integer y = currentYear - 2; y <= currentYear + 2; ++y) years.push_back(std::to_string(y));
    for (int y = 0; y <= 99; ++y) years.push_back((y < 10 ? "0" : "") + std::to_string(y));
    return years;
}

LabelEntries LabelEntriesFor(const WorkingChart& c, Date today) {
    LabelEntries e;
    for (LabelDateEntries& d : e.dates) {
        d.day = Day(today);
        d.month = Month(today) - 1;
        d.year = std::to_string(Year(today));
    }
    // Moves the first weekday to today's, provided the entries start out showing the date;
    // otherwise CheckStartDay returns without a change.
    CheckStartDay(e, true);
    if (e.firstWeekday >= 5) e.week = WeekLength::sevenDays;
    e.month = Month(today) - 1;
    e.monthsYear = std::to_string(Year(today));
    e.typeItem = LabelTypeItem(c.HAxLT);
    // Comes last so that the stored definition replaces the defaults above.
    loadDefinition(e, c);
    return e;
}

std::vector<std::string> UserSequenceItems(const std::string& typed) {
    std::vector<std::string> items;
    std::size_t at = 0;
    while (items.size() < 10 && at < typed.size()) {
        const std::size_t end = typed.find_first_of("\r\n", at);
        const std::string item = Trim(typed.substr(at, end == std::string::npos ? std::string::npos : end - at));
        // A blank line ends the sequence just as an empty field does in the stored definition:
        // "a", a blank line and "b" give "a" alone.
        if (item.empty()) break;
        items.push_back(item);
        if (end == std::string::npos) break;
        // CR LF is skipped as one break; otherwise its LF would read as a blank line and end the
        // list after the first item.
        at = end + (typed.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return items;
}

StartDayNote CheckStartDay(LabelEntries& e, bool adjust, bool* moved) {
    if (moved) *moved = false;
    if (!e.showDate) return {};
    const LabelDateEntries& d = e.dates[kDaysDate];
    const std::optional<Long> typedYear = validDateYear(d);
    if (!typedYear) return {};
    const Long year = fourDigitYear(*typedYear);
    int weekday = 0;
    try {
        // The argument 2 makes Monday day 1, so the subtraction gives 0 for Monday to 6 for
        // Sunday, the numbering of firstWeekday.
        weekday = Weekday(DateSerial(year, d.month + 1, d.day), 2) - 1;  // 0 Monday
    } catch (const BasicError&) {
        return {};  // a year the calendar cannot count in
    }
    if (adjust && weekday != e.firstWeekday) {
        e.firstWeekday = weekday;
        if (moved) *moved = true;
    }
    // Cannot hold after an adjustment, so the correction note appears only when the caller did not
    // ask for one. Weekday 2 takes three letters from position 6, "Wed".
    if (weekday != e.firstWeekday)
        return {true, true,
                "(" + std::string(kWeekdayNames.substr(std::size_t(weekday) * 3, 3)) + " is the correct day)"};
    // A year typed in full needs no note; a typed 5 gives "(Assuming year 2005)".
    if (*typedYear >= 100) return {};
    return {true, false, "(Assuming year " + std::to_string(year) + ")"};
}

// Looks at the year alone; whether the day and month form a date with it plays no part.
std::optional<std::string> WeeksYearNote(const std::string& yearText) {
    const std::optional<Long> year = yearOf(yearText);
    if (!year || *year >= 100) return std::nullopt;
    return "(Assuming year " + std::to_string(fourDigitYear(*year)) + ")";
}

LabelApplyResult ApplyLabelDefinition(const LabelEntries& entries) {
    WorkingChart& c = workingChart();
    // Tests the type the chart has now, before the new one is stored. OmitLabelRange accepts no
    // omissions for a text sequence, so the next sequence starts with an empty list.
    if (c.HAxLT == kLabelTexts) c.Omissions = EmptyOmissions();
    coreState().lngErrorCode = 0;
    const std::optional<BuiltDefinition> built = buildDefinition(entries, c.HAxlD);
    if (!built) {
        refuseDefinition();
        return {};
    }
    // The labels are made anew from the new definition; a sequence that cannot be made (a number
    // beyond its type) leaves the labels and the definition as they were.
    const Integer oldType = c.HAxLT;
    // The labels are kept as well as the definition, because MakeHAxisLabels works on the chart
    // itself and may fail after replacing some of them.
    const BoundedArray<std::string> oldDefinition = c.HAxlD;
    const BoundedArray<std::string> oldLabels = c.HAxL;
    c.HAxLT = built->type;
    c.HAxlD = built->fields;
    try {
        MakeHAxisLabels(c, 0, false);
    } catch (const BasicError&) {
        c.HAxLT = oldType;
        c.HAxlD = oldDefinition;
        c.HAxL = oldLabels;
        refuseDefinition();
        return {};
    }
    coreState().blnNeedsRedraw = kTrue;
    LabelApplyResult result{.applied = true};
    const Long last = LastPointIndex(c);
    // One label of more than four characters is enough: "1997" still fits horizontally, "10000"
    // does not. The result is reported to the caller and not stored in the chart here.
    for (Long p = 0; p <= last && !result.vertical; ++p) result.vertical = Len(c.HAxL[p]) > kLongestHorizontalLabel;
    return result;
}

// Answers without asking where there is nothing to decide: Yes for the computed sequences, No for
// a user sequence without items.
int AskToApplyLabelDefinition(const LabelEntries& e) {
    if (e.typeItem != kUserLabelsItem) return kAnswerYes;
    if (e.userItems.empty()) return kAnswerNo;
    return ShowMessageBox("Do you want all the labels changing according to the sequence indicated?",
                          kBoxYesNoCancel + kBoxQuestion);
}

// Changes the chart's type at once, before any definition is applied; LabelsCancel undoes it from
// the snapshot. The omissions belonged to the previous sequence, so they are emptied.
void PickLabelType(LabelEntries& e, int item) {
    WorkingChart& c = workingChart();
    coreState().blnNeedsRedraw = kTrue;
    e.typeItem = item;
    c.HAxLT = LabelTypeOfItem(item);
    if (item == kUserLabelsItem) {
        for (int k = 1; k <= 10; ++k) c.HAxlD[k].clear();
        e.userItems.clear();
    }
    c.Omissions = EmptyOmissions();
}

namespace {

// The omissions changed, and the labels made again from the entries; a failure puts the
// omissions back.
LabelApplyResult reapplyWithOmissions(const LabelEntries& entries, const std::string& before) {
    const LabelApplyResult result = ApplyLabelDefinition(entries);
    // ApplyLabelDefinition restores type, definition and labels when it fails, but not the
    // omissions, so that is done here.
    if (!result.applied) workingChart().Omissions = before;
    return result;
}

}  // namespace

LabelApplyResult OmitLabelRange(const LabelEntries& entries, Long row, Long rowSel) {
    WorkingChart& c = workingChart();
    if (c.HAxLT == kLabelTexts) return {};
    // The selection may run either way: from row 5 to row 3 gives first 3, count 3 and place 2.
    const Long first = std::min(row, rowSel);
    const Long count = std::max(row, rowSel) - first + 1;
    const Long place = first - 1;
    // With at most 63 values and place 511, a slot's value reaches 63 * 512 + 511 = 32767 and no
    // more.
    if (count > kLongestOmission) {
        ShowMessageBox("The range is too large.", kBoxExclamation);
        return {};
    }
    // A slot holds places 0 to 511 only; a later place would be stored as another one.
    if (place >= kOmissionPlaces) {
        ShowMessageBox("Labels can only be omitted within the first " + std::to_string(kOmissionPlaces) + " places.",
                       kBoxExclamation);
        return {};
    }
    // Copied before InsertOmission, which edits the chart's text in place.
    const std::string before = c.Omissions;
    switch (InsertOmission(c.Omissions, Integer(place), Integer(count))) {
        case OmissionInsert::listFull: ShowMessageBox("Too many omissions.", kBoxExclamation); return {};
        case OmissionInsert::placeTaken: ShowMessageBox("An omission already exists here.", kBoxExclamation); return {};
        case OmissionInsert::inserted: break;
    }
    return reapplyWithOmissions(entries, before);
}

LabelApplyResult ReinsertLabels(const LabelEntries& entries, Long row) {
    WorkingChart& c = workingChart();
    if (c.HAxLT == kLabelTexts) return {};
    const std::string before = c.Omissions;
    // A row without an omission ends here with nothing applied and no message.
    if (!RemoveOmission(c.Omissions, Integer(row - 1))) return {};
    return reapplyWithOmissions(entries, before);
}

// Makes the labels anew even when there were no omissions to remove.
LabelApplyResult ReinsertAllLabels(const LabelEntries& entries) {
    WorkingChart& c = workingChart();
    const std::string before = c.Omissions;
    c.Omissions = EmptyOmissions();
    return reapplyWithOmissions(entries, before);
}

std::string OmissionNote(const WorkingChart& c, Long row) {
    const Integer count = OmittedCount(c.Omissions, Integer(row - 1));
    return count > 0 ? std::to_string(count) + " labels are omitted" : std::string();
}

SavedLabels SavedLabels::Take(const WorkingChart& c) {
    SavedLabels s;
    s.labelType = c.HAxLT;
    s.labelNew = c.HAxLNew;
    s.vertical = c.HAxlV;
    s.dataWithLabels = c.AddDataToLabels;
    // Copies places up to GVMax, so GVMax has to be set before the snapshot. PutBack restores
    // these places and leaves any beyond them alone.
    for (Long p = 0; p <= c.GVMax; ++p) s.labels.push_back(c.HAxL[p]);
    // The array counts from 0 and the chart's fields from 1: definition[0] holds field 1.
    for (int k = 1; k <= 10; ++k) s.definition[std::size_t(k - 1)] = c.HAxlD[k];
    s.omissions = c.Omissions;
    return s;
}

void SavedLabels::PutBack(WorkingChart& c) const {
    c.HAxLT = labelType;
    c.HAxLNew = labelNew;
    c.HAxlV = vertical;
    c.AddDataToLabels = dataWithLabels;
    for (std::size_t p = 0; p < labels.size(); ++p) c.HAxL[Long(p)] = labels[p];
    for (int k = 1; k <= 10; ++k) c.HAxlD[k] = definition[std::size_t(k - 1)];
    c.Omissions = omissions;
}

bool LabelsComeFromExternalData(const WorkingChart& c) { return c.ExDataFileType != 0 && !c.ExDataLabelField.empty(); }

std::string ExternalDataLabelsNotice() {
    return std::string(
               "The labels are set automatically by the external data attachment. Any changes to the labels "
               "should therefore ") +
           "be made in the attachment." + "\r\n\r\n" +
           "Note that if you require that the labels to extend beyond the last data point read then it is possible "
           "to turn off the " +
           "option to 'Ignore blanks (even if with labels) at end of data' in the Customise window and then in the "
           "external " +
           "attachment extend the labels beyond the end of the data. " +
           "Note that this should only be done if the data for all the charts used is to be read from the " +
           "start index in their attachments. If some charts are set to read from the next position in the " +
           "attachment then the option to 'Ignore blanks (even if with labels) at end of data' can be turned off "
           "provided that for these " +
           "charts the labels are not extended beyond the end of the data" + "\r\n\r\n" +
           "(The Customise screen is available from the main data entry window, via the Options menu and Customise "
           "entry, " +
           "or via the File menu, 'External Data Attachment' entry, and then the Customise entry again.)";
}

SavedLabels OpenLabels() {
    WorkingChart& c = workingChart();
    // Sets the last label place to the last point, the limit that the snapshot, the grid commands
    // and ClearAllLabels work to, so it comes before Take.
    c.GVMax = Integer(LastPointIndex(c));
    return SavedLabels::Take(c);
}

DialogOk LabelsOk(const SavedLabels& saved, bool vertical, bool dataWithLabels) {
    WorkingChart& c = workingChart();
    // Locked data must not change, so edits made while the dialog was open are put back.
    if (c.blnDataLocked) {
        LabelsCancel(saved);
        return DialogOk::cancelled;
    }
    c.HAxlV = vertical ? kTrue : kFalse;
    c.AddDataToLabels = dataWithLabels ? kTrue : kFalse;
    // The two settings above are stored in any case; without a change flagged by the edits, no
    // undo step is recorded.
    if (coreState().blnNeedsRedraw == kFalse) return DialogOk::confirmed;
    RecordEditedPoints(saved, "Labels", kUndoLabels);
    return DialogOk::confirmed;
}

void LabelsCancel(const SavedLabels& saved) {
    saved.PutBack(workingChart());
    // The labels are as they were at opening, so the edits no longer call for a redraw.
    coreState().blnNeedsRedraw = kFalse;
}

bool ClearAllLabels() {
    // No and Cancel both leave the labels as they are. After Yes the type, definition and
    // omissions remain; the label texts alone are emptied.
    if (ShowMessageBox("Do you want to clear all the labels?", kBoxYesNoCancel + kBoxQuestion) != kAnswerYes)
        return false;
    WorkingChart& c = workingChart();
    for (Long p = 0; p <= c.GVMax; ++p) c.HAxL[p].clear();
    coreState().blnNeedsRedraw = kTrue;
    return true;
}

}  // namespace vg
