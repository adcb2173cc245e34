// The rules of the print option controls without their windows: the number of copies read from
// what was typed, the access-key captions, the orientation's and black and white's values and
// their pictures, the focus frame around a picture, and the stored properties of each control.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/components/property_bag.h"
#include "runtime/basic_types.h"

namespace vg::pressbox {

// ---- Copies ----

inline constexpr Integer kFewestCopies = 1;
inline constexpr Integer kMostCopies = 99;

// The copies a text stands for: 1 when it is no number; else the number kept within fewest to
// most and rounded to a whole number, halves to the even one.
Integer ParseCopies(std::string_view text, Integer fewest = kFewestCopies, Integer most = kMostCopies);
// The text a number of copies shows as.
std::string CopiesText(Integer copies);
// How many characters the copies box takes: those of the most copies.
int CopiesTextLength(Integer most = kMostCopies);
// Only digits and backspace can be typed into the copies box.
bool CopiesKeyAccepted(int character);

// The caption with the access key's marker before the first letter of the base text that is the
// key's first letter (letter case aside); the base text as it is when the key is empty or its
// letter is not in it.
std::string AccessKeyCaption(std::string_view base, std::string_view accessKey);

// ---- Orientation, black and white ----

inline constexpr Long SELVOPortrait = 1;
inline constexpr Long SELVOLandscape = 2;

inline bool IsOrientation(Long value) { return value == SELVOPortrait || value == SELVOLandscape; }
// A click turns landscape into portrait and anything else into landscape.
inline Long ToggledOrientation(Long value) { return value == SELVOLandscape ? SELVOPortrait : SELVOLandscape; }
// Portrait for 1, landscape for any other value.
inline bool ShowsPortrait(Long orientation) { return orientation == SELVOPortrait; }
inline const char* OrientationCaption(Long orientation) {
    return ShowsPortrait(orientation) ? "Portrait" : "Landscape";
}
inline const char* BlackWhiteCaption(bool blackWhite) { return blackWhite ? "Black & White" : "Try Colour"; }

// The focus frame around a picture, in pixels of the screen (right and bottom exclusive), two
// pixels outside the picture's rectangle in twips.
struct PixelFrame {
    Long left = 0;
    Long top = 0;
    Long right = 0;
    Long bottom = 0;
};
PixelFrame FocusFrameAround(Single left, Single top, Single width, Single height, Single twipsPerPixelX,
                            Single twipsPerPixelY);

// ---- Stored properties, in their order with their defaults ----

// "BackColor", "Enabled", "Collated", "Copies", "Caption", "AccessKeyCopies", "AccessKeyCollate",
// "ForeColor".
const std::vector<StoredProperty>& CopiesCollateStoredProperties();
// "BackColor", "ForeColor", "Enabled", "Orientation" or "BlackWhite", "AccessKey".
const std::vector<StoredProperty>& DisplayOrientationStoredProperties();
const std::vector<StoredProperty>& DisplayBWStoredProperties();

}  // namespace vg::pressbox
