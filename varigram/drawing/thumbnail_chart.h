// Thumbnails (micro charts): small pictures of a chart's most recent points for web pages and
// dashboards, drawn through DrawChart in its thumbnail mode.
#pragma once

#include <string>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"

namespace vg {

// How many points a thumbnail shows at most: the last ones up to the last point with a value.
inline constexpr Integer kThumbnailPoints = 13;

// Draws the thumbnail of the working chart onto the target, bold when asked: its upper part
// over the last points up to the last one with a value, labels written across. The chart part
// worked on, the labels and the thumbnail flags are the same afterwards, also when the
// drawing fails; a failing statement is skipped.
void DrawThumbnailChart(DrawingTarget& target, bool bold);

// A label as a thumbnail writes it when its labels are split: every blank, or else hyphen,
// or else slash starts a new line ("12 Mar 2024" and "2024-03-12" give three lines).
std::string SplitThumbnailLabel(const std::string& label);

// The thumbnail's background and band colours for its significance: 1 red, 2 green.
struct ThumbnailColours {
    Long background = 0;
    Long band = 0;
};
ThumbnailColours ThumbnailSignificanceColours(Long significance, bool blackAndWhite, Long background);

}  // namespace vg
