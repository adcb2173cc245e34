/*
 * Builds a plain-text report that goes through the chart's splits twice: first a verdict in words
 * for each, then, after the notes, the figures behind it. Both passes run the trend test afresh
 * and store nothing, so they agree as long as the chart does not change in between.
 */
#include "varigram/panels/logic/trend_report.h"

#include <initializer_list>

#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "varigram/panels/logic/chart_window_dialogs.h"
#include "varigram/stats/trend_test.h"

namespace vg {

namespace {

// s counts from 1 while Split and the places count from 0. A split whose entry is 11 is shown with
// the label HAxL[11] and Place Number 12. The closing tab separates the place from the result that
// follows.
std::string splitPlace(const WorkingChart& c, Integer s) {
    const Integer p = c.Split[s - 1];
    return "Split at " + c.HAxL[p] + " (Place Number " + std::to_string(p + 1) + ")\t";
}

// Tests the stricter 1% level first, so a split that passes it is never reported as merely
// possible. The 5% test runs only after a definite "not significant" at 1%; any other outcome
// there means that no verdict can be given.
std::string verdict(const WorkingChart& c, Integer s) {
    Single t = 0, critical = 0;
    const Integer at1 = TestTrendSignificance(c, s, 1, t, critical);
    if (at1 == kTrendSignificant) return "Trend PROBABLY Significant (1% chance of false detection)";
    if (at1 != kTrendNotSignificant) return "(Unable to determine trend significance)";
    if (TestTrendSignificance(c, s, 5, t, critical) == kTrendSignificant)
        return "Trend POSSIBLY Significant (5% chance of false detection)";
    return "Trend NOT Significant";
}

std::string statistics(const WorkingChart& c, Integer s) {
    Single t = 0, critical1 = 0;
    const Integer at1 = TestTrendSignificance(c, s, 1, t, critical1);
    if (at1 != kTrendSignificant && at1 != kTrendNotSignificant) return "Unavailable";
    // With t=2.5, a 1% critical value of 3.17 and a 5% value of 2.23, t lies between the two,
    // which is the case that the verdict calls POSSIBLY significant.
    std::string line = "t=" + CStr(t) + ", 1% critical=" + CStr(critical1);
    Single t5 = 0, critical5 = 0;
    // The t shown comes from the 1% test; this call serves only for its critical value, which is
    // left out when undetermined.
    if (TestTrendSignificance(c, s, 5, t5, critical5) != kTrendUndetermined) line += ", 5% critical=" + CStr(critical5);
    return line;
}

// An empty string in the list gives a blank line.
void addLines(std::string& text, std::initializer_list<const char*> lines) {
    for (const char* line : lines) text += std::string(line) + kCrLf;
}

}  // namespace

std::string TrendReportText(const WorkingChart& c) {
    std::string text = "Trend Report";
    if (!c.Title[0].empty()) text += " for " + c.Title[0];
    text += kCrLf;
    if (c.blnVarigramFileNameSetByUser) text += "File: " + c.strVarigramFileName + kCrLf;
    addLines(text, {"(Please read the notes below before interpretting the results.)", ""});
    // With SplitP at 0 both loops add nothing and the report holds just its heading and notes.
    for (Integer s = 1; s <= c.SplitP; ++s) text += splitPlace(c, s) + verdict(c, s) + kCrLf;
    addLines(text, {"", "Please note that this report only looks for a trend in the numbers entered in each split.",
                    "Depending on your process these results may or may not be relevant.",
                    "Especially for only a few numbers, a 'trend' may in fact be a single shift ",
                    "in the process which just happens to be statistically significant as a trend, ",
                    "or else a 'borderline trend' may be falsely detected due to an extreme point.", "",
                    "IMPORTANT: Just because there is a trend detected does *NOT* imply that ",
                    "'TREND LIMITS' should be applied. If it is not known WHY this trend has occurred ",
                    "then the process may well not be in control. Applying 'trend limits' in such ",
                    "a case could then imply that the process is in control when it is not.", "", "",
                    "Statistical Information", "Trend Significant if t>=critical value",
                    "(The critical value is determined by the degrees of freedom=n-2,",
                    "where n=the number of data points.)", ""});
    for (Integer s = 1; s <= c.SplitP; ++s) text += splitPlace(c, s) + statistics(c, s) + kCrLf;
    return text;
}

void ShowTrendReport() { chartWindowDialogs().ShowTextReport("Trend Report", TrendReportText(workingChart())); }

}  // namespace vg
