// The advances of many texts in one font, measured side by side on several threads: the first
// drawing of a chart of tens of thousands of points measures that many distinct axis labels, and
// Qt's shaping of each one is most of that drawing's time.
#pragma once

#include <QFontMetricsF>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/graphics/logic/drawing_target.h"

class QPaintDevice;

namespace vg {

// The advance of each line in the font on the device, as metrics (made on this thread for that font
// and device) gives it. Many lines are shared out among helper threads, each of which makes the
// font and its metrics again for itself, since Qt keeps a font's engine with the thread that made
// it; this thread measures its own share with metrics meanwhile. Few lines are measured here alone.
// The device is only asked for its resolution.
std::vector<double> MeasureSideBySide(const TargetFont& font, const QFontMetricsF& metrics, QPaintDevice* device,
                                      const std::vector<const std::string*>& lines);

// How many threads measure that many lines on a machine of that many cores (1: the caller alone).
// A thread takes on a share only when it is large enough to pay for the font the thread makes.
unsigned SideBySideThreads(std::size_t lines, unsigned cores);

}  // namespace vg
