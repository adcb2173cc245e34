// Inside the library: hands the preset answers to a box that is about to be shown.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "promptkit/preset_answers.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

class QWidget;

namespace vg::promptkit {

// Call just before the modal show. At each turn of the event loop while the box is still
// visible, the next preset answer (or, in unattended runs, `unattendedAnswer`) runs its
// `inspect` and is then given to `apply`. Nothing happens when no answer is waiting.
void arrangeAnswers(QWidget& box, std::function<void(const PresetAnswer&)> apply, const PresetAnswer& unattendedAnswer);

// Texts between the library's std::string (UTF-8, CR LF line ends) and Qt.
QString toDisplayText(const std::string& text);
QString toQString(const std::string& text);
std::string toStdString(const QString& text);

}  // namespace vg::promptkit

#pragma GCC visibility pop
