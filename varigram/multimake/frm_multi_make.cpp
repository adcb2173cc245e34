/*
 * Runs one multiple make inside a modal window. The first show event queues runOnce, which makes
 * the charts synchronously on the window's own thread and then closes the window. Cancel and
 * Escape merely raise a flag in run_, so the window stays up until the run returns.
 * MakeMultipleChartsFromAttachment owns the window and reads the outcome from its run after
 * exec().
 */
#include "varigram/multimake/frm_multi_make.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "shared/windows/escape_button.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/ports/wait.h"
#include "varigram/ports/window_ports.h"
#include "varigram/web/choose_folder.h"

namespace vg {

// run_ takes this window as its MultiMakeWindow before the labels exist, so SetCurrentExec is
// called last in the body, when there is a label to write to.
frmMultiMake::frmMultiMake(DashboardServices dashboard, QWidget* parent)
    : QDialog(parent), run_(*this, std::move(dashboard)) {
    setObjectName(QStringLiteral("frmMultiMake"));
    setWindowTitle(QStringLiteral("Multiple Make"));
    setModal(true);
    lblVGFile_ = new QLabel(this);
    lblVGFile_->setObjectName(QStringLiteral("lblVGFile"));
    lblCurrentExec_ = new QLabel(this);
    lblCurrentExec_->setObjectName(QStringLiteral("lblCurrentExec"));
    lblCurrentExec_->setWordWrap(true);
    lblCurrentExec_->setMinimumWidth(380);
    cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdCancel_, &QPushButton::clicked, this, &frmMultiMake::cancelClicked);
    SetEscapeButton(this, cmdCancel_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblVGFile_);
    layout->addWidget(lblCurrentExec_);
    layout->addLayout(buttons);
    SetFormIcon(this);
    // Load.
    run_.SetCurrentExec("");
}

frmMultiMake::~frmMultiMake() = default;

std::optional<std::string> frmMultiMake::ChooseFolder(const std::string& title, const std::string& prompt,
                                                      const std::string& startFolder) {
    return vg::ChooseFolder(this, title, prompt, startFolder);
}

// repaint() draws at once; an ordinary update would wait for the event loop, which the running
// make holds up.
void frmMultiMake::ShowCurrentExec(const std::string& text) {
    lblCurrentExec_->setText(qs(text));
    lblCurrentExec_->repaint();
}

void frmMultiMake::ShowChartTitle(const std::string& text) {
    lblVGFile_->setText(qs(text));
    lblVGFile_->repaint();
}

void frmMultiMake::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window can be shown more than once, for instance after being hidden; the flag keeps that
    // from starting a second run.
    if (blnActivated_) return;
    blnActivated_ = true;
    // Once the window is on screen.
    QTimer::singleShot(0, this, &frmMultiMake::runOnce);
}

void frmMultiMake::runOnce() {
    run_.MultiMakeFromAttachment();
    close();
}

void frmMultiMake::cancelClicked() { run_.blnCancel = true; }

// Escape is the Cancel button; the window closes when the run ends.
void frmMultiMake::reject() { cancelClicked(); }

// An early close raises the same cancel flag as the button. Either way done() ends exec() with
// Accepted, so the result code does not tell how the run went.
void frmMultiMake::closeEvent(QCloseEvent* event) {
    if (!run_.blnFinished) {
        windows().progress.SetHourglass(true);
        cancelClicked();
        Wait(0.2F);
        windows().progress.SetHourglass(false);
    }
    event->accept();
    done(QDialog::Accepted);
}

void MakeMultipleChartsFromAttachment(QWidget* parent, DashboardServices dashboard) {
    const bool wasBusy = windows().view.SetMainWindowBusy(true);
    {
        frmMultiMake window(std::move(dashboard), parent);
        // The run lives inside the window, so its warning is fetched before the block destroys
        // both.
        window.exec();
        // Unload.
        if (const std::optional<std::string> warning = window.run().ClosingWarning())
            ShowMessageBox(*warning, kBoxExclamation);
    }
    windows().view.SetMainWindowBusy(wasBusy);
}

}  // namespace vg
