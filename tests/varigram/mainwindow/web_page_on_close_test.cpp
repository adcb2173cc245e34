// File > Close of a chart makes its web page when the web settings ask for it, without a box at
// the end, and only when the data changed where they ask for that too; Web Builder > Make Web Page
// Now offers to show the page it made.
#include <QAction>
#include <QApplication>
#include <filesystem>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "platform/shell/open_document.h"
#include "shared/windows/opener_watch.h"
#include "tests/support/run_chart.h"
#include "tests/support/stand_in_opener.h"
#include "tests/varigram/mainwindow/window_fixture.h"
#include "varigram/app/program_seams.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/mainwindow/logic/file_menu.h"

namespace vg::testing {
namespace {

namespace fs = std::filesystem;

class WebPageOnCloseTest : public MainWindowTest {
protected:
    std::string chartFile(const std::string& name) {
        const std::string path = folder + "/" + name;
        WorkingChart chart = test::RunChartOf({50.2f, 49.8f, 50.5f, 50.1f});
        EXPECT_EQ(WriteChartFile(path, chart).errorNumber, 0);
        return path;
    }
    // Opens the chart and closes it again from the File menu.
    void openAndClose(const std::string& chart) {
        window->OpenChartFileByName(chart);
        QAction* close = window->findChild<QAction*>(QStringLiteral("mnufileitem_%1").arg(file_item::kClose));
        ASSERT_NE(close, nullptr);
        close->trigger();
        QApplication::processEvents();
    }
    bool made(const char* name) const { return fs::exists(folder + "/" + name); }
    void removePage() {
        fs::remove(folder + "/Line 1.htm");
        fs::remove(folder + "/Line 1.jpg");
    }
};

TEST_F(WebPageOnCloseTest, ClosingASavedChartWritesItsPageOnlyWhenTheSettingsAskForIt) {
    const std::string chart = chartFile("Line 1.vgc");
    start();
    openAndClose(chart);
    EXPECT_FALSE(made("Line 1.htm")) << "not asked for";

    SaveSetting(kMainApplication, "Jpeg", "MadeWhenClose", "-1");
    host.boxes.clear();
    openAndClose(chart);
    EXPECT_TRUE(made("Line 1.htm"));
    EXPECT_TRUE(made("Line 1.jpg"));
    EXPECT_TRUE(host.boxes.empty()) << "no box at the end of a page made on closing";

    // Only when the data changed: an unchanged chart makes nothing.
    SaveSetting(kMainApplication, "Jpeg", "MadeOnlyIfDataChanged", "-1");
    removePage();
    openAndClose(chart);
    EXPECT_FALSE(made("Line 1.htm"));
}

// The close is no unattended run: where the dashboard's settings want the page elsewhere, the
// user is asked first, and Cancel leaves everything as it was.
TEST_F(WebPageOnCloseTest, ClosingAsksWhereTheDashboardWantsThePageAndCancelWritesNothing) {
    const std::string chart = chartFile("Line 1.vgc");
    SaveSetting(kMainApplication, "Jpeg", "MadeWhenClose", "-1");
    SaveSetting(kMainApplication, "Jpeg", "VGFilesNotMovedUnlessRelativeTRUE_IfFALSEThenUseOtherbln", "0");
    start();
    host.boxes.clear();
    host.answers = {kAnswerCancel};
    openAndClose(chart);
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_NE(host.boxes[0].text.find("The settings in The Tallyboard indicate"), std::string::npos)
        << host.boxes[0].text;
    EXPECT_FALSE(made("Line 1.htm"));
    EXPECT_FALSE(made("Line 1.jpg"));
}

// Regression: "Show Web Page" with no browser on the desktop showed nothing and said nothing.
TEST_F(WebPageOnCloseTest, AMadePageThatNoProgramCanShowIsToldWithItsPath) {
    const std::string chart = chartFile("Line 1.vgc");
    const StandInOpener opener(folder);
    InstallDocumentOpenerWatch();
    start();
    window->OpenChartFileByName(chart);
    host.boxes.clear();
    host.answers = {2};  // Show Web Page
    choose("mnuWeb", "mnuWebMakeNow");
    ASSERT_TRUE(QTest::qWaitFor([this] { return host.boxes.size() == 2; }, 20000));
    const std::string page = folder + "/Line 1.htm";
    EXPECT_NE(host.boxes[0].text.find("HTML file made:"), std::string::npos) << host.boxes[0].text;
    EXPECT_EQ(host.boxes[1].text, OpenerEndMessage(page, StandInOpener::kNoMethod,
                                                   "xdg-open: no method available for opening '" + page + "'"));
    EXPECT_EQ(opener.opened(), std::vector<std::string>{page});
    RemoveOpenerWatch();
}

}  // namespace
}  // namespace vg::testing
