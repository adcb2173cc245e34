#include "varigram/app/program_seams.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include "lookout/desktop_lookout_windows.h"
#include "lookout/logic/check.h"
#include "platform/components/component_registry.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_user_settings.h"
#include "platform/registry/settings_files.h"
#include "platform/secrets/desktop_secret_store.h"
#include "platform/secrets/logic/secret_store.h"
#include "platform/settings/user_settings.h"
#include "platform/shell/open_document.h"
#include "promptkit/wait_window.h"
#include "runtime/dates.h"
#include "runtime/long_wait.h"
#include "shared/database/logic/database_backend.h"
#include "shared/database/logic/driver_layer_on_first_use.h"
#include "shared/windows/opener_watch.h"
#include "varigram/addons/call/addon_call.h"
#include "varigram/addons/call/addon_watch.h"
#include "varigram/addons/call/default_picture.h"
#include "varigram/addons/installed_components.h"
#include "varigram/app/addon_waiting.h"
#include "varigram/chartwindow/chart_window_services.h"
#include "varigram/commands/number_format_command.h"
#include "varigram/customise/customise_dialog.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/externaldata/attach_data.h"
#include "varigram/files/file_commands.h"
#include "varigram/files/recent_files.h"
#include "varigram/mainwindow/frminput_files.h"
#include "varigram/mainwindow/logic/close_event.h"
#include "varigram/model/model_services.h"
#include "varigram/multimake/logic/create_dashboard.h"
#include "varigram/options/program_state.h"
#include "varigram/panels/logic/chart_window_dialogs.h"
#include "varigram/panels/logic/station_table.h"
#include "varigram/panels/station_database.h"
#include "varigram/ports/window_ports.h"
#include "varigram/printing/frm_multi_print.h"
#include "varigram/printing/frmprintopt.h"
#include "varigram/startup/program_services.h"
#include "varigram/stats/calculate_limits.h"
#include "varigram/undo/undo_history.h"
#include "varigram/undo/undo_restore.h"
#include "varigram/web/jpeg_picture.h"
#include "varigram/web/logic/micro_chart_images.h"
#include "varigram/web/web_output.h"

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

const SeamTable& ProgramSeams() {
    static const SeamTable table = {
        .seams =
            {
                StructRow(modelServices),
                StructRow(chartDrawingServices),
                StructRow(fileCommandServices),
                StructRow(addOnCallServices),
                StructRow(addOnWatchServices),
                StructRow(chartWindowServices),
                StructRow(printOptionsServices),
                StructRow(customiseDialogHooks),
                StructRow(externalDataWindows),
                StructRow([] {
                    const WindowPorts ports = installWindowPorts({});
                    installWindowPorts(ports);
                    return ports;
                }),
                // What the callers build for each call.
                StructRow([] { return DesktopDashboardServices(); }),
                StructRow([] {
                    JpegPicture picture;
                    return DesktopWebOutputServices(picture, nullptr);
                }),
                StructRow([] { return DesktopCloseEventServices(); }),
                StructRow([] { return DesktopCustomiseServices(nullptr); }),
                // The hooks.
                HookRow("installUserSettings", [] { return HookFilled(installUserSettings); }),
                HookRow("setCyclicAddOnReader", [] { return HookFilled(setCyclicAddOnReader); }),
                HookRow("setUndoTempFileMaker", [] { return HookFilled(setUndoTempFileMaker); }),
                HookRow("setTypedCellStore", [] { return HookFilled(setTypedCellStore); }),
                HookRow("setMicroChartDrawer", [] { return HookFilled(setMicroChartDrawer); }),
                HookRow("setScatterPictureDrawer", [] { return HookFilled(setScatterPictureDrawer); }),
                HookRow("setStationDatabaseOpener", [] { return HookFilled(setStationDatabaseOpener); }),
                HookRow("setRecentFilesMenuUpdater", [] { return HookFilled(setRecentFilesMenuUpdater); }),
                HookRow("setNumberFormatDialogFactory", [] { return HookFilled(setNumberFormatDialogFactory); }),
                HookRow("installChartWindowDialogs", [] { return HookFilled(installChartWindowDialogs); }),
                HookRow("installLookoutWindows",
                        [] { return &lookout::lookoutWindows() == &lookout::desktopLookoutWindows(); }),
                HookRow("installSecretStore", [] { return HookFilled(installSecretStore); }),
                HookRow("installWaitWatcher", [] { return HookFilled(installWaitWatcher); }),
                HookRow("installBackend", [] { return db::backendInstalled(); }),
                HookRow("SetComponentListing", [] { return HookFilled(SetComponentListing); }),
                HookRow("SetComponentFolder", [] { return !ComponentFolder().empty(); }),
                HookRow("FrmMultiPrint::dragRunner", [] { return static_cast<bool>(FrmMultiPrint::dragRunner()); }),
                HookRow("SetOpenerWatch", [] { return HookFilled(SetOpenerWatch); }),
                HookRow("SetSettingsWriteFailureTeller", [] { return HookFilled(SetSettingsWriteFailureTeller); }),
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
                {"FrmMultiPrint::dragRunner", "Qt's drag and drop stands in; tests put a drop of their own here"},
                {"AddOnWatchServices::endNow",
                 "the process ends at once with _exit; tests put an end of their own here"},
            },
    };
    return table;
}

}  // namespace vg
