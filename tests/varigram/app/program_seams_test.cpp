// The program as it starts: after its own start-up every seam that its logic reaches is filled,
// but for those that program_seams.h says a window fills as it loads or that stay empty on
// purpose; once the main window and the chart window have loaded, only the latter are empty.
#include "varigram/app/program_seams.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libgen.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "lookout/desktop_lookout_windows.h"
#include "platform/components/component_registry.h"
#include "platform/secrets/logic/secret_store.h"
#include "platform/settings/user_settings.h"
#include "promptkit/logic/version_info.h"
#include "promptkit/preset_answers.h"
#include "runtime/long_wait.h"
#include "shared/database/logic/database_backend.h"
#include "tests/platform/registry/temp_hives.h"
#include "tests/support/build_paths.h"
#include "tests/support/seam_census.h"
#include "tests/support/wait_until.h"
#include "varigram/addons/call/addon_call.h"
#include "varigram/addons/call/addon_watch.h"
#include "varigram/addons/call/default_picture.h"
#include "varigram/app/chart_window.h"
#include "varigram/app/desktop_host.h"
#include "varigram/app/program_for_main_window.h"
#include "varigram/chartwindow/chart_window_services.h"
#include "varigram/commands/number_format_command.h"
#include "varigram/customise/customise_dialog.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/externaldata/attach_data.h"
#include "varigram/files/file_commands.h"
#include "varigram/files/recent_files.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/mainwindow/frminput_files.h"
#include "varigram/mainwindow/logic/close_event.h"
#include "varigram/model/model_services.h"
#include "varigram/multimake/logic/create_dashboard.h"
#include "varigram/options/program_state.h"
#include "varigram/panels/logic/chart_window_dialogs.h"
#include "varigram/panels/logic/station_table.h"
#include "varigram/printing/frm_multi_print.h"
#include "varigram/printing/frmprintopt.h"
#include "varigram/stats/calculate_limits.h"
#include "varigram/undo/undo_history.h"
#include "varigram/undo/undo_restore.h"
#include "varigram/web/jpeg_picture.h"
#include "varigram/web/logic/micro_chart_images.h"
#include "varigram/web/web_output.h"

namespace vg::testing {
namespace {

void append(std::vector<SeamState>& all, const std::vector<SeamState>& more) {
    all.insert(all.end(), more.begin(), more.end());
}

// Every seam of the main program, as it stands.
std::vector<SeamState> programSeams() {
    std::vector<SeamState> all;
    append(all, SeamStates(modelServices()));
    append(all, SeamStates(chartDrawingServices()));
    append(all, SeamStates(fileCommandServices()));
    append(all, SeamStates(addOnCallServices()));
    append(all, SeamStates(addOnWatchServices()));
    append(all, SeamStates(chartWindowServices()));
    append(all, SeamStates(printOptionsServices()));
    append(all, SeamStates(customiseDialogHooks()));
    append(all, SeamStates(externalDataWindows()));
    const WindowPorts ports = installWindowPorts({});
    installWindowPorts(ports);
    append(all, SeamStates(ports));
    // What the callers build for each call.
    append(all, SeamStates(DesktopDashboardServices()));
    JpegPicture picture;
    append(all, SeamStates(DesktopWebOutputServices(picture, nullptr)));
    append(all, SeamStates(DesktopCloseEventServices()));
    append(all, SeamStates(DesktopCustomiseServices(nullptr)));
    // The hooks.
    const auto hook = [&all](const char* name, bool filled) { all.push_back({name, filled}); };
    hook("setCyclicAddOnReader", HookFilled(setCyclicAddOnReader));
    hook("setUndoTempFileMaker", HookFilled(setUndoTempFileMaker));
    hook("setTypedCellStore", HookFilled(setTypedCellStore));
    hook("setMicroChartDrawer", HookFilled(setMicroChartDrawer));
    hook("setScatterPictureDrawer", HookFilled(setScatterPictureDrawer));
    hook("setStationDatabaseOpener", HookFilled(setStationDatabaseOpener));
    hook("setRecentFilesMenuUpdater", HookFilled(setRecentFilesMenuUpdater));
    hook("setNumberFormatDialogFactory", HookFilled(setNumberFormatDialogFactory));
    hook("installChartWindowDialogs", HookFilled(installChartWindowDialogs));
    hook("installLookoutWindows", &lookout::lookoutWindows() == &lookout::desktopLookoutWindows());
    hook("installSecretStore", HookFilled(installSecretStore));
    hook("installWaitWatcher", HookFilled(installWaitWatcher));
    hook("installBackend", db::backendInstalled());
    hook("SetComponentListing", HookFilled(SetComponentListing));
    hook("SetComponentFolder", !ComponentFolder().empty());
    hook("FrmMultiPrint::dragRunner", static_cast<bool>(FrmMultiPrint::dragRunner()));
    return all;
}

// The note on the seam: by its name, or by the name of its struct.
bool noted(const std::string& seam, const std::vector<SeamNote>& notes) {
    for (const SeamNote& note : notes) {
        const std::string name = note.seam;
        if (seam == name || seam.rfind(name + "::", 0) == 0) return true;
    }
    return false;
}

std::vector<std::string> emptyAndNotNoted(const std::vector<SeamNote>& notes) {
    std::vector<std::string> left;
    for (const std::string& seam : EmptyOf(programSeams()))
        if (!noted(seam, notes)) left.push_back(seam);
    return left;
}

class ProgramSeamsTest : public TempHives {
protected:
    void SetUp() override {
        TempHives::SetUp();
        promptkit::setUnattended(true);
        promptkit::setProgramInternalName("Varigram");
    }
    void TearDown() override {
        RemoveProgramSeams();
        promptkit::setUnattended(false);
        promptkit::setProgramInternalName({});
        installUserSettings(nullptr);
        TempHives::TearDown();
    }
};

TEST_F(ProgramSeamsTest, StartUpFillsEverySeamAndTheWindowsFillTheirsAsTheyLoad) {
    std::string program = test::ProgramPath();
    AppState& state = appState();
    state.ProgramFolder = std::string(::dirname(program.data())) + "/";
    InstallProgramStores(state.ProgramFolder);
    // The user has seen the welcome of the first start.
    SaveSetting("Varigram", "DontShowAgain", "WelcomeStartUpGuide", "2");
    InstallProgramSeams();
    DesktopWindows desktop;
    const ScopedWindowPorts ports(desktop.ports());

    std::vector<SeamNote> beforeWindows = SeamsLeftEmpty();
    beforeWindows.insert(beforeWindows.end(), SeamsFilledByWindows().begin(), SeamsFilledByWindows().end());
    EXPECT_THAT(emptyAndNotNoted(beforeWindows), ::testing::IsEmpty()) << "empty after start-up";

    DesktopAppHost host;
    {
        FrmInput window(ProgramForMainWindow(host, state), state, desktop.ports());
        const ScopedWindowPorts windowPorts(window.ports());
        window.shutDownProgram = [] {};
        ASSERT_FALSE(window.FormLoad());
        window.show();
        ChartWindow chart(window);
        QApplication::setActiveWindow(&window);
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdmax")), Qt::LeftButton);
        ASSERT_TRUE(WaitUntil([&] { return chart.Loaded(); }));
        EXPECT_THAT(emptyAndNotNoted(SeamsLeftEmpty()), ::testing::IsEmpty()) << "empty with the windows loaded";
        chart.Unload();
    }

    // Every note names a seam there is.
    const std::vector<SeamState> seams = programSeams();
    for (const auto* notes : {&SeamsLeftEmpty(), &SeamsFilledByWindows()})
        for (const SeamNote& note : *notes) {
            bool known = false;
            for (const SeamState& seam : seams) known = known || noted(seam.name, {note});
            EXPECT_TRUE(known) << note.seam;
        }
}

}  // namespace
}  // namespace vg::testing
