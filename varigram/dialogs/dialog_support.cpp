#include "varigram/dialogs/dialog_support.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <exception>

#include "shared/windows/escape_button.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {
constexpr const char* kTagProperty = "tag";
}

void SetTag(QObject* control, const char* word) { control->setProperty(kTagProperty, QString::fromLatin1(word)); }

bool HasTag(const QObject* control, const char* word) {
    return control->property(kTagProperty).toString() == QLatin1String(word);
}

TagScope::TagScope(std::initializer_list<QObject*> controls, const char* word) : controls_(controls) {
    for (QObject* c : controls_) SetTag(c, word);
}

TagScope::~TagScope() {
    for (QObject* c : controls_) SetTag(c, "");
}

void CentreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    window->adjustSize();
    const QRect area = screen->availableGeometry();
    window->move(area.left() + (area.width() - window->width()) / 2,
                 area.top() + (area.height() - window->height()) / 2);
}

void SetLabelEnabledColour(QLabel* label, bool enabled) {
    const QPalette system = QApplication::palette();
    QColor colour = system.color(QPalette::WindowText);
    if (!enabled) {
        const QColor shadow = system.color(QPalette::Dark);
        const QColor face = system.color(QPalette::Button);
        if (shadow != face)
            colour = shadow;
        else
            colour = face == QColor(128, 128, 128) ? QColor(192, 192, 192) : QColor(128, 128, 128);
    }
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void SetFormIcon(QWidget* window) { window->setWindowIcon(QApplication::windowIcon()); }

bool MoveFocusOnEnter(QObject* watched, QEvent* event, const std::vector<QWidget*>& boxes,
                      const std::function<QWidget*(std::size_t)>& next) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i] != watched) continue;
        next(i)->setFocus();
        return true;
    }
    return false;
}

void AddOkCancelRow(QDialog* dialog, QBoxLayout* layout, const char* okName, const char* cancelName,
                    const std::function<void()>& ok) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* okButton = new QPushButton(QStringLiteral("OK"));
    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"));
    okButton->setObjectName(QString::fromLatin1(okName));
    cancelButton->setObjectName(QString::fromLatin1(cancelName));
    okButton->setDefault(true);
    row->addWidget(okButton);
    row->addWidget(cancelButton);
    layout->addLayout(row);
    QObject::connect(okButton, &QPushButton::clicked, dialog, ok);
    QObject::connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);
    SetEscapeButton(dialog, cancelButton);
}

void FinishOk(QDialog* dialog, const std::function<DialogOk()>& ok) {
    DialogOk outcome = DialogOk::stayOpen;
    try {
        outcome = ok();
    } catch (const std::exception& e) {
        ShowMessageBox(std::string("The change could not be made:\r\n") + e.what(), kBoxExclamation);
        return;
    }
    if (outcome == DialogOk::confirmed)
        dialog->accept();
    else if (outcome == DialogOk::cancelled)
        dialog->reject();
}

}  // namespace vg
