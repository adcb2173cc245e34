#include "varigram/model/number_formats.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "runtime/locale.h"
#include "varigram/model/model_messages.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/undo_hooks.h"
#include "varigram/model/working_chart.h"

namespace vg {
namespace {

NumberLocale commaLocale() {
    NumberLocale l;
    l.decimalSeparator = ',';
    l.thousandsSeparator = '.';
    return l;
}

struct ConversionCase {
    Long type;
    Integer places;
    Single value;
    bool roundOnly;
    const char* period;  // under a "." locale
    const char* comma;   // under a "," locale
};

class ConvertNumberToRequiredFormatTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConvertNumberToRequiredFormatTest, GivesTheTextOfTheFormatUnderBothSeparators) {
    const ConversionCase& c = GetParam();
    {
        ScopedUserLocale period(NumberLocale{});
        EXPECT_EQ(ConvertNumberToRequiredFormat(c.value, c.type, c.places, c.roundOnly), c.period);
    }
    {
        ScopedUserLocale comma(commaLocale());
        EXPECT_EQ(ConvertNumberToRequiredFormat(c.value, c.type, c.places, c.roundOnly), c.comma);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ConvertNumberToRequiredFormatTest,
    ::testing::Values(
        ConversionCase{14, 2, 3, false, "3.00", "3,00"}, ConversionCase{14, 2, 0.5f, false, "0.50", "0,50"},
        ConversionCase{14, 2, -1.234f, false, "-1.23", "-1,23"}, ConversionCase{14, 0, 2.5f, false, "2", "2"},
        ConversionCase{14, 0, 3.5f, false, "4", "4"}, ConversionCase{14, 2, 0.125f, false, "0.12", "0,12"},
        ConversionCase{14, 2, 2.675f, false, "2.68", "2,68"},
        ConversionCase{14, -1, 1234.5678f, false, "1234.568", "1234,568"},
        ConversionCase{14, 2, -0.004f, false, "-0.00", "-0,00"},
        ConversionCase{14, 2, 123456789.0f, false, "1.234568E+08", "1,234568E+08"},
        ConversionCase{14, 3, 0.00001f, false, "0.000", "0,000"},
        ConversionCase{10, 1, 0.1234f, false, "12.3%", "12,3%"}, ConversionCase{10, 1, 0.1234f, true, "0.123", "0,123"},
        ConversionCase{11, 1, 12345, false, "12.3k", "12,3k"}, ConversionCase{11, 1, 12345, true, "12300", "12300"},
        ConversionCase{12, 2, 1500000, false, "1.50M", "1,50M"}, ConversionCase{13, 0, 0.0042f, false, "4m", "4m"},
        ConversionCase{13, 0, 0.0042f, true, "0.004", "0,004"}, ConversionCase{9, 1, 45, false, "45.0%", "45,0%"},
        ConversionCase{9, -1, 0.25f, false, "0.25%", "0,25%"}, ConversionCase{14, 2, -1.234f, true, "-1.23", "-1,23"},
        ConversionCase{14, 2, -0.004f, true, "0", "0"}, ConversionCase{0, 3, 1.23456f, false, "1.23456", "1,23456"},
        ConversionCase{2, 0, 1.23456f, true, "1.23456", "1,23456"},
        ConversionCase{15, 2, 1.23456f, false, "1.23456", "1,23456"},
        ConversionCase{-3, 2, 1.23456f, false, "1.23456", "1,23456"}));

TEST(RoundHalfEvenToDecimals, RoundsTheShownDigitsWithHalvesToTheEvenNeighbour) {
    struct Case {
        Single value;
        Integer places;
        Single expected;
    };
    const std::vector<Case> cases = {{2.5f, 0, 2},
                                     {3.5f, 0, 4},
                                     {0.5f, 0, 0},
                                     {1.5f, 0, 2},
                                     {0.125f, 2, 0.12f},
                                     {0.135f, 2, 0.14f},
                                     {2.675f, 2, 2.68f},
                                     {2.665f, 2, 2.66f},
                                     {-2.5f, 0, -2},
                                     {9.995f, 2, 10.0f},
                                     {0.05f, 1, 0.0f},
                                     {0.15f, 1, 0.2f},
                                     {123.456f, 7, 123.456f},
                                     {1e-9f, 3, 0.0f},
                                     {5, 2, 5}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(RoundHalfEvenToDecimals(c.value, c.places), c.expected) << c.value << " to " << c.places;
}

TEST(ConvertNumberToRequiredFormat, TimeTypesShowTheTimeAndReadItBackInTheValuesUnit) {
    EXPECT_EQ(ConvertNumberToRequiredFormat(-1.5f, 4, 0, false), "-01:30:00");
    EXPECT_EQ(ConvertNumberToRequiredFormat(1.5f, 6, 0, false), "36:00");
    EXPECT_EQ(ConvertNumberToRequiredFormat(1.5f, 6, 0, true), "1.5");
    EXPECT_EQ(ConvertNumberToRequiredFormat(0.0038f, 8, 0, false), "05:28");
    EXPECT_NEAR(std::stod(ConvertNumberToRequiredFormat(0.0038f, 8, 0, true)), 0.0037963, 1e-7);
    EXPECT_EQ(ConvertNumberToRequiredFormat(-2.25f, 3, 0, true), "-2.25");
}

TEST(ConvertNumberToRequiredFormat, ScalingBeyondASingleRaisesOverflow) {
    try {
        ConvertNumberToRequiredFormat(3e38f, 13, 2, false);
        FAIL() << "no error";
    } catch (const BasicError& e) {
        EXPECT_EQ(e.number(), errnum::kOverflow);
    }
}

TEST(ConvertNumberToRequiredFormat, TheDefaultCodeIsReportedAndTakenAsNone) {
    std::vector<std::pair<std::string, int>> shown;
    ModelMessageHandler previous =
        setModelMessageHandler([&](const std::string& prompt, int buttons) { shown.emplace_back(prompt, buttons); });
    EXPECT_EQ(ConvertNumberToRequiredFormat(1.23456f, 1, 2, false), "1.23456");
    setModelMessageHandler(previous);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first,
              "There is an internal mistake in Varigram:\r\nConvertNumberToRequiredFormat called incorrectly, please "
              "cotact Selvo");
    EXPECT_EQ(shown[0].second, 48);
}

// A dialog that answers as told and remembers what it was given.
struct FakeDialog : NumberFormatDialog {
    bool confirm = true;
    Long type = 11;
    Integer places = 3;
    bool runModal() override { return confirm; }
    Long chosenFormatType() const override { return type; }
    Integer chosenDecimals() const override { return places; }
};

class EditNumberFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetWorkingChart();
        SetNewChartDefaults();
        workingChart().blnChartChanged = false;
        undoHooks().addUndoStep = [this](const std::string& d, Integer, Integer) { undoSteps.push_back(d); };
        previousFactory = setNumberFormatDialogFactory([this](const NumberFormatDialogSetup& s) {
            setups.push_back(s);
            auto dialog = std::make_unique<FakeDialog>(answer);
            return std::unique_ptr<NumberFormatDialog>(std::move(dialog));
        });
    }
    void TearDown() override {
        undoHooks() = UndoHooks{};
        setNumberFormatDialogFactory(previousFactory);
        resetWorkingChart();
    }

    FakeDialog answer;
    std::vector<NumberFormatDialogSetup> setups;
    std::vector<std::string> undoSteps;
    NumberFormatDialogFactory previousFactory;
};

TEST_F(EditNumberFormatTest, ANewChartShowsOneDecimalInGeneralAndPlainTextInScaling) {
    EXPECT_EQ(FormatNumberForDisplay(1, 2, false), "2.0");
    EXPECT_EQ(FormatNumberForDisplay(2, 2.25f, false), "2.25");
}

TEST_F(EditNumberFormatTest, DescriptionModeNamesTheFormatAndChangesNothing) {
    std::string text = "X";
    EXPECT_FALSE(EditNumberFormat(1, 0, false, text));
    EXPECT_EQ(text, "Only Decimal Places,  Decimal Places=1");
    text = "X";
    EXPECT_FALSE(EditNumberFormat(2, 0, false, text));
    EXPECT_EQ(text, "None");
    workingChart().DecPl[4] = 7;
    text = "X";
    EditNumberFormat(2, 0, false, text);
    EXPECT_EQ(text, "hh:mm:ss (Windows Formatting),  Decimal Places=Ignore");
    EXPECT_FALSE(workingChart().blnChartChanged);
    EXPECT_TRUE(setups.empty());
    EXPECT_TRUE(undoSteps.empty());
}

TEST_F(EditNumberFormatTest, ConfirmingRecordsTheUndoStepFirstAndStoresTheChoice) {
    std::string text;
    std::vector<Integer> decPlAtUndo;
    undoHooks().addUndoStep = [&](const std::string& d, Integer kind, Integer special) {
        undoSteps.push_back(d);
        decPlAtUndo = {workingChart().DecPl[2], workingChart().DecPl[4], kind, special};
    };
    EXPECT_TRUE(EditNumberFormat(2, 12.5f, false, text));
    ASSERT_EQ(setups.size(), 1u);
    EXPECT_EQ(setups[0].caption, "Scaling Number Format");
    EXPECT_EQ(setups[0].formatType, 0);  // the default code of the scaling format
    EXPECT_EQ(setups[0].decimals, -1);
    EXPECT_TRUE(setups[0].showSample);
    EXPECT_EQ(undoSteps, std::vector<std::string>{"Scaling Number Format"});
    EXPECT_EQ(decPlAtUndo, (std::vector<Integer>{-1, 1, 0, 0}));
    EXPECT_EQ(workingChart().DecPl[2], 3);
    EXPECT_EQ(workingChart().DecPl[4], 11);
    EXPECT_TRUE(workingChart().blnChartChanged);
}

TEST_F(EditNumberFormatTest, SkipUndoChangesTheFormatWithoutAStep) {
    std::string text;
    EXPECT_TRUE(EditNumberFormat(1, 0, true, text));
    EXPECT_FALSE(setups[0].showSample);
    EXPECT_EQ(setups[0].caption, "General Number Format");
    EXPECT_EQ(setups[0].formatType, 14);
    EXPECT_TRUE(undoSteps.empty());
    EXPECT_EQ(workingChart().DecPl[1], 3);
    EXPECT_TRUE(workingChart().blnChartChanged);
}

TEST_F(EditNumberFormatTest, CancellingChangesNothing) {
    answer.confirm = false;
    std::string text;
    EXPECT_FALSE(EditNumberFormat(1, 0, false, text));
    EXPECT_TRUE(undoSteps.empty());
    EXPECT_EQ(workingChart().DecPl[1], 1);
    EXPECT_EQ(workingChart().DecPl[3], 1);
    EXPECT_FALSE(workingChart().blnChartChanged);
}

}  // namespace
}  // namespace vg
