/*
 * Finds the point whose drawn symbol lies under a position, and builds the text that describes a
 * point. ShowPointInfo asks GetPointInfoValues first and falls back to the nearest point by x only
 * when no symbol is hit. The hit test reads the symbol boxes kept in the chart geometry, so it
 * finds nothing until they exist. The text comes from the working chart instead:
 * AppendPointInfoText collects label, value, limits and split note, and GetPointInfoText adds the
 * web page's escaping on top.
 */
#include "varigram/drawing/point_info.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "runtime/html_escape.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/plotted_values.h"
#include "varigram/model/number_formats.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

// The room that the names and numbers of a point's information usually take beside its label.
constexpr std::size_t kInfoTextRoom = 112;

struct Hit {
    Integer point;
    Integer part;
    double distance;
};

std::string shownLimitText(Single value) { return Trim(FormatNumberForDisplay(kGeneralNumberFormat, value, false)); }

// The limit's text after its name: the value where the limit is drawn at the point, else "n/a".
void appendLimitText(std::string& text, std::string_view name, bool shown, Single value, LimitTexts* limits) {
    text += name;
    if (!shown) {
        text += "n/a";
    } else if (limits != nullptr) {
        text += limits->of(value);
    } else {
        text += shownLimitText(value);
    }
}

// The note of the split that starts at point i ("" when none does).
std::string splitNote(const WorkingChart& c, Integer i) {
    // The first split found at i decides, and the tests below run in order of precedence: a first
    // split with ManualLim and SplitNone set, but no run or extra values, reads "Start of Split
    // (Manual Limits)".
    for (Integer k = 0; k <= c.SplitP - 1; ++k) {
        if (c.Split[k] != i) continue;
        std::string note = "Start of Split ";
        if (c.SplitRun[k] != 0) {
            note += "('Run' Split - Only Centre Line";
        } else if (c.NewXV[k] != 0) {
            note += "(Extra Values - Control Lines Fixed";
        } else if (k == 0 && c.ManualLim != 0) {
            note += "(Manual Limits";
        } else if (c.SplitNone[k] != 0) {
            note += "(No Limits";
        }
        // blnTrend is keyed from 1 while the split arrays start at 0. The closing bracket comes
        // last, so a run split with a trend ends in "Centre Line[Trend])", while a trend alone
        // gives "Start of Split [Trend]".
        if (c.blnTrend.contains(k + 1) && c.blnTrend[k + 1]) note += "[Trend]";
        note = Trim(note);
        if (InStr(note, "(") > 0) note += ")";
        return note;
    }
    return "";
}

}  // namespace

Integer GetPointInfoValues(Single x, Single y, Integer part, Integer& foundPart) {
    const SymbolPositions& boxes = chartGeometry().varSymbolPositions;
    if (!boxes.exists()) return -1;
    std::vector<Hit> hits;
    const Integer fromPart = part == 1 ? Integer{1} : Integer{0};
    const Integer toPart = part == 0 ? Integer{0} : Integer{1};
    for (Integer p = fromPart; p <= toPart; ++p) {
        for (Integer k = 0; k <= boxes.lastPoint(); ++k) {
            const std::optional<SymbolBox>& box = boxes.at(p, k);
            if (!box || box->width <= 0 || box->height <= 0) continue;
            const double halfW = box->width / 2.0, halfH = box->height / 2.0;
            if (box->x - halfW <= x && x <= box->x + halfW && box->y - halfH <= y && y <= box->y + halfH) {
                // The squared distance orders the hits as the distance itself would, without a
                // root.
                const double dx = box->x - x, dy = box->y - y;
                hits.push_back({k, p, dx * dx + dy * dy});
            }
        }
    }
    if (hits.empty()) return -1;
    const Hit* best = &hits.front();
    for (const Hit& h : hits) {
        // Strictly less keeps the earlier hit on a tie: the lower chart part, then the lower point
        // index.
        if (h.distance < best->distance) best = &h;
    }
    foundPart = best->part;
    return best->point;
}

Integer ShowPointInfo(Single x, Single y, bool& onSymbol, Integer& part) {
    onSymbol = false;
    // A copy, so that part keeps its value when no symbol is hit.
    Integer found = part;
    const Integer point = GetPointInfoValues(x, y, -1, found);
    if (point >= 0) {
        onSymbol = true;
        part = found;
        return point;
    }
    return PositionToPointIndex(x);
}

const std::string& LimitTexts::of(Single value) {
    // The bits give a key with a proper order even for not a number, which as a Single would break
    // the map. Map entries stay put, so the returned reference holds as long as this object does.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const auto [at, added] = texts_.try_emplace(bits);
    if (added) at->second = shownLimitText(value);
    return at->second;
}

void AppendPointInfoText(std::string& text, Integer i, Integer part, bool withSplit, LimitTexts* limits) {
    const WorkingChart& c = workingChart();
    const Integer last = c.CType == chart_type::kSubgroup ? c.NSam : c.TNVal;
    if (i < 0 || i > last) return;
    const std::string& label = c.HAxL.at(i);
    text.reserve(text.size() + label.size() + kInfoTextRoom);
    text += "Label=";
    text += label;
    Double value = 0;
    // Bounds are not checked here, so a point outside the drawn scale still shows its value.
    const Integer flag = FindPlottedValue(i, part, false, kDrawnScaleBounds, kDrawnScaleBounds, value);
    if (flag != 0) {
        text += "  Plotted Value=";
        if (flag == 1) text += '?';
        text += CStr(static_cast<Single>(value));
    }
    appendLimitText(text, "  UCL=", c.PointStatsblnUclVisible(i, part), c.PointStatsUcl(i, part), limits);
    appendLimitText(text, "  Centre=", c.PointStatsblnCentreVisible(i, part), c.PointStatsCentre(i, part), limits);
    appendLimitText(text, "  LCL=", c.PointStatsblnLclVisible(i, part), c.PointStatsLcl(i, part), limits);
    if (withSplit) {
        const std::string note = splitNote(c, i);
        if (!note.empty()) text += "\r\n" + note;
    }
}

std::string GetPointInfoText(Integer i, Integer part, bool forWebPage, bool withSplit, LimitTexts* limits) {
    std::string text;
    AppendPointInfoText(text, i, part, withSplit, limits);
    if (!forWebPage) return text;
    for (char& ch : text) {
        // Runs before the escape, while the quotes are still plain characters.
        if (ch == '"') ch = '\'';
    }
    return HtmlEscape(text);
}

}  // namespace vg
