// Qt asks the clipboard's owner for its text and waits for the answer, at most its own five
// seconds; an owner that has gone gives no text.
#include "varigram/app/display_clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QString>
#include <QThread>

namespace vg {

bool ClipboardOnOwnDisplay() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

std::string OwnDisplayClipboardText() {
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard).toStdString();
}

bool WaitUntilClipboardHolds(const std::string& text, int milliseconds) {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // The change of owner reaches the program as an event: it runs before each look.
        QCoreApplication::processEvents();
        if (OwnDisplayClipboardText() == text) return true;
        if (waited.elapsed() >= milliseconds) return false;
        QThread::msleep(2);
    }
}

}  // namespace vg
