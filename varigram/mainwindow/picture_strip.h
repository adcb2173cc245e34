// The main window's picture strip picclips: the faces of the ribbon's picture buttons, cells of
// 27 by 27 pixels, eight to a row. Cell 2 * i is toolbar button i's up face and 2 * i + 1 its
// pressed face; cells 46, 47, 71 and 72 are the locked faces of Data Missing, Query Data, Paste and
// Cut; cells 20 to 23 and 48 to 70 the faces of the trend, split and lock buttons (split_faces.h).
// The strip is drawn in the classic button colours and takes the desktop's button colours when
// windows are not skinned.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <functional>

class QPainter;

namespace vg {

class PictureStrip {
public:
    static constexpr int kCellSize = 27;
    static constexpr int kColumns = 8;
    static constexpr int kCells = 80;

    PictureStrip();
    QPixmap cell(int index) const;
    const QImage& image() const { return strip_; }

private:
    QImage strip_;
};

// The strip of the program, drawn once.
const PictureStrip& MainPictureStrip();

// The part of a cell that a split, trend or lock button shows: the cell without a border of 3
// pixels left and right, 4 at the top and 3 at the bottom.
QRect SplitFaceRect();
// That part of the program's strip cell, as a split, trend or lock button's face.
QPixmap DrawSplitButtonPictures(int cell);

// Draws a picture greyed, as an unavailable button shows it: its shape in the shadow colour over
// the same shape in white one pixel lower right. The painter's origin is a cell's top left corner.
void DrawGreyed(QPainter& p, const std::function<void(QPainter&)>& picture);

}  // namespace vg
