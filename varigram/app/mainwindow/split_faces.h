// The faces of the main window's split, trend and lock buttons: cells of the window's picture
// strip, drawn here. Each button has consecutive cells from its first one: up, pressing, down and
// unavailable (the lock button has no unavailable face).
#pragma once

#include <QPixmap>

namespace vg {

// A whole cell of the strip, border included (30 x 31 pixels); an empty picture for a cell that
// holds no split, trend or lock face.
QPixmap PictureStripCell(int cell);

// The face of a cell as a button shows it: the cell without its border of 3 pixels left and
// right, 4 at the top and 3 at the bottom.
QPixmap DrawSplitButtonPictures(int cell);

}  // namespace vg
