/*
 * Checks the calculations behind copying and printing a chart: the caption and size of a scaled
 * copy, the print job that suits what the window shows, and the number that holds the histogram
 * options.
 */
#include "varigram/chartwindow/logic/copy_print.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

TEST(SizedCopyCaption, NamesBothPercentages) {
    EXPECT_EQ(SizedCopyCaption(80, 80), "Copy a&t 80x80 %");
    EXPECT_EQ(SizedCopyCaption(100, 50), "Copy a&t 100x50 %");
}

TEST(SizedCopyOf, SizeAndFontFactorFromThePercentages) {
    SizedCopy c = SizedCopyOf(800, 600, 80, 80, true);
    EXPECT_EQ(c.width, 640);
    EXPECT_EQ(c.height, 480);
    EXPECT_FLOAT_EQ(c.fontFactor, 0.8f);
    // The fonts follow the smaller ratio.
    c = SizedCopyOf(800, 600, 100, 50, true);
    EXPECT_EQ(c.width, 800);
    EXPECT_EQ(c.height, 300);
    EXPECT_FLOAT_EQ(c.fontFactor, 0.5f);
    // Without font scaling the drawing chooses.
    EXPECT_EQ(SizedCopyOf(800, 600, 150, 200, false).fontFactor, 0);
    // An empty window would give a width of 0, so the result is raised to 1.
    EXPECT_EQ(SizedCopyOf(0, 0, 80, 80, true).width, 1);
}

TEST(ChoosePrintJob, TheJobFollowsWhatTheWindowShows) {
    PrintSettings job;
    // Several charts win over a histogram, and a histogram over a single chart.
    ChoosePrintJob(job, {true, true, 1, true});
    EXPECT_EQ(job.PrintJobType, kPrintJobSeveralCharts);
    // Reset each time, because ChoosePrintJob respects choices already in the job.
    job = {};
    ChoosePrintJob(job, {false, true, 1, true});
    EXPECT_EQ(job.PrintJobType, kPrintJobHistogram);
    job = {};
    ChoosePrintJob(job, {false, false, 1, true});
    EXPECT_EQ(job.PrintJobType, kPrintJobChart);
    EXPECT_EQ(job.intPrintChartPart, 1);
    EXPECT_TRUE(job.blnPrintChartsTogether);
}

TEST(ChoosePrintJob, AChoiceMadeInThePrintOptionsStays) {
    PrintSettings job;
    job.blnPrintBothCharts = true;
    ChoosePrintJob(job, {false, false, 0, true});
    EXPECT_TRUE(job.blnPrintBothCharts);
    EXPECT_FALSE(job.blnPrintChartsTogether);
}

TEST(HistogramPrintOptionsText, SumOfTheOptions) {
    // The middle option counts 2 and the outer two make up 5, so all three give 7.
    EXPECT_EQ(HistogramPrintOptionsText(true, true, true), "7");
    EXPECT_EQ(HistogramPrintOptionsText(true, false, true), "5");
    EXPECT_EQ(HistogramPrintOptionsText(false, false, false), "0");
}

}  // namespace
}  // namespace vg
