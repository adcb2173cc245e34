/*
 * Runs a print job from inside a modal dialog, on the same thread as the window. Showing the
 * window queues firstActivation, which calls RunPrintJob with this object as the job's view of the
 * window. The job reports pages through the overridden methods, and GoesOn tells it whether tag_
 * still reads ok. Cancel only changes tag_ to stop, and nothing here sets it back, so each window
 * serves one job.
 */
#include "varigram/printing/frmcanprint.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "runtime/flag_scope.h"
#include "shared/windows/escape_button.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/model/core_state.h"
#include "varigram/model/small_routines.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/printing/program_printer.h"

namespace vg {

namespace {

QLabel* centred(QLabel* label) {
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

std::string currentChartName() { return GetChartDisplayName(coreState().intCurrentChartSlot, false); }

}  // namespace

// The printer is held by reference and must outlive the window.
FrmCanPrint::FrmCanPrint(Integer jobType, PrinterDevice& printer, QWidget* parent)
    : QDialog(parent), jobType_(jobType), printer_(printer) {
    setObjectName(QStringLiteral("frmcanprint"));
    setWindowTitle(QStringLiteral("Printing"));
    auto* layout = new QVBoxLayout(this);
    lblName_ = centred(named(new QLabel(qs(currentChartName()), this), "lblName"));
    lblprinting_ = centred(named(new QLabel(qs(PrintingCaption(jobType)), this), "lblprinting"));
    lblPage_ = centred(named(new QLabel(QStringLiteral("Page: 1"), this), "lblPage"));
    lblbit_ = centred(named(new QLabel(QStringLiteral("Partition: 1"), this), "lblbit"));
    cmdCan_ = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdCan");
    for (QLabel* label : {lblprinting_, lblName_, lblPage_, lblbit_}) layout->addWidget(label);
    layout->addWidget(cmdCan_, 0, Qt::AlignHCenter);
    setMinimumWidth(280);
    connect(cmdCan_, &QPushButton::clicked, this, [this] { cmdCanClick(); });
    SetEscapeButton(this, cmdCan_);
    cmdCan_->installEventFilter(this);
    CentreOnScreen(this);
    SetFormIcon(this);
}

void FrmCanPrint::ShowPage(const std::string& text) { lblPage_->setText(qs(text)); }
void FrmCanPrint::ShowDetail(const std::string& text) { lblbit_->setText(qs(text)); }
void FrmCanPrint::Refresh() { repaint(); }
// The job keeps the event loop waiting, so a press of Cancel reaches cmdCanClick during printing
// only when events are run like this.
void FrmCanPrint::LetMessagesRun() { QApplication::processEvents(); }

void FrmCanPrint::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The job runs once, after the window has come up, whatever shows it again.
    if (started_) return;
    started_ = true;
    // A zero timer fires once control is back in the event loop, so the job does not start inside
    // the show event itself.
    QTimer::singleShot(0, this, [this] { firstActivation(); });
}

void FrmCanPrint::firstActivation() {
    QApplication::processEvents();
    cmdCan_->setFocus();
    repaint();
    {
        // The block ends the running state before accept(), so that closeEvent no longer turns a
        // close into a cancel.
        const FlagScope running(running_);
        RunPrintJob(jobType_, printer_, *this, currentChartName());
    }
    accept();
}

// While the job runs, the window's close button cancels it; the job then closes the window.
void FrmCanPrint::closeEvent(QCloseEvent* event) {
    if (!running_) {
        QDialog::closeEvent(event);
        return;
    }
    cmdCanClick();
    // The window has to stay while RunPrintJob is still using it through the reference it was
    // given.
    event->ignore();
}

// "S" on the Cancel button presses it and, a second later, closes the window.
bool FrmCanPrint::eventFilter(QObject* watched, QEvent* event) {
    // The comparison is with the typed text, so a capital S matches and a small s goes on to the
    // button as usual.
    if (watched == cmdCan_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == QLatin1String("S")) {
        cmdCan_->click();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 1000) QApplication::processEvents(QEventLoop::AllEvents, 50);
        done(QDialog::Rejected);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The job type is read from the print settings here, so callers set PrintJobType first.
void ShowPrintJobRunner(QWidget* parent) {
    FrmCanPrint runner(printSettings().PrintJobType, printingPrinter(), parent);
    runner.exec();
}

}  // namespace vg
