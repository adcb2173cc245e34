// The one splitting rule of the skin's item lists (a painter's state items, rectangle lists):
// an item ends at a TAB or a line end. Items are numbered from 1, the n-th item being what the
// n-th cut of a fresh copy gives; an item beyond the last one is empty.
#pragma once

#include <string>
#include <vector>

#include "controls/lacquer/logic/skin_picture.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::lacquer {

// Cuts the next item off the text (runtime's CutListItem). A first TAB or CR beyond character
// 32767 raises error 6 (overflow), as the positions of the rule are 16-bit.
std::string GetNextToken(std::string& text);

// The next item, "0" when it is empty: numeric lists read a missing number as 0.
std::string GetNextTokenOrZero(std::string& text);

// A rectangle list: whole numbers four at a time (left, top, width, height), each item read with
// GetNextTokenOrZero; a list that ends inside a group reads 0 for the rest of it. A number
// that is not one raises error 13.
std::vector<SkinRect> ParseSkinRectangleList(std::string list);

// The text of a rectangle list: every number in decimal followed by a TAB.
std::string SkinRectangleListText(const std::vector<SkinRect>& rectangles);

// Whether a window's list of controls that are never skinned (names separated by commas, in any
// letter case) names the control: its whole name, or, for an element of a control array
// ("optFreq(1)"), the array's name. A name that only begins with a listed one is not named.
bool IsAvoidedControl(const std::string& avoidCommaSeparated, const std::string& controlName);

}  // namespace vg::lacquer

#pragma GCC visibility pop
