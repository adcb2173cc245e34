/*
 * Checks the texts of the status panels and the window caption as plain functions of a chart's
 * fields. Each chart test sets just the fields that matter on a fresh WorkingChart and compares
 * the resulting text, so no window is needed.
 */
#include "varigram/mainwindow/logic/chart_info.h"

#include <gtest/gtest.h>

#include "varigram/model/working_chart.h"

namespace vg {
namespace {

struct TypeCase {
    Integer type;
    Integer median;
    Integer sd;
    const char* text;
};

class StatusTypeText : public ::testing::TestWithParam<TypeCase> {};

TEST_P(StatusTypeText, NamesTheChartType) {
    WorkingChart chart;
    chart.CType = GetParam().type;
    chart.MedFlag = GetParam().median;
    chart.SubGpSd = GetParam().sd;
    EXPECT_EQ(ChartTypePanelText(chart), std::string("Chart type: ") + GetParam().text);
}

// A positive type is itself the n that is shown, so 50 gives "n=50", while zero and the negative
// values select a kind of chart. The median flag wins over the S.D. flag: -3 with both set reads
// "Sub-group (Median)". The blank after "p Chart" and "u Chart" is part of the text, and the
// unknown type -9 leaves the bare prefix.
INSTANTIATE_TEST_SUITE_P(Types, StatusTypeText,
                         ::testing::Values(TypeCase{50, 0, 0, "Defectives (n=50)"}, TypeCase{0, 0, 0, "Run Chart"},
                                           TypeCase{0, 1, 0, "Run Chart (Median)"},
                                           TypeCase{-1, 0, 0, "Single Measurements"},
                                           TypeCase{-3, 1, 1, "Sub-group (Median)"},
                                           TypeCase{-3, 0, 1, "Sub-group (S.D.)"}, TypeCase{-3, 0, 0, "Sub-group"},
                                           TypeCase{-4, 0, 0, "p Chart "}, TypeCase{-5, 0, 0, "u Chart "},
                                           TypeCase{-7, 0, 0, "Cusum"}, TypeCase{-9, 0, 0, ""}));

TEST(StatusNumberOfData, CountsValuesOrSubGroups) {
    WorkingChart chart;
    // TNVal is the last index counted from 0, so 24 means 25 values.
    chart.TNVal = 24;
    EXPECT_EQ(NumberOfDataPanelText(chart), "Number of Data = 25");
    chart.CType = -3;
    // For type -3 the count comes from NSam, also a last index: 7 gives 8 sub-groups, and the 39
    // here must not show.
    chart.TNVal = 39;
    chart.NSam = 7;
    EXPECT_EQ(NumberOfDataPanelText(chart), "Number of Sub-groups = 8");
}

TEST(StatusAttachment, ShowsTheFileWithoutItsFolderAndKeepsTheToolTipWhenDetached) {
    WorkingChart chart;
    AttachmentPanelText none = AttachmentPanelFor(chart);
    EXPECT_EQ(none.text, "No Attachment");
    EXPECT_FALSE(none.toolTip.has_value());

    chart.ExDataFileType = 2;
    chart.ExDataFileName = "C:\\Data\\Line 4\\weights.xls";
    EXPECT_EQ(AttachmentPanelFor(chart).text, "Attachment=weights.xls");
    EXPECT_EQ(AttachmentPanelFor(chart).toolTip, chart.ExDataFileName);
    // A drive letter without a backslash still counts as a folder part, so the colon ends it too.
    chart.ExDataFileName = "D:weights.xls";
    EXPECT_EQ(AttachmentPanelFor(chart).text, "Attachment=weights.xls");
    chart.ExDataFileName = "/home/ann/data/weights.csv";
    EXPECT_EQ(AttachmentPanelFor(chart).text, "Attachment=weights.csv");

    // With no file name, the created object's name is used instead, provided the advanced handling
    // flag is set.
    chart.ExDataFileName.clear();
    chart.ExDataBlnUseAdvancedDLLHandling = true;
    chart.ExDataStrCreateObjectName = "Source.Reader";
    EXPECT_EQ(AttachmentPanelFor(chart).text, "Attachment=Source.Reader");
    EXPECT_EQ(AttachmentPanelFor(chart).toolTip, "Data Source created by Source.Reader");
    // The file type is still 2, so the chart counts as attached although nothing is left to name
    // the source.
    chart.ExDataBlnUseAdvancedDLLHandling = false;
    EXPECT_EQ(AttachmentPanelFor(chart).text, "Unknown Attachment");
    EXPECT_EQ(AttachmentPanelFor(chart).toolTip, "Unable to determine the external data attachment file");
}

TEST(WindowCaption, EndsWithTheProgramNameAndIgnoresLetterCase) {
    EXPECT_EQ(WindowCaptionFor("Chart1"), "Chart1 - Varigram");
    EXPECT_FALSE(CaptionDiffers("chart1 - varigram", "Chart1 - Varigram"));
    EXPECT_TRUE(CaptionDiffers("Chart2 - Varigram", "Chart1 - Varigram"));
}

}  // namespace
}  // namespace vg
