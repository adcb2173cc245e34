/*
 * Hands on the lacquer skin's back colour, converted to a QColor.
 */
#include "shared/windows/skin_colours.h"

#include "controls/lacquer/logic/skin_colours.h"
#include "controls/lacquer/skin_images.h"

namespace vg {

QColor SkinBackColour() { return lacquer::ToQColor(lacquer::BackColor()); }

}  // namespace vg
