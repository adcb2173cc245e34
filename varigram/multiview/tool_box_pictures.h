// The pictures of the several-charts tool box: the sample chart whose parts the user clicks,
// the faces of its buttons and the small chart of the picker's cells.
#pragma once

#include <QIcon>
#include <QImage>

namespace vg {

// A 288 x 226 picture of a chart whose title, scale titles, scale numbers, labels, label title
// and statistics lie in the regions of the sample chart.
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
