/*
 * Shows the hand-over's message and turns the Cancel button, Esc and closing the window into one
 * flag, which the caller polls through CancelPressed(). Clicks and keys arrive only while events
 * are processed, so a waiting caller has to keep calling ProcessEvents(). Once set, the flag stays
 * set.
 */
#include "varigram/handover/frmsysdde.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vg {

FrmSysDde::FrmSysDde(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmsysdde"));
    setWindowTitle(QString::fromUtf8(kHandOverCaption));
    lblMessage_ = new QLabel(this);
    lblMessage_->setObjectName(QStringLiteral("lblMessage"));
    lblMessage_->setWordWrap(true);
    lblMessage_->setMinimumWidth(360);
    cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { blnCancelPressed = true; });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMessage_);
    layout->addLayout(buttons);
}

void FrmSysDde::SetMessage(const std::string& text) {
    lblMessage_->setText(QString::fromStdString(text));
    // Paints the new text at once instead of at the next pass of the event loop.
    lblMessage_->repaint();
}

void FrmSysDde::ProcessEvents() { QCoreApplication::processEvents(); }

void FrmSysDde::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cmdCancel_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FrmSysDde::closeEvent(QCloseEvent* event) {
    // Closing only hides the window here, so the caller can still read the flag afterwards.
    blnCancelPressed = true;
    event->accept();
}

}  // namespace vg
