// The several-charts tool box without its window: the six parts of a cell on its sample chart
// (the regions the user clicks to hide or show them), their marks and tips, the parts an option
// button acts on, and where the chart window puts a tool box.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

// The parts of a cell, also the indexes of IsChartPositionSelected.
inline constexpr Integer kPositionTitle = 0;
inline constexpr Integer kPositionScaleTitles = 1;
inline constexpr Integer kPositionScaleNumbers = 2;
inline constexpr Integer kPositionLabels = 3;
inline constexpr Integer kPositionLabelTitles = 4;
inline constexpr Integer kPositionStatistics = 5;
inline constexpr int kChartPositions = 6;

// A region of the sample chart in its pixels, every edge inclusive.
struct SampleRegion {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
const std::array<SampleRegion, kChartPositions>& SampleChartRegions();

// The lowest region whose mark holds the point; the mark is right - left + 1 wide and tests its
// far edges inclusively, so the column right + 1 and the row bottom + 1 still belong to it.
// None outside every mark.
std::optional<Integer> ChartPositionAt(int x, int y);

// How a region's mark looks: no fill (not chosen), hatched (chosen: horizontal lines for the
// labels, which are then drawn horizontally, a diagonal cross for the rest), or the solid fill
// of the mark shown while the pointer is over the region or over an option that acts on it.
enum class RegionMark { none, horizontalLines, diagonalCross, solid };
RegionMark ChosenRegionMark(Integer region);
RegionMark HoverRegionMark(Integer region);

// The sample chart's tip over a region; empty outside every region.
std::string ChartPositionToolTip(std::optional<Integer> region);

// The regions marked while the pointer is over an option button.
enum class ToolBoxOption { harmoniseScales, minimumTitleSize, minimumOtherSize };
std::vector<Integer> RegionsOfOption(ToolBoxOption option);

// ---- Where a tool box goes -------------------------------------------------------

// A saved position counts only while the tool box's top-left corner lies at least 240 twips
// inside the screen's right and bottom edges.
bool SavedToolBoxPositionUsable(Single leftTwips, Single topTwips, Single screenWidthTwips, Single screenHeightTwips);

// Otherwise its right edge goes on the chart window's right edge, its top just below the chart
// window's title bar and menu bar (where the window's client area starts).
struct ToolBoxPosition {
    int left = 0;
    int top = 0;
    bool operator==(const ToolBoxPosition&) const = default;
};
ToolBoxPosition ToolBoxBesideChartWindow(int windowLeft, int windowWidth, int clientTop, int toolBoxWidth);

}  // namespace vg
