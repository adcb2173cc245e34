// How large micro charts are and how they look (section "ThumbnailCharts"), the unit conversion
// of their dialog, and the dialog itself without its window.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "varigram/dialogs/logic/dialog_frame.h"

namespace vg {

// ---- The settings -----------------------------------------------------------------

inline constexpr const char* kMicroChartSection = "ThumbnailCharts";
inline constexpr const char* kMicroChartUnitKey = "OnScreenMeasurements-0cm1in2pix";
inline constexpr const char* kMicroChartLabelsKey = "Labels-0Split-1RHSOnly-2BothRHSAndLHS";
inline constexpr const char* kMakeWithWebPagesKey = "MakeWithWebPages";
inline constexpr const char* kToldForcedMakeWithWebPagesKey = "ToldForcedMakeWithWebPages";

// The units in which the dialog shows the size; the stored size is always pixels.
inline constexpr Integer kUnitCentimetres = 0;
inline constexpr Integer kUnitInches = 1;
inline constexpr Integer kUnitPixels = 2;

// The labels of micro charts.
inline constexpr Integer kLabelsSplit = 0;
inline constexpr Integer kLabelsLastOnly = 1;
inline constexpr Integer kLabelsFirstAndLast = 2;

struct MicroChartSettings {
    Long width = 117;  // pixels of a single-sized micro chart; the double-sized one is twice as large
    Long height = 93;
    Integer unit = kUnitCentimetres;
    bool singleSize = false;
    bool blackAndWhite = false;
    bool hideMeanIfRefLinesBW = false;
    Integer labels = kLabelsFirstAndLast;
    bool showFullTitle = true;
    bool showPointColours = true;
    bool makeWithWebPages = false;
    bool toldForcedMakeWithWebPages = false;
};

// The settings as stored, each with its default.
MicroChartSettings ReadMicroChartSettings();

// The unit the dialog shows sizes in: a stored unit that is none of the three is pixels, the
// unit in which ChangeSize leaves a value as it is.
Integer ReadMicroChartUnit();

// The MicroCharts menu's "Make MicroCharts with Web pages": ticked while the setting is on; a
// click switches it.
bool MakeWithWebPagesTicked();
void FlipMakeWithWebPages();

// ---- Units ------------------------------------------------------------------------

// Twips per pixel of the screen, across and down (15 at 96 dots per inch).
struct ScreenTwips {
    Single x = 15;
    Single y = 15;
};

// The value converted between units (0 cm, 1 inches, 2 pixels; any other leaves it as it is):
// pixels are rounded to whole ones, halves upwards; cm and inches to the decimals, as a
// number's text shows them.
Single ChangeSize(Single value, Integer intFromSize, Integer intToSize, bool blnWidthTrue_HeightFalse,
                  Integer intDecimalPlacesForReturnIfNotPixels, ScreenTwips twips);

// ---- The dialog -------------------------------------------------------------------

// The dialog's controls as values.
struct MicroChartsForm {
    std::string txtWidth;
    std::string txtHeight;
    Integer optSize = kUnitCentimetres;  // the unit selected
    bool chkSingleSizeAlso = false;
    bool chkBlackAndWhite = false;
    bool chkHideMeanIfRefLinesBW = false;
    Integer optLabels = kLabelsFirstAndLast;  // -1: none selected
    bool chkShowFullTitle = true;
    bool chkShowPointColours = true;
};

// What the dialog shows when it opens: the stored size in the stored unit.
MicroChartsForm LoadMicroChartsForm(ScreenTwips twips);

// A click on a unit: the shown size converted from the stored unit into the new one (an entry
// that is no number becomes 0), and the new unit stored at once.
void ChooseMicroChartsUnit(MicroChartsForm& form, Integer newUnit, ScreenTwips twips);

// OK: the width and height must be numbers and a label style chosen, each refusal with its
// message; then the size is stored in pixels with the options.
DialogOk MicroChartsOk(const MicroChartsForm& form, ScreenTwips twips);

// The largest width or height of a single-sized micro chart, in pixels.
inline constexpr Long kMicroChartMaximumPixels = 2000;

}  // namespace vg
