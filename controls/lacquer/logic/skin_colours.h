// The skin's colours and its switch: the system colours of the desktop (set by the windows'
// side), colour values that name a system colour, the skin's back colour and button face
// colour, and "NeverSkin".
#pragma once

#include <array>
#include <string>

#include "controls/lacquer/logic/skin_picture.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::lacquer {

// The settings application of the skin, and its switch.
inline constexpr const char* kSkinApplication = "Lacquer";
inline constexpr const char* kSkinDefaultsSection = "Defaults";
inline constexpr const char* kNeverSkinKey = "NeverSkin";

// "NeverSkin" is on when its text is a number that does not round to 0, however large; a missing
// key and a text that is no number read as 0. The one rule for every reader: the windows are
// then not skinned and the colours are the desktop's.
bool NeverSkin();

// The system colour indexes that the skin uses.
namespace syscolour {
inline constexpr int kWindow = 5;
inline constexpr int kWindowText = 8;
inline constexpr int kHighlight = 13;
inline constexpr int kHighlightText = 14;
inline constexpr int kButtonFace = 15;
inline constexpr int kButtonShadow = 16;
inline constexpr int kGreyText = 17;
inline constexpr int kButtonText = 18;
inline constexpr int kButtonHighlight = 20;
inline constexpr int kDarkShadow3D = 21;
inline constexpr int kLight3D = 22;
inline constexpr int kCount = 31;
}  // namespace syscolour

// The desktop's colours by system colour index. Until the windows' side installs the desktop's
// own, the table holds the usual values of the platform the skin was made for.
struct SystemColours {
    std::array<Long, syscolour::kCount> colours{};
    SystemColours();
};
void InstallSystemColours(const SystemColours& colours);
// The present colour of a system colour index; black for an index outside the table.
Long GetSysColor(int index);

// A colour value whose top bit is set names a system colour: its lowest byte is the index.
constexpr Long SystemColourValue(int index) { return Long(0x80000000u | unsigned(index)); }

// The RGB value of a colour: a system colour gives its present value, a plain RGB value itself;
// a value that cannot be translated (another top byte, an index outside the table) gives black.
Long TranslateColour(Long colour);

// The skin's back colour, for windows and the areas around controls.
inline constexpr Long kSkinBackColour = RGB(243, 243, 247);

// BackColor: the system button face while "NeverSkin" is on, else the skin's back colour.
Long BackColor();
// ButtonBackColor: the system button face while "NeverSkin" is on, else the face colour of the
// skin's raised button (GetButtonBackColour), worked out once.
Long ButtonBackColor();
// The skin's button face colour, whether or not the windows are skinned.
Long SkinButtonBackColour();

}  // namespace vg::lacquer

#pragma GCC visibility pop
