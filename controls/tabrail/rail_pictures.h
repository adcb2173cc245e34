// The pictures of the tab strip's panel buttons and of its trim row, drawn here in the colours of
// the application's palette.
#pragma once

#include <QPixmap>

namespace vg::tabrail {

// The toggle button: an arrow that points left while the panel is hidden (to open it) and right
// while it is shown.
QPixmap LineSliderPicture(bool panelShown);
// The abbreviation button (its right end lies under the letters box) and the trim button.
QPixmap AbbreviatePicture();
QPixmap TrimPicture();
// The display styles: tabs, a list under its slider, a drop-down box.
QPixmap DisplayStylePicture(int style);
// The names' sources: a file, a chart with its title.
QPixmap ChartNamesPicture(int source);
// The trim row's picture: a name whose two ends are cut off.
QPixmap TrimRowPicture();

}  // namespace vg::tabrail
