#include "promptkit/wait_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "promptkit/busy_pointer.h"
#include "runtime/long_wait.h"
#include "shared/windows/design_layout.h"
#include "shared/windows/escape_button.h"

namespace vg::promptkit {

namespace {

// The window shows once the program has waited this long.
constexpr double kShownAfterSeconds = 0.5;

QString secondsText(long seconds) {
    return seconds == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(seconds);
}

bool isUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu: return true;
        default: return false;
    }
}

// A press of the window's own Cancel: its button "cmdCancel" or Esc.
bool isCancelOfItsWindow(const QWidget& widget, const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: return widget.objectName() == QLatin1String("cmdCancel");
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride: return static_cast<const QKeyEvent&>(event).key() == Qt::Key_Escape;
        default: return false;
    }
}

// A run of waits: the hourglass, the windows that take no input meanwhile, the window of the
// wait once it has lasted, and the user's Cancel.
class WaitWindowWatcher : public QObject, public WaitWatcher {
public:
    void waiting(LongWait& wait) override {
        if (!onWindowsThread()) return;
        if (!running_) beginRun();
        active_.insert(&wait);
        const double waited = secondsOfRun();
        if (window_ == nullptr && waited > kShownAfterSeconds && gui()) showWindow();
        if (window_ != nullptr) window_->showWait(QString::fromStdString(wait.what()), waited, wait.limitSeconds());
        QCoreApplication::processEvents();
        if (window_ != nullptr && window_->cancelPressed()) cancelled_ = true;
        if (cancelled_) wait.cancel();
    }

    void waitOver(const LongWait& wait) override {
        if (!onWindowsThread()) return;
        active_.erase(&wait);
        // The window goes with the wait: the keys that follow are the waiting window's again.
        if (running_ && active_.empty()) endRun();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (!isUserInput(type) && type != QEvent::Close) return false;
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr) return false;
        QWidget* top = widget->window();
        const bool held =
            std::any_of(held_.begin(), held_.end(), [top](const QPointer<QWidget>& w) { return w == top; });
        if (!held || active_.empty()) return false;
        if (top == waiting_ && isCancelOfItsWindow(*widget, *event)) {
            // The Cancel of the window that waits closes it as ever, and the wait ends with it.
            if (type == QEvent::MouseButtonRelease || type == QEvent::KeyPress) cancelled_ = true;
            return false;
        }
        if (type == QEvent::Close) {
            // Closing a window that the wait holds (the one that waits, the main window) ends the
            // wait as Cancel ends it; no window closes under a wait, but it closes as it would
            // have once the wait is over.
            event->ignore();
            cancelled_ = true;
            if (std::find(closedMeanwhile_.begin(), closedMeanwhile_.end(), top) == closedMeanwhile_.end())
                closedMeanwhile_.emplace_back(top);
        }
        return true;
    }

private:
    static bool onWindowsThread() {
        const QCoreApplication* application = QCoreApplication::instance();
        return application != nullptr && QThread::currentThread() == application->thread();
    }
    static bool gui() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

    double secondsOfRun() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    }

    void beginRun() {
        running_ = true;
        cancelled_ = false;
        started_ = std::chrono::steady_clock::now();
        if (gui()) {
            hourglass_ = std::make_unique<BusyPointer>();
            waiting_ = QApplication::activeModalWidget();
            if (waiting_ == nullptr) waiting_ = QApplication::activeWindow();
            for (QWidget* w : QApplication::topLevelWidgets()) held_.emplace_back(w);
        }
        QCoreApplication::instance()->installEventFilter(this);
    }

    void endRun() {
        if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeEventFilter(this);
        if (window_ != nullptr) {
            delete window_;
            window_ = nullptr;
            // The window that waited has the keys again, as before its wait.
            if (waiting_ != nullptr) QApplication::setActiveWindow(waiting_);
        }
        held_.clear();
        waiting_ = nullptr;
        hourglass_.reset();
        running_ = false;
        cancelled_ = false;
        // The windows closed during the wait close now, once the code that waited has gone on.
        for (const QPointer<QWidget>& closed : std::exchange(closedMeanwhile_, {}))
            if (closed != nullptr) QMetaObject::invokeMethod(closed, &QWidget::close, Qt::QueuedConnection);
    }

    // Not modal: the windows it holds take no input through the filter above, and a modal window
    // would keep the window system's close of the main window from reaching it.
    void showWindow() {
        window_ = new FrmWait(waiting_);
        window_->show();
        window_->raise();
        window_->activateWindow();
    }

    bool running_ = false;
    bool cancelled_ = false;
    std::chrono::steady_clock::time_point started_;
    std::set<const LongWait*> active_;
    std::unique_ptr<BusyPointer> hourglass_;
    std::vector<QPointer<QWidget>> held_;             // the windows that take no input while it waits
    std::vector<QPointer<QWidget>> closedMeanwhile_;  // those the user closed meanwhile
    QPointer<QWidget> waiting_;                       // the one that waits
    QPointer<FrmWait> window_;
};

}  // namespace

FrmWait::FrmWait(QWidget* owner) : QDialog(owner) {
    Named(this, "frmWait");
    setWindowTitle(QStringLiteral("Please Wait"));
    setFont(DesignFont());
    setFixedSize(TwipsRect(0, 0, 5700, 1980).size());
    lblWaitingFor_ = Named(new QLabel(this), "lblWaitingFor");
    lblWaitingFor_->setGeometry(TwipsRect(240, 180, 5220, 660));
    lblWaitingFor_->setWordWrap(true);
    lblWaitingFor_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblWaited_ = Named(new QLabel(this), "lblWaited");
    lblWaited_->setGeometry(TwipsRect(240, 900, 5220, 255));
    prgWaiting_ = Named(new QProgressBar(this), "prgWaiting");
    prgWaiting_->setGeometry(TwipsRect(240, 1350, 3840, 300));
    // Nothing tells how far the wait has come: the bar only shows that the program works.
    prgWaiting_->setRange(0, 0);
    prgWaiting_->setTextVisible(false);
    cmdCancel_ = Named(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancel");
    cmdCancel_->setGeometry(TwipsRect(4260, 1305, 1200, 375));
    cmdCancel_->setDefault(true);
    QObject::connect(cmdCancel_, &QPushButton::clicked, this, &FrmWait::reject);
    SetEscapeButton(this, cmdCancel_);
}

void FrmWait::showWait(const QString& what, double secondsWaited, double limitSeconds) {
    lblWaitingFor_->setText(what + QStringLiteral(" ..."));
    const long waited = std::lround(std::floor(secondsWaited));
    lblWaited_->setText(
        limitSeconds > 0
            ? QStringLiteral("Waited %1 (at most %2).").arg(secondsText(waited), secondsText(std::lround(limitSeconds)))
            : QStringLiteral("Waited %1.").arg(secondsText(waited)));
}

void FrmWait::reject() { cancelPressed_ = true; }

void FrmWait::closeEvent(QCloseEvent* e) {
    cancelPressed_ = true;
    e->ignore();
}

void InstallWaitWindow() {
    // Made once and kept to the end of the process: waits may end while it closes down.
    static WaitWindowWatcher* const watcher = new WaitWindowWatcher();
    installWaitWatcher(std::shared_ptr<WaitWatcher>(watcher, [](WaitWatcher*) {}));
}

}  // namespace vg::promptkit
