// A list run with its progress window on the screen: the desktop's windows show "File n out of
// m" for each chart, and a Cancel pressed while a chart is being made stops the run before the
// next one. Runs on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/varigram/startup/fake_app_host.h"
#include "varigram/app/desktop_host.h"
#include "varigram/startup/batch_run.h"
#include "varigram/web/batch_progress_window.h"

namespace vg {
namespace {

using testing::AppTest;

QWidget* progressWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmWebCount") && w->isVisible()) return w;
    return nullptr;
}

class BatchProgressTest : public AppTest {
protected:
    BatchProgressTest() {
        desktop.showProgressWindow = true;
        desktop.progressShowAfterSeconds = 0;
    }

    // A chart that, while it is opened, notes what the progress window shows and (for the one
    // asked) presses its Cancel button.
    std::string chart(const std::string& name, bool pressCancel = false) {
        std::string path = file(name, "\"KVRS (C) SELVO CONSULTANCY, SAVE VERSION 1.08\"\r\n");
        host.charts[path] = [this, pressCancel](WorkingChart& c) {
            c.blnChartChanged = true;
            QWidget* window = progressWindow();
            ASSERT_NE(window, nullptr);
            shown.push_back(window->findChild<QLabel*>(QStringLiteral("lblProgress"))->text().toStdString());
            if (pressCancel)
                QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("CancelButton")), Qt::LeftButton);
        };
        return path;
    }
    bool run(std::vector<std::string> args) {
        appState().arguments = std::move(args);
        return InitialiseProgram(host, appState());
    }

    DesktopWindows desktop;
    // The desktop's progress window over the host's other windows.
    ScopedWindowPorts ports_{WindowPorts{&host, &host, &host, &desktop}};
    std::vector<std::string> shown;
};

TEST_F(BatchProgressTest, TheWindowCountsTheFilesAndCancelStopsBeforeTheNextOne) {
    const std::string a = chart("a.vgc"), b = chart("b.vgc", true), c = chart("c.vgc");
    run({"/save", "/multiopen", file("list.txt", "job\r\n" + a + "\r\n" + b + "\r\n" + c + "\r\n")});
    EXPECT_EQ(shown, (std::vector<std::string>{"File 1 out of 3", "File 2 out of 3"}));
    EXPECT_EQ(host.saved, (std::vector<std::string>{a, b})) << "the chart in hand is finished";
    EXPECT_EQ(GetSetting("Varigram", "Jpeg", "MultiJpegCancelOrError" + std::string("job"), "?"), "cancelled");
    EXPECT_EQ(progressWindow(), nullptr) << "the window closes with the run";
}

TEST_F(BatchProgressTest, CancelWhileTheLastFileIsMadeLetsTheRunEndNormally) {
    const std::string a = chart("a.vgc"), b = chart("b.vgc", true);
    run({"/save", "/multiopen", file("list.txt", "job\r\n" + a + "\r\n" + b + "\r\n")});
    EXPECT_EQ(host.saved, (std::vector<std::string>{a, b}));
    EXPECT_EQ(GetSetting("Varigram", "Jpeg", "MultiJpegCancelOrError" + std::string("job"), "?"), "ok");
}

// The window comes once the run has lasted its time, at the next file; a run that ends sooner
// never shows it. The run's clock moves on only while a chart is opened.
TEST_F(BatchProgressTest, TheWindowComesOnlyOnceTheRunHasLastedItsTime) {
    double now = 100;
    desktop.progressClock = [&] { return now; };
    desktop.progressShowAfterSeconds = 0.5;
    std::vector<bool> windowShown;
    auto chartTaking = [&](const std::string& name, double seconds) {
        const std::string path = file(name, "x");
        host.charts[path] = [&, seconds](WorkingChart&) {
            windowShown.push_back(progressWindow() != nullptr);
            now += seconds;
        };
        return path;
    };
    const std::string one = chartTaking("one.vgc", 0.4);
    run({"/save", "/multiopen", file("one.txt", "job\r\n" + one + "\r\n")});
    EXPECT_EQ(windowShown, (std::vector<bool>{false})) << "a short run shows no window";

    windowShown.clear();
    const std::string a = chartTaking("a.vgc", 0.3), b = chartTaking("b.vgc", 0.3), c = chartTaking("c.vgc", 0.3),
                      d = chartTaking("d.vgc", 0.3);
    run({"/save", "/multiopen", file("list.txt", "job\r\n" + a + "\r\n" + b + "\r\n" + c + "\r\n" + d + "\r\n")});
    EXPECT_EQ(windowShown, (std::vector<bool>{false, false, true, true})) << "from the file begun after 0.5 s";
    EXPECT_EQ(progressWindow(), nullptr) << "the window closes with the run";
}

TEST_F(BatchProgressTest, WithoutADisplayThereIsNoWindow) {
    desktop.showProgressWindow = false;
    const std::string a = file("a.vgc", "x");
    host.charts[a] = [](WorkingChart&) { EXPECT_EQ(progressWindow(), nullptr); };
    run({"/save", "/multiopen", file("list.txt", "job\r\n" + a + "\r\n")});
    EXPECT_EQ(GetSetting("Varigram", "Jpeg", "MultiJpegCancelOrError" + std::string("job"), "?"), "ok");
}

}  // namespace
}  // namespace vg
