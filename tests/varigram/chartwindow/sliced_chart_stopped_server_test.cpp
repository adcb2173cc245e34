// A chart sliced from a PostgreSQL table, and "Show Details for Data Slicing ..." answered with
// Create New Chart while the server has stopped answering (SIGSTOP): the user cancels the wait
// for the fetch. A cancel says nothing and makes no chart: the chart shown, the open charts, the
// tabs and the undo history stay as they were. The test runs alone, since it stops a server the
// other tests use.
#include <optional>

#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "promptkit/wait_window.h"
#include "runtime/long_wait.h"
#include "tests/support/stopped_server.h"
#include "tests/support/test_servers.h"
#include "tests/varigram/chartwindow/sliced_chart_window_fixture.h"

namespace vg::testing {
namespace {

class SlicedChartOnAStoppedServerTest : public SlicedChartWindowTest {
protected:
    SlicedChartOnAStoppedServerTest() { kind = test::DatabaseKind::PostgreSQL; }
    void SetUp() override {
        SlicedChartWindowTest::SetUp();
        // The program's wait window, as its start-up installs it.
        promptkit::InstallWaitWindow();
        // Should the cancel not reach the wait, its time limit ends it.
        SaveSetting("Varigram", "Database", "ConnectionTimeout", "10");
        SaveSetting("Varigram", "Database", "CommandTimeout", "10");
    }
    void TearDown() override {
        installWaitWatcher(nullptr);
        SlicedChartWindowTest::TearDown();
    }
};

TEST_F(SlicedChartOnAStoppedServerTest, ASlicingWhoseWaitIsCancelledSaysNothingAndMakesNoChart) {
    FrmInput& w = startOnTheSlicedChart();
    openChartWindow(w);
    const std::string before = chartsAsShownNow();
    const std::size_t programBoxes = host.boxes.size();
    std::optional<StoppedServer> stopped;
    bool waited = false;
    openSlicingDetails(*link->window(), [&](QWidget& dialog) {
        using namespace tapline::testing;
        pickWithMouse(dialog, "cmbLabelsField", "Product");
        promptkit::clearShownBoxes();
        stopped.emplace(test::Servers().PostgresPid(), 30);
        whenShown("frmWait", [&waited](QWidget* wait) {
            waited = true;
            SaveScreenshot(*wait, "sliced_stopped_server_wait");
            QTest::mouseClick(wait->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
        });
        clickOn(dialog, "cmdOK");
    });
    stopped.reset();
    EXPECT_TRUE(waited) << "the fetch waited for the server";
    EXPECT_EQ(toldSince(programBoxes), std::vector<std::string>{}) << "a cancel says nothing";
    ASSERT_TRUE(WaitUntil([] { return chartGeometry().blnGeometryReady; }, kLongWait));
    EXPECT_EQ(chartsAsShownNow(), before);
    SaveScreenshot(*link->window(), "sliced_stopped_server_after_cancel");
}

}  // namespace
}  // namespace vg::testing
