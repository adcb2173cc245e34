// The data wizard run end to end on a database of each kind: the user's marks on the real
// window, Finish writing the link's SQL clause in the database's own quoting, and the block
// reader fetching that block with it. Under Xvfb, pictures of the ready step and the SQL step.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <memory>

#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "shared/database/qt_database.h"
#include "tapline/attachment/attachment_services.h"
#include "tapline/readers/block_reader.h"
#include "tapline/wizard/frm_tapline.h"
#include "tapline/wizard/preview_model.h"
#include "tests/support/scratch_databases.h"
#include "tests/support/screenshots.h"
#include "tests/tapline/attachment/tapline_test_support.h"
#include "tests/tapline/readers/block_text.h"
#include "tests/tapline/wizard/fake_connection_wizard.h"
#include "tests/tapline/wizard/wizard_test_support.h"

namespace vg::tapline {
namespace {

using testing::RegisteredConn;
using Conn = testing::FakeConn<true>;

// The table T with its names in their letter case, its records stored out of index order so
// that the sort shows.
std::vector<std::string> tableT(test::DatabaseKind kind) {
    // SQLite and the remaining kinds take the standard double quotes here, while the wizard's own
    // clause for SQLite uses square brackets (see expectedClause). SQLite reads both forms as the
    // same name.
    const std::string q = kind == test::DatabaseKind::MariaDB ? "`" : "\"";
    const auto name = [&q](const char* n) { return q + n + q; };
    // The records go in as 3, 1, 2, and the Note column is never marked by the user's run. It must
    // stay out of an ordinary clause and turn up only where a run of several charts asks for every
    // field.
    return {"CREATE TABLE " + name("T") + " (" + name("ID") + " INTEGER, " + name("Date") + " VARCHAR(12), " +
                name("X1") + " DOUBLE PRECISION, " + name("X2") + " DOUBLE PRECISION, " + name("Note") + " VARCHAR(8))",
            "INSERT INTO " + name("T") +
                " VALUES (3, '25 Jan 2000', 3.5, 30, 'c'), (1, '23 Jan 2000', 1.5, 10, 'a'), "
                "(2, '24 Jan 2000', 2.5, 20, 'b')"};
}
// One group for each marked field, in the order index, label, X1, X2, with the three records
// inside each group sorted by ID. Changing a value in tableT means changing it here and in the
// descending block further down.
const char* const kBlockOfT = "1,2,3 | 23 Jan 2000,24 Jan 2000,25 Jan 2000 | 1.5,2.5,3.5 | 10,20,30";

class WizardRunTest : public testing::TaplineTest, public ::testing::WithParamInterface<test::DatabaseKind> {
protected:
    void SetUp() override {
        TaplineTest::SetUp();
        promptkit::resetPresetAnswers();
        promptkit::setUnattended(true);
        db::InstallQtDatabaseBackend();
        // attachmentServices() hands out shared state, so the reader found here is kept and put
        // back in TearDown. Otherwise ReadBlock would stay installed for whatever test runs next.
        previousReader_ = attachmentServices().readBlock;
        attachmentServices().readBlock = ReadBlock;
        db_ = std::make_unique<test::ScratchDatabase>(GetParam());
        db_->execute(tableT(GetParam()));
        // The answer runs at Show, not here, and reaches db_ through the fixture. So db_ has to
        // exist from the time the wizard shows the connection step until hookup_ is gone.
        hookup_ = std::make_unique<RegisteredConn<>>("Hookup.clsConn", [this](Conn& conn) {
            conn.ExDataFileType = kSourceConnectionString;
            conn.ExDataOtherBeforeFileName = db_->connectionString();
        });
    }
    void TearDown() override {
        // Destroying the registration puts an empty factory under the class name. It goes before
        // db_, because its answer still dereferences db_.
        hookup_.reset();
        db_.reset();
        attachmentServices().readBlock = previousReader_;
        promptkit::resetPresetAnswers();
        TaplineTest::TearDown();
    }

    std::unique_ptr<frmTapline> open() { return testing::OpenWizardOn(link, {900, 600}); }
    template <class W>
    static W* find(QWidget& w, const char* name) {
        return testing::FindControl<W>(w, name);
    }
    static void mark(frmTapline& w, const char* field) { testing::ClickLine(w, field); }
    static Long step(frmTapline& w) { return w.wizard().positions().currentStep(); }
    // The user's run: table T, index ID, labels Date, data X1 and X2 as a sub-group chart,
    // every other step as it comes, up to the ready step.
    void runToReadyStep(frmTapline& w) {
        testing::ChooseTable(w, "T");
        // At most twenty presses of Next: a wizard that refuses to leave a step ends the loop and
        // fails the check below instead of hanging the test.
        for (int guard = 0; guard < 20 && step(w) != kStepReady; ++guard) {
            switch (step(w)) {
                case kStepIndex: mark(w, "ID"); break;
                case kStepLabels: mark(w, "Date"); break;
                case kStepDataFields:
                    mark(w, "X1");
                    mark(w, "X2");
                    break;
                case kStepChartType: testing::Click(w, "optChartType(0)"); break;
                case kStepUpdating: testing::Click(w, "optUpdating(0)"); break;
                default: break;
            }
            testing::Click(w, "cmdNext");
        }
        // ASSERT_EQ returns from the enclosing function, which is why this helper is void. On
        // failure it leaves this helper only.
        ASSERT_EQ(step(w), kStepReady);
    }
    // The clause as the database's quoting writes it.
    static std::string expectedClause(test::DatabaseKind kind) {
        // For SQLite the result is "Select  [T].[ID], [T].[Date], [T].[X1], [T].[X2] from [T]
        // ORDER BY [T].[ID] ". The two spaces after Select and the one at the end matter, as the
        // tests compare the whole text.
        const char* open = kind == test::DatabaseKind::SQLite ? "[" : kind == test::DatabaseKind::MariaDB ? "`" : "\"";
        const char* close = kind == test::DatabaseKind::SQLite ? "]" : open;
        const auto q = [&](const char* name) { return std::string(open) + name + close; };
        const std::string t = q("T");
        return "Select  " + t + "." + q("ID") + ", " + t + "." + q("Date") + ", " + t + "." + q("X1") + ", " + t + "." +
               q("X2") + " from " + t + " ORDER BY " + t + "." + q("ID") + " ";
    }

    // Belongs to the fixture so that it outlives the window, which is a local of each test and
    // writes its results here.
    clsData link;
    std::unique_ptr<test::ScratchDatabase> db_;
    std::unique_ptr<RegisteredConn<>> hookup_;

private:
    std::function<Value(clsData&, const std::string&, Integer)> previousReader_;
};

TEST_P(WizardRunTest, FinishWritesTheClauseInTheDatabasesQuotingAndTheBlockReaderFetchesIt) {
    auto w = open();
    runToReadyStep(*w);
    EXPECT_TRUE(link.ExDataSQL.empty()) << "the clause is written by Finish only";
    testing::Click(*w, "cmdFinish");
    EXPECT_TRUE(w->wizard().blnFinished);
    EXPECT_TRUE(w->unloaded());
    EXPECT_EQ(link.ExDataSQL, expectedClause(GetParam()));
    EXPECT_EQ(link.CType, -3);
    // Two fields, X1 and X2, were marked as data, so a sub-group holds two values.
    EXPECT_EQ(link.SubGroupSampeSize, 2);
    EXPECT_EQ(link.Title[0], "T (Means)") << "no file name for a server; the table";
    EXPECT_EQ(link.Title[1], "T (Ranges)");
    EXPECT_EQ(link.HAxis, "Date") << "a database's heading is the field's name";
    EXPECT_EQ(link.VAxis[0], "X1");
    EXPECT_FALSE(link.OnlyImport);
    // The "?" is the fallback for a missing setting, so reading "0" shows that a value was really
    // stored.
    EXPECT_EQ(GetSetting(kTaplineName, "AdvancedDLL", "BlanksAreZero", "?"), "0");

    const Value block = link.GetArray("", 0);
    EXPECT_FALSE(link.cancelled());
    EXPECT_EQ(testing::blockText(block), kBlockOfT);
}

TEST_P(WizardRunTest, ScreenshotOfTheReadyAndSqlStepsWithAUserAfterPartKeptAtFinish) {
    auto w = open();
    runToReadyStep(*w);
    vg::testing::SaveScreenshot(*w, ("wizard_ready_step_" + test::KindName(GetParam())).c_str());
    // The SQL step lies beyond the ready step, so Next is pressed further, again with a bound.
    for (int guard = 0; guard < 10 && step(*w) != kStepSql; ++guard) testing::Click(*w, "cmdNext");
    ASSERT_EQ(step(*w), kStepSql);
    const std::string clause = expectedClause(GetParam());
    // Cuts before the space in front of ORDER BY, so the select part ends with the quoted table
    // name and no blank.
    const std::string select = clause.substr(0, clause.find(" ORDER BY"));
    auto* selectBox = find<QTextEdit>(*w, "txtSQLSelect");
    auto* after = find<QTextEdit>(*w, "txtSQLAfter");
    EXPECT_EQ(selectBox->toPlainText().toStdString(), select);
    selectBox->setFocus();
    QTest::keyClicks(selectBox, QStringLiteral("x"));
    EXPECT_EQ(selectBox->toPlainText().toStdString(), select) << "the select part cannot be edited";
    EXPECT_FALSE(after->isEnabled());
    testing::Click(*w, "chkUserSQL");
    ASSERT_TRUE(after->isEnabled());
    // " from " is six characters long and the quoted T three, so the substring gives "[T]" on
    // SQLite and the whole reads "ORDER BY [T].[X2] DESC". The 3 holds only while the table's name
    // is a single letter.
    const std::string sortByX2 = "ORDER BY " + clause.substr(clause.find(" from ") + 6, 3) + "." +
                                 (GetParam() == test::DatabaseKind::SQLite    ? "[X2]"
                                  : GetParam() == test::DatabaseKind::MariaDB ? "`X2`"
                                                                              : "\"X2\"") +
                                 " DESC";
    after->setFocus();
    // With everything selected, the typed text replaces the after-part instead of being added to
    // it.
    after->selectAll();
    QTest::keyClicks(after, QString::fromStdString(sortByX2));
    testing::Click(*w, "cmdSQLView");
    // X2 is 30 for ID 3, the highest, so a descending sort puts that record first. Sorted by ID
    // the cell would show 1.
    EXPECT_EQ(w->wizard().grid.text(1, 1), "3") << "the view reads with the typed after-part";
    // The length drops the clause's last character, its trailing space, leaving "ORDER BY
    // [T].[ID]" on SQLite. Viewing the data has used the typed text without storing it.
    EXPECT_EQ(w->wizard().sqlAfterPart(),
              clause.substr(clause.find("ORDER BY"), clause.size() - clause.find("ORDER BY") - 1))
        << "the kept after-part stays until the step is left";
    vg::testing::SaveScreenshot(*w, ("wizard_sql_step_" + test::KindName(GetParam())).c_str());
    testing::Click(*w, "cmdFinish");
    ASSERT_TRUE(w->wizard().blnFinished);
    EXPECT_EQ(link.ExDataUserSQL, -1);
    // Finish is pressed on the SQL step itself, so it must take over the typed text. One space
    // joins the two parts and one closes the clause.
    EXPECT_EQ(link.ExDataSQL, select + " " + sortByX2 + " ");
    EXPECT_EQ(testing::blockText(link.GetArray("", 0)),
              "3,2,1 | 25 Jan 2000,24 Jan 2000,23 Jan 2000 | 3.5,2.5,1.5 | 30,20,10");
}

TEST_P(WizardRunTest, TheFirstChartOfARunReadsEveryFieldWithAClauseLeftAsItIs) {
    // Set before the window opens, so the wizard works for a run of several charts from its first
    // step.
    link.blnUseForMultipleMake = true;
    auto w = open();
    runToReadyStep(*w);
    testing::Click(*w, "cmdFinish");
    ASSERT_TRUE(w->wizard().blnFinished);
    const std::string clause = expectedClause(GetParam());
    const std::size_t from = clause.find(" from ");
    // Takes what stands between the last ", " and " from ", the quoted X2: "[T].[X2]" on SQLite.
    // The +2 and -2 leave out the comma and its space.
    const std::string x2 = clause.substr(clause.rfind(", ", from) + 2, from - clause.rfind(", ", from) - 2);
    std::string note = x2;
    // The two characters before the closing quote are the name X2, so "[T].[X2]" becomes
    // "[T].[Note]" whatever quotes the database uses.
    note.replace(note.size() - 3, 2, "Note");
    EXPECT_EQ(link.ExDataSQL, clause.substr(0, from) + ", " + note + clause.substr(from))
        << "every field of the table, so that each chart of the run finds its own";
    EXPECT_TRUE(link.ExDatablnTrueUserSQLDoNotChange) << "the later charts leave the clause as it is";
    ASSERT_TRUE(link.vMultiMakeFields.isArray());
    // Only the marked data fields are listed here, whereas the clause and vMultiFieldNames also
    // hold Note.
    ASSERT_EQ(link.vMultiMakeFields.array().count(), 2);
    EXPECT_EQ(link.vMultiMakeFields.array().at(1).toText(), "X2");
    // A tab stands before every name, the first included, so splitting at the tabs gives an empty
    // item 0 and ID as item 1.
    EXPECT_EQ(link.vMultiFieldNames.toText(), "\tID\tDate\tX1\tX2\tNote");
}

// KindName also ends the names of the pictures. GoogleTest needs these suffixes to be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Databases, WizardRunTest, ::testing::ValuesIn(test::AllDatabaseKinds()),
                         [](const auto& c) { return test::KindName(c.param); });

}  // namespace
}  // namespace vg::tapline
