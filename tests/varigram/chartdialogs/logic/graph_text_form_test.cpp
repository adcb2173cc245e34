// The graph text dialog without its window: stored and edited texts, the list of a partition's
// texts, new texts and their limit, the delete question with its remembered answer, and OK with
// its clean-up of blank texts and its one undo step.
#include "varigram/chartdialogs/logic/graph_text_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "tests/varigram/dataentry/dataentry_fixture.h"
#include "varigram/model/core_state.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/graph_texts.h"
#include "varigram/undo/undo_restore.h"

namespace vg {
namespace {

namespace ct = chart_type;

// The tests call the dialog's functions directly on the working chart and read the outcome from
// the chart's parallel text arrays, the recorded message boxes in windows, and undoSteps(). Tests
// that need a chart take it from chart() first and then fill slots, numbered from 1, with text().
// Answers to a question are put into windows.answers before the call that asks it. A test of OK
// also takes GraphTextsOf(c) before its edits, because the edits go straight into the chart and
// only that copy still holds the old texts.
class GraphTextFormTest : public testing::DataEntryTest {
protected:
    void SetUp() override {
        DataEntryTest::SetUp();
        // A new store in memory for each test, so a remembered answer saved by one test can't
        // decide the outcome of another.
        installUserSettings(std::make_shared<MemoryUserSettings>());
    }
    // A run chart of 20 points, its scale from 0 to 40, with the default graph text font.
    WorkingChart& chart() {
        WorkingChart& c = useChart(ct::kRun, std::vector<Single>(20, 5.0f));
        c.sngMinScaleValue[0] = 0;
        c.sngMaxScaleValue[0] = 4;
        c.pt[0] = 1;
        // This default differs from the "font n" names that text() gives, so a test can tell a
        // copied default from a text's own font.
        c.GTextFName = "arial";
        c.GTextFSize = 11;
        c.GTextFBold = kTrue;
        c.GTextCol = 255;
        return c;
    }
    // Text n at point x of part 0 without a pointer.
    static void text(WorkingChart& c, Integer n, const std::string& t, Single x, Integer part = 0) {
        // Refilling a lower slot leaves the count alone, while a higher slot raises it. Fill the
        // slots without gaps, as a skipped one would count as a text too.
        c.NumGraphText = std::max(c.NumGraphText, n);
        c.GraphText[n] = t;
        c.GTextX[n] = x;
        c.GTextY[n] = 10;
        c.GTextGType[n] = part;
        c.ToLineX[n] = -1;
        // The name carries the slot number, so after texts have moved a test can see whose font
        // arrived in which slot.
        c.GraphTextIndividual_FName[n] = "font " + std::to_string(n);
    }
    // Keeps the order of the entries, so comparing the numbers also checks the order of the list.
    static std::vector<Integer> numbers(const std::vector<GraphTextEntry>& entries) {
        std::vector<Integer> out;
        for (const GraphTextEntry& e : entries) out.push_back(e.text);
        return out;
    }
};

TEST_F(GraphTextFormTest, LineBreaksAreOneCharacterWhenStoredAndLinesWhenEdited) {
    // The expected literal is split after \x7f because a hex escape takes in all hex digits that
    // follow it, and B is one. Joined up, it would be read as the escape 7fB.
    EXPECT_EQ(GraphTextForStoring("A\nB"),
              "A\x7f"
              "B");
    // A carriage return with its line feed counts as one break, and a break at the very end is
    // stored as well, not trimmed.
    EXPECT_EQ(GraphTextForStoring("A\r\nB\r\n"),
              "A\x7f"
              "B\x7f");
    EXPECT_EQ(GraphTextForStoring("  "), "  ") << "blanks stay";
    // Editing gets a bare line feed, so a text typed with "\r\n" comes back with "\n" after it has
    // been stored.
    EXPECT_EQ(GraphTextForEditing("A\x7f"
                                  "B"),
              "A\nB");
    EXPECT_EQ(GraphTextFirstLine("A\x7f"
                                 "B"),
              "A");
    EXPECT_EQ(GraphTextFirstLine("single"), "single");
    EXPECT_EQ(GraphTextFirstLine(""), "");
}

// A scale from bottom to bottom + range as a preview shows it.
PartMapping scaleShown(double bottom, double range) {
    // Only the value scale is filled in. NewGraphText gets the first and last point as arguments,
    // so these two fields are enough to place a text.
    PartMapping m;
    m.bottomValue = bottom;
    m.range = range;
    return m;
}

TEST_F(GraphTextFormTest, ANewTextStandsInTheMiddleOfThePartitionInTheDefaultFont) {
    WorkingChart& c = chart();
    // The text goes halfway between points 5 and 10, at 7.5, and halfway up the scale, at 0 + 40 /
    // 2 = 20. The result is the number of the new text, 1 on a chart that had none.
    const std::optional<Integer> n = NewGraphText(c, 5, 10, scaleShown(0, 40));
    ASSERT_EQ(n, 1);
    EXPECT_EQ(c.NumGraphText, 1);
    EXPECT_EQ(c.GraphText[1], "");
    EXPECT_EQ(c.GTextX[1], 7.5f);
    EXPECT_EQ(c.GTextY[1], 20.0f) << "the middle of the scale from 0 to 40";
    EXPECT_EQ(c.ToLineX[1], -1);
    EXPECT_EQ(c.GTextGType[1], 0);
    EXPECT_EQ(c.GraphTextIndividual_FName[1], "arial");
    EXPECT_EQ(c.GraphTextIndividual_FSize[1], 11);
    EXPECT_TRUE(c.GraphTextIndividual_FBold[1]);
    EXPECT_EQ(c.GraphTextIndividual_Col[1], 255);
    EXPECT_TRUE(windows.boxes.empty());

    // The new text takes its part from GType. On a scale from 2 to 3 its height is 2 + 1 / 2 =
    // 2.5, so the bottom value counts as well as the range.
    c.GType = 1;
    ASSERT_EQ(NewGraphText(c, 0, 19, scaleShown(2, 1)), 2);
    EXPECT_EQ(c.GTextGType[2], 1) << "the part shown";
    EXPECT_EQ(c.GTextY[2], 2.5f);
}

TEST_F(GraphTextFormTest, NoTextIsMadeWhenTheChartHoldsFifty) {
    WorkingChart& c = chart();
    // Raising the count is enough, as the limit is judged by NumGraphText and not by what the
    // slots hold. The refusal must leave the count as it was and return no number.
    c.NumGraphText = 50;
    EXPECT_EQ(NewGraphText(c, 0, 19, scaleShown(0, 40)), std::nullopt);
    EXPECT_EQ(c.NumGraphText, 50);
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"No more text is allowed on the graph."});
    EXPECT_EQ(windows.boxes[0].buttons, kBoxExclamation);
}

TEST_F(GraphTextFormTest, TheListHoldsTheTextsOfThePartitionAndPartShown) {
    WorkingChart& c = chart();
    text(c, 1, "first\x7fsecond", 4);
    text(c, 2, "before", 3.9f);
    text(c, 3, "late in the last point", 10.7f);
    text(c, 4, "past it", 11);
    text(c, 5, "other part", 6, 1);
    // A partition of points 4 to 10 takes positions from 4 up to, but not including, 11. So 3.9
    // and 11 fall outside, while 10.7 still belongs to point 10.
    const std::vector<GraphTextEntry> shown = GraphTextsShown(c, 4, 10, 0);
    EXPECT_EQ(numbers(shown), (std::vector<Integer>{1, 3}));
    EXPECT_EQ(shown[0].caption, "first");
    EXPECT_EQ(numbers(GraphTextsShown(c, 4, 10, 1)), std::vector<Integer>{5});
    // A text stored left of the first point, as a text too wide for the plot once was, is listed
    // with the first point's texts, so that it can still be chosen and deleted.
    text(c, 6, "stored at -15.9", -15.9f);
    // The partition that starts at point 0 has no lower limit, which lets -15.9 in. Text 2 at 3.9
    // belongs here as it lies before point 4, and text 1 at 4 does not.
    EXPECT_EQ(numbers(GraphTextsShown(c, 0, 3, 0)), (std::vector<Integer>{2, 6}));
    EXPECT_EQ(numbers(GraphTextsShown(c, 4, 10, 0)), (std::vector<Integer>{1, 3}));
}

TEST_F(GraphTextFormTest, ThePointerChoiceListsEveryPointByNumberAndLabel) {
    WorkingChart& c = chart();
    const std::vector<LineEntry> entries = LineEntriesOf(c);
    // Two fixed entries and 20 points. The captions count points from 1 but the data count from 0,
    // so "(1) L1" carries 0.
    ASSERT_EQ(entries.size(), 22u);
    EXPECT_EQ(entries[0].caption, "(no line)");
    EXPECT_EQ(entries[1].caption, "Chosen Place (see chart)");
    EXPECT_EQ(entries[2].caption, "(1) L1");
    EXPECT_EQ(entries[2].data, 0);
    EXPECT_EQ(entries[21].caption, "(20) L20");

    text(c, 1, "t", 2);
    // ToLineX holds three things in one number: -1 for no pointer, -2 - p for a pointer to point
    // p, and 0 or more for a chosen place on the chart. So -7 means point 5 and -21 the last
    // point, 19. Point 20 does not exist and -1.5 is not whole, so both count as no line.
    const struct {
        Single toLineX;
        Integer entry;
    } cases[] = {{-1, kNoLineEntry},
                 {-2, 0},
                 {-7, 5},
                 {-21, 19},
                 {-22, kNoLineEntry},
                 {-1.5f, kNoLineEntry},
                 {0, kChosenPlaceEntry},
                 {3.5f, kChosenPlaceEntry}};
    for (const auto& k : cases) {
        c.ToLineX[1] = k.toLineX;
        EXPECT_EQ(LineEntryFor(c, 1), k.entry) << k.toLineX;
    }
}

TEST_F(GraphTextFormTest, TheDeleteQuestionHonoursTheAnswerTheUserAskedToKeep) {
    // The stored answer is read first and the box is shown only for "0". In the rows without a box
    // the answer 0 is just a filler.
    const struct {
        const char* stored;
        int answer;  // of the box, when it is shown
        bool boxShown;
        bool deletes;
    } cases[] = {
        {"0", 1, true, true},    // asked: Yes
        {"0", 2, true, false},   // asked: No
        {"0", 3, true, false},   // asked: Cancel
        {"1", 0, false, true},   // Yes kept: deleted without asking
        {"2", 0, false, false},  // No kept: never deleted
        {"3", 0, false, false},  // Cancel kept
    };
    for (const auto& k : cases) {
        SaveSetting(kMainApplication, "DontShowAgain", "DeleteGraphTextinfrmText", k.stored);
        windows.boxes.clear();
        windows.answers = {k.answer};
        EXPECT_EQ(ConfirmGraphTextDeletion(), k.deletes) << "stored " << k.stored << ", answer " << k.answer;
        EXPECT_EQ(windows.boxes.size(), k.boxShown ? 1u : 0u) << k.stored;
        // The second condition keeps a failed count above from turning into an access to an empty
        // vector.
        if (k.boxShown && !windows.boxes.empty()) {
            EXPECT_EQ(windows.boxes[0].prompt, "Are you sure that you want to delete the current graph text?\r\n\r\n");
            EXPECT_EQ(windows.boxes[0].title, "Delete Text");
        }
    }
}

TEST_F(GraphTextFormTest, OkRecordsTheTextsOfTheOpeningAndKeepsTheEditedOnes) {
    WorkingChart& c = chart();
    text(c, 1, "kept", 2);
    // Must be taken before the edits below, since it is what OK records for undo.
    const GraphTextSet atOpening = GraphTextsOf(c);
    c.GraphText[1] = "edited";
    text(c, 2, "new", 5);
    ASSERT_EQ(GraphTextOk(atOpening), DialogOk::confirmed);
    EXPECT_EQ(c.NumGraphText, 2);
    EXPECT_EQ(c.GraphText[1], "edited");
    EXPECT_TRUE(c.blnChartChanged);
    EXPECT_EQ(coreState().blnNeedsRedraw, kTrue);
    ASSERT_EQ(undoSteps().size(), 1u);
    EXPECT_EQ(undoSteps()[0].description, "Graph Text");
    EXPECT_EQ(undoSteps()[0].kind, kUndoWholeChartWithoutComments);

    // One undo takes back both the edit of text 1 and the added text 2, because OK recorded them
    // as a single step.
    UndoActions(1);
    EXPECT_EQ(workingChart().NumGraphText, 1);
    EXPECT_EQ(workingChart().GraphText[1], "kept");
}

TEST_F(GraphTextFormTest, BlankTextsWithoutPointersAreOfferedForDeletionOnce) {
    // Texts 1, 3 and 5 are blank without a pointer. Yes removes these three and leaves four of the
    // seven, No confirms with all seven kept, and Cancel keeps them too but leaves the dialog
    // open.
    const struct {
        int answer;
        DialogOk outcome;
        std::vector<std::string> left;
    } cases[] = {
        {kAnswerYes, DialogOk::confirmed, {"a", "", "b", " "}},
        {kAnswerNo, DialogOk::confirmed, {"", "a", "", "", "", "b", " "}},
        {kAnswerCancel, DialogOk::stayOpen, {"", "a", "", "", "", "b", " "}},
    };
    for (const auto& k : cases) {
        WorkingChart& c = chart();
        text(c, 1, "", 1);
        text(c, 2, "a", 2);
        text(c, 3, "", 3);
        text(c, 4, "", 4);
        c.ToLineX[4] = -5;  // a blank text with a pointer stays
        text(c, 5, "", 5);
        text(c, 6, "b", 6);
        text(c, 7, " ", 7);  // blanks are not blank
        const GraphTextSet atOpening = GraphTextsOf(c);
        windows.boxes.clear();
        windows.answers = {k.answer};
        EXPECT_EQ(GraphTextOk(atOpening), k.outcome) << k.answer;
        // Three texts qualify, yet the question covers them all in one box.
        ASSERT_EQ(windows.boxes.size(), 1u) << "asked once";
        EXPECT_EQ(windows.boxes[0].prompt,
                  "There are some graph text entries which are blank and do not have any lines associated with "
                  "them. Do you want them deleteing?");
        EXPECT_EQ(windows.boxes[0].buttons, kBoxExclamation + 3);
        std::vector<std::string> left;
        for (Integer i = 1; i <= c.NumGraphText; ++i) left.push_back(c.GraphText[i]);
        EXPECT_EQ(left, k.left) << k.answer;
        // Text 4 has two removed texts before it, 1 and 3, so it lands in slot 2. Its pointer and
        // font must move with it, or they would end up on another text.
        if (k.answer == kAnswerYes) {
            EXPECT_EQ(c.ToLineX[2], -5);
            EXPECT_EQ(c.GraphTextIndividual_FName[2], "font 4") << "the texts move down with their fonts";
        }
    }
}

TEST_F(GraphTextFormTest, OkWhileTheDataAreLockedActsAsCancel) {
    WorkingChart& c = chart();
    c.blnDataLocked = true;
    // A blank text without a pointer would normally raise the question. That no box appears shows
    // that the lock is tested before the clean-up.
    text(c, 1, "", 1);
    EXPECT_EQ(GraphTextOk(GraphTextsOf(c)), DialogOk::cancelled);
    EXPECT_TRUE(windows.boxes.empty());
    EXPECT_TRUE(undoSteps().empty());
}

TEST_F(GraphTextFormTest, ANewDefaultFontIsTheChartsAtOnceWithoutAStep) {
    WorkingChart& c = chart();
    // Name, size, bold and colour all differ from those set by chart(), so the checks can't pass
    // on values that were there before.
    SetDefaultGraphTextFont({"liberation serif", 14, false, true, true, false, 32768});
    EXPECT_EQ(GeneralGraphTextFont(c).name, "liberation serif");
    EXPECT_EQ(c.GTextFSize, 14);
    EXPECT_EQ(c.GTextFBold, kFalse);
    EXPECT_EQ(c.GTextFItalic, kTrue);
    EXPECT_EQ(c.GTextFUnder, kTrue);
    EXPECT_EQ(c.GTextCol, 32768);
    EXPECT_TRUE(c.blnChartChanged) << "the chart has a change to save";
    EXPECT_TRUE(undoSteps().empty());
}

}  // namespace
}  // namespace vg
