// The main window's own keys, taken before the focused control sees them: the undo and redo
// lists, the chart window's F9, the skin's switch and the grid's editing keys and label keys.
// Key codes are the window's (Delete 46, Insert 45, "L" 76, Left 37, Up 38, F9 120, "S" 83,
// "Y" 89, "Z" 90); the shift state adds 1 for Shift, 2 for Ctrl and 4 for Alt.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "varigram/dataentry/clipboard_table.h"

namespace vg {

namespace key_code {
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kL = 76;
inline constexpr int kS = 83;
inline constexpr int kY = 89;
inline constexpr int kZ = 90;
inline constexpr int kF9 = 120;
}  // namespace key_code
inline constexpr int kShiftKey = 1;
inline constexpr int kCtrlKey = 2;
inline constexpr int kAltKey = 4;

enum class WindowKeyAction {
    none,  // the key goes on to the focused control
    undoList,
    redoList,
    chartWindow,
    skinOff,
    clear,
    cut,
    paste,
    copy,
    editLabel,
    labelEditor,
};

struct WindowKeyContext {
    bool commentBoxShown = false;
    bool gridActive = false;
    bool subgroupChart = false;
    bool userLabelsSwitch = false;
    GridSelection selection;
};

struct WindowKey {
    WindowKeyAction action = WindowKeyAction::none;
    bool cancelled = false;  // the focused control never sees the key
};
WindowKey ClassifyWindowKey(int keyCode, int shift, const WindowKeyContext& context);

// The skin's switch: the setting it writes and the notice it shows.
inline constexpr const char* kSkinApplication = "Lacquer";
std::string SkinTurnedOffNotice();

}  // namespace vg
