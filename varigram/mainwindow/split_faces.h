// The faces of the split, trend and lock buttons as cells of the main window's picture strip: the
// trend button's cells 20 to 23, the split buttons' 48 to 67 (four to a button from 48) and the
// lock button's 68 to 70. A button's cells are its up, pressing, down and unavailable faces in
// turn (the lock button has no unavailable face). The strip draws every cell's frame; these draw
// the face inside it, the part that a button shows.
#pragma once

class QPainter;

namespace vg {

// Whether the strip's cell holds a face of a split, trend or lock button.
bool IsSplitFaceCell(int cell);

// Draws the cell's face onto a painter whose origin is the cell's top left corner.
void DrawSplitFaceCell(QPainter& p, int cell);

}  // namespace vg
