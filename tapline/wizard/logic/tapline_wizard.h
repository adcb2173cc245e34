// The data wizard without its window: the steps from the connection to a finished external-data
// link written into the link object (clsD), the checks of each step, the preview grid with its
// colours and marks, the table list, the SQL clause, the titles and the label filter, and the
// form that the window's controls show. The window (tapline/wizard) draws the form, writes the
// user's changes into it and calls the handlers below; the wizard asks the window through
// TaplineWizardWindow.
#pragma once

#include <string>
#include <vector>

#include "promptkit/logic/msgbox_flags.h"
#include "runtime/basic_types.h"
#include "runtime/errors.h"
#include "tapline/attachment/cls_data.h"
#include "tapline/readers/reader_form.h"
#include "tapline/wizard/logic/preview_grid.h"
#include "tapline/wizard/logic/sql_clause.h"
#include "tapline/wizard/logic/title_parts.h"
#include "tapline/wizard/logic/wizard_form.h"
#include "tapline/wizard/logic/wizard_steps.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

class TaplineWizard {
public:
    TaplineWizard(clsData& link, TaplineWizardWindow& window);

    clsData& clsD;
    bool blnFinished = false;
    // The reader state: lngReadError (Bug), strColumnNames, strRowNumbers.
    ReaderForm reader;
    WizardForm form;
    PreviewGrid grid;

    // ---- The window's life ------------------------------------------------------------------
    // Prepares the form from the link and the settings; the desktop's caret blink time (the
    // half of its cycle the caret stays on) gives the flashing interval.
    void Load(Long caretBlinkMilliseconds);
    // The first activation starts the wizard at the connection step; later ones do nothing.
    void Activate();
    // Saves the display settings as the window closes (any way it closes).
    void Unload();
    bool unloaded() const { return unloaded_; }
    Long flashInterval() const { return flashInterval_; }

    // ---- Buttons and keys ---------------------------------------------------------------------
    void Next();
    void Back();
    void Cancel();
    // Ends the wizard with the link, or leaves everything as it was when the step does not pass.
    void Finish();
    void Pattern();
    void View();
    // F5 without Shift, Ctrl or Alt presses View on the table step.
    void FunctionKeyF5(bool modifiers);
    // The upper-case E on the View button: the workbook reader's own errors are shown.
    void ViewButtonLetterE();

    // ---- The user's changes (the form holds the new state) -----------------------------------
    void TableChosen();
    void LineCountChosen();
    // A click on the grid or the space key: marks or unmarks the lines of the selection.
    void GridClicked() { ToggleMarksOfSelection(); }
    void RowsAreFieldsClicked();
    void ChartTypeClicked(int index);
    void ParetoClicked();
    void UpdatingClicked(int index);
    void IgnoreStartInformationClicked();
    void HideColoursClicked();
    void UserSqlClicked();
    void SqlRestoreClicked();
    void SqlViewClicked();
    void FilterIgnoreCaseClicked();
    void FilterPreviewClicked();
    void NamePartClicked(int part);
    void CustomTextChanged();
    void SeparatorChanged();
    void NameOrderChosen(int index);
    void DefaultOrderClicked();
    void HorizontalAutoClicked();
    void VerticalAutoClicked();
    void HorizontalTitleChanged();
    void VerticalTitleChanged();

    // ---- Steps ------------------------------------------------------------------------------
    // Enters the step at the current position, told the position it came from.
    void GoToStep(Integer intFromPosition);
    // Checks the step on screen; true when the wizard may leave it.
    bool ValidateStep();
    // The form becomes the step's (0 hides every step's controls).
    void ShowStepTexts(Integer intStep);

    // ---- Table list and source structure ------------------------------------------------------
    void FillTableList();
    void ReadSourceStructure();
    std::string GetLabelsHeadingText(bool blnFirstLineIsHeading);
    std::string GetDataHeadingText(bool blnFirstLineIsHeading);

    // ---- Preview grid -------------------------------------------------------------------------
    // Reads the chosen table into the grid. A read that was cancelled or failed (its reader has
    // told why) leaves the grid as it was.
    ReadStatus LoadPreviewGrid(const std::string& strSQLAfterPart);
    void StripePreviewGrid(bool blnRowsAreFields);
    void ColourPreviewRoles();
    void ClearPreviewColours();
    void ColourGridColumn(Integer intCol, Integer intColour, bool blnHeaderToo);
    void ColourGridRow(Integer intRow, Integer intColour, bool blnHeaderToo);
    Integer FindColumnByHeading(const std::string& strName) const;
    Integer FindRowByRowLabel(const std::string& strName) const;
    Integer FindRowByIndexValue(const std::string& strValue) const;
    // The preview's line (from 1) whose record label is the record; -1 when it shows none.
    Integer PreviewRowOfRecord(const std::string& record) const;

    // ---- Marks --------------------------------------------------------------------------------
    bool MarkColumn(Integer intCol);
    bool MarkRow(Long lngRow);
    void ToggleMarksOfSelection();
    Long FindMarkedField(bool blnRemove);
    Integer CountMarks() const;
    void ClearAllMarks();
    void MarkFieldByName(const std::string& strName);
    void SelectFieldInGrid(const std::string& strName, bool blnMark);
    void SetSelectionByFields(bool blnFields);
    std::string FieldNameAt(Long lngIndex) const;
    Long GridIndexOfField(const std::string& strName) const;

    // ---- SQL clause ---------------------------------------------------------------------------
    // The select part: the chosen fields of the link's table, or (false) every field of the
    // table chosen in the table list.
    std::string BuildSelectClause(bool blnChosenFields);
    std::string DefaultSQLAfterPart();
    // Replaces the kept after-part, asking first when the user edited it; true when replaced.
    bool ConfirmSQLAfterPart(const std::string& strNewAfterPart, bool blnSilent);

    // ---- Titles and filter --------------------------------------------------------------------
    std::string ComposeTitle(bool blnMultiMake, bool blnFixedParts);
    std::string FileTitlePart() const;
    std::string HorizontalAxisTitle();
    std::string VerticalAxisTitle();
    void ReorderNameParts(Integer intIndex, Integer intOldPosition);
    void FillFilterCriteria(bool blnRestore);

    // ---- State seen by the window and the tests ------------------------------------------------
    const WizardPositions& positions() const { return positions_; }
    bool spreadsheetSource() const { return mblnSpreadsheetSource; }
    bool hadAttachment() const { return mblnHadAttachment; }
    Integer markColour() const { return mintMarkColour; }
    Integer maxMarks() const { return mintMaxMarks; }
    Integer dataFieldCount() const { return mintDataFieldCount; }
    const std::string& sampleSizeField() const { return mstrSampleSizeField; }
    const std::string& sqlAfterPart() const { return mstrSQLAfterPart; }
    const std::vector<std::string>& tableNames() const { return mstrTableNames; }
    const std::vector<std::vector<std::string>>& fieldNames() const { return mstrFieldNames; }
    Integer tableCount() const { return mintTableCount; }
    Integer fieldCount() const { return mintFieldCount; }
    bool showOfficeErrors() const { return mblnShowOOErrors; }

private:
    // The hourglass for one piece of work.
    class Busy {
    public:
        explicit Busy(TaplineWizardWindow& window) : window_(window) { window_.setBusy(true); }
        ~Busy() { window_.setBusy(false); }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        TaplineWizardWindow& window_;
    };
    Integer say(const std::string& prompt, Integer buttons = promptkit::vbExclamation);
    void unloadWindow();

    // Entering the steps (wizard_flow.cpp).
    void enterConnectionStep(Integer intFromPosition);
    void enterMarkingStep(Long step);
    void enterTableStep(bool forwards);
    void enterReadingDirectionStep();
    void enterReadyStep();
    void enterChartTypeStep();
    void enterParetoSampleSizeStep();
    void enterTitlesStep();
    void enterFilterStep();
    void enterUpdatingStep();
    void enterSqlStep();
    void skipStep(Integer intFromPosition);
    void markSavedChoices(Long step);
    void placeTitleParts();

    // Checks (wizard_checks.cpp).
    bool validateConnectionStep();
    bool validateTableStep();
    bool validateMarkingStep(Long step);
    bool validateDataFieldsStep();
    bool validateChartTypeStep();
    // The marked lines in grid order (-1 after the last), and whether the records of a line hold
    // text but no number.
    Long firstMarkedLine() const;
    Long nextMarkedLine(Long after) const;
    bool holdsNoNumber(Long field) const;
    bool validateOptionSteps(Long step);
    bool validateTitlesStep();
    bool validateFilterStep();
    void resetLinkKeepingSource();
    std::vector<std::string> takeMarkedNames();
    void updateSqlAfterPartForSort();
    db::Dialect sqlDialect();
    std::string headingOfField(const std::string& field, Long h);

    // Finish (wizard_finish.cpp).
    bool finishLaterChartOfRun(bool filtered, const std::string& filterColumn);
    void rebuildPreviewFromRun();
    bool collectRunOfFirstChart(bool filtered);
    void takeHeadingsAtFinish();
    void writeTitlesAtFinish();
    std::string gridLineText(Long line, bool row) const;

    // Titles (wizard_titles.cpp).
    TitleNameParts titleNameParts();
    bool horizontalAutoCanApply() const;
    bool verticalAutoCanApply() const;
    void refreshTitleSample();
    struct AxisTitle {
        bool WizardForm::*automatic;
        std::string WizardForm::*typed;
        bool WizardForm::*typedEnabled;
        const char* autoKey;
        const char* textKey;
        std::string (TaplineWizard::*title)();
    };
    static AxisTitle horizontalAxis();
    static AxisTitle verticalAxis();
    void automaticAxisClicked(const AxisTitle& axis, bool canApply);
    void axisTitleTyped(const AxisTitle& axis, bool canApply);

    // Marks (wizard_marks.cpp).
    bool markable(Long index) const;

    // Whether the preview grid shows the table chosen in the table list.
    bool previewShowsChosenTable() const;
    // Whether the read of the preview ended (its status kept as the last read's); an error
    // that escaped the reader is told and counts as its failure.
    bool endedWell(const ResumeNext& read);

    bool thirdFieldChosen() const;

    // ---- State ------------------------------------------------------------------------------
    TaplineWizardWindow& window_;
    WizardPositions positions_;
    bool mblnActivated = false;
    bool mblnSpreadsheetSource = false;
    bool mblnSettingControls = false;
    bool mblnHadAttachment = false;
    bool mblnShowOOErrors = false;
    // The chart-type step counted the Pareto categories from the data fields, a sample-size
    // field among them.
    bool mblnParetoCountedFromFields = false;
    Integer mintMarkColour = 0;
    Integer mintMaxMarks = 0;
    Integer mintDataFieldCount = 0;
    std::string mstrSampleSizeField;
    std::string mstrSQLAfterPart;
    std::vector<std::string> mstrTableNames;
    std::vector<std::vector<std::string>> mstrFieldNames;
    Integer mintTableCount = 0;
    Integer mintFieldCount = 0;
    std::array<std::string, 6> mstrNameOrderKeys;
    // Raised while the order boxes move (the Tag of cmbNameOrder(0)) and while the titles step
    // fills its controls (the Tag of fraNamesForAll).
    bool namesOrderSetting_ = false, namesSetting_ = false;
    // Raised while the filter preview takes the step's choice (the Tag of cmdFilterPreview).
    bool filterPreviewing_ = false;
    Long flashInterval_ = 750;
    bool unloaded_ = false;
    // The link as the wizard found it, and how the last read of its source ended: a source whose
    // last read was cancelled or failed is not kept, the connection wizard is handed this link.
    clsData linkAtStart_;
    ReadStatus lastRead_ = ReadStatus::Read;
    // The table last told to have no records, so that its later reads say it no more.
    std::string emptyTableTold_;
};

}  // namespace vg::tapline

#pragma GCC visibility pop
