// Design places are twips. The check runs inside the button's click (or, on schedule, right
// after the window's first resize) and lets the window's events through while it waits, so
// Cancel and closing requests arrive during a check.
#include "updater/form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "platform/registry/registry.h"
#include "platform/registry/settings_files.h"
#include "platform/shell/temp_files.h"
#include "promptkit/logic/msgbox_flags.h"
#include "runtime/dates.h"
#include "runtime/errors.h"
#include "runtime/flag_scope.h"
#include "shared/messages/msg_input_boxes.h"
#include "shared/settings/registry_routines.h"
#include "shared/windows/design_layout.h"
#include "shared/windows/escape_button.h"
#include "shared/windows/event_pause.h"
#include "shared/windows/opener_watch.h"
#include "shared/windows/wrapped_check_box.h"
#include "updater/logic/update_options.h"
#include "updater/web_page_reader.h"
#include "varigram/updates/update_schedule.h"

namespace vg {

namespace {

// How often the wait for the desktop's opener looks whether it has said.
constexpr double kOpenerLookSeconds = 0.05;

void showMessage(const std::string& prompt) {
    MessageRoutines(MessageRuleSet::WebloomUpdater).ShowMessage(prompt, promptkit::vbExclamation);
}

// The page of updates as a file for the browser; empty when it could not be written.
std::string writeUpdatesPage(const std::string& page) {
    QTemporaryFile file(QDir(QString::fromStdString(TempFolder())).filePath(QStringLiteral("updates_XXXXXX.htm")));
    file.setAutoRemove(false);
    if (!file.open()) return {};
    const QByteArray bytes = QByteArray::fromStdString(page);
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.remove();
        return {};
    }
    return file.fileName().toStdString();
}

}  // namespace

Date LocalDateTimeNow() {
    const QDateTime t = QDateTime::currentDateTime();
    return DateSerial(t.date().year(), t.date().month(), t.date().day()) +
           TimeSerial(t.time().hour(), t.time().minute(), t.time().second());
}

// The check's side of the window.
class Form1::Ports : public UpdateCheckPorts {
public:
    explicit Ports(Form1& form) : form_(form) {}
    void Report(const std::string& text, bool lineBreak) override { form_.Report(text, lineBreak); }
    void Pause(double seconds) override { PauseLettingEventsThrough(seconds); }
    double Seconds() override { return form_.services.clock(); }
    bool Cancelled() override { return form_.blnCancel; }
    std::string InstalledVersion(const std::string& installName) override { return GetInstalledVersion(installName); }

private:
    Form1& form_;
};

UpdaterServices DesktopUpdaterServices() {
    UpdaterServices services;
    services.clock = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    services.now = LocalDateTimeNow;
    services.reader = std::make_unique<WebPageReader>();
    services.opener = OpenWithDesktop;
    services.endProgram = [] { QCoreApplication::quit(); };
    return services;
}

Form1::Form1(std::vector<std::string> arguments, QWidget* parent) : QDialog(parent), arguments_(std::move(arguments)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Web Update Information"));
    build();
}

Form1::~Form1() = default;

void Form1::build() {
    setFont(DesignFont());
    setFixedSize(twipsToPixels(6495), twipsToPixels(2430));
    chkAutoUpdate_ = Named(new WrappedCheckBox(QStringLiteral("Automatically check for update information on the "
                                                              "web when SELVO Kelmor software starts"),
                                               this),
                           "chkAutoUpdate");
    chkAutoUpdate_->setGeometry(TwipsRect(240, 120, 6015, 495));
    Frame1_ = Named(new QFrame(this), "Frame1");
    Frame1_->setFrameShape(QFrame::Box);
    Frame1_->setFrameShadow(QFrame::Sunken);
    Frame1_->setGeometry(TwipsRect(480, 600, 5895, 975));
    auto* Label1 = Named(new QLabel(QStringLiteral("Frequency:"), Frame1_), "Label1");
    Label1->move(twipsToPixels(120), twipsToPixels(240));
    static const char* const kFrequencies[3][2] = {
        {"optFreq(0)", "Monthly"}, {"optFreq(1)", "Weekly"}, {"optFreq(2)", "Daily"}};
    for (int i = 0; i < 3; ++i) {
        optFreq_[i] = Named(new QRadioButton(QString::fromLatin1(kFrequencies[i][1]), Frame1_), kFrequencies[i][0]);
        optFreq_[i]->setGeometry(TwipsRect(1560 + 1440 * i, 240, 1335, 255));
        connect(optFreq_[i], &QRadioButton::clicked, this, [this] {
            if (!blnLoading) FillDayList();
        });
    }
    auto* Label2 = Named(new QLabel(QStringLiteral("on or after day:"), Frame1_), "Label2");
    Label2->setGeometry(TwipsRect(60, 600, 1440, 315));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmbDay_ = Named(new QComboBox(Frame1_), "cmbDay");
    cmbDay_->setGeometry(TwipsRect(1560, 600, 1335, 315));
    auto* Label3 = Named(new QLabel(QStringLiteral("on or after hour:"), Frame1_), "Label3");
    Label3->setGeometry(TwipsRect(2940, 600, 1440, 315));
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmbHour_ = Named(new QComboBox(Frame1_), "cmbHour");
    cmbHour_->setGeometry(TwipsRect(4440, 600, 1335, 315));
    lblLastRun_ = Named(new QLabel(this), "lblLastRun");
    lblLastRun_->move(twipsToPixels(240), twipsToPixels(1590));

    cmdCheckNow_ = Named(new QPushButton(QStringLiteral("Check Now"), this), "cmdCheckNow");
    cmdCheckNow_->setGeometry(TwipsRect(240, 1920, 1575, 375));
    cmdCancel_ = Named(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancel");
    cmdCancel_->setGeometry(TwipsRect(3000, 1920, 1575, 375));
    cmdOK_ = Named(new QPushButton(QStringLiteral("OK"), this), "cmdOK");
    cmdOK_->setGeometry(TwipsRect(4800, 1920, 1575, 375));
    cmdShowUpdates_ = Named(new QPushButton(QStringLiteral("Show Updates ..."), this), "cmdShowUpdates");
    cmdShowUpdates_->setGeometry(TwipsRect(1560, 2040, 1575, 375));
    cmdShowUpdates_->hide();
    for (QPushButton* button : {cmdCheckNow_, cmdCancel_, cmdOK_}) button->setAutoDefault(false);
    SetEscapeButton(this, cmdCancel_);
    cmdShowUpdates_->setDefault(true);
    txtReporting_ = Named(new QPlainTextEdit(this), "txtReporting");
    txtReporting_->setGeometry(TwipsRect(120, 120, 6255, 1695));
    txtReporting_->setReadOnly(true);
    txtReporting_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtReporting_->hide();

    connect(cmdCheckNow_, &QPushButton::clicked, this, [this] { cmdCheckNow_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdShowUpdates_, &QPushButton::clicked, this, [this] { cmdShowUpdates_Click(); });
}

bool Form1::FormLoad() {
    blnResizedOnce = false;
    blnAutoRun = false;
    blnBusy = false;
    lngErrorNumber = 0;
    const FlagScope loading(blnLoading);

    // The options; errors are passed over one step at a time.
    ResumeNext steps;
    StoredUpdateOptions stored;
    steps.step([&] { stored = LoadUpdateOptions(); });
    chkAutoUpdate_->setChecked(stored.autoUpdate);
    if (IsAutoRunCommandLine(arguments_)) {
        if (AutomaticStartEndsAtOnce(arguments_, services.now())) return false;
        blnAutoRun = true;
    }
    if (stored.frequency) optFreq_[*stored.frequency]->setChecked(true);
    dayListFrequency_ = -1;
    steps.step([&] { FillDayList(); });
    if (stored.dayStart) cmbDay_->setCurrentIndex(cmbDay_->findData(static_cast<int>(*stored.dayStart)));
    for (const OptionItem& item : HourListItems())
        cmbHour_->addItem(QString::fromStdString(item.text), static_cast<int>(item.data));
    cmbHour_->setCurrentIndex(stored.hourStart ? cmbHour_->findData(static_cast<int>(*stored.hourStart)) : -1);
    steps.step([&] {
        const DownloadPage page = ReadDownloadPage();
        const std::string line = !page.address.empty() ? LastRunLine(chkAutoUpdate_->isChecked())
                                 : page.setting.empty()
                                     ? "No download page is set: Check Now says where to set it."
                                     : "The download page's host is not a host name: Check Now says more.";
        lblLastRun_->setText(QString::fromStdString(line));
    });
    lblLastRun_->adjustSize();

    // The last-run line half-way between the frame and the buttons; the report reaches down to it.
    const int frameBottom = Frame1_->y() + Frame1_->height();
    lblLastRun_->move(lblLastRun_->x(), (cmdCheckNow_->y() - frameBottom - lblLastRun_->height()) / 2 + frameBottom);
    txtReporting_->resize(txtReporting_->width(), lblLastRun_->y() + lblLastRun_->height() - txtReporting_->y());
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    move(screen.center() - rect().center());
    return true;
}

void Form1::FillDayList() {
    Long frequency = -1;
    for (int i = 0; i < 3; ++i)
        if (optFreq_[i]->isChecked()) frequency = i;
    if (frequency < 0 || frequency == dayListFrequency_) return;
    dayListFrequency_ = frequency;
    cmbDay_->clear();
    const QLocale locale = QLocale::system();
    for (const OptionItem& item :
         DayListItems(frequency, [&](Integer day) { return locale.dayName(day, QLocale::LongFormat).toStdString(); }))
        cmbDay_->addItem(QString::fromStdString(item.text), static_cast<int>(item.data));
    cmbDay_->setCurrentIndex(-1);
    cmbDay_->setEnabled(frequency != kUpdateDaily);
}

bool Form1::SaveOptions() {
    UpdateOptionsChoice choice;
    choice.autoUpdate = chkAutoUpdate_->isChecked();
    choice.dayListFrequency = dayListFrequency_;
    if (cmbDay_->currentIndex() >= 0) choice.day = cmbDay_->currentData().toInt();
    if (cmbHour_->currentIndex() >= 0) choice.hour = cmbHour_->currentData().toInt();
    const std::string refusal = SaveUpdateOptions(choice);
    if (!refusal.empty()) showMessage(refusal);
    return refusal.empty();
}

void Form1::Report(const std::string& text, bool lineBreak) {
    QTextCursor end = txtReporting_->textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText(QString::fromStdString(text) + (lineBreak ? QStringLiteral("\n") : QString()));
    txtReporting_->setTextCursor(end);
    txtReporting_->ensureCursorVisible();
}

void Form1::cmdCheckNow_Click() {
    if (!SaveOptions()) return;
    blnCancel = false;
    blnBusy = true;
    cmdOK_->setEnabled(false);
    cmdCheckNow_->setEnabled(false);
    txtReporting_->clear();
    Report(CheckStartLine(services.now()), true);
    txtReporting_->show();
    txtReporting_->raise();
    QCoreApplication::processEvents();
    setWindowTitle(QStringLiteral("Looking for updates"));

    lngErrorNumber = 0;
    Ports ports(*this);
    UpdateSearch search;
    ResumeNext steps;
    steps.step([&] {
        const DownloadPage page = ReadDownloadPage();
        const std::vector<std::string> settingLines =
            page.address.empty()
                ? DownloadPageSettingLines(page, hiveFile(HKEY_LOCAL_MACHINE), hiveFile(HKEY_CURRENT_USER))
                : std::vector<std::string>();
        search = RunUpdateCheck(ports, *services.reader, page, services.now(), blnAutoRun, settingLines);
    });
    lngErrorNumber = search.errorNumber;
    // An automatic check that fails says so on the error stream as well: its window closes.
    if (blnAutoRun && !search.failure.empty()) std::fprintf(stderr, "updater: %s\n", search.failure.c_str());
    if (search.noPage && !blnAutoRun) {
        setWindowTitle(QStringLiteral("Web Update Information"));
        cmdCheckNow_->setEnabled(true);
        cmdOK_->setEnabled(true);
        blnBusy = false;
        return;
    }
    if (search.found) {
        foundLinks_ = std::move(search.links);
        foundAddress_ = search.location;
        cmdCheckNow_->hide();
        cmdShowUpdates_->setGeometry(cmdCheckNow_->geometry());
        cmdShowUpdates_->show();
        blnBusy = false;
        if (blnAutoRun) {
            setWindowTitle(QStringLiteral("UPDATES FOUND"));
            QCoreApplication::processEvents();
        }
        return;
    }
    const bool failed = lngErrorNumber != 0 || search.noPage;
    if (failed && blnAutoRun) {
        setWindowTitle(QStringLiteral("Error"));
        QCoreApplication::processEvents();
    }
    // An automatic check closes by itself, also one that failed, unless the user has restored
    // its window.
    if (isMinimized() && blnAutoRun && !blnCancel) {
        if (!failed) setWindowTitle(QStringLiteral("(no updates)"));
        Report("Waiting to close down - ", false);
        CountDown(ports, 5, false);
        if (isMinimized() && !ended_) {
            unload();
            return;
        }
    }
    cmdCheckNow_->setEnabled(true);
    blnBusy = false;
}

// The found links open in the desktop's browser as a page of their own; the program then ends,
// once the desktop's opener has the page or has said that nothing could open it.
void Form1::cmdShowUpdates_Click() {
    const std::string page = writeUpdatesPage(UpdatesPage(foundAddress_, foundLinks_));
    const Long opened = page.empty() ? 5 : OpenDocument(page, services.opener);
    if (opened <= 32) {
        showMessage(OpenFailureMessage(page.empty() ? TempFolder() : page, opened));
        return;
    }
    Ports ports(*this);
    Wait(ports, 1);
    const double start = services.clock();
    while (WatchedOpeners() > 0 && services.clock() - start < kOpenerWatchMilliseconds / 1000.0)
        ports.Pause(kOpenerLookSeconds);
    unload();
}

void InstallUpdaterOpenerWatch() {
    InstallOpenerWatch([](const std::string& message) { showMessage(message); });
}

void InstallUpdaterSettingsWriteTeller() {
    SetSettingsWriteFailureTeller([](const std::string& message) { showMessage(message); });
}

void Form1::cmdCancel_Click() {
    blnCancel = true;
    if (!blnBusy) unload();
}

void Form1::cmdOK_Click() {
    if (SaveOptions()) unload();
}

void Form1::windowResized() {
    if (blnAutoRun && !blnResizedOnce) {
        blnResizedOnce = true;
        QTimer::singleShot(0, this, [this] { cmdCheckNow_Click(); });
        return;
    }
    blnResizedOnce = true;
    if (!isMinimized()) blnAutoRun = false;
}

void Form1::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    windowResized();
}

void Form1::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && blnResizedOnce) windowResized();
}

void Form1::closeEvent(QCloseEvent* event) {
    blnCancel = true;
    QDialog::closeEvent(event);
    if (!unloading_) unload();
}

void Form1::reject() { cmdCancel_Click(); }

void Form1::unload() {
    if (ended_) return;
    unloading_ = true;
    ended_ = true;
    hide();
    if (services.endProgram) services.endProgram();
}

}  // namespace vg
