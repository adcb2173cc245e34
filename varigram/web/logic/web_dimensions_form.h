// The web page dimensions dialog without its window: the image size from the current screen
// less two reductions, or a table of up to ten screen sizes with their image sizes, and the
// options of the pages made from them.
#pragma once

#include <array>
#include <string>

#include "varigram/dialogs/logic/dialog_frame.h"
#include "varigram/web/logic/web_sizes.h"

namespace vg {

inline constexpr int kDimensionRows = 10;

// Columns of a row of the table, as the grid numbers them (column 0 holds the row's number).
inline constexpr int kScreenWidthColumn = 1;
inline constexpr int kScreenHeightColumn = 2;
inline constexpr int kJpegWidthColumn = 3;
inline constexpr int kJpegHeightColumn = 4;

struct DimensionsRow {
    std::array<std::string, 4> cells;  // screen width, screen height, image width, image height, as typed
    bool inUse = false;

    std::string& cell(int column) { return cells[static_cast<std::size_t>(column - 1)]; }
    const std::string& cell(int column) const { return cells[static_cast<std::size_t>(column - 1)]; }
};

struct WebDimensionsForm {
    bool currentScreenSize = true;  // optCurrentScreenSize; false: optSetDimensionsForScreens
    std::string txtHorizReduction = "45";
    std::string txtVertReduction = "187";
    bool chkAutoCalcPicDimns = true;
    bool chkAutoDetectScreenDimension = false;
    bool chkMOTW = false;
    bool chkHideResizingButtons = false;
    bool chkReduceFont = true;
    bool chkEnlargeFont = false;
    std::array<DimensionsRow, kDimensionRows> rows;  // grid rows 1 to 10
    int cmbDefault = 1;                              // 0 "(no default)", else the grid row of the default size
    // The stored older percentage keys: the dialog says how sizes are worked out now.
    bool percentagesStored = false;

    DimensionsRow& row(int gridRow) { return rows[static_cast<std::size_t>(gridRow - 1)]; }
    const DimensionsRow& row(int gridRow) const { return rows[static_cast<std::size_t>(gridRow - 1)]; }
};

// What the dialog shows when it opens: the stored sizes ticked "In Use" in the first rows, then
// the suggested screen sizes that no stored size has (the current screen first), sorted by size.
WebDimensionsForm LoadWebDimensionsForm(ScreenPixels screen);

// Sorts the rows by image area (screen area where a row has no image size; rows with neither
// last); equal rows keep their order, and the default mark and the ticks move with their rows.
void OrderGridRowsBySize(WebDimensionsForm& form);

// In table mode with automatic sizes: each row's image size is its screen size less the
// reductions (an empty reduction is 0); a row whose screen size or reduction is no number gets
// none.
void CalculateJpegDimensions(WebDimensionsForm& form);

// The text of lblCurrentDimensions, and (in current-screen mode) of lblCurrentJpegDimensions.
std::string CurrentDimensionsText(ScreenPixels screen);
std::string CurrentJpegDimensionsText(const WebDimensionsForm& form, ScreenPixels screen);

// The last column whose cells can be typed in: the screen size only while the image sizes are
// worked out.
int LastEditableColumn(const WebDimensionsForm& form);

// Unticking the screen detection unticks the Mark of the Web.
void AutoDetectScreenDimensionClicked(WebDimensionsForm& form);

// OK: the reductions and, in table mode, the table are checked first, each refusal with its
// message, so that a refusal writes nothing; then the options, the mode and (table mode) the
// rows in use, sorted, with the end mark and the default's place among them.
DialogOk WebDimensionsOk(WebDimensionsForm& form);

}  // namespace vg
