// A damaged or truncated chart file gives the file name and the step in its message and
// never reads or writes outside an array.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/errors.h"
#include "tests/support/build_paths.h"
#include "tests/support/file_size_limit.h"
#include "tests/varigram/chartfile/chart_fixtures.h"
#include "varigram/chartfile/chart_file_replace.h"

namespace vg {
namespace {

std::string fixture(const std::string& name) { return vg::test::TestDataDir() + "/chartfile/" + name; }

std::string readFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct FaultCase {
    const char* file;
    int error;
    const char* inMessage;
};

class ChartFileFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ChartFileFault, FailsWithTheFileAndTheStep) {
    const FaultCase& tc = GetParam();
    WorkingChart c;
    const ChartReadResult r = LoadChartFile(fixture(tc.file), c, test::readOptions());
    EXPECT_EQ(r.status, ChartReadStatus::failed);
    EXPECT_EQ(r.errorNumber, tc.error);
    EXPECT_EQ(r.message.rfind(fixture(tc.file) + ":\r\n", 0), 0u) << r.message;
    EXPECT_NE(r.message.find(tc.inMessage), std::string::npos) << r.message;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ChartFileFault,
    ::testing::Values(FaultCase{"fault_truncated_108.vgc", errnum::kInputPastEndOfFile, "block 0 (\" xv \"), line 13"},
                      FaultCase{"fault_too_many_splits.vgc", errnum::kSubscriptOutOfRange,
                                "the number of splits is 51"},
                      FaultCase{"fault_bad_number.vgc", errnum::kTypeMismatch, "the header, line 4"},
                      FaultCase{"no_such_file.vgc", errnum::kFileNotFound, "File not found"},
                      // The fixture folder itself: a folder is not a chart file (it used to
                      // read as an empty file and fail past its end).
                      FaultCase{"", errnum::kPathFileAccessError, "a folder, not a file"}));

TEST(ChartFileFaults, MoreThanThirtyAddOnSlotsKeepTheFileInStep) {
    WorkingChart c;
    const ChartReadResult r = LoadChartFile(fixture("fault_32_addon_slots.vgc"), c, test::readOptions());
    ASSERT_EQ(r.status, ChartReadStatus::read) << r.message;
    ASSERT_EQ(r.notices.size(), 1u);
    EXPECT_EQ(r.notices[0].prompt, "Unable to read in all strDLLInfoString");
    EXPECT_EQ(r.notices[0].buttons, 48);
    EXPECT_EQ(c.strDLLInfoString[30], "Slot30\tdata");
    EXPECT_EQ(c.strpuColDescription[0], "Defects");
    EXPECT_EQ(c.strpuColDescription[1], "Sample");
}

// Counts beyond their arrays in each block that sizes or fills one.
TEST(ChartFileFaults, CountsBeyondTheirArraysAreRefused) {
    auto format = [](WorkingChart chart) {
        ChartWriteResult w;
        return FormatChartFile(chart, "c.vgc", test::writeOptions(), w);
    };
    const std::string single = format(test::richChart(-1, 12));
    const std::string pareto = format(test::richChart(0, 10, 1, 3));
    const struct {
        const std::string& good;
        const char* after;  // the lines before the count
        const char* count;  // the count as written
        const char* bad;    // the count put in its place
        const char* what;
    } cases[] = {
        {single, " newcapability \r\n", "2", "11", "tolerance pairs"},
        {single, " newreflines \r\n", "0", "-1", "reference-line segments"},
        {single, "graphtext2 - other graphtext no included above for compatibility\r\n", "3", "31",
         "further graph texts"},
        // Block 19 follows the three lines of block 18 (the partitions).
        {single, "\r\n3,-1\r\n-1\r\n", "20", "51", "the number of graph texts"},
        {single, "\r\n3,-1\r\n-1\r\n", "20", "-1", "the number of graph texts"},
        // Block 21 follows the last graph text of block 19 (block 20 has no lines).
        {pareto, "\r\n23,-23,11.5,0\r\n1\r\n", "3", "19", "the number of Pareto categories"},
    };
    for (const auto& tc : cases) {
        std::string bytes = tc.good;
        const auto at = bytes.find(tc.after);
        ASSERT_NE(at, std::string::npos) << tc.after;
        const auto start = at + std::string(tc.after).size();
        ASSERT_EQ(bytes.substr(start, std::string(tc.count).size() + 2), std::string(tc.count) + "\r\n") << tc.after;
        bytes.replace(start, std::string(tc.count).size(), tc.bad);
        WorkingChart c;
        const ChartReadResult r = ParseChartFile(bytes, "c.vgc", c, test::readOptions());
        EXPECT_EQ(r.status, ChartReadStatus::failed) << tc.what;
        EXPECT_EQ(r.errorNumber, errnum::kSubscriptOutOfRange) << tc.what;
        EXPECT_NE(r.description.find(tc.what), std::string::npos) << r.description;
    }
}

TEST(ChartFileFaults, HeaderSizesOutsideTheirRangeAreRefused) {
    const char* sig = "\"KVRS (C) SELVO CONSULTANCY, SAVE VERSION 1.07\"\r\n";
    const struct {
        const char* header;
        int error;
    } cases[] = {
        {"0,0,10,0,0,-5,0,0\r\n", errnum::kSubscriptOutOfRange},           // negative last index
        {"-3,0,10,0,0,3,0,0\r\n0,5,9\r\n", errnum::kSubscriptOutOfRange},  // more sub-groups than values
        {"-3,0,10,0,0,3,0,0\r\n0,5,-1\r\n", errnum::kSubscriptOutOfRange},
        {"0,0,10,0,0,32767,0,0\r\n", errnum::kInputPastEndOfFile},
    };
    for (const auto& tc : cases) {
        WorkingChart c;
        const ChartReadResult r = ParseChartFile(std::string(sig) + tc.header, "h.vgc", c, test::readOptions());
        EXPECT_EQ(r.status, ChartReadStatus::failed) << tc.header;
        EXPECT_EQ(r.errorNumber, tc.error) << r.message;
    }
}

// Every prefix of a valid file reads or fails cleanly, with the file name first.
TEST(ChartFileFaults, EveryTruncationFailsCleanly) {
    WorkingChart chart = test::richChart(-4, 6);
    ChartWriteResult w;
    const std::string good = FormatChartFile(chart, "c.vgc", test::writeOptions(), w);
    for (std::size_t n = 0; n < good.size(); n += 3) {
        WorkingChart c;
        const ChartReadResult r = ParseChartFile(good.substr(0, n), "cut.vgc", c, test::readOptions());
        if (r.status == ChartReadStatus::failed) {
            EXPECT_EQ(r.message.rfind("cut.vgc:\r\n", 0), 0u) << n;
            EXPECT_NE(r.errorNumber, 0);
        }
    }
}

TEST(ChartFileWriteFile, FailedSaveLeavesTheOldFileWhole) {
    const auto dir = std::filesystem::temp_directory_path() / ("vg_chartfile_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string name = (dir / "chart.vgc").string();
    WorkingChart chart = test::richChart(0, 3);
    ASSERT_EQ(WriteChartFile(name, chart, test::writeOptions()).errorNumber, 0);
    WorkingChart back;
    ASSERT_EQ(LoadChartFile(name, back, test::readOptions()).status, ChartReadStatus::read);
    const auto size = std::filesystem::file_size(name);

    chart.XData[1] = std::numeric_limits<Single>::infinity();  // cannot be written
    const ChartWriteResult failed = WriteChartFile(name, chart, test::writeOptions());
    EXPECT_EQ(failed.errorNumber, errnum::kOverflow);
    EXPECT_EQ(std::filesystem::file_size(name), size);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "no temporary file left";

    const ChartWriteResult noFolder = WriteChartFile((dir / "missing" / "c.vgc").string(), back, test::writeOptions());
    EXPECT_EQ(noFolder.errorNumber, errnum::kPathNotFound);
    std::filesystem::remove_all(dir);
}

// A write that fails after the temporary file exists (here at the file-size limit, as on a
// full disk) is reported and leaves the old file whole, with no temporary file beside it.
TEST(ChartFileWriteFile, WriteCutShortLeavesTheOldFileWholeAndNoTemporaryFile) {
    const auto dir = std::filesystem::temp_directory_path() / ("vg_chartfile_full_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string name = (dir / "chart.vgc").string();
    WorkingChart chart = test::richChart(0, 3);
    ASSERT_EQ(WriteChartFile(name, chart, test::writeOptions()).errorNumber, 0);
    const std::string old = readFile(name);

    chart.Title[0] = "changed";
    ChartWriteResult cut;
    {
        const vg::testing::FileSizeLimit limit(old.size() / 2);
        cut = WriteChartFile(name, chart, test::writeOptions());
    }
    EXPECT_NE(cut.errorNumber, 0);
    EXPECT_FALSE(cut.description.empty());
    EXPECT_EQ(readFile(name), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "no temporary file left";
    std::filesystem::remove_all(dir);
}

// Regression: renaming the new file over the old one replaced a read-only chart file as well.
TEST(ChartFileWriteFile, ReadOnlyFileIsRefusedAndKept) {
    const auto dir = std::filesystem::temp_directory_path() / ("vg_chartfile_ro_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string name = (dir / "chart.vgc").string();
    WorkingChart chart = test::richChart(0, 3);
    ASSERT_EQ(WriteChartFile(name, chart, test::writeOptions()).errorNumber, 0);
    const auto size = std::filesystem::file_size(name);
    std::filesystem::permissions(name, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);

    chart.Title[0] = "changed";
    const ChartWriteResult refused = WriteChartFile(name, chart, test::writeOptions());
    EXPECT_EQ(refused.errorNumber, errnum::kPathFileAccessError);
    EXPECT_NE(refused.description.find("read-only"), std::string::npos) << refused.description;
    EXPECT_EQ(std::filesystem::file_size(name), size);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "no temporary file left";

    std::filesystem::permissions(name, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_EQ(WriteChartFile(name, chart, test::writeOptions()).errorNumber, 0);
    std::filesystem::remove_all(dir);
}

// Web pages and images are replaced again and again in place: each replacement leaves the new
// bytes under the name with the old file's permissions, a hard link to the old file with the
// old bytes, a reader that opened the old file with the old bytes, and nothing else beside.
TEST(ChartFileWriteFile, OutputFilesReplacedInPlaceLeaveOnlyTheNewFile) {
    const auto dir = std::filesystem::temp_directory_path() / ("vg_output_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string name = (dir / "page.htm").string(), linked = (dir / "kept.htm").string();
    ReplaceOutputFile(name, "first");
    std::filesystem::permissions(name, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                           std::filesystem::perms::others_read);
    std::filesystem::create_hard_link(name, linked);
    std::ifstream reader(name, std::ios::binary);
    for (const std::string bytes : {"second, longer than the first", "third"}) {
        ReplaceOutputFile(name, bytes);
        EXPECT_EQ(readFile(name), bytes);
    }
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), "first");
    EXPECT_EQ(readFile(linked), "first");
    EXPECT_EQ(std::filesystem::status(name).permissions(), std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::owner_write |
                                                               std::filesystem::perms::others_read);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2) << "no temporary file left";
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vg
