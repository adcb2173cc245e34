// Qt asks the clipboard's owner for its text and waits for the answer, at most its own five
// seconds. It also hears from the X server whenever the clipboard changes owner (XFixes), and
// says so with QClipboard::changed: a write waits for that, not by looking again and again.
#include "varigram/app/display_clipboard.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <memory>

#include "platform/shell/desktop_clipboard.h"
#include "platform/shell/program_start.h"

namespace vg {

bool ClipboardOnOwnDisplay() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

namespace {

// Qt gives an owner that does not answer an empty text after its five seconds, as if the
// clipboard held none: an empty text that long in coming is the owner's silence, which must not
// make a run start the table afresh over what the clipboard holds.
constexpr qint64 kSilentOwnerMilliseconds = 4000;

bool clipboardHolds(const std::string& text) {
    const std::optional<std::string> shown = OwnDisplayClipboardText();
    return shown && *shown == text;
}

}  // namespace

std::optional<std::string> OwnDisplayClipboardText() {
    QElapsedTimer asked;
    asked.start();
    const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    if (text.isEmpty() && asked.elapsed() >= kSilentOwnerMilliseconds) return std::nullopt;
    return text.toStdString();
}

// The wait wakes when the clipboard changes owner, when the tool ends and at the time limit. A
// tool that ends well may have left a helper to take the clipboard (as xclip does by default),
// so only a failing one ends the wait early. The last look at the limit covers an X server that
// tells no change of owner.
bool PutOnOwnDisplayClipboard(const std::string& text, int milliseconds, std::string& why) {
    QEventLoop wait;
    bool changed = false;
    // Heard from before the tool starts: it takes the clipboard only once it has the text.
    const QMetaObject::Connection told =
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, &wait, [&](QClipboard::Mode mode) {
            if (mode != QClipboard::Clipboard) return;
            changed = true;
            wait.quit();
        });
    WatchedProgram tool = StartXClipboardHolder(text, why);
    if (tool.processId == 0) {
        QObject::disconnect(told);
        return false;
    }
    const ProgramEndNotice end(tool);
    std::unique_ptr<QSocketNotifier> ended;
    if (end.file() >= 0) {
        ended = std::make_unique<QSocketNotifier>(end.file(), QSocketNotifier::Read);
        QObject::connect(ended.get(), &QSocketNotifier::activated, &wait, [&] {
            ended->setEnabled(false);
            wait.quit();
        });
    }
    bool timeUp = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &wait, [&] {
        timeUp = true;
        wait.quit();
    });
    limit.start(milliseconds);
    bool shown = false;
    for (;;) {
        if (changed) {
            changed = false;
            if ((shown = clipboardHolds(text))) break;
        }
        if (!CheckWatchedProgram(tool) && tool.ended && tool.exitCode != 0) {
            why = "The clipboard tool failed (exit code " + std::to_string(tool.exitCode) + ").";
            break;
        }
        if (timeUp) {
            if ((shown = clipboardHolds(text))) break;
            why = "The clipboard did not show the text put there within " + std::to_string(milliseconds / 1000) +
                  " seconds.";
            break;
        }
        wait.exec();
    }
    QObject::disconnect(told);
    StopWatchingProgram(tool);
    return shown;
}

}  // namespace vg
