// What the chart window's mouse and the web pages' tips say about a point of the chart drawn
// last: the point whose symbol lies under a position, and the point's information text.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "runtime/basic_types.h"

namespace vg {

// The point whose drawn symbol box holds (x, y), the nearest centre when several do (the
// first on equal distances); -1 when none. part 0 or 1 searches that chart part only, any
// other value both; foundPart receives the chart part of the point found.
Integer GetPointInfoValues(Single x, Single y, Integer part, Integer& foundPart);

// The point under the position: the one whose symbol lies there (onSymbol true, part set to
// its chart part), else the nearest point by x (-1 outside the points; part unchanged).
Integer ShowPointInfo(Single x, Single y, bool& onSymbol, Integer& part);

// "Label=", the label, then "  Plotted Value=" and the value (a "?" before a questioned one)
// when the point has one, then "  UCL=", "  Centre=" and "  LCL=" with each limit at the
// point or "n/a"; with withSplit, a line with the kind of split that starts at the point.
// Empty for a point outside the chart. forWebPage: every double quote becomes an apostrophe
// and the text is escaped for an HTML page (labels and comments are outside data).
// limits, when given, keeps the limits' texts for the calls that follow while the chart and its
// number formats stay as they are: the points of a split share their limits, and a web image's
// map tells every point.
class LimitTexts;
std::string GetPointInfoText(Integer i, Integer part, bool forWebPage, bool withSplit, LimitTexts* limits = nullptr);

// Appends the text GetPointInfoText gives without forWebPage, for a caller that builds many.
void AppendPointInfoText(std::string& out, Integer i, Integer part, bool withSplit, LimitTexts* limits = nullptr);

// The text of each limit value shown, made once.
class LimitTexts {
public:
    const std::string& of(Single value);

private:
    std::map<std::uint32_t, std::string> texts_;  // by the value's bits
};

}  // namespace vg
