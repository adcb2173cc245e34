// The main window's picture strip picclips: the faces of the ribbon's picture buttons, cells of
// 27 by 27 pixels, eight to a row. Cell 2 * i is toolbar button i's up face and 2 * i + 1 its
// pressed face; cells 46, 47, 71 and 72 are the locked faces of Data Missing, Query Data, Paste and
// Cut. The strip is drawn in the classic button colours and takes the desktop's button colours
// when windows are not skinned.
#pragma once

#include <QImage>
#include <QPixmap>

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

}  // namespace vg
