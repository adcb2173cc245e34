// The pictures of the print option controls, drawn here: the page stacks of collated and
// uncollated copies and the upright and turned sheet on silver (which the controls recolour to
// their back colour), and the two black-and-white and colour pictures in their own colours.
#pragma once

#include <QColor>
#include <QImage>

namespace vg::pressbox {

// The background that the controls recolour to their own.
inline const QColor kPictureSilver{0xC0, 0xC0, 0xC0};

// 98 x 36: two stacks of sheets 1, 2, 3 (collated), or three pairs of sheets 1 1, 2 2, 3 3.
QImage CollatePicture(bool collated);
// 35 x 35: a sheet with an upright "a", or the sheet turned on its long side.
QImage OrientationPicture(bool portrait);
// 37 x 37: "b/w" in a box, or a quarter of a rainbow.
QImage BlackWhitePicture(bool blackWhite);

}  // namespace vg::pressbox
