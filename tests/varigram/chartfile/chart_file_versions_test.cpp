// Files of each of the five save versions read with the differences between the versions.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/build_paths.h"
#include "tests/varigram/chartfile/chart_fixtures.h"

namespace vg {
namespace {

// Reads chart files of several save versions, from disk or from bytes in memory, and checks the
// resulting chart and the read context. The load helper joins a name to the test data directory
// and runs LoadChartFile into a chart the test owns, while tests that build or alter bytes call
// ParseChartFile directly. Both ways take the same test::readOptions(), so the reader starts from
// the same blank chart. Most tests assert the status before looking at fields, because the fields
// mean little after a refused read.
std::string fixture(const std::string& name) { return vg::test::TestDataDir() + "/chartfile/" + name; }

ChartReadResult load(const std::string& name, WorkingChart& chart) {
    return LoadChartFile(fixture(name), chart, test::readOptions());
}

// A flag of -1 marks a block as absent. The upper bound is itself a valid index, so the loop
// includes it; a single flag with another value gives false.
bool allBlocksMissing(const ChartReadContext& ctx) {
    for (int k = 0; k <= kMissingBlockFlagUpper; ++k)
        if (ctx.MissingBlockFlags[k] != -1) return false;
    return true;
}

TEST(ChartFileVersions, Version103NumbersItsLabelsAndMakesOneSplit) {
    WorkingChart c;
    const ChartReadResult r = load("version_103.vgc", c);
    ASSERT_EQ(r.status, ChartReadStatus::read) << r.message;
    EXPECT_EQ(r.context.version, SaveVersion::v103);
    EXPECT_TRUE(r.oldVersionNotice);
    EXPECT_EQ(r.warnings, 0);
    // TNVal is the highest index, not a count: 2 means three values, 0 to 2, so HAxL[2] and
    // XData[2] below are the last ones.
    EXPECT_EQ(c.TNVal, 2);
    EXPECT_EQ(c.HAxlV, 0);
    EXPECT_EQ(r.context.blnAllScalesAuto, 0);
    EXPECT_EQ(c.HAxL[0], "1");
    EXPECT_EQ(c.HAxL[2], "3");
    EXPECT_EQ(c.XData[2], .5f);
    EXPECT_EQ(c.XDataI[2], 0);
    EXPECT_EQ(c.SplitP, 1);
    // The one split holds 3, which is TNVal + 1: split positions count points from 1, while the
    // data arrays count from 0.
    EXPECT_EQ(c.Split[1], 3);
    EXPECT_EQ(c.HAxisTitle, "Batch");
    // The chart takes the whole path given to LoadChartFile, directory included.
    EXPECT_EQ(c.strVarigramFileName, fixture("version_103.vgc"));
    EXPECT_TRUE(c.blnVarigramFileNameSetByUser);
    EXPECT_TRUE(allBlocksMissing(r.context));
}

TEST(ChartFileVersions, Version105ReadsTheAllScalesFieldAndKeepsNamedLabels) {
    WorkingChart c;
    const ChartReadResult r = load("version_105.vgc", c);
    ASSERT_EQ(r.status, ChartReadStatus::read) << r.message;
    EXPECT_TRUE(r.oldVersionNotice);
    EXPECT_EQ(r.context.blnAllScalesAuto, -1);
    EXPECT_EQ(c.CType, -1);
    EXPECT_EQ(c.sngMaxScaleValue[0], 1.5e7f);
    EXPECT_EQ(c.XData[0], -2.25f);
    EXPECT_EQ(c.HAxL[1], "2 Mar 2004");
    EXPECT_EQ(c.Split[1], 2);
}

TEST(ChartFileVersions, Version106tHasASplitSummaryWithoutRunFlags) {
    WorkingChart c;
    const ChartReadResult r = load("version_106t.vgc", c);
    ASSERT_EQ(r.status, ChartReadStatus::read) << r.message;
    EXPECT_FALSE(r.oldVersionNotice);
    EXPECT_EQ(c.CType, -3);
    EXPECT_EQ(c.NSam, 1);
    // For type -3 the plotted points are the sub-groups, so GVMax follows NSam; 1 means two
    // sub-groups.
    EXPECT_EQ(c.GVMax, 1);
    EXPECT_EQ(c.sngMaxScaleValue[1], 5.0f);
    EXPECT_EQ(c.HAxL[0], "1");  // numbered labels before 1.07
    EXPECT_EQ(c.HAxL[1], "2");
    EXPECT_EQ(c.Title[1], "Ranges");
    EXPECT_EQ(c.Title[0], "Means");
    EXPECT_EQ(c.SplitP, 2);
    EXPECT_EQ(c.Split[2], 2);
    // SplitRun counts from 0 and Split from 1, so this entry belongs to Split[2].
    EXPECT_EQ(c.SplitRun[1], 0);
    EXPECT_TRUE(allBlocksMissing(r.context));
}

TEST(ChartFileVersions, Version107ReadsVerticalLabelsAndKeepsItsLabels) {
    WorkingChart c;
    const ChartReadResult r = load("version_107.vgc", c);
    ASSERT_EQ(r.status, ChartReadStatus::read) << r.message;
    EXPECT_EQ(c.CType, -4);
    EXPECT_EQ(c.HAxlV, -1);  // 5 read, stored as -1
    EXPECT_EQ(c.RData[1], 25.0f);
    EXPECT_EQ(c.HAxL[0], "Mon");
    EXPECT_EQ(c.Title[0], "Rejects \u00e9");
    EXPECT_EQ(c.SplitP, 1);
    EXPECT_TRUE(allBlocksMissing(r.context));
}

TEST(ChartFileVersions, Version108ReadsTheBlocksItsKeywordLineNames) {
    WorkingChart c;
    const ChartReadResult r = load("version_108.vgc", c);
    ASSERT_EQ(r.status, ChartReadStatus::read) << r.message;
    EXPECT_EQ(r.context.version, SaveVersion::v108);
    // The sum names three separate bits. The comparison is exact, so a further bit fails the test
    // just as a lacking one does.
    EXPECT_EQ(r.warnings, 1 + 2 + 4);
    EXPECT_EQ(r.context.MissingBlockFlags[0], -1);  // " xv " absent: " dp " is the first block
    EXPECT_EQ(r.context.MissingBlockFlags[1], 0);
    EXPECT_EQ(r.context.MissingBlockFlags[14], 0);
    EXPECT_EQ(r.context.MissingBlockFlags[59], 0);
    EXPECT_EQ(r.context.MissingBlockFlags[2], -1);
    EXPECT_EQ(c.DecPl[1], 2);
    EXPECT_EQ(c.DecPl[2], -1);     // DecPl(4) of 0 to 2 turns it to -1
    EXPECT_EQ(c.SplitRun[0], -1);  // from the split table
    EXPECT_EQ(c.LTGrad[1], .5f);
}

TEST(ChartFileVersions, KeywordsAreMatchedWithTheirCase) {
    WorkingChart c;
    // Binary mode keeps the CR LF pairs as they are on every platform.
    std::ifstream f(fixture("version_108.vgc"), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    std::string bytes = s.str();
    // Both texts have four characters, so only the case changes and the layout stays. If the
    // keyword were not in the fixture, find would give npos and replace would throw, so the test
    // cannot pass by accident.
    bytes.replace(bytes.find(" dp "), 4, " DP ");
    const ChartReadResult r = ParseChartFile(bytes, "x.vgc", c, test::readOptions());
    // A keyword in capitals is not the keyword: its block counts as absent.
    EXPECT_EQ(r.context.MissingBlockFlags[1], -1);
}

TEST(ChartFileVersions, UnknownSignatureIsNotAChartFileAndLeavesTheChart) {
    WorkingChart c = test::richChart(0, 3);
    // A copy of a filled chart is kept, so that the comparison below notices a change in any field
    // the equality covers.
    const WorkingChart before = c;
    ChartReadResult r = load("fault_unknown_version.vgc", c);
    EXPECT_EQ(r.status, ChartReadStatus::notChartFile);
    EXPECT_EQ(r.errorNumber, -1);
    EXPECT_EQ(r.warnings, 4);
    EXPECT_TRUE(c == before);
    r = ParseChartFile("\"KVRS (C) SELVO CONSULTANCY, SAVE VERSION 1.09\"\r\n", "one.vgc", c, test::readOptions());
    EXPECT_EQ(r.status, ChartReadStatus::notChartFile);
    EXPECT_EQ(r.warnings, 0);
    // Searching backwards from position 0 gives 0 only if the message begins with this text.
    EXPECT_EQ(r.message.rfind("one.vgc:\r\n", 0), 0u);
}

TEST(ChartFileVersions, OneEmptyLineAtTheEndIsNoWarning) {
    WorkingChart chart = test::richChart(0, 3);
    ChartWriteResult w;
    const std::string bytes = FormatChartFile(chart, "c.vgc", test::writeOptions(), w);
    // Nothing or one CR LF after the written file gives no warning; a second line end or a stray
    // character gives 4.
    for (const auto& [tail, warnings] :
         std::vector<std::pair<std::string, int>>{{"", 0}, {"\r\n", 0}, {"\r\n\r\n", 4}, {"x", 4}}) {
        WorkingChart c;
        const ChartReadResult r = ParseChartFile(bytes + tail, "c.vgc", c, test::readOptions());
        ASSERT_EQ(r.status, ChartReadStatus::read);
        // The tail is reported by size because line ends would not show in the output; the sizes
        // 0, 2, 4 and 1 tell the cases apart.
        EXPECT_EQ(r.warnings, warnings) << "tail of " << tail.size() << " bytes";
    }
}

TEST(ChartFileVersions, BareLineFeedsReadAsLineEnds) {
    std::ifstream f(fixture("version_107.vgc"), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    std::string bytes = s.str();
    std::string lf;
    for (char ch : bytes)
        if (ch != '\r') lf += ch;
    WorkingChart c;
    const ChartReadResult r = ParseChartFile(lf, "lf.vgc", c, test::readOptions());
    ASSERT_EQ(r.status, ChartReadStatus::read) << r.message;
    EXPECT_EQ(c.HAxL[1], "Tue");
}

}  // namespace
}  // namespace vg
