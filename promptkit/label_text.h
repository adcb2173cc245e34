// Texts for the word-wrapped labels of the boxes (the message, the input prompt).
#pragma once

#include <QString>

// The library exports what this header declares.
#pragma GCC visibility push(default)

class QFont;

namespace vg::promptkit {

// The text with a break point (a zero-width space) between the characters of every segment
// that is wider than widthPx on its own, so that a long path or name wraps instead of
// being cut off at the label's edge. Segments are the parts between the text's own line
// break opportunities; everything that fits is left as it is.
QString wrappableText(const QString& text, const QFont& font, int widthPx);

// The text without the break points that wrappableText added.
QString withoutBreakPoints(const QString& shown);

}  // namespace vg::promptkit

#pragma GCC visibility pop
