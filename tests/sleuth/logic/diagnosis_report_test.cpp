// The diagnosis report over whole charts, and Show around it.
#include "sleuth/logic/diagnosis_report.h"

#include <gtest/gtest.h>

#include <ctime>

#include "platform/settings/user_settings.h"
#include "runtime/date_text.h"
#include "runtime/dates.h"
#include "runtime/locale.h"
#include "shared/addon_contract/addon_messages.h"
#include "sleuth/logic/diagnosis_settings.h"
#include "sleuth/logic/sleuth_show.h"
#include "tests/sleuth/logic/sleuth_fixture.h"

namespace vg::sleuth {
namespace {

using testing::ChartObject;
using testing::FreshSettings;
using testing::kMissing;
using testing::Lines;

// The single-measurements chart 10, 12, 11, 13, 12, 11, 10, 12, 30, 11 with its limits: mean
// 13.2 and mean moving range 47/9.
const std::vector<Single> kValues = {10, 12, 11, 13, 12, 11, 10, 12, 30, 11};
// The nine moving ranges are 2, 1, 2, 1, 1, 1, 2, 18 and 19, which add up to 47. The first value
// has none, so the divisor is 9 and not 10.
const Single kMrBar = Single(47.0 / 9);
const Lines kDataLines{Single(13.2 + 2.66 * 47.0 / 9), 13.2f, Single(13.2 - 2.66 * 47.0 / 9)};
// The upper line is 3.267 * 5.222222 = 17.061, so the ranges 18 and 19 at places 9 and 10 are both
// above it.
const Lines kRangeLines{Single(3.267 * 47.0 / 9), kMrBar, 0};

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    // The search goes on one character after the last hit, not after its end, so overlapping
    // occurrences would each count.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class DiagnosisReportTest : public ::testing::Test {
protected:
    FreshSettings settings;
    ChartObject chart{kValues, kDataLines, kRangeLines};

    // The working arrays must be sized before the report is made. A report that covers new points
    // moves NextHAxLToDiagnose on in chart.object, so a second call within one test goes on from
    // there unless the test sets it back.
    std::string report() {
        DiagnosisChart c(chart.object);
        SizeWorkingArrays(c);
        return MakeDiagnosisReport(c);
    }
};

// The whole text is compared, blank lines included. Places 1 to 8 hold 10 to 13, all below the
// centre 13.2, and the 30 at place 9 ends that run at exactly 8. In the range part only the seven
// ranges at places 2 to 8 lie below 5.222222, too few for its rule of 10.
const char* const kExpectedReport =
    "Diagnostics report for Line 4\r\n"
    "Starting at 1 (Place number 1) to 10 (Place number 10)\r\n"
    "Date & Time: 18/12/2026 09:30:00\r\n\r\n"
    "*** The following are intended as a GUIDE only; see the note at the end. ***\r\n\r\n"
    "*******  MEASUREMENTS CHART  *******\r\n\r\n"
    "\r\n*** Chart Starts at 1 (Place number 1)\r\n"
    "LCL=-0.6911111     Centre=13.2     UCL=27.09111     \r\n\r\n\r\n"
    "Point 9 (9) is ABOVE or ON the UPPER CONTROL LIMIT\r\n\r\n"
    "8 consecutive points were found to be BELOW the centre line, starting at 1 (1) to 8 (8)\r\n\r\n"
    "\r\n\r\n"
    "*******  MOVING RANGE CHART  *******\r\n\r\n"
    "\r\n*** Chart Starts at 1 (Place number 1)\r\n"
    "LCL=0     Centre=5.222222     UCL=17.061     \r\n\r\n\r\n"
    "Point 9 (9) is ABOVE or ON the UPPER CONTROL LIMIT\r\n"
    "Point 10 (10) is ABOVE or ON the UPPER CONTROL LIMIT\r\n\r\n"
    "\r\n\r\n"
    "End of Data Reached\r\n\r\n"
    "******* Explanation of tests performed for MEASUREMENTS CHART:\r\n"
    "Points ABOVE or ON the Upper Control Limit.\r\n"
    "Points BELOW or ON the Lower Control Limit.\r\n"
    "8 consecutive points either side of the central line.\r\n"
    "******* Explanation of tests performed for MOVING RANGE CHART:\r\n"
    "Points ABOVE or ON the Upper Control Limit.\r\n"
    "10 consecutive points either side of the central line.\r\n"
    "\r\n******* IMPORTANT NOTE *******\r\n\r\n"
    "The above results are only intended as a GUIDE only.\r\n"
    "ALWAYS look at the chart yourself and ask if anything looks unreasonably unusual.\r\n"
    "Overall two types of mistake can be made when interpreting a control chart:\r\n"
    "1) General 'noise'/common variation can be interpreted as a signal/special cause,\r\n"
    "2) A signal/special cause can be overlooked.\r\n\r\n"
    "Remember: the more signals that are looked for, the greater the chance that the chart \r\n"
    "will appear non-random, when in fact it may just be random.";

TEST_F(DiagnosisReportTest, ASingleMeasurementsChartWithDefaultOptions) {
    chart.object.Title[0] = "Line 4";
    EXPECT_EQ(report(), kExpectedReport);
    // Places count from 1 and GVMax from 0: ten values give a last diagnosed place of 10 and a
    // highest index of 9.
    EXPECT_EQ(chart.object.NextHAxLToDiagnose, 10);
    EXPECT_EQ(chart.object.GVMax, 9);
}

// Regression: under a locale whose short date names the month ("d MMM yyyy"), the report wrote
// the month as a number ("19 12 2026").
TEST_F(DiagnosisReportTest, ItsDateAndTimeAreTheSystemsShortDateAndLongTime) {
    // Takes away the fixed clock, so the report uses the real time. The seconds cannot be
    // foreseen, so only the date and the space after it are compared.
    SetDiagnosisClock({});
    NumberLocale named;
    named.shortDatePattern = "d MMM yyyy";
    named.longTimePattern = "HH:mm:ss t";
    const ScopedUserLocale withMonthNames(named);
    const auto today = [] {
        const std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        return "Date & Time: " +
               FormatDateByPattern(DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday), "d MMM yyyy") +
               " ";
    };
    // The date is taken before and after the report, so a run that passes midnight still matches
    // one of the two.
    const std::string before = today();
    const std::string text = report();
    const std::string after = today();
    EXPECT_TRUE(text.find(before) != std::string::npos || text.find(after) != std::string::npos) << text;
}

TEST_F(DiagnosisReportTest, ShowMovesOnOnceAndThenReportsNothingNew) {
    std::vector<std::string> reports;
    // The window stands for the report form: it asks the session for its text and keeps it, and
    // ShowDiagnosis goes on once it returns.
    const ReportWindow window = [&](DiagnosisSession& s) { reports.push_back(s.Report()); };
    ShowDiagnosis(chart.object, window);
    // Read-only off tells the caller that the data has changed and is to be read back; the second
    // Show below, which moves nothing, leaves it on.
    EXPECT_FALSE(chart.object.blnReadOnly);
    EXPECT_FALSE(chart.object.cancelled());
    EXPECT_TRUE(chart.object.blnDuplicatePreviousChart);
    EXPECT_EQ(chart.object.NextHAxLToDiagnose, 10);
    // The working arrays went back with the moving ranges' flags: place 0 holds none.
    EXPECT_EQ(chart.object.PGVI.array().at(0).toInteger(), 0);
    // The last moving range, from 30 at place 9 to 11 at place 10, is 19.
    EXPECT_EQ(chart.object.PGV.array().at(9).toSingle(), 19);

    ShowDiagnosis(chart.object, window);
    EXPECT_TRUE(chart.object.blnReadOnly) << "nothing moved, so nothing is read back";
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[1].find("Last diagnosis finished at 10 (Place number 10) and so have reached end of data,\r\n"
                              "therefore nothing to report."),
              std::string::npos)
        << reports[1];
    EXPECT_EQ(reports[1].find("Starting at"), std::string::npos);
}

TEST_F(DiagnosisReportTest, ALaterDiagnosisStartsWhereTheLastStopped) {
    // Diagnosis starts one place after this, at 9. The three limit messages expected below are the
    // value 30 at place 9 and the ranges 18 and 19 at places 9 and 10.
    chart.object.NextHAxLToDiagnose = 8;
    const std::string text = report();
    EXPECT_NE(text.find("Starting at 9 (Place number 9) to 10 (Place number 10)\r\n"
                        "[Last diagnosis finished at 8 (Place number 8).]\r\n"),
              std::string::npos);
    EXPECT_EQ(count(text, "consecutive points were found"), 0u)
        << "the run of places 1 to 8 ended before the start: the look-back finds only runs that reach it";
    EXPECT_EQ(count(text, "is ABOVE or ON the UPPER CONTROL LIMIT"), 3u);
    // 12 lies past the last place, 10, which gives another message than standing exactly at the
    // end does. The mark is left at 12 and not pulled back.
    chart.object.NextHAxLToDiagnose = 12;
    EXPECT_NE(report().find("Last diagnosis is beyond end of data,\r\ntherefore nothing to report."),
              std::string::npos);
    EXPECT_EQ(chart.object.NextHAxLToDiagnose, 12);
}

TEST_F(DiagnosisReportTest, TheNextStartFollowsTheLastPointHoldingAValue) {
    ChartObject gappy({10, 11, 12, kMissing, kMissing}, kDataLines, kRangeLines);
    gappy.object.CType = 5;  // an np chart: one part
    DiagnosisChart c(gappy.object);
    SizeWorkingArrays(c);
    const std::string text = MakeDiagnosisReport(c);
    // Places 4 and 5 hold no value, so the mark stops at 3 although the chart has five places.
    // Values entered there later are then still diagnosed, from place 4 on.
    EXPECT_EQ(gappy.object.NextHAxLToDiagnose, 3);
    EXPECT_NE(text.find("Start of next diagnosis is 4 (Place number 4)"), std::string::npos);
    EXPECT_NE(text.find("******* Explanation of tests performed:\r\n"), std::string::npos);
    EXPECT_EQ(text.find("*******  "), std::string::npos) << "one part has no part header";
}

TEST_F(DiagnosisReportTest, SplitsGiveTheirKindsAndSummaries) {
    ChartObject c(std::vector<Single>(15, 10), kDataLines, kRangeLines);
    AddOnDataObject& d = c.object;
    d.CType = 5;
    d.Splitp = 5;
    // The splits end sections at 3, 6, 9, 12 and 15, so the sections start at 1, 4, 7, 10 and 13.
    for (Integer s = 1; s <= 5; ++s) d.Split[s] = static_cast<Integer>(3 * s);
    d.ManualLim = 1;
    // The flags go by the split before a section, the limits by the section's own number.
    // SplitNone[1] and SplitRun[2] act on the sections from 4 and from 7, NewXV[4] on the one from
    // 13, while Ucl(4, 0), Lcl(4, 0) and Mx[4] belong to the fourth, from 10.
    d.SplitNone[1] = -1;
    d.SplitRun[2] = -1;
    d.Ucl(4, 0) = 20;
    d.Lcl(4, 0) = 1;
    d.Mx[4] = 11;
    d.NewXV[4] = -1;  // the extra values take the lines of the split before
    // With every test switched off each section has nothing to report, and the list of
    // explanations is empty: its heading is followed directly by the note, as the last check
    // expects.
    for (const char* key : kCheckForKeys) SaveTestSelected(key, 0);
    DiagnosisChart diagnosed(d);
    SizeWorkingArrays(diagnosed);
    const std::string text = MakeDiagnosisReport(diagnosed);
    const char* const expected =
        "\r\n*** Chart Starts at 1 (Place number 1)\r\nLimits Set Manuallly\r\n"
        "LCL=-0.6911111     Centre=13.2     UCL=27.09111     \r\n\r\n\r\nNothing to report\r\n"
        "\r\n*** Split in graph at 4 (Place number 4)\r\nNo Limits and no central line\r\n"
        "\r\n\r\nNothing to report\r\n"
        "\r\n*** Split in graph at 7 (Place number 7)\r\nRun Split (only central line)\r\n"
        "Centre=0     \r\n\r\n\r\nNothing to report\r\n"
        "\r\n*** Split in graph at 10 (Place number 10)\r\n"
        "LCL=1     Centre=11     UCL=20     \r\n\r\n\r\nNothing to report\r\n"
        "\r\n*** Split in graph at 13 (Place number 13)\r\nExtra Values (control limits fixed)\r\n"
        "LCL=1     Centre=11     UCL=20     \r\n\r\n\r\nNothing to report\r\n";
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    EXPECT_NE(text.find("******* Explanation of tests performed:\r\n\r\n******* IMPORTANT NOTE"), std::string::npos);
}

TEST_F(DiagnosisReportTest, ARuleIsExplainedOncePerPart) {
    ChartObject c({30, 10, 10, 30, 10, 10}, kDataLines, kRangeLines);
    c.object.Splitp = 2;
    c.object.Split[1] = 3;
    c.object.Split[2] = 6;
    DiagnosisChart diagnosed(c.object);
    SizeWorkingArrays(diagnosed);
    const std::string text = MakeDiagnosisReport(diagnosed);
    // The two values of 30 are at places 1 and 4. The ranges of 20 are at places 2, 4 and 5; the
    // one at place 4 is taken across the split, from the 10 at place 3.
    EXPECT_EQ(count(text, "is ABOVE or ON the UPPER CONTROL LIMIT"), 2u + 3u) << "two values, three moving ranges";
    EXPECT_EQ(count(text, "Points ABOVE or ON the Upper Control Limit."), 2u) << "once in each part's explanations";
}

TEST_F(DiagnosisReportTest, CusumAndChartsWithoutDataSaySo) {
    chart.object.CType = kCusumChart;
    chart.object.GV = chart.object.XData;
    EXPECT_NE(report().find("Unavailable to CuSum chart."), std::string::npos);
    chart.object.CType = kSingleMeasurements;
    // Set back so that the check at the end shows a chart without data leaving the mark at 0,
    // whatever the report before it did.
    chart.object.NextHAxLToDiagnose = 0;
    chart.object.IsDataIn = false;
    const std::string text = report();
    EXPECT_NE(text.find("Insufficient data for analysis.\r\n(Each split needs at least two points in it for "
                        "calculations to be performed.)"),
              std::string::npos);
    EXPECT_EQ(chart.object.NextHAxLToDiagnose, 0);
}

TEST_F(DiagnosisReportTest, AFailureInsideTheAddOnIsShownAndNothingMoves) {
    // The array has places 0 to 3 while the chart runs to ten values. The error is caught inside
    // Report and comes back as text with its number, 9; the mark stays at 0 and read-only stays
    // on, so the caller takes nothing back.
    chart.object.XData = Value(ValueArray(ValueType::vbSingle, 0, 3));  // shorter than the chart
    std::string text;
    ShowDiagnosis(chart.object, [&](DiagnosisSession& s) { text = s.Report(); });
    EXPECT_NE(text.find("The diagnosis could not be made."), std::string::npos);
    EXPECT_NE(text.find("9: "), std::string::npos) << text;
    EXPECT_EQ(chart.object.NextHAxLToDiagnose, 0);
    EXPECT_TRUE(chart.object.blnReadOnly);
    // Show itself never lets an error out, whatever the window does.
    ChartObject other(kValues);
    // The exception is a plain std::runtime_error raised by the window itself, outside the making
    // of the report, and Show must hold that back too.
    EXPECT_NO_THROW(ShowDiagnosis(other.object, [](DiagnosisSession&) { throw std::runtime_error("window"); }));
    EXPECT_TRUE(other.object.blnReadOnly);
}

TEST_F(DiagnosisReportTest, ASubGroupChartDiagnosesItsSamplesInTwoParts) {
    // Three sub-groups: means 10, 11, 30 and ranges 1, 2, 3 in RData(2i) and RData(2i + 1).
    ChartObject c({0, 0, 0, 0, 0, 0, 0, 0}, {20, 12, 4}, {5, 2, 0}, kSubGroupChart);
    AddOnDataObject& d = c.object;
    d.NSam = 2;
    d.Split[1] = 3;
    // RData holds two numbers for each sub-group, RDataI one flag: six numbers go with three
    // flags, and -1 marks a sub-group as present.
    ValueArray r(ValueType::vbSingle, 0, 7), ri(ValueType::vbInteger, 0, 7);
    const Single values[] = {10, 1, 11, 2, 30, 6};
    for (Long i = 0; i < 6; ++i) r.set(i, Value(values[i]));
    for (Long i = 0; i < 3; ++i) ri.set(i, Value(Integer(-1)));
    d.RData = Value(r);
    d.RDataI = Value(ri);
    DiagnosisChart diagnosed(d);
    SizeWorkingArrays(diagnosed);
    const std::string text = MakeDiagnosisReport(diagnosed);
    EXPECT_EQ(d.GVMax, 2);
    EXPECT_NE(text.find("*******  MEAN CHART  *******"), std::string::npos);
    EXPECT_NE(text.find("*******  RANGE CHART  *******"), std::string::npos);
    // Both hits are in the third sub-group: the mean 30 is over its limit of 20 and the range 6
    // over its limit of 5.
    EXPECT_EQ(count(text, "Point 3 (3) is ABOVE or ON the UPPER CONTROL LIMIT"), 2u) << "the mean 30 and the range 6";
    EXPECT_EQ(d.NextHAxLToDiagnose, 3);
}

TEST_F(DiagnosisReportTest, APChartKeepsItsOwnFlags) {
    ChartObject c({0.1f, 0.2f, 0.9f}, {0.8f, 0.3f, 0}, {0, 0, 0}, kPChart);
    AddOnDataObject& d = c.object;
    d.Mr[1] = 0.3f;  // a p chart's centre line
    ValueArray gv(ValueType::vbSingle, 0, 3), flags(ValueType::vbInteger, 0, 3);
    const Single plotted[] = {0.1f, 0.2f, 0.9f};
    for (Long i = 0; i < 3; ++i) gv.set(i, Value(plotted[i]));
    // The flags are at index 0 and 2, which are places 1 and 3. The plotted 0.2 at index 1 has no
    // flag, and the last check makes sure the report does not set one; 0.9 at place 3 is over the
    // limit of 0.8.
    flags.set(0, Value(Integer(-1)));
    flags.set(2, Value(Integer(-1)));  // place 1 has no sample
    d.GV = Value(gv);
    d.PGVI = Value(flags);
    d.PGV = Value(ValueArray(ValueType::vbSingle, 0, 500));
    DiagnosisChart diagnosed(d);
    SizeWorkingArrays(diagnosed);
    EXPECT_EQ(diagnosed.PGVI.upper(), 3) << "the flags keep the bounds they came with";
    const std::string text = MakeDiagnosisReport(diagnosed);
    EXPECT_NE(text.find("Point 3 (3) is ABOVE or ON the UPPER CONTROL LIMIT"), std::string::npos) << text;
    EXPECT_NE(text.find("Centre=0.3"), std::string::npos);
    EXPECT_EQ(diagnosed.PGVI[1], 0);
}

TEST_F(DiagnosisReportTest, AnExtrasSplitReferringBadlyIsWarnedAboutAndReported) {
    std::vector<std::string> boxes;
    // The replacement box records the prompt and answers 1 at once, so no real box waits for a
    // user.
    SetAddOnMessageBox([&boxes](const std::string& prompt, int, const std::string&) {
        boxes.push_back(prompt);
        return 1;
    });
    ChartObject c(std::vector<Single>(6, 10), kDataLines, kRangeLines);
    c.object.Splitp = 2;
    c.object.Split[1] = 3;
    c.object.Split[2] = 6;
    // The section after split 1 is marked as extra values but refers to 2, its own number, where
    // the test of split kinds uses -1 for the split before.
    c.object.NewXV[1] = 2;
    DiagnosisChart diagnosed(c.object);
    SizeWorkingArrays(diagnosed);
    const std::string text = MakeDiagnosisReport(diagnosed);
    // The box function holds a reference to the local list, so it must be taken out before the
    // ASSERT below, which can leave the test early.
    SetAddOnMessageBox({});
    ASSERT_EQ(boxes.size(), 2u) << "once for each part";
    EXPECT_EQ(boxes[0], kExtrasSplitWarning) << "the warning the symbols add-on gives too";
    // The warning does not stop the diagnosis: both parts still describe the section as extra
    // values.
    EXPECT_EQ(count(text, "Extra Values (control limits fixed)"), 2u);
}

}  // namespace
}  // namespace vg::sleuth
