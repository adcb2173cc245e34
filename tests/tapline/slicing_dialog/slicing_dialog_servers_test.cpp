// Slicing a PostgreSQL table from the dialog, as the data wizard's slicing step opens it: the
// user types the table and the labels field, chooses monthly labels and a count, and confirms;
// the link then reads a statement that gives each month's count of the fixture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <map>

#include "promptkit/preset_answers.h"
#include "shared/database/logic/connection.h"
#include "shared/database/logic/recordset.h"
#include "shared/database/qt_database.h"
#include "tapline/attachment/cls_data.h"
#include "tapline/slicing_dialog/frm_slicing.h"
#include "tapline/slicing_dialog/slicing_dialog_install.h"
#include "tapline/wizard/logic/connection_step.h"
#include "tests/support/scratch_databases.h"
#include "tests/tapline/attachment/tapline_test_support.h"
#include "tests/tapline/slicing_dialog/slicing_dialog_driving.h"

namespace vg::tapline {
namespace {

struct Order {
    int year, month, day;
};

// One to four orders a day from 20 December 2008 to 10 March 2009, across a year's end.
std::vector<Order> fixtureOrders() {
    std::vector<Order> orders;
    const QDate first(2008, 12, 20), last(2009, 3, 10);
    int n = 0;
    for (QDate d = first; d <= last; d = d.addDays(1))
        for (int k = 0; k <= n % 4; ++k) orders.push_back({d.year(), d.month(), d.day()}), ++n;
    return orders;
}

class SlicingDialogOnPostgreSQL : public testing::TaplineTest {
protected:
    void SetUp() override {
        TaplineTest::SetUp();
        promptkit::resetPresetAnswers();
        promptkit::setUnattended(true);
        db::InstallQtDatabaseBackend();
        db_ = std::make_unique<test::ScratchDatabase>(test::DatabaseKind::PostgreSQL);
        std::vector<std::string> fixture = {"CREATE TABLE \"Orders\" (\"OrderDate\" DATE, \"Qty\" INTEGER)"};
        char text[64];
        for (const Order& o : orders) {
            std::snprintf(text, sizeof text, "INSERT INTO \"Orders\" VALUES ('%04d-%02d-%02d', 1)", o.year, o.month,
                          o.day);
            fixture.push_back(text);
        }
        db_->execute(fixture);
        link.ExDataFileType = kSourceConnectionString;
        link.ExDataOtherBeforeFileName = db_->connectionString();
        InstallSlicingDialogWindow();
    }
    void TearDown() override {
        InstallSlicingDialog({});
        db_.reset();
        TaplineTest::TearDown();
    }

    // The month keys and counts worked out from the fixture.
    std::vector<std::pair<long long, long long>> monthCounts() const {
        std::map<long long, long long> counts;
        for (const Order& o : orders) ++counts[o.year * 100LL + o.month];
        return {counts.begin(), counts.end()};
    }

    const std::vector<Order> orders = fixtureOrders();
    std::unique_ptr<test::ScratchDatabase> db_;
    clsData link;
};

// Fills the dialog as a user does once it is up, saving a picture of it under Xvfb.
void answerDialog() {
    QTimer::singleShot(0, [] {
        frmSlicing* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<frmSlicing*>(w); d && d->isVisible()) dialog = d;
        ASSERT_NE(dialog, nullptr);
        using namespace testing;
        typeInto(controlOf<QComboBox>(*dialog, "cmbTable"), QStringLiteral("Orders"));
        typeInto(controlOf<QComboBox>(*dialog, "cmbLabelsField"), QStringLiteral("OrderDate"));
        clickOn(*dialog, "optMonthly");
        clickOn(*dialog, "optCount");
        const QString folder = qEnvironmentVariable("VG_SCREENSHOT_DIR");
        if (!folder.isEmpty() && QDir().mkpath(folder))
            dialog->grab().save(folder + QStringLiteral("/slicing_by_month.png"));
        clickOn(*dialog, "cmdOK");
    });
}

TEST_F(SlicingDialogOnPostgreSQL, SlicingByMonthGivesEachMonthsCount) {
    answerDialog();
    ASSERT_TRUE(RunSlicingDialog(link, {}));
    ASSERT_FALSE(link.ExDataSQL.empty());
    db::Connection connection;
    connection.Open(link.GetADOOpenString());
    db::Recordset rs;
    rs.Open(link.ExDataSQL, connection, db::adOpenStatic, db::adLockReadOnly, db::adCmdText);
    std::vector<std::pair<long long, long long>> points;
    for (; !rs.IsEOF(); rs.MoveNext())
        points.emplace_back(static_cast<long long>(rs.FieldValue(std::string("IndexField")).toDouble()),
                            static_cast<long long>(rs.FieldValue(std::string("DataField")).toDouble()));
    EXPECT_EQ(points, monthCounts()) << link.ExDataSQL;
    EXPECT_EQ(points.size(), 4u);
}

TEST_F(SlicingDialogOnPostgreSQL, CancellingLeavesTheLinkAsItWas) {
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<frmSlicing*>(w); d && d->isVisible()) testing::clickOn(*d, "cmdCancel");
    });
    const std::string before = link.ExDataSQL;
    EXPECT_FALSE(RunSlicingDialog(link, {}));
    EXPECT_EQ(link.ExDataSQL, before);
}

}  // namespace
}  // namespace vg::tapline
