/*
 * Works out where the toolbar's buttons stand, which window pixels belong to them, which command
 * and picture cell each has, and how a press becomes a command. Info ids index the tables, so the
 * row order, the info_id constants and the cell arithmetic have to agree. PlaceToolbar comes
 * first, in twips; SetToolbarHoverRects turns its result into pixel rectangles in the table from
 * MakeButtonInfoTable. ToolbarPress carries the state between mouse events, taken in the order
 * press, moves, release, click, and its FaceChange results tell when the shown face changes.
 */
#include "varigram/mainwindow/logic/toolbar_buttons.h"

#include "varigram/mainwindow/logic/window_layout.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

int nearest(double value) { return int(NearestWhole(value)); }

}  // namespace

ButtonInfoTable MakeButtonInfoTable() {
    // Rows stand in info-id order. A missing row would leave null pointers, which must not be
    // assigned to the strings below.
    static const char* const texts[kInfoIds][2] = {
        {"New", "Creates a new control chart"},
        {"Open", "Opens a new control chart"},
        {"Save", "Saves the current control chart to a file"},
        {"Close", "Closes the current control chart"},
        {"Print", "Prints the current control chart to a printer"},
        {"Cut", "Cuts the selected data to the clipboard"},
        {"Copy", "Copies the selected data to the clipboard"},
        {"Paste", "Pastes data from the clipboard"},
        {"Undo", "Undoes the last change to the control chart"},
        {"Redo", "Redoes the previous undo"},
        {"Trend", "Toggles between Trend Split and non-Trend Split"},
        {"Lock Data", "Locks the data to prevent accidental change (toggle)"},
        {"Maximize", "Maximizes the side graph to view the control chart graph with all the formatting options"},
        {"Scatter Plot", "Draws a scatter plot of two data sets"},
        {"Scales", "Alters the scales on the vertical axis of the control chart graph"},
        {"Titles", "Changes the titles for the control chart graph and its axes"},
        {"Labels",
         "Changes the labels (numbers, weekdays, months, etc.) along the horizontal axis of the control chart graph"},
        {"Colours && Fonts", "Changes the colours and fonts used to draw the control chart graph"},
        {"Symbols", "Changes the symbols used to plot a value on the control chart graph"},
        {"Graph Text", "Places and alters text on the control chart graph"},
        {"Reference Lines", "Draws your own horizontal lines on the control chart graph"},
        {"Data Missing",
         "Causes the currently selected data entry to be marked with an 'X' to indicate missing data (toggle)"},
        {"Query Data",
         "Causes a '?' to appear before the currently selected data entry (it will not be used in the calculation "
         "of the control limits)"},
        {"Accept Data", ""},
        {"Split", "Split the control chart at the selected point (and recalculate the control limits)"},
        {"Manual Limits", "Use your own control limits instead of those produced by Varigram"},
        {"Run Split", "Cause this split to be like a Run Chart (showing a mean line but no control limits)"},
        {"No Limits", "Cause this split not to show any control limits or mean line"},
        {"Extra Values - Fixed Limits",
         "Cause any data you enter after this point NOT to recalculate the control limits"},
    };
    ButtonInfoTable table;
    for (int id = 0; id < kInfoIds; ++id) {
        table.title[std::size_t(id)] = texts[id][0];
        table.info[std::size_t(id)] = texts[id][1];
    }
    // Copied while the texts carry no suffix yet. The rectangles stay empty, containing no point,
    // until SetToolbarHoverRects fills the toolbar's entries.
    table.saveBase = table.info[info_id::kSave];
    table.undoBase = table.info[info_id::kUndo];
    table.redoBase = table.info[info_id::kRedo];
    return table;
}

// In the loop x is the left edge of the button placed last, so a case adds just the extra gap and
// the code after the switch adds one button width. With the default sizes and 15 twips to a pixel,
// New stands at 105, Open at 510 and Save at 510 + 90 + 405 = 1005.
ToolbarPlacement PlaceToolbar(const ToolbarSizes& s) {
    ToolbarPlacement p;
    const Single px = s.twipsPerPixel;
    const Single w = s.buttonWidth;
    for (int i = 0; i < kToolbarButtons; ++i)
        p.top[std::size_t(i)] = i >= info_id::kDataMissing ? s.dataRowTop : s.toolbarTop;
    // Each button follows the one before; gaps set the groups apart, the lock button stands
    // between Save and Close, the undo list's arrow between Undo and Redo.
    Single x = 7 * px;
    p.left[0] = x;
    for (int i = 1; i < kToolbarButtons; ++i) {
        const std::size_t b = std::size_t(i);
        // The data-entry row is measured back from the edit panel: with the panel at 975, Data
        // Missing gets 975 - 810 - 60 = 105. Resetting x then puts Query Data at 510, where it
        // ends four pixels before the panel.
        if (i == info_id::kDataMissing) {
            p.left[b] = s.editPanelLeft - 2 * w - 4 * px;
            x = p.left[b];
            continue;
        }
        switch (i) {
            case info_id::kSave:
            case info_id::kPrint:
            case info_id::kCut:
            case info_id::kUndo:
            case info_id::kTrend:
            case info_id::kScales: x += 6 * px; break;
            case info_id::kClose: x += s.lockWidth; break;
            // The undo arrow overlaps Undo by one pixel, hence the pixel taken off: with Undo at
            // 4110 and an arrow of 180, the arrow covers 4500 to 4680 and Redo starts at 4680.
            case info_id::kRedo: x += s.arrowWidth[0] - 1 * px; break;
            // Measured from Redo and not from x, so the places given to 10 and 11 take no room
            // here. Five pixels plus the arrow's one-pixel overlap make a six-pixel gap: Redo's
            // arrow ends at 5250 and Maximize starts at 5340.
            case info_id::kMaximize: x = p.left[info_id::kRedo] + s.arrowWidth[1] + 5 * px; break;
            default: break;
        }
        p.left[b] = x + w;
        x += w;
    }
    for (std::size_t k = 0; k < 2; ++k) p.arrowLeft[k] = p.left[info_id::kUndo + k] + w - 1 * px;
    p.lockLeft = p.left[info_id::kSave] + w;
    p.lockTop = p.top[0];
    return p;
}

HoverRect HoverRectOf(Single ribbonLeft, Single ribbonTop, Single left, Single top, Single width, Single height,
                      Single twipsPerPixel) {
    HoverRect r;
    r.left = nearest((ribbonLeft + left) / twipsPerPixel);
    r.top = nearest((ribbonTop + top) / twipsPerPixel);
    // The size is added to the already rounded edge, so left and right do not round apart: 405
    // twips at 15 to a pixel stay 27 pixels wide wherever the button stands.
    r.right = nearest(width / twipsPerPixel + r.left);
    r.bottom = nearest(height / twipsPerPixel + r.top);
    return r;
}

void SetToolbarHoverRects(ButtonInfoTable& table, const ToolbarPlacement& p, const ToolbarSizes& s, Single ribbonLeft,
                          Single ribbonTop) {
    for (std::size_t i = 0; i < std::size_t(kToolbarButtons); ++i)
        table.rect[i] =
            HoverRectOf(ribbonLeft, ribbonTop, p.left[i], p.top[i], s.buttonWidth, s.buttonHeight, s.twipsPerPixel);
    for (std::size_t k = 0; k < 2; ++k) {
        // Widens what the loop has just written, so it must follow the loop; because the loop
        // rewrites the entry, a repeated call does not widen it twice. An arrow of 180 twips adds
        // 12 pixels.
        HoverRect& r = table.rect[info_id::kUndo + k];
        r.right = nearest(s.arrowWidth[k] / s.twipsPerPixel + r.right);
    }
    // Replaces the loop's entry 11 and so must also come after it. The split buttons' entries, 24
    // and up, are left alone.
    table.rect[info_id::kLock] =
        HoverRectOf(ribbonLeft, ribbonTop, p.lockLeft, p.lockTop, s.lockWidth, s.buttonHeight, s.twipsPerPixel);
}

ToolbarCommand ToolbarCommandFor(int id, Integer chartType, Integer sideGraphPart) {
    using C = ToolbarCommand;
    // Indexed by toolbar id: 10 and 11 give insert and remove, although the info table describes
    // Trend and Lock Data under these ids.
    static const C commands[kToolbarButtons] = {
        C::fileNew,  C::fileOpen,    C::fileSave,       C::fileClose,   C::filePrint, C::cut,
        C::copy,     C::paste,       C::undo,           C::redo,        C::insert,    C::remove,
        C::maximize, C::scatterPlot, C::scaling,        C::titles,      C::labels,    C::coloursAndFonts,
        C::symbols,  C::graphText,   C::referenceLines, C::dataMissing, C::queryData, C::acceptData};
    // An id outside the table gives acceptData instead of reading past its end.
    const C command = id >= 0 && id < kToolbarButtons ? commands[id] : C::acceptData;
    const bool rangeShown =
        (chartType == chart_type::kSingleMeasurements || chartType == chart_type::kSubgroup) && sideGraphPart != 0;
    if (command == C::scaling && rangeShown) return C::rangeScaling;
    return command;
}

Integer FileMenuCodeFor(ToolbarCommand command) {
    switch (command) {
        case ToolbarCommand::fileNew: return -4;
        case ToolbarCommand::fileOpen: return -3;
        case ToolbarCommand::fileSave: return -1;
        case ToolbarCommand::fileClose: return -5;
        case ToolbarCommand::filePrint: return -6;
        default: return 0;
    }
}

bool LockedRefusesClick(int id) {
    using namespace info_id;
    // Undo and Redo are refused here but are not in LockedKeepsFace, so their faces may still
    // change while the data are locked.
    return id == kCut || id == kPaste || id == kUndo || id == kRedo || id == kDataMissing || id == kQueryData;
}

bool LockedKeepsFace(int id) {
    using namespace info_id;
    return id == kCut || id == kPaste || id == kDataMissing || id == kQueryData;
}

int ToolbarFaceCell(int id, bool pressedFace, bool locked, bool pareto) {
    using namespace info_id;
    // The locked cells ignore pressedFace. The cases name the same ids as LockedKeepsFace and have
    // to stay in step with it; other ids go on to their usual pair, such as 16 and 17 for Undo.
    if (locked) {
        switch (id) {
            case kCut: return 72;
            case kPaste: return 71;
            case kDataMissing: return 46;
            case kQueryData: return 47;
            default: break;
        }
    }
    if (id == kDataMissing && pareto) return 46;
    return 2 * id + (pressedFace ? 1 : 0);
}

bool OnButton(Single x, Single y, Single width, Single height) { return x >= 0 && y >= 0 && x <= width && y <= height; }

// Clears the armed press first, so whatever the outcome, an earlier press cannot run the command.
// Only a left press on the button arms it again.
FaceChange ToolbarPress::press(bool leftButton, bool onButton) {
    blnButtonPressed = false;
    if (!onButton) {
        const bool change = intButtonFace != 0;
        intButtonFace = 0;
        return change ? FaceChange::up : FaceChange::none;
    }
    // Another mouse button leaves the face as it is; the earlier press has already been dropped
    // above.
    if (!leftButton) return FaceChange::none;
    const bool change = intButtonFace != 1;
    intButtonFace = 1;
    blnButtonPressed = true;
    return change ? FaceChange::pressed : FaceChange::none;
}

FaceChange ToolbarPress::move(HeldButtons held, bool onButton) {
    if (held == HeldButtons::none) return FaceChange::none;
    // A further button held during the drag cancels the press for good: with the flag cleared,
    // going back to the left button alone does not bring it back.
    if (held == HeldButtons::other) {
        const bool change = intButtonFace == 1;
        intButtonFace = 0;
        blnButtonPressed = false;
        return change ? FaceChange::up : FaceChange::none;
    }
    // The flag stays set while the pointer is off the button, so dragging off shows the up face
    // and dragging back the pressed one.
    if (!blnButtonPressed) return FaceChange::none;
    const Integer wanted = onButton ? 1 : 0;
    if (intButtonFace == wanted) return FaceChange::none;
    intButtonFace = wanted;
    return onButton ? FaceChange::pressed : FaceChange::up;
}

void ToolbarPress::release(bool onButton) {
    intButtonFace = 0;
    // Can clear a press but never make one, so a release on the button without an armed press has
    // no effect.
    if (blnButtonPressed) blnButtonPressed = onButton;
}

bool ToolbarPress::click() {
    intButtonFace = 0;
    // Reading and clearing together let one press run the command at most once. Press, drag off
    // and release there gives false; dragging back before the release gives true.
    const bool runs = blnButtonPressed;
    blnButtonPressed = false;
    return runs;
}

}  // namespace vg
