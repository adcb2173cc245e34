// Qt asks the clipboard's owner for its text and waits for the answer, at most its own five
// seconds.
#include "varigram/app/display_clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QString>
#include <QThread>

namespace vg {

bool ClipboardOnOwnDisplay() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

namespace {

// Qt gives an owner that does not answer an empty text after its five seconds, as if the
// clipboard held none: an empty text that long in coming is the owner's silence, which must not
// make a run start the table afresh over what the clipboard holds.
constexpr qint64 kSilentOwnerMilliseconds = 4000;

}  // namespace

std::optional<std::string> OwnDisplayClipboardText() {
    QElapsedTimer asked;
    asked.start();
    const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    if (text.isEmpty() && asked.elapsed() >= kSilentOwnerMilliseconds) return std::nullopt;
    return text.toStdString();
}

bool WaitUntilClipboardHolds(const std::string& text, int milliseconds) {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // The change of owner reaches the program as an event: it runs before each look.
        QCoreApplication::processEvents();
        const std::optional<std::string> shown = OwnDisplayClipboardText();
        if (shown && *shown == text) return true;
        if (waited.elapsed() >= milliseconds) return false;
        QThread::msleep(2);
    }
}

}  // namespace vg
