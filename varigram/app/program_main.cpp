// Main's decisions come first, before any window exists: "/checkversion" ends without Qt.
// The hand-over to a running copy comes with its own part.
#include "varigram/app/program_main.h"

#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QTimer>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/lacquer/skin.h"
#include "platform/graphics/font_configuration.h"
#include "platform/shell/file_association.h"
#include "platform/shell/temp_files.h"
#include "promptkit/logic/version_info.h"
#include "promptkit/preset_answers.h"
#include "runtime/locale.h"
#include "shared/messages/msg_input_boxes.h"
#include "shared/paths/relative_paths.h"
#include "varigram/app/addon_waiting.h"
#include "varigram/app/chart_window.h"
#include "varigram/app/desktop_host.h"
#include "varigram/app/program_application.h"
#include "varigram/app/program_for_main_window.h"
#include "varigram/app/program_seams.h"
#include "varigram/app/system_locale.h"
#include "varigram/files/file_commands.h"
#include "varigram/handover/handover_entry.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"
#include "varigram/multiview/frm_harmonise_charts.h"
#include "varigram/options/command_line.h"
#include "varigram/splash/splash_window.h"
#include "varigram/startup/batch_run.h"
#include "varigram/startup/shutdown.h"
#include "varigram/startup/startup.h"

namespace vg {

namespace {

std::string executablePath(const char* argv0) {
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0) return std::string(buffer, static_cast<size_t>(n));
    return argv0 != nullptr ? argv0 : "varigram";
}

std::string currentFolder() {
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string();
}

// The desktop session, or a user's kill, asks the program to end: the main window then closes as
// from File > Exit, so that the settings are written and the temporary files removed.
volatile std::sig_atomic_t endAsked = 0;
extern "C" void askToEnd(int) { endAsked = 1; }

bool variableSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// The window system Qt is to use. Without a display it is the offscreen platform, or for a
// batch run that draws nothing (saving, lists, the clipboard table) the minimal one: it loads no
// fonts, which the offscreen platform reads in full even for a run that never draws a letter,
// and it still carries the boxes that an unattended run answers itself. A batch run that names
// a display it cannot reach falls back to one of them as well, so that it still does its work
// and writes its result. A platform the caller chose stays as it is.
void choosePlatform(const EntryScan& scan) {
    if (variableSet("QT_QPA_PLATFORM")) return;
    const bool x11 = variableSet("DISPLAY");
    const bool wayland = variableSet("WAYLAND_DISPLAY");
    const bool drawsNothing = scan.batchSwitch && !scan.webOutput;
    // Where a Qt comes without the minimal platform, the offscreen one stands in.
    const std::string headless = drawsNothing ? "minimal;offscreen" : "offscreen";
    if (!x11 && !wayland) {
        setenv("QT_QPA_PLATFORM", headless.c_str(), 1);
    } else if (scan.batchSwitch) {
        const std::string chain = (wayland ? "wayland;xcb;" : "xcb;") + headless;
        setenv("QT_QPA_PLATFORM", chain.c_str(), 1);
    }
}

// A batch run answers its own boxes and nobody follows it with a screen reader. Qt's X11
// platform makes its accessibility bridge with the first widget, and the bridge connects to the
// session bus, or starts one (dbus-launch) where there is none; libdbus then keeps buffers to
// the end. An accessibility bus address that names no bus keeps a batch run off every bus.
void keepBatchRunOffTheBus(bool batchRun) {
    if (batchRun) setenv("AT_SPI_BUS_ADDRESS", "unix:path=/dev/null", 1);
}

// Whether the platform in use shows windows to someone.
bool platformHasDisplay() {
    const QString name = QGuiApplication::platformName();
    return name != QLatin1String("offscreen") && name != QLatin1String("minimal");
}

// Why a start for the desktop ended at once: there was nothing to show its windows on. The
// platform the caller chose is named; without one, the display variables that were missing.
std::string noDisplayText(bool platformChosenByCaller) {
    const std::string why = platformChosenByCaller
                                ? "the window system \"" + QGuiApplication::platformName().toStdString() +
                                      "\" (QT_QPA_PLATFORM) has no display"
                                : std::string("no display was found (DISPLAY and WAYLAND_DISPLAY are not set)");
    return "varigram: Nothing was shown and the program ended: " + why +
           ". Start it on a display, or give it a switch for a run without one, such as /save, /jpeg or "
           "/multiopen.\n";
}

// A batch run has written its results and its files by now: its application object is left to
// the process's end, which frees all it holds at once. Taking it down first would only free the
// same piece by piece; under X that reads and parses the whole font configuration again just to
// release it. Any other start takes its application object down as Qt expects.
ProgramApplication* leftToTheEnd = nullptr;

void endApplication(std::unique_ptr<ProgramApplication> application, bool batchRun) {
    if (batchRun)
        leftToTheEnd = application.release();
    else
        application.reset();
}

}  // namespace

int RunVarigram(int argc, char** argv) {
    // The window that says the program waits for an add-on is a start of its own.
    if (IsAddOnWaitingStart(argc, argv)) return RunAddOnWaitingWindow(argc, argv);
    AppState& state = appState();
    for (int i = 1; i < argc; ++i) state.arguments.emplace_back(argv[i]);
    state.programPath = executablePath(argc > 0 ? argv[0] : nullptr);
    state.ProgramFolder = state.programPath.substr(0, state.programPath.find_last_of('/') + 1);
    state.workingFolder = currentFolder();

    InstallProgramStores(state.ProgramFolder);
    promptkit::setProgramInternalName("Varigram");

    const EntryScan scan = ScanCommandLine(state.arguments);
    if (scan.checkVersion) {
        RecordInstallation(state.programPath);
        return 0;
    }
    // A start that asks for the hand-over with "/dde" and finds no copy running runs by itself
    // on the rest of its command line.
    if (scan.forceHandOver) state.arguments = scan.handOverArguments;
    // A web run draws its charts, and a start for the desktop shows windows with texts: the fonts
    // are read while the program starts (its libraries, Qt, the skin), before its first window.
    if (scan.webOutput || !scan.batchSwitch) StartReadingFontConfiguration();

    // Nobody can answer boxes without a display, so such a run is unattended like a batch run.
    const bool platformChosenByCaller = variableSet("QT_QPA_PLATFORM");
    choosePlatform(scan);
    keepBatchRunOffTheBus(scan.batchSwitch);
    // Qt keeps the count and the words for the application object's life, which may be the
    // process's (endApplication).
    static int qtArgc = 1;
    static char* qtArgv[] = {argv[0], nullptr};
    auto application = std::make_unique<ProgramApplication>(qtArgc, qtArgv);
    ProgramApplication& app = *application;
    setUserLocale(NumberLocaleOf(QLocale::system()));
    // Every window takes the skin, unless "NeverSkin" asks for the desktop's style.
    lacquer::StartSkinning(app);
    const bool display = platformHasDisplay();

    DesktopWindows desktop;
    const ScopedWindowPorts ports(desktop.ports());
    DesktopAppHost host;
    state.unattended = scan.batchSwitch || !display;
    if (state.unattended) {
        promptkit::setUnattended(true);
        desktop.echoMessages = true;
    }
    // Where someone sees the run, a list run shows its progress and can be cancelled.
    desktop.showProgressWindow = display;

    // Before any window: hand the request to a running copy and end, or claim the socket that
    // the main window serves once it has loaded.
    HandOverStart handOver = StartOrHandOver(scan, state.workingFolder, state.unattended);
    if (handOver.handedOver) return 0;
    // What cannot be read or written of the settings is told before anything else is shown.
    TellSettingsFileProblems(!state.unattended);

    SetBusyAll();
    // The splash rule: at most once a calendar day, for a start that someone sees. The main
    // window closes the splash at its first activation.
    if (!state.unattended) state.splashDue = TakeSplashTurn(GetFileNamePart(state.programPath), LocalNow());
    AwaitFontConfiguration();
    if (state.splashDue) ShowStartupSplash();
    coreState().lngErrorCode = 0;
    coreState().blnNeedsRedraw = 0;

    InstallProgramSeams();
    state.associationPlaces = DefaultAssociationPlaces(state.programPath);

    bool ended = false;
    ShutdownActions actions;
    actions.armQuitTimer = [&] { QTimer::singleShot(1, &app, [&] { QuitTimerElapsed(actions); }); };
    actions.markEnding = [] { SetEndCalledForDebug(true); };
    actions.endNow = [&] {
        ended = true;
        QCoreApplication::exit(0);
    };
    actions.diagnostic = [](const std::string& text) {
        if (GetMsgBoxTestFlag()) ShowMessage(text);
    };
    state.request = CommandLineRequest{};

    // A start that someone sees runs in the main window, whose load runs InitialiseProgram and
    // whose unload writes the settings and ends the program. A batch run, or a start nobody
    // sees, opens no window: it initialises and ends as a main window closed at once would.
    std::unique_ptr<FrmInput> window;
    bool shownForTheDesktop = false;
    std::unique_ptr<ChartWindow> chartWindow;
    std::optional<ScopedWindowPorts> windowPorts;
    if (!state.unattended) {
        window = std::make_unique<FrmInput>(ProgramForMainWindow(host, state), state, desktop.ports());
        chartWindow = std::make_unique<ChartWindow>(*window);
        window->openHarmoniseWindow = [](QWidget* parent) { OpenHarmoniseWindow(parent); };
        windowPorts.emplace(window->ports());
        window->SetHandOverServer(handOver.server.get());
        window->shutDownProgram = [&] {
            SetNotBusy();
            ShutDownProgram(actions);
        };
        if (window->FormLoad()) {
            window->shutDownProgram();
        } else {
            shownForTheDesktop = true;
            window->ShowAtStart();
            std::signal(SIGTERM, askToEnd);
            auto* watch = new QTimer(window.get());
            QObject::connect(watch, &QTimer::timeout, window.get(), [&] {
                if (endAsked == 0) return;
                // The chart window closes first; its return shows the main window, which then ends.
                if (chartWindow->Loaded()) {
                    chartWindow->Unload();
                    return;
                }
                if (window->isVisible()) window->Exit();
            });
            watch->start(100);
        }
    } else {
        SetEndCalledForDebug(false);
        SetMsgBoxTestFlag(0);
        InitialiseProgram(host, state);
        if (!state.request.blnEndingAfterCommandLine)
            SaveOptionsAtExit(state.options, chartFileSettings(), state.programPath, CurrentUserName());
        SetNotBusy();
        ShutDownProgram(actions);
    }
    if (!ended) {
        // The quit timer ends the program from the event loop; without an end of its own the
        // program ends when no window is left, which without the main window is at once.
        if (!shownForTheDesktop) QTimer::singleShot(50, &app, [] { QCoreApplication::exit(0); });
        app.exec();
    }
    windowPorts.reset();
    chartWindow.reset();
    window.reset();
    // The services end with this call, the window ports with the scope: nothing may reach them afterwards.
    RemoveProgramSeams();
    // A start for the desktop that found no display did none of what it was started for: it
    // says so, and its caller sees it fail.
    if (!scan.batchSwitch && !display) {
        std::fputs(noDisplayText(platformChosenByCaller).c_str(), stderr);
        return 1;
    }
    endApplication(std::move(application), scan.batchSwitch);
    return lastBatchOutcome().failed ? 1 : 0;
}

}  // namespace vg
