// The colours and fonts dialog as the user reaches it: Options > Colours & Fonts in the main
// window, a new colour for the data line, OK, the side graph and the chart window drawn in it,
// and Edit > Undo bringing the old colour back. Under Xvfb each stage is saved as a picture.
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "platform/graphics/painter_drawing.h"
#include "tests/varigram/mainwindow/window_fixture.h"
#include "varigram/app/chart_window.h"
#include "varigram/chartdialogs/colours_dialog.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/chartwindow/logic/chart_window_state.h"
#include "varigram/mainwindow/side_graph_picture.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/undo/step_descriptions.h"

namespace vg::testing {
namespace {

// Both colours are matched exactly against drawn pixels. The chart's data line starts as kPurple,
// and the test checks that kOrange is nowhere in the first chart window picture, so any orange
// found later comes from the change.
constexpr Long kPurple = RGB(200, 0, 200);
constexpr Long kOrange = RGB(255, 128, 0);

// Counts only exact matches, each true comparison adding 1. Pixels blended at a smoothed edge are
// not counted, so the callers compare with a modest lower bound. An image without pixels gives 0,
// which is why each check for 0 of one colour is paired with a check that the other colour is
// present.
int pixelsOf(const QImage& image, Long colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += FromQColor(image.pixel(x, y)) == colour;
    return n;
}

class ChartColoursTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        resetChartWindowState();
    }
    void TearDown() override {
        // The ChartWindow was built on the main window, so it goes before the base class takes its
        // own set-up down.
        link.reset();
        MainWindowTest::TearDown();
    }
    // The main window on a run chart of 30 values whose data line is purple.
    FrmInput& startOnAChart() {
        const std::string path = chart("line4.vgc", -1, 30, 1, "Line 4");
        // A copy, captured by value below: the entry is about to be replaced, and a reference to
        // it would make the new function call itself.
        const auto made = host.charts[path];
        host.charts[path] = [made](WorkingChart& c) {
            made(c);
            // TNVal is the last index, not the count, hence <=. The values run 10, 12, 14, 11, 13
            // and repeat, so the line changes height at every point.
            for (Long i = 0; i <= c.TNVal; ++i) c.XData[i] = Single(10 + (i * 7) % 5);
            // The defaults come first, since they would otherwise overwrite the purple set next.
            SetDefaultColoursAndFonts(c);
            c.LineCol = kPurple;
        };
        SaveSetting("Tallyboard", "Defaults", "ViewMaximised", "0");
        FrmInput& w = start({path});
        link = std::make_unique<ChartWindow>(w);
        QApplication::setActiveWindow(&w);
        QTest::qWaitFor([&w] { return w.isVisible(); });
        return w;
    }
    QImage sideGraph() { return window->findChild<SideGraphPicture*>(QStringLiteral("picGraph"))->drawing(); }
    // The chart window opened on the chart, its picture kept, and closed again.
    QImage chartWindowPicture(const char* screenshot) {
        link->Show();
        // Loaded() is tested first, so window() is used only once there is a window; the picture
        // is read after at least one drawing.
        EXPECT_TRUE(QTest::qWaitFor([this] { return link->Loaded() && link->window()->drawingsMade() > 0; }));
        FrmGraph* graph = link->window();
        const QImage picture = graph->picture();
        save(*graph, screenshot);
        graph->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        // Waits for both halves of the return, so that the next call opens the chart window
        // afresh. The picture was copied earlier and outlives the window.
        EXPECT_TRUE(QTest::qWaitFor([this] { return window->isVisible() && !link->Loaded(); }));
        return picture;
    }
    static void save(QWidget& w, const char* file) {
        const char* folder = std::getenv("VG_SCREENSHOT_DIR");
        // Without the variable nothing is written, and the checks on colours still run.
        if (!folder) return;
        QDir().mkpath(QString::fromLocal8Bit(folder));
        QApplication::processEvents();
        EXPECT_TRUE(
            w.grab().save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(folder), QString::fromLatin1(file))));
    }
    static void clickOn(QWidget* widget) {
        const QPointF at = widget->rect().center();
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The buttons argument is the state after the event: left held on the press, none on
            // the release.
            QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &event);
        }
    }

    std::unique_ptr<ChartWindow> link;
};

TEST_F(ChartColoursTest, ANewDataLineColourRedrawsTheChartAndOneUndoBringsTheOldOneBack) {
    FrmInput& w = startOnAChart();
    save(w, "main_window_before");
    EXPECT_GT(pixelsOf(sideGraph(), kPurple), 20);
    const QImage before = chartWindowPicture("chart_window_before");
    EXPECT_GT(pixelsOf(before, kPurple), 200);
    EXPECT_EQ(pixelsOf(before, kOrange), 0);

    bool shown = false;
    // Queued before the menu command, because choose() returns only after the dialog has closed;
    // the timer fires in the event loop that runs meanwhile. If no visible dialog is found, shown
    // stays false and the test stops there.
    QTimer::singleShot(0, [&shown] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<frmcolour*>(top);
            if (dialog == nullptr || !dialog->isVisible()) continue;
            shown = true;
            EXPECT_EQ(dialog->workingCopy().LineCol, kPurple) << "the preview shows the chart's colours";
            save(*dialog, "colours_dialog_on_the_chart");
            // Answers orange in place of a colour chooser, which would wait for a user. It must be
            // set before the click on the line's sample.
            dialog->choosers.colour = [](QWidget*, Long) { return std::optional<Long>(kOrange); };
            clickOn(dialog->findChild<QWidget*>(QStringLiteral("imgline(0)")));
            save(*dialog, "colours_dialog_changed");
            dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        }
    });
    choose("mnuOptions", "mnucolsfonts");
    ASSERT_TRUE(shown);
    EXPECT_EQ(workingChart().LineCol, kOrange);
    // Lets pending repaints run before the side graph is read.
    QApplication::processEvents();
    save(w, "main_window_after");
    EXPECT_GT(pixelsOf(sideGraph(), kOrange), 20) << "the side graph is drawn in the new colour";
    EXPECT_EQ(pixelsOf(sideGraph(), kPurple), 0);
    const QImage after = chartWindowPicture("chart_window_after");
    EXPECT_GT(pixelsOf(after, kOrange), 200);
    EXPECT_EQ(pixelsOf(after, kPurple), 0);
    // Stops here on an empty list, as front() needs an element.
    ASSERT_FALSE(StepDescriptions(0).empty());
    EXPECT_EQ(StepDescriptions(0).front().description, "Colour & Fonts");

    choose("mnuEdit", "mnuundo");
    EXPECT_EQ(workingChart().LineCol, kPurple);
    QApplication::processEvents();
    save(w, "main_window_undone");
    EXPECT_GT(pixelsOf(sideGraph(), kPurple), 20);
    const QImage undone = chartWindowPicture("chart_window_undone");
    // An exact count, not a lower bound: with the old colour back, the same chart must draw the
    // same line as at the start.
    EXPECT_EQ(pixelsOf(undone, kPurple), pixelsOf(before, kPurple));
    EXPECT_EQ(pixelsOf(undone, kOrange), 0);
}

}  // namespace
}  // namespace vg::testing
