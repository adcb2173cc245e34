// The print settings a new user starts with, as the options start-up reads them from an empty
// store and hands them to the drawing, and the black-and-white flag kept in step with it.
#include "varigram/printing/logic/print_settings.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/settings/user_settings.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/options/drawing_startup.h"
#include "varigram/options/program_options.h"
#include "varigram/options/program_state.h"

namespace vg {
namespace {

class PrintSettingsTest : public ::testing::Test {
protected:
    PrintSettingsTest() : kept_(installUserSettings(std::make_shared<MemoryUserSettings>())) {
        resetDrawingState();
        resetPrintSettings();
    }
    ~PrintSettingsTest() override {
        installUserSettings(kept_);
        resetDrawingState();
        appState().options = ProgramOptions{};
    }
    // The options as the start-up reads them and hands them to the drawing.
    ProgramOptions read() {
        ProgramOptions o;
        ChartFileSettings files;
        ReadProgramOptions(o, files, "someone", 45000);
        for (Integer i = 1; i <= 4; ++i) o.MarginsInUse[i] = o.Margins[i];
        ApplyDrawingStartupValues(o);
        return o;
    }

private:
    std::shared_ptr<UserSettings> kept_;
};

TEST_F(PrintSettingsTest, AnEmptyStoreGivesTheNewUsersPrintSettings) {
    const ProgramOptions o = read();
    EXPECT_EQ(o.PrintCopies, 1);
    EXPECT_TRUE(o.Collate);
    EXPECT_TRUE(o.PrintComments);
    EXPECT_EQ(o.PrintBlackWhite, 0);
    EXPECT_EQ(o.PrintBoldWidth, 4);
    EXPECT_TRUE(o.PrintFileStats);
    EXPECT_FALSE(o.PrintBold);
    EXPECT_TRUE(o.PrintSized);
    EXPECT_EQ(o.PrintGridNew, 0);
    EXPECT_EQ(o.OrientCode, kPrinterOwnOrientation);
    EXPECT_EQ(o.MarginUnit, 0);
    // 2.5 cm at the top and bottom, 1.5 cm at the sides, which the drawing prints with.
    const Single margins[] = {1417, 850.5f, 1417, 850.5f};
    for (Long i = 0; i <= 3; ++i) {
        EXPECT_FLOAT_EQ(o.Margins[i + 1], margins[i]);
        EXPECT_FLOAT_EQ(drawingState().sngPrintMargins[i], margins[i]);
    }
    EXPECT_EQ(drawingState().intPrintBoldWidth, 4);
    EXPECT_FALSE(drawingState().blnBlackAndWhite);
    // The job's own settings: the chart, its upper part, all of it one partition to a page.
    const PrintSettings& s = printSettings();
    EXPECT_EQ(s.PrintJobType, kPrintJobChart);
    EXPECT_EQ(s.intPrintChartPart, 0);
    EXPECT_FALSE(s.blnPrintBothCharts || s.blnPrintChartsTogether || s.blnTwoPartitionsPerPage);
}

TEST_F(PrintSettingsTest, StoredValuesAreReadWithTheirLimits) {
    SaveSetting("Varigram", "StartUp", "PrintBoldWidth", "1");
    SaveSetting("Varigram", "StartUp", "PrintBlackWhite", "Yes");
    SaveSetting("Varigram", "StartUp", "Collate", "No");
    const ProgramOptions o = read();
    EXPECT_EQ(o.PrintBoldWidth, 2);
    EXPECT_EQ(o.PrintBlackWhite, 1);
    EXPECT_TRUE(drawingState().blnBlackAndWhite);
    EXPECT_FALSE(o.Collate);
}

TEST_F(PrintSettingsTest, BlackAndWhiteKeepsTheDrawingsFlagInStep) {
    SetPrintBlackWhite(5);
    EXPECT_EQ(PrintBlackWhite(), 1);
    EXPECT_EQ(appState().options.PrintBlackWhite, 1);
    EXPECT_TRUE(drawingState().blnBlackAndWhite);
    SetPrintBlackWhite(0);
    EXPECT_EQ(PrintBlackWhite(), 0);
    EXPECT_FALSE(drawingState().blnBlackAndWhite);
}

}  // namespace
}  // namespace vg
