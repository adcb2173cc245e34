// The ribbon's picture buttons without their window: the table of titles, descriptions and hover
// rectangles by info id, the places of the toolbar's buttons, the command each one runs, the
// faces it shows, and the press state that decides whether a release runs the command.
#pragma once

#include <array>
#include <string>

#include "runtime/basic_types.h"
#include "runtime/twips.h"

namespace vg {

// Every picture button of the ribbon has an info id 0 to 28: the toolbar buttons 0 to 23 (10 and
// 11 stand for the trend and lock buttons, whose own buttons are hidden), the split buttons 24 to 28.
inline constexpr int kInfoIds = 29;
inline constexpr int kToolbarButtons = 24;
namespace info_id {
inline constexpr int kNew = 0;
inline constexpr int kOpen = 1;
inline constexpr int kSave = 2;
inline constexpr int kClose = 3;
inline constexpr int kPrint = 4;
inline constexpr int kCut = 5;
inline constexpr int kCopy = 6;
inline constexpr int kPaste = 7;
inline constexpr int kUndo = 8;
inline constexpr int kRedo = 9;
inline constexpr int kTrend = 10;
inline constexpr int kLock = 11;
inline constexpr int kMaximize = 12;
inline constexpr int kScatterPlot = 13;
inline constexpr int kScales = 14;
inline constexpr int kTitles = 15;
inline constexpr int kLabels = 16;
inline constexpr int kColoursAndFonts = 17;
inline constexpr int kSymbols = 18;
inline constexpr int kGraphText = 19;
inline constexpr int kReferenceLines = 20;
inline constexpr int kDataMissing = 21;
inline constexpr int kQueryData = 22;
inline constexpr int kAcceptData = 23;
inline constexpr int kFirstSplit = 24;
}  // namespace info_id

// A hover rectangle in pixels of the window's client area: left and top belong to it, right and
// bottom do not.
struct HoverRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const HoverRect&) const = default;
};

struct ButtonInfoTable {
    std::array<std::string, kInfoIds> title;
    std::array<std::string, kInfoIds> info;  // the status bar's description
    std::array<HoverRect, kInfoIds> rect;
    // The descriptions that get a suffix at run time are rebuilt from these copies.
    std::string saveBase, undoBase, redoBase;
};
ButtonInfoTable MakeButtonInfoTable();

// ---- Places (twips) -------------------------------------------------------------------------

// The edit box's panel on the data-entry row, with Data Missing and Query Data before it.
inline constexpr Single kEditPanelLeft = 975;
// The undo and redo list arrows beside Undo and Redo.
inline constexpr Single kListArrowWidth = 180;

struct ToolbarSizes {
    Single buttonWidth = 405, buttonHeight = 405;
    Single lockWidth = 405;              // the lock button stands in the gap between Save and Close
    std::array<Single, 2> arrowWidth{};  // the undo and redo list arrows
    Single editPanelLeft = 0;            // the edit box's panel, which Data Missing and Query Data precede
    Single toolbarTop = 60;              // the toolbar row
    Single dataRowTop = 585;             // the data-entry row
    Single twipsPerPixel = kScreenTwipsPerPixel;
};
struct ToolbarPlacement {
    std::array<Single, kToolbarButtons> left{};
    std::array<Single, kToolbarButtons> top{};
    std::array<Single, 2> arrowLeft{};
    Single lockLeft = 0, lockTop = 0;
};
ToolbarPlacement PlaceToolbar(const ToolbarSizes& sizes);

// The hover rectangle of a control at left, top (twips, within the ribbon at ribbonLeft,
// ribbonTop) of the size given.
HoverRect HoverRectOf(Single ribbonLeft, Single ribbonTop, Single left, Single top, Single width, Single height,
                      Single twipsPerPixel);
// Entries 0 to 23 from the toolbar's buttons, the list arrows joined to Undo and Redo, entry 11
// the lock button's place.
void SetToolbarHoverRects(ButtonInfoTable& table, const ToolbarPlacement& placement, const ToolbarSizes& sizes,
                          Single ribbonLeft, Single ribbonTop);

// ---- Commands and faces ---------------------------------------------------------------------

enum class ToolbarCommand {
    fileNew,
    fileOpen,
    fileSave,
    fileClose,
    filePrint,
    cut,
    copy,
    paste,
    undo,
    redo,
    insert,
    remove,
    maximize,
    scatterPlot,
    scaling,
    rangeScaling,
    titles,
    labels,
    coloursAndFonts,
    symbols,
    graphText,
    referenceLines,
    dataMissing,
    queryData,
    acceptData,
};
// Scales opens the range chart's scaling while a single-measurements or sub-group chart's side
// graph shows its range chart (chart part 1).
ToolbarCommand ToolbarCommandFor(int id, Integer chartType, Integer sideGraphPart);
// The File menu's code that a file button hands to the menu (-4 New, -3 Open, -1 Save, -5 Close,
// -6 Print Graph; FileItemForCode gives the item it stands for); 0 for other commands.
Integer FileMenuCodeFor(ToolbarCommand command);

// While the data are locked these buttons do nothing when clicked, and these keep their locked
// faces through presses and moves.
bool LockedRefusesClick(int id);
bool LockedKeepsFace(int id);

// The cell of the picture strip a toolbar button shows: 2 * id up, 2 * id + 1 pressed; locked
// Cut, Paste, Data Missing and Query Data show their locked cells, and Data Missing its
// unavailable cell on a Pareto chart.
int ToolbarFaceCell(int id, bool pressedFace, bool locked, bool pareto);

// ---- Pressing and releasing -----------------------------------------------------------------

enum class FaceChange { none, up, pressed };
enum class HeldButtons { none, leftOnly, other };

// Whether a position in twips lies on a button of the size, both edges included.
bool OnButton(Single x, Single y, Single width, Single height);

// The press of a toolbar button: the command runs on the release only when the press was made with
// the left button and the release lies on the button.
struct ToolbarPress {
    bool blnButtonPressed = false;
    Integer intButtonFace = 0;  // 1 the pressed face is shown, 0 the up face

    FaceChange press(bool leftButton, bool onButton);
    FaceChange move(HeldButtons held, bool onButton);
    // The up face is loaded; the press holds only when the release lies on the button.
    void release(bool onButton);
    // The click after the release: the up face, and whether the command runs.
    bool click();
};

}  // namespace vg
