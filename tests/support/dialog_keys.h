// The keys of a dialog as a user meets them. Enter presses the dialog's default button (its OK)
// from every control but a multi-line text, which takes Enter for a new line, and a push button,
// which presses itself; Esc presses the dialog's Cancel or Close from every control.
//
// KeysStoppedBy finds the controls that keep a key for themselves: it gives each control that
// takes the focus the focus in turn, sends it the key and sees whether the key reaches the window.
// The window keeps every key that reaches it, so nothing that the key would do there happens.
// PressKey then presses a key for real on the control that has the focus.
//
// A test that checks the keys of a dialog names its class in the check (ExpectDialogKeys or a
// table of KeyedDialog): the census of the dialogs (tests/varigram/dialogs) finds it there.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vg::testing {

// A control as the findings name it: its object name, else its class and caption.
inline std::string ControlName(const QWidget* w) {
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
        return w->objectName().toStdString();
    std::string name = w->metaObject()->className();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        name += " \"" + button->text().toStdString() + "\"";
    return name;
}

// The visible default buttons of the dialog.
inline std::vector<QPushButton*> DefaultButtons(const QDialog& dialog) {
    std::vector<QPushButton*> found;
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->isDefault() && b->isVisibleTo(&dialog) && b->window() == &dialog) found.push_back(b);
    return found;
}

namespace dialog_keys_detail {

// Keeps the key when it reaches the window, and notes that it did.
class KeyCatcher : public QObject {
public:
    explicit KeyCatcher(int key) : key_(key) {}
    bool reached = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != key_ && !(key_ == Qt::Key_Return && key->key() == Qt::Key_Enter)) return false;
        if (event->type() == QEvent::KeyPress) reached = true;
        return event->type() == QEvent::KeyPress;
    }

private:
    int key_;
};

inline QWidget* focusTarget(QWidget* w) {
    while (w->focusProxy() != nullptr) w = w->focusProxy();
    return w;
}

}  // namespace dialog_keys_detail

// The controls of the shown dialog that keep the key (Qt::Key_Return or Qt::Key_Escape) from the
// window. Push buttons are not tried with Enter (a button that has the focus presses itself), nor
// multi-line texts; the skipped names are not tried at all.
inline std::vector<std::string> KeysStoppedBy(QDialog& dialog, int key, const std::set<std::string>& skipped = {}) {
    using dialog_keys_detail::focusTarget;
    std::vector<std::string> stopped;
    QApplication::setActiveWindow(&dialog);
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&dialog) || !control->isEnabled()) continue;
        if ((control->focusPolicy() & Qt::TabFocus) == 0 || control->focusProxy() != nullptr) continue;
        if (control->window() != &dialog || skipped.count(ControlName(control)) > 0) continue;
        const bool multiLine = qobject_cast<QPlainTextEdit*>(control) || qobject_cast<QTextEdit*>(control);
        if (key == Qt::Key_Return && (qobject_cast<QPushButton*>(control) || multiLine)) continue;
        // A text of a spin box or a combo box belongs to it.
        if (control->parentWidget() != nullptr && control->parentWidget()->focusProxy() == control) continue;
        control->setFocus(Qt::TabFocusReason);
        dialog_keys_detail::KeyCatcher catcher(key);
        dialog.installEventFilter(&catcher);
        QTest::keyClick(focusTarget(control), Qt::Key(key));
        dialog.removeEventFilter(&catcher);
        if (!catcher.reached) stopped.push_back(ControlName(control));
    }
    return stopped;
}

// What a dialog's own form says of its keys beyond the rule: the name of its default button (empty
// for a window that has none, as one with only Cancel or only a progress), the button that Esc
// presses, and the controls that keep Enter or Esc for themselves (beside multi-line texts and
// push buttons, which keep Enter).
struct DialogKeyRules {
    std::string defaultButton{};
    std::string escapeButton{};  // its Cancel or Close; empty: Esc closes it as rejected
    std::set<std::string> keepEnter{};
    std::set<std::string> keepEscape{};
};

// Checks the keys of the shown dialog of the class named (the census of the dialogs finds the
// classes so checked by that name): its one default button, and that Enter and Esc reach the
// window from every other control.
inline void ExpectDialogKeys(const char* className, QDialog& dialog, const DialogKeyRules& rules) {
    SCOPED_TRACE(className);
    // A class without a meta object of its own shows as QDialog.
    std::string shown = dialog.metaObject()->className();
    if (const std::size_t colon = shown.rfind(':'); colon != std::string::npos) shown.erase(0, colon + 1);
    if (shown != "QDialog") {
        EXPECT_EQ(shown, className) << "the dialog checked is another";
    }
    std::vector<std::string> defaults;
    for (QPushButton* b : DefaultButtons(dialog)) defaults.push_back(ControlName(b));
    EXPECT_EQ(defaults,
              rules.defaultButton.empty() ? std::vector<std::string>{} : std::vector<std::string>{rules.defaultButton})
        << "the default button, which Enter presses";
    // The focus as the dialog opened, to go back to after the controls have had it in turn.
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    QWidget* focus = dialog.focusWidget();
    std::vector<std::string> keptEnter = KeysStoppedBy(dialog, Qt::Key_Return, rules.keepEnter);
    std::vector<std::string> keptEscape = KeysStoppedBy(dialog, Qt::Key_Escape, rules.keepEscape);
    EXPECT_EQ(keptEnter, std::vector<std::string>{}) << "controls that keep Enter from the default button";
    EXPECT_EQ(keptEscape, std::vector<std::string>{}) << "controls that keep Esc from the window";
    if (focus != nullptr) focus->setFocus(Qt::OtherFocusReason);
}

// Presses the key on the control that has the focus, as the user does.
inline void PressKey(QDialog& dialog, Qt::Key key) {
    QApplication::setActiveWindow(&dialog);
    QWidget* focus = dialog.focusWidget();
    // A dialog of its own above this one has its own focus.
    if (focus == nullptr || focus->window() != &dialog) focus = &dialog;
    QTest::keyClick(dialog_keys_detail::focusTarget(focus), key);
}

// Presses Enter on the control that has the focus as the shown dialog stands, and again while
// the focus is in a control that keeps Enter by the rules (which moves it on, as from box to box
// to OK); true when that pressed the one default button.
inline bool EnterPressesTheDefaultButton(QDialog& dialog, const DialogKeyRules& rules) {
    const std::vector<QPushButton*> defaults = DefaultButtons(dialog);
    if (defaults.size() != 1) return false;
    QSignalSpy pressed(defaults[0], &QAbstractButton::clicked);
    const auto inKeeper = [&] {
        return dialog.focusWidget() != nullptr && rules.keepEnter.count(ControlName(dialog.focusWidget())) > 0;
    };
    // From a multi-line text the user goes to another control first: the first that passes
    // Enter on, else the default button itself.
    QApplication::setActiveWindow(&dialog);
    if (qobject_cast<QPlainTextEdit*>(dialog.focusWidget()) || qobject_cast<QTextEdit*>(dialog.focusWidget())) {
        QWidget* next = defaults[0];
        for (QWidget* control : dialog.findChildren<QWidget*>())
            if (control->isVisibleTo(&dialog) && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus) &&
                control->focusProxy() == nullptr && rules.keepEnter.count(ControlName(control)) == 0 &&
                !qobject_cast<QAbstractButton*>(control) && !qobject_cast<QPlainTextEdit*>(control) &&
                !qobject_cast<QTextEdit*>(control) && control->window() == &dialog) {
                next = control;
                break;
            }
        next->setFocus(Qt::TabFocusReason);
    }
    for (std::size_t presses = 0; presses <= rules.keepEnter.size() && pressed.count() == 0; ++presses) {
        const bool moving = inKeeper();
        PressKey(dialog, Qt::Key_Return);
        if (!moving) break;
    }
    return pressed.count() == 1;
}

// Presses Esc on the control that has the focus as the shown dialog stands; true when that
// pressed the escape button of the rules, or closed the dialog as rejected where it has none.
inline bool EscapePressesCancel(QDialog& dialog, const DialogKeyRules& rules) {
    if (rules.escapeButton.empty()) {
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        PressKey(dialog, Qt::Key_Escape);
        return rejected.count() == 1 && !dialog.isVisible();
    }
    QAbstractButton* button = nullptr;
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
        if (ControlName(b) == rules.escapeButton && b->window() == &dialog) button = b;
    EXPECT_NE(button, nullptr) << rules.escapeButton;
    if (button == nullptr) return false;
    QSignalSpy pressed(button, &QAbstractButton::clicked);
    PressKey(dialog, Qt::Key_Escape);
    return pressed.count() == 1;
}

// A dialog of the census: its class, how it is made as its opener makes it, and its rules.
struct KeyedDialog {
    const char* className;
    std::function<std::unique_ptr<QDialog>()> make;
    DialogKeyRules rules;
};

// Shows a dialog made afresh and active, as it opens.
inline std::unique_ptr<QDialog> ShownDialog(const KeyedDialog& keyed) {
    std::unique_ptr<QDialog> dialog = keyed.make();
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    QApplication::processEvents();
    return dialog;
}

// Each dialog made afresh three times: its keys checked, Enter as it opens, Esc as it opens.
inline void ExpectKeysOfEveryDialog(const std::vector<KeyedDialog>& dialogs) {
    for (const KeyedDialog& d : dialogs) {
        SCOPED_TRACE(d.className);
        ExpectDialogKeys(d.className, *ShownDialog(d), d.rules);
        if (!d.rules.defaultButton.empty()) {
            EXPECT_TRUE(EnterPressesTheDefaultButton(*ShownDialog(d), d.rules)) << "Enter as the dialog opens";
        }
        EXPECT_TRUE(EscapePressesCancel(*ShownDialog(d), d.rules)) << "Esc as the dialog opens";
    }
}

}  // namespace vg::testing
