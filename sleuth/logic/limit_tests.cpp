// The two limit tests and what they share.
#include "sleuth/logic/rule_marks.h"
#include "sleuth/logic/rule_tests.h"

namespace vg::sleuth {

namespace {

// DiagnoseChart passes the split whose limits apply, so extra values are judged by the flags of
// the split before them.
bool hasLimitsAndCentre(const DiagnosisChart& data, Integer split) {
    const AddOnDataObject& d = data.data;
    return d.CType != kRunChart && d.SplitRun[split] == 0 && d.SplitNone[split] == 0;
}

// One line per point beyond the line; one more line break when there was any.
std::string pointsBeyond(const DiagnosisChart& data, const DiagnosisPoints& points, Long kStart, Long kEnd,
                         Integer line, const char* finding) {
    std::string text;
    // kStart and kEnd are record numbers, not places, and both ends are included.
    for (Long k = kStart; k <= kEnd; ++k) {
        const DiagnosisPoint& p = RecordAt(points, k);
        if (p.Present == 0) continue;
        const bool beyond = line == kUclLine ? IsAboveLine(p, line, true) : IsBelowLine(p, line, true);
        if (beyond) text += "Point " + PointName(data, p) + " " + finding + kCrLf;
    }
    return text.empty() ? text : text + kCrLf;
}

}  // namespace

VG_SLEUTH_RULE_TEST(TestAllAboveUCL) {
    (void)part;
    (void)kSplitFirst;
    // Cleared before the first return, so a test that does not apply leaves no explanation.
    // kSplitFirst goes unused because each point is judged by itself, without looking back.
    ruleText.clear();
    if (!hasLimitsAndCentre(data, split)) return "";
    ruleText = "Points ABOVE or ON the Upper Control Limit.";
    return pointsBeyond(data, points, kStart, kEnd, kUclLine, "is ABOVE or ON the UPPER CONTROL LIMIT");
}

VG_SLEUTH_RULE_TEST(TestAllBelowLCL) {
    (void)kSplitFirst;
    ruleText.clear();
    const AddOnDataObject& d = data.data;
    if (!hasLimitsAndCentre(data, split)) return "";
    if (d.CType == kSingleMeasurements && part == 1) return "";
    // A range cannot be negative, so with a lower limit of 0 the test could only pick out ranges
    // of exactly 0. Lcl counts splits from 1, hence split + 1.
    if (d.CType == kSubGroupChart && part == 1 && d.Lcl(split + 1, 1) == 0) return "";
    ruleText = "Points BELOW or ON the Lower Control Limit.";
    return pointsBeyond(data, points, kStart, kEnd, kLclLine, "is BELOW or ON the LOWER CONTROL LIMIT");
}

}  // namespace vg::sleuth
