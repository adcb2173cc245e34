// The views of several charts in the chart window: the two check boxes that switch the
// several-charts and the superimposed view (each switching the other off), the several-charts
// view's grid of open charts drawn in one picture, its scroll bar that pages through the charts
// (a one-page move slides the pages sideways), the cell under the mouse, the chart brought into
// view, the double-click that opens a chart alone, the deferred commands of timDoNow, and the
// hosting of the views' floating tool box.
#include <QApplication>
#include <QCursor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTime>
#include <QTimer>
#include <QToolButton>

#include "controls/tabrail/tab_strip_rename_opt.h"
#include "platform/graphics/image_target.h"
#include "platform/graphics/painter_drawing.h"
#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "runtime/flag_scope.h"
#include "shared/settings/window_placement.h"
#include "varigram/chartwindow/chart_picture.h"
#include "varigram/chartwindow/chart_window_host.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/chartwindow/frmgraph_overlays.h"
#include "varigram/chartwindow/logic/navigation.h"
#include "varigram/chartwindow/logic/screen_setup.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/partitions.h"
#include "varigram/drawing/primitives.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"
#include "varigram/multiview/logic/chart_grid.h"
#include "varigram/multiview/logic/multi_charts_show.h"
#include "varigram/multiview/logic/superimpose_charts.h"
#include "varigram/multiview/tool_box_hosting.h"
#include "varigram/options/program_state.h"
#include "varigram/ports/wait.h"
#include "varigram/windowframe/logic/chart_tabs.h"

namespace vg {

using tabrail::RailTab;

namespace {

// The names come out as linVert_3 or linHoriz_3. The lines let mouse events through, so a line
// lying under the pointer does not take the mouse moves away from the picture. They stay hidden
// until multiChartMouseMove places them.
QFrame* locationLine(QWidget* parent, int index, bool vertical) {
    auto* line = new QFrame(parent);
    line->setObjectName(
        QStringLiteral("%1_%2").arg(vertical ? QLatin1String("linVert") : QLatin1String("linHoriz")).arg(index));
    line->setAutoFillBackground(true);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->hide();
    return line;
}

// The rows and columns the next drawing of the view takes: the view's own, or when it has none
// yet, the grid for the number of open charts.
ChartGridSize gridToDraw(Integer tabs) {
    // This reads the view without changing it; drawSeveralCharts writes the result back.
    // SetMultiShowChartPosition relies on the same answer to work out a page before any drawing
    // has stored a grid.
    const clsMultiChartsShow& view = MultiChartsShow();
    if (view.intNumberOfRows() < 1 || view.intNumberOfCols() < 1) return DefaultMultipleChartGrid(tabs);
    return {view.intNumberOfRows(), view.intNumberOfCols()};
}

// The common title above the grid, in the chart's title font, narrowed until it fits the
// picture, centred at its top; its height (at the chart's size) is the room the grid leaves.
Single printCommonTitle(ImageTarget& target, const std::string& title) {
    const WorkingChart& c = workingChart();
    TargetFont font;
    font.name = c.TitleFName;
    font.size = c.TitleFSize > 0 ? c.TitleFSize : 12;
    font.bold = drawingState().blnBold != 0 || c.TitleFBold;
    font.italic = c.TitleFItalic;
    font.underline = c.TitleFUnder;
    font.strikethru = c.TitleFStrike;
    target.SetFont(font);
    // The height is taken before the font is narrowed, so a long title that has to shrink still
    // reserves the room of its full size, and the cells below start at a height that does not
    // depend on the title's length.
    const Single height = target.TextHeight(title);
    FitFontSizeToWidth(target, title, target.ScaleWidth(), -1);
    // A title 300 wide on a picture 800 wide starts at 250. The maximum with 0 below keeps a title
    // that is still too wide from starting left of the picture.
    const Single left = (target.ScaleWidth() - target.TextWidth(title)) / 2;
    PrintTextAt(target, Integer(std::max<Single>(0, left)), 0, title, c.TitleCol);
    return height;
}

}  // namespace

void FrmGraph::buildMultipleChartControls() {
    ChartOverlays& o = *overlays_;
    // Lines are numbered from 1, as are the columns and rows they stand for in
    // multiChartMouseMove, so entry 0 is not filled here. Ten of each kind is also the limit of
    // the loops there.
    for (int i = 1; i <= 10; ++i) {
        o.linVert[std::size_t(i)] = locationLine(picbiggraph_, i, true);
        o.linHoriz[std::size_t(i)] = locationLine(picbiggraph_, i, false);
    }
    // The copy shares the parent whose coordinates the picture uses, so ScrollMultiChartStrip can
    // give it the picture's geometry unchanged. It lets mouse events through, like the location
    // lines.
    piccopy_ = new ChartPicture(fragraph_);
    piccopy_->setObjectName(QStringLiteral("piccopy"));
    piccopy_->setAttribute(Qt::WA_TransparentForMouseEvents);
    piccopy_->hide();

    chkMultiShow_->setEnabled(true);
    // toggled also fires when code changes the tick, not just on a user's click. The handlers
    // therefore guard against drawing while one box switches the other off.
    connect(chkMultiShow_, &QToolButton::toggled, this, [this](bool ticked) { chkMultiShowClick(ticked); });
    connect(chkSuperimpose_, &QToolButton::toggled, this, [this](bool ticked) { chkSuperimposeClick(ticked); });
    for (QToolButton* box : {chkMultiShow_, chkSuperimpose_})
        connect(box, &QToolButton::released, this, [this] { tabStrip_->setFocus(); });
    // The thumb pages the grid once it is let go; dragging it changes nothing yet.
    hsbMultiCharts_->setTracking(false);
    connect(hsbMultiCharts_, &QScrollBar::valueChanged, this, [this](int value) { hsbMultiChartsChange(value); });
    connect(timDoNow_, &QTimer::timeout, this, [this] { timDoNowTimer(); });
    toolBoxHosting_ = new ToolBoxHosting(*this, *this, *chkToolBoxShowing_, *timToolBox_);
}

// ---- The view switches ----------------------------------------------------------------

void FrmGraph::chkMultiShowClick(bool ticked) {
    // Unticking the other box runs its handler at once, nested in this one. That handler clears
    // its own view's in-use flag and then stops at its busy test, so the switch costs one drawing
    // instead of two. The guard ends with this block, before the test of pictureBusy_ below.
    if (ticked) {
        PictureBusy busy(*this);
        if (SuperimposeCharts().blnInUse()) HideToolBox(false);
        chkSuperimpose_->setChecked(false);
    }
    MultiChartsShow().setblnInUse(ticked);
    // The in-use flag is already set here, so a tick made while the picture is busy still takes
    // effect for the next drawing. SetUpScreenForMultipleCharts depends on this when it ticks the
    // box in the middle of a drawing.
    if (pictureBusy_) return;
    dograph();
    SetBusyPartly();
    StampLastActivity();
}

// This mirrors chkMultiShowClick: the other view's tool box goes first, while that view still
// counts as in use, then its box is unticked under the guard, and one drawing follows.
void FrmGraph::chkSuperimposeClick(bool ticked) {
    if (ticked) {
        PictureBusy busy(*this);
        if (MultiChartsShow().blnInUse()) HideToolBox(false);
        chkMultiShow_->setChecked(false);
    }
    SuperimposeCharts().setblnInUse(ticked);
    if (pictureBusy_) return;
    dograph();
    SetBusyPartly();
    StampLastActivity();
}

// ---- The tool box -------------------------------------------------------------------------

bool FrmGraph::IsToolBoxUsedForDisplayType() { return ToolBoxHosting::IsToolBoxUsedForDisplayType(); }
void FrmGraph::ShowToolBox() { toolBoxHosting_->ShowToolBox(); }
void FrmGraph::HideToolBox(bool fromToolBoxUnload) { toolBoxHosting_->HideToolBox(fromToolBoxUnload); }
Integer FrmGraph::SelectedTabPosition() const {
    const std::optional<RailTab> selected = tabStrip_->SelectedItem();
    // Tabs are counted from 1, so 0 is free to mean that no tab is selected.
    return selected ? selected->Index() : Integer{0};
}
Integer FrmGraph::TabCount() const { return tabStrip_->Tabs().Count(); }

// ---- The drawing ----------------------------------------------------------------------------

void FrmGraph::drawSeveralCharts() {
    // The work is cut into steps so that a failure in one leaves the later ones to run. A chart
    // that cannot be loaded or drawn then does not cost the rest of the page, and the current
    // chart is still brought back at the end.
    ResumeNext steps;
    clsMultiChartsShow& view = MultiChartsShow();
    DrawingState& state = drawingState();
    const Integer tabs = TabCount();
    // 2: the grid, chosen for the open charts when the view has none yet; the first chart on a
    // page that holds a chart.
    const ChartGridSize grid = gridToDraw(tabs);
    // The grid is kept in two places that must agree: gridToDraw reads the view's copy, while
    // shownPage, and through it the mouse handling, reads the one in the drawing state.
    view.setintNumberOfRows(grid.rows);
    view.setintNumberOfCols(grid.cols);
    state.intMultiRows = grid.rows;
    state.intMultiCols = grid.cols;
    const Integer cells = Integer(grid.rows * grid.cols);
    // The index may point past the last tab when fewer charts are open than before; the page with
    // the last tab is then taken. With no tabs this is skipped, and the next test merely keeps the
    // index at 1 or more.
    if (tabs >= 1 && view.intCurrentTopLeftIndex > tabs)
        view.intCurrentTopLeftIndex = FirstChartOfPageHolding(tabs, cells);
    if (view.intCurrentTopLeftIndex < 1) view.intCurrentTopLeftIndex = 1;
    steps.step([&] { view.SetVariablesForDrawing(); });
    steps.step([&] { SetUpScreenForMultipleCharts(); });
    // This has to follow the screen set-up, which gives the bar its range: a scroll bar clamps a
    // value to the range it has at that moment, so a value set earlier could be cut short.
    setScrollValue(view.intCurrentTopLeftIndex);
    // 4 to 6: the current chart kept in its slot while the others pass through the working chart.
    chooseMeanMedianOption();
    const Integer selected = selectedPartition();
    const Integer current = coreState().intCurrentChartSlot;
    // The loop below loads every chart of the page into the one working chart and overwrites it.
    // Without this store, changes held there alone would be lost when the slot is loaded again
    // after the loop.
    steps.step([&] { StoreChartInSlot(current); });
    // 7: the picture on the background.
    steps.step([&] { setWindowTitle(host_.Caption()); });
    const QSize size = picbiggraph_->size();
    // The image is at least 1 by 1 even if the widget has no size yet. The loop over the charts
    // asks for 2 pixels each way, so such a picture gets its background and no cells.
    ImageTarget target(std::max(1, size.width()), std::max(1, size.height()), state.lngBackgroundColour);
    target.SetScaleMode(kScalePixels);
    state.intMultiRow = 1;
    state.intMultiCol = 0;
    // 8: the charts of the page, on one scale when asked.
    const ChartGridPage page = shownPage();
    const Integer last = std::min(page.lastChart(), tabs);
    if (view.blnHarmoniseScales()) {
        // An unset part becomes 0 first, so the range handed over does not start at -1. With both
        // parts shown together it runs from 0 to 1; with part 1 alone it runs from 1 to 1.
        if (view.intThisGtype_MightBeMinus1IfNotSet() < 0) view.setintThisGtype_MightBeMinus1IfNotSet(0);
        const Integer part = view.intThisGtype_MightBeMinus1IfNotSet();
        const Integer from = mblnShowChartsTogether ? Integer(0) : part;
        const Integer to = mblnShowChartsTogether ? Integer(1) : part;
        steps.step([&] { SetSuperimposeScale(view, from, to, 2); });
    }
    // 9: each chart in its cell, under the common title of the page.
    view.sngTopMargin_Temp = 0;
    const std::vector<Integer>& slots = chartOfTab();
    // Charts are numbered by tab from 1, while the slot list starts at 0: chart 3 is found in
    // slots[2]. The size test inside the loop keeps that index within the list.
    for (Integer chart = page.firstChart; chart <= last && size.width() >= 2 && size.height() >= 2; ++chart) {
        const ChartGridCell cell = GetMultipleRowCol(chart, page);
        if (cell.row > page.rows) break;
        if (std::size_t(chart) > slots.size()) break;
        state.intMultiRow = cell.row;
        state.intMultiCol = cell.col;
        bool loaded = false;
        steps.step([&] {
            LoadChartFromSlot(slots[std::size_t(chart - 1)]);
            loaded = true;
        });
        // After a failed load the working chart may still hold the chart before it, which would
        // then appear a second time in this cell. Skipping leaves the cell as background.
        if (!loaded) continue;
        // The title takes its font and colour from the working chart, so it is printed once the
        // page's first chart is loaded. The height it returns becomes the top margin for every
        // cell, that of the first chart included.
        if (view.blnTrimTitles() && chart == page.firstChart)
            steps.step([&] { view.sngTopMargin_Temp = printCommonTitle(target, view.GetTrimTitle()); });
        // Worked out anew for each chart, because the charts need not have the same number of
        // partitions. The result counts from 0, and DrawChartCell is given it plus 1.
        const Integer partition = PartitionShown(selected, workingChart().NumPartitions);
        PartitionRange range;
        steps.step([&] { range = GetPartitionStartEnd(partition, -1, -1); });
        steps.step([&] {
            DrawChartCell(target, true, std::vector<Single>{view.sngTopMargin_Temp, 0, 0, 0}, range.startPoint,
                          range.endPoint, Integer(partition + 1));
        });
    }
    // 11: the current chart back; no point of any cell can be found on the picture.
    steps.step([&] { LoadChartFromSlot(current); });
    for (QFrame* frame : overlays_->shpHighlight) frame->hide();
    chartGeometry().blnGeometryReady = false;
    // The page is composed off screen and handed over whole. ScrollMultiChartStrip reads it back
    // from the widget as the new page of its slide.
    picbiggraph_->setPicture(target.image());
}

void FrmGraph::SetUpScreenForMultipleCharts() {
    // 1 and 8: no drawing from inside the set-up.
    PictureBusy busy(*this);
    ResumeNext steps;
    // 2: the scroll bar under the picture.
    steps.step([&] {
        // The picture gives up the height of the bar so that both fit in the frame.
        // drawSeveralCharts measures the picture after this step, so its image already has the
        // reduced height.
        const int barHeight = hsbMultiCharts_->sizeHint().height();
        const int pictureHeight = std::max(1, fragraph_->height() - kPictureHeightLoss - barHeight);
        picbiggraph_->resize(picbiggraph_->width(), pictureHeight);
        hsbMultiCharts_->setGeometry(picbiggraph_->x(), picbiggraph_->y() + pictureHeight, picbiggraph_->width(),
                                     barHeight);
        hsbMultiCharts_->show();
    });
    // 3: how far it scrolls; its value is set by the drawing.
    steps.step([&] {
        const ChartScrollRange range = MultipleChartsScrollRange(
            Integer(drawingState().intMultiRows * drawingState().intMultiCols), CountUsedChartSlots());
        // Changing the range can move the value and so emit valueChanged. While this flag is up
        // hsbMultiChartsChange returns at once, and setting up the bar is not mistaken for a
        // request for another page.
        const FlagScope hsbSetting(hsbSetting_);
        hsbMultiCharts_->setRange(range.minimum, range.maximum);
        hsbMultiCharts_->setSingleStep(range.smallChange);
        hsbMultiCharts_->setPageStep(range.largeChange);
        if (!range.enabled) hsbMultiCharts_->setValue(1);
        hsbMultiCharts_->setEnabled(range.enabled);
    });
    // 4: the tool box.
    steps.step([&] {
        // A missing setting reads as -1, which is not 0, so the tool box is shown until a 0 is
        // stored. One that is visible already is shown again whatever the setting says.
        if (ReadNumberSetting(PlacementApplication(), "Defaults", "ToolBoxShown", -1) != 0 ||
            toolBoxHosting_->blnToolBoxCurrentlyVisible)
            ShowToolBox();
    });
    chkToolBoxShowing_->show();
    // 5 and 6: no slicing, limits, mean and median or Back; no tip.
    mblnSlicingUsed = false;
    cmdchangechart_->show();
    mblnChangeChartEnabled = true;
    setItemVisible("mnuControlLimits", false);
    mblnShowMeanMedian = false;
    fraMeanMedian_->hide();
    cmdBack_->hide();
    backInUse_ = false;
    lblBar_->clear();
    // 7: every partition button can be chosen.
    for (int i = 0; i < kPartitionButtons; ++i) {
        setLabelEnabledLook(lblpart_[std::size_t(i)], true);
        optpart_[std::size_t(i)]->setEnabled(true);
    }
    // 8.
    chkMultiShow_->setChecked(true);
    // 9: the items of one chart's parts.
    for (const char* name :
         {"mnuBCDash", "mnuBCBarData", "mnuBCHistogramData", "mnuBCHistogramDataNormal", "mnuCLTrend", "mnuCLDash3",
          "mnuStatsCapability", "mnuStatsGtype1Bottom", "mnuStatsGtype1Lines"})
        setItemVisible(name, false);
    // 10: both parts together as the user last chose.
    bool together = false;
    steps.step(
        [&] { together = SettingAsBoolean(GetSetting(kMainApplication, "Graphs", "ShowChartsTogether", "0"), false); });
    // The form and the view each keep this choice. It has to be read before drawSeveralCharts
    // picks the parts for the common scale, which happens after this set-up returns.
    mblnShowChartsTogether = together;
    MultiChartsShow().blnChartsTogether = together;
    // 11: the change-chart button and the frame name the part every cell shows.
    steps.step([&] { setChangeChartButton(GetChangeChartCaption(true)); });
    steps.step([&] { setFrameCaption(GetBackButtonPadding() + GetChangeChartCaption(false).caption); });
    // 12: the items of one chart.
    for (const char* name :
         {"mnuCLDash5", "mnuCLWavyAll", "mnuClWavyAdvisable", "mnuCLWavyToleranceChange", "mnuCLDefaultsWavyAll",
          "mnuCLDefaultsWavyAdvisable", "mnuStats", "mnuDiagnose", "mnuViewShowHyperLinkButton", "mnuViewDash6"})
        setItemVisible(name, false);
    cmdHyperLink_->hide();
    cmdpart_->hide();
    // 13.
    cmdchangechart_->setEnabled(mblnChangeChartEnabled);
    tabStrip_->setFocus();
}

// ---- The grid under the mouse ----------------------------------------------------------------

ChartGridPage FrmGraph::shownPage() const {
    const DrawingState& state = drawingState();
    return {state.intMultiRows, state.intMultiCols, MultiChartsShow().intCurrentTopLeftIndex};
}

// The top margin is the one the last drawing left behind, so points are matched to cells where
// they were really drawn, below a common title if there is one.
GridPicture FrmGraph::gridPicture() const {
    return {Single(picbiggraph_->width()), Single(picbiggraph_->height()), MultiChartsShow().sngTopMargin_Temp};
}

void FrmGraph::multiChartMouseMove(Single x, Single y) {
    ChartOverlays& o = *overlays_;
    const clsMultiChartsShow& view = MultiChartsShow();
    const ChartGridPage page = shownPage();
    const GridPicture picture = gridPicture();
    const Integer chart = GetChartIndexAtPoint(x, y, 0, page, picture, TabCount());
    if (chart < 1) {
        TurnOffOtherHighlighting(false);
        picbiggraph_->unsetCursor();
        return;
    }
    const CellRect cell = GetChartCellAtPoint(chart, page, picture);
    // Highlighting comes before the location lines: with both options on, the frame and the title
    // box appear and the lines are not touched.
    if (view.blnMouseHighlight()) {
        o.shpHighlightOther->setGeometry(int(cell.left), int(cell.top), int(cell.right - cell.left),
                                         int(cell.bottom - cell.top));
        o.shpHighlightOther->show();
        o.shpHighlightOther->raise();
        std::string title;
        ResumeNext step;
        step.step([&] {
            const clsVGFile& slot = ChartSlots()(chartOfTab().at(std::size_t(chart - 1)));
            // Charts with GType 1 offer the title of part 1, others that of part 0, and an empty
            // one falls back to part 0. If the slot cannot be reached, the step ends and the title
            // stays empty.
            const Integer part = slot.GType == 1 ? Integer(1) : Integer(0);
            title = slot.Title(part).empty() ? slot.Title(0) : slot.Title(part);
        });
        ShowPointInfoBox(title, -1, false, cell.top, cell.left, cell.right - cell.left);
        picbiggraph_->unsetCursor();
        return;
    }
    if (view.blnMouseLocationLines()) {
        picbiggraph_->setCursor(Qt::CrossCursor);
        // The offset within the cell is repeated in every column and row, marking the same spot in
        // each chart. With the pointer at x 130 in a cell starting at 100, dx is 30, and a column
        // starting at 300 gets its line at 330.
        const Single dx = x - cell.left;
        const Single dy = y - cell.top;
        const QColor highlight = palette().color(QPalette::Highlight);
        // Combining the highlight colour with the background by exclusive or makes the line differ
        // from the background: on black it keeps the highlight colour, on white it takes the
        // inverse.
        const QColor colour = ToQColor(FromQColor(highlight.rgb()) ^ drawingState().lngBackgroundColour);
        const auto colourLine = [&](QFrame* line) {
            QPalette look = line->palette();
            look.setColor(QPalette::Window, colour);
            line->setPalette(look);
        };
        for (Integer k = 1; k <= 10; ++k) {
            QFrame* line = o.linVert[std::size_t(k)];
            // Lines beyond the grid are hidden each time, so none remain from a larger grid shown
            // earlier.
            if (k > page.cols) {
                line->hide();
                continue;
            }
            const CellRect column = GetChartCellAtPoint(Integer(page.firstChart - 1 + k), page, picture);
            colourLine(line);
            line->setGeometry(int(column.left + dx), 0, 1, picbiggraph_->height());
            line->show();
            line->raise();
        }
        for (Integer m = 1; m <= 10; ++m) {
            QFrame* line = o.linHoriz[std::size_t(m)];
            if (m > page.rows) {
                line->hide();
                continue;
            }
            // The first chart of each row gives the row's top. With 3 columns and a page starting
            // at chart 5, row 2 is measured at chart 8.
            const CellRect row = GetChartCellAtPoint(Integer(page.firstChart + (m - 1) * page.cols), page, picture);
            colourLine(line);
            line->setGeometry(0, int(row.top + dy), picbiggraph_->width(), 1);
            line->show();
            line->raise();
        }
        return;
    }
    picbiggraph_->unsetCursor();
}

void FrmGraph::picbiggraphDoubleClick() {
    ChartOverlays& o = *overlays_;
    // The highlight frame tells which chart is meant, so a double-click without a visible frame
    // does nothing. The centre of the frame is looked up, well away from the cell borders, where
    // rounding to whole pixels could pick a neighbour.
    if (!MultiChartsShow().blnInUse() || o.shpHighlightOther->isHidden()) return;
    const QRect frame = o.shpHighlightOther->geometry();
    const Integer chart =
        GetChartIndexAtPoint(Single(frame.left() + frame.width() / 2.0), Single(frame.top() + frame.height() / 2.0), 0,
                             shownPage(), gridPicture(), TabCount());
    if (chart < 1) return;
    // The view is switched off before the tab is selected, so that the drawing that follows shows
    // the one chart and not the grid.
    MultiChartsShow().setblnInUse(false);
    // Selecting another tab is a click on it; the tab shown already is shown again alone.
    RailTab tab = tabStrip_->Tabs().Item(chart);
    if (tab.Selected())
        tabStripClick();
    else
        tab.setSelected(true);
}

// ---- Bringing a chart into view ---------------------------------------------------------------

bool FrmGraph::SetMultiShowChartPosition(Integer chart) {
    clsMultiChartsShow& view = MultiChartsShow();
    if (!view.blnInUse() || chart < 1) return false;
    // The result tells the caller whether the page was drawn here. It stays false when the chart
    // is already on the shown page, even though the pointer and highlight may move.
    bool redrawn = false;
    const ChartGridSize grid = gridToDraw(TabCount());
    const Integer cells = Integer(grid.rows * grid.cols);
    const Integer first = FirstChartOfPageHolding(chart, cells);
    if (first != view.intCurrentTopLeftIndex) {
        view.intCurrentTopLeftIndex = first;
        dograph();
        redrawn = true;
    }
    if (cells == 1) return redrawn;
    // The cell is looked up after any redraw, because drawing sets the grid and the top margin
    // that the lookup uses.
    const CellRect cell = GetChartCellAtPoint(chart, shownPage(), gridPicture());
    const QPoint centre(int((cell.left + cell.right) / 2), int((cell.top + cell.bottom) / 2));
    const QPoint pointer = picbiggraph_->mapFromGlobal(QCursor::pos());
    // The pointer is moved just when it is already over the picture, so it is not pulled away from
    // other controls. The mouse move is then played by hand, which marks the chart in either case.
    if (pointer.x() >= 0 && pointer.x() < picbiggraph_->width() && pointer.y() >= 0 &&
        pointer.y() < picbiggraph_->height())
        QCursor::setPos(picbiggraph_->mapToGlobal(centre));
    picbiggraphMouseMove(false, Single(centre.x()), Single(centre.y()));
    return redrawn;
}

// ---- Paging ------------------------------------------------------------------------------------

void FrmGraph::setScrollValue(Integer value) {
    const FlagScope hsbSetting(hsbSetting_);
    hsbMultiCharts_->setValue(value);
}

void FrmGraph::hsbMultiChartsChange(int value) {
    if (hsbSetting_) return;
    clsMultiChartsShow& view = MultiChartsShow();
    const ChartGridPage page = shownPage();
    const Integer cells = page.cells();
    const Integer first = SnapToPageStart(Integer(value), cells, Integer(hsbMultiCharts_->maximum()));
    // The wanted page is noted even when the handler leaves at the next line.
    // ScrollMultiChartStrip compares this value with the page on show and so catches up with moves
    // made while it is at work.
    intPendingFirstChart = first;
    if (pictureBusy_ || !doNowTag_.empty()) return;
    const Integer old = view.intCurrentTopLeftIndex;
    view.intCurrentTopLeftIndex = first;
    // The value snapped back to the page already shown, so there is nothing to draw; the thumb is
    // just put back on the page's first chart.
    if (old == first) {
        if (hsbMultiCharts_->value() != first) setScrollValue(first);
        return;
    }
    // The tag marks a scroll as waiting. Until timDoNowTimer clears it, further changes of the bar
    // update the wanted page and do not queue a second scroll.
    doNowTag_ = "dograph";
    strDoNowParameter = ScrollParameterFor(old, first, cells);
    timDoNow_->start();
}

// True means the bar has moved; false leaves the key to the caller. Moving the bar goes through
// hsbMultiChartsChange, so the keys page the grid in the same way as the mouse.
bool FrmGraph::multiChartKeyDown(QKeyEvent* event) {
    if (!hsbMultiCharts_->isVisible() || !hsbMultiCharts_->isEnabled()) return false;
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return false;
    const int now = hsbMultiCharts_->value();
    int wanted = now;
    switch (event->key()) {
        case Qt::Key_Left: wanted = now - hsbMultiCharts_->singleStep(); break;
        case Qt::Key_Right: wanted = now + hsbMultiCharts_->singleStep(); break;
        case Qt::Key_PageUp: wanted = now - hsbMultiCharts_->pageStep(); break;
        case Qt::Key_PageDown: wanted = now + hsbMultiCharts_->pageStep(); break;
        case Qt::Key_Home: wanted = hsbMultiCharts_->minimum(); break;
        case Qt::Key_End: wanted = hsbMultiCharts_->maximum(); break;
        default: return false;
    }
    // From 7 with a step of 4 and a maximum of 9, the wanted value 11 becomes 9. At the end of the
    // range nothing changes, and the key is reported as not used.
    wanted = std::clamp(wanted, hsbMultiCharts_->minimum(), hsbMultiCharts_->maximum());
    if (wanted == now) return false;
    hsbMultiCharts_->setValue(wanted);
    return true;
}

void FrmGraph::DoNow(const std::string& word) {
    doNowTag_ = word;
    timDoNow_->start();
}

void FrmGraph::timDoNowTimer() {
    ResumeNext steps;
    if (doNowTag_ == "dograph") {
        // While a mouse button is held the timer is left running and the tag stays, so the scroll
        // waits for a later timeout after the release.
        if (QGuiApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton)) return;
        timDoNow_->stop();
        steps.step([&] { ScrollMultiChartStrip(); });
        // Cleared after the scroll, not before: a bar move during the slide must find the tag set,
        // so that it is left to the running scroll.
        doNowTag_.clear();
        return;
    }
    if (doNowTag_ == "test") {
        // This command keeps the timer and tag, so the title is refreshed at each timeout with the
        // focused widget's name and the seconds since midnight; half a second past one o'clock
        // reads 3600.50.
        const QWidget* focus = QApplication::focusWidget();
        const QString name = focus != nullptr ? focus->objectName() : QString();
        setWindowTitle(name + QStringLiteral("   ") +
                       QString::number(QTime::currentTime().msecsSinceStartOfDay() / 1000.0, 'f', 2));
        return;
    }
    timDoNow_->stop();
    doNowTag_.clear();
}

void FrmGraph::ScrollMultiChartStrip() {
    ResumeNext steps;
    clsMultiChartsShow& view = MultiChartsShow();
    // 1 and 2: a slide only for a one-page move that the scroll bar has not overtaken.
    PageSlide slide = ReadScrollParameter(strDoNowParameter, view.intCurrentTopLeftIndex);
    // The bar has moved on since this scroll was queued. The newest page is drawn directly, as the
    // slide was worked out for a different move.
    if (intPendingFirstChart != view.intCurrentTopLeftIndex) {
        view.intCurrentTopLeftIndex = intPendingFirstChart;
        slide.on = false;
    }
    // 3: the old page stays in front while the new one is drawn behind it.
    const QImage oldPage = picbiggraph_->picture();
    if (slide.on && !oldPage.isNull()) {
        picbiggraph_->setCursor(Qt::BusyCursor);
        piccopy_->setGeometry(picbiggraph_->geometry());
        piccopy_->setPicture(oldPage);
        piccopy_->show();
        piccopy_->raise();
    } else {
        slide.on = false;
    }
    // 4: the new page.
    steps.step([&] { dograph(); });
    // 5: the old page slides out as the new one slides in, a tenth of the picture a step.
    if (slide.on) {
        const QImage newPage = picbiggraph_->picture();
        QImage shown = oldPage.convertToFormat(QImage::Format_RGB32);
        for (const SlideStep& step : SlideSteps(slide.forward, Integer(shown.width()))) {
            // The shift reads from this copy, because drawing the image onto itself could read
            // pixels that had just been overwritten.
            const QImage before = shown;
            QPainter painter(&shown);
            const int height = shown.height();
            painter.drawImage(QPoint(step.oldPage.destinationX, 0), before,
                              QRect(step.oldPage.sourceX, 0, step.oldPage.width, height));
            painter.drawImage(QPoint(step.newPage.destinationX, 0), newPage,
                              QRect(step.newPage.sourceX, 0, step.newPage.width, height));
            painter.end();
            if (intPendingFirstChart != view.intCurrentTopLeftIndex) break;
            piccopy_->setPicture(shown);
            // repaint draws at once instead of waiting for the event loop, so each step is on
            // screen before the pause.
            piccopy_->repaint();
            Wait(0.015f);
        }
        piccopy_->hide();
        piccopy_->setPicture(QImage());
        picbiggraph_->update();
        picbiggraph_->unsetCursor();
    }
    // 6: the scroll bar moved meanwhile: its page now.
    while (intPendingFirstChart != view.intCurrentTopLeftIndex) {
        view.intCurrentTopLeftIndex = intPendingFirstChart;
        steps.step([&] { dograph(); });
    }
    // 7.
    setScrollValue(intPendingFirstChart);
}

}  // namespace vg
