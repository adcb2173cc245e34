// The window's key preview: an application event filter that sees each key pressed in the main
// window before the focused control, and the shortcut check that comes before it, so that the
// keys the window takes never reach a control or a shortcut.
#include "varigram/mainwindow/frminput_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "platform/settings/user_settings.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/mainwindow/frminput_tools.h"
#include "varigram/mainwindow/logic/window_keys.h"
#include "varigram/mainwindow/undo_redo_list.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

// The window's key code of a Qt key (letters and digits are their own codes).
int keyCodeOf(int key) {
    switch (key) {
        case Qt::Key_Delete: return key_code::kDelete;
        case Qt::Key_Insert: return key_code::kInsert;
        case Qt::Key_Left: return key_code::kLeft;
        case Qt::Key_Up: return key_code::kUp;
        case Qt::Key_F9: return key_code::kF9;
        default: return key >= Qt::Key_0 && key <= Qt::Key_Z ? key : 0;
    }
}

int shiftOf(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? kShiftKey : 0) + (modifiers & Qt::ControlModifier ? kCtrlKey : 0) +
           (modifiers & Qt::AltModifier ? kAltKey : 0);
}

}  // namespace

FrmInputKeys::FrmInputKeys(FrmInput& window) : QObject(&window), w_(window) {}

void FrmInputKeys::build() {
    qApp->installEventFilter(this);
    // Delete (Clear, with Shift Cut) is the window's key while the grid has the focus: the grid's
    // own Delete gives way, so that the key has one owner.
    w_.dataEntry_->clearAction()->setShortcut({});
}

bool FrmInputKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Hide) {
        noteWindowHidden(qobject_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &w_) return QObject::eventFilter(watched, event);
    // A key travels from the focused control up to the window; the window looks at it once, first.
    QWidget* first = QApplication::focusWidget();
    if (first == nullptr || first->window() != &w_) first = &w_;
    if (widget != first) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const int code = keyCodeOf(key->key());
    const int shift = shiftOf(key->modifiers());
    if (type == QEvent::ShortcutOverride) {
        // A key the window takes is no shortcut of a control or menu item. While the comment box
        // is open the window takes no key: the undo lists' shortcuts wait too, and the key goes on
        // to the focused control.
        const bool listKey = shift == kCtrlKey + kShiftKey && (code == key_code::kZ || code == key_code::kY);
        if (!takesKey(code, shift) && !(listKey && w_.tools().comments.boxShown()))
            return QObject::eventFilter(watched, event);
        event->accept();
        return true;
    }
    return Form_KeyDown(code, shift);
}

// The keys of a window work only while it is the active window. When a dialog or the chart
// window closes and nothing gives the activation back (no window manager does, or none is
// there), the window it leaves is made active again: the dialog still open, the window it
// belonged to, or this one.
void FrmInputKeys::noteWindowHidden(QWidget* hidden) {
    if (hidden == nullptr || !hidden->isWindow() || hidden == &w_) return;
    const Qt::WindowType kind = hidden->windowType();
    if (kind == Qt::Popup || kind == Qt::ToolTip || kind == Qt::SplashScreen) return;
    QPointer<QWidget> owner = hidden->parentWidget() != nullptr ? hidden->parentWidget()->window() : nullptr;
    QTimer::singleShot(0, this, [this, owner] {
        if (QApplication::activeWindow() != nullptr) return;
        QWidget* back = QApplication::activeModalWidget();
        if (back == nullptr && owner != nullptr && owner->isVisible()) back = owner;
        if (back == nullptr && w_.isVisible()) back = &w_;
        if (back != nullptr) back->activateWindow();
    });
}

WindowKeyContext FrmInputKeys::keyContext() const {
    WindowKeyContext context;
    context.commentBoxShown = w_.tools().comments.boxShown();
    const QWidget* focus = QApplication::focusWidget();
    const QTableView* grid = w_.dataEntry_->grid();
    context.gridActive = focus != nullptr && (focus == grid || grid->isAncestorOf(focus));
    context.subgroupChart = workingChart().CType == chart_type::kSubgroup;
    context.userLabelsSwitch = w_.userLabelsSwitch_;
    context.selection = w_.dataEntry_->selection();
    return context;
}

bool FrmInputKeys::takesKey(int keyCode, int shift) const {
    return ClassifyWindowKey(keyCode, shift, keyContext()).cancelled;
}

bool FrmInputKeys::Form_KeyDown(int keyCode, int shift) {
    StampLastActivity();
    FrmInputTools& tools = w_.tools();
    tools.ribbon.switchOff();
    tools.ribbon.noteKeyPress();
    const WindowKeyContext context = keyContext();
    DataEntryPanel* panel = w_.dataEntry_;
    const WindowKey key = ClassifyWindowKey(keyCode, shift, context);
    const GridSelection& s = context.selection;
    using A = WindowKeyAction;
    switch (key.action) {
        case A::none: break;
        // Ctrl+Shift+Z and Y are the undo controls' shortcuts; they come here only from a control
        // that keeps them from shortcuts.
        case A::undoList: w_.undoRedo_->openFromKeyboard(0); break;
        case A::redoList: w_.undoRedo_->openFromKeyboard(1); break;
        case A::chartWindow: w_.cmdmax_->click(); break;
        case A::skinOff:
            SaveSetting(kSkinApplication, "Defaults", "NeverSkin", "-1");
            ShowMessageBox(SkinTurnedOffNotice(), kBoxInformation);
            break;
        case A::clear: panel->clear(); break;
        case A::cut: panel->cut(); break;
        case A::paste: panel->paste(); break;
        case A::copy: panel->copy(); break;
        case A::editLabel:
            tools.gridMouse.setPopupCell(s.row, s.col);
            tools.gridMouse.mnuGE_Click(7);
            break;
        case A::labelEditor: tools.labels.PositionLabelEditor(context.subgroupChart ? s.col - 1 : s.row - 1); break;
    }
    return key.cancelled;
}

}  // namespace vg
