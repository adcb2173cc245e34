// The back and fore colours of a control given as colour values (system colours allowed), shown
// through the widget's palette.
#pragma once

#include "runtime/basic_types.h"

class QWidget;

namespace vg {

// The widget's own surface and its buttons in the colour, its background filled.
void ShowBackColour(QWidget& widget, Long colour);
// Its texts in the colour, active or not.
void ShowForeColour(QWidget& widget, Long colour);

}  // namespace vg
