// The windows whose controls stand at fixed places: their places given in twips, their
// controls named as the forms name them, and the one design font they were laid out for, so
// that their captions fit as designed.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include "runtime/twips.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// Design sizes are in twips: 15 to a pixel, as the screen counts 96 dots per inch.
inline constexpr int kTwipsPerPixel = static_cast<int>(kScreenTwipsPerPixel);
// A design size in twips as whole pixels, the nearest (a half away from zero).
constexpr int twipsToPixels(int twips) {
    return (twips + (twips >= 0 ? kTwipsPerPixel / 2 : -kTwipsPerPixel / 2)) / kTwipsPerPixel;
}

// The sans serif with Arial's widths that every fixed-place window was laid out for, chosen here
// once: 8.25 points unless another size is asked for.
inline constexpr qreal kDesignFontPoints = 8.25;
QFont DesignFont(qreal points = kDesignFontPoints);

// A place and size in twips, in pixels.
QRect TwipsRect(int left, int top, int width, int height);

// The widget with the object name that tests and the settings find it by.
template <class W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace vg

#pragma GCC visibility pop
