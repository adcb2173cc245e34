// The request with which a chart's default picture is asked of the add-on that draws it: its
// text, and the reading of the text that the built-in scatter plot does.
#pragma once

#include <array>
#include <string>

#include "runtime/basic_types.h"

namespace vg {

// What the request asks for: a quick picture (no titles), the chart part, the points, the
// drawing area's margins (0 top, 1 right, 2 bottom, 3 left) and the size factor of the fonts.
struct DefaultPictureRequest {
    bool quick = false;
    Integer part = 0;
    Integer firstPoint = 0;
    Integer lastPoint = 0;
    std::array<Single, 4> margins{0, 0, 0, 0};
    Single sizeFactor = 1;
};

// "DrawPicture;" (or "DrawPictureQuick;"), "v1;", then the part, the points, the four margins and
// the size factor, each followed by ";", in the general number form.
std::string BuildDefaultPictureRequest(const DefaultPictureRequest& request);

// The request of the text; what it does not give keeps its default (the last point lastPoint).
// A text whose second field is not "v1" gives the defaults but the quick flag, and a field that
// is not a number keeps its default.
DefaultPictureRequest ParseScatterAddOnInfo(const std::string& text, Integer lastPoint);

}  // namespace vg
