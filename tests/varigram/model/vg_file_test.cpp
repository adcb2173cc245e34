// The chart-slot class: bounds of its indexed properties and the sizing of its dynamic arrays.
#include "varigram/model/vg_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "tests/support/basic_error_testing.h"

namespace vg {
namespace {

using vg::testing::errorNumberOf;

// One access to an indexed property, with whether it must raise the subscript error. Reads and
// writes are mixed in the table, as both have to check their bounds.
struct BoundCase {
    const char* what;
    std::function<void(clsVGFile&)> access;
    bool fails;
};

TEST(VGFileProperties, FixedBoundsRaiseError9Outside) {
    const std::vector<BoundCase> cases = {
        {"Title(0)", [](clsVGFile& f) { f.setTitle(0, "a"); }, false},
        {"Title(1)", [](clsVGFile& f) { (void)f.Title(1); }, false},
        {"Title(2)", [](clsVGFile& f) { (void)f.Title(2); }, true},
        {"Title(-1)", [](clsVGFile& f) { f.setTitle(-1, "a"); }, true},
        {"HAxlD(0)", [](clsVGFile& f) { (void)f.HAxlD(0); }, true},
        {"HAxlD(10)", [](clsVGFile& f) { f.setHAxlD(10, "x"); }, false},
        {"strDLLInfoString(30)", [](clsVGFile& f) { f.setstrDLLInfoString(30, "x"); }, false},
        {"strDLLInfoString(31)", [](clsVGFile& f) { (void)f.strDLLInfoString(31); }, true},
        {"Split(0)", [](clsVGFile& f) { f.setSplit(0, 1); }, false},
        {"Split(50)", [](clsVGFile& f) { (void)f.Split(50); }, false},
        {"Split(51)", [](clsVGFile& f) { f.setSplit(51, 1); }, true},
        {"Mr(0)", [](clsVGFile& f) { (void)f.Mr(0); }, true},
        {"Mr(50)", [](clsVGFile& f) { f.setMr(50, 1); }, false},
        {"Ucl(50, 1)", [](clsVGFile& f) { f.setUcl(50, 1, 2); }, false},
        {"Ucl(51, 0)", [](clsVGFile& f) { (void)f.Ucl(51, 0); }, true},
        {"Ucl(0, 0)", [](clsVGFile& f) { (void)f.Ucl(0, 0); }, true},
        {"Ucl(1, 2)", [](clsVGFile& f) { f.setUcl(1, 2, 2); }, true},
        {"intRefLineSegmentUntilHaxL(4, 10)", [](clsVGFile& f) { f.setintRefLineSegmentUntilHaxL(4, 10, 3); }, false},
        {"intRefLineSegmentUntilHaxL(5, 1)", [](clsVGFile& f) { (void)f.intRefLineSegmentUntilHaxL(5, 1); }, true},
        {"intRefLineSegmentUntilHaxL(1, 11)", [](clsVGFile& f) { (void)f.intRefLineSegmentUntilHaxL(1, 11); }, true},
        {"PointStatsUcl(1, 2)", [](clsVGFile& f) { (void)f.PointStatsUcl(1, 2); }, true},
        {"XData(2) of a new slot", [](clsVGFile& f) { (void)f.XData(2); }, false},
        {"XData(3) of a new slot", [](clsVGFile& f) { (void)f.XData(3); }, true},
        {"RData(5) of a new slot", [](clsVGFile& f) { f.setRData(5, 1); }, false},
        {"RData(6) of a new slot", [](clsVGFile& f) { (void)f.RData(6); }, true},
    };
    for (const BoundCase& c : cases) {
        // Each case gets a new slot, because the dynamic arrays' bounds depend on the slot's
        // state: before any sizing, XData ends at 2 and RData at 5.
        clsVGFile slot;
        // An access that raises nothing must yield 0, so a different error number fails both kinds
        // of case.
        EXPECT_EQ(errorNumberOf([&] { c.access(slot); }), c.fails ? errnum::kSubscriptOutOfRange : 0) << c.what;
    }
}

TEST(VGFileProperties, WriteOutsideBoundsChangesNothing) {
    clsVGFile slot;
    // The copy taken here is the reference for the whole-slot comparison below, which would reveal
    // a refused write that had still touched some compared field.
    const clsVGFile before = slot;
    EXPECT_EQ(errorNumberOf([&] { slot.setUcl(51, 0, 9); }), errnum::kSubscriptOutOfRange);
    EXPECT_EQ(errorNumberOf([&] { slot.setXData(3, 9); }), errnum::kSubscriptOutOfRange);
    EXPECT_EQ(slot, before);
    EXPECT_EQ(slot.PointStatsUcl(2, 1), 0.0f);
}

TEST(VGFileProperties, ValuesReadBackAndCopiesAreDeep) {
    clsVGFile slot;
    slot.setTitle(0, "Line 4");
    slot.setsngRefLineValueAtStartOfSegment(2, 3, 1.5f);
    slot.setblnTrend(7, true);
    clsVGFile copy = slot;
    copy.setTitle(0, "other");
    EXPECT_EQ(slot.Title(0), "Line 4");
    EXPECT_EQ(slot.sngRefLineValueAtStartOfSegment(2, 3), 1.5f);
    EXPECT_TRUE(slot.blnTrend(7));
    EXPECT_FALSE(slot == copy);
}

// The chart settings that sizing reads, followed by the upper bounds it must give: N for the
// per-point arrays, M for the per-value arrays and logNosUpper for LogNos.
struct SizeCase {
    const char* what;
    Integer CType, TNVal, NSam, ParetoNumber;
    Long N, M, logNosUpper;
};

TEST(VGFileReDimensionArrays, BoundsFollowTheChart) {
    // Without a Pareto, a chart with CType -1 or 0 gets N = TNVal + 1 and M = TNVal, so 24 gives
    // 25 and 24. With CType -3, N comes from NSam instead: 9 gives 10. The Pareto rows with TNVal
    // 24 get 500 and 5000, while TNVal 600 gives 600 for both. LogNos follows M only for CType -3
    // and otherwise ends at 2.
    const std::vector<SizeCase> cases = {
        {"Pareto of 5 categories, TNVal 24", 0, 24, 0, 5, 500, 5000, 2},
        {"Pareto, TNVal 600", 0, 600, 0, 5, 600, 600, 2},
        {"sub-group chart, NSam 9, TNVal 49", -3, 49, 9, 0, 10, 49, 49},
        {"single measurements, TNVal 24", -1, 24, 0, 0, 25, 24, 2},
        {"run chart of 32000 values", 0, 31999, 0, 0, 32000, 31999, 2},
        {"Pareto sub-group chart keeps LogNos", -3, 24, 4, 3, 500, 5000, 5000},
    };
    for (const SizeCase& c : cases) {
        clsVGFile slot;
        slot.CType = c.CType;
        slot.TNVal = c.TNVal;
        slot.NSam = c.NSam;
        slot.ParetoNumber = c.ParetoNumber;
        slot.ReDimensionArrays();
        EXPECT_EQ(slot.QuickHaxL.upper(), c.N) << c.what;
        for (Long u : {slot.QuickRdataI.upper(), slot.QuickGR.upper(), slot.QuickGV.upper(), slot.QuickPGVI.upper(),
                       slot.QuickSymbol.upper(), slot.QuickPointColour.upper(), slot.QuickPointStatsUcl.upper1(),
                       slot.QuickPointStatsblnCentreVisible.upper1()})
            EXPECT_EQ(u, c.N) << c.what;
        // RData has two elements for each index 0 to N, so N = 25 ends at 51. For N = 32000 the
        // bound is 64001, which does not fit a signed 16-bit number.
        EXPECT_EQ(slot.QuickRdata.upper(), 2 * c.N + 1) << c.what;
        EXPECT_EQ(slot.QuickXdata.upper(), c.M) << c.what;
        EXPECT_EQ(slot.QuickXdataI.upper(), c.M) << c.what;
        EXPECT_EQ(slot.QuickComments.upper(), c.M) << c.what;
        EXPECT_EQ(slot.QuickLogNos.upper(), c.logNosUpper) << c.what;
        EXPECT_EQ(slot.QuickPointStatsLcl.upper2(), 1) << c.what;
    }
}

TEST(VGFileReDimensionArrays, KeepsWhatStillFits) {
    clsVGFile slot;
    slot.TNVal = 100;
    slot.ReDimensionArrays();
    // Each element holds its own index, so a resize that shifted values would show as well as one
    // that lost them.
    for (Long i = 0; i <= 100; ++i) slot.setXData(i, static_cast<Single>(i));
    slot.setPointStatsUcl(30, 1, 3.0f);
    slot.setPointStatsblnCentreVisible(20, 0, true);
    slot.setLogNos(2, "kept only for sub-groups");

    slot.TNVal = 49;  // shrink: points 0..50
    slot.ReDimensionArrays();
    // With TNVal 49 the values end at 49 while the points end at 50, so XData(49) is the last
    // element kept and XData(50) is already out of range.
    EXPECT_EQ(slot.XData(49), 49.0f);
    EXPECT_THROW((void)slot.XData(50), BasicError);
    EXPECT_EQ(slot.PointStatsUcl(30, 1), 3.0f);
    EXPECT_TRUE(slot.PointStatsblnCentreVisible(20, 0));
    // LogNos still ends at 2 here, yet its text is gone: sizing empties this array and does not
    // preserve it as it does the others checked here.
    EXPECT_EQ(slot.LogNos(2), "");

    slot.TNVal = 100;  // grow again: the dropped elements come back as 0
    slot.ReDimensionArrays();
    EXPECT_EQ(slot.XData(49), 49.0f);
    EXPECT_EQ(slot.XData(50), 0.0f);
    EXPECT_EQ(slot.XData(100), 0.0f);

    slot.TNVal = 19;  // points 0..20: point 30's limit is dropped
    slot.ReDimensionArrays();
    // TNVal 39 brings the points back up to 40. Point 30 was cut off at 20 and returns as 0, point
    // 20 was the last one kept, and point 40 is the new last one and must read as false.
    slot.TNVal = 39;
    slot.ReDimensionArrays();
    EXPECT_EQ(slot.PointStatsUcl(30, 1), 0.0f);
    EXPECT_TRUE(slot.PointStatsblnCentreVisible(20, 0));
    EXPECT_FALSE(slot.PointStatsblnCentreVisible(40, 0));
}

}  // namespace
}  // namespace vg
