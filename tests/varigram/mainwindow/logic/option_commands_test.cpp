// The option commands without their window: the toggles and their undo steps, the Options menu's
// state, cancelling Pareto, the chart of one Pareto category, and the help documents.
#include "varigram/mainwindow/logic/option_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/build_paths.h"
#include "tests/varigram/commands/command_test_support.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/chart_types.h"
#include "varigram/undo/undo_restore.h"

namespace vg {
namespace {

// The working chart and the chart slots are shared by the whole program, so the slots are emptied
// both before and after a test; otherwise a stored chart could reach the next one.
class OptionCommandsTest : public testing::CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        resetChartSlots();
        WorkingChart& c = workingChart();
        c.CType = chart_type::kRun;
        c.TNVal = 2;
        ResizeChartArrays(c);
        // Marks the points 0 to 2 as holding a value. This has to follow the resizing, and the
        // Pareto question below depends on these marks.
        for (Long i = 0; i <= 2; ++i) c.XDataI[i] = kTrue;
    }
    void TearDown() override {
        resetChartSlots();
        CommandTest::TearDown();
    }
};

TEST_F(OptionCommandsTest, ReverseScaleTwiceComesBackAndLeavesTwoUndoSteps) {
    WorkingChart& c = workingChart();
    ToggleReverseScale();
    EXPECT_TRUE(c.blnScaleReversed);
    ToggleReverseScale();
    EXPECT_FALSE(c.blnScaleReversed);
    EXPECT_TRUE(c.blnChartChanged);
    EXPECT_EQ(undoDescriptions(), (std::vector<std::string>{"Reverse Scale", "Reverse Scale"}));
    // Undoing one step takes back just the second toggle, so the scale is reversed again, as it
    // was after the first.
    UndoActions(1);
    EXPECT_TRUE(c.blnScaleReversed);
}

TEST_F(OptionCommandsTest, TheTogglesEachRecordTheirOwnStepAndLockedDataRefuseThem) {
    WorkingChart& c = workingChart();
    EXPECT_TRUE(ToggleDotPlot());
    EXPECT_TRUE(ToggleNegativeLcl());
    EXPECT_TRUE(SetDecimalPlaces(3));
    // These flags are numbers, not bools: on is kTrue and off is 0, so the test asks for "not 0".
    EXPECT_NE(c.DPFlag, 0);
    EXPECT_NE(c.NegLcl, 0);
    EXPECT_EQ(c.DecPl[1], 3);
    // Steps are listed with the newest first: index 0 is the decimal places, the last of the three
    // commands.
    EXPECT_EQ(undoSteps()[0].kind, 11);
    EXPECT_EQ(undoDescriptions(), (std::vector<std::string>{"Decimal Places", "LCL Negative", "Dot Plot"}));
    c.blnDataLocked = true;
    // A refused command returns false and must leave no step behind, so the count stays at the
    // three made before the lock.
    EXPECT_FALSE(ToggleDotPlot());
    EXPECT_FALSE(SetDecimalPlaces(2));
    EXPECT_EQ(undoDescriptions().size(), 3u);
}

TEST_F(OptionCommandsTest, TheOptionsMenuShowsTheChartsSettingsAndGreysTheDataItemsWhileLocked) {
    WorkingChart& c = workingChart();
    c.DPFlag = kTrue;
    c.blnScaleReversed = true;
    c.DecPl[1] = 2;
    OptionsMenuState s = OptionsMenuFor(c);
    EXPECT_TRUE(s.dotPlotChecked);
    EXPECT_TRUE(s.reverseScaleChecked);
    EXPECT_FALSE(s.lclNegativeChecked);
    EXPECT_EQ(s.decimalPlacesChecked, 2);
    EXPECT_TRUE(s.paretoEnabled);
    EXPECT_EQ(s.paretoCaption, "Paret&o ...");
    c.blnDataLocked = true;
    c.ParetoNumber = 3;
    // The menu state is computed from the chart at the moment of the call, so it has to be asked
    // for again after the chart changes.
    s = OptionsMenuFor(c);
    EXPECT_FALSE(s.dotPlotEnabled);
    EXPECT_FALSE(s.lclNegativeEnabled);
    EXPECT_FALSE(s.decimalPlacesEnabled);
    // A chart that already has categories turns the item into its opposite: both the caption and
    // the tag then stand for cancelling Pareto.
    EXPECT_EQ(s.paretoCaption, "No Paret&o ...");
    EXPECT_EQ(s.paretoTag, "no");
    c.CType = chart_type::kSubgroup;
    EXPECT_FALSE(OptionsMenuFor(c).paretoEnabled);
}

TEST_F(OptionCommandsTest, ParetoAsksFirstOnlyWhenAValueWouldBeLost) {
    WorkingChart& c = workingChart();
    EXPECT_TRUE(ParetoStartAsks(c));
    for (Long i = 0; i <= 2; ++i) c.XDataI[i] = 0;
    EXPECT_FALSE(ParetoStartAsks(c));
    c.CType = chart_type::kP;
    // For a P chart a value in the second data row counts too. One mark at point 1 is enough to
    // ask, although the first row is empty.
    c.RDataI[1] = kTrue;
    EXPECT_TRUE(ParetoStartAsks(c));
}

TEST_F(OptionCommandsTest, CancellingParetoIsOneStep) {
    WorkingChart& c = workingChart();
    c.ParetoNumber = 2;
    // ParetoNumber is set first because the arrays need room for the categories as well as for the
    // points.
    ResizeChartArrays(c);
    CancelPareto();
    EXPECT_EQ(c.ParetoNumber, 0);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Pareto changes"});
}

TEST_F(OptionCommandsTest, ACategoryOfAParetoPChartBecomesANewCChartOfItsCounts) {
    WorkingChart& c = workingChart();
    c.CType = chart_type::kP;
    c.ParetoNumber = 2;
    ResizeChartArrays(c);
    c.ParetoNames[1] = "A";
    c.ParetoNames[2] = "B/../x";
    for (Long i = 0; i <= 2; ++i) {
        // Category counts start at index 500 and lie point by point: with two categories, category
        // k of point i is at 500 + 2 * i + k - 1. Category B of point 1 is thus at 503, and B's
        // counts are 5, 0 and 7.
        c.XData[500 + 2 * i] = Single(10 + i);                  // category A
        c.XData[500 + 2 * i + 1] = Single(i == 1 ? 0 : 5 + i);  // category B
        c.Comments[i] = "c" + std::to_string(i);
    }
    c.blnMaxScaleValueAuto[0] = false;
    c.ManualLim = kTrue;
    // The Pareto chart has to be in its slot before the new chart takes over the working chart;
    // the new one goes to slot 1, and slot 0 is loaded again at the end.
    StoreChartInSlot(0);
    ASSERT_TRUE(MakeParetoCategoryChart(2));
    EXPECT_EQ(coreState().intCurrentChartSlot, 1);
    EXPECT_EQ(c.CType, chart_type::kC);
    EXPECT_EQ(c.ParetoNumber, 0);
    EXPECT_FLOAT_EQ(c.XData[0], 5);
    // A count of 0 becomes a point without a value in the new chart.
    EXPECT_EQ(c.XDataI[1], 0);
    EXPECT_FLOAT_EQ(c.XData[2], 7);
    EXPECT_EQ(c.Comments[0], "");
    EXPECT_EQ(c.Title[0], "B/../x");
    EXPECT_EQ(c.Title[1], "B/../x");
    // The category's name cannot lead the chart's saving into another folder.
    EXPECT_EQ(c.strVarigramFileName, "B_.._x");
    EXPECT_FALSE(c.blnVarigramFileNameSetByUser);
    // The manual scale and limits set above belong to the Pareto chart; the new chart starts with
    // automatic scales, no comments and no undo steps.
    EXPECT_TRUE(c.blnMaxScaleValueAuto[0]);
    EXPECT_EQ(c.ManualLim, kFalse);
    EXPECT_TRUE(c.blnChartChanged);
    EXPECT_TRUE(undoDescriptions().empty());
    // The Pareto chart is still in its slot.
    LoadChartFromSlot(0);
    EXPECT_EQ(workingChart().ParetoNumber, 2);
    // The Pareto chart is loaded again and has two categories, so 3 is out of range and the call
    // refuses.
    EXPECT_FALSE(MakeParetoCategoryChart(3));
}

TEST_F(OptionCommandsTest, FileNamesOfCategoriesAreOnePlainComponent) {
    EXPECT_EQ(ChartFileNameOfCategory("Scratches"), "Scratches");
    // Slash, backslash and colon each become an underscore. Dots stay inside a longer name, but a
    // name that is just ".." is replaced whole, since it would mean the parent folder.
    EXPECT_EQ(ChartFileNameOfCategory("a/b\\c:d"), "a_b_c_d");
    EXPECT_EQ(ChartFileNameOfCategory(".."), "__");
}

TEST_F(OptionCommandsTest, AMeasurementsChartWithoutAPartnerBecomesItsOwnScatterPartner) {
    WorkingChart& c = workingChart();
    c.CType = chart_type::kSingleMeasurements;
    c.intScatterChartSlot = -1;
    c.GType = 1;
    // -1 stands for no partner. A measurements chart then takes its own slot, here 4, and its
    // GType is copied for the scatter plot; a run chart keeps -1.
    MakeOwnScatterPartner(c, 4);
    EXPECT_EQ(c.intScatterChartSlot, 4);
    EXPECT_EQ(c.intScatterGType, 1);
    c.CType = chart_type::kRun;
    c.intScatterChartSlot = -1;
    MakeOwnScatterPartner(c, 4);
    EXPECT_EQ(c.intScatterChartSlot, -1);
}

TEST_F(OptionCommandsTest, NoticesAndDocumentsAreTheProgramsOwn) {
    EXPECT_EQ(InsufficientDataText(5),
              "You have attempted to draw a scatter plot.\nHowever, there is insufficient data to do this.\n"
              "(Check that there is sufficient data in each split.)");
    EXPECT_NE(InsufficientDataText(4).find("\n(Text can only be altered on a 'sensible' graph.)"), std::string::npos);
    EXPECT_EQ(CapabilityRefusalText().substr(0, 19), "Capbility Studies a");
    // The documents lie in the package's share folder beside the folder of the programs.
    EXPECT_EQ(HelpDocumentPath("/opt/varigram/bin/", HelpDocument::manual),
              "/opt/varigram/share/varigram/Documents/Varigram v4 Manual.html");
    // The path climbs one level from the programs' folder: "/usr/bin/" leads to "/usr" and from
    // there into share.
    EXPECT_EQ(HelpDocumentPath("/usr/bin/", HelpDocument::addOnsFolder), "/usr/share/varigram/Documents/Add-ons");
    EXPECT_EQ(HelpDocumentPath("/p/bin/", HelpDocument::slicingPresentation),
              "/p/share/varigram/Documents/Dicing & Slicing.html");
}

// Regression: the Help menus opened documents that nothing put beside the program.
TEST_F(OptionCommandsTest, EveryHelpDocumentIsThereForTheProgramOfTheBuild) {
    // parent_path drops the closing slash, and the other callers here pass a folder that ends in
    // one, so it is put back. The test looks at real files: the build must have laid out the
    // documents beside the program before it runs.
    const std::string programFolder = std::filesystem::path(test::ProgramPath()).parent_path().string() + "/";
    for (HelpDocument document : kHelpDocuments)
        EXPECT_TRUE(std::filesystem::exists(HelpDocumentPath(programFolder, document)))
            << HelpDocumentPath(programFolder, document);
    // The loop's check for existence would accept a plain file too; the add-ons entry has to be a
    // folder.
    EXPECT_TRUE(std::filesystem::is_directory(HelpDocumentPath(programFolder, HelpDocument::addOnsFolder)));
}

}  // namespace
}  // namespace vg
