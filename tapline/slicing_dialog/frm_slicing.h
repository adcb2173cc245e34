// The slicing dialog "Select Drill Down": the table, the labels field and its date grouping, the
// date range, the data calculation, the chosen drill-downs, or the drill-down panel alone, as the
// sections bit mask asks. It works on the slicing settings it is given and writes them back when
// the user confirms; Bug tells the caller how it ended (0 confirmed, -1 cancelled).
#pragma once

#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QDialog>
#include <QPixmap>
#include <QVariant>
#include <map>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "tapline/slicing/slicing_settings.h"
#include "tapline/slicing_dialog/frm_expr2vars.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTimer;

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// A date picker that may hold no date: it then shows an empty box. Delete or Backspace over the
// whole date empties it; typing, the arrow keys and the calendar of an empty picker start from
// today.
class NullableDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit NullableDateEdit(QWidget* parent = nullptr);
    bool isNull() const { return date() == minimumDate(); }
    void setNull() { setDate(minimumDate()); }
    void stepBy(int steps) override;

Q_SIGNALS:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    StepEnabled stepEnabled() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startFromToday();
};

// The hints of the date pickers: the first whole month and week of a range starting on the day,
// and the last whole month and week of one ending on it; the two lines are joined by CR LF.
std::string StartPeriodsText(const QDate& day);
std::string EndPeriodsText(const QDate& day);

// The pages that the Help menu opens from the package's documents folder.
inline constexpr const char* kSlicingHelpDocument = "Dicing & Slicing.html";
inline constexpr const char* kAliasesHelpDocument = "Using Aliases.html";

class frmSlicing : public QDialog {
    Q_OBJECT
public:
    frmSlicing(SlicingSettings& settings, Integer displayScreen, QWidget* parent = nullptr);

    Integer DisplayScreen() const { return displayScreen_; }
    // The top of a section frame in twips, as the layout placed it; -1 for a hidden one.
    int sectionTopTwips(const QString& frameName) const;

    bool endsAtCurrentDate() const { return endIsCurrent_; }

    bool ValidateAndStoreSettings();
    void OkClick();
    void CancelClick();
    void ViewSqlClick();
    void DrillDownClick();
    void PrepareDrillDownPanel(Integer index);
    void ShowComparisonControls(int position);
    void FromChanged();
    void ToChanged();
    void ToggleEndMode();
    void PercentageDetailsClick();
    void AddDrillDownClick();
    void EditDrillDownClick();
    void DeleteDrillDownsClick();
    // A dated grouping of the labels chosen while the labels field is no date field.
    void EnsureDateLabelsField();
    // The table list filled from the source; the field lists for the table chosen.
    void FillTablesCombo();
    // "&Read Available Values": the entries of the panel's field, under the conditions chosen.
    void FillListClick();
    // Reads the first and last date of the date-range field (or only clears them) and shows them.
    void ReadFirstAndLastDates(bool blnResetOnly);
    void FirstDateLabelClick();
    void LastDateLabelClick();
    // Whether the focus may leave the date-range field (a field without dates keeps it).
    bool DateFieldValidate();
    // Opens one of the Help menu's two documents, from the documents of the chart program.
    void OpenHelpDocument(const std::string& name);
    // The deferred create option: the position of cmbCreateOptions is the command.
    void DoNowTick();
    // The arrow beside OK shows its pressed picture.
    bool arrowPressed() const { return arrowPressed_; }
    QVariant firstDate() const { return vDateFieldFirstDate_; }
    QVariant lastDate() const { return vDateFieldLastDate_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void reject() override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTable();
    void buildLabels();
    void buildDateRange();
    void buildData();
    void buildWheres();
    void buildDrillDown();
    void buildButtons();
    void applyModeCaptions();
    void ArrangeSections();
    void placeFrame(QGroupBox* frame);
    void LoadDateRangeControls();
    void FillWhereDetailsList();
    void closeByCode();
    bool checkDateRange();
    bool rangeConfirm(int position);
    void buildMenus();
    void buildCreateOptionsArrow();
    void showArrow(bool pressed);
    bool arrowEvent(QEvent* event);
    bool okFocusEvent(QEvent* event);
    void colourOkBorder(bool focused);
    void tellAboutWorksheetsOnce();
    void fillFieldLists();
    // Whether the table list and the date-range field take no events now.
    bool listEventsHeld() const { return fillingLists_ || hiding_; }
    void onOptionsMenuShown();

    SlicingSettings& s_;
    Integer displayScreen_;
    bool closingByCode_ = false;
    int topTwips_ = 0;
    int widthTwips_ = 0;
    std::map<QString, int> frameTops_;
    QVariant vDateFieldFirstDate_, vDateFieldLastDate_;
    std::string strDateFieldOfFirstLast_;
    std::string strFieldWithoutDates_;  // a date-range field found to hold no dates: not proposed again
    QDateTime vFirstLastReadTime_;
    bool blnSetFromOnFirstRead_ = false;
    bool arrowPressed_ = false;
    bool fillingLists_ = false;  // code fills a list: its events do nothing
    bool hiding_ = false;        // the window hides with its answer given: the lists' events do nothing

    QGroupBox *fraTable_, *fraLabels_, *fraDateRange_, *fraData_, *fraWheres_, *fraDrillDown_;
    QComboBox *cmbTable_, *cmbLabelsField_, *cmbDailyFreq_;
    QRadioButton *optNotDate_, *optMonthly_, *optWeekly_, *optDaily_, *optDates_All_;
    QComboBox *cmbDateRangeDateField_, *cmbDateRangeIgnoreOrIncomplete_, *cmbDateRangeEndClipInterval_;
    NullableDateEdit *dtpDateRangeFrom_, *dtpDateRangeTo_;
    QObject* toCalendar_ = nullptr;
    QLabel *lblDateRangeStartPeriods_, *lblDateRangeEndPeriods_, *lblDateRangeToFixed_;
    QLabel *lblDateRangeFirstDate_, *lblDateRangeLastDate_;
    QWidget* fraDateRangeToCurrent_;
    bool endIsCurrent_ = false;  // the range ends at the current date
    QCheckBox* chkDateRangeIncludeCurrent_;
    QCheckBox* chkDrillDownHideUsedFields_ = nullptr;
    QRadioButton *optCount_, *optCalculate_, *optExpr2Vars_;
    QComboBox *cmbCalcType_, *cmbCalcField_;
    QListWidget* lstWhereDetails_;
    QListWidget *lstDrillDown_, *lstValues_;
    QComboBox* cmbDrillDownComparison_;
    QLineEdit *txtFromTo_[2], *txtDrillDownCustom_;
    QRadioButton* optFromToEquals_[4];
    QWidget* fraFromTo_[2];
    QLabel *lblFromToAnd_, *lblFreq_, *lblDrillDownValueInfo_, *lblDrillDownInfo2_, *lblDrillDownDescription_;
    QPushButton *cmdDrillDownAddToList_, *cmdFillList_, *cmdDrillDown_;
    QPushButton *cmdViewSQL_, *cmdCancel_, *cmdOK_;
    QComboBox* cmbCreateOptions_;
    QLabel* picCreateOptions_ = nullptr;
    QWidget* linpicOptions_[3] = {};
    QPixmap imgURAup_, imgURAdn_;
    QTimer* timDoNow_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QWidget* client_ = nullptr;  // the sections and buttons, below the menu bar
};

}  // namespace vg::tapline

#pragma GCC visibility pop
