// The entries of the undo and redo lists of the main window: the steps that can be undone or
// redone, newest first, as the user chooses how many to take back or carry out again.
#pragma once

#include <string>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

inline constexpr Integer kUndoList = 0;
inline constexpr Integer kRedoList = 1;

// The undo list: the typed values waiting in the typing buffer, newest first, then the steps of
// the undo file from the current one backwards. The redo list: the typed values undone in
// memory, then the steps of the redo file from the current one backwards. A typed value shows
// as "Typing " and the value ("X" for no value, "?" in front of a questioned one). With
// showPositions every entry ends with "!D" and its buffer entry, or "!" and its record
// position. A history file that cannot be read ends the list where it fails.
std::vector<std::string> UndoListEntries(Integer undoOrRedo, bool showPositions = false);

}  // namespace vg
