/*
 * Judges the points of one chart part against their centre line and limits and turns the verdicts
 * into symbols and colours. SetSymbolsFromSignificance drives the work: it finds the last point
 * with a value, has SignificanceCodes give a code per point, and writes either the bare codes or
 * the looks from lookOf into the data object's arrays. All points are coded before short runs are
 * marked, because a run depends on neighbouring codes. GetPointValue and GetPointFlag have to
 * agree on where a point is stored.
 */
#include "pinpoint/logic/significance_symbols.h"

#include <algorithm>
#include <optional>

#include "pinpoint/logic/dashboard_colours.h"
#include "platform/components/value_array.h"
#include "shared/addon_contract/addon_data_object.h"
#include "shared/addon_contract/addon_messages.h"

namespace vg::pinpoint {

namespace {

constexpr Integer kSingleMeasurements = -1;
constexpr Integer kSubGroups = -3;
constexpr Integer kPChart = -4;
constexpr Integer kUChart = -5;
constexpr Integer kCusum = -7;
constexpr Integer kRangePart = 1;

Single single(const Value& array, Long i) { return array.array().at(i).toSingle(); }
Integer flag(const Value& array, Long i) { return array.array().at(i).toInteger(); }
Single single(const Value& array, Long i, Integer part) { return array.array().at(i, part).toSingle(); }
bool shown(const Value& array, Long i, Integer part) { return array.array().at(i, part).toBoolean(); }

// The chart types whose points the add-on judges: all but the linear trend and the cusum.
bool judgedChartType(Integer type) { return type >= kUChart; }

// The value of a reference line that serves as a target on this chart part.
std::optional<Single> targetLine(const AddOnDataObject& d, Integer target, Integer part) {
    if (target >= 1 && d.RefGType[target] == part && d.RefLine[target]) return d.Reference[target];
    return std::nullopt;
}

struct PointLines {
    std::optional<Single> centre, upper, lower;
};

// The centre line and the limits that judge point i: the targets where given, else (without
// targets) the point's own shown lines. A limit of the point's own that lies on the centre counts
// as none; a lower limit above the upper is taken as the upper.
PointLines linesOf(const AddOnDataObject& d, Long i, Integer part, const SymbolsOptions& o) {
    const bool targets = o.targetsInUse();
    auto lineOf = [&](Integer target, const Value& values, const Value& visible, bool& fromPoint) {
        fromPoint = false;
        if (std::optional<Single> line = targetLine(d, target, part)) return line;
        // With targets in use, a line that has no target is left out instead of falling back on
        // the point's own.
        if (!targets && shown(visible, i, part)) {
            fromPoint = true;
            return std::optional<Single>(single(values, i, part));
        }
        return std::optional<Single>();
    };
    PointLines lines;
    bool fromPoint = false;
    lines.centre = lineOf(o.centreTarget, d.PointStatsCentre, d.PointStatsblnCentreVisible, fromPoint);
    lines.upper = lineOf(o.upperTarget, d.PointStatsUcl, d.PointStatsblnUclVisible, fromPoint);
    // fromPoint belongs to the latest lineOf call, so this test has to come before the lower limit
    // is fetched. A target equal to the centre stays.
    if (fromPoint && lines.upper == lines.centre) lines.upper.reset();
    lines.lower = lineOf(o.lowerTarget, d.PointStatsLcl, d.PointStatsblnLclVisible, fromPoint);
    if (lines.upper && lines.lower && *lines.lower > *lines.upper) lines.lower = lines.upper;
    if (fromPoint && lines.lower == lines.centre) lines.lower.reset();
    return lines;
}

// Later tests overrule earlier ones. With centre 10 and limits 5 and 15, a value of 12 is above,
// while 15 is first above and then on the upper limit. Without a centre, a value between the
// limits stays kCodeUnplaced. If both limits equal the value, the lower one wins.
Long pointCode(const AddOnDataObject& d, Long i, Integer part, const SymbolsOptions& o) {
    if (GetPointFlag(d, i, part) == 0) return kCodeNoValue;
    const PointLines lines = linesOf(d, i, part, o);
    const Single value = GetPointValue(d, i, part);
    Long code = kCodeUnplaced;
    if (lines.centre) code = value == *lines.centre ? kCodeOnCentre : value < *lines.centre ? kCodeBelow : kCodeAbove;
    // A limit target may equal the centre, and its test would otherwise turn a point on the centre
    // into one on the limit.
    if (code == kCodeOnCentre && o.targetsInUse()) return code;
    if (lines.upper && value >= *lines.upper) code = kCodeOnUpperLimit;
    if (lines.lower && value <= *lines.lower) code = kCodeOnLowerLimit;
    return code;
}

// The side of the centre line that a code stands for; every other code is a kind of its own.
Long runKind(Long code) {
    if (code == kCodeAbove || code == kCodeOnUpperLimit) return kCodeAbove;
    if (code == kCodeBelow || code == kCodeOnLowerLimit) return kCodeBelow;
    return code;
}

// Marks the points first to last that lie in runs on one side shorter than runLength; points
// without a value neither count nor break a run.
void markShortRunsIn(std::vector<Long>& codes, Long first, Long last, Long runLength) {
    // Holds the indices of the current run. With runLength 8, five points above, one without a
    // value and two more above make a run of 7, so those 7 become kCodeShortRunAbove.
    std::vector<Long> run;
    auto endRun = [&] {
        if (Long(run.size()) < runLength)
            for (const Long p : run) {
                // Points on a limit count towards the length but keep their code, so they keep
                // their symbol even in a short run.
                if (codes[std::size_t(p)] == kCodeAbove) codes[std::size_t(p)] = kCodeShortRunAbove;
                if (codes[std::size_t(p)] == kCodeBelow) codes[std::size_t(p)] = kCodeShortRunBelow;
            }
        run.clear();
    };
    for (Long p = first; p <= last; ++p) {
        const Long code = codes[std::size_t(p)];
        if (code == kCodeNoValue) continue;
        if (!run.empty() && runKind(codes[std::size_t(run.front())]) != runKind(code)) endRun();
        run.push_back(p);
    }
    endRun();
}

// The segments of the chart: each split alone, or with the next split when that one takes this
// split's extra values (NewXV not 0). A joining split whose NewXV is not -1 is warned about.
void markShortRuns(const AddOnDataObject& d, std::vector<Long>& codes, Long lastPoint, Long runLength) {
    for (Long k = 0; k < d.Splitp;) {
        // With Splitp 2, Split 0, 10, 20 and NewXV[1] = -1, points 0 to 19 form one segment, so
        // five points above at 5 to 9 and five at 10 to 14 make a run of 10. At most two splits
        // join, since k then moves past both.
        const bool joined = k + 1 < d.Splitp && d.NewXV[k + 1] != 0;
        const Long lastSplit = joined ? k + 1 : k;
        if (joined && d.NewXV[k + 1] != -1)
            ShowAddOnMessage(kExtrasSplitWarning, kAddOnBoxExclamation + kAddOnBoxOk, d.contract().name);
        const Long first = d.Split[k];
        const Long last = std::min<Long>(d.Split[lastSplit + 1] - 1, lastPoint);
        if (first >= 0 && first <= last) markShortRunsIn(codes, first, last, runLength);
        k = lastSplit + 1;
    }
}

// The initial values are the look of every code that lookOf gives no side, such as a point on the
// centre or in a short run.
struct CodeLook {
    Integer symbol = 1;
    Long colour = 0;
};

struct SideColours {
    Long up = 0, down = 0, third = 0;
};

SideColours sideColours(Long direction, const DashboardColours& c) {
    if (direction == kUpBad) return {c.bad, c.good, c.upForBothBad};
    if (direction == kUpGood) return {c.good, c.bad, c.upForBothBad};
    if (direction == kBothBad) return {c.upForBothBad, c.bad, c.good};
    return {0, 0, c.upForBothBad};
}

// A reversed scale swaps the symbols of the two sides, 9 with 11 and 10 with 12; the colours are
// not swapped here, as SetSymbolsFromSignificance negates the direction for them.
CodeLook lookOf(Long code, bool reversed, const SideColours& colours) {
    switch (code) {
        case kCodeAbove: return {Integer(reversed ? 11 : 9), colours.up};
        case kCodeOnUpperLimit: return {Integer(reversed ? 12 : 10), colours.up};
        case kCodeBelow: return {Integer(reversed ? 9 : 11), colours.down};
        case kCodeOnLowerLimit: return {Integer(reversed ? 10 : 12), colours.down};
        default: return {};
    }
}

bool symbolMayChange(Long present, Long whichSymbols) {
    if (whichSymbols == kSetOnlyDefaultSymbols) {
        // 1 and 9 to 12 are what lookOf hands out, so the outcome of an earlier run can be
        // replaced; a symbol such as 13 stays.
        constexpr Long plain[] = {-1, 0, 1, 7, 9, 10, 11, 12};
        return std::find(std::begin(plain), std::end(plain), present) != std::end(plain);
    }
    if (whichSymbols == kSetAllButCharacters) return present < 32;
    return true;
}

// A colour that the user gave a point that is not significant stays.
bool colourMayChange(Long present, const CodeLook& look, const SideColours& c) {
    return look.symbol != 1 || present == c.up || present == c.down || present == c.third || present == 0 ||
           present == -1;
}

}  // namespace

Single GetPointValue(const AddOnDataObject& d, Long i, Integer part) {
    switch (d.CType) {
        case kCusum:
        case kPChart:
        case kUChart: return single(d.GV, i);
        // Two values per point lie side by side: point 3 has its part 0 at index 6 and its part 1
        // at index 7.
        case kSubGroups: return single(d.RData, 2 * i + part);
        case kSingleMeasurements:
            // Range values start with point 1, stored at index 0. Point 0 gets flag 0 in
            // GetPointFlag, so pointCode does not judge the 0 returned here.
            if (part == kRangePart) return i >= 1 ? single(d.RData, i - 1) : Single(0);
            return single(d.XData, i);
        default: return single(d.XData, i);
    }
}

Integer GetPointFlag(const AddOnDataObject& d, Long i, Integer part) {
    switch (d.CType) {
        case kCusum: return flag(d.XDataI, i);
        case kPChart:
        case kUChart: return flag(d.PGVI, i);
        case kSubGroups: return flag(d.RDataI, i);
        case kSingleMeasurements:
            if (part == kRangePart) return i >= 1 ? flag(d.RDataI, i - 1) : Integer(0);
            return flag(d.XDataI, i);
        default: return flag(d.XDataI, i);
    }
}

Long LastPointWithValue(const AddOnDataObject& d, Integer part) {
    for (Long i = d.GVMax; i >= 0; --i)
        if (GetPointFlag(d, i, part) != 0) return i;
    return -1;
}

std::vector<Long> SignificanceCodes(const AddOnDataObject& d, Integer part, Long lastPoint,
                                    const SymbolsOptions& options, bool markShortRunsToo, Long runLength) {
    std::vector<Long> codes(std::size_t(lastPoint + 1), kCodeNoValue);
    for (Long i = lastPoint; i >= 0; --i) codes[std::size_t(i)] = pointCode(d, i, part, options);
    if (markShortRunsToo && !options.targetsInUse()) markShortRuns(d, codes, lastPoint, runLength);
    return codes;
}

SymbolsResult SetSymbolsFromSignificance(AddOnDataObject& d, const SymbolsOptions& options, Integer part,
                                         Long whichSymbols, bool returnCodes) {
    const bool markShortRunsToo = ReadShortRunsNotSignificant();
    const Long runLength = ReadRunLength();
    // The range part takes high values as bad whatever the options say; on a reversed scale the
    // other part swaps good and bad by negation, which needs kUpGood and kUpBad to be opposite
    // numbers.
    Long direction = options.direction;
    if (part == kRangePart)
        direction = kUpBad;
    else if (d.blnScaleReversed && (direction == kUpGood || direction == kUpBad))
        direction = -direction;

    SymbolsResult result;
    if (!d.IsDataIn) return result;
    const Long lastPoint = LastPointWithValue(d, part);
    if (lastPoint < 0 || !judgedChartType(d.CType)) return result;

    // Has to precede the reading below: an empty setting would be read as 128 instead of RGB(255,
    // 0, 96).
    WriteUpForBothBadWhenEmpty();
    const SideColours colours = sideColours(direction, ReadDashboardColours());
    const std::vector<Long> codes = SignificanceCodes(d, part, lastPoint, options, markShortRunsToo, runLength);
    ValueArray& symbols = d.Symbol.array();
    if (returnCodes) {
        for (Long i = lastPoint; i >= 0; --i) symbols.set(i, Value(codes[std::size_t(i)]));
        result.changed = true;
        return result;
    }
    ValueArray& pointColours = d.PointColour.array();
    for (Long i = lastPoint; i >= 0; --i) {
        const CodeLook look = lookOf(codes[std::size_t(i)], d.blnScaleReversed, colours);
        const Long presentSymbol = symbols.at(i).toLong();
        // Writing just real differences keeps changed false for a chart that is already up to
        // date, which ShowPinpoint passes on as read-only.
        if (presentSymbol != look.symbol && symbolMayChange(presentSymbol, whichSymbols)) {
            symbols.set(i, Value(look.symbol));
            result.changed = true;
        }
        const Long presentColour = pointColours.at(i).toLong();
        // Judged by the look, not by the symbol now standing, so a point whose symbol was kept can
        // still get a new colour.
        if (presentColour != look.colour && colourMayChange(presentColour, look, colours)) {
            pointColours.set(i, Value(look.colour));
            result.changed = true;
        }
    }
    return result;
}

}  // namespace vg::pinpoint
