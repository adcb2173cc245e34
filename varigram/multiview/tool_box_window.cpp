#include "varigram/multiview/tool_box_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>
#include <functional>

#include "runtime/errors.h"
#include "shared/widgets/placed_widget.h"
#include "varigram/model/busy_state.h"
#include "varigram/windowframe/program_icon.h"

namespace vg {

namespace {

class EventWatch : public QObject {
public:
    EventWatch(QObject* parent, std::function<bool(QObject*, QEvent*)> handler)
        : QObject(parent), handler_(std::move(handler)) {}
    bool eventFilter(QObject* watched, QEvent* event) override { return handler_(watched, event); }

private:
    std::function<bool(QObject*, QEvent*)> handler_;
};

}  // namespace

ToolBoxWindow::ToolBoxWindow(const char* name, const QString& caption)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
    setAttribute(Qt::WA_QuitOnClose, false);
    setMouseTracking(true);
    setWindowIcon(ProgramIcon());
    keyWatch_ = new EventWatch(this, [this](QObject* watched, QEvent* event) { return keyPressed(watched, event); });
    qApp->installEventFilter(keyWatch_);
    releaseWatch_ = new EventWatch(this, [this](QObject*, QEvent* event) {
        // Taken at once, the focus would leave a button before it sees its release.
        if (event->type() == QEvent::MouseButtonRelease) QTimer::singleShot(0, this, [this] { setFocus(); });
        return false;
    });
}

ToolBoxWindow::~ToolBoxWindow() { qApp->removeEventFilter(keyWatch_); }

void ToolBoxWindow::redrawHost() {
    ResumeNext steps;
    steps.step([&] {
        if (frmGr != nullptr) frmGr->dograph();
    });
    SetBusyPartly();
    StampLastActivity();
}

void ToolBoxWindow::giveFocusToWindowOnRelease(QAbstractButton* button) {
    button->setFocusPolicy(Qt::NoFocus);
    button->installEventFilter(releaseWatch_);
}

bool ToolBoxWindow::keyPressed(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Escape && key != Qt::Key_F7) return false;
    if (key == Qt::Key_Escape && keepsEscape()) {
        escapeKept();
    } else {
        close();
    }
    return true;
}

void ToolBoxWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    savePlacement();
}

void ToolBoxWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (closing_) return;
    closing_ = true;
    savePlacement();
    ResumeNext step;
    step.step([&] {
        if (frmGr != nullptr) frmGr->HideToolBox(true);
    });
}

void ToolBoxWindow::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    if (frmGr != nullptr) frmGr->TurnOffOtherHighlighting(false);
}

void ToolBoxWindow::savePlacement() {
    // A place that cannot be written now is written at the next resize or close.
    ResumeNext step;
    step.step([&] { SaveWindowPlacement(PlacedWidget(*this, windowName())); });
}

}  // namespace vg
