/*
 * Turns a position in the chart picture into a region and, where the region calls for it, a point
 * or legend entry. It also writes and reads the text tag that carries such a place to a menu
 * command. The region is found first, because it decides which further search HitTestChart makes.
 * A tag written by FormatContextMenuTag is read back by ParseContextMenuTag.
 */
#include "varigram/chartwindow/logic/chart_hit_testing.h"

#include <charconv>

#include "runtime/conversions.h"
#include "runtime/number_text.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/point_info.h"

namespace vg {

Integer GetRegionAtPosition(Single x, Single y) {
    if (!chartGeometry().blnGeometryReady) return kRegionNone;
    return FindPointAtPosition(x, y);
}

PointUnderPointer FindPointInEitherPart(Single x, Single y, Integer partIfNoSymbol) {
    PointUnderPointer found;
    found.part = partIfNoSymbol;
    // found.part goes in as the caller's part and, like onSymbol, is filled in by the call.
    found.point = ShowPointInfo(x, y, found.onSymbol, found.part);
    return found;
}

Integer ChartPartOfRegion(Integer region) {
    switch (region) {
        case kRegionLowerData:
        case kRegionLowerVAxisTitle:
        case kRegionLowerScale:
        case kRegionLowerDotPlot: return kLowerChart;
        default: return kUpperChart;
    }
}

bool IsPointRegion(Integer region) {
    return region == kRegionUpperData || region == kRegionLowerData || region == kRegionAxisLabels ||
           region == kRegionCommentRow;
}

ChartHit HitTestChart(Single x, Single y) {
    ChartHit hit;
    hit.region = GetRegionAtPosition(x, y);
    if (IsPointRegion(hit.region)) hit.point = FindPointInEitherPart(x, y, ChartPartOfRegion(hit.region));
    if (hit.region == kRegionLegend) hit.legendEntry = FindSuperimposedChartAt(x, y);
    return hit;
}

std::string FormatContextMenuTag(const ContextMenuPlace& place) {
    // The file form of numbers: the period always separates decimals, so that the comma
    // between x and y never doubles as a decimal separator.
    return FileNumberText(place.x) + "," + FileNumberText(place.y) + ";" + FileNumberText(Long{place.region});
}

namespace {

// A whole field in the file form of numbers, whatever the user's locale.
std::optional<double> fileNumber(std::string_view field) {
    // from_chars does not accept a leading plus sign, so it is taken off first: "+5" reads as 5.
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field must be used up, so "12a" is refused instead of being read as 12.
    if (field.empty() || error != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<ContextMenuPlace> ParseContextMenuTag(const std::string& tag) {
    const std::size_t comma = tag.find(',');
    // The search starts at the comma, so a semicolon before it does not count: "3;4,5" is refused.
    const std::size_t semicolon = tag.find(';', comma == std::string::npos ? 0 : comma);
    if (comma == std::string::npos || semicolon == std::string::npos) return std::nullopt;
    const std::string_view text(tag);
    const std::optional<double> x = fileNumber(text.substr(0, comma));
    const std::optional<double> y = fileNumber(text.substr(comma + 1, semicolon - comma - 1));
    const std::optional<double> region = fileNumber(text.substr(semicolon + 1));
    // The range is checked before the cast, since converting a double that does not fit an integer
    // type is undefined. "12.5,40;3" gives x 12.5, y 40 and region 3, while a region of 3.5 is
    // refused.
    if (!x || !y || !region || *region != Int(*region) || *region < 0 || *region > 32767) return std::nullopt;
    ContextMenuPlace place;
    place.x = static_cast<Single>(*x);
    place.y = static_cast<Single>(*y);
    place.region = static_cast<Integer>(*region);
    return place;
}

}  // namespace vg
