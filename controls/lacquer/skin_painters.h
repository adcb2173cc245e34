// The style's painters, one per kind of control. Each draws its control in the skin and says
// true, or says false and draws nothing where the skin leaves the control to the desktop's
// style (a flat button, a disabled check box, a checkable frame, a grip outside a status bar).
#pragma once

#include <QRect>
#include <QSize>

class QPainter;
class QStyle;
class QStyleOption;
class QStyleOptionButton;
class QStyleOptionComplex;
class QWidget;

namespace vg::lacquer {

// Command buttons, and checkable push buttons as graphical check and option buttons.
bool DrawSkinnedPushButton(const QStyle& style, const QStyleOptionButton& option, QPainter* painter,
                           const QWidget* widget);

// The glyph of a check box or option button, or of a checkable frame's check box.
bool DrawSkinnedCheckGlyph(const QStyleOption& option, QPainter* painter, const QWidget* widget, bool optionButton);
// The glyph's place inside a check box or option button.
QRect SkinnedCheckGlyphRect(const QStyleOption& option);
inline constexpr int kCheckGlyphSize = 13;

// Frames: the etched border with the caption's gap, and the caption; their parts' rectangles.
bool DrawSkinnedFrame(const QStyle& style, const QStyleOptionComplex& option, QPainter* painter);
bool SkinnedFrameRect(const QStyleOptionComplex& option, int subControl, QRect& rect);

// The size grip of a status bar.
bool DrawSkinnedSizeGrip(QPainter* painter, const QWidget* widget);
bool SkinnedSizeGripSize(const QWidget* widget, QSize& size);

}  // namespace vg::lacquer
