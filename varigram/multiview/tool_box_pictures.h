// The pictures of the several-charts tool box: the sample chart whose parts the user clicks,
// the faces of its buttons and the small chart of the picker's cells.
#pragma once

#include <QIcon>
#include <QImage>
#include <QRect>

namespace vg {

// The width of a region's mark on the sample chart: a frame drawn inside the region.
inline constexpr int kSampleMarkBorder = 4;

// The option buttons on the sample chart, in its pixels: common scales beside the scale
// numbers, the minimum title size right of the title, the minimum size of the other texts at
// the lower right.
inline constexpr QRect kHarmoniseScalesPlace(48, 44, 81, 32);
inline constexpr QRect kTitleSizePlace(196, 7, 57, 19);
inline constexpr QRect kOtherSizePlace(224, 200, 57, 19);

// A 288 x 226 picture of a chart whose title, scale titles, scale numbers, labels, label title
// and statistics lie in the regions of the sample chart, inside the regions' marks, and whose
// plot lies clear of the buttons.
QImage SampleChartPicture();

enum class ToolBoxFace {
    rowsAndColumns,
    highlight,
    locationLines,
    harmoniseScales,
    minimumTitleSize,
    minimumOtherSize
};
QIcon ToolBoxFacePicture(ToolBoxFace face);

// The picker cell's small chart, 12 x 14 pixels.
QPixmap PickerCellPicture();

}  // namespace vg
