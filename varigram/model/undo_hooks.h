// Where the chart model and the recalculation record an undo step before they change the
// chart, and start a fresh undo history. The undo history (varigram/undo) is built on the
// model, so the model cannot call it directly: the program fills these hooks at start-up
// with InstallUndoHooks (varigram/undo/undo_history.h). Until then the calls do nothing.
#pragma once

#include <functional>
#include <string>

#include "runtime/basic_types.h"

namespace vg {

struct UndoHooks {
    // AddUndoStep(description, kind, undoOrRedo): 0 records before a change.
    std::function<void(const std::string& description, Integer kind, Integer undoOrRedo)> addUndoStep;
    // OpenUndoRedoFiles(undoOrRedo): 0 makes both files again, 1 the redo file only.
    std::function<void(Integer undoOrRedo)> openUndoRedoFiles;
};

inline UndoHooks& undoHooks() {
    static UndoHooks hooks;
    return hooks;
}

// Records an undo step of the given kind before the caller changes the working chart.
inline void CallAddUndoStep(const std::string& description, Integer kind, Integer undoOrRedo = 0) {
    if (undoHooks().addUndoStep) undoHooks().addUndoStep(description, kind, undoOrRedo);
}

// Empties the undo history (0) or only the redo history (1).
inline void CallOpenUndoRedoFiles(Integer undoOrRedo) {
    if (undoHooks().openUndoRedoFiles) undoHooks().openUndoRedoFiles(undoOrRedo);
}

}  // namespace vg
