// Services that the chart model's routines call in subsystems built above it: the
// external-data link, the add-on data, the chart tabs' naming and the undo history (what they
// ask of the windows goes through the window ports). The program installs them
// at start-up; tests install fakes.
#pragma once

#include <functional>
#include <string>

#include "runtime/basic_types.h"

namespace vg {

struct WorkingChart;

struct ModelServices {
    // LoadExternalDataDefaults(chart): the chart gets no external-data link and the data
    // wizard's default update options. Not installed: the chart model's own routine of that
    // name does it (external_data_defaults.h).
    std::function<void(WorkingChart& chart)> loadExternalDataDefaults;

    // GetMiscVar(n, chartIndex): value n of the chart's MiscVarsVG add-on data, "" when absent.
    // Not installed: "".
    std::function<std::string(Integer n, Integer chartIndex)> getMiscVar;

    // Whether the main window's chart tabs name the charts by their file names.
    // Not installed: false (the tabs show chart titles).
    std::function<bool()> tabsShowFileNames;

    // OpenUndoRedoFiles(undoOrRedo): 0 starts empty undo and redo histories, 1 an empty redo
    // history only. Not installed: nothing happens.
    std::function<void(Integer undoOrRedo)> openUndoRedoFiles;

    // MaximumNumberOfPoints(): the largest number of points the working chart may hold.
    // Not installed: asking for it raises error 5, saying so.
    std::function<Integer()> maximumNumberOfPoints;
};

// The services in force.
ModelServices& modelServices();

// Back to no services installed; for tests.
void resetModelServices();

// The calls the model's routines make, each with the fallback named above.
void CallLoadExternalDataDefaults(WorkingChart& chart);
std::string CallGetMiscVar(Integer n, Integer chartIndex);
bool TabsShowFileNames();
Integer CallMaximumNumberOfPoints();
void CallOpenUndoRedoFiles(Integer undoOrRedo);

}  // namespace vg
