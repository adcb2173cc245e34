// The main window's own keys, as a table of key, shift state and what the window does.
#include "varigram/mainwindow/logic/window_keys.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

// One row of the table: the key press and window state that go in, then the action and cancelled
// flag that must come out. Rows are filled by position, so two of the four bools swapped would
// still compile and test another state.
struct KeyCase {
    const char* name;
    int key;
    // A mask: 1 is Shift, 2 is Ctrl and 3 is both at once.
    int shift;
    bool grid, subgroups, userLabels, commentBox;
    GridSelection selection;
    WindowKeyAction action;
    // Checked apart from the action because an action does not imply it: Ctrl+L gives editLabel
    // uncancelled, while Delete on the grid gives clear and is cancelled.
    bool cancelled;
};

TEST(WindowKeysTest, TheWindowTakesItsKeysBeforeTheFocusedControl) {
    using A = WindowKeyAction;
    namespace k = key_code;
    // Row and column, then the row and column the selection reaches: "one" is the single cell at
    // row 2, column 1, and "rows" stretches down to row 3.
    const GridSelection one{2, 1, 2, 1};
    const GridSelection rows{2, 1, 3, 1};
    // Several cases repeat a key with one input changed, which pins the condition that decides:
    // Delete clears on the active grid, but gives none off the grid or with the comment box open.
    const KeyCase cases[] = {
        {"Ctrl+Shift+Z", k::kZ, 3, false, false, false, false, one, A::undoList, false},
        {"Ctrl+Shift+Y", k::kY, 3, true, false, false, false, one, A::redoList, false},
        {"F9", k::kF9, 0, false, false, false, false, one, A::chartWindow, true},
        {"Shift+F9", k::kF9, 1, false, false, false, false, one, A::none, false},
        {"skin off", k::kS, 7, false, false, false, false, one, A::skinOff, true},
        {"Delete", k::kDelete, 0, true, false, false, false, one, A::clear, true},
        {"Ctrl+Delete", k::kDelete, 2, true, false, false, false, one, A::clear, true},
        {"Shift+Delete", k::kDelete, 1, true, false, false, false, one, A::cut, true},
        {"Delete off the grid", k::kDelete, 0, false, false, false, false, one, A::none, false},
        {"Shift+Insert", k::kInsert, 1, true, false, false, false, one, A::paste, true},
        {"Ctrl+Insert", k::kInsert, 2, true, false, false, false, one, A::copy, true},
        {"Insert", k::kInsert, 0, true, false, false, false, one, A::none, false},
        {"Ctrl+L", k::kL, 2, true, false, false, false, one, A::editLabel, false},
        {"Ctrl+L on two rows", k::kL, 2, true, false, false, false, rows, A::none, false},
        {"Left in column 1", k::kLeft, 0, true, false, true, false, one, A::labelEditor, true},
        {"Left without the switch", k::kLeft, 0, true, false, false, false, one, A::none, false},
        {"Up in a sub-group chart", k::kUp, 0, true, true, true, false, {1, 2, 1, 2}, A::labelEditor, true},
        {"Up below row 1", k::kUp, 0, true, true, true, false, one, A::none, false},
        {"comment box open", k::kDelete, 0, true, false, false, true, one, A::none, false},
        {"comment box and F9", k::kF9, 0, true, false, false, true, one, A::none, false},
    };
    for (const KeyCase& c : cases) {
        // A fresh context keeps one case's flags from reaching the next.
        WindowKeyContext context;
        context.gridActive = c.grid;
        context.subgroupChart = c.subgroups;
        context.userLabelsSwitch = c.userLabels;
        context.commentBoxShown = c.commentBox;
        context.selection = c.selection;
        const WindowKey key = ClassifyWindowKey(c.key, c.shift, context);
        EXPECT_EQ(key.action, c.action) << c.name;
        EXPECT_EQ(key.cancelled, c.cancelled) << c.name;
    }
}

}  // namespace
}  // namespace vg
