/*
 * Decides when the size grip and the frame border are skinned and works out their geometry.
 * PolylineSpans turns corner points into spans one pixel thick, and FrameSkinBorder strings
 * several such lines together. The border is returned as data, spans and a rectangle list, and is
 * not painted here.
 */
#include "controls/lacquer/logic/status_frame_painters.h"

#include <algorithm>
#include <cstdlib>

#include "controls/lacquer/logic/skin_pictures.h"
#include "controls/lacquer/logic/skin_primitives.h"
#include "controls/lacquer/logic/skin_tokens.h"

namespace vg::lacquer {

bool ShowsSizeGrip(bool onWindow, bool alignedBottom, bool windowMaximised) {
    return onWindow && alignedBottom && !windowMaximised;
}

SkinPicture SizeGripPicture(Long skinBackColour) {
    SkinPicture grip = TheSkinPictures().picSkinStatuBarResizeLines;
    BuildMaskedImage(grip, nullptr, kGripBackColour, skinBackColour);
    return grip;
}

GripOffset PlaceSizeGrip(Long barWidth, Long barHeight, Long gripWidth, Long gripHeight) {
    return {barWidth - gripWidth, barHeight - gripHeight};
}

bool FrameIsSkinned(bool threeD, bool singleBorder) { return threeD && singleBorder; }

std::vector<ColourSpan> PolylineSpans(const std::vector<std::pair<Long, Long>>& points, Long colour) {
    std::vector<ColourSpan> spans;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto [x1, y1] = points[i - 1];
        const auto [x2, y2] = points[i];
        if (y1 == y2 && x1 != x2) {
            // Going backwards, the span starts one past the end point: (6, 3) to (0, 3) gives x =
            // 1 and width 6, columns 1 to 6. A slanted segment or one without length adds no span.
            const Long from = x1 < x2 ? x1 : x2 + 1;
            spans.push_back({{from, y1, std::abs(x2 - x1), 1}, colour});
        } else if (x1 == x2 && y1 != y2) {
            const Long from = y1 < y2 ? y1 : y2 + 1;
            spans.push_back({{x1, from, 1, std::abs(y2 - y1)}, colour});
        }
    }
    return spans;
}

FrameBorder FrameSkinBorder(Long W, Long H, Long captionWidth, Long captionHeight, Long darkColour, Long lightColour) {
    FrameBorder border;
    const Long y0 = captionHeight / 2, gapEnd = captionWidth + 10;
    border.lineTop = y0;
    auto add = [&border](const std::vector<ColourSpan>& spans) {
        border.lines.insert(border.lines.end(), spans.begin(), spans.end());
    };
    // The end point that a segment leaves out is the start of the next, so the corners are still
    // painted; only the polyline's last point is not.
    add(PolylineSpans({{6, y0}, {0, y0}, {0, H - 2}, {W - 2, H - 2}, {W - 2, y0}, {gapEnd, y0}}, darkColour));
    // The segment down column 1 stops above row H - 2 and so leaves the dark bottom line whole.
    add(PolylineSpans({{6, y0 + 1}, {1, y0 + 1}, {1, H - 2}}, lightColour));
    add(PolylineSpans({{0, H - 1}, {W - 1, H - 1}, {W - 1, y0 - 1}}, lightColour));
    add(PolylineSpans({{W - 3, y0 + 1}, {gapEnd, y0 + 1}}, lightColour));
    border.strips = SkinRectangleListText(
        {{0, y0, 6, 2}, {0, y0, 2, H - y0}, {0, H - 2, W, 2}, {W - 2, y0, 2, H - y0}, {gapEnd, y0, W - gapEnd, 2}});
    return border;
}

}  // namespace vg::lacquer
