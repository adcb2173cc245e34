// The slicing dialog's window frmSlicing "Select Drill Down": the section frames stacked as the
// request asks, their controls, the buttons below them with the create-options arrow, and the
// Options and Help menus. The dialog itself is the logic's (logic/slicing_editor.h); the window
// lays out and draws its form and hands every click, key and edit to it.
#pragma once

#include <QDateEdit>
#include <QDialog>
#include <QPixmap>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/basic_types.h"
#include "tapline/slicing/slicing_settings.h"
#include "tapline/slicing_dialog/frm_expr2vars.h"
#include "tapline/slicing_dialog/logic/slicing_editor.h"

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

class frmSlicing : public QDialog, public SlicingEditorWindow {
    Q_OBJECT
public:
    frmSlicing(SlicingSettings& settings, Integer displayScreen, QWidget* parent = nullptr);
    ~frmSlicing() override;

    SlicingEditor& editor() { return editor_; }
    const SlicingEditor& editor() const { return editor_; }
    Integer DisplayScreen() const { return editor_.sections(); }
    // The top of a section frame in twips, as the layout placed it; -1 for a hidden one.
    int sectionTopTwips(const QString& frameName) const;
    bool endsAtCurrentDate() const { return editor_.form.endIsCurrent; }
    // The arrow beside OK shows its pressed picture.
    bool arrowPressed() const { return arrowPressed_; }

    // SlicingEditorWindow
    void showForm() override;
    Integer message(const std::string& prompt, Integer buttons, const std::string& title) override;
    void setBusy(bool busy) override;
    void copyToClipboard(const std::string& text) override;
    std::optional<Expr2VarsSettings> choosePercentages(const Expr2VarsSettings& choices,
                                                       const std::string& table) override;
    Integer askDateFrequency() override;
    void close() override;

protected:
    void changeEvent(QEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTable();
    void buildLabels();
    void buildDateRange();
    void buildData();
    void buildWheres();
    void buildDrillDown();
    void showPanelTexts();
    void buildButtons();
    void buildMenus();
    void ArrangeSections();
    void placeFrame(QGroupBox* frame);
    // Runs a command of the dialog on what the controls show, then draws its form.
    void handle(const std::function<void()>& command);
    // What the controls show, into the form.
    void takeControls();

    // Drawing the form (frm_slicing_form.cpp).
    void showSections();
    void showDateRange();
    void showDrillDownPanel();
    void showMenus();
    void giveFocus();

    // The create-options arrow (create_options_arrow.cpp).
    void buildCreateOptionsArrow();
    void showArrow(bool pressed);
    bool arrowEvent(QEvent* event);
    bool okFocusEvent(QEvent* event);
    void colourOkBorder(bool focused);

    SlicingEditor editor_;
    bool settingControls_ = false;  // the form is being drawn: the controls' events are its own
    bool handling_ = false;         // a command runs: events of the boxes it shows are not the user's
    bool destroying_ = false;       // the controls go: their events are no user's
    int busy_ = 0;
    int topTwips_ = 0;
    int widthTwips_ = 0;
    std::map<QString, int> frameTops_;
    bool arrowPressed_ = false;

    QGroupBox *fraTable_, *fraLabels_, *fraDateRange_, *fraData_, *fraWheres_, *fraDrillDown_;
    QComboBox *cmbTable_, *cmbLabelsField_, *cmbDailyFreq_;
    QRadioButton *optNotDate_, *optMonthly_, *optWeekly_, *optDaily_, *optDates_All_;
    QComboBox *cmbDateRangeDateField_, *cmbDateRangeIgnoreOrIncomplete_, *cmbDateRangeEndClipInterval_;
    NullableDateEdit *dtpDateRangeFrom_, *dtpDateRangeTo_;
    QObject* toCalendar_ = nullptr;
    QLabel *lblDateRangeStartPeriods_, *lblDateRangeEndPeriods_, *lblDateRangeToFixed_;
    QLabel *lblDateRangeFirstDate_, *lblDateRangeLastDate_;
    QWidget* fraDateRangeToCurrent_;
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
