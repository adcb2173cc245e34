// The skin's pictures, drawn by code once: the pieces of button faces, the check box and option
// button glyphs, the status bar's size grip, the tab pieces, the arrows, buttons, tracks and thumbs
// of scroll bars, and the colours that only a colour holder carries. Each picture keeps the name
// and size that the painters rely on.
#pragma once

#include "controls/lacquer/logic/skin_picture.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::lacquer {

// Pure red marks the pixels of a picture that let the background show (the option glyphs'
// corners).
inline constexpr Long kSkinKeyColour = RGB(255, 0, 0);
// The background of the size grip, which the skin's back colour replaces.
inline constexpr Long kGripBackColour = RGB(240, 240, 240);

struct SkinPictures {
    // Command button faces, each a left and a right piece 49 pixels high.
    SkinPicture picSkinButtonUpLeft;         // 42 x 49, raised
    SkinPicture picSkinButtonUpRight;        // 50 x 49
    SkinPicture picSkinButtonDownLeft;       // 50 x 49, pressed
    SkinPicture picSkinButtonDownRight;      // 42 x 49
    SkinPicture picSkinButtonSelectedLeft;   // 37 x 49, a graphical check or option button that is set
    SkinPicture picSkinButtonSelectedRight;  // 40 x 49

    // Check box and option button glyphs, 13 x 13; the option glyphs' corners are pure red.
    SkinPicture picSkinCheckTicked, picSkinCheckUnticked, picSkinCheckGreyed;
    SkinPicture picSkinCheckTickedPressed, picSkinCheckUntickedPressed, picSkinCheckGreyedPressed;
    SkinPicture picSkinOptionSet, picSkinOptionUnset, picSkinOptionSetPressed, picSkinOptionUnsetPressed;

    // The status bar's size grip, 18 x 14 on kGripBackColour.
    SkinPicture picSkinStatuBarResizeLines;

    // Tab pieces: the selected tab (7 x 26 each, its top corners pure red), an unselected tab
    // (8 x 24, 11 x 24) and an unselected tab under the mouse (6 x 24, 7 x 24).
    SkinPicture picSkinTabSelectedLeft, picSkinTabSelectedRight;
    SkinPicture picSkinTabUnselectedLeft, picSkinTabUnselectedRight;
    SkinPicture picSkinTabUnselectedHighlightedLeft, picSkinTabUnselectedHighlightedRight;

    // Arrows on pure red: 11 x 8 up and down, 8 x 11 left and right, 7 x 4 tiny up and down.
    SkinPicture picSkinSmallUpArrow, picSkinSmallDownArrow;
    SkinPicture picSkinSmallLeftArrow, picSkinSmallRightArrow;
    SkinPicture picSkinTinyUpArrow, picSkinTinyDownArow;

    // Scroll bar pieces, 17 pixels thick: the arrow button, the thumb and the track, each normal
    // and pressed; the horizontal track 27 long, the vertical 23, the others 17.
    SkinPicture picSkinSmallButtonUp, picSkinSmallButtonDown;
    SkinPicture picSkinHScrollUp, picSkinHScrollDown;
    SkinPicture picSkinHScrollEmpty, picSkinHScrollEmptyCaptured;
    SkinPicture picSkinVScrollUp, picSkinVScrollDown;
    SkinPicture picSkinVScrollEmpty, picSkinVScrollEmptyCaptured;

    // Colour holders: the dark line of etched borders, tabs and tab pages, and the border of
    // combo boxes.
    Long picDarkSkinShaddow = RGB(127, 144, 181);
    Long picBorderColour = RGB(116, 137, 201);
};

// The skin's pictures, drawn on first use.
const SkinPictures& TheSkinPictures();

}  // namespace vg::lacquer

#pragma GCC visibility pop
