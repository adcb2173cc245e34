/*
 * Builds a modal text window once, in the constructor, and fills it from two public strings at
 * each ShowReport. The caller sets the strings first; changing them later has no effect on the
 * window until the next ShowReport.
 */
#include "varigram/chartwindow/frm_text_report.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "promptkit/preset_answers.h"

namespace vg {

FrmTextReport::FrmTextReport(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmTextReport"));
    setModal(true);
    txtReport_ = new QPlainTextEdit(this);
    txtReport_->setObjectName(QStringLiteral("txtReport"));
    txtReport_->setReadOnly(true);
    // Without wrapping, and with the fixed-width font below, columns lined up with spaces stay
    // aligned.
    txtReport_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtReport_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    cmdCopy_ = new QPushButton(QStringLiteral("&Copy"), this);
    cmdCopy_->setObjectName(QStringLiteral("cmdCopy"));
    cmdClose_ = new QPushButton(QStringLiteral("Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    cmdClose_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCopy_);
    buttons->addWidget(cmdClose_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtReport_);
    layout->addLayout(buttons);
    resize(640, 480);
    // Copies the whole text of the box, not just a selection, with the line ends ShowReport gave
    // it.
    connect(cmdCopy_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(txtReport_->toPlainText()); });
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::accept);
}

void FrmTextReport::ShowReport() {
    setWindowTitle(strTitle.empty() ? QStringLiteral("Report") : QString::fromStdString(strTitle));
    QString text = QString::fromStdString(strReport);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtReport_->setPlainText(text);
    // Title and text are already set here, so an unattended run can still read them from the
    // window's controls.
    if (promptkit::unattended()) return;
    exec();
}

}  // namespace vg
