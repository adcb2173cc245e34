// What the slicing dialog's window shows, as the dialog's logic sets it: the sections, the
// captions of the request, and what every control of the sections holds; and what the logic asks
// of its window. The window draws the form, writes what its controls show back into it before it
// hands a click, a key or an edit to the logic, and draws it again afterwards.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "tapline/slicing/collation.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// A field in one of the dialog's lists: its name and its place among the table's fields.
struct FieldEntry {
    std::string name;
    Integer index = -1;
    bool operator==(const FieldEntry&) const = default;
};

// The option buttons of the labels' grouping and of the data; None: no option chosen.
enum class LabelsGrouping { None, Pareto, Monthly, Weekly, Daily, All };
enum class DataChoice { None, Count, Calculate, Percentages };

// An entry of the drill-down panel's value list with its tick box.
struct ValueEntry {
    std::string text;
    bool ticked = false;
    bool operator==(const ValueEntry&) const = default;
};

inline constexpr const char* kNoFirstDayText = "(Click to show first";
inline constexpr const char* kNoLastDayText = "  and last dates)";

struct SlicingEditorForm {
    // The sections shown (kSection... bits, or kDrillDownPanelAlone) and the request's captions.
    Integer sections = 0;
    std::string okCaption = "Create &New Chart";
    std::string drillDownCaption = "&Drill Down && Create New Chart";
    std::string panelDescription = "Please select the field to drill down:";
    std::string panelValueInfo = "Please tick the required items below, or ...";
    std::string panelInfo2 = "... enter a custom value and press 'Add to List'.";
    bool createOptionsShown = true;

    // "&Table/View:".
    std::vector<std::string> tables;
    std::string table;

    // "&Attribute/Field:" and its grouping.
    std::vector<FieldEntry> labelsFields;
    std::string labelsField;
    LabelsGrouping grouping = LabelsGrouping::None;
    int dailyFrequency = -1;  // "Daily &Frequency:" position, -1 none

    // "Date Range": the field with its first and last day, the pickers (none: empty) with their
    // hints, and the end relative to the current date with its lists.
    std::vector<FieldEntry> dateFields;
    std::string dateField;
    std::string firstDay = kNoFirstDayText, lastDay = kNoLastDayText;
    std::string firstDayTip, lastDayTip;
    std::optional<Date> from, to;
    std::string startPeriods, endPeriods;
    bool startPeriodsShown = false, endPeriodsShown = false, fixedEndShown = false;
    bool endIsCurrent = false;
    bool includeCurrent = false;
    int ignoreOrIncomplete = 0;  // 0 "Ignore data for", 1 "Incomplete data for"
    bool ignoreOrIncompleteEnabled = true;
    std::vector<std::string> endClipIntervals;
    int endClipInterval = 0;
    std::string toTip;

    // "Please select what data values to show (for the Vertical Axis)".
    DataChoice data = DataChoice::None;
    std::vector<FieldEntry> calcFields;
    std::string calcType, calcField;

    // "Selected Drill Downs": a line per condition, the lines selected and the current line.
    std::vector<std::string> whereLines;
    std::vector<bool> whereSelected;
    int whereCurrent = -1;

    // The drill-down panel: the fields with the current one (selected or not), the comparison,
    // the bounds with whether each belongs to the range, the values, the typed value, and the
    // date frequency the values were read under.
    std::vector<FieldEntry> panelFields;
    int panelField = -1;
    bool panelFieldSelected = false;
    int comparison = -1;
    bool comparisonEnabled = true;
    std::array<std::string, 2> bounds;
    std::array<bool, 2> boundIncluded{true, true};
    std::vector<ValueEntry> values;
    std::string customText;
    std::string frequency;
    // Which of the panel's value controls the comparison shows: the value list with its captions
    // and "&Add to List" beside the typed value; the bounds, with their options and "AND" between
    // them for a range; the typed value alone, as wide as the comparison, for a text searched.
    bool valueListShown = false, rangeOptionsShown = false, customShown = false, customWide = false;
    std::array<bool, 2> boundShown{};

    // The Options menu's ticks and whether its duplicates check may be chosen.
    bool useAliases = false, groupByUsesAliases = false, readFieldTypes = true, selectDistinct = true;
    bool duplicatesCheckEnabled = false;

    // "Create New Chart", "Modify Existing Chart": the position chosen, -1 none.
    int createOption = -1;

    // The control to give the focus, by name ("" leaves it).
    std::string focus;
};

// What the dialog asks of its window.
class SlicingEditorWindow {
public:
    virtual ~SlicingEditorWindow() = default;
    // Draws the form as it stands now.
    virtual void showForm() = 0;
    // A message box with the standard buttons-and-icon value and a title: the button pressed.
    virtual Integer message(const std::string& prompt, Integer buttons, const std::string& title) = 0;
    // The hourglass while the source is read.
    virtual void setBusy(bool busy) = 0;
    virtual void copyToClipboard(const std::string& text) = 0;
    // The percentage window on the choices, the entries it offers read from the table: the
    // choices confirmed, none when it was cancelled.
    virtual std::optional<Expr2VarsSettings> choosePercentages(const Expr2VarsSettings& choices,
                                                               const std::string& table) = 0;
    // The question of the frequency of a date field's entries: 1 monthly, 2 weekly, 3 daily,
    // 4 all; anything else cancels.
    virtual Integer askDateFrequency() = 0;
    // Closes the window; the settings' Bug holds the answer.
    virtual void close() = 0;
};

}  // namespace vg::tapline

#pragma GCC visibility pop
