// The font dialog of the chart window's font command: the dialogs' font chooser on the element's
// font, within the sizes the element allows. None when the user cancelled; an unattended run
// cancels at once.
#pragma once

#include <optional>

#include "varigram/chartwindow/logic/appearance_commands.h"

class QWidget;

namespace vg {

std::optional<ElementFont> ChooseElementFont(QWidget* parent, const ElementFont& font, FontSizeRange sizes);

}  // namespace vg
