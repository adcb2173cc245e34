/*
 * Runs a small tool window that sets how several charts are laid out and shown together. Its
 * controls write to the one shared settings object returned by MultiChartsShow(), and the chart
 * window, when there is one, is then redrawn. The two mouse options are the exception: they are
 * stored without a redraw. An event filter on the sample chart and the buttons turns mouse
 * movement into highlighted regions, and the region remembered from the last move decides what a
 * click does. The window is built first and filled by FormLoad, with blnSettingControls separating
 * ticks set by code from ticks made by the user.
 */
#include "varigram/multiview/frm_tool_box_multiple_show.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "runtime/errors.h"
#include "runtime/flag_scope.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/busy_state.h"
#include "varigram/multiview/logic/chart_grid.h"
#include "varigram/multiview/logic/multi_charts_show.h"
#include "varigram/multiview/rows_cols_picker_panel.h"
#include "varigram/multiview/tool_box_pictures.h"
#include "varigram/multiview/tool_box_sample_chart.h"

namespace vg {

namespace {

// The window's client area, 4320 x 3870 twips, and its controls' places at 15 twips a pixel.
constexpr int kWidth = 288;
constexpr int kHeight = 258;
// The places fit together exactly: the two 32-pixel mouse buttons run from x 224 to the full width
// of 288, and the sample chart starts below them at y 32, its 226 pixels reaching the height of
// 258. Changing one place means checking its neighbours.
const QRect kGridButton(0, 0, 38, 32);
const QRect kMouseLabel(140, 0, 81, 33);
const QRect kHighlightButton(224, 0, 32, 32);
const QRect kLocationLinesButton(256, 0, 32, 32);
const QRect kSampleChart(0, 32, 288, 226);

}  // namespace

// Only builds the controls; the stored settings are not read until FormLoad, which needs the
// controls to exist.
frmToolBoxMultipleShow::frmToolBoxMultipleShow()
    : ToolBoxWindow("frmToolBoxMultipleShow", QStringLiteral("Multiple Charts")) {
    setFixedSize(kWidth, kHeight);
    buildControls();
}

// Makes a checkable button but leaves its toggled signal to the caller. The event filter is what
// later lets hovering over the button mark regions of the sample chart.
QToolButton* frmToolBoxMultipleShow::optionButton(QWidget* parent, const char* name, const QString& tip, int face,
                                                  const QRect& at) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setCheckable(true);
    b->setToolTip(tip);
    b->setIcon(ToolBoxFacePicture(ToolBoxFace(face)));
    // Leaves 3 pixels round the picture, up to a size of 24: a button 32 high gives 26 and so 24,
    // while one 20 high would give 14.
    b->setIconSize(QSize(std::min(at.height() - 6, 24), std::min(at.height() - 6, 24)));
    b->setGeometry(at);
    // Without tracking, Qt sends move events only while a mouse button is held down, so plain
    // hovering would give the filter nothing after the Enter event.
    b->setMouseTracking(true);
    b->installEventFilter(this);
    giveFocusToWindowOnRelease(b);
    return b;
}

void frmToolBoxMultipleShow::buildControls() {
    cmdSelectRowsCols_ = new QToolButton(this);
    cmdSelectRowsCols_->setObjectName(QStringLiteral("cmdSelectRowsCols"));
    cmdSelectRowsCols_->setToolTip(QStringLiteral("Change the number of rows and columns for the charts."));
    cmdSelectRowsCols_->setIcon(ToolBoxFacePicture(ToolBoxFace::rowsAndColumns));
    cmdSelectRowsCols_->setIconSize(QSize(24, 24));
    cmdSelectRowsCols_->setGeometry(kGridButton);
    cmdSelectRowsCols_->installEventFilter(this);
    giveFocusToWindowOnRelease(cmdSelectRowsCols_);
    connect(cmdSelectRowsCols_, &QToolButton::clicked, this, [this] { cmdSelectRowsColsClick(); });

    label1_ = new QLabel(QStringLiteral("Mouse Cursor Options:"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont small = label1_->font();
    small.setPointSizeF(7.5);
    label1_->setFont(small);
    label1_->setGeometry(kMouseLabel);
    label1_->setMouseTracking(true);
    // Mouse events pass through the label to the window beneath it, so the label never takes part
    // in the hover handling.
    label1_->setAttribute(Qt::WA_TransparentForMouseEvents);

    chkHighlight_ = optionButton(this, "chkHighlight",
                                 QStringLiteral("Highlight the chart under the cursor, and open on double-click."),
                                 int(ToolBoxFace::highlight), kHighlightButton);
    chkLocationLines_ =
        optionButton(this, "chkLocationLines",
                     QStringLiteral("View horizontal and vertical location lines for the mouse cursor's position"),
                     int(ToolBoxFace::locationLines), kLocationLinesButton);

    picChart_ = new ToolBoxSampleChart(this);
    picChart_->setGeometry(kSampleChart);
    picChart_->installEventFilter(this);
    // These three buttons are children of the sample chart, so their places are measured from its
    // top left corner, not the window's.
    chkHarmoniseScales_ =
        optionButton(picChart_, "chkHarmoniseScales", QStringLiteral("Harmonise Scales (for display only)"),
                     int(ToolBoxFace::harmoniseScales), kHarmoniseScalesPlace);
    chkUseMinFontSizeForTitle_ =
        optionButton(picChart_, "chkUseMinFontSizeForTitle", QStringLiteral("Use a minimum font size for the titles"),
                     int(ToolBoxFace::minimumTitleSize), kTitleSizePlace);
    chkUseMinFontSizeForOthers_ = optionButton(picChart_, "chkUseMinFontSizeForOthers",
                                               QStringLiteral("Use a minimum font size for the other text"),
                                               int(ToolBoxFace::minimumOtherSize), kOtherSizePlace);

    // The toggled signal is also sent when code calls setChecked, not just on a user's click,
    // which is why the handlers test blnSettingControls first.
    for (QToolButton* b : {chkHarmoniseScales_, chkUseMinFontSizeForTitle_, chkUseMinFontSizeForOthers_})
        connect(b, &QToolButton::toggled, this, [this, b](bool ticked) { optionClicked(b, ticked); });
    for (QToolButton* b : {chkHighlight_, chkLocationLines_})
        connect(b, &QToolButton::toggled, this, [this, b](bool ticked) { mouseOptionClicked(b, ticked); });

    // The timer must exist before the picker, which is handed a reference to it.
    timHideControl_ = new QTimer(this);
    timHideControl_->setObjectName(QStringLiteral("timHideControl"));
    timHideControl_->setInterval(50);
    picker_ = new RowsColsPickerPanel(this, *timHideControl_);
    connect(picker_, &RowsColsPickerPanel::cellChosen, this, [this](int cell) { pickerCellChosen(cell); });
    connect(picker_, &RowsColsPickerPanel::showAllChosen, this, [this] { pickerShowAll(); });

    mnuMainTitle_ = new QMenu(QStringLiteral("main title sub menu"), this);
    mnuMainTitle_->setObjectName(QStringLiteral("mnuMainTitle"));
    mnuMainTitleTrim_ = mnuMainTitle_->addAction(QStringLiteral("Trim Titles"));
    mnuMainTitleTrim_->setObjectName(QStringLiteral("mnuMainTitleTrim"));
    mnuMainTitleTrim_->setCheckable(true);
    // The tick is read afresh each time the menu opens, so it follows the setting even if that was
    // changed elsewhere.
    connect(mnuMainTitle_, &QMenu::aboutToShow, this,
            [this] { mnuMainTitleTrim_->setChecked(MultiChartsShow().blnTrimTitles()); });
    // The new value is the opposite of the stored setting, not the action's own tick. The
    // setChecked call made as the menu opens does not send triggered, so opening the menu cannot
    // flip the setting.
    connect(mnuMainTitleTrim_, &QAction::triggered, this, [this] {
        clsMultiChartsShow& view = MultiChartsShow();
        view.setblnTrimTitles(!view.blnTrimTitles());
        redrawHost();
    });
}

// Copies the shared settings into the controls. It works in one direction only: the flag keeps the
// three display options from being written back, and from redrawing the chart window, as their
// buttons are ticked.
void frmToolBoxMultipleShow::FormLoad() {
    const FlagScope settingControls(blnSettingControls);
    // The cells' face: the skin's button colour, which is the style's.
    const QColor face = palette().color(QPalette::Button);
    picker_->setCellColour(face);
    SizeMultipleSelectControl();
    clsMultiChartsShow& view = MultiChartsShow();
    // Position 0 is left out, so hatching starts at position 1.
    for (Integer i = 1; i < kChartPositions; ++i)
        if (view.IsChartPositionSelected(i)) picChart_->setHatched(i, true);
    // With no region remembered, a click does nothing until the mouse has moved over the sample
    // chart.
    picChart_->rememberedRegion.reset();
    chkUseMinFontSizeForOthers_->setChecked(view.blnUseMinFontSizeForOthers());
    chkUseMinFontSizeForTitle_->setChecked(view.blnUseMinFontSizeForTitle());
    chkHarmoniseScales_->setChecked(view.blnHarmoniseScales());
    ShowMouseOptionStates();
}

void frmToolBoxMultipleShow::SizeMultipleSelectControl() { picker_->SizeMultipleSelectControl(); }

// ---- The option buttons ------------------------------------------------------------

void frmToolBoxMultipleShow::optionClicked(QToolButton* button, bool ticked) {
    // A tick set by FormLoad already matches the stored setting, so there is nothing to store or
    // redraw.
    if (blnSettingControls) return;
    ResumeNext steps;
    steps.step([&] {
        clsMultiChartsShow& view = MultiChartsShow();
        if (button == chkHarmoniseScales_) view.setblnHarmoniseScales(ticked);
        if (button == chkUseMinFontSizeForOthers_) view.setblnUseMinFontSizeForOthers(ticked);
        if (button == chkUseMinFontSizeForTitle_) view.setblnUseMinFontSizeForTitle(ticked);
    });
    redrawHost();
}

// The chart window reads the two mouse options as the mouse moves: nothing is redrawn.
void frmToolBoxMultipleShow::mouseOptionClicked(QToolButton* button, bool ticked) {
    if (blnSettingControls) return;
    clsMultiChartsShow& view = MultiChartsShow();
    if (button == chkHighlight_) view.setblnMouseHighlight(ticked);
    if (button == chkLocationLines_) view.setblnMouseLocationLines(ticked);
    ShowMouseOptionStates();
}

// The buttons show the settings; a tick made by the user that cleared the other option unticks
// the other button, whose own handling then runs.
void frmToolBoxMultipleShow::ShowMouseOptionStates() {
    // The flag is lowered on purpose, even during the load, so that a changed tick runs
    // mouseOptionClicked. Say highlight is on and the user ticks location lines, and storing that
    // clears highlight: setChecked(false) on the highlight button then stores false and comes back
    // here. This second pass finds both ticks correct, and since setChecked sends no signal for an
    // unchanged state, the recursion ends. The old flag value is put back afterwards for the
    // caller.
    const bool before = std::exchange(blnSettingControls, false);
    const clsMultiChartsShow& view = MultiChartsShow();
    chkHighlight_->setChecked(view.blnMouseHighlight());
    chkLocationLines_->setChecked(view.blnMouseLocationLines());
    blnSettingControls = before;
}

// Marks the regions that an option affects. Any button other than the two font size ones counts as
// harmonise scales, so callers must pass one of the three display options, as eventFilter checks.
void frmToolBoxMultipleShow::markOptionRegions(QToolButton* button) {
    ToolBoxOption option = ToolBoxOption::harmoniseScales;
    if (button == chkUseMinFontSizeForTitle_) option = ToolBoxOption::minimumTitleSize;
    if (button == chkUseMinFontSizeForOthers_) option = ToolBoxOption::minimumOtherSize;
    for (const Integer region : RegionsOfOption(option)) picChart_->showHover(region, RegionMark::solid);
}

// ---- The sample chart --------------------------------------------------------------

void frmToolBoxMultipleShow::sampleChartMouseMove(const QPoint& at) {
    ResumeNext step;
    step.step([&] {
        if (frmGr != nullptr) frmGr->TurnOffOtherHighlighting(false);
    });
    // Stays empty while the chart window is busy drawing, so a click made then is ignored as well.
    std::optional<Integer> region;
    if (frmGr != nullptr && frmGr->pictureBusy()) {
        picChart_->setCursor(Qt::BusyCursor);
    } else {
        region = ChartPositionAt(at.x(), at.y());
        picChart_->unsetCursor();
    }
    picChart_->rememberedRegion = region;
    // The old marks go first, so the region under the cursor does not add to those left by an
    // earlier move or by an option button.
    picChart_->HideRegionHighlights();
    if (region) picChart_->showHover(*region, HoverRegionMark(*region));
    const QString tip = QString::fromStdString(ChartPositionToolTip(region));
    // The tip is set only when its text differs, as this runs on every mouse move.
    if (picChart_->toolTip() != tip) picChart_->setToolTip(tip);
}

// Acts on the region remembered by the last move; the point passed in only places the menu.
void frmToolBoxMultipleShow::sampleChartClick(const QPoint& at) {
    const std::optional<Integer> region = picChart_->rememberedRegion;
    if (!region || *region < 0) return;
    // The title is not selectable by a click like the other regions: it opens the trim menu and
    // returns before any hatching.
    if (*region == kPositionTitle) {
        if (!blnSettingControls) mnuMainTitle_->popup(picChart_->mapToGlobal(at));
        return;
    }
    // The picture's hatching is the state being flipped, and the result goes to the settings too.
    // A hatched region gives false, so it is unhatched, deselected and the chart window redrawn.
    // The two must stay in step, as FormLoad sets them up.
    const bool chosen = !picChart_->hatched(*region);
    picChart_->setHatched(*region, chosen);
    MultiChartsShow().setIsChartPositionSelected(*region, chosen);
    if (!blnSettingControls) redrawHost();
}

// ---- The picker --------------------------------------------------------------------

void frmToolBoxMultipleShow::cmdSelectRowsColsClick() {
    // Opens directly under the button: 0 across and 32 down, which is the sample chart's top left
    // corner.
    picker_->open(QPoint(cmdSelectRowsCols_->x(), cmdSelectRowsCols_->y() + cmdSelectRowsCols_->height()));
}

bool frmToolBoxMultipleShow::keepsEscape() const { return picker_->isOpen(); }
// Goes through the cancel button's click, so Escape and a press of that button share one handling.
void frmToolBoxMultipleShow::escapeKept() { picker_->cmdMultipleSelectCancel->click(); }

void frmToolBoxMultipleShow::pickerCellChosen(int cell) {
    const ChartGridSize grid = PickerGridForCell(cell);
    clsMultiChartsShow& view = MultiChartsShow();
    view.setintNumberOfRows(grid.rows);
    view.setintNumberOfCols(grid.cols);
    showCurrentChartAfterPick();
}

// Unlike a chosen cell, this also switches the multiple view on and writes the grid to the drawing
// state as well as the settings, so both hold the same rows and columns. Without a chart window
// the grid is worked out for one chart.
void frmToolBoxMultipleShow::pickerShowAll() {
    clsMultiChartsShow& view = MultiChartsShow();
    view.setblnInUse(true);
    const ChartGridSize grid = ShowAllGrid(frmGr != nullptr ? frmGr->TabCount() : 1);
    DrawingState& state = drawingState();
    state.intMultiRows = grid.rows;
    state.intMultiCols = grid.cols;
    view.setintNumberOfRows(grid.rows);
    view.setintNumberOfCols(grid.cols);
    showCurrentChartAfterPick();
}

void frmToolBoxMultipleShow::showCurrentChartAfterPick() {
    ResumeNext steps;
    steps.step([&] {
        // Leaves only this step: the busy state and the activity stamp below are still updated
        // when there is no chart window.
        if (frmGr == nullptr) return;
        frmGr->dograph();
        frmGr->SetMultiShowChartPosition(frmGr->SelectedTabPosition());
    });
    SetBusyPartly();
    StampLastActivity();
}

// ---- The mouse over the window -----------------------------------------------------

bool frmToolBoxMultipleShow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == picChart_) {
        if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (type == QEvent::MouseMove) sampleChartMouseMove(mouse->position().toPoint());
        // A release counts as a click only inside the sample chart. Qt keeps sending events to the
        // widget that was pressed, so a press dragged off to x 300 ends here with a release
        // outside the 288-pixel width and is dropped.
        if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton &&
            picChart_->rect().contains(mouse->position().toPoint()))
            sampleChartClick(mouse->position().toPoint());
        return false;
    }
    auto* button = qobject_cast<QToolButton*>(watched);
    // Buttons that belong to another top-level window are left to the base class.
    if (button != nullptr && button->window() == this) {
        if (type == QEvent::Enter || type == QEvent::MouseMove) {
            if (button == chkHarmoniseScales_ || button == chkUseMinFontSizeForTitle_ ||
                button == chkUseMinFontSizeForOthers_) {
                markOptionRegions(button);
            } else {
                // The rows and columns button and the two mouse options have no regions of their
                // own, so entering them clears the marks left on the sample chart.
                if (frmGr != nullptr) frmGr->TurnOffOtherHighlighting(false);
                picChart_->HideRegionHighlights();
            }
        }
        return false;
    }
    return ToolBoxWindow::eventFilter(watched, event);
}

}  // namespace vg
