// The image maps of the web pages: a tip over each drawn point with what it shows and its
// comment, and the areas of the buttons that link to the next larger and smaller image.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"
#include "varigram/drawing/point_info.h"

namespace vg {

// ---- Where the points were drawn ------------------------------------------------------

// The box of a drawn point in pixels of the picture: its centre and its size.
struct PointHotSpot {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// The hot spots of the last drawing per chart part (0, 1) and point. No table at all when
// nothing was drawn.
struct PointHotSpots {
    bool exists = false;
    std::vector<std::optional<PointHotSpot>> parts[2];
};

// Where the points of the last drawing lie on a picture of the size given, from the drawing's
// symbol table, for the parts asked for: no table at all when the last drawing made none. A box
// that reaches past an edge of the picture is cut at it, and a point drawn wholly off the picture
// (a plot left without room by its labels) has no box.
PointHotSpots HotSpotsOfLastDrawing(Integer firstPart, Integer lastPart, double pictureWidth, double pictureHeight);

// The part of the box that lies on a picture of the size given; nothing when no part does.
std::optional<PointHotSpot> HotSpotOnPicture(const PointHotSpot& spot, double pictureWidth, double pictureHeight);

// ---- Tips -------------------------------------------------------------------------------

// What a point shows, as the chart window's point information says it, for a web page: the
// label, the plotted value ("?" before a questioned one) and the three limits of the point
// ("n/a" where a limit is not drawn there), double quotes made apostrophes. Empty for a point
// outside the chart. limits as GetPointInfoText keeps them.
std::string WebPointInfoText(Integer point, Integer part, LimitTexts* limits = nullptr);

// The tip of a point: its information and, unless turned off ("AddCommentToToolTip") or on a
// sub-group chart, its comment on lines of its own.
std::string PointTipText(Integer point, Integer part, bool addComment, LimitTexts* limits = nullptr);

// ---- The maps ---------------------------------------------------------------------------

// A button's area and the page it links to.
struct ButtonArea {
    Long top = 0;
    Long bottom = 0;
    Long width = 0;
    std::string caption;   // "Enlarge to 1024x768"
    std::string pageName;  // the file name of the page linked to
};

// One <area> line for a point's box: its corners rounded to whole pixels, halves to the even
// number, the tip escaped for the page.
std::string PointAreaLine(const PointHotSpot& spot, const std::string& tip);
std::string ButtonAreaLine(const ButtonArea& button);

// The area lines of one map, kept as the map's text holds them, one after the other: an
// image's map has a line for each of its thousands of points.
class AreaLines {
public:
    void add(const std::string& line);
    // The line of every point drawn with a box, part 0's points first, each with its tip: what
    // adding PointAreaLine(spot, PointTipText(...)) for each would add, the limits' texts kept
    // for them all. A point that fails raises its error with the lines before it added.
    void addPoints(const PointHotSpots& spots, bool addComment);
    bool empty() const { return count_ == 0; }
    const std::string& text() const { return text_; }

private:
    void addPoint(const PointHotSpot& spot, Integer point, Integer part, bool addComment, LimitTexts& limits);

    std::string text_;  // each line indented and ended with CR LF
    std::string tip_;   // the last point's tip, its room kept for the next
    std::size_t count_ = 0;
};

// A map of the name with its area lines, as the page holds it; AppendImageMap adds it to a
// page's maps.
std::string ImageMapText(const std::string& name, const std::vector<std::string>& areaLines);
void AppendImageMap(std::string& out, const std::string& name, const AreaLines& lines);

// ---- The buttons ------------------------------------------------------------------------

// The pictures of the buttons painted in the top left of the images.
const Picture& EnlargeButtonPicture();
const Picture& ReduceButtonPicture();

}  // namespace vg
