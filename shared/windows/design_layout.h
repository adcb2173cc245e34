// The windows whose controls stand at fixed places: their places given in twips, their
// controls named as the forms name them, and the 8.25-point sans serif they were laid out
// for, in a face with Arial's widths, so that their captions fit as designed.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

namespace vg {

QFont DesignFont();

// A place and size in twips, in pixels.
QRect TwipsRect(int left, int top, int width, int height);

// The widget with the object name that tests and the settings find it by.
template <class W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace vg
