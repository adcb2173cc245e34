/*
 * Answers which colour to paint with: one shared table of system colours, replaced whole by
 * InstallSystemColours, serves GetSysColor and, through it, TranslateColour. BackColor and
 * ButtonBackColor ask NeverSkin again at each call, then take either the table's button face or
 * the skin's own colour.
 */
#include "controls/lacquer/logic/skin_colours.h"

#include <cmath>
#include <cstdint>

#include "controls/lacquer/logic/skin_pictures.h"
#include "controls/lacquer/logic/skin_primitives.h"
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"

namespace vg::lacquer {

namespace {

SystemColours& installedColours() {
    static SystemColours colours;
    return colours;
}

}  // namespace

bool NeverSkin() {
    const std::string text = GetSetting(kSkinApplication, kSkinDefaultsSection, kNeverSkinKey, "0");
    // Tested first so that CDbl sees only numeric text. "0.5" leaves the switch off, "0.6" and
    // "-1" turn it on.
    if (!IsNumeric(text)) return false;
    try {
        // The whole number it rounds to (halves to even) is not 0.
        return std::fabs(CDbl(text)) > 0.5;
    } catch (const BasicError&) {
        return true;  // a number beyond any that can be read is no 0
    }
}

// Indexes not assigned here stay 0, which is black, because the array is value-initialised.
SystemColours::SystemColours() {
    colours[syscolour::kWindow] = RGB(255, 255, 255);
    colours[syscolour::kWindowText] = RGB(0, 0, 0);
    colours[syscolour::kHighlight] = RGB(0, 120, 215);
    colours[syscolour::kHighlightText] = RGB(255, 255, 255);
    colours[syscolour::kButtonFace] = RGB(240, 240, 240);
    colours[syscolour::kButtonShadow] = RGB(160, 160, 160);
    colours[syscolour::kGreyText] = RGB(109, 109, 109);
    colours[syscolour::kButtonText] = RGB(0, 0, 0);
    colours[syscolour::kButtonHighlight] = RGB(255, 255, 255);
    colours[syscolour::kDarkShadow3D] = RGB(105, 105, 105);
    colours[syscolour::kLight3D] = RGB(227, 227, 227);
}

void InstallSystemColours(const SystemColours& colours) { installedColours() = colours; }

Long GetSysColor(int index) {
    if (index < 0 || index >= syscolour::kCount) return 0;
    return installedColours().colours[static_cast<std::size_t>(index)];
}

Long TranslateColour(Long colour) {
    // Cut to 32 bits first, so that a negative Long is compared without sign extension. 0x8000000F
    // then yields index 15, the button face, while 0x80000100 fails the second test and gives
    // black.
    const auto value = static_cast<unsigned long>(static_cast<std::uint32_t>(colour));
    if ((value & 0xFF000000u) == 0) return colour;
    if ((value & 0xFFFFFF00u) != 0x80000000u) return 0;
    const int index = static_cast<int>(value & 0xFFu);
    return index < syscolour::kCount ? GetSysColor(index) : 0;
}

Long BackColor() { return NeverSkin() ? GetSysColor(syscolour::kButtonFace) : kSkinBackColour; }

Long SkinButtonBackColour() {
    // Worked out at the first call only, which also draws the skin's pictures if nothing has yet.
    static const Long colour = GetButtonBackColour(TheSkinPictures());
    return colour;
}

Long ButtonBackColor() { return NeverSkin() ? GetSysColor(syscolour::kButtonFace) : SkinButtonBackColour(); }

}  // namespace vg::lacquer
