// The chart tabs at the foot of the window and the Chart menu, both built by sortcharts, and the
// switch to another open chart.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QStatusBar>

#include "platform/shell/temp_files.h"
#include "varigram/app/logic/startup.h"
#include "varigram/app/mainwindow/chart_tab_strip.h"
#include "varigram/app/mainwindow/frminput.h"
#include "varigram/app/mainwindow/logic/chart_tabs.h"
#include "varigram/app/mainwindow/logic/open_files.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/small_routines.h"

namespace vg {

namespace {
QString qs(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

// Makes the strip and ties its signals to the window. The signals for a click and for renaming do
// nothing while the strip's tag is "setting", that is, while the code itself fills the strip.
void FrmInput::buildTabs() {
    tabStrip_ = new ChartTabStrip(pictabs_);
    connect(tabStrip_, &ChartTabStrip::Click, this, [this] { tabClicked(); });
    connect(tabStrip_, &ChartTabStrip::ReNameTabs, this, [this] {
        if (tabStrip_->tag.compare(QLatin1String("setting"), Qt::CaseInsensitive) != 0) sortcharts();
    });
    connect(tabStrip_, &ChartTabStrip::NewHeight, this, [this] {
        fitTabsPanel();
        // The strip's own place is always refitted, but the other panels are arranged only once
        // the window has loaded.
        if (WindowReady) {
            ArrangePanels();
            ArrangeSideGraph();
        }
    });
    // The strip sends MouseDown before the bar handles the press, so the program is already busy
    // when Click starts a chart switch.
    connect(tabStrip_, &ChartTabStrip::MouseDown, this, [] { SetBusyAll(); });
    connect(tabStrip_, &ChartTabStrip::MouseUp, this, [] {
        SetNotBusy();
        StampLastActivity();
    });
}

void FrmInput::fitTabsPanel() {
    // The suggested height is in twips, the widget geometry in pixels. With a client height of 700
    // and a strip of 40 pixels, the panel starts at 660.
    const int height = int(NearestWhole(tabStrip_->suggestedHeight() / kTwipsPerPixel));
    QWidget* client = centralWidget();
    pictabs_->setGeometry(0, client->height() - height, client->width(), height);
    tabStrip_->setGeometry(0, 0, pictabs_->width(), pictabs_->height());
    // Without the chart tabs the panels take the strip's room, so the strip is not shown over them.
    pictabs_->setVisible(state_.options.ViewChartTabs);
}

void FrmInput::ShowFirstChartTab() {
    // The strip's options from the settings, then the tabs of the one chart of start-up.
    tabStrip_->tag = QStringLiteral("setting");
    // One tab is put in and selected first; sortcharts at the end then writes the final captions.
    tabStrip_->clearTabs();
    tabStrip_->addTabs(1);
    const Integer current = coreState().intCurrentChartSlot;
    tabStrip_->setTab(1, qs(GetChartDisplayName(current, false)), qs(workingChart().strVarigramFileName), QString());
    tabStrip_->selectPosition(1);
    const TabStripOptions& options = settings_.tabs;
    // The options must be in the strip before sortcharts runs, because it reads them back from
    // there and not from the settings.
    tabStrip_->setDisplayType(options.DisplayType);
    tabStrip_->NumberOfLinesForList = options.NumberOfLinesForList;
    tabStrip_->updateTabs();
    tabStrip_->AbbreviateNumber = options.AbbreviateNumber;
    tabStrip_->Abbreviate = options.Abbreviate;
    tabStrip_->ToTrim = options.ToTrim;
    tabStrip_->ChartNames = options.ChartNames;
    state_.tabsChartNames = options.ChartNames;
    sortcharts();
    tabStrip_->tag.clear();
}

// Rebuilds the tabs and the Chart menu from one list, so that position i means the same chart in
// both. It may be called while the strip is already being set up.
void FrmInput::sortcharts() {
    TabStripOptions options;
    options.ToTrim = tabStrip_->ToTrim;
    options.Abbreviate = tabStrip_->Abbreviate;
    options.AbbreviateNumber = tabStrip_->AbbreviateNumber;
    options.ChartNames = tabStrip_->ChartNames;
    state_.tabsChartNames = options.ChartNames;
    const ChartTabList list = SortCharts(options, state_.options.ShowOpenOrder, GetMyDocumentsFolder());
    // Trimming and abbreviating are copied back after SortCharts, so the strip holds the values as
    // they stand after that call.
    tabStrip_->ToTrim = options.ToTrim;
    tabStrip_->Abbreviate = options.Abbreviate;
    // When this changes the setting, the strip sends NewHeight at once and the panel is refitted
    // before the tabs are refilled.
    tabStrip_->setShowTrimInformationAtBottom(list.showTrimInformation);

    // Remembered for nested calls: ShowFirstChartTab has already set "setting", and the strip must
    // stay silent after the return until that method clears it.
    const QString before = tabStrip_->tag;
    tabStrip_->tag = QStringLiteral("setting");
    const int n = int(list.tabs.size());
    // Tabs are removed and added only when their number differs; otherwise they are overwritten in
    // place and the selection is kept.
    if (tabStrip_->count() != n) {
        tabStrip_->hide();
        tabStrip_->clearTabs();
        tabStrip_->addTabs(n);
    }
    for (int i = 1; i <= n; ++i) {
        const ChartTab& tab = list.tabs[std::size_t(i - 1)];
        tabStrip_->setTab(i, qs(tab.caption), qs(tab.toolTip), qs(tab.tag));
    }
    if (list.showTrimInformation) {
        tabStrip_->setLeftText(qs(list.leftText));
        tabStrip_->setRightText(qs(list.rightText));
    }
    // The menu has nine chart items. With three captions, items 1 to 3 are shown and 4 to 9
    // hidden; item 10 is switched separately below.
    for (int i = 1; i <= 9; ++i) {
        const bool shown = i <= int(list.chartMenuCaptions.size());
        mnuchartitem_[i]->setVisible(shown);
        if (shown) mnuchartitem_[i]->setText(qs(list.chartMenuCaptions[std::size_t(i - 1)]));
        mnuchartitem_[i]->setCheckable(true);
        mnuchartitem_[i]->setChecked(i == list.currentPosition);
    }
    mnuchartitem_[10]->setVisible(list.moreShown);
    // A position of 0 or less means no current chart in the list, and the selection is then left
    // alone.
    if (list.currentPosition > 0 && tabStrip_->selectedPosition() != list.currentPosition)
        tabStrip_->selectPosition(list.currentPosition);
    tabStrip_->updateTabs();
    tabStrip_->show();
    tabStrip_->update();
    tabStrip_->tag = before.compare(QLatin1String("setting"), Qt::CaseInsensitive) == 0 ? before : QString();
}

void FrmInput::tabClicked() {
    if (tabStrip_->tag.compare(QLatin1String("setting"), Qt::CaseInsensitive) == 0) return;
    ChangeChart(tabStrip_->selectedPosition(), false);
}

void FrmInput::chartMenuItemChosen(int item) {
    // "&More ..." has no action of its own.
    if (item >= 1 && item <= 9) ChangeChart(item, false);
}

// Stores the working chart in its slot and loads the one behind the tab. The tab order maps
// positions to slots: with the order 4, 1, 7, position 3 loads slot 7. A position outside the
// order returns before anything is marked busy or disabled.
void FrmInput::ChangeChart(int tabPosition, bool) {
    const std::vector<Integer>& order = chartOfTab();
    if (tabPosition < 1 || tabPosition > int(order.size())) return;
    SetBusyAll();
    tabStrip_->setEnabled(false);
    // Lets pending repaints through but holds back user input, so no second click can start
    // another switch in the middle of this one.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Must come before the slot number changes and the other chart is loaded: loading replaces the
    // working chart, and changes not yet stored would be lost.
    StoreChartInSlot(coreState().intCurrentChartSlot);
    const Integer slot = order[std::size_t(tabPosition - 1)];
    // The undo history belongs to the current chart: it starts empty after a switch.
    coreState().intCurrentChartSlot = slot;
    KeepUndoHistoryWithCurrentChart();
    LoadChartFromSlot(slot);
    Setup(false);
    tabStrip_->setEnabled(true);
    SetNotBusy();
    StampLastActivity();
}

}  // namespace vg
