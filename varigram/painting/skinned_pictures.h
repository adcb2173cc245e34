// The skinned painting services for Qt windows: the desktop's button colours from the
// application's palette, and the recolouring of Qt pictures through the drawing's pixel pictures.
#pragma once

#include <QColor>
#include <QImage>

#include "varigram/painting/logic/skinned_painting.h"

namespace vg {

// The button face, highlight and shadow colours of the application's palette.
ButtonColours DesktopButtonColours();

// An image as a picture of pixels and back (opaque, 32 bits a pixel).
Picture PictureFromImage(const QImage& image);
QImage ImageFromPicture(const Picture& picture);

// The main window's button pictures in the desktop's button colours, when skinning is off; the
// pictures are changed in place. False, with nothing changed, while windows are skinned.
bool PaintSkinnedInputForm(const std::vector<QImage*>& pictures);

// The chart-type dialog's picture on the skin's background colour.
QImage PaintSkinnedChartTypeForm(const QImage& picture, const QColor& skinBackColour);

}  // namespace vg
