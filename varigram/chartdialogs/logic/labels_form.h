// The point labels dialog without its window: the label types it offers, what its controls hold
// when it opens, the label definition built from them and applied, the notices of the Days and
// Weeks frames, and its OK and Cancel. The dialog edits the chart's labels in place while it is
// open; Cancel puts back what they were when it opened.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/dialogs/logic/dialog_frame.h"
#include "varigram/model/working_chart.h"

namespace vg {

// ---- Label types ------------------------------------------------------------------

// The type list holds five items; the Days item stands for two label types (a 5- or 6-day week
// and a 7-day week), so the items after it store their position + 1.
inline constexpr int kLabelTypeItems = 5;
inline constexpr const char* kLabelTypeCaptions[kLabelTypeItems] = {"Numbers", "Days", "Weeks", "Months", "User"};
int LabelTypeItem(Integer labelType);
Integer LabelTypeOfItem(int item);
inline constexpr int kUserLabelsItem = 4;

// The eight date formats as the date lists show them (the example date 5 July 1997).
inline constexpr int kDateFormats = 8;
inline constexpr const char* kDateFormatCaptions[kDateFormats] = {" 5 Jul 97", "05 Jul 97", " 5/ 7/97", "05/07/97",
                                                                  " 5 Jul",    "05 Jul",    " 5/ 7",    "05/07"};
// The year list: the current year - 2 to + 2, then "00" to "99".
std::vector<std::string> LabelYearList(Integer currentYear);

// ---- What the controls hold -------------------------------------------------------

enum class WeekLength { fiveDays, sixDays, sevenDays };

// The day, month and year lists with the format list: index 0 of the Weeks frame, 1 of the Days
// frame.
struct LabelDateEntries {
    Integer day = 1;   // 1 to 31
    int month = 0;     // list position, 0 January
    std::string year;  // as typed or picked
    int format = 0;    // list position
};
inline constexpr int kWeeksDate = 0;
inline constexpr int kDaysDate = 1;

struct LabelEntries {
    int typeItem = 0;
    // Numbers
    std::string start = "1";
    std::string step = "1";
    bool repeat = false;
    std::string end;
    // Days
    WeekLength week = WeekLength::fiveDays;
    int firstWeekday = 0;  // list position, 0 Monday
    bool showDay = true;
    bool showDate = true;
    std::array<LabelDateEntries, 2> dates;
    // Months
    int month = 0;  // list position
    bool showYear = true;
    std::string monthsYear;
    // User: the underlying sequence, up to ten items
    std::vector<std::string> userItems;
};

// What the controls hold when the dialog opens (today is the date the defaults take): the
// defaults of every type, and over them the definition of the chart's own type.
LabelEntries LabelEntriesFor(const WorkingChart& chart, Date today);

// The user sequence as typed, one item per line (CR LF, CR or LF): each trimmed, up to the first
// empty one, at most ten.
std::vector<std::string> UserSequenceItems(const std::string& typed);

// ---- Notices ----------------------------------------------------------------------

// The notice of the Days frame beside its date: hidden, the true weekday of the date in red, or
// the year assumed for a two-digit year.
struct StartDayNote {
    bool shown = false;
    bool wrongDay = false;
    std::string text;
};
// Checks the first weekday against the Days frame's date. With adjust the weekday moves to the
// date's (true when it moved); without it a weekday that differs is told in red.
StartDayNote CheckStartDay(LabelEntries& entries, bool adjust, bool* moved = nullptr);
// The Weeks frame's notice of the year assumed for a two-digit year (00 to 79 are 2000 to 2079,
// 80 to 99 1980 to 1999); nothing when none is assumed.
std::optional<std::string> WeeksYearNote(const std::string& yearText);

// ---- Applying the definition -------------------------------------------------------

inline constexpr const char* kInvalidLabelFormat = "Invalid format.";

// Builds the label type and definition from the entries, checks them and makes every label
// anew. A refusal beeps, shows "Invalid format." and leaves the labels and the definition as
// they were (the error code -1); success leaves the error code 0 and gives whether the labels
// are long enough to be drawn vertically.
struct LabelApplyResult {
    bool applied = false;
    bool vertical = false;
};
LabelApplyResult ApplyLabelDefinition(const LabelEntries& entries);

// Apply (and OK after a change of the definition) asks first for the User type with a sequence:
// Yes applies, No only refreshes the place marks, Cancel does nothing. Other types are Yes.
int AskToApplyLabelDefinition(const LabelEntries& entries);

// A new type picked from the list: the type is stored, a User type empties its definition, and
// the omissions are emptied. The labels wait for Apply or OK.
void PickLabelType(LabelEntries& entries, int item);

// ---- Omissions ----------------------------------------------------------------------

// The commands of the Omissions menu, on grid rows (row r is place r - 1), for the generated
// types only. Each change of the omissions applies the definition of the entries again; when
// that fails the omissions go back as they were. What the apply gave; not applied when the
// omissions stayed as they were.
// Omit Range: the values of the selected places are left out (refused with its message over
// more than 63 places, at a place beyond 511, where an omission already starts, or when 50 are
// stored).
LabelApplyResult OmitLabelRange(const LabelEntries& entries, Long row, Long rowSel);
// Re-insert Labels: the omission at the row's place goes.
LabelApplyResult ReinsertLabels(const LabelEntries& entries, Long row);
// Re-insert All: every omission goes.
LabelApplyResult ReinsertAllLabels(const LabelEntries& entries);
// The note for a row selected alone: how many labels are omitted at its place; empty for none.
std::string OmissionNote(const WorkingChart& chart, Long row);

// ---- Opening, OK and Cancel ---------------------------------------------------------

// The labels as the dialog found them, put back by Cancel and recorded by OK's undo step.
struct SavedLabels {
    Integer labelType = 0;
    Integer labelNew = 0;
    Integer vertical = 0;
    Integer dataWithLabels = 0;
    std::vector<std::string> labels;
    std::array<std::string, 10> definition;
    std::string omissions;

    static SavedLabels Take(const WorkingChart& chart);
    void PutBack(WorkingChart& chart) const;
};

// The external-data link supplies the labels: the notice shown as the dialog opens.
bool LabelsComeFromExternalData(const WorkingChart& chart);
std::string ExternalDataLabelsNotice();

// Opening: the last label place of the chart set, and the labels saved.
SavedLabels OpenLabels();

// OK after the definition was applied or left: the vertical and data switches are written; when
// anything changed, the labels are recorded as the undo step "Labels" holding the saved labels,
// and the windows are brought up to date. Cancelled while the data are locked.
DialogOk LabelsOk(const SavedLabels& saved, bool vertical, bool dataWithLabels);
// Cancel: the saved labels back, and nothing for the opener to refresh.
void LabelsCancel(const SavedLabels& saved);

// Clear all labels: asked first; true when the labels were emptied.
bool ClearAllLabels();

}  // namespace vg
