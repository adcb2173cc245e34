// The chart tabs at the foot of the window and the Chart menu, both built by sortcharts, and the
// switch to another open chart.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QStatusBar>
#include <cmath>
#include <optional>

#include "controls/tabrail/tab_strip_rename_opt.h"
#include "platform/shell/temp_files.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/mainwindow/logic/open_files.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/small_routines.h"
#include "varigram/options/program_state.h"
#include "varigram/windowframe/logic/chart_tabs.h"

namespace vg {

using tabrail::RailTab;
using tabrail::RailTabs;

namespace {

// Fills the chart tabs and the Chart menu from one sorted list and switches the window to the
// chart chosen in either. Both routes hand a position counted from 1 to ChangeChart, which finds
// the chart's slot through chartOfTab, so tabs, menu and that order have to agree. The strip's tag
// is a guard shared by these methods: while it reads "setting", the strip's rename and click
// handlers do nothing, so changes made by code do not come back as user actions.
bool isSetting(const QString& tag) { return tag.compare(QLatin1String("setting"), Qt::CaseInsensitive) == 0; }

}  // namespace

void FrmInput::buildTabs() {
    tabStrip_ = new TabStripRenameOpt(pictabs_);
    connect(tabStrip_, &TabStripRenameOpt::Click, this, [this] { tabClicked(); });
    connect(tabStrip_, &TabStripRenameOpt::ReNameTabs, this, [this] {
        if (!isSetting(tabStrip_->tag)) sortcharts();
    });
    connect(tabStrip_, &TabStripRenameOpt::NewHeight, this, [this] {
        fitTabsPanel();
        // The strip can report a new height while the window is still being built; until
        // WindowReady is set only the strip itself is fitted.
        if (WindowReady) {
            ArrangePanels();
            ArrangeSideGraph();
        }
    });
    // The bar that follows a drag of the list's line slider across the strip.
    pictempnotmask_ = new QWidget(pictabs_->parentWidget());
    pictempnotmask_->setObjectName(QStringLiteral("pictempnotmask"));
    pictempnotmask_->setAutoFillBackground(true);
    pictempnotmask_->setBackgroundRole(QPalette::Dark);
    pictempnotmask_->hide();
    connect(tabStrip_, &TabStripRenameOpt::StartDraggingVerticalSlider, this, [this](Single top, Single height) {
        // Half the height in twips, rounded half up: 61 gives 31 and 60 gives 30. The bar is a
        // sibling of pictabs_, so the strip's own y, already in pixels, is added after the twips
        // are converted.
        const int middle = int(std::floor(double(height) / 2 + 0.5));
        pictempnotmask_->setGeometry(
            0, pictabs_->y() + int(NearestWhole((top + Single(middle)) / kScreenTwipsPerPixel)), pictabs_->width(), 4);
        tabStrip_->VerticalSliderDragStarted(pictempnotmask_);
    });
    // The application is busy from press to release, so the two handlers have to stay a pair.
    connect(tabStrip_, &TabStripRenameOpt::MouseDown, this, [] { SetBusyAll(); });
    connect(tabStrip_, &TabStripRenameOpt::MouseUp, this, [] {
        SetNotBusy();
        StampLastActivity();
    });
}

void FrmInput::fitTabsPanel() {
    const int height = int(NearestWhole(tabStrip_->SuggestedHeight() / kScreenTwipsPerPixel));
    QWidget* client = centralWidget();
    // The panel sits at the foot of the client area: with a client 600 pixels high and a strip of
    // 24, its top is at 576.
    pictabs_->setGeometry(0, client->height() - height, client->width(), height);
    tabStrip_->setGeometry(0, 0, pictabs_->width(), pictabs_->height());
    // Without the chart tabs the panels take the strip's room, so the strip is not shown over them.
    pictabs_->setVisible(state_.options.ViewChartTabs);
}

void FrmInput::ShowFirstChartTab() {
    // The strip's options from the settings, then the tabs of the one chart of start-up.
    tabStrip_->tag = QStringLiteral("setting");
    RailTabs& tabs = tabStrip_->Tabs();
    tabs.Clear();
    RailTab first = tabs.Add();
    const Integer current = coreState().intCurrentChartSlot;
    first.setCaption(qs(GetChartDisplayName(current, false)));
    first.setToolTipText(qs(workingChart().strVarigramFileName));
    first.setSelected(true);
    const TabStripOptions& options = settings_.tabs;
    // sortcharts reads its options back from the strip, so they are all set on the strip before it
    // is called below.
    tabStrip_->setDisplayType(options.DisplayType);
    tabStrip_->setNumberOfLinesForList(options.NumberOfLinesForList);
    tabStrip_->UpdateTabs();
    tabStrip_->setAbbreviateNumber(options.AbbreviateNumber);
    tabStrip_->setAbbreviate(options.Abbreviate ? 1 : 0);
    tabStrip_->setToTrim(options.ToTrim ? 1 : 0);
    tabStrip_->setChartNames(options.ChartNames);
    state_.tabsChartNames = options.ChartNames;
    sortcharts();
    // sortcharts puts back the "setting" tag it finds, so the guard has to be lifted here;
    // otherwise tab clicks would stay ignored.
    tabStrip_->tag.clear();
}

void FrmInput::sortcharts() {
    TabStripOptions options;
    options.ToTrim = tabStrip_->ToTrim() != 0;
    options.Abbreviate = tabStrip_->Abbreviate() != 0;
    options.AbbreviateNumber = tabStrip_->AbbreviateNumber();
    options.ChartNames = static_cast<Integer>(tabStrip_->ChartNames());
    state_.tabsChartNames = options.ChartNames;
    // The options go in as the strip has them, and the sorting may switch ToTrim or Abbreviate off
    // in this copy. The lines below carry that back to the strip.
    const ChartTabList list = SortCharts(options, state_.options.ShowOpenOrder, GetMyDocumentsFolder());

    const QString before = tabStrip_->tag;
    // Under the guard: the options that the sorting cleared raise no renaming of their own.
    tabStrip_->tag = QStringLiteral("setting");
    if (!options.ToTrim && tabStrip_->ToTrim() != 0) tabStrip_->setToTrim(0);
    if (!options.Abbreviate && tabStrip_->Abbreviate() != 0) tabStrip_->setAbbreviate(0);
    tabStrip_->setShowTrimInformationAtBottom(list.showTrimInformation);
    RailTabs& tabs = tabStrip_->Tabs();
    const int n = int(list.tabs.size());
    // Tabs are rebuilt only when their number changes, for example from three to four; otherwise
    // the existing ones just get new texts. The strip is hidden meanwhile and shown again after
    // UpdateTabs.
    if (tabs.Count() != n) {
        tabStrip_->hide();
        tabs.Clear();
        for (int i = 0; i < n; ++i) tabs.Add();
    }
    for (int i = 1; i <= n; ++i) {
        const ChartTab& tab = list.tabs[std::size_t(i - 1)];
        RailTab shown = tabs.Item(static_cast<Integer>(i));
        shown.setCaption(qs(tab.caption));
        shown.setToolTipText(qs(tab.toolTip));
        shown.setTag(qs(tab.tag));
    }
    if (list.showTrimInformation) {
        tabStrip_->setLeftText(qs(list.leftText));
        tabStrip_->setRightText(qs(list.rightText));
    }
    // The menu has nine chart entries. With three captions, entries 1 to 3 show and 4 to 9 are
    // hidden; entry 10 is governed by moreShown alone.
    for (int i = 1; i <= 9; ++i) {
        const bool shown = i <= int(list.chartMenuCaptions.size());
        mnuchartitem_[i]->setVisible(shown);
        if (shown) mnuchartitem_[i]->setText(qs(list.chartMenuCaptions[std::size_t(i - 1)]));
        mnuchartitem_[i]->setCheckable(true);
        mnuchartitem_[i]->setChecked(i == list.currentPosition);
    }
    mnuchartitem_[10]->setVisible(list.moreShown);
    // Position 0 means that no tab is to be selected. The guard is still up here, so a click event
    // raised by the selection does not switch charts.
    if (list.currentPosition > 0) tabs.Item(static_cast<Integer>(list.currentPosition)).setSelected(true);
    tabStrip_->UpdateTabs();
    tabStrip_->show();
    tabStrip_->Refresh();
    // A guard set by the caller survives, as in ShowFirstChartTab; any other tag ends up empty.
    tabStrip_->tag = isSetting(before) ? before : QString();
}

void FrmInput::tabClicked() {
    if (isSetting(tabStrip_->tag)) return;
    if (const std::optional<RailTab> selected = tabStrip_->SelectedItem()) ChangeChart(selected->Index(), false);
}

void FrmInput::chartMenuItemChosen(int item) {
    // "&More ..." has no action of its own.
    if (item >= 1 && item <= 9) ChangeChart(item, false);
}

void FrmInput::ChangeChart(int tabPosition, bool) {
    const std::vector<Integer>& order = chartOfTab();
    // A position without a chart is ignored before anything is made busy or disabled.
    if (tabPosition < 1 || tabPosition > int(order.size())) return;
    SetBusyAll();
    tabStrip_->setEnabled(false);
    // Pending events such as repaints are handled now. User input is held back and the strip is
    // disabled, so no second switch can start inside this one.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The working chart has to be stored while intCurrentChartSlot still names its slot; after the
    // change below it would overwrite the chart being opened. Choosing the current chart's own tab
    // takes the same path and loads back what was just stored.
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
