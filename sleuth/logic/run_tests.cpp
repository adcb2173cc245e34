// The run and pattern tests: runs on one side of the centre line, trends, runs within 1 SD of
// it, and zigzags, with the lengths the user set.
#include <cmath>

#include "sleuth/logic/diagnosis_settings.h"
#include "sleuth/logic/rule_marks.h"
#include "sleuth/logic/rule_tests.h"

namespace vg::sleuth {

namespace {

// Part 1 of a single measurements chart holds the moving ranges. Trends, runs within 1 SD and
// zigzags are not looked for there, and the one-side test reads a run length of its own for it.
bool isMovingRange(const DiagnosisChart& data, Integer part) {
    return data.data.CType == kSingleMeasurements && part == 1;
}

// Equal values give 0, which matches neither direction, so a level step breaks a trend and a
// zigzag alike.
int sign(Single difference) { return difference > 0 ? 1 : difference < 0 ? -1 : 0; }

// Marks every window of n records from first on whose records all carry code; whether any did.
bool markFullWindows(const BoundedArray<Integer>& codes, Integer code, Long first, Long lastStart, Long n,
                     BoundedArray<Integer>& marks) {
    // One marks array can serve both directions of a test, so the marks of the direction before
    // must go first.
    marks.clear();
    bool found = false;
    Long unbroken = 0;  // records with the code ending at the window's end
    // The bound is the last record of the last window. Callers pass lastStart as kEnd less the
    // window length plus 1, so the scan stops at kEnd.
    for (Long k = first; k <= lastStart + n - 1; ++k) {
        // With n 3 and the codes 1 1 1 1 0, the third record completes a window and marks all
        // three, the fourth marks only itself, and the fifth sets the count back to 0.
        unbroken = codes[k] == code ? unbroken + 1 : 0;
        if (unbroken < n) continue;
        // The first full window marks all its records; each later one adds its last.
        for (Long j = unbroken == n ? k - n + 1 : k; j <= k; ++j) marks[j] = 1;
        found = true;
    }
    return found;
}

// The finding must bring its own leading space, as the text before it ends in "be".
std::string lengthFromTo(Long length, const char* finding, const std::string& fromTo) {
    return std::to_string(length) + " consecutive points were found to be" + finding + fromTo + kCrLf;
}

std::string startingAt(const DiagnosisChart& data, const DiagnosisPoints& points, Long from, Long to) {
    return ", starting at " + FromTo(data, points, from, to);
}

}  // namespace

VG_SLEUTH_RULE_TEST(TestAllAboveBelowMean) {
    ruleText.clear();
    const bool movingRange = isMovingRange(data, part);
    const Long n = ReadRunLength(movingRange ? kAllAboveBelowMeanMR : kAllAboveBelowMean);
    if (data.data.SplitNone[split] != 0) return "";
    ruleText = std::to_string(n) + " consecutive points either side of the central line.";
    // A run may have begun before kStart and be completed by new records, so the scan asks to look
    // back n - 1 records, or n for the moving range, with kSplitFirst as the split's limit.
    const Long first = ScanFirst(kStart, movingRange ? n : n - 1, kSplitFirst);
    BoundedArray<Integer> side = RecordFlags(first, kEnd), marks = RecordFlags(first, kEnd);
    for (Long k = first; k <= kEnd; ++k) {
        const DiagnosisPoint& p = RecordAt(points, k);
        side[k] = p.Present == 0                       ? 2
                  : IsAboveLine(p, kCentreLine, false) ? 1
                  : IsBelowLine(p, kCentreLine, false) ? -1
                                                       : 0;
    }
    // Too few records for one window is a test that applied and found nothing, so ruleText stays
    // set.
    if (kEnd - n + 1 < first) return "";
    std::string text;
    for (const auto& [direction, word] : {std::pair<Integer, const char*>{-1, " BELOW "}, {1, " ABOVE "}}) {
        if (!markFullWindows(side, direction, first, kEnd - n + 1, n, marks)) continue;
        // Before C++20 a lambda may not capture a structured binding, so it captures this plain
        // copy.
        const char* const finding = word;
        // Overlapping windows leave one unbroken stretch of marks, so the length told can exceed
        // n: with n 8, ten records in a row below the line are ten marks.
        text += ListMarkedGroups(marks, first, n, n, [&](Long from, Long to) {
            return std::to_string(to - from + 1) + " consecutive points were found to be" + finding +
                   "the centre line" + startingAt(data, points, from, to) + kCrLf;
        });
    }
    return text;
}

VG_SLEUTH_RULE_TEST(TestAllIncreasingOrDecreasing) {
    ruleText.clear();
    const Long n = ReadRunLength(kAllIncreasingOrDecreasing);
    if (isMovingRange(data, part) || !AreLimitsHorizontal(data, part, split)) return "";
    ruleText = std::to_string(n) + " consecutive points are either all increasing or all decreasing.";
    // The scan works on the steps between neighbours, one fewer than the points: a trend of 7
    // points is 6 steps in one direction.
    const Long steps = n - 1;
    const Long first = ScanFirst(kStart, n - 2, kSplitFirst);
    if (kEnd - steps + 1 < first) return "";
    BoundedArray<Integer> step = RecordFlags(first, kEnd), marks = RecordFlags(first, kEnd);
    std::string text;
    for (const auto& [direction, words] :
         {std::pair<int, const char*>{-1, " in a DOWNWARDS "}, {1, " in an UPWARDS "}}) {
        // The last record has no next one to step to, and its 0 also keeps a run from reaching
        // past kEnd.
        step[kEnd] = 0;
        for (Long k = first; k <= kEnd - 1; ++k) {
            const DiagnosisPoint &p = RecordAt(points, k), &next = RecordAt(points, k + 1);
            // A step counts only when both its points are present and the value moves in this
            // direction. The values 3, 4, 4, 5 give the upward steps 1, 0, 1, so the plateau
            // splits the trend.
            step[k] = (p.Present & next.Present) != 0 && sign(Single(next.Value - p.Value)) == direction ? 1 : 0;
        }
        if (!markFullWindows(step, 1, first, kEnd - steps + 1, steps, marks)) continue;
        const char* const trend = words;
        text += ListMarkedGroups(marks, first, steps, steps, [&](Long from, Long to) {
            // Marks stand for steps, and step k ends at record k + 1. Steps 4 to 9 are six steps
            // over seven points, so the text tells 7 points and runs from record 4 to 10.
            return lengthFromTo(to - from + 2, trend, "TREND" + startingAt(data, points, from, to + 1));
        });
    }
    return text;
}

VG_SLEUTH_RULE_TEST(TestAllWithin1SDMean) {
    ruleText.clear();
    const AddOnDataObject& d = data.data;
    const Long n = ReadRunLength(kAllWithin1SD);
    if (d.CType == kRunChart || d.SplitRun[split] != 0 || d.SplitNone[split] != 0 || isMovingRange(data, part))
        return "";
    ruleText = std::to_string(n) + " consecutive points are all within 1SD of the central line.";
    const Long first = ScanFirst(kStart, n - 1, kSplitFirst);
    BoundedArray<Integer> within = RecordFlags(first, kEnd), marks = RecordFlags(first, kEnd);
    for (Long k = first; k <= kEnd; ++k) {
        const DiagnosisPoint& p = RecordAt(points, k);
        if (p.Present == 0) continue;
        const Single sigma = GetSigmaAtPoint(data, part, split, p);
        // A negative sigma means that it cannot be told at this point, which is then treated like
        // a missing one.
        if (sigma < 0) continue;
        // Both bounds are left out, unlike those of the zone tests. With centre 10 and sigma 2, a
        // value of 8 or 12 fails and 8.5 passes; with sigma 0 no point passes.
        within[k] = Single(p.CentreLine - sigma) < p.Value && p.Value < Single(sigma + p.CentreLine) ? 1 : 0;
    }
    if (kEnd - n + 1 < first) return "";
    if (!markFullWindows(within, 1, first, kEnd - n + 1, n, marks)) return "";
    return ListMarkedGroups(marks, first, n, n, [&](Long from, Long to) {
        return lengthFromTo(to - from + 1, " within 1 Sigma either side of the centre line",
                            startingAt(data, points, from, to));
    });
}

namespace {

struct ZigZagOptions {
    bool aboutCentre, from1SD, apart1SD;
};

std::string zigZagExplanation(Long repeats, const ZigZagOptions& o) {
    std::string text = "Zigzagging pattern repeating itself " + std::to_string(repeats) + " times (i.e. " +
                       std::to_string(2 * repeats) + " consecutive points)";
    if (o.aboutCentre || o.from1SD || o.apart1SD) {
        text += std::string(" with the following options: ") + kCrLf;
        if (o.aboutCentre) text += std::string("          zigzagging must be about the central line,") + kCrLf;
        if (o.from1SD)
            text += std::string("          the points must lie at least 1SD away from the central line,") + kCrLf;
        if (o.apart1SD)
            text +=
                std::string("          there must be a distance of at least 1SD between any two consecutive points,") +
                kCrLf;
        // Takes off the last option's comma and CR LF, three characters, so that the full stop
        // added below closes the sentence.
        text.erase(text.size() - 3);
    }
    return text + ".";
}

}  // namespace

VG_SLEUTH_RULE_TEST(TestZigZag) {
    ruleText.clear();
    const AddOnDataObject& d = data.data;
    const Long repeats = ReadRunLength(kZigZagRepeats), n = 2 * repeats;
    ZigZagOptions o{ReadZigZagOption(kZigZagAboutCentralLine), ReadZigZagOption(kZigZagFrom1SD),
                    ReadZigZagOption(kZigZagAtLeastSDDistance)};
    if (isMovingRange(data, part) || !AreLimitsHorizontal(data, part, split)) return "";
    // An option needs something to measure from. SplitNone rules out all three, while a run chart
    // or SplitRun rules out just the two that use SD.
    if (d.SplitNone[split] != 0 && (o.aboutCentre || o.from1SD || o.apart1SD)) return "";
    if ((d.CType == kRunChart || d.SplitRun[split] != 0) && (o.from1SD || o.apart1SD)) return "";

    const Long first = ScanFirst(kStart, n - 1, kSplitFirst);
    const Single centre = GetSplitCentreLine(data, part, split);
    // One centre line and one sigma, taken at the first record scanned, serve the whole scan. That
    // holds because splits whose limits are not level have already returned.
    const Single sigma = GetSigmaAtPoint(data, part, split, RecordAt(points, first));
    // Without a sigma the SD options are dropped. This must come before the explanation is made,
    // so that it names only the options in force.
    if (sigma < 0) o.from1SD = o.apart1SD = false;
    ruleText = zigZagExplanation(repeats, o);

    const bool aboutTheLine = o.aboutCentre || o.from1SD;
    // m is how many more points than alternations a zigzag has. Codes of points alternate 13 times
    // over 14 points, so m is 1; codes of steps alternate 12 times, so m is 2.
    const Long m = aboutTheLine ? 1 : 2;
    BoundedArray<Integer> code = RecordFlags(first, kEnd), marks = RecordFlags(first, kEnd);
    if (aboutTheLine) {
        for (Long k = first; k <= kEnd; ++k) {
            const DiagnosisPoint& p = RecordAt(points, k);
            if (p.Present == 0)
                code[k] = 2;
            else if (o.from1SD)
                code[k] = p.Value > Single(centre + sigma) ? 1 : p.Value < Single(centre - sigma) ? -1 : 0;
            else
                code[k] = IsAboveLine(p, kCentreLine, false) ? 1 : IsBelowLine(p, kCentreLine, false) ? -1 : 0;
        }
    } else {
        code[kEnd] = 0;
        for (Long k = first; k <= kEnd - 1; ++k) {
            const DiagnosisPoint &p = RecordAt(points, k), &q = RecordAt(points, k + 1);
            if (p.Present == 0 || q.Present == 0) {
                // A product with 2 cannot be -1, so a missing point ends the alternation on both
                // sides of it.
                code[k] = 2;
                continue;
            }
            Single next = q.Value;
            // A step shorter than 1 SD is made level and so gets code 0; a step of exactly 1 SD
            // still counts.
            if (o.apart1SD && std::fabs(Single(q.Value - p.Value)) < sigma) next = p.Value;
            code[k] = static_cast<Integer>(sign(Single(next - p.Value)));
        }
    }
    // alternates[k]: codes k and k + 1 are one +1 and one -1. Counted over each window as it slides.
    BoundedArray<Integer> alternates = RecordFlags(first, kEnd);
    for (Long k = first; k <= kEnd - 1; ++k) alternates[k] = code[k] * code[k + 1] == -1 ? 1 : 0;
    bool found = false;
    Long count = 0;
    for (Long s = first; s <= kEnd - n + 1; ++s) {
        if (s == first) {
            for (Long j = 0; j <= n - 2; ++j) count += alternates[s + j];
        } else {
            // Each window holds n - 1 flags. Moving on by one record adds the flag that enters and
            // takes off the one that leaves, which saves summing the window again.
            count += alternates[s + n - 2] - alternates[s - 1];
        }
        if (count < n - m) continue;
        for (Long j = 0; j <= n - 2; ++j)
            if (alternates[s + j] != 0) marks[s + j] = 1;
        found = true;
    }
    if (!found) return "";
    return ListMarkedGroups(marks, first, n - m, n - m, [&](Long from, Long to) {
        // Marks from 1 to 13 with m 1, or from 1 to 12 with m 2, both come to 14 points, ending at
        // record 14.
        return lengthFromTo(to - from + m + 1, " ZIGZAGGING", startingAt(data, points, from, to + m));
    });
}

}  // namespace vg::sleuth
