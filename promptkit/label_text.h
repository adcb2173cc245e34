// Texts for the word-wrapped labels of the boxes (the message, the input prompt), and the room
// that a box's title takes in its caption.
#pragma once

#include <QString>

// The library exports what this header declares.
#pragma GCC visibility push(default)

class QFont;
class QWidget;

namespace vg::promptkit {

// The text with a break point (a zero-width space) between the characters of every segment
// that is wider than widthPx on its own, so that a long path or name wraps instead of
// being cut off at the label's edge. Segments are the parts between the text's own line
// break opportunities; everything that fits is left as it is.
QString wrappableText(const QString& text, const QFont& font, int widthPx);

// The text without the break points that wrappableText added.
QString withoutBreakPoints(const QString& shown);

// The width in pixels that the box needs for the window frame to show its title whole: the title
// in the bold caption font, beside the frame's icon and buttons.
int captionRoom(const QString& title, const QWidget& box);

}  // namespace vg::promptkit

#pragma GCC visibility pop
