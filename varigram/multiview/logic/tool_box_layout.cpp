/*
 * Holds the geometry and texts of the tool box's sample chart and the rules for placing the box.
 * ChartPositionAt turns a point into a region number, which then selects the tool tip and the
 * marks for hovering and choosing. RegionsOfOption goes the other way, from an option to the
 * regions it concerns.
 */
#include "varigram/multiview/logic/tool_box_layout.h"

namespace vg {

namespace {

// The margin that a saved position must keep inside the screen.
constexpr Single kInsideScreenTwips = 240;

}  // namespace

const std::array<SampleRegion, kChartPositions>& SampleChartRegions() {
    // The order is part of the contract: an entry's index is returned as its region number and
    // compared with the kPosition constants, so entries must not be rearranged alone.
    static const std::array<SampleRegion, kChartPositions> regions = {{
        {95, 3, 193, 23},      // title
        {3, 25, 18, 100},      // scale titles
        {23, 34, 42, 93},      // scale numbers
        {47, 93, 274, 147},    // labels
        {103, 150, 186, 165},  // label titles
        {3, 165, 59, 220},     // statistics
    }};
    return regions;
}

std::optional<Integer> ChartPositionAt(int x, int y) {
    const auto& regions = SampleChartRegions();
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const SampleRegion& r = regions[i];
        const int width = r.right - r.left + 1;
        const int height = r.bottom - r.top + 1;
        // The width counts both edge columns and the far edge is included, so the title answers
        // for x 95 to 194 and y 3 to 24. The regions stay apart even so, and a point matches one
        // at most.
        if (r.left <= x && x <= r.left + width && r.top <= y && y <= r.top + height) return Integer(i);
    }
    return std::nullopt;
}

RegionMark ChosenRegionMark(Integer region) {
    return region == kPositionLabels ? RegionMark::horizontalLines : RegionMark::diagonalCross;
}

RegionMark HoverRegionMark(Integer region) {
    // Only the title looks different under the pointer; other regions show the mark they get when
    // chosen.
    if (region == kPositionTitle) return RegionMark::solid;
    return ChosenRegionMark(region);
}

std::string ChartPositionToolTip(std::optional<Integer> region) {
    if (!region) return "";
    switch (*region) {
        case kPositionTitle: return "Click to show options for the titles' appearance";
        case kPositionScaleTitles: return "Click to show or hide the scale titles";
        case kPositionScaleNumbers: return "Click to show or hide the scale numbers";
        case kPositionLabels: return "Click to show the labels horizontally";
        case kPositionLabelTitles: return "Click to show or hide the labels titles";
        case kPositionStatistics: return "Click to show or hide the stats";
        default: return "";
    }
}

std::vector<Integer> RegionsOfOption(ToolBoxOption option) {
    switch (option) {
        case ToolBoxOption::harmoniseScales: return {kPositionScaleNumbers};
        case ToolBoxOption::minimumTitleSize: return {kPositionTitle};
        case ToolBoxOption::minimumOtherSize:
            return {kPositionScaleTitles, kPositionScaleNumbers, kPositionLabels, kPositionLabelTitles,
                    kPositionStatistics};
    }
    return {};
}

bool SavedToolBoxPositionUsable(Single leftTwips, Single topTwips, Single screenWidthTwips, Single screenHeightTwips) {
    // With a screen 15360 twips wide, a left of 15120 is still usable and 15121 is not.
    return !(leftTwips > screenWidthTwips - kInsideScreenTwips || topTwips > screenHeightTwips - kInsideScreenTwips);
}

ToolBoxPosition ToolBoxBesideChartWindow(int windowLeft, int windowWidth, int clientTop, int toolBoxWidth) {
    // Aligns the right edges: a window at 100, 800 wide, puts a box of 200 at 700.
    return {windowLeft + windowWidth - toolBoxWidth, clientTop};
}

}  // namespace vg
