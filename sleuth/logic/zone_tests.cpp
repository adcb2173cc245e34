// The zone tests (2 of 3 beyond 2 SD, 4 of 5 beyond 1 SD, above and below) and the extreme
// switch. Sigma is worked out at each point, so they also serve limits that are not level.
#include "sleuth/logic/rule_marks.h"
#include "sleuth/logic/rule_tests.h"

namespace vg::sleuth {

namespace {

bool zonesApply(const DiagnosisChart& data, Integer part, Integer split) {
    const AddOnDataObject& d = data.data;
    if (d.CType == kRunChart || d.SplitRun[split] != 0 || d.SplitNone[split] != 0) return false;
    return !(d.CType == kSingleMeasurements && part == 1);
}

// Whether a point lies in a zone: between lowSigmas and 3 SD from its centre line on the side
// (+1 above, -1 below), the bounds included; never when sigma cannot be told. With sigma 0 both
// zones hold exactly the points on the centre line.
bool inZone(const DiagnosisChart& data, Integer part, Integer split, const DiagnosisPoint& p, int lowSigmas, int side) {
    if (p.Present == 0) return false;
    const Single sigma = GetSigmaAtPoint(data, part, split, p);
    if (sigma < 0) return false;
    const Single low = lowSigmas == 2 ? Single(sigma + sigma) : sigma;
    const Single high = Single(sigma * 3);
    const Single c = p.CentreLine, v = p.Value;
    if (side > 0) return Single(c + low) <= v && v <= Single(c + high);
    return Single(c - high) <= v && v <= Single(c - low);
}

// The extreme switch's code of a point: +1 in the upper 2 to 3 SD zone, else -1 in the lower, else 0.
int switchZoneOf(const DiagnosisChart& data, Integer part, Integer split, const DiagnosisPoint& p) {
    if (inZone(data, part, split, p, 2, 1)) return 1;
    return inZone(data, part, split, p, 2, -1) ? -1 : 0;
}

struct ZoneRule {
    int side;       // +1 above, -1 below
    int lowSigmas;  // the zone's inner bound in SD
    Long window, threshold;
    const char* explanation;
    const char* header;  // the section's header: the rule, then the side found
    const char* found;
};

std::string zoneTest(const ZoneRule& rule, const DiagnosisChart& data, const DiagnosisPoints& points, Integer part,
                     Integer split, Long kSplitFirst, Long kStart, Long kEnd, std::string& ruleText) {
    ruleText.clear();
    if (!zonesApply(data, part, split)) return "";
    ruleText = rule.explanation;
    const Long first = ScanFirst(kStart, rule.window - 1, kSplitFirst);
    BoundedArray<Integer> zoned = RecordFlags(first, kEnd), marks = RecordFlags(first, kEnd);
    for (Long k = first; k <= kEnd; ++k)
        zoned[k] = inZone(data, part, split, RecordAt(points, k), rule.lowSigmas, rule.side) ? 1 : 0;
    bool found = false;
    for (Long s = first; s <= kEnd; ++s) {
        const Long last = std::min(s + rule.window - 1, kEnd);
        Long count = 0;
        for (Long k = s; k <= last; ++k) count += zoned[k];
        if (count < rule.threshold) continue;
        for (Long k = s; k <= last; ++k)
            if (zoned[k] != 0) marks[k] = 1;
        found = true;
    }
    if (!found) return "";
    return std::string(rule.header) + rule.found + kCrLf +
           ListMarkedGroups(marks, first, rule.threshold, rule.window,
                            [&](Long from, Long to) { return FromTo(data, points, from, to) + kCrLf; });
}

constexpr const char* k2Of3Rule = "The '2 out of 3 consecutive values between 2 and 3 SD' rule ";
constexpr const char* k4Of5Rule = "The '4 out of 5 consecutive values between 1 and 3 SD' rule ";
constexpr const char* kAboveFound = "ABOVE the central line detected the following:";
constexpr const char* kBelowFound = "BELOW the central line detected the following:";

const ZoneRule k2Of3Above{
    1,         2,          3, 2, "2 out of 3 consecutive points are between 2SD and 3SD ABOVE the central line.",
    k2Of3Rule, kAboveFound};
const ZoneRule k2Of3Below{
    -1,        2,          3, 2, "2 out of 3 consecutive points are between 2SD and 3SD BELOW the central line.",
    k2Of3Rule, kBelowFound};
const ZoneRule k4Of5Above{
    1,         1,          5, 4, "4 out of 5 consecutive points are between 1SD and 3SD ABOVE the central line.",
    k4Of5Rule, kAboveFound};
const ZoneRule k4Of5Below{
    -1,        1,          5, 4, "4 out of 5 consecutive points are between 1SD and 3SD BELOW the central line.",
    k4Of5Rule, kBelowFound};

}  // namespace

VG_SLEUTH_RULE_TEST(Test2OutOf3Between23SigmaAboveMean) {
    return zoneTest(k2Of3Above, data, points, part, split, kSplitFirst, kStart, kEnd, ruleText);
}

VG_SLEUTH_RULE_TEST(Test2OutOf3Between23SigmaBelowMean) {
    return zoneTest(k2Of3Below, data, points, part, split, kSplitFirst, kStart, kEnd, ruleText);
}

VG_SLEUTH_RULE_TEST(Test4OutOf5Between13SigmaAboveMean) {
    return zoneTest(k4Of5Above, data, points, part, split, kSplitFirst, kStart, kEnd, ruleText);
}

VG_SLEUTH_RULE_TEST(Test4OutOf5Between13SigmaBelowMean) {
    return zoneTest(k4Of5Below, data, points, part, split, kSplitFirst, kStart, kEnd, ruleText);
}

VG_SLEUTH_RULE_TEST(TestExtremeSwitch) {
    ruleText.clear();
    const AddOnDataObject& d = data.data;
    if (!zonesApply(data, part, split)) return "";
    if (d.CType == kSubGroupChart && part == 1 && d.Lcl(split + 1, 1) == 0) return "";
    ruleText = std::string(
                   "An Extreme Switch, i.e. the first point is between 2SD and 3SD on one side of the central line "
                   "and ") +
               kCrLf + "          the second point is between 2SD and 3SD on the other side of the central line.";
    const Long first = ScanFirst(kStart, 1, kSplitFirst);
    BoundedArray<Integer> zone = RecordFlags(first, kEnd), marks = RecordFlags(first, kEnd);
    for (Long k = first; k <= kEnd; ++k)
        zone[k] = static_cast<Integer>(switchZoneOf(data, part, split, RecordAt(points, k)));
    bool found = false;
    for (Long k = first; k <= kEnd - 1; ++k) {
        if (zone[k] * zone[k + 1] != -1) continue;
        marks[k] = 1;
        marks[k + 1] = 1;
        found = true;
    }
    if (!found) return "";
    return std::string("EXTREME SWITCHING has been detected for the following:") + kCrLf +
           ListMarkedGroups(marks, first, 2, 2,
                            [&](Long from, Long to) { return FromTo(data, points, from, to) + kCrLf; });
}

}  // namespace vg::sleuth
