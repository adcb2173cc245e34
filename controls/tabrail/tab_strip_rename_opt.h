// The chart tab strip TabStripRenameOpt: the open charts' names as a row of tabs or as a list
// whose height the user drags, and at its right end an options panel (shown and hidden by a
// narrow toggle button) that chooses the display, the names' source, abbreviation and trimming.
// The owner works the names out: the strip raises ReNameTabs when an option changes, the owner
// writes the captions and the trim texts and calls UpdateTabs. The strip never sets its own
// height: it raises NewHeight and the owner gives it SuggestedHeight. Lengths are twips of the
// strip (15 to a pixel).
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "controls/tabrail/logic/slider_and_flash.h"
#include "controls/tabrail/logic/tab_strip_places.h"
#include "controls/tabrail/rail_parts.h"
#include "runtime/basic_types.h"

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QTabBar;
class QTimer;
class QToolButton;

namespace vg {
class PropertyBag;
struct StoredProperty;
}  // namespace vg

namespace vg::tabrail {

class TabStripRenameOpt : public QWidget {
    Q_OBJECT
    Q_PROPERTY(Long BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(Long Abbreviate READ Abbreviate WRITE setAbbreviate)
    Q_PROPERTY(Long ToTrim READ ToTrim WRITE setToTrim)
    Q_PROPERTY(Integer AbbreviateNumber READ AbbreviateNumber WRITE setAbbreviateNumber)
    Q_PROPERTY(Long LineSliderShowingButtons READ LineSliderShowingButtons WRITE setLineSliderShowingButtons)
    Q_PROPERTY(bool ShowTrimInformationAtBottom READ ShowTrimInformationAtBottom WRITE setShowTrimInformationAtBottom)
    Q_PROPERTY(Single SuggestedHeight READ SuggestedHeight)
    Q_PROPERTY(QString LeftText READ LeftText WRITE setLeftText)
    Q_PROPERTY(QString RightText READ RightText WRITE setRightText)
    Q_PROPERTY(Long DisplayType READ DisplayType WRITE setDisplayType)
    Q_PROPERTY(Integer NumberOfLinesForList READ NumberOfLinesForList WRITE setNumberOfLinesForList)
    Q_PROPERTY(Integer NodeIndexForMouseDown READ NodeIndexForMouseDown)
    Q_PROPERTY(Long ChartNames READ ChartNames WRITE setChartNames)

public:
    explicit TabStripRenameOpt(QWidget* parent = nullptr);
    ~TabStripRenameOpt() override;

    // ---- Properties ----
    Long BackColor() const { return backColor_; }
    void setBackColor(Long colour);
    RailTabs& Tabs() { return tabs_; }
    const RailTabs& Tabs() const { return tabs_; }
    std::optional<RailTab> SelectedItem() const;
    // Check states: 0 off, 1 on, 2 greyed. Setting one is a change of its button, whose handling
    // runs as for a click.
    Long Abbreviate() const;
    void setAbbreviate(Long state);
    Long ToTrim() const;
    void setToTrim(Long state);
    // Letters kept when abbreviating, 3 to 7 (a value outside goes to the nearer end).
    Integer AbbreviateNumber() const;
    void setAbbreviateNumber(Integer letters);
    // 1 while the options panel is shown; the setter makes no new arrangement.
    Long LineSliderShowingButtons() const;
    void setLineSliderShowingButtons(Long state);
    bool ShowTrimInformationAtBottom() const { return showTrimInformationAtBottom_; }
    void setShowTrimInformationAtBottom(bool show);
    Single SuggestedHeight() const;
    QString LeftText() const;
    void setLeftText(const QString& text);
    QString RightText() const;
    void setRightText(const QString& text);
    // dt_Tabs or dt_List (dt_Combo is kept as dt_Tabs); the setter makes no new arrangement.
    Long DisplayType() const { return displayType_; }
    void setDisplayType(Long displayType);
    Integer NumberOfLinesForList() const { return numberOfLinesForList_; }
    void setNumberOfLinesForList(Integer lines);
    // The tab of the list line under the last press in the list, -1 when none.
    Integer NodeIndexForMouseDown() const { return nodeIndexForMouseDown_; }
    Long ChartNames() const { return chartNames_; }
    void setChartNames(Long source);

    // ---- Methods ----
    void Refresh();
    // The tab or list line under a point of the strip, -1 when none.
    Integer GetTabIndexFromMouseCoords(Single X, Single Y) const;
    // Takes back the selection that the last click made (in the list: back to the tab shown).
    void RestoreBeforeClickTab();
    // After the owner changed the tabs: shows them again (the list refilled) and, when the tabs
    // need more room than they have, flashes the panel's toggle button.
    void UpdateTabs();
    // Whether a drag of the list line pressed last begins with the pointer at the point.
    bool ShouldDraggingStartForNode(Single X, Single Y) const;
    // The owner's answer to StartDraggingVerticalSlider: its control follows the slider's drag.
    void VerticalSliderDragStarted(QWidget* objControlUsedForDragging);

    // ---- Stored properties ----
    void WriteProperties(PropertyBag& bag) const;
    void ReadProperties(const PropertyBag& bag);

    // The owner's tag: "setting" while it fills the strip, so that its handlers do nothing.
    QString tag;

    // The clock in seconds that the slider drag and the flash measure time by (tests give one).
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }

Q_SIGNALS:
    void StartDraggingVerticalSlider(Single sngCtrlTop, Single sngCtrlHeight);
    void DisplayTypeChanges();
    void NewHeight();
    void ReNameTabs();
    void Click();
    // Key codes are Qt's; Shift is 1 shift, 2 control, 4 alt. A handler that sets the key to 0
    // takes the key from the inner control.
    void KeyDown(int& KeyCode, Integer& Shift);
    void KeyPress(Integer& KeyAscii);
    void KeyUp(int& KeyCode, Integer& Shift);
    // Button is 1 left, 2 right, 4 middle; X and Y in twips of the strip.
    void MouseDown(Integer& Button, Integer& Shift, Single& X, Single& Y);
    void MouseMove(Integer& Button, Integer& Shift, Single& X, Single& Y);
    void MouseUp(Integer& Button, Integer& Shift, Single& X, Single& Y);
    // A stored property changed, under its key.
    void PropertyChanged(const QString& key);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class RailTab;
    friend class RailTabs;

    // tab_strip_rename_opt.cpp: building, arrangement and the names shown.
    void buildNamesArea();
    void buildPanel();
    void arrange();
    void ShowChartNames(Long displayType, bool keepList);
    void applyPlaces();
    void placeTrimRow();
    Single textHeight() const;
    QFont stripFont() const;

    // tab_strip_panel.cpp: the options panel.
    void connectPanel();
    void chkTabsLineSliderClick();
    void optTabsListComboClick(int index);
    void optChartNamesClick(int index);
    void placeLettersBox(bool pressedLook);
    void chkTabsAbbreviateClick();
    void chkTabsTrimClick();
    void cmbTabsAbbrNumberClick();
    void lettersBoxFocus(bool in);
    void timGeneralInfoTimer();
    void setLettersBoxWidth(Single width);

    // tab_strip_names.cpp: the tabs, the list, the slider drag and the flash.
    void connectNames();
    void beforeTabClick(int pressedIndex);
    void tabClickNotification();
    void selectTab(Integer index);
    bool tabStripEvent(QEvent* event);
    bool listEvent(QEvent* event);
    void listLineClicked(QListWidgetItem* item);
    void FillListFromTabs();
    Integer GetTabIndexFromNode(const QListWidgetItem* item) const;
    void sliderPressed(Qt::MouseButton button, QPoint globalPosition);
    void sliderMoved(QPoint globalPosition);
    void sliderReleased(QPoint globalPosition);
    void endSliderDrag();
    void startFlash(QWidget* target);
    void timFlashBackColorTimer();
    bool raiseKey(const QKeyEvent& event, bool down);
    enum class MouseEvent { down, move, up };
    void raiseMouse(const QMouseEvent& event, QPointF originTwips, MouseEvent which);
    bool escapeDuringDrag(QEvent* event);

    // The inner controls, named as the strip's design names them.
    QTabBar* tabStrip_ = nullptr;
    QListWidget* TreeView1_ = nullptr;
    SliderBar* picSlider_ = nullptr;
    QLabel* imgTabs_ = nullptr;
    QLabel* lblTabsLeft_ = nullptr;
    QLabel* lblTabsMiddle_ = nullptr;
    QLabel* lblTabsRight_ = nullptr;
    GraphicalCheckBox* chkTabsLineSlider_ = nullptr;
    GraphicalCheckBox* chkTabsAbbreviate_ = nullptr;
    QComboBox* cmbTabsAbbrNumber_ = nullptr;
    GraphicalCheckBox* chkTabsTrim_ = nullptr;
    QLabel* lblDisplayStyle_ = nullptr;
    QToolButton* optTabsListCombo_[3] = {};
    QFrame* fraChartNames_ = nullptr;
    QLabel* lblChartNames_ = nullptr;
    QToolButton* optChartNames_[2] = {};
    QTimer* timFlashBackColor_ = nullptr;
    QTimer* timGeneralInfo_ = nullptr;
    // The "setting" guards of the option groups, the letters box and the list.
    QString optTabsListComboTag_;
    QString optChartNamesTag_;
    QString cmbTabsAbbrNumberTag_;
    QString TreeView1Tag_;

    RailTabs tabs_{*this};
    TabStripPlaces places_;
    Long backColor_;
    Long chartNames_ = cn_FileNames;
    Integer nodeIndexForMouseDown_ = -1;
    Single mouseDownY_ = 0;
    Integer numberOfLinesForList_ = 5;
    Long displayType_ = dt_Tabs;
    bool showTrimInformationAtBottom_ = false;
    Integer tabBeforeClick_ = -1;
    bool restoringTab_ = false;
    // A press on the tab strip is under way; a selection it made is told at the release.
    bool tabPressed_ = false;
    bool clickPending_ = false;
    // The slider drag: the owner's control, where it and the pointer were when the drag began.
    QPointer<QWidget> dragControl_;
    QObject* escapeWatch_ = nullptr;
    bool dragControlWasVisible_ = false;
    int dragControlTop_ = 0;
    int dragStartPointerY_ = 0;
    double dragStartTime_ = 0;
    // The flash.
    QPointer<QWidget> flashControl_;
    BackColourFlash flash_;
    std::function<double()> clock_;
};

}  // namespace vg::tabrail
