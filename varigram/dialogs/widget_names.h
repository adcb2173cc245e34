// Object names for the controls of the dialogs: the control names of their forms, and
// "name(index)" for the members of a control array.
#pragma once

#include <QString>

#include "shared/windows/design_layout.h"

namespace vg {

template <typename W>
W* named(W* widget, const char* name) {
    return Named(widget, name);
}

inline QString arrayName(const char* control, int index) {
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(control)).arg(index);
}

template <typename W>
W* named(W* widget, const char* control, int index) {
    widget->setObjectName(arrayName(control, index));
    return widget;
}

}  // namespace vg
