/*
 * Shows a ready-made report in an editable text box and hands it back as it stands after editing.
 * FormLoad moves the two public strings into the widgets, so they must be set before it or
 * ShowReport runs. Inside the text box lines end with LF alone; FormLoad and ReportText convert on
 * the way in and out.
 */
#include "varigram/printing/frm_text_report.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "promptkit/preset_answers.h"
#include "shared/windows/escape_button.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"

namespace vg {

FrmTextReport::FrmTextReport(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmTextReport"));
    setWindowTitle(QStringLiteral("Dialog Caption"));
    setModal(true);
    txtReport_ = named(new QPlainTextEdit(this), "txtReport");
    txtReport_->setLineWrapMode(QPlainTextEdit::NoWrap);
    cmdCopy_ = named(new QPushButton(QStringLiteral("&Copy to Clipboard"), this), "cmdCopy");
    OKButton_ = named(new QPushButton(QStringLiteral("Close"), this), "OKButton");
    OKButton_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCopy_);
    buttons->addWidget(OKButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtReport_);
    layout->addLayout(buttons);
    resize(640, 480);
    connect(cmdCopy_, &QPushButton::clicked, this, [this] { cmdCopyClick(); });
    connect(OKButton_, &QPushButton::clicked, this, &QDialog::accept);
    SetEscapeButton(this, OKButton_);
}

void FrmTextReport::FormLoad() {
    setWindowTitle(strCaption.empty() ? QStringLiteral("Report") : qs(strCaption));
    QString text = qs(strInitialText);
    // The CR is taken out here because ReportText puts one before each LF; a report of two lines
    // joined by CR LF comes back with the same ending.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtReport_->setPlainText(text);
    txtReport_->moveCursor(QTextCursor::Start);
    SetFormIcon(this);
}

void FrmTextReport::ShowReport() {
    FormLoad();
    // The load has already been done at this point, so ReportText works in an unattended run as
    // well.
    if (promptkit::unattended()) return;
    exec();
}

std::string FrmTextReport::ReportText() const {
    QString text = txtReport_->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return ss(text);
}

void FrmTextReport::cmdCopyClick() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // Going through ReportText gives the clipboard the user's edits and CR LF line ends.
    clipboard->setText(qs(ReportText()));
}

}  // namespace vg
