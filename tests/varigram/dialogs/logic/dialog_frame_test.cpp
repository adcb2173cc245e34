// The frame the chart property dialogs share: number entries in the user's locale with halves
// to even, and the busy state that an opener puts back on every way out.
#include "varigram/dialogs/logic/dialog_frame.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/locale.h"
#include "varigram/model/core_state.h"

namespace vg {
namespace {

// An expected value of -1 stands for a refused entry; other negative results are plain numbers, as
// "-3" gives -3. The bound itself is still accepted: "20" passes a bound of 20, "21" does not.
struct WholeCase {
    const char* text;
    Long bound;
    Long expected;
};

TEST(DialogFrameTest, WholeNumberEntriesRoundHalvesToEvenAndRefuseWhatIsNoNumberOrTooLarge) {
    // 2.5 and 3.5 tell halves to even (2 and 4) from halves upwards, which would give 3 and 4.
    const WholeCase cases[] = {
        {"2.5", 100, 2},  {"3.5", 100, 4},  {" 7 ", 100, 7},      {"-3", 100, -3}, {"1E1", 100, 10},
        {"20", 20, 20},   {"21", 20, -1},   {"abc", 100, -1},     {"", 100, -1},   {"1E20", 32767, -1},
        {"1,5", 100, -1}, {"2.4999", 9, 2}, {"1600", 1600, 1600},
    };
    for (const WholeCase& c : cases) EXPECT_EQ(GetBoundedWholeNumber(c.text, c.bound), c.expected) << c.text;
}

TEST(DialogFrameTest, EntriesAreReadInTheUsersLocale) {
    // With the comma as separator "2,5" is two and a half, which rounds to the even 2; the same
    // kind of entry is refused under the point.
    ScopedUserLocale comma({.decimalSeparator = ',', .thousandsSeparator = '.'});
    EXPECT_EQ(GetBoundedWholeNumber("2,5", 100), 2);
    EXPECT_EQ(ReadEntrySingle("-3,25"), -3.25f);
    EXPECT_EQ(ReadEntrySingle("1.234,5"), std::nullopt) << "no thousands separators";
    EXPECT_EQ(EntryText(Single(1.5f)), "1,5");
    EXPECT_EQ(EntryText(Long(42)), "42");
}

TEST(DialogFrameTest, SingleEntriesBeyondTheirBoundAreRefused) {
    EXPECT_EQ(ReadEntrySingle("1E38", 1E38), 1E38f);
    EXPECT_EQ(ReadEntrySingle("-1E38", 1E38), -1E38f);
    EXPECT_EQ(ReadEntrySingle("2E38", 1E38), std::nullopt);
    EXPECT_EQ(ReadEntrySingle("1E39"), std::nullopt) << "too large for a Single";
    EXPECT_EQ(ReadEntrySingle("1E400"), std::nullopt) << "too large for a Double";
}

TEST(DialogFrameTest, AnOpenerPutsTheBusyStateBackAndStampsTheTimeOnEveryWayOut) {
    resetCoreState();
    SetBusyPartly();
    // The throw unwinds the scope, so the opener's destructor has run before the handler is
    // entered and the checks below see what it left.
    try {
        MainWindowDialogScope opener;
        EXPECT_EQ(coreState().BusyState, 7);
        throw std::runtime_error("the dialog failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(coreState().BusyState, 1);
    EXPECT_GT(coreState().datLastActivity, 0);
    {
        // The busy state is raised before the opener exists; closing the block must still leave 1.
        SetBusyAll();
        ChartWindowDialogScope opener;
    }
    EXPECT_EQ(coreState().BusyState, 1) << "the chart window is idle again";
    resetCoreState();
}

}  // namespace
}  // namespace vg
