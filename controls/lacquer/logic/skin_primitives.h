// The drawing primitives that turn the small skin pictures into the pictures of controls of any
// size: stretching with a border kept at its own thickness, joining a left and a right piece,
// laying a picture with one transparent colour over a background, arrows laid over a picture,
// rounding corners, and the face colour of the raised button.
#pragma once

#include "controls/lacquer/logic/skin_picture.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::lacquer {

struct SkinPictures;

// Stretches the rectangle (sx, sy, sw, sh) of the source onto (dx, dy, dw, dh) of the target,
// each target pixel the area-weighted mean of the source pixels it covers (the halftone
// stretch). A negative target extent mirrors the copy in that direction; a source extent of 0 or
// less copies nothing; source pixels outside the source read as black.
void StretchPixels(const SkinPicture& source, Long sx, Long sy, Long sw, Long sh, SkinPicture& target, Long dx, Long dy,
                   Long dw, Long dh);

// The source stretched to width x height with a border of the given thickness that is never
// stretched: the corners keep 2 x border + 1 pixels along each edge, and each border row and
// column between them takes one colour, the source's just beyond its corner.
SkinPicture StretchKeepingBorder(const SkinPicture& source, Long width, Long height, Long border);

// A face of width x height from a left and a right piece: the pieces joined (squeezed together
// when they are wider than the face, else with a gap between them that takes the right piece's
// first column) and stretched to the height with a border of 2.
SkinPicture StretchSkinPiece(const SkinPicture& left, const SkinPicture& right, Long width, Long height);

// Every pixel of the image of colour c becomes the background's pixel at the same place (where
// the background is smaller, the replacement) or, without a background, the replacement. When
// c equals the replacement nothing changes.
void BuildMaskedImage(SkinPicture& image, const SkinPicture* background, Long c, Long replacement);

// Draws the arrow onto the target with its top-left corner at (x, y): the arrow's pure-red pixels
// let the target show through, and while the control is disabled its dark pixels (red, green and
// blue all below 192) take the system's grey text colour; what lies outside the target is left out.
void DrawArrowGlyph(SkinPicture& target, const SkinPicture& arrow, Long x, Long y, bool enabled);

// The three outermost pixels at each corner of the width x height picture take the colour:
// (0, 0), (1, 0), (0, 1) and their mirror images.
void RoundSkinCorners(SkinPicture& picture, Long colour, Long width, Long height);

// The face colour of the raised button pieces: the first pixel of the right piece's first column,
// from its middle row upwards to row 4, that matches none of the four colours two pixels in from
// the pieces' corners; the pixel of row 3 when all of them match.
Long GetButtonBackColour(const SkinPictures& pictures);

}  // namespace vg::lacquer

#pragma GCC visibility pop
