// Image maps: the point tips come from the working chart, every text in them escaped for the
// page, since labels and comments can come from outside data.
#include "varigram/web/logic/web_image_maps.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/point_info.h"
#include "varigram/drawing/symbol_positions.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/chart_types.h"
#include "varigram/web/logic/html_text.h"

namespace vg {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kCommentHeading = "\r\nComment:\r\n";
constexpr std::string_view kAreaStart = "<area shape ='rect' coords ='";

// The room an area line takes beyond its escaped texts: the markup and four coordinates.
constexpr std::size_t kAreaLineRoom = 96;

// A page's attribute values stand in double quotes, so a tip's double quotes become apostrophes
// from the given byte on. Quotes are rare: they are looked for with find, not byte by byte.
void apostrophesForQuotes(std::string& text, std::size_t from = 0) {
    for (std::size_t at = text.find('"', from); at != std::string::npos; at = text.find('"', at + 1)) text[at] = '\'';
}

// The start of an area line with its corners, written in one piece: "<area shape ='rect' coords
// ='x1,y1,x2,y2'", each corner rounded to a whole pixel.
void appendAreaStart(std::string& out, double x1, double y1, double x2, double y2) {
    constexpr std::size_t kCoordinateDigits = std::numeric_limits<Long>::digits10 + 2;  // with a sign
    char start[kAreaStart.size() + 4 * (kCoordinateDigits + 1)];
    char* const end = start + sizeof start;
    char* at = std::copy(kAreaStart.begin(), kAreaStart.end(), start);
    for (const double corner : {x1, y1, x2, y2}) {
        at = std::to_chars(at, end, CLng(corner)).ptr;
        *at++ = ',';
    }
    at[-1] = '\'';  // the last corner ends the list, not a comma
    out.append(start, at);
}

// A button of 21 by 21 pixels: a raised grey face with a magnifying glass, and a plus or a minus
// in its lens.
Picture buttonPicture(bool enlarge) {
    constexpr Long kSize = 21;
    const Long face = RGBColour(224, 224, 224), light = kWhite, shadow = RGBColour(128, 128, 128),
               frame = RGBColour(64, 64, 64), glyph = RGBColour(0, 0, 128);
    Picture p(kSize, kSize, face);
    for (Long i = 0; i < kSize; ++i) {
        p.set(i, 0, light);
        p.set(0, i, light);
        p.set(i, kSize - 2, shadow);
        p.set(kSize - 2, i, shadow);
        p.set(i, kSize - 1, frame);
        p.set(kSize - 1, i, frame);
    }
    const double cx = 8.5, cy = 8.5;
    for (Long y = 2; y < kSize - 2; ++y)
        for (Long x = 2; x < kSize - 2; ++x) {
            const double d = std::hypot(x - cx, y - cy);
            if (d >= 4.6 && d <= 6.0) p.set(x, y, glyph);
        }
    for (Long i = 0; i < 5; ++i) {
        p.set(13 + i, 13 + i, glyph);
        p.set(14 + i, 13 + i, glyph);
        p.set(13 + i, 14 + i, glyph);
    }
    for (Long i = 6; i <= 11; ++i) p.set(i, 8, glyph), p.set(i, 9, glyph);
    if (enlarge)
        for (Long i = 6; i <= 11; ++i) p.set(8, i, glyph), p.set(9, i, glyph);
    return p;
}

}  // namespace

PointHotSpots HotSpotsOfLastDrawing(Integer firstPart, Integer lastPart) {
    PointHotSpots spots;
    const SymbolPositions& table = chartGeometry().varSymbolPositions;
    if (!table.exists()) return spots;
    spots.exists = true;
    for (auto& part : spots.parts) part.assign(static_cast<std::size_t>(table.lastPoint() + 1), std::nullopt);
    for (Integer part = std::max<Integer>(firstPart, 0); part <= std::min<Integer>(lastPart, 1); ++part) {
        for (Integer i = 0; i <= table.lastPoint(); ++i) {
            if (const std::optional<SymbolBox>& box = table.at(part, i))
                spots.parts[part][static_cast<std::size_t>(i)] =
                    PointHotSpot{double(box->x), double(box->y), double(box->width), double(box->height)};
        }
    }
    return spots;
}

std::string WebPointInfoText(Integer point, Integer part, LimitTexts* limits) {
    // The drawing's own text; the page's escaping is done once, where the area is written.
    std::string text;
    ResumeNext steps;
    steps.step([&] { text = GetPointInfoText(point, part, false, false, limits); });
    apostrophesForQuotes(text);
    return text;
}

std::string PointTipText(Integer point, Integer part, bool addComment, LimitTexts* limits) {
    std::string tip = WebPointInfoText(point, part, limits);
    const WorkingChart& c = workingChart();
    if (addComment && c.CType != chart_type::kSubgroup && c.Comments.contains(point)) {
        const std::string& comment = c.Comments[point];
        if (!comment.empty()) {
            tip.reserve(tip.size() + kCommentHeading.size() + comment.size());
            tip += kCommentHeading;
            const std::size_t commentStart = tip.size();
            tip += comment;
            apostrophesForQuotes(tip, commentStart);
        }
    }
    return tip;
}

std::string PointAreaLine(const PointHotSpot& spot, const std::string& tip) {
    std::string line;
    // Most tips need no references; a few beyond ASCII or markup grow the line once more.
    line.reserve(kAreaLineRoom + tip.size() + tip.size() / 8);
    appendAreaStart(line, spot.x - spot.width / 2, spot.y - spot.height / 2, spot.x + spot.width / 2,
                    spot.y + spot.height / 2);
    line += " alt=\"";
    AppendHtmlEscaped(line, tip);
    line += "\" />";
    return line;
}

std::string ButtonAreaLine(const ButtonArea& button) {
    std::string line;
    appendAreaStart(line, 0, double(button.top), double(button.width), double(button.bottom));
    line += " alt=\"";
    AppendHtmlEscaped(line, button.caption);
    line += "\" href=\"";
    line += HtmlFileLink(button.pageName);
    line += "\" target ='_self' />";
    return line;
}

std::string ImageMapText(const std::string& name, const std::vector<std::string>& areaLines) {
    constexpr std::string_view kIndent = "  ";
    const std::string escaped = HtmlEscape(name);
    std::size_t size = 64 + 2 * escaped.size();  // the map's own markup with room to spare
    for (const std::string& line : areaLines) size += kIndent.size() + line.size() + kCrLf.size();
    std::string text;
    text.reserve(size);
    text += kCrLf;
    text += "<map id ='";
    text += escaped;
    text += "' name='";
    text += escaped;
    text += "'>";
    text += kCrLf;
    for (const std::string& line : areaLines) {
        text += kIndent;
        text += line;
        text += kCrLf;
    }
    text += "</map>";
    text += kCrLf;
    text += kCrLf;
    return text;
}

const Picture& EnlargeButtonPicture() {
    static const Picture picture = buttonPicture(true);
    return picture;
}

const Picture& ReduceButtonPicture() {
    static const Picture picture = buttonPicture(false);
    return picture;
}

}  // namespace vg
