#include "varigram/chartdialogs/logic/chart_type_form.h"

#include <algorithm>
#include <optional>

#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/number_text.h"
#include "varigram/commands/chart_command.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/point_values.h"
#include "varigram/model/symbols.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace ct = chart_type;

namespace {

constexpr const char* kGuide = "Please re-enter your information again, using the following as a guide.";
constexpr Long kMostValues = 32000;
constexpr Long kLargestSubgroup = 20;
constexpr Integer kLastValueKeptFromSubgroups = 24;

void refuse(const std::string& message) { ShowMessageBox(message, kBoxExclamation); }

std::string sampleSizeMessage() {
    return std::string(kGuide) + "\r" + "The sample size must be a number greater than 0." + "\r";
}
std::string targetMessage() { return std::string(kGuide) + "\r" + "The target value is not a valid number." + "\r"; }

// Every number format back to its default: one decimal place, the scaling format unrounded.
void resetNumberFormats(WorkingChart& c) {
    for (Integer i = 1; i <= 4; ++i) c.DecPl[i] = 1;
    c.DecPl[2] = -1;
}

// One split over the whole chart, without trend or manual limits.
void resetSplits(WorkingChart& c, Integer points) {
    c.SplitP = 1;
    c.Split[1] = points;
    c.SplitRun[0] = 0;
    c.SplitNone[0] = 0;
    c.NewXV[0] = 0;
    c.blnTrend[1] = false;
    c.ManualLim = 0;
    c.LTGrad[1] = 0;
}

// The points numbered 1, 2, ... with the default symbol and colour, and the number labels.
void renumberPoints(WorkingChart& c, Integer lastPoint) {
    c.HAxLT = 0;
    c.HAxLNew = 0;
    c.Symb = DefaultSymbolSequence();
    c.SymbTran = kTrue;
    for (Long i = 0; i <= lastPoint; ++i) {
        c.HAxL[i] = CStr(i + 1);
        c.Symbol[i] = -1;
        c.PointColour[i] = -1;
    }
    c.HAxlD[1] = "1";
    c.HAxlD[2] = "1";
    for (Integer i = 3; i <= 10; ++i) c.HAxlD[i].clear();
}

// A p (or u) chart needs a sample size (interval) for every point, and its counts are new.
void startCountChart(WorkingChart& c, BoundedArray<Single>& sizes) {
    c.strpuColDescription[0].clear();
    c.strpuColDescription[1].clear();
    for (Long i = 0; i <= c.TNVal; ++i) {
        if (sizes[i] == 0) sizes[i] = 1;
        c.XDataI[i] = 0;
        c.RDataI[i] = 0;
        c.PGVI[i] = 0;
    }
    c.blnLimitsUpdated = false;
}

bool isCountChart(Integer type) { return type == ct::kP || type == ct::kU; }

// The values present (in use or questioned) among the flags from first to last.
Long valuesPresent(const BoundedArray<Integer>& flags, Long first, Long last) {
    Long n = 0;
    for (Long i = std::max(first, flags.lower()); i <= std::min(last, flags.upper()); ++i) n += flags[i] != 0;
    return n;
}

std::string valuesText(Long n) { return CStr(n) + (n == 1 ? " value" : " values"); }

// Asks before a conversion empties or cuts off values the chart holds: a p or u chart starts its
// counts afresh, a chart of single points keeps 25 values of a sub-group chart, fewer sub-groups
// hold fewer values, and a p or u chart's second column has no place in another type. True when
// nothing is lost or the user goes on.
bool confirmValuesLost(const WorkingChart& c, Integer to, Long lastValueKept) {
    const Integer from = c.CType;
    const Long secondColumn = isCountChart(from) ? valuesPresent(c.RDataI, 0, c.TNVal) : 0;
    std::string why;
    if (isCountChart(to) && from != to) {
        const Long lost = valuesPresent(c.XDataI, 0, c.TNVal) + secondColumn;
        if (lost == 0) return true;
        why = std::string("A ") +
              (to == ct::kP ? "p chart's sample sizes and defectives" : "u chart's defects and intervals") +
              " are entered afresh, so the chart's " + valuesText(lost) + " will be emptied.";
    } else {
        const Long lost = valuesPresent(c.XDataI, lastValueKept + 1, c.TNVal) + (isCountChart(to) ? 0 : secondColumn);
        if (lost == 0) return true;
        why = valuesText(lost) + " of the chart" + (lost == 1 ? " does" : " do") +
              " not fit the new chart type and will be removed.";
    }
    return ShowMessageBox(why + "\r\n\r\nDo you wish to change the chart type anyway?", kBoxQuestionYesNo + 256) ==
           kAnswerYes;
}

void storeLimitBounds(WorkingChart& c, const std::optional<Single>& maximum, const std::optional<Single>& minimum) {
    c.blnUclMaximumUsed = maximum.has_value();
    if (maximum) c.sngUclMaximum = *maximum;
    c.blnLclMinimumUsed = minimum.has_value();
    if (minimum) c.sngLclMinimum = *minimum;
}

// Every type but the sub-group chart: the chart's values become one point each.
void convertToType(WorkingChart& c, Integer to, bool percent) {
    const Integer from = c.CType;
    bool keepSplits = true;
    if (from != to) resetNumberFormats(c);
    if (isCountChart(to) && from != to) {
        c.DecPl[1] = 3;
        keepSplits = false;
    }
    if (from == ct::kSubgroup) {
        c.TNVal = std::min(c.TNVal, kLastValueKeptFromSubgroups);
        c.GVMax = c.TNVal;
        c.CType = to;
        ResizeChartArrays(c);
    }
    if (to == ct::kP && from != to) startCountChart(c, c.XData);
    if (to == ct::kU && from != to) startCountChart(c, c.RData);
    if (to == ct::kCusum && from != to) {
        // The values keep their flags (in use, questioned, none): a cusum chart sums the same
        // measurements, so only the sums are worked out afresh.
        c.blnLimitsUpdated = false;
    }
    if (from == ct::kSubgroup) {
        renumberPoints(c, c.TNVal);
        for (Long i = 0; i <= c.TNVal; ++i) c.Comments[i].clear();
    }
    if (!keepSplits) resetSplits(c, c.TNVal + 1);
    c.Percent = toFlag(percent);
}

struct SubgroupShape {
    Long size = 0;
    Long groups = 0;
};
std::optional<SubgroupShape> readSubgroupShape(const ChartTypeEntries& e) {
    SubgroupShape shape;
    shape.size = GetBoundedWholeNumber(e.size, kLargestSubgroup);
    // With no valid size the bound shown is the one of the smallest size.
    const Long bound = kMostValues / std::max<Long>(shape.size, 2);
    if (shape.size < 2) {
        refuse(SubgroupEntryMessage(bound));
        return std::nullopt;
    }
    shape.groups = GetBoundedWholeNumber(e.groups, bound);
    if (shape.groups < 2) {
        refuse(SubgroupEntryMessage(bound));
        return std::nullopt;
    }
    return shape;
}

// The chart becomes a sub-group chart of that shape; true when the derived values of every
// sub-group must be worked out again.
bool convertToSubgroups(WorkingChart& c, SubgroupShape shape, const ChartTypeEntries& e) {
    const Integer from = c.CType;
    if (from != ct::kSubgroup) resetNumberFormats(c);
    const Integer lastGroup = static_cast<Integer>(shape.groups - 1);
    const Integer lastValue = static_cast<Integer>(shape.size * shape.groups - 1);
    const bool sameShape = from == ct::kSubgroup && c.NSam == lastGroup && c.TNVal == lastValue;
    const bool keepSplits = from == ct::kSubgroup && SubGroupSize(c) == shape.size;
    bool derive = false;
    if (!sameShape) {
        c.NSam = lastGroup;
        c.GVMax = lastGroup;
        c.TNVal = lastValue;
        c.CType = ct::kSubgroup;
        ResizeChartArrays(c);
        // The values keep their flags: the same measurements, grouped anew (values added
        // past the old end come with no value).
        for (Long i = 0; i <= c.TNVal; ++i) c.Comments[i].clear();
        c.blnLimitsUpdated = false;
        for (Long i = 0; i <= c.NSam; ++i) c.RDataI[i] = 0;
        renumberPoints(c, c.NSam);
        derive = true;
    } else if (e.subgroupSd != (c.SubGpSd != 0)) {
        derive = true;
    }
    if (!keepSplits) resetSplits(c, c.NSam + 1);
    c.SubGpSd = toFlag(e.subgroupSd);
    c.blnSubGpLinearTrend = false;
    return derive;
}

}  // namespace

const std::vector<ChartTypeOption>& ChartTypeOptions() {
    static const std::vector<ChartTypeOption> options = {
        {0, ct::kRun, "&Run Chart"},
        {1, ct::kSingleMeasurements, "&Single Measurements (XmR)"},
        {2, ct::kSubgroup, "Sub&Groups of Measurements (X-bar R)  >>>"},
        {3, ct::kP, "Proportion of defectives (unequal sample sizes - &p-chart)"},
        {4, 1, "Defectives (&np-chart)"},
        {5, ct::kC, "Defects per fixed interval (&c-chart)"},
        {6, ct::kU, "Defects per variable interval (&u-chart)"},
        {8, ct::kCusum, "Cusu&m Chart"},
    };
    return options;
}

int ChartTypeOptionFor(Integer ctype) {
    if (ctype >= 1) return 4;
    if (ctype == ct::kLinearTrend) return 1;
    for (const ChartTypeOption& o : ChartTypeOptions())
        if (o.code == ctype) return o.index;
    return 0;
}

ChartTypeGroups ChartTypeGroupsFor(Integer code) {
    ChartTypeGroups g;
    g.meanOrMedian = code == ct::kRun || code == ct::kSingleMeasurements;
    g.subgroup = code == ct::kSubgroup;
    g.sampleSize = code >= 1;
    g.target = code == ct::kCusum;
    g.percent = code == ct::kSingleMeasurements;
    return g;
}

bool AllowTrendSetting() { return Val(GetSetting("Varigram", "StartUp", "AllowTrend", "0")) != 0; }

std::string SubgroupEntryMessage(Long bound) {
    return std::string(kGuide) + "\r" + "The number of sub-groups must be between 2 and " + CStr(bound) + "." + "\r" +
           "The sub-group size must be between 2 and 20.";
}

DialogOk ChartTypeOk(const ChartTypeEntries& e) {
    WorkingChart& c = workingChart();
    if (c.blnDataLocked) return DialogOk::cancelled;
    SaveSetting("Varigram", "StartUp", "AllowTrend", e.allowTrend ? "1" : "0");

    std::optional<Single> maximum, minimum;
    if (!e.maximum.empty() && !(maximum = ReadEntrySingle(e.maximum))) {
        refuse("Please enter a valid number for the maximum value");
        return DialogOk::stayOpen;
    }
    if (!e.minimum.empty() && !(minimum = ReadEntrySingle(e.minimum))) {
        refuse("Please enter a valid number for the minimum value");
        return DialogOk::stayOpen;
    }

    const ChartChange change{.description = "Chart Type", .update = WindowUpdate::setupFromTop};
    Integer to = e.newCType;
    bool newMedFlag = e.newMedFlag;
    bool derive = false;
    if (to == ct::kSubgroup) {
        const std::optional<SubgroupShape> shape = readSubgroupShape(e);
        if (!shape) return DialogOk::stayOpen;
        if (!confirmValuesLost(c, to, shape->size * shape->groups - 1)) return DialogOk::stayOpen;
        ChartCommand command(change);
        derive = convertToSubgroups(c, *shape, e);
        newMedFlag = e.subgroupMedian;
        c.MedFlag = toFlag(newMedFlag);
        c.CType = to;
        if (derive)
            for (Integer i = 0; i <= c.NSam; ++i) DerivePointValues(c, i);
        storeLimitBounds(c, maximum, minimum);
        return DialogOk::confirmed;
    }

    std::optional<Single> target;
    if (to >= 1) {
        const Long n = GetBoundedWholeNumber(e.sampleSize, 32767);
        if (n <= 0) {
            refuse(sampleSizeMessage());
            return DialogOk::stayOpen;
        }
        to = static_cast<Integer>(n);
    } else if (to == ct::kCusum) {
        target = ReadEntrySingle(e.target, 1E38);
        if (!target) {
            refuse(targetMessage());
            return DialogOk::stayOpen;
        }
    }
    const Long lastValueKept =
        c.CType == ct::kSubgroup ? std::min<Long>(c.TNVal, kLastValueKeptFromSubgroups) : c.TNVal;
    if (!confirmValuesLost(c, to, lastValueKept)) return DialogOk::stayOpen;
    ChartCommand command(change);
    if (target) c.CusumTarget = *target;
    const Integer from = c.CType;
    convertToType(c, to, e.newPercent);
    if (to == ct::kRun || to == ct::kSingleMeasurements) c.MedFlag = toFlag(newMedFlag);
    c.CType = to;
    if (to == ct::kCusum && (from != to || target)) DerivePointValues(c, 0);
    storeLimitBounds(c, maximum, minimum);
    return DialogOk::confirmed;
}

}  // namespace vg
