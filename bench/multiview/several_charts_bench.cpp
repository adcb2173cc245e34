// The several-charts view's speed: six open charts of 32,000 points each in a 2 x 3 grid, with
// the picture at 1280 by 1024 pixels, redrawn in under 200 ms; and a slide to the next page.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "controls/tabrail/tab_strip_rename_opt.h"
#include "platform/settings/user_settings.h"
#include "shared/settings/window_placement.h"
#include "tests/varigram/drawing/chart_to_draw.h"
#include "varigram/chartwindow/chart_window_host.h"
#include "varigram/chartwindow/chart_window_services.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/multiview/logic/multi_charts_show.h"
#include "varigram/startup/program_services.h"
#include "varigram/stats/chart_types.h"
#include "varigram/windowframe/logic/chart_tabs.h"

namespace {

using namespace vg;

constexpr Long kPoints = 32000;
constexpr int kCharts = 12;
constexpr int kPictureWidth = 1280;
constexpr int kPictureHeight = 1024;

class BenchMainWindow : public ChartWindowHost {
public:
    QString Caption() const override { return QStringLiteral("Line 4.vgc - Varigram"); }
    tabrail::TabStripRenameOpt& MainTabStrip() override { return strip; }
    void ChangeChart(int) override {}
    void Setup(bool) override {}
    void SortCharts() override {}
    void DoNow(const std::string&) override {}
    std::vector<QString> SplitMenuCaptions() const override { return {}; }
    void LeaveWorkForReturn(const std::string&) override {}
    tabrail::TabStripRenameOpt strip;
};

void settle(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    } while (clock.elapsed() < milliseconds);
}

struct World {
    World() {
        installUserSettings(std::make_shared<MemoryUserSettings>());
        SetPlacementApplication("varigram");
        // Only the view is measured: no tool box.
        SaveSetting("varigram", "Defaults", "ToolBoxShown", "0");
        InstallProgramServices();
        // Twelve charts: two pages of six, each chart at its own level.
        for (int k = 1; k <= kCharts; ++k) {
            std::vector<Single> values;
            for (Long i = 0; i < kPoints; ++i) values.push_back(Single(50 + (i * 37 + k) % 23 - 11) / 10 + 10 * k);
            const std::string title = "Line " + std::to_string(k) + " diameters";
            workingChart() = vg::testing::chartToDraw(chart_type::kSingleMeasurements, values, "Day ", title);
            workingChart().NumPartitions = 1;
            workingChart().intBackChartSlot = -1;
            const Integer slot = *AddChartSlot(false);
            StoreChartInSlot(slot);
            coreState().intCurrentChartSlot = slot;
            chartOfTab().push_back(slot);
            main.strip.Tabs().Add().setCaption(QString::fromStdString(title));
        }
        main.strip.Tabs().Item(kCharts).setSelected(true);
        MultiChartsShow().setintNumberOfRows(2);
        MultiChartsShow().setintNumberOfCols(3);
        window = std::make_unique<FrmGraph>(main);
        window->FormLoad();
        window->show();
        settle(20);
        window->findChild<QToolButton*>(QStringLiteral("chkMultiShow"))->click();
        MultiChartsShow().intCurrentTopLeftIndex = 1;
        window->dograph();
        // The window grows until its picture is 1280 by 1024.
        const QWidget* picture = window->findChild<QWidget*>(QStringLiteral("picbiggraph"));
        for (int tries = 0; tries < 3 && picture->size() != QSize(kPictureWidth, kPictureHeight); ++tries) {
            window->resize(window->width() + kPictureWidth - picture->width(),
                           window->height() + kPictureHeight - picture->height());
            settle(3 * FrmGraph::kResizeSettleMilliseconds);
        }
    }
    ~World() {
        window.reset();
        resetChartWindowServices();
        ResetProgramServices();
    }
    BenchMainWindow main;
    std::unique_ptr<FrmGraph> window;
};

World* theWorld = nullptr;

// dograph in the view: the set-up, the six charts loaded and drawn into their cells off-screen,
// the current chart loaded back, and the picture painted.
void BM_RedrawSixCharts2By3Of32000PointsAt1280By1024(benchmark::State& state) {
    FrmGraph& w = *theWorld->window;
    QWidget* picture = w.findChild<QWidget*>(QStringLiteral("picbiggraph"));
    MultiChartsShow().intCurrentTopLeftIndex = 1;
    const int before = w.drawingsMade();
    for (auto _ : state) {
        w.dograph();
        picture->repaint();
        benchmark::DoNotOptimize(w.picture().constBits());
    }
    state.counters["charts_per_redraw"] = double(w.drawingsMade() - before) / double(state.iterations());
    state.counters["picture_width"] = double(w.picture().width());
    state.counters["picture_height"] = double(w.picture().height());
}
BENCHMARK(BM_RedrawSixCharts2By3Of32000PointsAt1280By1024)->Unit(benchmark::kMillisecond);

// A one-page move of the scroll bar: the next page drawn behind the old one, then the slide of
// nine steps of 15 ms each, there and back.
void BM_SlideToTheNextPageAndBack(benchmark::State& state) {
    FrmGraph& w = *theWorld->window;
    auto* bar = w.findChild<QScrollBar*>(QStringLiteral("hsbMultiCharts"));
    auto* timer = w.findChild<QObject*>(QStringLiteral("timDoNow"));
    const auto scroll = [&](int first) {
        bar->setValue(first);
        while (timer->property("active").toBool()) QApplication::processEvents(QEventLoop::AllEvents, 1);
    };
    for (auto _ : state) {
        scroll(7);
        scroll(1);
    }
}
BENCHMARK(BM_SlideToTheNextPageAndBack)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    World world;
    theWorld = &world;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theWorld = nullptr;
    return 0;
}
