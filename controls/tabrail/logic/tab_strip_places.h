// Where the parts of the chart tab strip stand, in twips of the strip: the names area on the left
// (the tabs, or the list under its line slider), the trim row under the names, and at the right
// end the options panel with its toggle button. The design places below are the starting point;
// the arrangement moves the panel to the strip's right end and sizes the names area.
#pragma once

#include <array>

#include "runtime/basic_types.h"

namespace vg::tabrail {

struct TwipsRect {
    Single left = 0;
    Single top = 0;
    Single width = 0;
    Single height = 0;
    Single right() const { return left + width; }
    Single bottom() const { return top + height; }
};

// Display types and name sources.
inline constexpr Long dt_Tabs = 0;
inline constexpr Long dt_List = 1;
inline constexpr Long dt_Combo = 2;
inline constexpr Long cn_FileNames = 0;
inline constexpr Long cn_ChartTitles = 1;

// The letters box is narrow while idle and wide while it has the focus or the pointer.
inline constexpr Single kLettersBoxIdleWidth = 390;
inline constexpr Single kLettersBoxWideWidth = 1005;

struct TabStripPlaces {
    TwipsRect tabStrip{0, 0, 5895, 375};
    TwipsRect picSlider{5040, 1680, 1815, 120};
    TwipsRect TreeView1{720, 1440, 2415, 855};
    TwipsRect imgTabs{3240, 405, 240, 240};
    TwipsRect chkTabsLineSlider{6240, 0, 225, 375};
    TwipsRect chkTabsAbbreviate{6600, 0, 1335, 375};
    TwipsRect cmbTabsAbbrNumber{7440, 0, kLettersBoxIdleWidth, 330};
    TwipsRect chkTabsTrim{8040, 0, 1335, 375};
    TwipsRect lblDisplayStyle{6870, 420, 945, 195};
    std::array<TwipsRect, 3> optTabsListCombo{{{7920, 375, 495, 375}, {8400, 375, 495, 375}, {8880, 375, 495, 375}}};
    TwipsRect fraChartNames{6240, 750, 3135, 375};
    // In the frame.
    TwipsRect lblChartNames{720, 45, 1275, 195};
    std::array<TwipsRect, 2> optChartNames{{{2160, 0, 495, 375}, {2640, 0, 495, 375}}};
};

// The arrangement when the strip is width twips wide: the panel at the right end, the toggle
// button at the strip's right end (panel hidden) or left of the panel (shown), the names area
// up to the toggle button. The letters box takes the place that the abbreviation button's look
// gives it (drawn pressed while abbreviation is on).
void ArrangeOnResize(TabStripPlaces& places, Single width, bool panelShown, bool abbreviateOn, Single twipsPerPixelX,
                     Single twipsPerPixelY);

// The letters box inside the right end of the abbreviation button, moving with its pressed look;
// its left edge is where the narrow box stands, and the wide box reaches further right.
void PlaceLettersBox(TabStripPlaces& places, bool pressedLook, Single twipsPerPixelX, Single twipsPerPixelY);

// The height of one line of the list: the text height of the strip's font, at least 16 pixels.
Single ListLineHeight(Single textHeight, Single twipsPerPixelY);

// The list under its line slider, both as wide as the names area, with room for the lines.
void PlaceList(TabStripPlaces& places, Integer lines, Single textHeight, Single twipsPerPixelY);

// The height the strip asks for: the names (the slider and list, or the tabs), the trim row, and
// while the panel is shown at least the panel's bottom.
Single SuggestedHeight(const TabStripPlaces& places, bool listShown, bool trimRowShown, bool panelShown);

// The trim row under the names: the left text from 30 twips, the middle label after it with the
// picture over its middle, the right text after the middle label. Widths are the labels' own.
struct TrimRow {
    Single top = 0;
    Single leftTextLeft = 30;
    Single middleLeft = 0;
    Single pictureLeft = 0;
    Single rightTextLeft = 0;
};
TrimRow PlaceTrimRow(const TabStripPlaces& places, bool listShown, Single leftTextWidth, Single middleWidth);

}  // namespace vg::tabrail
