/*
 * Builds the report dialog and fills it with the session's text. The constructor makes the first
 * report itself, so the window opens with it. Diagnose From Start and an accepted options dialog
 * both end in GetDiagnosis, which replaces the text. The session is held by reference and must
 * outlive the dialog, as it does in ShowReportWindow, where exec returns before the function ends.
 */
#include "sleuth/windows/frm_display.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "promptkit/box_answering.h"
#include "shared/windows/design_layout.h"
#include "shared/windows/escape_button.h"
#include "sleuth/windows/frm_options.h"
#include "sleuth/windows/window_parts.h"

namespace vg::sleuth {

namespace {

QPushButton* button(const char* name, const char* caption, int widthTwips, int heightTwips) {
    auto* b = Named(new QPushButton(QString::fromUtf8(caption)), name);
    b->setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    // Buttons in a dialog are auto-default unless told otherwise, and would take Enter when they
    // have the focus. With this off, Enter goes to Close, the default button.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

FrmDisplay::FrmDisplay(DiagnosisSession& session, QWidget* owner) : QDialog(owner), clsD_(session) {
    setObjectName(QStringLiteral("frmDisplay"));
    setWindowTitle(QStringLiteral("Diagnosis Report"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);
    setFont(DesignFont());

    txtDiagnose_ = Named(new QPlainTextEdit, "txtDiagnose");
    txtDiagnose_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtDiagnose_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDiagnose_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDiagnose_->setMinimumSize(twipsToPixels(900), twipsToPixels(900));

    QPushButton* cmdOptions = button("cmdOptions", "Diagnosis &Options ...", 2295, 495);
    QPushButton* cmdClose = button("cmdClose", "Close", 1215, 495);
    QPushButton* cmdCopy = button("cmdCopy", "&Copy to Clipboard", 1575, 495);
    QPushButton* cmdDiagnoseFromStart = button("cmdDiagnoseFromStart", "Diagnose From &Start", 1335, 495);
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    SetEscapeButton(this, cmdClose);
    connect(cmdCopy, &QPushButton::clicked, this, [this] { copyToClipboard(); });
    connect(cmdDiagnoseFromStart, &QPushButton::clicked, this, [this] { diagnoseFromStart(); });
    connect(cmdOptions, &QPushButton::clicked, this, [this] { showOptions(); });

    // Options and Diagnose From Start keep their places at the left, Copy and Close follow the
    // right edge.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(twipsToPixels(120));
    buttons->addWidget(cmdOptions);
    buttons->addSpacing(twipsToPixels(2520 - 120 - 2295 - 120));
    buttons->addWidget(cmdDiagnoseFromStart);
    buttons->addStretch();
    buttons->addWidget(cmdCopy);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(twipsToPixels(120), twipsToPixels(120), twipsToPixels(120), twipsToPixels(120));
    layout->setSpacing(twipsToPixels(120));
    // The stretch of 1 gives the text the height gained when the window grows.
    layout->addWidget(txtDiagnose_, 1);
    layout->addLayout(buttons);
    // The tab order differs from the order on screen. It must be set after the layouts have put
    // the buttons into this dialog, because setTabOrder needs both widgets in one window.
    setTabOrder(txtDiagnose_, cmdOptions);
    setTabOrder(cmdOptions, cmdClose);
    setTabOrder(cmdClose, cmdCopy);
    setTabOrder(cmdCopy, cmdDiagnoseFromStart);
    resize(twipsToPixels(8550), twipsToPixels(6240));

    GetDiagnosis();
}

void FrmDisplay::GetDiagnosis() {
    txtDiagnose_->setPlainText(promptkit::toDisplayText(clsD_.Report()));
    // textCursor returns a copy, so moving it has no effect on the box until it is set back.
    QTextCursor start = txtDiagnose_->textCursor();
    start.movePosition(QTextCursor::Start);
    txtDiagnose_->setTextCursor(start);
}

void FrmDisplay::copyToClipboard() {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    QString text = txtDiagnose_->toPlainText();
    // toPlainText ends lines with a bare LF; the clipboard text gets CR LF, as the report itself
    // has.
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    clipboard->setText(text);
}

void FrmDisplay::diagnoseFromStart() {
    // The reset must come first, since the report reads its starting place as it begins.
    clsD_.FromStart();
    GetDiagnosis();
}

void FrmDisplay::showOptions() {
    bool cancelled = true;
    {
        FrmOptions options(this);
        options.exec();
        // The flag is copied out while the dialog lives; the block then destroys the dialog before
        // a new report is made.
        cancelled = options.blnCancel;
    }
    if (!cancelled) GetDiagnosis();
}

void ShowReportWindow(DiagnosisSession& session) {
    // With no active window the owner is null and the dialog stands on its own.
    FrmDisplay window(session, QApplication::activeWindow());
    window.exec();
}

}  // namespace vg::sleuth
