// The image maps of the web pages: a tip over each drawn point with what it shows and its
// comment, and the areas of the buttons that link to the next larger and smaller image.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"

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

// Where the points of the last drawing lie. The drawing's own symbol table, once it keeps one,
// is the source to install; until then the stand-in below works them out from the chart's
// layout.
using HotSpotSource = std::function<PointHotSpots(Integer firstPart, Integer lastPart)>;
void setHotSpotSource(HotSpotSource source);  // nullptr: the stand-in
PointHotSpots HotSpotsOfLastDrawing(Integer firstPart, Integer lastPart);

// The stand-in: every shown point of the parts drawn whose value lies within its part's scale,
// at its place in the layout, in a box as wide and high as two half characters.
PointHotSpots HotSpotsFromChartLayout(Integer firstPart, Integer lastPart);

// ---- Tips -------------------------------------------------------------------------------

// What a point shows, as the chart window's point information says it, for a web page: the
// label, the plotted value ("?" before a questioned one) and the three limits of the point
// ("n/a" where a limit is not drawn there), double quotes made apostrophes. Empty for a point
// outside the chart.
std::string WebPointInfoText(Integer point, Integer part);

// The tip of a point: its information and, unless turned off ("AddCommentToToolTip") or on a
// sub-group chart, its comment on lines of its own.
std::string PointTipText(Integer point, Integer part, bool addComment);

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

// A map of the name with its area lines, as the page holds it.
std::string ImageMapText(const std::string& name, const std::vector<std::string>& areaLines);

// ---- The buttons ------------------------------------------------------------------------

// The pictures of the buttons painted in the top left of the images.
const Picture& EnlargeButtonPicture();
const Picture& ReduceButtonPicture();

}  // namespace vg
