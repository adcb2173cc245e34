// The number-format dialog as the chart commands drive it: the description mode, the setup the
// dialog is given, the step recorded on OK and nothing on Cancel.
#include "varigram/commands/number_format_command.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/varigram/commands/command_test_support.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"
#include "varigram/undo/undo_restore.h"

namespace vg {
namespace {

// A dialog that answers as told and remembers what it was given.
struct FakeDialog : NumberFormatDialog {
    // The answers differ from what a new chart holds (code 1, and 1 or -1 places), so a test can
    // tell a stored choice from a value left alone.
    bool confirm = true;
    Long type = 11;
    Integer places = 3;
    bool runModal() override { return confirm; }
    Long chosenFormatType() const override { return type; }
    Integer chosenDecimals() const override { return places; }
};

// Puts a fake behind the dialog factory, so EditNumberFormat runs to its end without a window.
// Each request adds its setup to setups and gets a copy of answer as it stands at that moment, so
// a test must change answer before it calls the command.
class EditNumberFormatTest : public testing::CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        SetNewChartDefaults();
        workingChart().blnChartChanged = false;
        // The call hands back the factory that was in place. TearDown reinstates it, because this
        // lambda holds the fixture's address and must not outlive it.
        previousFactory = setNumberFormatDialogFactory([this](const NumberFormatDialogSetup& s) {
            setups.push_back(s);
            auto dialog = std::make_unique<FakeDialog>(answer);
            return std::unique_ptr<NumberFormatDialog>(std::move(dialog));
        });
    }
    void TearDown() override {
        setNumberFormatDialogFactory(previousFactory);
        CommandTest::TearDown();
    }

    FakeDialog answer;
    std::vector<NumberFormatDialogSetup> setups;
    NumberFormatDialogFactory previousFactory;
};

TEST_F(EditNumberFormatTest, ANewChartShowsOneDecimalInGeneralAndPlainTextInScaling) {
    EXPECT_EQ(FormatNumberForDisplay(1, 2, false), "2.0");
    EXPECT_EQ(FormatNumberForDisplay(2, 2.25f, false), "2.25");
}

// Text that is not empty on entry asks for the description: it is replaced and the result is
// False. The other tests pass an empty string and get the dialog.
TEST_F(EditNumberFormatTest, DescriptionModeNamesTheFormatAndChangesNothing) {
    std::string text = "X";
    EXPECT_FALSE(EditNumberFormat(1, 0, false, text));
    EXPECT_EQ(text, "Only Decimal Places,  Decimal Places=1");
    text = "X";
    EXPECT_FALSE(EditNumberFormat(2, 0, false, text));
    EXPECT_EQ(text, "None");
    // Entries 1 and 2 of DecPl hold the decimal places of the general and the scaling format,
    // entries 3 and 4 their format codes.
    workingChart().DecPl[4] = 7;
    text = "X";
    EditNumberFormat(2, 0, false, text);
    EXPECT_EQ(text, "hh:mm:ss (Windows Formatting),  Decimal Places=Ignore");
    EXPECT_FALSE(workingChart().blnChartChanged);
    EXPECT_TRUE(setups.empty());
    EXPECT_TRUE(undoSteps().empty());
}

TEST_F(EditNumberFormatTest, ConfirmingRecordsTheUndoStepFirstAndStoresTheChoice) {
    std::string text;
    EXPECT_TRUE(EditNumberFormat(2, 12.5f, false, text));
    ASSERT_EQ(setups.size(), 1u);
    EXPECT_EQ(setups[0].caption, "Scaling Number Format");
    EXPECT_EQ(setups[0].formatType, 0);  // the default code of the scaling format
    EXPECT_EQ(setups[0].decimals, -1);
    EXPECT_TRUE(setups[0].showSample);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Scaling Number Format"});
    EXPECT_EQ(undoSteps()[0].kind, 0);
    EXPECT_EQ(workingChart().DecPl[2], 3);
    EXPECT_EQ(workingChart().DecPl[4], 11);
    EXPECT_TRUE(workingChart().blnChartChanged);
    // The step holds the format as it was before the choice.
    UndoActions(1);
    // Places go from 3 back to -1 and the code from 11 back to 1. A step recorded after the store
    // would give back 3 and 11.
    EXPECT_EQ(workingChart().DecPl[2], -1);
    EXPECT_EQ(workingChart().DecPl[4], 1);
}

TEST_F(EditNumberFormatTest, SkipUndoChangesTheFormatWithoutAStep) {
    std::string text;
    EXPECT_TRUE(EditNumberFormat(1, 0, true, text));
    EXPECT_FALSE(setups[0].showSample);
    EXPECT_EQ(setups[0].caption, "General Number Format");
    // The stored code is 1 for both formats, yet the dialog is given 14 here and 0 for scaling, so
    // formatType cannot be compared with DecPl directly.
    EXPECT_EQ(setups[0].formatType, 14);
    EXPECT_TRUE(undoSteps().empty());
    EXPECT_EQ(workingChart().DecPl[1], 3);
    EXPECT_TRUE(workingChart().blnChartChanged);
}

TEST_F(EditNumberFormatTest, CancellingChangesNothing) {
    answer.confirm = false;
    std::string text;
    EXPECT_FALSE(EditNumberFormat(1, 0, false, text));
    EXPECT_TRUE(undoSteps().empty());
    EXPECT_EQ(workingChart().DecPl[1], 1);
    EXPECT_EQ(workingChart().DecPl[3], 1);
    EXPECT_FALSE(workingChart().blnChartChanged);
}

}  // namespace
}  // namespace vg
