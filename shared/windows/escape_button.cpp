#include "shared/windows/escape_button.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

namespace vg {

namespace {

// Takes the Esc that reaches the dialog, after its controls had it.
class EscapePresser : public QObject {
public:
    EscapePresser(QDialog* dialog, QAbstractButton* button) : QObject(dialog), button_(button) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        if (button_ != nullptr && button_->isVisible() && button_->isEnabled()) button_->click();
        return true;
    }

private:
    QPointer<QAbstractButton> button_;
};

// Lets Enter and Esc go on from a combo box that takes typing, once its line has had them.
class KeyPasser : public QObject {
public:
    explicit KeyPasser(QComboBox* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool passed = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
        if (!passed || box_->view()->isVisible()) return false;
        // Not for the box: the dialog, its parent, takes it.
        event->ignore();
        return true;
    }

private:
    QComboBox* box_;
};

}  // namespace

void SetEscapeButton(QDialog* dialog, QAbstractButton* button) {
    dialog->installEventFilter(new EscapePresser(dialog, button));
}

void PassEnterAndEscToTheDialog(QComboBox* box) { box->installEventFilter(new KeyPasser(box)); }

}  // namespace vg
