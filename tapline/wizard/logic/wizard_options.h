// The data wizard's choices between fixed options (chart type with Pareto, the updating
// information), and what its window prepares from the link when it loads: the flashing of the
// preview, the list of start positions in the chart, and the data fields the chart type takes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "tapline/attachment/cls_data.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// ---- Chart type and Pareto ----------------------------------------------------------------

// The chart types the wizard tells apart, as the link holds them (CType).
inline constexpr Integer kUChart = -5;
inline constexpr Integer kPChart = -4;
inline constexpr Integer kSubGroupChart = -3;
inline constexpr Integer kSingleChart = -1;

inline constexpr int kChartTypeSubGroup = 0;
inline constexpr int kChartTypeP = 1;
inline constexpr int kChartTypeU = 2;
inline constexpr int kChartTypeOther = 3;

// The four chart-type options (at most one selected) and the Pareto check box.
struct ChartTypeChoice {
    std::array<bool, 4> option{};
    bool pareto = false;
};

// A click on a chart-type option (already selected): sets the Pareto box to suit it.
// threeOrMoreFields: the link's third data field is chosen.
void ChartTypeClicked(ChartTypeChoice& choice, int index, bool threeOrMoreFields);
// A click on the Pareto box (already changed): clears or changes the chart type to suit it; the
// choice can end with no chart type selected.
void ParetoClicked(ChartTypeChoice& choice, bool threeOrMoreFields);

// ---- Updating ----------------------------------------------------------------------------

// The information message on always reading from the first record (CR LF line breaks).
const std::string& IgnoreStartIndexInformation();

// ---- What the window prepares on loading -------------------------------------------------

// The flashing interval of the preview in milliseconds from the caret blink time of the desktop
// (the time the caret stays on): 0 counts as 500, less than 250 as 250; one and a half times
// that, rounded half to even, at most 32000.
Long FlashIntervalFromCaretBlink(Long blinkMilliseconds);

// The entries of the start-position list: "(n) label" for each point of the chart, then
// "(add to end)".
std::vector<std::string> StartPositionEntries(clsData& link);

// The link made ready for the steps: a new chart becomes single measurements without Pareto; a
// chart with data keeps its sample-size field apart (a Pareto chart's in the first data field,
// whose fields move down when it has none). Gives the number of data fields the chart type takes
// and the sample-size field.
struct PreparedFields {
    Integer dataFieldCount = 0;
    std::string sampleSizeField;
};
PreparedFields PrepareLinkForSteps(clsData& link, Integer maxDataIndex);

}  // namespace vg::tapline

#pragma GCC visibility pop
