// Placing the slicing dialog's controls at their design places in twips, named as the tests and
// the code find them, in the design font they were laid out for.
#pragma once

#include <QApplication>
#include <QFont>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <initializer_list>

#include "promptkit/busy_pointer.h"
#include "shared/windows/design_layout.h"

namespace vg::tapline {

// The hourglass while the source is read.
using promptkit::BusyPointer;

inline QStringList Texts(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts) list << QString::fromLatin1(text);
    return list;
}

// The widget put on its parent at the place; a width of 0 keeps its own size, a height of 0 its
// own height.
template <class W>
W* PlaceControl(W* widget, QWidget* parent, const char* name, int left, int top, int width = 0, int height = 0) {
    widget->setParent(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setFont(DesignFont());
    if (width == 0) widget->adjustSize();
    const QRect r = TwipsRect(left, top, width, height);
    widget->move(r.topLeft());
    if (width != 0) widget->resize(r.width(), height ? r.height() : widget->sizeHint().height());
    return widget;
}

}  // namespace vg::tapline
