/*
 * Recolours pixel pictures by exact colour match and prepares the turned font. The desktop's
 * button colours are applied only while skinning is off; the chart-type picture instead depends on
 * the background colour it is given. For the turned font, the record is filled at the scale of the
 * device in use, and the font itself is then selected by an overload that receives the target
 * alone.
 */
#include "varigram/painting/logic/skinned_painting.h"

#include <cstdlib>

#include "controls/lacquer/logic/skin_colours.h"
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/twips.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/primitives.h"
#include "varigram/drawing/vertical_text.h"

namespace vg {

bool WindowsAreSkinned() { return !lacquer::NeverSkin(); }

void ReplaceColour(Picture& picture, Long from, Long to) {
    for (Long& pixel : picture.pixels)
        if (pixel == from) pixel = to;
}

bool PaintSkinnedInputForm(const std::vector<Picture*>& pictures, const ButtonColours& desktop) {
    if (WindowsAreSkinned()) return false;
    const std::pair<Long, Long> replacements[] = {{kClassicButtonFace, desktop.face},
                                                  {kClassicButtonHighlight, desktop.highlight},
                                                  {kClassicButtonShadow, desktop.shadow}};
    for (const auto& [classic, colour] : replacements) {
        // A desktop colour equal to its classic one would rewrite pixels with the value they
        // already have, so that pass is left out.
        if (classic == colour) continue;
        for (Picture* picture : pictures)
            if (picture) ReplaceColour(*picture, classic, colour);
    }
    return true;
}

void PaintSkinnedChartTypeForm(Picture& picture, Long skinBackColour) {
    if (skinBackColour == kClassicButtonFace) return;
    for (Long& pixel : picture.pixels) pixel = pixel == kClassicButtonFace ? skinBackColour : kBlack;
}

void FillRotatedFontRecord(RotatedFontRecord& record, const TargetFont& font, Single twipsPerPixelY) {
    record.lfEscapement = 900;
    // A point is 20 twips, and the minus sign asks for character height. For example, 12 points at
    // 15 twips per pixel give 12 * -20 / 15 = -16.
    record.lfHeight = CLng(static_cast<double>(font.size) * -20.0 / static_cast<double>(twipsPerPixelY));
    record.lfWeight = font.bold ? 700 : 400;
    record.lfItalic = font.italic ? 1 : 0;
    record.lfUnderline = font.underline ? 1 : 0;
    record.lfStrikeOut = font.strikethru ? 1 : 0;
    // The added NUL ends a short name even when the record still holds a longer one from an
    // earlier call.
    const std::string name = font.name + std::string(1, '\0');
    for (std::size_t i = 0; i < name.size() && i < record.lfFaceName.size(); ++i) record.lfFaceName[i] = name[i];
}

void CreateRotatedFont(DrawingTarget& target, RotatedFontRecord& record) {
    const Single twipsPerPixel = drawingState().printing() ? PrinterFor(target).TwipsPerPixelY() : kScreenTwipsPerPixel;
    FillRotatedFontRecord(record, target.Font(), twipsPerPixel);
    CreateRotatedFont(target);
}

Picture CopyPixels(const WorkPicture& picimage) { return CopyPixels(picimage, picimage.BackColor()); }

}  // namespace vg
