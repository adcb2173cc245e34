// The point symbols dialog without its window: what its grids show, typing and the hot keys, the
// editing of the sequence, where Apply puts it, and OK and Cancel with the one undo step.
#include "varigram/chartdialogs/logic/symbols_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varigram/dataentry/dataentry_fixture.h"
#include "varigram/model/core_state.h"
#include "varigram/undo/undo_restore.h"

namespace vg {
namespace {

namespace ct = chart_type;

// Keeps the snapshot that OpenSymbols returns, because SymbolsOk and SymbolsCancel both need it to
// tell what changed and to put it back.
class SymbolsFormTest : public testing::DataEntryTest {
protected:
    // Sequence and transparency are set before OpenSymbols, so the snapshot holds them and a test
    // that edits nothing counts as unchanged.
    WorkingChart& opened(Integer type, int points) {
        WorkingChart& c = useChart(type, std::vector<Single>(std::size_t(points), 2.5f));
        c.Symb = "\x83";
        c.SymbTran = kTrue;
        saved = OpenSymbols();
        return c;
    }
    // GVMax is the last index, not a count, hence the inclusive loop: ten points give ten symbols.
    static std::vector<Integer> symbols(const WorkingChart& c) {
        std::vector<Integer> out;
        for (Long p = 0; p <= c.GVMax; ++p) out.push_back(c.Symbol[p]);
        return out;
    }
    SavedSymbols saved;
};

TEST_F(SymbolsFormTest, TheGridsShowPicturesForTheShapesAndCharactersForTheRest) {
    // A cell holds a picture number, or 0 and a text. The sign of a shape is dropped (-4 shows
    // picture 4), 13 and 20 fall back to picture 1, and 400, beyond one byte, shows nothing.
    const struct {
        Integer code;
        SymbolCell cell;
    } codes[] = {{1, {1, ""}},  {12, {12, ""}}, {-4, {4, ""}},        {13, {1, ""}}, {-13, {0, "?"}},
                 {20, {1, ""}}, {65, {0, "A"}}, {233, {0, "\u00E9"}}, {400, {0, ""}}};
    for (const auto& k : codes) EXPECT_EQ(SymbolCellFor(k.code), k.cell) << k.code;
    // Sequence bytes hold shapes as 130 plus the picture number, so 141 is picture 11. Unlike in
    // the point grid, 233 shows picture 1 here, while 130 shows its Windows-1252 character.
    const struct {
        int code;
        SymbolCell cell;
    } sequence[] = {{131, {1, ""}}, {141, {11, ""}}, {142, {12, ""}}, {65, {0, "A"}},
                    {31, {1, ""}},  {143, {1, ""}},  {233, {1, ""}},  {130, {0, "\u201A"}}};
    for (const auto& k : sequence) EXPECT_EQ(SequenceCellFor(k.code), k.cell) << k.code;
}

TEST_F(SymbolsFormTest, TheValueColumnFollowsTheChartTypeAndPart) {
    WorkingChart& c = useChart(ct::kSingleMeasurements, {1.5f, 0.25f, 7});
    // The indicator decides the prefix: 1 puts a question mark before the value, 0 replaces the
    // value by X, and -1 leaves a blank. Numbers below one lose their leading zero.
    c.XDataI[1] = 1;
    c.XDataI[2] = 0;
    // Moving ranges are stored one place lower than their points: RData[0] belongs to point 1, and
    // point 0 has none.
    c.RData[0] = 1.25f;
    c.RDataI[0] = -1;
    EXPECT_EQ(PointValueText(c, 0), " 1.5");
    EXPECT_EQ(PointValueText(c, 1), "?.25");
    EXPECT_EQ(PointValueText(c, 2), "X");
    c.GType = 1;
    EXPECT_EQ(PointValueText(c, 0), "X") << "the first point has no moving range";
    EXPECT_EQ(PointValueText(c, 1), " 1.25");

    WorkingChart& s = useChart(ct::kSubgroup, {1, 2, 3, 4}, 1);
    // Each sub-group has two neighbouring values in RData: sub-group 1 finds part 0 at index 2 and
    // part 1 at index 3, while its indicator is RDataI[1].
    s.RData[2] = 6;
    s.RData[3] = 0.5f;
    s.RDataI[1] = -1;
    EXPECT_EQ(PointValueText(s, 1), " 6");
    s.GType = 1;
    EXPECT_EQ(PointValueText(s, 1), " .5");
    WorkingChart& p = useChart(ct::kP, {10, 10});
    // For this type the value comes from GV and its indicator from PGVI, not from the data of 10
    // passed in.
    p.GV[1] = 0.125f;
    p.PGVI[1] = 1;
    EXPECT_EQ(PointValueText(p, 1), "?.125");
}

TEST_F(SymbolsFormTest, TypingAndHotKeysSetTheSymbolsOfTheSelectedRows) {
    WorkingChart& c = opened(ct::kRun, 10);
    // Rows count from 1 and both ends are included, so rows 3 to 7 are points 2 to 6. The hot key
    // gives 134, stored as shape 4 after taking off 130.
    ASSERT_TRUE(TypeSymbol({3, 7}, *HotKeySymbolCode('O', true)));
    EXPECT_EQ(symbols(c), (std::vector<Integer>{-1, -1, 4, 4, 4, 4, 4, -1, -1, -1}));
    EXPECT_EQ(coreState().blnNeedsRedraw, kTrue);
    ASSERT_TRUE(TypeSymbol({1, 1}, 'a'));
    EXPECT_EQ(c.Symbol[0], 97);
    // Refused codes must leave the symbol typed before, 97, untouched; they include the neighbours
    // of the shape codes 131 to 142.
    for (int refused : {32, 31, 128, 130, 143, 233}) {
        EXPECT_FALSE(TypeSymbol({1, 1}, refused)) << refused;
        EXPECT_EQ(c.Symbol[0], 97);
    }
    // Shift picks another code for B, 6 and T, but makes no difference for X and the plus sign.
    const struct {
        char key;
        bool shift;
        int code;
    } keys[] = {{'B', false, 131}, {'B', true, 132},  {'O', false, 133}, {'X', false, 135},
                {'X', true, 135},  {'+', false, 136}, {'+', true, 136},  {'D', true, 138},
                {'6', false, 139}, {'6', true, 140},  {'T', false, 141}, {'T', true, 142}};
    for (const auto& k : keys) EXPECT_EQ(HotKeySymbolCode(k.key, k.shift), k.code) << k.key << k.shift;
    EXPECT_FALSE(HotKeySymbolCode('A', false));
}

TEST_F(SymbolsFormTest, TheSequenceIsTypedCellByCellAndNeverEmptiedByBackspace) {
    WorkingChart& c = opened(ct::kRun, 4);
    EXPECT_EQ(c.Symb, "\x83");
    // Cells count from 0. Typing in the cell just after the end appends a byte, and the current
    // cell moves on to the next.
    EXPECT_EQ(TypeSequenceCode(1, 'a').current, 2);
    EXPECT_TRUE(TypeSequenceCode(4, 'b').refused) << "the cell before it is empty";
    EXPECT_EQ(TypeSequenceCode(0, 140).current, 1);
    // Written as two literals because "a" is a hex digit and would otherwise be read as part of
    // the escape. 140 is 0x8C.
    EXPECT_EQ(c.Symb,
              "\x8C"
              "a");
    // Fills cells 2 to 9, which makes ten bytes; the next code typed in cell 9 overwrites and
    // cannot move on.
    for (int cell = 2; cell < 10; ++cell) TypeSequenceCode(cell, '0' + cell);
    EXPECT_EQ(TypeSequenceCode(9, 'z').current, 9) << "the tenth cell is the last";
    EXPECT_EQ(c.Symb.size(), 10u);
    EXPECT_EQ(c.Symb.back(), 'z');
    EXPECT_EQ(TypeSequenceBackspace().current, 9);
    EXPECT_EQ(c.Symb.size(), 9u);
    // With one byte left, Backspace puts the default shape 0x83 in its place, so the sequence
    // keeps a symbol to draw.
    c.Symb = "q";
    EXPECT_EQ(TypeSequenceBackspace().current, 0);
    EXPECT_EQ(c.Symb, "\x83");
    // A sequence found empty takes its first byte in the first cell.
    c.Symb.clear();
    EXPECT_FALSE(TypeSequenceCode(0, 'k').refused);
    EXPECT_EQ(c.Symb, "k");
    // A longer sequence is cut to ten bytes when the dialog opens.
    c.Symb = "abcdefghijkl";
    OpenSymbols();
    EXPECT_EQ(c.Symb, "abcdefghij");
}

TEST_F(SymbolsFormTest, ApplyPutsTheSequenceOnTheSelectedPointsOrAll) {
    WorkingChart& c = opened(ct::kRun, 10);
    // Two symbols: 0x84 is 132, which becomes shape 2 on a point, and "a" becomes 97.
    c.Symb =
        "\x84"
        "a";
    // Rows count from 1, the plan's points from 0. A single row or another column means the whole
    // chart; only a selection that touches neither end raises the question.
    const struct {
        const char* name;
        PointRows rows;
        bool inSymbolColumn;
        SequenceApplyPlan plan;
    } cases[] = {
        {"one row", {5, 5}, true, {0, 9, false, false}},
        {"another column", {5, 9}, false, {0, 9, false, false}},
        {"from the first point", {1, 4}, true, {0, 3, false, false}},
        {"to the last point", {6, 10}, true, {5, 9, false, false}},
        {"in the middle", {5, 9}, true, {4, 8, true, true}},
    };
    for (const auto& k : cases) {
        const SequenceApplyPlan plan = PlanSequenceApply(c, k.rows, k.inSymbolColumn);
        EXPECT_EQ(plan.first, k.plan.first) << k.name;
        EXPECT_EQ(plan.last, k.plan.last) << k.name;
        EXPECT_EQ(plan.aligned, k.plan.aligned) << k.name;
        EXPECT_EQ(plan.ask, k.plan.ask) << k.name;
    }
    // The last argument is the answer to that question: true keeps to the selected points, false
    // covers the whole chart.
    ApplySequence(AnsweredPlan(c, {5, 9}, true));
    EXPECT_EQ(symbols(c), (std::vector<Integer>{-1, -1, -1, -1, 2, 97, 2, 97, 2, -1}))
        << "the selected points from the sequence's first symbol";
    ApplySequence(AnsweredPlan(c, {5, 9}, false));
    EXPECT_EQ(symbols(c), (std::vector<Integer>{2, 97, 2, 97, 2, 97, 2, 97, 2, 97}));
    // Not aligned, so point 5 takes position 5 modulo 2, which is 1, the "a"; starting afresh at
    // the selection would give shape 2.
    ApplySequence(PlanSequenceApply(c, {6, 10}, true));
    EXPECT_EQ(c.Symbol[5], 97) << "counted from point 0";
}

TEST_F(SymbolsFormTest, OkRecordsOneStepHoldingTheSymbolsAsTheyWereAndCancelPutsThemBack) {
    WorkingChart& c = opened(ct::kRun, 5);
    // Both flags are cleared first, so that what is found after OK and Cancel can only come from
    // the form.
    c.blnChartChanged = false;
    coreState().blnNeedsRedraw = kFalse;
    ASSERT_EQ(SymbolsOk(saved), DialogOk::confirmed);
    EXPECT_TRUE(undoDescriptions().empty());
    EXPECT_FALSE(c.blnChartChanged);

    // A copy, since c refers to the live chart that the next calls change. Comparing whole charts
    // catches any field Cancel forgets, the changed flag included.
    const WorkingChart before = c;
    TypeSymbol({1, 5}, 'x');
    TypeSequenceCode(1, 'y');
    SetSymbolsTransparent(false);
    SymbolsCancel(saved);
    EXPECT_TRUE(c == before);
    EXPECT_EQ(coreState().blnNeedsRedraw, kFalse);

    // The same edits again, on the same snapshot, which is still valid because Cancel brought the
    // chart back to it.
    TypeSymbol({2, 3}, 'x');
    TypeSequenceCode(1, 'y');
    SetSymbolsTransparent(false);
    ASSERT_EQ(SymbolsOk(saved), DialogOk::confirmed);
    // Copied before the undo, which rewrites the live chart; the edited sequence can be checked
    // only here.
    const WorkingChart after = c;
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Symbols"});
    EXPECT_TRUE(c.blnChartChanged);
    // Edits reach the chart as they are typed, so the step has to hold the state of the opening,
    // not the one OK finds.
    UndoActions(1);
    EXPECT_EQ(symbols(c), symbols(before));
    EXPECT_EQ(c.Symb, before.Symb);
    EXPECT_EQ(c.SymbTran, before.SymbTran);
    EXPECT_EQ(after.Symb, "\x83y");

    c.blnDataLocked = true;
    // A new snapshot of the chart after the undo. Locked data still let a symbol be typed, but OK
    // then acts as Cancel: it restores the symbol and records no step.
    saved = OpenSymbols();
    TypeSymbol({1, 1}, 'q');
    EXPECT_EQ(SymbolsOk(saved), DialogOk::cancelled);
    EXPECT_EQ(c.Symbol[0], before.Symbol[0]);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{});
}

}  // namespace
}  // namespace vg
