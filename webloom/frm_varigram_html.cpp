#include "webloom/frm_varigram_html.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "platform/shell/desktop_clipboard.h"
#include "platform/shell/program_start.h"
#include "promptkit/logic/msgbox_flags.h"
#include "runtime/errors.h"
#include "runtime/flag_scope.h"
#include "shared/messages/msg_input_boxes.h"
#include "shared/windows/design_layout.h"
#include "shared/windows/escape_button.h"
#include "shared/windows/event_pause.h"
#include "webloom/logic/chart_file_run.h"

namespace vg {

namespace {

// How often a wait reads the run's clock, which need not run as fast as the real one.
constexpr double kClockLookSeconds = 0.1;

// The run's window side: its waits let the window's events through, so Cancel is pressed
// and the window redrawn while the main program works, and end when the program does.
class RunWindowPorts : public ChartRunPorts {
public:
    explicit RunWindowPorts(const std::function<double()>& clock) : clock_(clock) {}
    double Seconds() override { return clock_(); }
    // The seconds are the clock's, which the window can only read: it reads it again ten times a
    // second, so the question comes on time, while the end of the run ends the wait at once.
    // Where the system tells no program's end, one short pause is the wait.
    void WaitForProgram(const WatchedProgram& program, double seconds) override {
        const ProgramEndNotice end(program);
        if (end.file() < 0) return PauseLettingEventsThrough(std::min(seconds, kRunPollSeconds));
        const double until = clock_() + seconds;
        for (double left = seconds; left > 0 && !end.Wait(0); left = until - clock_())
            PauseLettingEventsThroughUntilReadable(std::min(left, kClockLookSeconds), end.file());
    }
    int32_t ShowMessage(const std::string& prompt, int32_t buttons) override {
        return MessageRoutines(MessageRuleSet::WebloomUpdater).ShowMessage(prompt, buttons);
    }

private:
    const std::function<double()>& clock_;
};

}  // namespace

double MonotonicSeconds() {
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

void ClearDesktopClipboard() {
    std::string why;
    WriteDesktopClipboard("", why);
}

WebloomRunServices DesktopRunServices() { return {MonotonicSeconds, ClearDesktopClipboard}; }

frmVarigramHTML::frmVarigramHTML(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmVarigramHTML"));
    setModal(true);
    setFont(DesignFont());
    setFixedSize(twipsToPixels(7950), twipsToPixels(2085));
    lblCaption_ = new QLabel(this);
    lblCaption_->setObjectName(QStringLiteral("lblCaption"));
    lblCaption_->setGeometry(TwipsRect(120, 120, 7665, 315));
    lblCurrent_ = new QLabel(this);
    lblCurrent_->setObjectName(QStringLiteral("lblCurrent"));
    lblCurrent_->setGeometry(TwipsRect(120, 480, 7665, 555));
    lblCurrent_->setWordWrap(true);
    lblCurrent_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblCurrent_->setTextFormat(Qt::PlainText);
    lblProgress_ = new QLabel(this);
    lblProgress_->setObjectName(QStringLiteral("lblProgress"));
    lblProgress_->setGeometry(TwipsRect(120, 1320, 4000, 315));
    CancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton_->setObjectName(QStringLiteral("CancelButton"));
    CancelButton_->setGeometry(TwipsRect(6600, 1080, 1215, 375));
    CancelButton_->setAutoDefault(false);
    ProgressBar1_ = new QProgressBar(this);
    ProgressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1_->setGeometry(TwipsRect(0, 2085 - 255, 7950, 255));
    ProgressBar1_->setTextVisible(false);
    connect(CancelButton_, &QPushButton::clicked, this, [this] { cancelClicked(); });
    SetEscapeButton(this, CancelButton_);
}

void frmVarigramHTML::Load() {
    if (blnOnlyAddToClipboard) {
        lblCaption_->setText(QStringLiteral("Copying information for the following Varigram file:"));
        setWindowTitle(QStringLiteral("Copying information to the Clipboard"));
    } else {
        lblCaption_->setText(QStringLiteral("Making HTML files for the following Varigram file:"));
        setWindowTitle(QStringLiteral("Making HTML Files"));
    }
    ProgressBar1_->setRange(0, static_cast<int>(strVarigramFiles.size()));
    ProgressBar1_->setValue(0);
    lblProgress_->clear();
}

void frmVarigramHTML::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (activated_) return;
    activated_ = true;
    QTimer::singleShot(0, this, [this] { runFiles(); });
}

// Every step goes on after an error of its own. A run that could not start, or that the user
// stopped waiting for, stops the list; every other file gets its run, and the files not made are
// told at the end.
void frmVarigramHTML::runFiles() {
    std::vector<ChartNotMade> notMade;
    {
        const FlagScope running(running_);
        ResumeNext steps;
        if (blnAddToClipboard && services.clearClipboard) steps.step([&] { services.clearClipboard(); });
        const ChartRunSwitches switches{blnUpdateAndSaveVarigramFiles, blnAddToClipboard, blnOnlyAddToClipboard};
        const int count = static_cast<int>(strVarigramFiles.size());
        for (int i = 1; i <= count; ++i) {
            const std::string& file = strVarigramFiles[static_cast<std::size_t>(i - 1)];
            lblProgress_->setText(QStringLiteral("File %1 out of %2").arg(i).arg(count));
            ProgressBar1_->setValue(i);
            lblCurrent_->setText(QString::fromStdString(file));
            QCoreApplication::processEvents();
            if (blnCancelled) break;
            ChartRun run;
            steps.step([&] {
                RunWindowPorts ports(services.clock);
                run = MakeVarigramHTML(strProgram, file, switches, ports);
            });
            if (!run.made) {
                if (run.why.empty() && steps.failed()) run.why = steps.lastDescription();
                const bool stops = !run.ended;
                notMade.push_back({file, std::move(run)});
                if (stops) break;
            }
        }
    }
    if (!notMade.empty())
        MessageRoutines(MessageRuleSet::WebloomUpdater)
            .ShowMessage(ChartsNotMadeMessage(notMade, strVarigramFiles.size()), promptkit::vbExclamation);
    accept();
}

void frmVarigramHTML::cancelClicked() {
    blnCancelled = true;
    CancelButton_->setText(QStringLiteral("Cancel Pressed"));
}

// The window has no close box; closing it otherwise (or Escape) asks to stop as Cancel does,
// and the window stays until the file in hand is finished.
void frmVarigramHTML::closeEvent(QCloseEvent* event) {
    if (running_) {
        cancelClicked();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmVarigramHTML::reject() {
    if (running_) {
        cancelClicked();
        return;
    }
    QDialog::reject();
}

}  // namespace vg
