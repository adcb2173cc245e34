// The font dialog of the chart window's font command: the desktop's font chooser (scalable
// fonts, with underline and strikethrough) and a colour button, on the element's font; the size
// chosen is kept within the sizes the element allows. None when the user cancelled; an
// unattended run cancels at once.
#pragma once

#include <optional>

#include "varigram/chartwindow/logic/appearance_commands.h"

class QWidget;

namespace vg {

std::optional<ElementFont> ChooseElementFont(QWidget* parent, const ElementFont& font, FontSizeRange sizes);

}  // namespace vg
