// What a skinned combo box, date picker or image combo shows: a two-ring border and a skinned
// drop-down button with its arrow, the control's own edit or display area left uncovered; which
// controls the skin takes; the key of a control's picture in the store of built pictures; and the
// mask of what the picture covers.
#pragma once

#include <string>

#include "controls/lacquer/logic/skin_picture.h"
#include "controls/lacquer/logic/skin_picture_store.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::lacquer {

enum class ComboKind { comboBox, datePicker, imageCombo };

struct ComboControl {
    ComboKind kind = ComboKind::comboBox;
    bool threeD = true;        // a combo box's appearance
    bool simple = false;       // a combo box whose list always shows, without a button
    bool spinButtons = false;  // a date picker with spin buttons instead of a drop-down
    std::string name;          // the control's identifying name
    Long width = 0;
    Long height = 0;
    Long buttonWidth = 17;  // the system's vertical scroll bar width
    Long backColour = 0;    // the control's own back colour
    bool enabled = true;
    bool pressed = false;           // the drop-down button is being pressed
    bool windowStoresSkins = true;  // its window keeps its controls' pictures ("StoreSkins")
};

// Combo boxes that are three-dimensional and not simple, date pickers with a drop-down, and
// image combos always.
bool ComboIsSkinned(const ComboControl& c);

// The inner ring: white for a date picker, the control's back colour for every other kind.
Long ComboInnerRingColour(const ComboControl& c);

// "X," name "?@" width "," height ";" and -1 (not pressed) or 0 (pressed).
std::string ComboPictureKey(const ComboControl& c);

// The five rectangles that the picture covers: the top, right, bottom and left borders, two
// pixels each, and the button; the numbers separated by TABs, without one after the last.
std::string ComboMaskText(const ComboControl& c);
// The drop-down button's rectangle.
SkinRect ComboButtonRect(const ComboControl& c);
// Where the arrow's top-left corner goes: centred in the button, one pixel right and down while
// it is pressed.
struct ArrowPlace {
    Long x = 0;
    Long y = 0;
};
ArrowPlace ComboArrowPlace(const ComboControl& c);

// The picture: the rings, the button face (pressed or not; a disabled control's never pressed)
// and the arrow, greyed when the control is disabled.
SkinPicture BuildComboPicture(const ComboControl& c);

// Pictures built before, by key. A picture is taken from the store only while the control is
// enabled, its window keeps its pictures and the store is not switched off by "IgnoreStored"
// (IgnoreStoredPictures). The first picture stored under a key stays, as long as the control's
// inner ring has the colour it was built with.
class ComboPictureStore {
public:
    SkinPicture picture(const ComboControl& c);
    std::size_t size() const { return pictures_.size(); }

private:
    SkinPictureStore pictures_;
};

}  // namespace vg::lacquer

#pragma GCC visibility pop
