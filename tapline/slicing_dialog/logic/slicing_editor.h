// The slicing dialog "Select Drill Down" without its window: the sections of the request, the
// table, the labels field and its grouping, the date range, the data calculation, the chosen
// drill-downs, or the drill-down panel alone; the commands of its buttons, lists and menus with
// their checks; and the form that the window's controls show. Every command works on what the
// controls show when it is given (the window writes them into the form first), and one that needs
// a table and has none says so once. The dialog writes the settings it is given when the user
// confirms, and tells how it ended in their Bug (0 confirmed, -1 cancelled).
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "runtime/basic_types.h"
#include "tapline/slicing/slicing_settings.h"
#include "tapline/slicing_dialog/logic/slicing_editor_form.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// The pages that the Help menu opens from the package's documents folder.
inline constexpr const char* kSlicingHelpDocument = "Dicing & Slicing.html";
inline constexpr const char* kAliasesHelpDocument = "Using Aliases.html";

// The hints of the date pickers: the first whole month and week of a range starting on the day,
// and the last whole month and week of one ending on it; the two lines are joined by CR LF.
std::string StartPeriodsText(Date day);
std::string EndPeriodsText(Date day);

// What the dialog tells of a field that the table does not have.
std::string UnknownFieldMessage(const std::string& field, const std::string& table);

class SlicingEditor {
public:
    // The sections requested (kSection... bits, or kDrillDownPanelAlone); the labels bring the
    // date range with them, except on a point whose date range was removed.
    SlicingEditor(SlicingSettings& settings, Integer sections, SlicingEditorWindow& window);

    SlicingEditorForm form;
    SlicingSettings& settings() { return s_; }
    Integer sections() const { return sections_; }
    bool closed() const { return closed_; }

    // ---- The window's life ---------------------------------------------------------------
    // Fills the form from the settings and the source: the captions of the request, the table
    // list, the field lists, each section's controls.
    void Load();
    // Cancel, Esc and any close from outside: Bug -1.
    void Cancel();

    // ---- Buttons ------------------------------------------------------------------------
    void Ok();
    void ViewSql();
    // The position of the create options, taken after the list closed.
    void CreateOptionChosen();
    void AddDrillDown();
    void EditDrillDown();
    void DeleteDrillDowns();
    void PercentageDetails();

    // ---- The table and the labels ----------------------------------------------------------
    // The table chosen from its list, or typed and Enter pressed.
    void TableChosen();
    // The table list takes the focus: the notice about worksheets, once per user.
    void TableEntered();
    // The entry of the labels list chosen (its position in the list).
    void LabelsFieldChosen(int entry);
    // A dated grouping clicked while the labels field is no date field.
    void DatedGroupingClicked();

    // ---- The date range ------------------------------------------------------------------
    void DateFieldChosen();
    void DateFieldEntered();
    // Whether the focus may leave the date-range field: a field without dates keeps it.
    bool DateFieldLeaving();
    void FirstDayClicked();
    void LastDayClicked();
    void FromChanged();
    void ToChanged();
    // The To picker double-clicked: the end switches between a fixed day and the current date.
    void EndModeToggled();
    // The To picker's calendar opened: always a fixed end.
    void ToCalendarOpened();
    void IncludeCurrentClicked();

    // ---- The drill-down panel --------------------------------------------------------------
    void ComparisonChosen();
    // "&Read Available Values": the entries of the panel's field under the conditions chosen.
    void ReadAvailableValues();
    // A field double-clicked (its position in the list): "is EQUAL to" and its values at once.
    void PanelFieldDoubleClicked(int entry);
    void AddToList();
    void DrillDown();

    // ---- Menus ---------------------------------------------------------------------------
    void OptionsMenuOpened();
    void UseAliasesClicked();
    void CheckAliasesClicked();
    void ReadFieldTypeClicked();
    void GroupByAliasesClicked();
    void SelectDistinctClicked();
    void GroupByClicked();
    // Opens one of the Help menu's two documents, from the documents of the chart program.
    void HelpClicked(const std::string& document);

    // ---- State seen by the window and the tests ---------------------------------------------
    std::optional<Date> firstDate() const { return firstDate_; }
    std::optional<Date> lastDate() const { return lastDate_; }

private:
    // The hourglass for one read of the source.
    class Busy {
    public:
        explicit Busy(SlicingEditorWindow& window) : window_(window) { window_.setBusy(true); }
        ~Busy() { window_.setBusy(false); }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        SlicingEditorWindow& window_;
    };
    Integer say(const std::string& prompt, Integer buttons, const std::string& title = "");
    // The answer into Bug and the window closed.
    void finish(Long bug);
    // Bug 0 with the new-chart choice, after the checks that confirming needs.
    void confirm(bool newChart);

    // Checks (dialog_checks.cpp): the shown sections in their fixed order, stored as they pass.
    bool ValidateAndStoreSettings();
    bool storeLabels();
    void storeDateRange();
    bool storeData();
    // Whether the table has every field the slicing reads (told when it has not).
    bool tableHasTheFields();
    // The table the controls show (the settings' own without the table section).
    std::string tableShown() const;
    // That table into the settings, its fields read when the lists hold another's; false (told
    // once) when there is none or its fields can not be read.
    bool takeShownTable();
    // The fields of the table into the settings and the lists; false when they can not be read.
    bool readFieldsOf(const std::string& table);

    // Sections (slicing_editor.cpp).
    void applyModeCaptions();
    void fillTables();
    void fillFieldLists();
    void loadLabels();
    void loadData();
    void loadPanelAlone();
    void refreshOptions();

    // Date range (dialog_date_range.cpp).
    void loadDateRange();
    void readFirstAndLastDates(bool resetOnly);
    void showFixedEnd();
    void showCurrentEnd();

    // Chosen drill-downs and the panel (dialog_drill_downs.cpp).
    void fillWhereLines();
    void prepareDrillDownPanel(Integer index);
    void showComparisonControls(int position);
    bool confirmRange(int position);
    std::string panelFieldName() const;

    SlicingSettings& s_;
    Integer sections_;
    SlicingEditorWindow& window_;
    bool closed_ = false;
    // The table whose fields the lists hold.
    std::string fieldsTable_;

    // The first and last day of the date-range field, the field they are of and when they were
    // read; the first day read becomes From when the dialog opened without a date-range field.
    std::optional<Date> firstDate_, lastDate_;
    std::string dateFieldOfFirstLast_;
    std::optional<std::chrono::steady_clock::time_point> firstLastReadAt_;
    bool setFromOnFirstRead_ = false;
    // A field found to hold no dates, not proposed again; and the focus kept in the date-range
    // field after it refused one, which comes back to it as no new entry.
    std::string fieldWithoutDates_;
    bool dateFieldKeptFocus_ = false;
};

}  // namespace vg::tapline

#pragma GCC visibility pop
