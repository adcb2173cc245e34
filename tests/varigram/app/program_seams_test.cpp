// The program as it starts, alone and with each of the package's component libraries loaded as it
// loads them: every seam that the libraries of the process registered is filled, but for those
// that a note explains (the program's, and those of each component library loaded); once the main
// window and the chart window have loaded, only the seams noted as left empty are empty, and they
// are.
#include "varigram/app/program_seams.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libgen.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/components/component_registry.h"
#include "platform/settings/user_settings.h"
#include "promptkit/logic/version_info.h"
#include "promptkit/preset_answers.h"
#include "runtime/strings.h"
#include "tests/platform/registry/temp_hives.h"
#include "tests/support/build_paths.h"
#include "tests/support/component_seam_notes.h"
#include "tests/support/wait_until.h"
#include "varigram/addons/installed_components.h"
#include "varigram/app/chart_window.h"
#include "varigram/app/desktop_host.h"
#include "varigram/app/program_for_main_window.h"
#include "varigram/app/program_main.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/options/program_state.h"

namespace vg::testing {
namespace {

using ::testing::IsEmpty;

// The test holds all that the program holds: the objects that its entry reaches, with the seams
// they define.
[[gnu::used]] const auto programEntry = &RunVarigram;

// The notes in force: the program's, and those of every component library loaded in the process.
struct NotesInForce {
    std::vector<SeamNote> leftEmpty;
    std::vector<SeamNote> filledByWindows;
    std::vector<SeamNote> filledByComponents;
    std::vector<SeamNote> all() const { return JoinedNotes({&leftEmpty, &filledByWindows, &filledByComponents}); }
};

NotesInForce notesInForce() {
    const SeamNotes& program = ProgramSeamNotes();
    NotesInForce notes{program.leftEmpty, program.filledByWindows, program.filledByComponents};
    for (const char* component : kPackageComponents)
        if (const SeamNotes* own = LoadedComponentNotes(component)) {
            notes.leftEmpty.insert(notes.leftEmpty.end(), own->leftEmpty.begin(), own->leftEmpty.end());
            notes.filledByWindows.insert(notes.filledByWindows.end(), own->filledByWindows.begin(),
                                         own->filledByWindows.end());
        }
    return notes;
}

// A class of each of the package's components, which the program makes to load it.
std::string classOf(const std::string& component) {
    if (component == "Hookup") return "Hookup.clsConn";
    return component + ".clsInfo";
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

    // The program's own start-up, up to its first window.
    void startProgram() {
        std::string program = test::ProgramPath();
        AppState& state = appState();
        state.ProgramFolder = std::string(::dirname(program.data())) + "/";
        InstallProgramStores(state.ProgramFolder);
        // The user has seen the welcome of the first start.
        SaveSetting("Varigram", "DontShowAgain", "WelcomeStartUpGuide", "2");
        InstallProgramSeams();
    }
};

TEST_F(ProgramSeamsTest, StartUpFillsEverySeamAndTheWindowsFillTheirsAsTheyLoad) {
    startProgram();
    DesktopWindows desktop;
    const ScopedWindowPorts ports(desktop.ports());

    const NotesInForce notes = notesInForce();
    const std::vector<SeamState> census = TakeSeamCensus();
    EXPECT_THAT(SeamCensusFaults(census, notes.all(), notes.leftEmpty), IsEmpty()) << "after start-up";
    // Every note names one seam that registered: a member, never a whole struct.
    EXPECT_THAT(NotesOfNoSeam(census, notes.all()), IsEmpty());

    DesktopAppHost host;
    AppState& state = appState();
    FrmInput window(ProgramForMainWindow(host, state), state, desktop.ports());
    const ScopedWindowPorts windowPorts(window.ports());
    window.shutDownProgram = [] {};
    ASSERT_FALSE(window.FormLoad());
    window.show();
    ChartWindow chart(window);
    QApplication::setActiveWindow(&window);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdmax")), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return chart.Loaded(); }));
    const std::vector<SeamNote> withWindows = JoinedNotes({&notes.leftEmpty, &notes.filledByComponents});
    EXPECT_THAT(SeamCensusFaults(TakeSeamCensus(), withWindows, notes.leftEmpty), IsEmpty())
        << "with the windows loaded";
    chart.Unload();
}

// Each component library, loaded by the started program as it loads them (once, through its own
// start-up): with it, every seam of its parts is filled but for those its notes explain, and so
// is every seam that the program leaves to the components.
class ProgramWithComponentSeamsTest : public ProgramSeamsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ProgramWithComponentSeamsTest, LoadingTheComponentFillsEverySeamOfItsParts) {
    const std::string component = GetParam();
    startProgram();
    ASSERT_TRUE(CreateObject(classOf(component)));

    const NotesInForce notes = notesInForce();
    const std::vector<SeamState> census = TakeSeamCensus();
    const std::vector<SeamNote> excusing = JoinedNotes({&notes.leftEmpty, &notes.filledByWindows});
    EXPECT_THAT(SeamCensusFaults(census, excusing, notes.leftEmpty), IsEmpty());
    EXPECT_THAT(NotesOfNoSeam(census, notes.all()), IsEmpty());

    // The census saw the seams of the component's own libraries ("libtapline_readers.so").
    const std::string ownLibraries = "lib" + LCase(component) + "_";
    EXPECT_TRUE(std::any_of(census.begin(), census.end(),
                            [&](const SeamState& seam) { return seam.library.rfind(ownLibraries, 0) == 0; }))
        << "no seam of " << component << "'s libraries registered";
}

INSTANTIATE_TEST_SUITE_P(PackageComponents, ProgramWithComponentSeamsTest, ::testing::ValuesIn(kPackageComponents),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace vg::testing
