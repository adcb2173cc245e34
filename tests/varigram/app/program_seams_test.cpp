// The program as it starts: after its own start-up every seam of its table is filled, but for
// those that the table notes a window fills as it loads or that stay empty on purpose; once the
// main window and the chart window have loaded, only the latter are empty, and they are.
#include "varigram/app/program_seams.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libgen.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "platform/settings/user_settings.h"
#include "promptkit/logic/version_info.h"
#include "promptkit/preset_answers.h"
#include "tests/platform/registry/temp_hives.h"
#include "tests/support/build_paths.h"
#include "tests/support/wait_until.h"
#include "varigram/app/chart_window.h"
#include "varigram/app/desktop_host.h"
#include "varigram/app/program_for_main_window.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/options/program_state.h"

namespace vg::testing {
namespace {

std::vector<std::string> emptyWithoutNote(const std::vector<SeamNote>& notes) {
    return EmptyWithoutNote(TakeSeamCensus(ProgramSeams()), notes);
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

    const SeamTable& table = ProgramSeams();
    const std::vector<SeamNote> beforeWindows = JoinedNotes({&table.leftEmpty, &table.filledByWindows});
    EXPECT_THAT(emptyWithoutNote(beforeWindows), ::testing::IsEmpty()) << "empty after start-up";
    EXPECT_THAT(FilledThoughNotedEmpty(TakeSeamCensus(table), table.leftEmpty), ::testing::IsEmpty())
        << "noted as left empty, but filled after start-up";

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
        EXPECT_THAT(emptyWithoutNote(table.leftEmpty), ::testing::IsEmpty()) << "empty with the windows loaded";
        EXPECT_THAT(FilledThoughNotedEmpty(TakeSeamCensus(table), table.leftEmpty), ::testing::IsEmpty())
            << "noted as left empty, but filled with the windows loaded";
        chart.Unload();
    }

    // Every note names one seam of the table: a member, never a whole struct.
    EXPECT_THAT(NotesOfNoSeam(TakeSeamCensus(table), beforeWindows), ::testing::IsEmpty());
}

}  // namespace
}  // namespace vg::testing
