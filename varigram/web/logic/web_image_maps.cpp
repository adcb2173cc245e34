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
#include "varigram/model/comment_options.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/chart_types.h"
#include "varigram/web/logic/html_text.h"

namespace vg {

namespace {

constexpr std::string_view kImageMapLineBreak = "\r\n";
constexpr std::string_view kCommentHeading = "\r\nComment:\r\n";
constexpr std::string_view kAreaStart = "<area shape ='rect' coords ='";

// The room an area line takes beyond its escaped texts: the markup and four coordinates.
constexpr std::size_t kAreaLineRoom = 96;
// The room a point's tip usually takes: the names and numbers of its information and a label.
constexpr std::size_t kTipRoom = 96;
constexpr std::string_view kMapIndent = "  ";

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

std::optional<PointHotSpot> HotSpotOnPicture(const PointHotSpot& spot, double pictureWidth, double pictureHeight) {
    const double left = std::max(spot.x - spot.width / 2, 0.0), right = std::min(spot.x + spot.width / 2, pictureWidth);
    const double top = std::max(spot.y - spot.height / 2, 0.0),
                 bottom = std::min(spot.y + spot.height / 2, pictureHeight);
    if (!(left < right && top < bottom)) return std::nullopt;
    return PointHotSpot{(left + right) / 2, (top + bottom) / 2, right - left, bottom - top};
}

PointHotSpots HotSpotsOfLastDrawing(Integer firstPart, Integer lastPart, double pictureWidth, double pictureHeight) {
    PointHotSpots spots;
    const SymbolPositions& table = chartGeometry().varSymbolPositions;
    if (!table.exists()) return spots;
    spots.exists = true;
    for (auto& part : spots.parts) part.assign(static_cast<std::size_t>(table.lastPoint() + 1), std::nullopt);
    for (Integer part = std::max<Integer>(firstPart, 0); part <= std::min<Integer>(lastPart, 1); ++part) {
        for (Integer i = 0; i <= table.lastPoint(); ++i) {
            if (const std::optional<SymbolBox>& box = table.at(part, i))
                spots.parts[part][static_cast<std::size_t>(i)] = HotSpotOnPicture(
                    PointHotSpot{double(box->x), double(box->y), double(box->width), double(box->height)}, pictureWidth,
                    pictureHeight);
        }
    }
    return spots;
}

namespace {

// Appends the drawing's own text of the point; the page's escaping is done once, where the
// area is written. A text that fails part-way is left out.
void appendWebPointInfoText(std::string& out, Integer point, Integer part, LimitTexts* limits) {
    const std::size_t start = out.size();
    ResumeNext steps;
    if (!steps.step([&] { AppendPointInfoText(out, point, part, false, limits); })) out.resize(start);
    apostrophesForQuotes(out, start);
}

void appendPointTipText(std::string& out, Integer point, Integer part, bool addComment, LimitTexts* limits) {
    appendWebPointInfoText(out, point, part, limits);
    const WorkingChart& c = workingChart();
    if (addComment && c.CType != chart_type::kSubgroup) {
        const std::string comment = PointComment(c, point);
        if (!comment.empty()) {
            out.reserve(out.size() + kCommentHeading.size() + comment.size());
            out += kCommentHeading;
            const std::size_t commentStart = out.size();
            out += comment;
            apostrophesForQuotes(out, commentStart);
        }
    }
}

void appendPointAreaLine(std::string& out, const PointHotSpot& spot, const std::string& tip) {
    // Most tips need no references; a few beyond ASCII or markup grow the line once more.
    out.reserve(out.size() + kAreaLineRoom + tip.size() + tip.size() / 8);
    appendAreaStart(out, spot.x - spot.width / 2, spot.y - spot.height / 2, spot.x + spot.width / 2,
                    spot.y + spot.height / 2);
    out += " alt=\"";
    AppendHtmlEscaped(out, tip);
    out += "\" />";
}

}  // namespace

std::string WebPointInfoText(Integer point, Integer part, LimitTexts* limits) {
    std::string text;
    appendWebPointInfoText(text, point, part, limits);
    return text;
}

std::string PointTipText(Integer point, Integer part, bool addComment, LimitTexts* limits) {
    std::string tip;
    appendPointTipText(tip, point, part, addComment, limits);
    return tip;
}

std::string PointAreaLine(const PointHotSpot& spot, const std::string& tip) {
    std::string line;
    appendPointAreaLine(line, spot, tip);
    return line;
}

void AreaLines::add(const std::string& line) {
    text_ += kMapIndent;
    text_ += line;
    text_ += kImageMapLineBreak;
    ++count_;
}

void AreaLines::addPoints(const PointHotSpots& spots, bool addComment) {
    const auto mapped = [](const std::optional<PointHotSpot>& spot) {
        return spot && spot->width > 0 && spot->height > 0;
    };
    std::size_t count = 0;
    for (const auto& part : spots.parts) count += std::size_t(std::count_if(part.begin(), part.end(), mapped));
    text_.reserve(text_.size() + count * (kMapIndent.size() + kAreaLineRoom + kTipRoom + kImageMapLineBreak.size()));
    LimitTexts limits;
    for (Integer g = 0; g <= 1; ++g)
        for (std::size_t pt = 0; pt < spots.parts[g].size(); ++pt)
            if (mapped(spots.parts[g][pt])) addPoint(*spots.parts[g][pt], Integer(pt), g, addComment, limits);
}

void AreaLines::addPoint(const PointHotSpot& spot, Integer point, Integer part, bool addComment, LimitTexts& limits) {
    tip_.clear();
    appendPointTipText(tip_, point, part, addComment, &limits);
    const std::size_t start = text_.size();
    try {
        text_ += kMapIndent;
        appendPointAreaLine(text_, spot, tip_);
        text_ += kImageMapLineBreak;
    } catch (...) {
        text_.resize(start);  // no part of a line that failed
        throw;
    }
    ++count_;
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

void AppendImageMap(std::string& out, const std::string& name, const AreaLines& lines) {
    const std::string escaped = HtmlEscape(name);
    out.reserve(out.size() + 64 + 2 * escaped.size() + lines.text().size());  // with room to spare
    out += kImageMapLineBreak;
    out += "<map id ='";
    out += escaped;
    out += "' name='";
    out += escaped;
    out += "'>";
    out += kImageMapLineBreak;
    out += lines.text();
    out += "</map>";
    out += kImageMapLineBreak;
    out += kImageMapLineBreak;
}

std::string ImageMapText(const std::string& name, const std::vector<std::string>& areaLines) {
    AreaLines lines;
    for (const std::string& line : areaLines) lines.add(line);
    std::string text;
    AppendImageMap(text, name, lines);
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
