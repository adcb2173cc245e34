// A chart written and read back is the same chart, for every chart type and every block.
#include <gtest/gtest.h>

#include <functional>

#include "tests/varigram/chartfile/chart_fixtures.h"
#include "varigram/chartfile/chart_file_format.h"
#include "varigram/model/axis_labels.h"

namespace vg {
namespace {

using test::readOptions;
using test::richChart;
using test::writeOptions;

struct RoundTripCase {
    const char* name;
    Integer type;
    Integer points;
    Integer perGroup;
    Integer pareto;
    // Keywords that this chart's file must hold (beyond the ones every file holds).
    std::vector<std::string> keywords;
    // Settings beyond those of the rich chart of its type.
    std::function<void(WorkingChart&)> tweak = {};
};

class ChartFileRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

std::string write(WorkingChart& chart) {
    ChartWriteResult result;
    return FormatChartFile(chart, "/charts/weights.vgc", writeOptions(), result);
}

TEST_P(ChartFileRoundTrip, WritesAndReadsBackTheSameChart) {
    const RoundTripCase& tc = GetParam();
    WorkingChart original = richChart(tc.type, tc.points, tc.perGroup, tc.pareto);
    if (tc.tweak) tc.tweak(original);
    const std::string bytes = write(original);

    const std::string keywordLine =
        bytes.substr(bytes.find("\r\n") + 2, bytes.find("\r\n", bytes.find("\r\n") + 2) - bytes.find("\r\n") - 2);
    for (const std::string& k : tc.keywords) EXPECT_TRUE(KeywordLineHas(keywordLine, k)) << k;

    WorkingChart read;
    const ChartReadResult result = ParseChartFile(bytes, "/charts/weights.vgc", read, readOptions());
    ASSERT_EQ(result.status, ChartReadStatus::read) << result.message;
    EXPECT_EQ(result.warnings, 0);
    EXPECT_TRUE(result.notices.empty());

    // What the read sets of its own: the file name, given by the user.
    original.strVarigramFileName = "/charts/weights.vgc";
    original.blnVarigramFileNameSetByUser = true;
    EXPECT_EQ(write(read), write(original)) << "the re-written file differs";
    WorkingChart reread;
    ASSERT_EQ(ParseChartFile(bytes, "/charts/weights.vgc", reread, readOptions()).status, ChartReadStatus::read);
    EXPECT_TRUE(reread == original) << "the chart read back differs from the chart written";
}

INSTANTIATE_TEST_SUITE_P(
    EveryChartType, ChartFileRoundTrip,
    ::testing::Values(
        RoundTripCase{"run", 0, 9, 1, 0, {}},
        RoundTripCase{"single",
                      -1,
                      12,
                      1,
                      0,
                      {" percent ", " movrange ", " capability ", " realsdcapab ", " blntrendforsplits "}},
        RoundTripCase{"subgroup", -3, 5, 4, 0, {" sgpstandev ", " subgplineartrend ", " capability "}},
        RoundTripCase{"subgroupOf12", -3, 5, 12, 0, {" 11-20ss "}},
        RoundTripCase{"p", -4, 8, 1, 0, {" 2ndcoli% ", " strpucoldescription ", " wavypuchart "}},
        RoundTripCase{"u", -5, 8, 1, 0, {" 2ndcoli% "}}, RoundTripCase{"linearTrend", -6, 10, 1, 0, {" lineartrend "}},
        RoundTripCase{"cusum", -7, 10, 1, 0, {" cusum "}}, RoundTripCase{"pareto", 0, 10, 1, 3, {" pareto "}},
        // The target-within option: its flag block, and no old-form capability pair.
        RoundTripCase{
            "targetWithin", -1, 6, 1, 0, {" blntargetwithin "}, [](WorkingChart& c) { c.blnTargetWithin = true; }},
        // A link of the fourth kind, which carries the texts around its file name.
        RoundTripCase{"otherSourceLink",
                      -1,
                      6,
                      1,
                      0,
                      {" exdatastartnext ", " exdatafilenamelastknownabsolute "},
                      [](WorkingChart& c) {
                          c.ExDataFileType = 4;
                          c.ExDataRowsAreFields = 0;
                          c.ExDataOtherBeforeFileName = "Provider=x;Data Source=";
                          c.ExDataOtherAfterFileName = ";Mode=\"Read\"";
                      }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Every block that a chart may carry is in the rich chart's file.
TEST(ChartFileKeywordLine, RichChartNamesEveryOptionalBlock) {
    WorkingChart chart = richChart(-1, 12);
    const std::string bytes = write(chart);
    for (const char* k :
         {" partitions ", " graphtext2 ", " locked ", "blnzfactor ", " blnscalereversed ", " ulimllimauto ",
          " defaultpicturefromaddon ", " ucllclmaxmin ", " graphtextindividualfonts ", " exdatastartnext ",
          " userhyperlink ", " exdatafilenamelastknownabsolute ", " shiftedalongtotal ", " drilldown1 "})
        EXPECT_NE(bytes.find(k), std::string::npos) << k;
    EXPECT_EQ(bytes.find(" datapointchangedci232 "), std::string::npos);
}

TEST(ChartFileKeywordLine, NewRunChartHasTheAlwaysWrittenFragmentsInOrder) {
    WorkingChart chart;
    test::blankChart(chart);
    const std::string bytes = write(chart);
    EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")), "\"KVRS (C) SELVO CONSULTANCY, SAVE VERSION 1.08\"");
    const std::string expected =
        " xv dp nl  symb haxl symbtran  dpflag colsfonts  service splitinfo  graphtext "
        " omissions dates service34 importdescription lognos comments  pointcolour reftolcol "
        " newxv database datawithlabels autotextdirection nexthaxltodiagnose  dotplotlastsplitoptions "
        " dbsheetfieldnames  showucllcltextstate advanceddbstuff newgridcoldefault  strDLLInfoString "
        " ignorelcl0ucl100  intShowStats alignucllcltodp  statsdataclacchanged newcapability newreflines "
        " statscalcchangedci01 ";
    EXPECT_EQ(bytes.substr(bytes.find("\r\n") + 2, expected.size() + 2), expected + "\r\n");
}

// A text with a line break used to split into two lines and put every later block out of
// step; it must stay on its line and come back whole.
TEST(ChartFileReader, LabelTypeOutsideItsKindsReadsAsPointNumbers) {
    // A damaged label type used to reach the drawing, whose label spacing then never ended.
    for (const Integer damaged : {6, 9, -1, 300}) {
        WorkingChart chart = richChart(0, 4);
        chart.HAxLT = damaged;
        chart.HAxLNew = 0;
        const std::string bytes = write(chart);
        WorkingChart read;
        ASSERT_EQ(ParseChartFile(bytes, "c.vgc", read, readOptions()).status, ChartReadStatus::read) << damaged;
        EXPECT_EQ(read.HAxLT, 0) << damaged;
        EXPECT_EQ(read.HAxL[1], chart.HAxL[1]) << damaged;
    }
}

TEST(ChartFileTexts, LineBreakInCommentKeepsLaterBlocksInStep) {
    WorkingChart chart = richChart(0, 4);
    chart.Comments[0] = "first\r\nsecond\nthird\rfourth";
    chart.NextHAxLToDiagnose = 3;
    const std::string bytes = write(chart);
    EXPECT_EQ(bytes.find("first\r\n"), std::string::npos);
    WorkingChart read;
    ASSERT_EQ(ParseChartFile(bytes, "c.vgc", read, readOptions()).status, ChartReadStatus::read);
    EXPECT_EQ(read.Comments[0], "first\r\nsecond\nthird\rfourth");
    EXPECT_EQ(read.NextHAxLToDiagnose, 3);
    EXPECT_EQ(read.strDrillDownReplacement, "xx");
}

// Files written before texts were escaped hold quotes, commas and blanks in raw lines as they
// stand; they read unchanged, and the written form of such texts is still the plain one.
TEST(ChartFileTexts, TextsOfFilesWithoutEscapesReadAsTheyStand) {
    WorkingChart chart = richChart(0, 4);
    chart.Comments[0] = "MARK";
    std::string bytes = write(chart);
    const std::string older = "  say \"hi\", to \x83 all";
    ASSERT_NE(bytes.find("\r\nMARK\r\n"), std::string::npos);
    bytes.replace(bytes.find("\r\nMARK\r\n") + 2, 4, older);
    WorkingChart read;
    const ChartReadResult result = ParseChartFile(bytes, "c.vgc", read, readOptions());
    ASSERT_EQ(result.status, ChartReadStatus::read) << result.message;
    EXPECT_EQ(read.Comments[0], "  say \"hi\", to \u0192 all");
    EXPECT_EQ(read.strDrillDownReplacement, "xx");
    EXPECT_NE(write(read).find("\r\n" + older + "\r\n"), std::string::npos);
}

// Regression: characters that Windows-1252 has no byte for were saved as "?" and lost on reopening.
TEST(ChartFileTexts, CharactersBeyondWindows1252SurviveSaveAndReopen) {
    using FieldOf = std::function<std::string&(WorkingChart&)>;
    const struct {
        const char* name;
        FieldOf of;
    } fields[] = {
        {"title", [](WorkingChart& c) -> std::string& { return c.Title[0]; }},
        {"label", [](WorkingChart& c) -> std::string& { return c.HAxL[2]; }},
        {"comment", [](WorkingChart& c) -> std::string& { return c.Comments[1]; }},
        {"link SQL", [](WorkingChart& c) -> std::string& { return c.ExDataSQL; }},
    };
    const struct {
        std::string text;
        std::string inFile;  // what the file holds for (a part of) the text
    } texts[] = {
        {"\u0141\u00F3d\u017A",
         "\x81u141;\xF3"
         "d\x81u17A;"},
        {"\u010D \u03C3 \u2265 \u0394", "\x81u10D; \x81u3C3; \x81u2265; \x81u394;"},
        {"x \U0001F600\r\n\"\u2265\"", "x \x81u1F600;\x81r\x81n"},
        {"\u0081u2265;", "\x81\x81u2265;"},  // a text that looks like an escape stays a text
    };
    for (const auto& field : fields) {
        for (const auto& t : texts) {
            SCOPED_TRACE(std::string(field.name) + ": " + t.text);
            WorkingChart original = richChart(-1, 6);
            field.of(original) = t.text;
            const std::string bytes = write(original);
            EXPECT_NE(bytes.find(t.inFile), std::string::npos);

            WorkingChart read;
            const ChartReadResult result = ParseChartFile(bytes, "/charts/weights.vgc", read, readOptions());
            ASSERT_EQ(result.status, ChartReadStatus::read) << result.message;
            EXPECT_EQ(field.of(read), t.text);
            original.strVarigramFileName = "/charts/weights.vgc";
            original.blnVarigramFileNameSetByUser = true;
            EXPECT_TRUE(read == original) << "the chart read back differs from the chart written";
            EXPECT_EQ(write(read), bytes);
        }
    }
}

// A byte 0x81 that starts no well-formed escape is read as it stands, with the bytes after it.
TEST(ChartFileTexts, MalformedEscapesInAFileReadAsTheyStand) {
    WorkingChart chart = richChart(0, 4);
    chart.Comments[0] = "MARK";
    std::string bytes = write(chart);
    ASSERT_NE(bytes.find("\r\nMARK\r\n"), std::string::npos);
    bytes.replace(bytes.find("\r\nMARK\r\n") + 2, 4,
                  "\x81u; \x81u1234567; \x81u2265 \x81u110000; \x81uD800; \x81u3C3;");
    WorkingChart read;
    const ChartReadResult result = ParseChartFile(bytes, "c.vgc", read, readOptions());
    ASSERT_EQ(result.status, ChartReadStatus::read) << result.message;
    EXPECT_EQ(read.Comments[0], "\u0081u; \u0081u1234567; \u0081u2265 \u0081u110000; \u0081uD800; \u03C3");
    EXPECT_EQ(read.strDrillDownReplacement, "xx") << "the later blocks are still in step";
}

// Regression: an omissions list read from a file whose end line was "7,0" instead of "0,0" was
// saved with its blank cells after that end, and the saved file read every later block out of step.
TEST(ChartFileTexts, OmissionsEndingInACountOfZeroSaveIntoAFileThatReads) {
    WorkingChart chart = richChart(0, 4);
    std::string bytes = write(chart);
    const std::string end = "\r\n500,63\r\n0,0\r\nDates\r\n";
    ASSERT_NE(bytes.find(end), std::string::npos);
    bytes.replace(bytes.find(end), end.size(), "\r\n500,63\r\n7,0\r\nDates\r\n");

    WorkingChart read;
    ASSERT_EQ(ParseChartFile(bytes, "c.vgc", read, readOptions()).status, ChartReadStatus::read);
    const std::string cells =
        std::string("\x04\x03", 2) + "\x7f\xf4" + std::string("\x00\x07", 2) + std::string(94, ' ');
    EXPECT_EQ(read.Omissions, cells);

    const std::string again = write(read);
    EXPECT_NE(again.find("\r\n500,63\r\n7,0\r\nDates\r\n"), std::string::npos) << "the end line is the block's last";
    WorkingChart back;
    const ChartReadResult result = ParseChartFile(again, "c.vgc", back, readOptions());
    ASSERT_EQ(result.status, ChartReadStatus::read) << result.message;
    EXPECT_EQ(back.Omissions, cells);
    EXPECT_EQ(back.datChartCreated, chart.datChartCreated);
    EXPECT_EQ(back.strDrillDownReplacement, "xx");
}

// The symbol sequence and the omissions hold byte codes, not characters: every byte, those that
// Windows-1252 leaves undefined and those the file must escape among them, comes back as it was.
TEST(ChartFileTexts, SymbolSequenceAndOmissionsKeepTheirBytes) {
    const std::string sequences[] = {
        "\x83\x8D\x8E",                        // special symbols 1, 11 and 12 (0x8D has no character)
        std::string("\x81\"\r\n\x90\x00", 6),  // the escape byte, a quote, a line break, a zero
        "a\xFF\xA0\x9D",
    };
    std::string omissions = OmissionEntryText(200, 63) + OmissionEntryText(511, 1) + OmissionEntryText(300, 2);
    omissions += std::string(2, '\0') + std::string(100 - omissions.size() - 2, ' ');
    for (const std::string& symb : sequences) {
        WorkingChart original = richChart(0, 600);
        original.Symb = symb;
        original.Omissions = omissions;
        const std::string bytes = write(original);
        EXPECT_NE(bytes.find("\r\n200,63\r\n511,1\r\n300,2\r\n0,0\r\n"), std::string::npos);

        WorkingChart read;
        const ChartReadResult result = ParseChartFile(bytes, "c.vgc", read, readOptions());
        ASSERT_EQ(result.status, ChartReadStatus::read) << result.message;
        EXPECT_EQ(read.Symb, symb);
        EXPECT_EQ(read.Omissions, omissions);
        EXPECT_EQ(write(read), bytes);
    }
}

TEST(ChartFileWriter, ScaleValuesAreWrittenInFullAndReadAsTheyStand) {
    WorkingChart chart = richChart(0, 3);
    chart.pt[0] = 2;
    chart.sngMinScaleValue[0] = 1.5f;
    chart.sngMaxScaleValue[0] = -.25f;
    const std::string bytes = write(chart);
    EXPECT_NE(bytes.find("\r\n0,150,-25,5,-1,2,-1,0\r\n"), std::string::npos);
    WorkingChart read;
    ASSERT_EQ(ParseChartFile(bytes, "c.vgc", read, readOptions()).status, ChartReadStatus::read);
    EXPECT_EQ(read.sngMinScaleValue[0], 150.0f);
    EXPECT_EQ(read.pt[0], 0.0f);
}

// The header alone, as a reader that knows no blocks takes it: the file with its keyword line
// emptied. Linear-trend and cusum charts look like run charts there, a sub-group chart of more
// than ten values a sub-group keeps ten of each, and the split summary holds the last seven.
TEST(ChartFileWriter, TheHeaderHoldsTheReducedChartForOlderReaders) {
    const struct {
        const char* name;
        Integer type, points, perGroup;
        Integer headerType;
        Long lastValue;  // the last value index the header holds
    } cases[] = {
        {"linear trend", -6, 10, 1, 0, 9},
        {"cusum", -7, 10, 1, 0, 9},
        {"sub-groups of 12", -3, 5, 12, -3, 49},
        {"single", -1, 10, 1, -1, 9},
    };
    for (const auto& tc : cases) {
        WorkingChart chart = richChart(tc.type, tc.points, tc.perGroup);
        std::string bytes = write(chart);
        const auto start = bytes.find("\r\n") + 2;
        bytes.erase(start, bytes.find("\r\n", start) - start);

        WorkingChart header;
        const ChartReadResult r = ParseChartFile(bytes, "h.vgc", header, readOptions());
        ASSERT_EQ(r.status, ChartReadStatus::read) << tc.name << ": " << r.message;
        EXPECT_EQ(r.warnings, 4) << tc.name;
        EXPECT_EQ(header.CType, tc.headerType) << tc.name;
        EXPECT_EQ(header.TNVal, chart.TNVal) << tc.name;
        EXPECT_EQ(header.HAxLT, 5) << tc.name;  // the newer label setting stands for type 5
        for (Long i = 0; i <= chart.TNVal; ++i)
            EXPECT_EQ(header.XData[i], i <= tc.lastValue ? chart.XData[i] : 0.0f) << tc.name << " value " << i;
        ASSERT_EQ(header.SplitP, 7) << tc.name;
        for (Integer j = 1; j <= 7; ++j) {
            EXPECT_EQ(header.Split[j], chart.Split[j + 2]) << tc.name;
            EXPECT_EQ(header.SplitRun[j - 1], chart.SplitRun[j + 1]) << tc.name;
        }
        EXPECT_EQ(header.HAxL[chart.GVMax], chart.HAxL[chart.GVMax]) << tc.name;
        EXPECT_EQ(header.HAxisTitle, chart.HAxisTitle) << tc.name;
    }
}

TEST(ChartFileWriter, AutosaveKeepsTheModificationDateAndSaveSetsIt) {
    WorkingChart chart = richChart(0, 3);
    chart.datChartSaved = 1000;
    ChartWriteOptions options = writeOptions();
    options.doingAutosave = true;
    ChartWriteResult result;
    (void)FormatChartFile(chart, "c.vgc", options, result);
    EXPECT_EQ(chart.datChartSaved, 1000);
    options.doingAutosave = false;
    (void)FormatChartFile(chart, "c.vgc", options, result);
    EXPECT_EQ(chart.datChartSaved, test::savedAt());
}

TEST(ChartFileWriter, MoreThanTwentySplitsNoticeOnceAndNeverOnAutosave) {
    WorkingChart chart = richChart(0, 30);
    chart.SplitP = 21;
    for (Integer j = 1; j <= 21; ++j) chart.Split[j] = j;
    ChartWriteOptions options = writeOptions();
    ChartWriteResult result;
    (void)FormatChartFile(chart, "c.vgc", options, result);
    ASSERT_EQ(result.notices.size(), 1u);
    EXPECT_TRUE(result.tooManySplitsNoticeShown);
    EXPECT_EQ(result.notices[0].title, "Information for previous versions of Varigram");
    EXPECT_EQ(result.notices[0].buttons, 64);

    for (bool autosave : {false, true}) {
        ChartWriteOptions again = writeOptions();
        again.mentionedTooManySplits = !autosave;
        again.doingAutosave = autosave;
        ChartWriteResult quiet;
        (void)FormatChartFile(chart, "c.vgc", again, quiet);
        EXPECT_TRUE(quiet.notices.empty());
    }
}

TEST(ChartFileWriter, RelativePathsAreCarriedToTheNewFolder) {
    WorkingChart chart = richChart(0, 3);
    chart.ExDataFileName = "data\\book.xls";
    chart.strUserHyperlink = "report.htm";
    ChartWriteOptions options = writeOptions();
    options.fileNameForRelativePaths = "/home/u/old/chart.vgc";
    ChartWriteResult result;
    (void)FormatChartFile(chart, "/home/u/new/chart.vgc", options, result);
    EXPECT_EQ(chart.ExDataFileName, "..\\old\\data\\book.xls");
    EXPECT_EQ(chart.strUserHyperlink, "..\\old\\report.htm");
}

}  // namespace
}  // namespace vg
