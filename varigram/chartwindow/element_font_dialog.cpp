/*
 * Passes the element's font to the shared font chooser, splitting the size range into its two
 * bounds.
 */
#include "varigram/chartwindow/element_font_dialog.h"

#include "varigram/chartdialogs/choosers.h"

namespace vg {

std::optional<ElementFont> ChooseElementFont(QWidget* parent, const ElementFont& font, FontSizeRange sizes) {
    return ChooseFont(parent, font, sizes.smallest, sizes.largest);
}

}  // namespace vg
