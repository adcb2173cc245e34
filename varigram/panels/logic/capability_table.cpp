/*
 * Fills the capability panel's table with text, in one of two layouts that BuildCapabilityTable
 * picks: a column per split and tolerance pair, or a column per split that checks a target against
 * the band of mean plus and minus SD. In the first layout figuresOf takes one spread from
 * CapabilitySigma for Cp, Cpk and Z and a possibly different one from PercentageSpread for the
 * shares outside the tolerances. The builders also record each column's tolerance pair, which
 * CapabilityTextColour reads later to colour the cells.
 */
#include "varigram/panels/logic/capability_table.h"

#include <algorithm>
#include <cmath>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/number_formats.h"
#include "varigram/model/reference_lines.h"
#include "varigram/panels/logic/capability_indices.h"
#include "varigram/panels/logic/limits_table.h"
#include "varigram/panels/logic/normal_cdf.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/spc_constants.h"

namespace vg {

namespace {

// A point counts only while its flag is negative; 0 and positive values leave it out of the sums
// below.
bool valid(Integer flag) { return flag < 0; }

std::string capabilityValueText(Single value) { return FormatNumberForDisplay(kGeneralNumberFormat, value, false); }

// The sample standard deviation of the values around the centre; empty for fewer than two.
template <class Each>
std::optional<double> sampleDeviation(double centre, Each forEachValue) {
    // The squares are taken around the given centre, which need not be the mean of the values
    // visited. Centre 10 with 9, 10 and 11 gives a sum of 2 over 2, so a deviation of 1.
    double sum = 0;
    Long count = 0;
    forEachValue([&](double v) {
        sum += (v - centre) * (v - centre);
        ++count;
    });
    if (count < 2) return std::nullopt;
    return std::sqrt(sum / static_cast<double>(count - 1));
}

// Both fields are one less than the count they stand for: TNVal 99 and NSam 24 give 100 / 25 = 4
// values.
Integer valuesPerSubgroup(const WorkingChart& c) { return CInt((c.TNVal + 1.0) / (c.NSam + 1.0)); }

// Trend splits and every split under cyclic limits have no capability figures.
bool noFigures(const WorkingChart& c, const PanelContext& ctx, Integer s) { return c.blnTrend[s] || ctx.cyclicInForce; }

struct ColumnFigures {
    std::string cp, cpk, z, above, below;
};

// Split numbers start at 1, but the arrays differ: SplitNone, NewXV and SplitRun are read at s -
// 1, while blnTrend, mx and Mr are read at s. Split[s - 1] is the first point of split s and
// Split[s] the first point after it.
ColumnFigures figuresOf(const WorkingChart& c, const PanelContext& ctx, Integer s, Integer k) {
    ColumnFigures f;
    if (c.SplitNone[s - 1] != 0) return f;
    if (noFigures(c, ctx, s)) {
        f.cp = "n/a";
        return f;
    }
    const bool upper = c.blnUppTolSet[k];
    const bool lower = c.blnLowTolSet[k];
    const double usl = c.sngUppTol[k];
    const double lsl = c.sngLowTol[k];
    const double mean = c.mx[s];
    const std::optional<double> sigma = CapabilitySigma(c, s);

    if (!sigma) {
        // No spread to be had from fewer than two values: nothing can be claimed.
        f.cp = "n/a";
        if (upper || lower) f.cpk = f.z = "n/a";
    } else {
        // With both tolerances set, an empty result can only mean that sigma is not above 0, which
        // is why that case reads "INF" below.
        const std::optional<CapabilityIndices> indices = ComputeCapabilityIndices(c, k, mean, *sigma);
        if (!(upper && lower))
            f.cp = "n/a";
        else if (!indices)
            f.cp = "INF";  // no spread
        else
            f.cp = FormatTwoDecimals(static_cast<Single>(*indices->cp));

        if (indices) {
            f.cpk = FormatTwoDecimals(static_cast<Single>(indices->cpk));
            f.z = FormatTwoDecimals(static_cast<Single>(indices->zFactor));
        } else if (upper || lower) {
            f.cpk = f.z = "INF";
        }
    }

    // This can be empty although Cp was found: a sigma from the average range needs no count of
    // values, but the percentages then need at least two valid ones.
    const std::optional<double> spread = PercentageSpread(c, s, sigma);
    if (!spread) {
        if (upper) f.above = "n/a";
        if (lower) f.below = "n/a";
        return f;
    }
    double above = 0;
    double below = 0;
    // Without spread every value sits at the mean, so the share outside is all or nothing; a mean
    // exactly on the tolerance counts as inside.
    if (*spread == 0) {
        above = upper && mean > usl ? 100 : 0;
        below = lower && mean < lsl ? 100 : 0;
    } else {
        // With an upper tolerance of 13, a mean of 10 and a spread of 1.5, the argument is 2 and
        // about 2.28 % lies above. The figure for an unset side is computed as well but not shown.
        above = 100 * (1 - NormalCdf(static_cast<Single>((usl - mean) / *spread)));
        below = 100 * NormalCdf(static_cast<Single>((lsl - mean) / *spread));
    }
    if (upper) f.above = FormatTwoDecimals(static_cast<Single>(above));
    if (lower) f.below = FormatTwoDecimals(static_cast<Single>(below));
    return f;
}

template <class Make>
void fillCapabilityCell(std::string& cell, Make make) {
    // A separate ResumeNext step for each cell keeps the cells independent of one another.
    ResumeNext step;
    step.step([&] { cell = make(); });
}

void buildToleranceTable(CapabilityTable& t, const WorkingChart& c, const PanelContext& ctx) {
    t.lastRow = c.blnZFactor ? 8 : 7;
    struct Column {
        Integer split, pair;
        bool firstOfSplit;
    };
    // Columns are collected first because the table's size depends on how many pairs apply. A
    // split with two applicable pairs takes two columns, and one with none takes no column at all.
    std::vector<Column> columns;
    for (Integer s = ctx.firstSplit; s <= ctx.lastSplit; ++s) {
        if (c.NewXV[s - 1] != 0) continue;
        const Integer start = c.Split[s - 1];
        const Integer end = SplitEndWithExtraValues(c, s);
        bool first = true;
        for (Integer k = 1; k <= c.intNumberTolerancePairs1Based; ++k) {
            if (!ToleranceAppliesToRange(c, k, start, end)) continue;
            columns.push_back({s, k, first});
            first = false;
        }
    }
    // Without columns this ends up one below firstColumn; the sizes below are still kept large
    // enough for firstColumn, and the early return further down tests for this case.
    t.lastColumn = static_cast<Integer>(t.firstColumn + static_cast<Integer>(columns.size()) - 1);
    t.cells = StatsTable(std::max<Integer>(t.lastColumn, t.firstColumn));
    // Pair 0 means that the column has no tolerance pair.
    t.pairOfColumn.assign(static_cast<std::size_t>(std::max<Integer>(t.lastColumn, t.firstColumn)) + 1, 0);

    const char* captions[] = {
        SplitStartCaption(c), "Tol. Until", "Upp Tol", "% Above", "Low Tol", "% Below", "Cp", "Cpk", "Z Factor"};
    for (Integer r = 0; r <= t.lastRow; ++r) t.cells(r, 0) = captions[r];

    Integer j = t.firstColumn;
    for (const Column& col : columns) {
        const Integer s = col.split;
        const Integer k = col.pair;
        t.pairOfColumn[static_cast<std::size_t>(j)] = k;
        StatsTable& cells = t.cells;
        const Integer start = c.Split[s - 1];
        const Integer end = SplitEndWithExtraValues(c, s);
        fillCapabilityCell(cells(0, j),
                           [&] { return col.firstOfSplit && c.SplitNone[s - 1] == 0 ? c.HAxL[start] : std::string(); });
        fillCapabilityCell(cells(1, j), [&] {
            // An end of -1 means that the tolerance runs to the chart's last point. The label
            // never goes past the split: a split ending at 20 with a tolerance until 15 shows the
            // label of point 15, one until 30 that of point 20.
            const Integer until = c.intTolUntilHaxL[k] == -1 ? c.GVMax : c.intTolUntilHaxL[k];
            return c.HAxL[std::min(end, until)];
        });
        fillCapabilityCell(cells(2, j), [&] { return c.blnUppTolSet[k] ? CStr(c.sngUppTol[k]) : std::string(); });
        fillCapabilityCell(cells(4, j), [&] { return c.blnLowTolSet[k] ? CStr(c.sngLowTol[k]) : std::string(); });
        // The figures are worked out once for five cells; if the step yields nothing, f keeps its
        // empty strings and those cells stay blank.
        ColumnFigures f;
        ResumeNext step;
        step.step([&] { f = figuresOf(c, ctx, s, k); });
        cells(3, j) = f.above;
        cells(5, j) = f.below;
        cells(6, j) = f.cp;
        cells(7, j) = f.cpk;
        if (t.lastRow == 8) cells(8, j) = f.z;
        ++j;
    }
    if (t.lastColumn < t.firstColumn) return;
    const Integer f = t.firstColumn;
    // Has to come after the cells are filled, as filling assigns the whole text. Only the first
    // data column gets the prefix: 12.5 in row 2 becomes "=12.5".
    for (Integer r = 0; r <= t.lastRow; ++r) t.cells(r, f) = (r <= 1 ? "  " : "=") + t.cells(r, f);
}

void buildTargetTable(CapabilityTable& t, const WorkingChart& c, const PanelContext& ctx) {
    t.targetTable = true;
    t.lastRow = 4;
    t.lastColumn = ctx.lastSplit;
    t.firstColumn = ctx.firstSplit;
    t.cells = StatsTable(std::max<Integer>(t.lastColumn, 1));
    t.pairOfColumn.assign(static_cast<std::size_t>(std::max<Integer>(t.lastColumn, 1)) + 1, 0);
    // The target is the start value of the first segment in reference line group 1, not a
    // tolerance field.
    const bool targetKnown = c.blnSegmentUsed(1, 1);
    const Single target = c.sngRefLineValueAtStartOfSegment(1, 1);

    t.cells(0, 0) = SplitStartCaption(c);
    t.cells(1, 0) = "Mean+SD";
    t.cells(2, 0) = "Target";
    t.cells(3, 0) = "Mean-SD";
    for (Integer s = ctx.firstSplit; s <= ctx.lastSplit; ++s) {
        StatsTable& cells = t.cells;
        const bool extra = c.NewXV[s - 1] != 0;
        const bool none = c.SplitNone[s - 1] != 0;
        // Such splits have no band to compare with, so their target, lower limit and verdict stay
        // blank.
        const bool noBand = none || c.SplitRun[s - 1] != 0 || c.blnTrend[s] || ctx.cyclicInForce;
        fillCapabilityCell(cells(0, s), [&] { return extra || none ? std::string() : c.HAxL[c.Split[s - 1]]; });
        fillCapabilityCell(cells(1, s), [&]() -> std::string {
            if (extra) return {};
            // Tested before SplitRun, so a trend split shows "n/a" here even when its SplitRun is
            // set.
            if (c.blnTrend[s] || ctx.cyclicInForce) return none ? "" : "n/a";
            if (none || c.SplitRun[s - 1] != 0) return {};
            return capabilityValueText(c.MeanPlusSD[s]);
        });
        fillCapabilityCell(cells(2, s), [&]() -> std::string {
            if (extra || noBand) return {};
            return targetKnown ? capabilityValueText(target) : "n/a";
        });
        fillCapabilityCell(cells(3, s), [&]() -> std::string {
            if (extra || noBand) return {};
            return capabilityValueText(c.MeanMinusSD[s]);
        });
        fillCapabilityCell(cells(4, s), [&]() -> std::string {
            if (!targetKnown || extra || noBand) return {};
            // Both limits belong to the band: with 9.5 to 10.5, a target of 10.5 passes and 10.6
            // fails.
            return c.MeanMinusSD[s] > target || target > c.MeanPlusSD[s] ? "FAIL" : "PASS";
        });
    }
    const Integer f = t.firstColumn;
    // Column 0 holds the row captions and must not get the prefix.
    if (f < 1 || f > t.lastColumn) return;
    for (Integer r = 0; r <= 4; ++r) t.cells(r, f) = (r == 0 || r == 4 ? "  " : "=") + t.cells(r, f);
}

}  // namespace

bool UsesSubgroupDeviations(const WorkingChart& c) { return c.CType == chart_type::kSubgroup && c.SubGpSd != 0; }
bool UsesRealDeviation(const WorkingChart& c) { return c.CType != chart_type::kSubgroup && c.UseRealSDCapab; }

bool CapabilityPanelWanted(const WorkingChart& c, const PanelContext& ctx) {
    return (c.intShowStats & 16) != 0 && HasTolerancesOrTarget(c) && IsCapabilityAllowed(c) && ctx.part == 0 &&
           CheckSplits(c);
}

// The spread comes from one of three sources, tried in this order: the subgroups' own deviations,
// the deviation of the single values, or the average range divided by d2. Only the first two can
// come back empty.
std::optional<double> CapabilitySigma(const WorkingChart& c, Integer s) {
    const Integer first = c.Split[s - 1];
    const Integer last = static_cast<Integer>(c.Split[s] - 1);
    if (UsesSubgroupDeviations(c)) {
        double sum = 0;
        Long count = 0;
        for (Integer p = first; p <= last; ++p) {
            if (!valid(c.RDataI[p])) continue;
            // Deviations are pooled through their squares, each subgroup weighing the same: 3 and
            // 4 give the root of 12.5, about 3.54, not 3.5.
            sum += static_cast<double>(c.GR[p]) * c.GR[p];
            ++count;
        }
        if (count == 0) return std::nullopt;
        return std::sqrt(sum / static_cast<double>(count));
    }
    if (UsesRealDeviation(c)) {
        return sampleDeviation(c.mx[s], [&](auto add) {
            for (Integer p = first; p <= last; ++p)
                if (valid(c.XDataI[p])) add(c.XData[p]);
        });
    }
    // Charts without subgroups use ranges of two neighbouring values, hence n = 2. The d2 table
    // starts at n = 2, so an average range of 2.256 over 1.128 gives 2.
    const Integer n = c.CType == chart_type::kSubgroup ? valuesPerSubgroup(c) : Integer{2};
    return c.Mr[s] / spcConstantTables().d2[n - 2];
}

std::optional<double> PercentageSpread(const WorkingChart& c, Integer s, std::optional<double> sigma) {
    if (UsesSubgroupDeviations(c)) return sigma;
    const Integer first = c.Split[s - 1];
    const Integer last = static_cast<Integer>(c.Split[s] - 1);
    const bool subgroups = c.CType == chart_type::kSubgroup;
    return sampleDeviation(c.mx[s], [&](auto add) {
        for (Integer p = first; p <= last; ++p) {
            if (!subgroups) {
                if (valid(c.XDataI[p])) add(c.XData[p]);
                continue;
            }
            // On subgroup charts p counts subgroups, so the inner loop visits the individual
            // values of each one, both ends included.
            for (Integer i = PointToSubgroup(p); i <= SubgroupFirstPoint(p); ++i)
                if (valid(c.XDataI[i])) add(c.XData[i]);
        }
    });
}

CapabilityTable BuildCapabilityTable(const WorkingChart& c, const PanelContext& ctx) {
    CapabilityTable t;
    t.firstColumn = ctx.firstSplit;
    if (c.CType == chart_type::kSingleMeasurements && c.blnTargetWithin)
        buildTargetTable(t, c, ctx);
    else
        buildToleranceTable(t, c, ctx);
    return t;
}

Long CapabilityTextColour(const WorkingChart& c, const CapabilityTable& t, Integer row, Integer column) {
    const Long caption = c.StatsUseCol != 0 ? c.StatsCol : kCapabilityPurple;
    // One colour for the whole table if the chart sets its own or checks a target; the pair is
    // looked up only after that.
    if (column == 0 || c.StatsUseCol != 0 || c.blnTargetWithin) return caption;
    const Integer k = t.pairOfColumn.at(static_cast<std::size_t>(column));
    switch (row) {
        // Rows 2 and 3 belong to the upper tolerance, 4 and 5 to the lower one, and take that
        // pair's line colour; a column with pair 0 falls back to the caption colour.
        case 2:
        case 3: return k >= 1 ? c.lngUppTolColour[k] : caption;
        case 4:
        case 5: return k >= 1 ? c.lngLowTolColour[k] : caption;
        default: return kCapabilityPurple;
    }
}

std::string CapabilityNote(const WorkingChart& c) {
    return UsesRealDeviation(c) ? "Capability based on Mean +/- 3SD"
                                : "Capability based on Mean +/- 3 SPC Estimated Deviation";
}

}  // namespace vg
