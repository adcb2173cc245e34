// What a skinned check box or option button of the standard kind shows: its 13 x 13 glyph for
// its value and pressed state, where the glyph goes in the control, and the option glyph's round
// corners on the colour around it. The control draws its own caption and focus rectangle.
#pragma once

#include "controls/lacquer/logic/skin_picture.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::lacquer {

// Flat controls and disabled ones keep the look the desktop gives them.
bool CheckGlyphIsSkinned(bool flat, bool enabled);

// The glyph for a check box (value 1 ticked, 2 greyed, any other clear) or an option button
// (value not 0: set), pressed or not.
const SkinPicture& ChooseCheckGlyph(bool optionButton, int value, bool pressed);

// The glyph's top-left corner in a control of width x height: at the left edge, or at the right
// edge when the box stands right of the caption; centred in the height, rounded down (a control
// lower than its glyph gets a negative top).
struct GlyphPlace {
    Long left = 0;
    Long top = 0;
};
GlyphPlace PlaceCheckGlyph(Long width, Long height, Long glyphWidth, Long glyphHeight, bool boxRightOfCaption);

// An option glyph's corners, pure red, take the colour around the glyph: each top row is scanned
// from the left while its pixels are red, every such pixel and its three mirror images taking
// the colour; the scan ends at the first row that does not start with red.
void RecolourOptionCorners(SkinPicture& glyph, Long colour);

// The glyph as it is shown: for an option button with its corners on the container's colour (a
// system colour translated).
SkinPicture CheckGlyphOnBackground(bool optionButton, int value, bool pressed, Long containerColour);

}  // namespace vg::lacquer

#pragma GCC visibility pop
