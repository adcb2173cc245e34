// From the slicing dialog to a chart: a PostgreSQL table sliced by month in the dialog (its table
// and labels field chosen from the lists it fills from the database), the link's rows fetched
// into the working chart, and the chart drawn. The chart's points are the months' counts worked
// out from the fixture. Pictures of the dialog and the chart go to $VG_SCREENSHOT_DIR.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <map>

#include "platform/graphics/image_target.h"
#include "platform/graphics/painter_drawing.h"
#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "shared/addon_contract/addon_messages.h"
#include "shared/database/qt_database.h"
#include "tapline/attachment/attachment_services.h"
#include "tapline/attachment/cls_data.h"
#include "tapline/readers/block_reader.h"
#include "tapline/slicing/cls_slice.h"
#include "tapline/slicing_dialog/frm_slicing.h"
#include "tapline/slicing_dialog/slicing_dialog_install.h"
#include "tapline/wizard/logic/connection_step.h"
#include "tests/support/scratch_databases.h"
#include "tests/tapline/slicing_dialog/slicing_dialog_driving.h"
#include "tests/varigram/externaldata/external_data_test_support.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/externaldata/acquire_external_data.h"
#include "varigram/externaldata/link_record.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/recalculate.h"

namespace vg {
namespace {

// Falls back to the system's temporary folder when the variable is unset, and creates the folder
// with any missing parents, so callers can save into the path directly.
QString screenshotFolder() {
    const QString folder = qEnvironmentVariable("VG_SCREENSHOT_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    return folder;
}

// Swaps process-wide services for the test's own and fills a scratch PostgreSQL table, tallying
// the expected counts while it builds the rows. TearDown has to undo the swaps, because other
// tests in the same process share those services.
class SlicedChartOnPostgreSQL : public testing::ExternalDataTest {
protected:
    void SetUp() override {
        ExternalDataTest::SetUp();
        // Installing returns the settings that were in place before; TearDown hands them back.
        settings_ = installUserSettings(std::make_shared<MemoryUserSettings>());
        // Boxes are recorded and answered OK at once, so none waits for a user; their texts are
        // printed when a later assertion fails.
        SetAddOnMessageBox([this](const std::string& prompt, int, const std::string&) {
            addOnBoxes.push_back(prompt);
            return kAddOnAnswerOk;
        });
        promptkit::resetPresetAnswers();
        promptkit::setUnattended(true);
        // Drawing state is shared by the process, so it is cleared here to keep charts drawn
        // earlier from influencing this one.
        resetDrawingState();
        resetChartGeometry();
        resetChartViews();
        db::InstallQtDatabaseBackend();
        tapline::InstallSlicing();
        tapline::InstallSlicingDialogWindow();
        tapline::attachmentServices().readBlock = tapline::ReadBlock;
        db_ = std::make_unique<test::ScratchDatabase>(test::DatabaseKind::PostgreSQL);
        // Two to five orders a day from 25 November 2008 to 14 February 2009.
        std::vector<std::string> fixture = {"CREATE TABLE \"Orders\" (\"OrderDate\" DATE, \"Qty\" INTEGER)"};
        int n = 0;
        for (QDate d(2008, 11, 25); d <= QDate(2009, 2, 14); d = d.addDays(1))
            for (int k = 0; k <= 1 + n++ % 4; ++k) {
                // Each row is counted in the same step that writes its INSERT, so the expectation
                // follows the data whatever number of rows a day gets. The key for 25 November
                // 2008 is 2008 * 100 + 11 = 200811.
                ++expected[d.year() * 100 + d.month()];
                fixture.push_back("INSERT INTO \"Orders\" VALUES ('" + d.toString(Qt::ISODate).toStdString() + "', 1)");
            }
        db_->execute(fixture);
    }
    void TearDown() override {
        tapline::InstallSlicingDialog({});
        tapline::attachmentServices().readBlock = {};
        db_.reset();
        promptkit::resetPresetAnswers();
        SetAddOnMessageBox({});
        installUserSettings(settings_);
        ExternalDataTest::TearDown();
    }

    std::unique_ptr<test::ScratchDatabase> db_;
    std::map<int, int> expected;  // yyyymm -> the orders of the month
    std::vector<std::string> addOnBoxes;

private:
    std::shared_ptr<UserSettings> settings_;
};

// Once the dialog is up: the table and the labels field chosen from its lists (a date field
// brings monthly labels), the orders counted, a picture taken and OK pressed.
void sliceByMonthWhenShown(bool& answered) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, &answered] {
        tapline::frmSlicing* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<tapline::frmSlicing*>(w); d && d->isVisible()) dialog = d;
        if (!dialog) return;
        // Deletion is deferred because this lambda belongs to the timer's connection and is still
        // running. Stopping it as well keeps events handled during the clicks below from starting
        // a second pass.
        poll->deleteLater();
        poll->stop();
        using namespace tapline::testing;
        auto* table = dialog->findChild<QComboBox*>(QStringLiteral("cmbTable"));
        // A missing entry gives -1. Cancelling then ends the dialog instead of leaving it open
        // with nobody to answer, and the flag stays false.
        if (table->findText(QStringLiteral("Orders")) < 0) return clickOn(*dialog, "cmdCancel");
        pickWithMouse(table, QStringLiteral("Orders"));
        auto* labels = dialog->findChild<QComboBox*>(QStringLiteral("cmbLabelsField"));
        // The labels list depends on the table, so it is looked at only after the table has been
        // picked.
        if (labels->findText(QStringLiteral("OrderDate")) < 0) return clickOn(*dialog, "cmdCancel");
        pickWithMouse(labels, QStringLiteral("OrderDate"));
        clickOn(*dialog, "optCount");
        dialog->grab().save(screenshotFolder() + QStringLiteral("/sliced_chart_dialog.png"));
        // Read before OK is pressed, while the dialog is still up. The test never clicks this
        // button itself, so a checked state comes from choosing the date field.
        answered = dialog->findChild<QRadioButton*>(QStringLiteral("optMonthly"))->isChecked();
        clickOn(*dialog, "cmdOK");
    });
    poll->start(20);
}

// The settings travel from chart to link, through the dialog, and back to the chart; the fetch
// then fills the chart's points, which are compared before anything is drawn.
TEST_F(SlicedChartOnPostgreSQL, SlicingByMonthFromTheDialogChartsEachMonthsCount) {
    WorkingChart& c = workingChart();
    SetNewChartDefaults(c);
    c.CType = chart_type::kRun;
    // The source type and connection string have to be on the chart before its settings are sent
    // to the link, since the dialog works from the link.
    c.ExDataFileType = tapline::kSourceConnectionString;
    c.ExDataOtherBeforeFileName = db_->connectionString();
    tapline::clsData link;
    SendExternalDataSettings(c, link);

    bool monthly = false;
    sliceByMonthWhenShown(monthly);
    ASSERT_TRUE(tapline::RunSlicingDialog(link, {})) << ::testing::PrintToString(addOnBoxes);
    EXPECT_TRUE(monthly) << "a date field as labels selects monthly labels";
    // Brings the dialog's answers back to the chart; the SQL checked next shows that they arrived.
    ReadExternalDataSettings(c, link);
    ASSERT_FALSE(c.ExDataSQL.empty());

    AcquireRequest fetch;
    fetch.strBaseIndex = c.ExDataStartIndex;
    fetch.objData = &link;
    ASSERT_EQ(AcquireExternalData(fetch), ExternalDataOutcome::fitted)
        << coreState().lngErrorCode << ::testing::PrintToString(addOnBoxes) << c.ExDataSQL;
    // TNVal is the index of the last point, so four months mean 3. A mismatch stops the test
    // before the loop reads points that do not exist.
    ASSERT_EQ(c.TNVal + 1, Long(expected.size()));
    const char* months[] = {"Nov 2008", "Dec 2008", "Jan 2009", "Feb 2009"};
    int point = 0;
    // The map runs in key order, which is also date order: 200812 comes before 200901, matching
    // the order of the labels above.
    for (const auto& [month, count] : expected) {
        EXPECT_FLOAT_EQ(c.XData.at(point), Single(count)) << month;
        EXPECT_EQ(c.HAxL[point], months[point]) << month;
        ++point;
    }

    // The chart as drawn: its title and its four points on the picture.
    c.TitleFName = c.VAxisFName = c.HAxisFName = c.HAxLFName = c.LAxisFName = c.StatsFName = c.GTextFName = "arial";
    RecalculateWithAutoScales(c, kRecalcFreshScale + kRecalcLimits);
    ImageTarget picture(800, 500);
    picture.SetScaleMode(kScalePixels);
    // Starting last at -1 means a draw that reports no points cannot pass the check against TNVal.
    Integer first = 0, last = -1;
    DrawChart(picture, first, last, DrawChartRequest{});
    EXPECT_EQ(last, c.TNVal);
    const QString file = screenshotFolder() + QStringLiteral("/sliced_chart.png");
    ASSERT_TRUE(picture.image().save(file)) << file.toStdString();
    int darkPixels = 0;
    // Every second pixel in both directions is sampled, 400 by 250 or 100,000 in all for an 800 by
    // 500 picture, so the threshold of 500 asks for more than half a percent of dark samples. An
    // all-white picture gives 0.
    for (int y = 0; y < picture.image().height(); y += 2)
        for (int x = 0; x < picture.image().width(); x += 2) darkPixels += qGray(picture.image().pixel(x, y)) < 96;
    EXPECT_GT(darkPixels, 500) << "the chart is drawn, not a blank picture";
}

}  // namespace
}  // namespace vg
