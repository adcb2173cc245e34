// The program's windows in the skin and with "NeverSkin": under Xvfb the main window, the chart
// window, the Customise dialog and the chart type dialog are saved as pictures for a person to
// look at; on any platform the skin draws their buttons and frames.
#include <gtest/gtest.h>

#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QSizeGrip>
#include <QStatusBar>
#include <cstdlib>

#include "controls/lacquer/logic/skin_colours.h"
#include "controls/lacquer/skin.h"
#include "tests/support/when_shown.h"
#include "tests/varigram/mainwindow/window_fixture.h"
#include "varigram/app/chart_window.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/model/chart_arrays.h"

namespace vg::testing {
namespace {

class SkinnedWindowsTest : public MainWindowTest {
protected:
    void TearDown() override {
        MainWindowTest::TearDown();
        lacquer::EndSkinning(*qApp);
        lacquer::StartSkinning(*qApp);
    }
    // Starts the skin afresh with "NeverSkin" as given, and the main window on a chart.
    FrmInput& startWith(const char* neverSkin) {
        SaveSetting(lacquer::kSkinApplication, lacquer::kSkinDefaultsSection, lacquer::kNeverSkinKey, neverSkin);
        lacquer::EndSkinning(*qApp);
        lacquer::StartSkinning(*qApp);
        const std::string path = file("Line 4.vgc", "chart");
        host.charts[path] = [](WorkingChart& c) {
            c.CType = -1;
            c.TNVal = 29;
            c.Title[0] = "Line 4 fill weight";
            ResizeChartArrays(c);
            for (Long i = 0; i <= c.TNVal; ++i) {
                c.XData[i] = Single(50 + (i * 7) % 9 - 4);
                c.XDataI[i] = -1;
            }
        };
        return start({path});
    }
    // The window's picture in $VG_SCREENSHOT_DIR.
    void save(QWidget& w, const QString& name) {
        if (folder_.isEmpty()) return;
        EXPECT_TRUE(w.grab().save(folder_ + QLatin1Char('/') + name + QStringLiteral(".png"))) << name.toStdString();
    }
    // Opens a dialog from the main window's menu item, saves its picture and closes it.
    void saveDialog(const char* item, const char* dialog, const QString& name) {
        bool shown = false;
        whenShown(dialog, [&](QWidget* d) {
            shown = true;
            d->resize(d->sizeHint().expandedTo(d->size()));
            QApplication::processEvents();
            save(*d, name);
            skinnedButtons += d->findChildren<QPushButton*>().size() > 0 && lacquer::IsSkinEnabled();
            d->close();
        });
        window->findChild<QAction*>(QLatin1String(item))->trigger();
        EXPECT_TRUE(shown) << dialog;
    }
    // Saves the four windows under names that end in the suffix.
    void saveAll(const QString& suffix) {
        const char* dir = std::getenv("VG_SCREENSHOT_DIR");
        if (dir) folder_ = QString::fromLocal8Bit(dir), QDir().mkpath(folder_);
        // The window opens maximised, where the status bar has no grip; restored, it has one.
        QSizeGrip* grip = window->statusBar()->findChild<QSizeGrip*>();
        ASSERT_TRUE(grip);
        // An X server tells the window of its new state a moment later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !grip->isVisible(); }, 5000));
        save(*window, QStringLiteral("main_window_maximised_") + suffix);
        window->showNormal();
        window->resize(1000, 700);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isMaximized(); }));
        QApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor([&] { return grip->isVisible(); }, 5000));
        save(*window, QStringLiteral("main_window_") + suffix);
        {
            ChartWindow chart(*window);
            chart.Show();
            QApplication::processEvents();
            ASSERT_TRUE(chart.window());
            chart.window()->resize(900, 600);
            QApplication::processEvents();
            save(*chart.window(), QStringLiteral("chart_window_") + suffix);
            chart.Unload();
        }
        saveDialog("mnucustomise", "frmcust", QStringLiteral("customise_") + suffix);
        saveDialog("mnuChartTypeChange", "frmcharttype", QStringLiteral("chart_type_") + suffix);
    }
    int skinnedButtons = 0;
    QString folder_;
};

TEST_F(SkinnedWindowsTest, WithTheSkinEveryWindowIsDrawnInIt) {
    FrmInput& w = startWith("0");
    EXPECT_TRUE(lacquer::IsSkinEnabled());
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(243, 243, 247));
    saveAll(QStringLiteral("skin"));
    EXPECT_EQ(skinnedButtons, 2);
}

TEST_F(SkinnedWindowsTest, WithNeverSkinTheWindowsKeepTheDesktopsStyle) {
    FrmInput& w = startWith("1");
    EXPECT_FALSE(lacquer::IsSkinEnabled());
    EXPECT_NE(w.palette().color(QPalette::Window), QColor(243, 243, 247));
    saveAll(QStringLiteral("neverskin"));
    EXPECT_EQ(skinnedButtons, 0);
}

}  // namespace
}  // namespace vg::testing
