/*
 * Selects a left and a right skin half by state and button type, stretches them to the picture's
 * size and lets that face fill the back-coloured pixels of a local picture. The caller's picture
 * is replaced in the last step, after masking and corner rounding are both done.
 */
#include "controls/lacquer/logic/button_state.h"

#include "controls/lacquer/logic/skin_colours.h"
#include "controls/lacquer/logic/skin_pictures.h"
#include "controls/lacquer/logic/skin_primitives.h"

namespace vg::lacquer {

namespace {

Long cornerColour(std::optional<Long> container) {
    if (!container) return kSkinBackColour;
    const Long colour = TranslateColour(*container);
    // The comparison uses translated colours, so a container painted in the literal RGB of the
    // button face gets the skin colour too.
    return colour == GetSysColor(syscolour::kButtonFace) ? kSkinBackColour : colour;
}

}  // namespace

void SuperimposeButtonState(SkinPicture& picbox, Long picboxBackColour, std::optional<Long> containerBackColour,
                            Long state, bool commandType) {
    const Long w = picbox.width, h = picbox.height;
    const Long corner = cornerColour(containerBackColour);
    const SkinPictures& s = TheSkinPictures();
    const bool pressed = state == PBS_PRESSED;
    const SkinPicture& left = !pressed      ? s.picSkinButtonUpLeft
                              : commandType ? s.picSkinButtonDownLeft
                                            : s.picSkinButtonSelectedLeft;
    const SkinPicture& right = !pressed      ? s.picSkinButtonUpRight
                               : commandType ? s.picSkinButtonDownRight
                                             : s.picSkinButtonSelectedRight;
    const SkinPicture face = StretchSkinPiece(left, right, w, h);
    SkinPicture image = picbox;
    BuildMaskedImage(image, &face, picboxBackColour, 0);
    // Rounding follows masking: corner pixels set earlier would be covered by the face whenever
    // the corner colour equals the picture's back colour.
    RoundSkinCorners(image, corner, w, h);
    picbox = image;
}

}  // namespace vg::lacquer
