#include "tapline/wizard/desktop_services.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <string>

#include "promptkit/addon_box.h"
#include "promptkit/frm_dont_show_again.h"
#include "promptkit/procs.h"
#include "tapline/attachment/attachment_services.h"
#include "tapline/attachment/cls_data.h"
#include "tapline/slicing/slicing_services.h"

namespace vg::tapline {

namespace {

// While a read waits, the windows are drawn and their timers run, but of what the user does only
// Cancel (the button, or Esc) reaches the window that waits: no second read can begin on the same
// form meanwhile, and nothing else changes under the read. A box that opens while it waits is
// answered as any box.
class OnlyCancelWhileWaiting : public QObject {
public:
    // The modal window in front when the wait began.
    QPointer<QWidget> waitingWindow;

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                           type == QEvent::MouseButtonDblClick;
        const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
        const bool other = type == QEvent::Wheel || type == QEvent::Shortcut || type == QEvent::ContextMenu;
        if (!mouse && !key && !other) return false;
        // The window system's window hands the event on to the widget, where it is judged.
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr) return false;
        const QWidget* front = QApplication::activeModalWidget();
        if (front != nullptr && front != waitingWindow && widget->window() == front) return false;
        if (mouse) return widget->objectName() != QLatin1String("cmdCancel");
        if (key) return static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape;
        return true;
    }
};

void letWindowMessagesRun() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) return;
    static OnlyCancelWhileWaiting onlyCancel;
    static int depth = 0;
    if (depth++ == 0) {
        onlyCancel.waitingWindow = QApplication::activeModalWidget();
        application->installEventFilter(&onlyCancel);
    }
    QCoreApplication::processEvents();
    if (--depth == 0) application->removeEventFilter(&onlyCancel);
}

constexpr int kExclamationImage = 1;
constexpr int kOkAlone = 0;

// The message window with OK alone and the exclamation mark, answering OK by itself when the
// time is up; nothing is remembered.
void showTimedMessage(const std::string& message, const std::string& caption, Long milliseconds) {
    promptkit::EchoWhenUnattended(message, caption);
    QApplication::beep();
    promptkit::FrmDontShowAgain box(QApplication::activeWindow(), kTaplineName);
    box.lngTimerInMilliseconds_Max65535 = std::clamp<Long>(milliseconds, 0, kTimedMessageMilliseconds);
    box.ShowMessageBoxUsingDefaults(message, kExclamationImage, kOkAlone, caption, "", 1);
}

}  // namespace

void InstallDesktopServices() {
    AttachmentServices& attachment = attachmentServices();
    attachment.processEvents = letWindowMessagesRun;
    attachment.showTimedMessage = showTimedMessage;
    promptkit::InstallAddOnMessageBox();
    slicingServices().askText = [](const std::string& prompt, const std::string& title) {
        return promptkit::Procs().ShowInputBox(prompt, title);
    };
}

}  // namespace vg::tapline
