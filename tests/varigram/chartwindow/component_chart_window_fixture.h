// The main window with its chart window, over the data wizard component that the build puts
// beside the program: for tests that attach, slice and drill into data from a real database.
#pragma once

#include <libgen.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/components/component_registry.h"
#include "shared/settings/window_placement.h"
#include "tests/support/build_paths.h"
#include "tests/support/scratch_databases.h"
#include "tests/varigram/mainwindow/window_fixture.h"
#include "varigram/app/chart_window.h"
#include "varigram/chartwindow/logic/chart_window_state.h"

namespace vg::testing {

// The database and the data wizard's component take their time on a loaded machine.
inline constexpr int kLongWait = 20000;

class ComponentChartWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SetPlacementApplication("varigram");
        resetChartWindowState();
        std::string program = test::ProgramPath();
        SetComponentFolder(ComponentFolderOfProgram(std::string(::dirname(program.data())) + "/"));
        SetComponentListing([] { return std::vector<std::string>{"Tapline"}; });
    }
    void TearDown() override {
        link.reset();
        db_.reset();
        SetComponentListing({});
        SetComponentFolder("");
        MainWindowTest::TearDown();
    }

    // The main window at a size of its own, with its chart window.
    FrmInput& startWindow() {
        FrmInput& w = start();
        w.setWindowState(Qt::WindowNoState);
        w.setGeometry(20, 30, 1000, 700);
        link = std::make_unique<ChartWindow>(w);
        return w;
    }

    std::unique_ptr<test::ScratchDatabase> db_;
    std::unique_ptr<ChartWindow> link;
};

}  // namespace vg::testing
