// The data wizard from the main window's File menu on a table of the PostgreSQL server, when the
// server stops answering (SIGSTOP) at the table step, or as the user finishes: the user cancels
// the wait, or its time limit passes. Neither is told as an empty table: a cancel says nothing
// more, a failure its reason once, and the step keeps the user until the server answers again; an
// attach whose first read does not stand leaves no password and no new name behind. The tests run
// alone, since they stop a server the other tests use.
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "shared/passwords/connection_passwords.h"
#include "tests/support/stopped_server.h"
#include "tests/support/test_servers.h"
#include "tests/tapline/wizard/attach_walk.h"
#include "tests/tapline/wizard/password_file.h"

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
    std::string attachment() const { return window->statusPanel(QStringLiteral("attachment"))->text().toStdString(); }

    // The server stops answering as the user clicks, until the wait that follows is over.
    void stopServer() { stopped_ = std::make_unique<StoppedServer>(test::Servers().PostgresPid(), 30); }
    void serverAnswers() { stopped_.reset(); }
    // The user cancels the next wait, which must be the first read of the attach: the data
    // wizard and its slicing dialog have closed. The server answers again.
    void cancelTheNextWait(const std::string& shot) {
        whenShown("frmWait", [this, shot](QWidget* wait) {
            EXPECT_EQ(shownWindow("frmTapline"), nullptr) << "the wait is the data wizard's own";
            EXPECT_EQ(shownWindow("frmSlicing"), nullptr) << "the wait is the slicing dialog's own";
            SaveScreenshot(*wait, shot.c_str());
            click(control(*wait, "cmdCancel"));
            serverAnswers();
        });
    }

private:
    std::unique_ptr<StoppedServer> stopped_;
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

// How the first read of a new attach goes, after the data wizard's Finish or the slicing dialog's
// Create New Chart.
enum class FirstRead { cancelled, failed, succeeded };
// What the user's store holds for the connection before the attach.
enum class KeptBefore { nothing, anOlderPassword };
// Where the attach ends.
enum class Ending { wizardFinish, slicingCreateNewChart };

struct FirstReadCase {
    const char* name;
    Ending ending;
    FirstRead read;
    KeptBefore kept;
};

// A new attach is undone when its first read is cancelled or fails; the password typed for it
// goes with it, the chart keeps its name (a sliced attach names it), and the store holds what it
// held before, an older password another chart's link keeps for the same connection included. An
// attach that reads its rows keeps the password typed, in the connection's one entry.
TEST_F(AttachStoppedServerTest, AnAttachUndoneAtItsFirstReadLeavesThePasswordStoreAndTheChartsNameAsTheyWere) {
    const FirstReadCase cases[] = {
        {"cancelled_new", Ending::wizardFinish, FirstRead::cancelled, KeptBefore::nothing},
        {"cancelled_over_older", Ending::wizardFinish, FirstRead::cancelled, KeptBefore::anOlderPassword},
        {"failed_new", Ending::wizardFinish, FirstRead::failed, KeptBefore::nothing},
        {"failed_over_older", Ending::wizardFinish, FirstRead::failed, KeptBefore::anOlderPassword},
        {"succeeded_new", Ending::wizardFinish, FirstRead::succeeded, KeptBefore::nothing},
        {"succeeded_over_older", Ending::wizardFinish, FirstRead::succeeded, KeptBefore::anOlderPassword},
        {"sliced_cancelled_new", Ending::slicingCreateNewChart, FirstRead::cancelled, KeptBefore::nothing},
        {"sliced_cancelled_over_older", Ending::slicingCreateNewChart, FirstRead::cancelled,
         KeptBefore::anOlderPassword},
    };
    start();
    Road road{"UndoneAttach",
              Source::PostgreSQL,
              {"day", "line", "width"},
              {{"1", "A", "10.5"}, {"2", "B", "11.25"}, {"3", "A", "9.75"}},
              toReady({mark("index", {"day"}), pass("labels"), mark("data", {"width"})}, false),
              {}};
    const std::string server = makeSource(road);
    const std::size_t pwd = server.find("Pwd=");
    ASSERT_NE(pwd, std::string::npos) << "the road types a password";
    const std::string typed = server.substr(pwd + 4, server.find(';', pwd) - pwd - 4);
    const std::string withOlderPassword =
        server.substr(0, pwd + 4) + "an-older-password" + server.substr(pwd + 4 + typed.size());
    // The rows of this view come slowly, and only the first read asks for them: the slicing dialog
    // reads the server's catalogue, so that the server goes on answering up to Create New Chart.
    db_->execute({"CREATE VIEW slow_plant AS SELECT p.* FROM plant p CROSS JOIN (SELECT pg_sleep(30)) AS pause"});

    for (const FirstReadCase& one : cases) {
        SCOPED_TRACE(one.name);
        const PasswordFile passwords(folder + "/passwords_" + one.name);
        if (one.kept == KeptBefore::anOlderPassword) {
            ASSERT_TRUE(KeepTypedConnectionPasswords(withOlderPassword).failure.empty());
        }
        const PasswordFile::Entries before = passwords.contents();
        const std::string nameBefore = workingChart().strVarigramFileName;
        takeBoxes();

        const std::string shot = std::string("first_read_") + one.name;
        if (one.ending == Ending::wizardFinish) {
            walkOn(road, server, "", "mnufileitem_10", [&] {
                if (one.read == FirstRead::succeeded) return;
                stopServer();
                if (one.read == FirstRead::cancelled) cancelTheNextWait(shot + "_wait");
            });
            serverAnswers();
        } else {
            ASSERT_EQ(one.read, FirstRead::cancelled) << "the slow view is cancelled";
            whenShown("frmConnWizard", [server](QWidget* conn) { connectTo(*conn, Source::PostgreSQL, server, true); });
            bool sliced = false;
            whenShown("frmSlicing", [&](QWidget* slicing) {
                pick(*slicing, "cmbTable", "slow_plant");
                pick(*slicing, "cmbLabelsField", "line");
                click(control(*slicing, "optCount"));
                cancelTheNextWait(shot + "_wait");
                sliced = true;
                click(control(*slicing, "cmdOK"));
            });
            choose("mnuFile", "mnufileitem_10");
            EXPECT_TRUE(sliced);
        }
        SaveScreenshot(*window, (shot + "_chart_after").c_str());

        const std::vector<std::string> told = takeBoxes();
        const PasswordFile::Entries after = passwords.contents();
        switch (one.read) {
            case FirstRead::cancelled:
                EXPECT_EQ(told, std::vector<std::string>{}) << "a cancel says nothing more";
                EXPECT_EQ(attachment(), "No Attachment");
                EXPECT_EQ(workingChart().strVarigramFileName, nameBefore) << "the chart keeps its name";
                EXPECT_EQ(after, before);
                break;
            case FirstRead::failed:
                ASSERT_EQ(told.size(), 1u) << "the failure is told once";
                EXPECT_EQ(told[0].rfind("ReadFieldsDatabase:", 0), 0u) << told[0];
                EXPECT_EQ(attachment(), "No Attachment");
                EXPECT_EQ(workingChart().strVarigramFileName, nameBefore) << "the chart keeps its name";
                EXPECT_EQ(after, before);
                break;
            case FirstRead::succeeded:
                EXPECT_EQ(told, std::vector<std::string>{});
                EXPECT_NE(attachment(), "No Attachment");
                EXPECT_EQ(workingChart().TNVal, 2);
                ASSERT_EQ(after.size(), 1u) << "the connection's one entry";
                if (!before.empty()) {
                    EXPECT_EQ(after.begin()->first, before.begin()->first);
                }
                EXPECT_EQ(after.begin()->second, typed);
                break;
        }
        // The next case begins on a chart of its own, without the attach.
        if (attachment() != "No Attachment") choose("mnuFile", "mnufileitem_0");
        ASSERT_EQ(attachment(), "No Attachment");
    }
}

}  // namespace
}  // namespace vg::testing
