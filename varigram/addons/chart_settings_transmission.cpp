// The chart type and statistics options, and the titles, title font, reference lines and label
// options: the two groups whose first failing member ends them.
#include <string>

#include "varigram/addons/chart_transmission.h"
#include "varigram/addons/member_transfer.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/reference_lines.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/number_of_data.h"

namespace vg {

namespace {

constexpr auto kStop = MemberTransfer::OnFailure::stop;
// The statistics panel's capability figures, a bit of intShowStats.
constexpr Integer kShowCapability = 16;
// The colour of the tolerances that an add-on gives the chart: RGB(128, 0, 128).
constexpr Long kAddOnToleranceColour = RGB(128, 0, 128);
// Sub-groups of these sizes are what the control limits know.
constexpr Integer kSmallestSubGroup = 2;
constexpr Integer kLargestSubGroup = 20;

struct SentTolerance {
    Integer capability = kFalse;
    Single upper = 0;
    Single lower = 0;
};

// The chart's last tolerance pair as an add-on sees it: only a pair with a lower tolerance on a
// chart without a target within its tolerances, with the lower tolerance as the upper one too
// when the pair has none.
SentTolerance sentTolerance(const WorkingChart& c) {
    const Integer n = c.intNumberTolerancePairs1Based;
    if (!HasTolerancesOrTarget(c) || n < 1 || c.blnTargetWithin) return {};
    const bool lower = c.blnLowTolSet[n], upper = c.blnUppTolSet[n];
    if (!((lower || upper) && (lower || !upper))) return {};
    return {kTrue, upper ? c.sngUppTol[n] : c.sngLowTol[n], c.sngLowTol[n]};
}

// SetNumberOfData without an undo step, on the chart being read back; whatever it refuses, the
// arrays fit the chart's sizes after it.
void setNumberOfPoints(WorkingChart& c, Integer count) {
    ChangeNumberOfData(c, count);
    ResizeChartArrays(c);
    c.GVMax = LastChartPoint(c);
}

void showMessage(const char* text) { ShowMessageBox(text, kBoxExclamation); }

// A type other than the chart's: the chart takes it with the sizes that type starts with.
void changeType(WorkingChart& c, Integer type, Integer sampleSize, Integer& paretoNumber) {
    const Integer old = c.CType;
    if (type == kSubGroupChartType) {
        // Three sub-groups of the add-on's size, then two, as a change of the number of data
        // makes them.
        CheckReceivedCount("SubGroupSampeSize", sampleSize, kSmallestSubGroup, kLargestSubGroup);
        c.ParetoNumber = 0;
        paretoNumber = 0;
        c.NSam = 2;
        c.TNVal = static_cast<Integer>(3 * sampleSize - 1);
        c.CType = type;
        setNumberOfPoints(c, 1);
    } else if (type == chart_type::kP || type == chart_type::kU) {
        c.CType = type;
        setNumberOfPoints(c, 2);
    } else {
        c.CType = type;
        if (old == chart_type::kCusum) {
            c.ParetoNumber = 0;
            paretoNumber = 0;
            setNumberOfPoints(c, 2);
        }
    }
}

// The one tolerance pair that an add-on's capability study gives a chart with one pair or none.
void takeAddOnTolerance(WorkingChart& c, Single upper, Single lower) {
    c.intShowStats = static_cast<Integer>(c.intShowStats | kShowCapability);
    c.intNumberTolerancePairs1Based = 1;
    c.blnUppTolSet[1] = lower != upper;
    if (lower != upper) c.sngUppTol[1] = upper;
    c.blnLowTolSet[1] = true;
    c.sngLowTol[1] = lower;
    c.lngUppTolColour[1] = kAddOnToleranceColour;
    c.lngLowTolColour[1] = kAddOnToleranceColour;
    c.intTolUntilHaxL[1] = -1;
}

// The last segment of each reference line, as an add-on sees the line.
struct SentReferenceLine {
    std::string text;
    Single value = 0;
    Integer on = kFalse;
    Integer gType = 0;
};

SentReferenceLine sentReferenceLine(const WorkingChart& c, Integer g) {
    const Integer n = c.intNumberSegments1Based[g];
    if (n == 0 || !c.blnSegmentUsed(g, n)) return {};
    return {c.strRefLineText[g], c.sngRefLineValueAtStartOfSegment(g, n), kTrue, c.intRefLineGroupGType[g]};
}

// A line that the add-on turned on becomes one black segment over the whole chart; a line it
// turned off, or one of two segments or more, stays as it was.
void takeReferenceLine(WorkingChart& c, Integer g, const SentReferenceLine& line) {
    if (c.intNumberSegments1Based[g] >= 2 || line.on == 0) return;
    c.intNumberSegments1Based[g] = 1;
    c.blnSegmentUsed(g, 1) = true;
    c.sngRefLineValueAtStartOfSegment(g, 1) = line.value;
    c.sngRefLineValueAtEndOfSegment(g, 1) = line.value;
    c.intRefLineGroupGType[g] = line.gType;
    c.strRefLineText[g] = line.text;
    c.lngRefLineColour(g, 1) = 0;
    c.intRefLineSegmentUntilHaxL(g, 1) = -1;
}

}  // namespace

Integer CheckReceivedCount(std::string_view member, Integer count, Integer lowest, Integer highest) {
    if (count < lowest || count > highest)
        raiseError(errnum::kInvalidPropertyValue, "The add-on gave back " + std::string(member) + " " +
                                                      std::to_string(count) + ", which must lie between " +
                                                      std::to_string(lowest) + " and " + std::to_string(highest) +
                                                      "; the chart is left as it was.");
    return count;
}

void SendChartOptions(const WorkingChart& c, ComponentObject& object) {
    MemberTransfer t(object, kStop);
    t.put("CType", c.CType);
    t.put("ParetoNumber", c.ParetoNumber);
    for (Integer i = 1; i <= c.ParetoNumber; ++i) {
        t.put("ParetoNames", i, c.ParetoNames[i]);
        t.put("ParetoAbbr", i, c.ParetoAbbr[i]);
    }
    t.put("SubGroupSampeSize", SentSubGroupSize(c));
    const SentTolerance tolerance = sentTolerance(c);
    t.put("Capability", tolerance.capability);
    t.put("UppTol", tolerance.upper);
    t.put("LowTol", tolerance.lower);
    t.put("UseRealSDCapab", toFlag(c.UseRealSDCapab));
    t.put("blnZFactor", c.blnZFactor);
    t.put("blnTargetWithin", c.blnTargetWithin);
    t.put("SubGpSd", c.SubGpSd);
    t.put("SubGpLinearTrend", kFalse);
    t.put("CusumTarget", c.CusumTarget);
    t.put("Percent", c.Percent);
    t.put("MedFlag", c.MedFlag);
}

void ReadChartOptions(WorkingChart& c, ComponentObject& object) {
    MemberTransfer t(object, kStop);
    Integer type = 0, paretoNumber = 0, sampleSize = 0;
    t.take("CType", type);
    if (type == chart_type::kLinearTrend) {
        showMessage(kLinearTrendMessage);
        type = chart_type::kSingleMeasurements;
    }
    t.take("ParetoNumber", paretoNumber);
    CheckReceivedCount("ParetoNumber", paretoNumber, 0, kMostParetoCategories);
    t.take("SubGroupSampeSize", sampleSize);
    if (type != c.CType) changeType(c, type, sampleSize, paretoNumber);
    if (c.ParetoNumber != paretoNumber) {
        c.ParetoNumber = paretoNumber;
        setNumberOfPoints(c, 2);
    }
    for (Integer i = 1; i <= c.ParetoNumber; ++i) {
        t.take("ParetoNames", i, c.ParetoNames[i]);
        t.take("ParetoAbbr", i, c.ParetoAbbr[i]);
    }

    t.take("blnTargetWithin", c.blnTargetWithin);
    Integer capability = 0;
    t.take("Capability", capability);
    if (c.blnTargetWithin) capability = 0;
    Single upper = 0, lower = 0;
    t.take("UppTol", upper);
    t.take("LowTol", lower);
    // With two tolerance pairs or more the chart's own stay untouched.
    if (capability != 0 && c.intNumberTolerancePairs1Based <= 1) {
        takeAddOnTolerance(c, upper, lower);
        t.take("UseRealSDCapab", c.UseRealSDCapab);
        t.take("blnZFactor", c.blnZFactor);
    }

    t.take("SubGpSd", c.SubGpSd);
    bool subGroupTrend = false;
    t.take("SubGpLinearTrend", subGroupTrend);
    if (subGroupTrend) showMessage(kSubgroupTrendMessage);
    t.take("CusumTarget", c.CusumTarget);
    t.take("Percent", c.Percent);
    t.take("MedFlag", c.MedFlag);
}

namespace {

// The members of the titles group that travel as the chart holds them, either way.
template <class Chart, class Move>
void titleMembers(Chart& c, Move&& move) {
    move("HAxis", c.HAxisTitle);
    move("LogNosTitle", c.LogNosTitle);
    move("NegLcl", c.NegLcl);
    move("DPFlag", c.DPFlag);
    move("TitleFName", c.TitleFName);
    move("TitleFSize", c.TitleFSize);
    move("TitleFBold", c.TitleFBold);
    move("TitleFItalic", c.TitleFItalic);
    move("TitleFUnder", c.TitleFUnder);
    move("TitleFStrike", c.TitleFStrike);
    move("TitleBox", c.TitleBox);
}

}  // namespace

void SendTitleSettings(const WorkingChart& c, ComponentObject& object) {
    MemberTransfer t(object, kStop);
    for (Integer i = 0; i <= 1; ++i) {
        t.put("Title", i, c.Title[i]);
        t.put("VAxis", i, c.VAxis[i]);
    }
    titleMembers(c, [&](const char* member, auto& value) { t.put(member, value); });
    for (Integer g = 1; g <= kChartReferenceLines; ++g) {
        const SentReferenceLine line = sentReferenceLine(c, g);
        t.put("ReferenceText", g, line.text);
        t.put("Reference", g, line.value);
        t.put("RefLine", g, line.on);
        t.put("RefGType", g, line.gType);
    }
    t.put("ZeroLine", c.ZeroLine);
    t.put("AddDataToLabels", c.AddDataToLabels);
    t.put("AlignLabels", c.AlignLabels);
    t.put("DecimalPlaces", c.DecPl[1]);
}

void ReadTitleSettings(WorkingChart& c, ComponentObject& object) {
    MemberTransfer t(object, kStop);
    for (Integer i = 0; i <= 1; ++i) {
        t.take("Title", i, c.Title[i]);
        t.take("VAxis", i, c.VAxis[i]);
    }
    titleMembers(c, [&](const char* member, auto& value) { t.take(member, value); });
    SentReferenceLine lines[kChartReferenceLines + 1];
    for (Integer g = 1; g <= kChartReferenceLines; ++g) {
        t.take("ReferenceText", g, lines[g].text);
        t.take("Reference", g, lines[g].value);
        t.take("RefLine", g, lines[g].on);
        t.take("RefGType", g, lines[g].gType);
    }
    t.take("ZeroLine", c.ZeroLine);
    for (Integer g = 1; g <= kChartReferenceLines; ++g) takeReferenceLine(c, g, lines[g]);
    t.take("AddDataToLabels", c.AddDataToLabels);
    t.take("AlignLabels", c.AlignLabels);
    t.take("DecimalPlaces", c.DecPl[1]);
}

}  // namespace vg
