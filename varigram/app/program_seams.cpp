#include "varigram/app/program_seams.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include "lookout/desktop_lookout_windows.h"
#include "lookout/logic/check.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_user_settings.h"
#include "platform/registry/settings_files.h"
#include "platform/secrets/desktop_secret_store.h"
#include "platform/secrets/logic/secret_store.h"
#include "promptkit/wait_window.h"
#include "runtime/dates.h"
#include "runtime/long_wait.h"
#include "shared/database/logic/database_backend.h"
#include "shared/database/logic/driver_layer_on_first_use.h"
#include "shared/windows/opener_watch.h"
#include "varigram/addons/installed_components.h"
#include "varigram/app/addon_waiting.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/options/program_state.h"
#include "varigram/panels/logic/station_table.h"
#include "varigram/panels/station_database.h"
#include "varigram/ports/window_ports.h"
#include "varigram/startup/program_services.h"

namespace vg {

namespace {

// The file statistics line of a printed chart gives its dates in the system's long forms.
void installLongDatesFromSystem() {
    chartDrawingServices().longDateAndTime = [](Date d) {
        const QLocale system = QLocale::system();
        const QString date = system.toString(QDate(Year(d), Month(d), Day(d)), QLocale::LongFormat);
        const QString time = system.toString(QTime(Hour(d), Minute(d), Second(d)), QLocale::LongFormat);
        return (date + QLatin1Char(' ') + time).toStdString();
    };
}

}  // namespace

void InstallProgramStores(const std::string& programFolder) {
    // The machine-wide settings are the machine's, else those that came with this installation.
    UseMachineSettingsOfProgram(programFolder);
    // The user's settings, kept as a file.
    installRegistryUserSettings();
    // Components load from the folder beside the program, and only those the settings list.
    InstallComponentListing(programFolder);
}

void InstallProgramSeams() {
    // Passwords typed for connections go to the desktop's secret store where one runs, chosen
    // when the first is read or kept.
    InstallDesktopSecretStore();
    // The missing-file check asks through its own windows.
    lookout::InstallDesktopLookoutWindows();
    // Waits for a database server or LibreOffice show that they work and take Cancel.
    promptkit::InstallWaitWindow();
    // Databases through Qt SQL, whose driver layer is loaded when the first connection opens.
    db::InstallDriverLayerOnFirstUse();
    // The services of the logic: the chart model's, the undo history's, the chart files', the
    // chart drawing's, the add-ons' and the micro charts' (program_services.h lists them).
    InstallProgramServices();
    // The station response-time table reads its customer's database through Qt SQL.
    InstallStationDatabase();
    installLongDatesFromSystem();
    InstallDocumentOpenerWatch();
    // A write of the user's settings that fails is told once in a box, where someone sees it; a
    // batch run says that its result could not be stored, in its own words.
    SetSettingsWriteFailureTeller([](const std::string& message) {
        if (!appState().unattended) ShowMessageBox(message, kBoxExclamation, "");
    });
    // The watch of the add-on calls, which says when one holds the program.
    InstallAddOnWatch(appState().programPath, appState().unattended);
}

void InstallDocumentOpenerWatch() {
    // A document handed to the desktop's opener that nothing could open is told in a box.
    InstallOpenerWatch([](const std::string& message) { ShowMessageBox(message, kBoxExclamation, ""); });
}

void RemoveProgramSeams() {
    SetSettingsWriteFailureTeller({});
    RemoveOpenerWatch();
    RemoveAddOnWatch();
    ResetProgramServices();
    setStationDatabaseOpener(nullptr);
    db::installBackend(nullptr);
    lookout::installLookoutWindows(nullptr);
    installWaitWatcher(nullptr);
    installSecretStore(nullptr);
}

const SeamNotes& ProgramSeamNotes() {
    static const SeamNotes notes = {
        .leftEmpty =
            {
                {"ChartWindowServices::partitionDialog", "the chart window shows frmpartition; tests put fakes here"},
                {"ChartWindowServices::hyperlinkDialog", "the chart window shows frmHyperLink; tests put fakes here"},
                {"ChartWindowServices::openDocument", "the desktop's opener stands in; tests put their own here"},
                {"ChartWindowServices::clockSeconds",
                 "the system's monotonic clock stands in; tests put their own here"},
                {"ChartWindowServices::colourPicker",
                 "the chart window's quick colour picker stands in; tests put fakes here"},
                {"ChartWindowServices::fontDialog", "the desktop's font dialog stands in; tests put fakes here"},
                {"PrintOptionsServices::partitionDialog",
                 "the print options window shows frmpartition; tests put fakes here"},
                {"PrintOptionsServices::printerSetup", "Qt's print dialog stands in; tests put fakes here"},
                {"WebOutputServices::fileWrites",
                 "a web output made from the menus waits for its own images; only a batch run gathers them"},
                {"setNumberFormatDialogFactory",
                 "filled by each opener of the number format dialog just before its command runs, over the window it "
                 "opens from"},
                {"FrmMultiPrint::SetDragRunner", "Qt's drag and drop stands in; tests put a drop of their own here"},
                {"setPrintingPrinter", "the program's own printer stands in; tests put a printer of their own here"},
                {"AddOnWatchServices::endNow",
                 "the process ends at once with _exit; tests put an end of their own here"},
            },
        .filledByWindows =
            {
                {"WindowPorts::messages",
                 "the desktop's boxes from the start (RunVarigram), the main window's once it loads"},
                {"WindowPorts::view",
                 "the main window's grid and picture, as it loads; a batch run has none to set up"},
                {"WindowPorts::menus", "the main window's menus, as it loads"},
                {"WindowPorts::progress", "the desktop's pointer and progress window from the start (RunVarigram)"},
                {"ExternalDataWindows::chooseDataLink",
                 "the main window's File menu, as it loads; a batch run cancels a choice of link"},
                {"ExternalDataWindows::showAttachmentChanges", "the main window's File menu, as it loads"},
                {"ExternalDataWindows::showDrillDownSetup", "the main window's File menu, as it loads"},
                {"ExternalDataWindows::showChartInfo", "the main window's status bar and caption, as it loads"},
                {"setRecentFilesMenuUpdater", "the main window's File menu, as it loads"},
                {"installChartWindowDialogs", "the chart window, while it is open; before it, an input is cancelled"},
            },
        .filledByComponents =
            {
                {"SetAddOnMessageBox",
                 "each component library installs the program's message box as it loads; the program's own code "
                 "shows its boxes through the window ports"},
            },
    };
    return notes;
}

}  // namespace vg
