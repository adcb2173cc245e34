// The quick colour picker of the chart window's colour command: a small modal popup of the
// sixteen classic colours at a screen position, starting from the current colour. It answers
// the number of the colour chosen (0 to 15), or nothing when the user cancelled (Escape or a
// press outside it); an unattended run answers nothing at once.
#pragma once

#include <QPoint>
#include <optional>

#include "runtime/basic_types.h"

class QWidget;

namespace vg {

std::optional<Integer> PickQuickColour(QWidget* parent, QPoint screenPosition, Long currentColour);

}  // namespace vg
