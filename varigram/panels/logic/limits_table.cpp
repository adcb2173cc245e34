/*
 * Builds the text of the limit and centre rows for the splits in the context, picks the row
 * colours and tells which row to leave out. FillLimitsTable writes the captions and then asks
 * limitCell and centreCell for each split; these return a number, a from-to text for a trend,
 * "n/a", nothing, or one word of a message. Both test extra values, trend and cyclic limits in the
 * same order, because the rows of a column are read together. Splits count from 1, but some chart
 * arrays are read at s - 1 and others at s.
 */
#include "varigram/panels/logic/limits_table.h"

#include <string>

#include "runtime/errors.h"
#include "varigram/model/chart_services.h"
#include "varigram/model/number_formats.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

enum class LimitRow { Upper, Lower };

std::string valueText(Single value) { return FormatNumberForDisplay(kGeneralNumberFormat, value, false); }

bool isRunOrCusum(const WorkingChart& c) { return c.CType == chart_type::kRun || c.CType == chart_type::kCusum; }
bool isPOrU(const WorkingChart& c) { return c.CType == chart_type::kP || c.CType == chart_type::kU; }

// "12.5 to 14", each end "n/a" where the line is not drawn at that point.
template <class Value, class Visible>
std::string trendText(const WorkingChart& c, Integer s, Value value, Visible visible) {
    // A trend line has no single value, so both ends are given, the last one after any extra
    // values. Visibility is asked first, so the value of an undrawn point is never read.
    const Integer first = c.Split[s - 1];
    const Integer last = SplitEndWithExtraValues(c, s);
    auto at = [&](Integer p) { return visible(p) ? valueText(value(p)) : std::string("n/a"); };
    return at(first) + " to " + at(last);
}

std::string limitCell(WorkingChart& c, const PanelContext& ctx, Integer s, LimitRow row) {
    const Integer part = ctx.part;
    const bool upper = row == LimitRow::Upper;
    // A split of extra values shows no limits; centreCell puts "(Extra)" between the two empty
    // cells.
    if (c.NewXV[s - 1] != 0) return {};
    if (c.blnTrend[s] && part == 0) {
        if (upper)
            return trendText(
                c, s, [&](Integer p) { return c.PointStatsUcl(p, part); },
                [&](Integer p) { return c.PointStatsblnUclVisible(p, part); });
        return trendText(
            c, s, [&](Integer p) { return c.PointStatsLcl(p, part); },
            [&](Integer p) { return c.PointStatsblnLclVisible(p, part); });
    }
    if (!ctx.cyclicInForce) {
        if (c.SplitRun[s - 1] != 0 || c.SplitNone[s - 1] != 0) return {};
        // A forced limit is withheld only if the chart also ignores such limits: a lower limit
        // forced to 0 is still printed while blnIgnoreLCL0 is off.
        const bool forcedAndIgnored =
            upper ? (c.blnUCLForced100[s] && c.blnIgnoreUCL100) : (c.blnLCLForcedZero[s] && c.blnIgnoreLCL0);
        if (forcedAndIgnored) return "n/a";
        if (!SplitHasFlaggedPointPair(s, part)) return "n/a";
        return valueText(upper ? c.Ucl(s, part) : c.Lcl(s, part));
    }
    // With cyclic limits the rows spell a message down the column: "Not", "Enough", "Data" here,
    // and "Adjusted", "For", "Shift" on the next line. centreCell supplies the middle word, so a
    // condition changed here must change there too.
    if (!SplitHasEnoughForCyclicLimits(c, ctx, s)) return part == 0 ? (upper ? "Not" : "Data") : "";
    if (ctx.cyclicShifted && part == 0) return upper ? "Adjusted" : "Shift";
    if (c.SplitNone[s - 1] != 0) return {};
    return "n/a";
}

std::string centreCell(WorkingChart& c, const PanelContext& ctx, Integer s) {
    const Integer part = ctx.part;
    if (c.NewXV[s - 1] != 0) return "(Extra)";
    if (c.blnTrend[s] && part == 0)
        return trendText(
            c, s, [&](Integer p) { return c.PointStatsCentre(p, part); },
            [&](Integer p) { return c.PointStatsblnCentreVisible(p, part); });
    // Only the upper part gives way to the message; the lower part goes on to print its centre
    // value.
    if (ctx.cyclicInForce && part == 0) {
        if (!SplitHasEnoughForCyclicLimits(c, ctx, s)) return "Enough";
        if (ctx.cyclicShifted) return "For";
        if (c.SplitNone[s - 1] != 0) return {};
        return "n/a";
    }
    if (c.SplitNone[s - 1] != 0) return {};
    if (!SplitHasFlaggedPoint(s, part)) return "n/a";
    return valueText(ctx.centre[s]);
}

// The order ranks the cases: a chart using medians reads "Median Range" even when standard
// deviations or cyclic limits also apply.
std::string lowerPartCentreCaption(const WorkingChart& c, const PanelContext& ctx, bool standardDeviations) {
    if (c.MedFlag != 0) return "Median Range";
    if (standardDeviations) return "Mean S.D.";
    if (ctx.cyclicInForce) return "Mean Residual";
    return "Mean Range";
}

std::string centreCaption(const WorkingChart& c, const PanelContext& ctx) {
    const bool lower = ctx.part == 1;
    switch (c.CType) {
        case chart_type::kU: return "U-bar";
        case chart_type::kP: return "Mean Proportion";
        case chart_type::kSubgroup: return lower ? lowerPartCentreCaption(c, ctx, c.SubGpSd != 0) : "Overall Mean";
        case chart_type::kSingleMeasurements:
            if (lower) return lowerPartCentreCaption(c, ctx, false);
            return c.MedFlag != 0 ? "Median" : "Mean";
        case chart_type::kRun: return c.MedFlag != 0 ? "Median" : "Mean";
        default: return "Mean";
    }
}

// A cell that fails is skipped and keeps what it held.
template <class Make>
void fillCell(std::string& cell, Make make) {
    ResumeNext step;
    step.step([&] { cell = make(); });
}

}  // namespace

const char* SplitStartCaption(const WorkingChart& chart) { return chart.SplitP == 1 ? "Start" : "Split Start"; }

void FillLimitsTable(StatsTable& t, WorkingChart& c, const PanelContext& ctx) {
    // Run and cusum charts get no limit rows, so rows 1 and 3 keep whatever the table already
    // held.
    const bool limitRows = !isRunOrCusum(c);
    const bool overall = isPOrU(c) && c.blnWavypuChart;
    t(0, 0) = SplitStartCaption(c);
    if (limitRows) {
        t(1, 0) = overall ? "Overall U.C.L." : "U.C.L.";
        t(3, 0) = overall ? "Overall L.C.L." : "L.C.L.";
    }
    fillCell(t(2, 0), [&] { return centreCaption(c, ctx); });

    for (Integer s = ctx.firstSplit; s <= ctx.lastSplit; ++s) {
        fillCell(t(0, s), [&] { return c.SplitNone[s - 1] != 0 ? std::string() : c.HAxL[c.Split[s - 1]]; });
        if (limitRows) {
            fillCell(t(1, s), [&] { return limitCell(c, ctx, s, LimitRow::Upper); });
            fillCell(t(3, s), [&] { return limitCell(c, ctx, s, LimitRow::Lower); });
        }
        fillCell(t(2, s), [&] { return centreCell(c, ctx, s); });
    }

    // The first value column reads "= value" under a start label indented by two blanks.
    const Integer f = ctx.firstSplit;
    // The split number is also the column number. The check keeps the marks off the caption column
    // and off columns that the table does not have.
    if (f < 1 || f > t.lastColumn()) return;
    t(0, f) = "  " + t(0, f);
    t(2, f) = "=" + t(2, f);
    if (limitRows) {
        t(1, f) = "=" + t(1, f);
        t(3, f) = "=" + t(3, f);
    }
}

std::vector<Integer> LimitsRowsLeftOut(const WorkingChart& c, const PanelContext& ctx) {
    if (ctx.part != 1) return {};
    if (c.CType == chart_type::kSingleMeasurements) return {3};
    if (c.CType != chart_type::kSubgroup) return {};
    for (Integer s = ctx.firstSplit; s <= ctx.lastSplit; ++s) {
        // In these splits limitCell prints no number, so a nonzero limit stored there must not
        // keep the row. One ordinary split with a nonzero lower limit is enough to keep it.
        const bool ordinary = c.NewXV[s - 1] == 0 && c.SplitRun[s - 1] == 0 && c.SplitNone[s - 1] == 0;
        if (ordinary && c.Lcl(s, 1) != 0) return {};
    }
    return {3};
}

Long LimitsRowColour(const WorkingChart& c, Integer row) {
    // StatsUseCol puts the whole table in one colour; otherwise each row takes the colour of its
    // line, and row 0 falls back to StatsCol.
    if (c.StatsUseCol != 0) return c.StatsCol;
    switch (row) {
        case 1: return c.UclCol;
        case 2: return c.MxCol;
        case 3: return c.LclCol;
        default: return c.StatsCol;
    }
}

}  // namespace vg
