// The run-rule tests. Each looks at the records kStart to kEnd of one split (kSplitFirst its
// first record; some look back to it) of one chart part, sets ruleText to its explanation when it
// applies to the chart, split and part (also when it finds nothing), and returns one line per
// finding, each ending in CR LF, with one more CR LF after its findings (after each direction's
// findings for the tests that look both ways). A test that does not apply returns "" and leaves
// ruleText empty. The tests change nothing.
#pragma once

#include <string>

#include "sleuth/logic/diagnosis_chart.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::sleuth {

using RuleTest = std::string (*)(const DiagnosisChart& data, const DiagnosisPoints& points, Integer part, Integer split,
                                 Long kSplitFirst, Long kStart, Long kEnd, std::string& ruleText);

#define VG_SLEUTH_RULE_TEST(name)                                                                            \
    std::string name(const DiagnosisChart& data, const DiagnosisPoints& points, Integer part, Integer split, \
                     Long kSplitFirst, Long kStart, Long kEnd, std::string& ruleText)

// Points above or on the UCL; points below or on the LCL.
VG_SLEUTH_RULE_TEST(TestAllAboveUCL);
VG_SLEUTH_RULE_TEST(TestAllBelowLCL);
// 2 of 3 consecutive points between 2 and 3 SD, and 4 of 5 between 1 and 3 SD, above or below
// the centre line; neighbouring points in the 2 to 3 SD zones on opposite sides.
VG_SLEUTH_RULE_TEST(Test2OutOf3Between23SigmaAboveMean);
VG_SLEUTH_RULE_TEST(Test2OutOf3Between23SigmaBelowMean);
VG_SLEUTH_RULE_TEST(Test4OutOf5Between13SigmaAboveMean);
VG_SLEUTH_RULE_TEST(Test4OutOf5Between13SigmaBelowMean);
VG_SLEUTH_RULE_TEST(TestExtremeSwitch);
// Runs on one side of the centre line, trends, runs within 1 SD, zigzags; their lengths and the
// zigzag options come from the settings at every call.
VG_SLEUTH_RULE_TEST(TestAllAboveBelowMean);
VG_SLEUTH_RULE_TEST(TestAllIncreasingOrDecreasing);
VG_SLEUTH_RULE_TEST(TestAllWithin1SDMean);
VG_SLEUTH_RULE_TEST(TestZigZag);

}  // namespace vg::sleuth

#pragma GCC visibility pop
