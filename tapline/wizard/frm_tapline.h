// The data wizard's window frmTapline: the steps that lead from the choice of a source to a
// finished external-data link, written into the link object (clsD) as the user goes.
#pragma once

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "tapline/attachment/cls_data.h"
#include "tapline/readers/reader_form.h"
#include "tapline/wizard/logic/preview_marks.h"
#include "tapline/wizard/logic/sql_clause.h"
#include "tapline/wizard/logic/title_parts.h"
#include "tapline/wizard/logic/wizard_options.h"
#include "tapline/wizard/logic/wizard_steps.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableView;
class QTextEdit;
class QTimer;

namespace vg::tapline {

class PreviewModel;

class frmTapline : public QDialog {
    Q_OBJECT
public:
    explicit frmTapline(QWidget* parent = nullptr);
    ~frmTapline() override;

    // ---- Public variables ----------------------------------------------------------------
    clsData* clsD = nullptr;
    bool blnFinished = false;
    // The reader state of the window: lngReadError, strColumnNames, strRowNumbers.
    ReaderForm reader;

    // ---- Life cycle ------------------------------------------------------------------------
    // Prepares the window from clsD and the settings (clsD is set before).
    void FormLoad();
    // The first activation starts the wizard at the connection step; later ones do nothing.
    void FormActivate();
    bool unloaded() const { return unloaded_; }

    // ---- Buttons ---------------------------------------------------------------------------
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdCancel_Click();
    // Ends the wizard with the link: the step on screen checked, the fields put in place, the
    // titles and the SQL clause written (frm_tapline_finish.cpp).
    void cmdFinish_Click();
    // Shows the labels pattern dialog on an example label of the marked labels field.
    void cmdPattern_Click();

    // ---- Steps -----------------------------------------------------------------------------
    // Enters the step at the current position, told the position it came from.
    void GoToStep(Integer intFromPosition);
    // Checks the step on screen; true when the wizard may leave it.
    bool ValidateStep();
    // Shows the controls and the instructions of the step (0 hides every step's controls).
    void ShowStepTexts(Integer intStep);
    // The instruction text into the description label; gives the top (twips) for the controls.
    Single ShowStepDescription(const std::string& strText);
    void SizePreviewGrid();
    // The preview's line (from 1) that shows the record; -1 when it shows none.
    Integer PreviewRowOfRecord(const std::string& record) const;

    // ---- Table list and source structure (frm_tapline_checks.cpp) --------------------------
    void FillTableList();
    void cmbTable_Click();
    void ReadSourceStructure();
    std::string GetLabelsHeadingText(bool blnFirstLineIsHeading);
    std::string GetDataHeadingText(bool blnFirstLineIsHeading);

    // ---- Preview grid (frm_tapline_preview.cpp); grid rows and columns count the headers ----
    void LoadPreviewGrid(const std::string& strSQLAfterPart);
    void StripePreviewGrid(bool blnRowsAreFields);
    void ColourPreviewRoles();
    void ClearPreviewColours();
    void ColourGridColumn(Integer intCol, Integer intColour, bool blnHeaderToo);
    void ColourGridRow(Integer intRow, Integer intColour, bool blnHeaderToo);
    Integer FindColumnByHeading(const std::string& strName) const;
    Integer FindRowByRowLabel(const std::string& strName) const;
    Integer FindRowByIndexValue(const std::string& strValue) const;
    void cmdView_Click();
    void cmbNumLinesToRead_Click();
    void chkHideColours_Click();
    void timFlashGrid_Timer();

    // ---- SQL clause (frm_tapline_sql.cpp) ------------------------------------------------------
    // The select part: the chosen fields of the link's table, or (false) every field of the
    // table chosen in the table list.
    std::string BuildSelectClause(bool blnChosenFields);
    // The after-part for the link's sort.
    std::string DefaultSQLAfterPart();
    // Replaces the kept after-part, asking first when the user edited it; true when replaced.
    bool ConfirmSQLAfterPart(const std::string& strNewAfterPart, bool blnSilent);
    void LayOutSQLFrame();
    void chkUserSQL_Click();
    void cmdSQLRestore_Click();
    void cmdSQLView_Click();
    void txtSQLSelect_Change();

    // ---- Titles (frm_tapline_titles.cpp) -------------------------------------------------------
    std::string ComposeTitle(bool blnMultiMake, bool blnFixedParts);
    std::string FileTitlePart();
    std::string HorizontalAxisTitle();
    std::string VerticalAxisTitle();
    void ReorderNameParts(Integer intIndex, Integer intOldPosition);
    void chkName_Click(int part);
    void txtName_CustomText_Change();
    void txtName_SeparatorText_Change();
    void cmbNameOrder_Click(int index);
    void cmdNames_DefaultOrder_Click();
    void chkNameHorizAuto_Click();
    void chkNameVertAuto_Click();
    void txtNameHoriz_Change();
    void txtNameVert_Change();

    // ---- Label filter (frm_tapline_filter.cpp) ---------------------------------------------
    // Refills the criteria list from the marked column (blnRestore: the stored criterion chosen).
    void FillFilterCriteria(bool blnRestore);
    void chkFilter_IgnoreCase_Click();
    void cmdFilterPreview_Click();

    // ---- Marks (frm_tapline_marks.cpp) -------------------------------------------------------
    bool MarkColumn(Integer intCol);
    bool MarkRow(Long lngRow);
    void ToggleMarksOfSelection();
    Long FindMarkedField(bool blnRemove);
    Integer CountMarks() const;
    void ClearAllMarks();
    void RepositionMarks();
    void MarkFieldByName(const std::string& strName);
    void SelectFieldInGrid(const std::string& strName, bool blnMark);
    void SetSelectionByFields(bool blnFields);
    std::string FieldNameAt(Long lngIndex) const;
    Long GridIndexOfField(const std::string& strName) const;
    // 0 free, 1 whole rows, 2 whole columns.
    Integer gridSelectionMode() const { return mintGridSelectionMode; }
    void setGridSelectionMode(Integer mode);

    // ---- Option handlers -------------------------------------------------------------------
    void optChartType_Click(int index);
    void chkPareto_Click();
    void chkRowsAreFields_Click();
    void optUpdating_Click(int index);
    void cmdUpdatingIgnoreStart_Info_Click();

    // ---- State seen by tests and the other parts -------------------------------------------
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
    const PreviewModel& preview() const { return *previewModel_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void build();
    void buildSideBar();
    void buildStepControls();
    void buildFinalFrame();
    void buildOptionFrames();
    void buildSqlAndFilterFrames();
    void buildNamesFrame();
    void connectHandlers();
    void FormResize();
    void FormUnload();
    void unloadWindow();

    // Entering the steps (frm_tapline_steps.cpp).
    void enterConnectionStep(Integer intFromPosition);
    void enterMarkingStep(Long step);
    void enterTableStep(bool forwards);
    void enterReadyStep();
    void enterChartTypeStep();
    void enterParetoSampleSizeStep();
    void enterTitlesStep();
    void enterFilterStep();
    void enterUpdatingStep();
    void enterSqlStep();
    void skipStep(Integer intFromPosition);
    void resetLegendBold();
    bool validateConnectionStep();
    // The link's settings back to their defaults, its source (file, type, texts around it) kept.
    void resetLinkKeepingSource();
    bool validateMarkingStep(Long step);
    bool validateDataFieldsStep();
    bool validateChartTypeStep();
    bool validateOptionSteps(Long step);
    // The after-part of the link's new sort, confirmed and read into the preview.
    void updateSqlAfterPartForSort();
    // How the clause encloses names for the link's source.
    SqlNameQuoting sqlQuoting();
    // The heading of a field in the preview: the cell where the field crosses headings line h.
    std::string headingOfField(const std::string& field, Long h);
    // Finish's parts (frm_tapline_finish.cpp).
    bool finishLaterChartOfRun(bool filtered, const std::string& filterColumn);
    void rebuildPreviewFromRun();
    bool collectRunOfFirstChart(bool filtered);
    void takeHeadingsAtFinish();
    void writeTitlesAtFinish();
    std::string gridLineText(Long line, bool row) const;
    TitleNameParts titleNameParts();
    bool horizontalAutoCanApply() const;
    bool verticalAutoCanApply() const;
    void refreshTitleSample();
    // An axis title's controls and settings: typed, or taken from a heading.
    struct AxisTitleControls {
        QCheckBox* automatic;
        QLineEdit* typed;
        const char* autoKey;
        const char* textKey;
        std::string (frmTapline::*title)();
    };
    AxisTitleControls horizontalAxis();
    AxisTitleControls verticalAxis();
    void automaticAxisClicked(const AxisTitleControls& axis, bool canApply);
    void axisTitleTyped(const AxisTitleControls& axis, bool canApply);
    std::vector<std::string> takeMarkedNames();
    void placeStar(int star, Long line, bool columns);
    void markSavedChoices(Long step);

    // Placing the step's controls (frm_tapline_texts.cpp).
    void hideAllStepControls();
    void placeUpdatingRows();
    void placeFilterChoice();
    void placeTitleParts();
    void showColourKey(bool show);

    // Option buttons that may stand with none of them selected.
    static void setOption(QRadioButton* option, bool value);
    ChartTypeChoice chartTypeChoice() const;
    void applyChartTypeChoice(const ChartTypeChoice& choice);
    bool thirdFieldChosen() const;

    // ---- Window state --------------------------------------------------------------------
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
    Integer mintGridSelectionMode = 0;
    PreviewMarks marks_{kStarCount};
    bool mblnFlashOn = false;
    PreviewModel* previewModel_ = nullptr;
    static constexpr int kStarCount = 20;
    std::array<QLabel*, kStarCount> lblStar_{};
    std::array<std::string, 6> mstrNameOrderKeys;
    Long mlngNeutralColour = 0xFFFFFF;
    bool unloaded_ = false;
    bool loaded_ = false;

    // ---- Controls ------------------------------------------------------------------------
    QTableView* fgrdData_ = nullptr;
    QPushButton *cmdView_ = nullptr, *cmdFinish_ = nullptr, *cmdNext_ = nullptr, *cmdBack_ = nullptr,
                *cmdCancel_ = nullptr, *cmdPattern_ = nullptr;
    QCheckBox *chkStopFlashing_ = nullptr, *chkHideColours_ = nullptr;
    QTimer *timFlashGrid_ = nullptr, *timRecolour_ = nullptr;
    QGroupBox* fraNumLinesToRead_ = nullptr;
    QComboBox* cmbNumLinesToRead_ = nullptr;
    QComboBox* cmbTable_ = nullptr;
    QCheckBox *chkRowsAreFields_ = nullptr, *chkLabelsOrder_ = nullptr;
    QGroupBox* fraCols_ = nullptr;
    std::array<QLabel*, 5> lblCols_{}, lblColType_{};
    QGroupBox* fraChartType_ = nullptr;
    std::array<QRadioButton*, 4> optChartType_{};
    QCheckBox* chkPareto_ = nullptr;
    QGroupBox* fraParetoSamSize_ = nullptr;
    std::array<QRadioButton*, 2> optParetoSamSize_{};
    QGroupBox* fraSQL_ = nullptr;
    QPushButton *cmdSQLView_ = nullptr, *cmdSQLRestore_ = nullptr;
    QCheckBox* chkUserSQL_ = nullptr;
    QTextEdit *txtSQLSelect_ = nullptr, *txtSQLAfter_ = nullptr;
    QLabel* lblSQL_ = nullptr;
    QGroupBox* fraFinal_ = nullptr;
    QCheckBox *chkBlankIsZero_ = nullptr, *chkUpdate_ = nullptr, *chkImport_ = nullptr, *chkPercentage_ = nullptr,
              *chkZeroIsX_ = nullptr;
    QComboBox* cmbPlace_ = nullptr;
    QGroupBox* fraFilter_ = nullptr;
    QListWidget* lstFilter_Multi_ = nullptr;
    QPushButton* cmdFilterPreview_ = nullptr;
    QComboBox* cmbFilter_ = nullptr;
    QCheckBox *chkFilter_IgnoreCase_ = nullptr, *chkFiler_ExactMatch_ = nullptr;
    QGroupBox* fraUpdateFrom_ = nullptr;
    QCheckBox* chkUpdate_IgnoreStartIndex_ = nullptr;
    QPushButton* cmdUpdatingIgnoreStart_Info_ = nullptr;
    std::array<QRadioButton*, 2> optUpdating_{};
    QFrame* linUpdating_ = nullptr;
    std::array<QLabel*, 2> imgUpdating_{};
    QGroupBox* fraNamesForAll_ = nullptr;
    QPushButton* cmdNames_DefaultOrder_ = nullptr;
    QCheckBox *chkName_FileName_ = nullptr, *chkName_Table_ = nullptr, *chkName_FieldName_ = nullptr,
              *chkName_Heading_ = nullptr, *chkName_Filter_ = nullptr, *chkName_CustomText_ = nullptr,
              *chkPreserveTitles_ = nullptr, *chkNameHorizAuto_ = nullptr, *chkNameVertAuto_ = nullptr;
    QLineEdit *txtName_CustomText_ = nullptr, *txtName_SeparatorText_ = nullptr, *txtNameHoriz_ = nullptr,
              *txtNameVert_ = nullptr;
    std::array<QComboBox*, 6> cmbNameOrder_{};
    QLabel *lblName_FileName_ = nullptr, *lblName_Table_ = nullptr, *lblName_FieldName_ = nullptr,
           *lblName_Heading_ = nullptr, *lblName_Filter_ = nullptr, *lblName_CustomText_ = nullptr,
           *lblNameSampleTitle_ = nullptr;
    QLabel* imgHelpPic_ = nullptr;
    QLabel* lblWait_ = nullptr;
    QLabel* lblDescription_ = nullptr;
};

// Shows the wizard modally on the link (finishOnly: loads it unseen and presses Finish); true
// when it ended with a link.
bool RunDataWizard(clsData& link, bool finishOnly);
// Makes RunDataWizard the dialog of every clsData's Show.
void InstallDataWizardWindow();

}  // namespace vg::tapline

#pragma GCC visibility pop
