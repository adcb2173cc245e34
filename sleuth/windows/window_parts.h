// What the add-on's two windows share beyond the window kit (shared/windows/design_layout.h): the
// captions broken into lines beside their tick boxes.
#pragma once

#include <QFont>
#include <QString>

#include "shared/windows/design_layout.h"

namespace vg::sleuth {

// A caption broken into lines at blanks where it is wider than the room beside a tick box.
QString CaptionInLines(const QFont& font, const QString& caption, int widthPixels);

}  // namespace vg::sleuth
