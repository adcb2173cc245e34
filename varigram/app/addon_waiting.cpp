#include "varigram/app/addon_waiting.h"

#include <signal.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "controls/lacquer/skin.h"
#include "platform/registry/registry_user_settings.h"
#include "platform/shell/program_start.h"
#include "promptkit/frm_dont_show_again.h"
#include "promptkit/logic/msgbox_flags.h"
#include "promptkit/logic/version_info.h"
#include "varigram/addons/call/addon_watch.h"
#include "varigram/files/kept_charts.h"

namespace vg {

namespace {

// How long a call may hold the program: 20 seconds where someone sees it, who can then keep
// waiting; two minutes for a run that nobody sees, which the watch ends.
constexpr double kAttendedWaitSeconds = 20;
constexpr double kUnattendedWaitSeconds = 120;

double waitSeconds(bool unattended) {
    if (const char* given = std::getenv("VARIGRAM_ADDON_WAIT_SECONDS")) {
        char* end = nullptr;
        const double seconds = std::strtod(given, &end);
        if (end != given && seconds > 0) return seconds;
    }
    return unattended ? kUnattendedWaitSeconds : kAttendedWaitSeconds;
}

// The window in its process, and the add-on's call that it stands for. A call that returns
// meanwhile takes the window away.
WaitingAnswer showWaitingWindow(const std::string& program, const std::string& addOn, int seconds,
                                const std::function<bool()>& returned) {
    WatchedProgram window = StartWatchedProgram(program, {kAddOnWaitingSwitch, addOn, std::to_string(seconds)});
    if (window.processId == 0) return WaitingAnswer::keepWaiting;
    while (CheckWatchedProgram(window)) {
        if (returned()) {
            ::kill(window.processId, SIGTERM);
            while (CheckWatchedProgram(window)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return WaitingAnswer::keepWaiting;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return window.exitCode == kSaveAndQuitExit ? WaitingAnswer::saveAndQuit : WaitingAnswer::keepWaiting;
}

QPointer<QTimer>& eventLoopBeat() {
    static QPointer<QTimer> timer;
    return timer;
}

}  // namespace

bool IsAddOnWaitingStart(int argc, char** argv) { return argc == 4 && std::string(argv[1]) == kAddOnWaitingSwitch; }

int RunAddOnWaitingWindow(int argc, char** argv) {
    const std::string addOn = argv[2];
    const std::string seconds = argv[3];
    // The settings are read for the skin, and nothing is written.
    installRegistryUserSettings();
    promptkit::setProgramInternalName("Varigram");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    (void)argc;
    QApplication app(qtArgc, qtArgv);
    lacquer::StartSkinning(app);
    promptkit::FrmDontShowAgain window;
    window.setObjectName(QStringLiteral("frmAddOnWaiting"));
    window.intImageToUse = promptkit::kImageExclamation;
    window.intButtonsToUse = promptkit::kWindowOwnTexts;
    window.vArrayTextForOthers_0Ignored = {"", "&Keep Waiting", "&Save and Quit"};
    window.intDefaultButton = 1;
    window.intCancelButtonForOthers = 1;
    window.strCaption = "Varigram";
    window.strMessage = "The add-on " + addOn + " has not answered for " + seconds +
                        " seconds, and Varigram is waiting for it.\r\n\r\nIf it does not answer, save the open "
                        "charts and quit Varigram: each changed chart that has a file of its own is saved to it, "
                        "and those never saved are kept, to be offered at the next start.";
    // The program's own windows cannot come to the front while it waits: this one stands above them.
    window.setWindowFlag(Qt::WindowStaysOnTopHint);
    return window.ShowMessageBoxForGeneral() == 2 ? kSaveAndQuitExit : kKeepWaitingExit;
}

void InstallAddOnWatch(const std::string& programPath, bool unattended) {
    AddOnWatchServices& services = addOnWatchServices();
    services.waitSeconds = waitSeconds(unattended);
    services.unattended = unattended;
    services.keepChangedCharts = [](const std::string& addOn) { return KeepChangedCharts(addOn); };
    services.forgetKeptCharts = [] { ForgetKeptCharts(); };
    services.keptChartsFolder = [] { return KeptChartsFolder(); };
    services.saveKeptCharts = [](const std::string& folder) { return SaveKeptChartsToTheirFiles(folder); };
    services.showWaiting = [programPath](const std::string& addOn, int seconds, const std::function<bool()>& returned) {
        return showWaitingWindow(programPath, addOn, seconds, returned);
    };
    if (eventLoopBeat().isNull()) {
        auto* beat = new QTimer(QCoreApplication::instance());
        beat->setObjectName(QStringLiteral("timEventLoopBeat"));
        QObject::connect(beat, &QTimer::timeout, [] { NoteEventLoopRuns(); });
        beat->start(250);
        eventLoopBeat() = beat;
    }
}

void RemoveAddOnWatch() {
    AddOnWatchServices& services = addOnWatchServices();
    // The program has ended its event loop: no call, and no watch of one, runs any more.
    services = AddOnWatchServices{};
    delete eventLoopBeat().data();
}

}  // namespace vg
