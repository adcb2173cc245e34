// Texts the user typed (a chart's title, a file's name, a comment) in the captions of controls
// that take "&" for an access key: tabs, menu items, buttons and frames.
#pragma once

#include <QString>
#include <string>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// The caption that shows the text as typed: each "&" doubled, so that none is taken for an
// access key.
QString TypedCaption(const QString& text);
QString TypedCaption(const std::string& text);
// The text that such a caption shows: each doubled "&" single again.
QString TypedText(const QString& caption);

}  // namespace vg

#pragma GCC visibility pop
