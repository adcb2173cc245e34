// Recolouring a picture, as the programs' pictures take the colour of the window they sit on:
// every pixel of one colour becomes another.
#pragma once

#include <QColor>
#include <QImage>

namespace vg {

// The source with every pixel of the colour to replace in the replacement colour becomes the
// target (source and target may be one image); when the two colours are the same nothing changes.
void Recolour(const QImage& source, QImage& target, QColor colourToReplace, QColor replacement);

}  // namespace vg
