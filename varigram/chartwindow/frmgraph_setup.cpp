// The screen set-up before every drawing: which controls and menu items the chart shows, the
// change-chart and frame captions, the Back button, the partition buttons; and the copy of the
// main window's chart tabs.
#include <QAction>
#include <QFont>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include "controls/tabrail/tab_strip_rename_opt.h"
#include "platform/graphics/painter_drawing.h"
#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "runtime/twips.h"
#include "shared/settings/window_placement.h"
#include "varigram/chartwindow/chart_picture.h"
#include "varigram/chartwindow/chart_window_host.h"
#include "varigram/chartwindow/chart_window_pictures.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/chartwindow/logic/screen_setup.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/files/file_commands.h"
#include "varigram/model/small_routines.h"
#include "varigram/model/working_chart.h"
#include "varigram/multiview/logic/multi_charts_show.h"
#include "varigram/multiview/tool_box_hosting.h"
#include "varigram/stats/addon_data.h"

namespace vg {

using tabrail::RailTab;
using tabrail::RailTabs;

namespace {

// IsExDataSlicingUsed: only a chart with an external-data link can use slicing, and only the
// data wizard, once it is there, can say whether it does.
bool slicingUsed(WorkingChart& chart) {
    if (chart.ExDataFileType == 0) return false;
    const auto& ask = fileCommandServices().isExDataSlicingUsed;
    return ask ? ask(chart) : false;
}

}  // namespace

void FrmGraph::SetUpScreenPerChart() {
    // 1 and 16: no drawing from inside the set-up.
    PictureBusy busy(*this);
    ResumeNext steps;
    WorkingChart& chart = workingChart();
    // 2: the picture's height; no scroll bar in the single view.
    steps.step([&] {
        picbiggraph_->resize(picbiggraph_->width(), std::max(1, fragraph_->height() - kPictureHeightLoss));
        hsbMultiCharts_->hide();
    });
    ChartScreenInput input;
    steps.step(
        [&] { input.showChartsTogetherSetting = GetSetting(kMainApplication, "Graphs", "ShowChartsTogether", "0"); });
    steps.step([&] { input.cyclicLimitsInUse = ReadCyclicAddOnInfo(chart) != 0; });
    input.selectedPartition = selectedPartition();
    input.superimposedView = superimposeCharts().blnInUse;
    steps.step([&] {
        input.toolBoxAsked = ReadNumberSetting(PlacementApplication(), "Defaults", "ToolBoxShown", -1) != 0 ||
                             toolBoxHosting_->blnToolBoxCurrentlyVisible;
    });
    steps.step([&] { input.back = FindBackChart(); });
    const ChartScreen screen = ScreenForChart(chart, input);

    // 3 and 4: the superimposed view's tool box and its check box.
    steps.step([&] {
        if (screen.toolBoxCheckShown) {
            if (screen.showToolBox) ShowToolBox();
        } else {
            if (toolBoxHosting_->blnToolBoxCurrentlyVisible) HideToolBox(false);
            toolBoxHosting_->ReleaseToolBox();
        }
        chkToolBoxShowing_->setVisible(screen.toolBoxCheckShown);
    });
    steps.step([&] { chkSuperimpose_->setChecked(screen.superimposeChecked); });
    // 5 and 6.
    steps.step([&] { mblnSlicingUsed = slicingUsed(chart); });
    cmdchangechart_->show();
    mblnChangeChartEnabled = false;
    setChangeChartButton({kChangeChartUnavailable, -1});
    // 7 and 8: the control-limits menu, the mean and median frame.
    setItemVisible("mnuControlLimits", screen.controlLimitsMenuShown);
    mblnShowMeanMedian = screen.meanMedianShown;
    if (mblnShowMeanMedian) (screen.medianChosen ? optMedian_ : optMean_)->setChecked(true);
    fraMeanMedian_->setVisible(mblnShowMeanMedian);
    // 9: the Back button over the start of the frame's caption.
    backInUse_ = screen.backShown;
    cmdBack_->setVisible(screen.backShown);
    if (screen.backShown) {
        cmdBack_->move(8, 0);
        cmdBack_->setToolTip(qs(screen.backToolTip));
        cmdBack_->raise();
    }
    // 10 and 11: the last point, and the widths the point information is placed with, measured
    // when a tip first needs them.
    chart.GVMax = LastPointOf(chart);
    pointInfoWidthsDue_ = true;
    // 12: no tip on the status bar.
    lblBar_->clear();
    // 13 and 14: the partition buttons.
    applyPartitionButtons(screen.partitions);
    // 15.
    chkMultiShow_->setChecked(false);
    // 17: the histogram-of-data items of sub-group charts.
    for (const char* name : {"mnuBCDash", "mnuBCBarData", "mnuBCHistogramData", "mnuBCHistogramDataNormal"})
        setItemVisible(name, screen.histogramOfDataItemsShown);
    // 19 and 20: the items of charts with a lower chart, and both parts together.
    for (const char* name :
         {"mnuCLTrend", "mnuCLDash3", "mnuStatsCapability", "mnuStatsGtype1Bottom", "mnuStatsGtype1Lines"})
        setItemVisible(name, screen.lowerChartItemsShown);
    mblnShowChartsTogether = screen.showChartsTogether;
    mblnChangeChartEnabled = screen.changeChartEnabled;
    if (mblnChangeChartEnabled) setChangeChartButton(screen.changeChartButton);
    // 18: the frame names the part shown, clear of the Back button.
    steps.step([&] { setFrameCaption(GetBackButtonPadding() + screen.frame.caption); });
    // 21: the wavy limits of p and u charts.
    for (const char* name : {"mnuCLDash5", "mnuCLWavyAll", "mnuClWavyAdvisable", "mnuCLWavyToleranceChange",
                             "mnuCLDefaultsWavyAll", "mnuCLDefaultsWavyAdvisable"})
        setItemVisible(name, screen.wavyItemsShown);
    // 22 and 23.
    steps.step([&] { HyperLinkButton_ShowOrHide(); });
    for (const char* name : {"mnuStats", "mnuDiagnose", "mnuViewShowHyperLinkButton", "mnuViewDash6"})
        setItemVisible(name, true);
    cmdpart_->show();
    // 24 and 25.
    cmdchangechart_->setEnabled(mblnChangeChartEnabled);
    tabStrip_->setFocus();
}

ChangeChartCaption FrmGraph::GetChangeChartCaption(bool forButton) {
    const WorkingChart& chart = workingChart();
    const clsMultiChartsShow& view = MultiChartsShow();
    if (view.blnInUse()) {
        return MultipleChangeChartCaption(forButton, view.blnChartsTogether, view.intThisGtype_MightBeMinus1IfNotSet());
    }
    bool cyclic = false;
    ResumeNext step;
    step.step([&] { cyclic = ReadCyclicAddOnInfo(chart) != 0; });
    return ChangeChartCaptionFor(chart, forButton, mblnShowChartsTogether, cyclic);
}

std::string FrmGraph::GetBackButtonPadding() {
    const QFontMetricsF metrics(font());
    return BackButtonPadding(backInUse_, Single(cmdBack_->width()),
                             [&](const std::string& text) { return Single(metrics.horizontalAdvance(qs(text))); });
}

void FrmGraph::setFrameCaption(const std::string& caption) { fragraph_->setTitle(qs(caption)); }

void FrmGraph::setChangeChartButton(const ChangeChartCaption& caption) {
    const QString text = qs(caption.caption);
    const bool widthMayChange = text != cmdchangechart_->text();
    cmdchangechart_->setText(text);
    if (caption.picture >= 0) cmdchangechart_->setIcon(ChangeChartPicture(caption.picture));
    // A longer caption widens the button towards the view switches, never into Close.
    if (widthMayChange && centralWidget() != nullptr) layOutButtonRow();
}

void FrmGraph::setLabelEnabledLook(QLabel* label, bool enabled) {
    const QPalette& look = palette();
    QColor colour;
    switch (ChooseLabelTextColour(enabled, FromQColor(look.color(QPalette::Button).rgb()),
                                  FromQColor(look.color(QPalette::Dark).rgb()))) {
        case LabelTextColour::WindowText: colour = look.color(QPalette::WindowText); break;
        case LabelTextColour::ButtonShadow: colour = look.color(QPalette::Dark); break;
        case LabelTextColour::Grey: colour = QColor(128, 128, 128); break;
        case LabelTextColour::LightGrey: colour = QColor(192, 192, 192); break;
    }
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

void FrmGraph::CopyTabsTofrmGraph() {
    TabStripRenameOpt& main = host_.MainTabStrip();
    tabStrip_->tag = QStringLiteral("setting");
    tabStrip_->hide();
    ResumeNext steps;
    RailTabs& tabs = tabStrip_->Tabs();
    steps.step([&] {
        if (tabs.Count() != main.Tabs().Count()) {
            tabs.Clear();
            for (Integer i = 1; i <= main.Tabs().Count(); ++i) tabs.Add();
        }
        for (Integer i = 1; i <= main.Tabs().Count(); ++i) {
            const QString caption = main.Tabs().Item(i).Caption();
            tabs.Item(i).setCaption(caption);
            tabs.Item(i).setToolTipText(caption);
        }
    });
    steps.step([&] {
        if (const std::optional<RailTab> selected = main.SelectedItem()) tabs.Item(selected->Index()).setSelected(true);
    });
    steps.step([&] {
        tabStrip_->setAbbreviateNumber(main.AbbreviateNumber());
        tabStrip_->setAbbreviate(main.Abbreviate());
        tabStrip_->setLeftText(main.LeftText());
        tabStrip_->setRightText(main.RightText());
        tabStrip_->setShowTrimInformationAtBottom(main.ShowTrimInformationAtBottom());
        tabStrip_->setToTrim(main.ToTrim());
        tabStrip_->setDisplayType(main.DisplayType());
        tabStrip_->setNumberOfLinesForList(main.NumberOfLinesForList());
        tabStrip_->setChartNames(main.ChartNames());
    });
    tabStrip_->UpdateTabs();
    tabStrip_->show();
    tabStrip_->Refresh();
    tabStrip_->tag.clear();
}

void FrmGraph::measurePointInfoWidthsIfDue() {
    if (!pointInfoWidthsDue_) return;
    pointInfoWidthsDue_ = false;
    const QFont font = lblBar_->font();
    const QFontMetricsF metrics(font);
    const auto measure = [&](const std::string& text) {
        return Single(metrics.horizontalAdvance(qs(text)) * kScreenTwipsPerPixel);
    };
    const PointInfoWidths widths = pointInfoWidths_.widths(workingChart(), font.key().toStdString(), measure);
    msngInfoWidthShort = widths.shortWidth;
    msngInfoWidthLong = widths.longWidth;
}

}  // namespace vg
