/*
 * Maps a key and its shift state to one action, testing in order of reach: an open comment box
 * lets everything through, then come the keys that work anywhere, then those that need the active
 * grid. The caller carries the action out.
 */
#include "varigram/mainwindow/logic/window_keys.h"

namespace vg {

WindowKey ClassifyWindowKey(int keyCode, int shift, const WindowKeyContext& c) {
    using A = WindowKeyAction;
    if (c.commentBoxShown) return {};
    // Shift states are compared whole, so Ctrl+Shift must be exactly 3; with Alt added the key
    // does not match.
    if (shift == kCtrlKey + kShiftKey && keyCode == key_code::kZ) return {A::undoList, false};
    if (shift == kCtrlKey + kShiftKey && keyCode == key_code::kY) return {A::redoList, false};
    if (keyCode == key_code::kF9) return shift == 0 ? WindowKey{A::chartWindow, true} : WindowKey{};
    if (shift == kCtrlKey + kShiftKey + kAltKey && keyCode == key_code::kS) return {A::skinOff, true};
    if (!c.gridActive) return {};
    const GridSelection& s = c.selection;
    switch (keyCode) {
        // Any state other than Shift alone clears, Ctrl included.
        case key_code::kDelete: return {shift == kShiftKey ? A::cut : A::clear, true};
        case key_code::kInsert:
            if (shift == kShiftKey) return {A::paste, true};
            if (shift == kCtrlKey) return {A::copy, true};
            return {};
        case key_code::kL: {
            // Points run along the columns in a sub-group chart and down the rows otherwise, so a
            // selection several cells deep can still be one point.
            const bool onePoint = c.subgroupChart ? s.col == s.colSel : s.row == s.rowSel;
            if (shift == kCtrlKey && onePoint) return {A::editLabel, false};
            return {};
        }
        case key_code::kLeft:
            // Column 1 lies next to the label column, so a step left from it enters the labels;
            // row 1 does the same for Up in a sub-group chart.
            if (!c.subgroupChart && c.userLabelsSwitch && s.oneCell() && s.col == 1) return {A::labelEditor, true};
            return {};
        case key_code::kUp:
            if (c.subgroupChart && c.userLabelsSwitch && s.oneCell() && s.row == 1) return {A::labelEditor, true};
            return {};
        default: return {};
    }
}

std::string SkinTurnedOffNotice() {
    return "Skin now turned off. Please now close down all Selvo Kelmor software to allow the changes to come into "
           "effect";
}

}  // namespace vg
