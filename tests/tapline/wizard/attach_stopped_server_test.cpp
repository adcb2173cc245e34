// The data wizard from the main window's File menu on a table of the PostgreSQL server, when the
// server stops answering (SIGSTOP) at the table step: Next reads the table's records, and the
// user cancels the wait, or its time limit passes. Neither is told as an empty table: a cancel
// says nothing more, a failure its reason once, and the step keeps the user until the server
// answers again. The test runs alone, since it stops a server the other tests use.
#include <QTest>
#include <string>
#include <vector>

#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "tests/support/stopped_server.h"
#include "tests/support/test_servers.h"
#include "tests/tapline/wizard/attach_walk.h"

namespace vg::testing {
namespace {

using namespace attach_walk;

class AttachStoppedServerTest : public AttachWalkFixture {
protected:
    void SetUp() override {
        AttachWalkFixture::SetUp();
        SaveSetting("Varigram", "Database", "ConnectionTimeout", "2");
        SaveSetting("Varigram", "Database", "CommandTimeout", "2");
        promptkit::clearShownBoxes();
    }
    static std::vector<std::string> takeBoxes() { return takeShownBoxTexts(); }
};

TEST_F(AttachStoppedServerTest, AStoppedServerAtTheTableStepIsCancelledQuietlyOrToldOnceNeverAnEmptyTable) {
    start();
    Road road{"StoppedServer", Source::PostgreSQL, {"id", "width"}, {}, {}, {}};
    for (int i = 1; i <= 40; ++i) road.rows.push_back({std::to_string(i), std::to_string(i) + ".5"});
    const std::string server = makeSource(road);
    whenShown("frmConnWizard", [server](QWidget* conn) { connectTo(*conn, Source::PostgreSQL, server); });
    onTheTableStep([&](QWidget& w) {
        pick(w, "cmbTable", "plant");
        takeBoxes();
        {
            const StoppedServer stopped(test::Servers().PostgresPid(), 30);
            // The user cancels the wait for the records.
            whenShown("frmWait", [](QWidget* wait) {
                SaveScreen("stopped_server_wait");
                click(control(*wait, "cmdCancel"));
            });
            press(w, Press::Click);
            EXPECT_EQ(takeBoxes(), std::vector<std::string>{}) << "a cancel says nothing more";
            ASSERT_EQ(stepOnScreen(w), "table");
            EXPECT_FALSE(grid(w)->isVisible());
            // Nobody cancels: the time limit ends the wait, and the failure is told once.
            press(w, Press::Click);
            const std::vector<std::string> told = takeBoxes();
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0].rfind("ReadFieldsDatabase:", 0), 0u) << told[0];
            ASSERT_EQ(stepOnScreen(w), "table");
            SaveScreenshot(w, "stopped_server_table_step");
        }
        // The server answers again: Next reads its 40 records.
        press(w, Press::Click);
        EXPECT_EQ(takeBoxes(), std::vector<std::string>{});
        EXPECT_EQ(stepOnScreen(w), "index");
        EXPECT_EQ(grid(w)->model()->rowCount(), 40);
    });
    EXPECT_EQ(window->statusPanel(QStringLiteral("attachment"))->text().toStdString(), "No Attachment");
}

}  // namespace
}  // namespace vg::testing
