// What the add-on's two windows share: places given in twips, the 8.25-point sans serif they
// were laid out for, and names for their controls. (The program's windows take the same from
// shared/windows, a library that a component library cannot link.)
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include "shared/windows/design_layout.h"

namespace vg::sleuth {

inline QRect TwipsPlace(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

inline QFont WindowFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

template <class W>
W* NamedControl(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A caption broken into lines at blanks where it is wider than the room beside a tick box.
QString CaptionInLines(const QFont& font, const QString& caption, int widthPixels);

}  // namespace vg::sleuth
