// The program's unattended save run ("varigram /save") of a chart file whose link is sliced by a
// field that its PostgreSQL table does not have: the run opens the chart, refuses the field
// before the sliced statement goes to the server, says why, and saves the chart with the points
// it held.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tapline/attachment/cls_data.h"
#include "tapline/slicing/cls_slice.h"
#include "tapline/slicing/slicing_string.h"
#include "tests/support/build_paths.h"
#include "tests/support/run_chart.h"
#include "tests/support/scratch_databases.h"
#include "varigram/chartfile/chart_file_reader.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/externaldata/link_record.h"

namespace vg {
namespace {

namespace fs = std::filesystem;

class SlicedSaveRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vgslicedsaveXXXXXX").string();
        folder = mkdtemp(pattern.data());
        fs::create_directory(folder + "/tmp");
        db_ = std::make_unique<test::ScratchDatabase>(test::DatabaseKind::PostgreSQL);
        db_->execute({"CREATE TABLE \"Orders\" (\"OrderDate\" DATE, \"Qty\" INTEGER)",
                      "INSERT INTO \"Orders\" SELECT DATE '2009-01-01' + g, g % 7 FROM generate_series(0, 99) g"});
    }
    void TearDown() override {
        db_.reset();
        fs::remove_all(folder);
    }

    // A link of the data wizard to the orders database.
    std::unique_ptr<tapline::clsData> linkToOrders() {
        auto link = std::make_unique<tapline::clsData>();
        link->ExDataFileType = tapline::kSourceConnectionString;
        link->ExDataOtherBeforeFileName = db_->connectionString();
        link->ExDataStrCreateObjectName = "Tapline";
        return link;
    }

    // A chart of the values whose link is the slicing of the orders table with the settings.
    std::string slicedChart(const std::vector<float>& values, const tapline::SlicingSettings& settings) {
        const auto made = linkToOrders();
        tapline::clsData& link = *made;
        link.IsDataIn = true;
        tapline::SaveSlicingFromForm(settings, link);
        tapline::clsSlice slice(link);
        EXPECT_TRUE(slice.LoadSlicingIntoForm());
        slice.ApplySlicingToAttachment();
        WorkingChart chart = test::RunChartOf(values, "Orders");
        ReadExternalDataSettings(chart, link);
        chart.ExDataUpdateOnStartup = -1;
        const std::string path = folder + "/sliced orders.vgc";
        EXPECT_EQ(WriteChartFile(path, chart).errorNumber, 0);
        return path;
    }

    tapline::SlicingSettings settings() {
        tapline::SlicingSettings s;
        EXPECT_TRUE(tapline::LoadSlicingIntoForm(s, *linkToOrders()));
        s.strTable = "Orders";
        s.strLabelsField = "OrderDate";
        s.strLabelsFreq = "w";
        s.strCalcType = "Count";
        return s;
    }

    // Runs the program without a display, its settings and temporary files in the test's folder;
    // its exit code, and what it wrote to its error stream.
    std::pair<int, std::string> run(const std::string& arguments) {
        const std::string errors = folder + "/stderr.txt";
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME=" + folder +
                                    " XDG_CONFIG_HOME=" + folder + "/config XDG_DATA_HOME=" + folder +
                                    "/data XDG_RUNTIME_DIR=" + folder + " TMPDIR=" + folder + "/tmp '" +
                                    test::ProgramPath() + "' " + arguments + " >/dev/null 2>'" + errors + "'";
        const int status = std::system(command.c_str());
        std::ifstream in(errors, std::ios::binary);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::string(std::istreambuf_iterator<char>(in), {})};
    }

    std::string folder;
    std::unique_ptr<test::ScratchDatabase> db_;
};

// The same run of a slicing that the table can answer takes the weeks' counts: Thursday 1
// January 2009 to Sunday 4 January, thirteen whole weeks, Monday 6 April to Friday 10 April.
TEST_F(SlicedSaveRun, AChartSlicedByItsOwnFieldsTakesTheWeeksCounts) {
    const std::string chart = slicedChart(std::vector<float>(105, 1.0f), settings());
    const auto [exitCode, errors] = run("/save '" + chart + "'");
    EXPECT_EQ(exitCode, 0) << errors;
    WorkingChart saved;
    ASSERT_EQ(LoadChartFile(chart, saved).status, ChartReadStatus::read);
    std::vector<float> weeks(15, 7.0f);
    weeks.front() = 4.0f;
    weeks.back() = 5.0f;
    ASSERT_GE(saved.TNVal + 1, 15);
    for (Long i = 0; i < 15; ++i) EXPECT_EQ(saved.XData[i], weeks[std::size_t(i)]) << i;
}

TEST_F(SlicedSaveRun, AChartSlicedByASubSelectKeepsItsPoints) {
    std::vector<float> values;
    for (int i = 0; i < 105; ++i) values.push_back(float(i % 9 + 1));
    tapline::SlicingSettings s = settings();
    s.strCalcType = "Sum";
    s.strCalcField = "(select sum(\"Qty\") from \"Orders\")";
    const std::string chart = slicedChart(values, s);

    const auto [exitCode, errors] = run("/save '" + chart + "'");
    EXPECT_EQ(exitCode, 0) << errors;
    EXPECT_NE(errors.find("The slicing settings name the field \"(select sum(\"Qty\") from \"Orders\")\", which the "
                          "table \"Orders\" does not have; the chart keeps the data it holds."),
              std::string::npos)
        << errors;

    WorkingChart saved;
    ASSERT_EQ(LoadChartFile(chart, saved).status, ChartReadStatus::read);
    ASSERT_EQ(saved.TNVal + 1, 105);
    for (Long i = 0; i < 105; ++i) EXPECT_EQ(saved.XData[i], values[std::size_t(i)]) << i;
}

}  // namespace
}  // namespace vg
