// The management-information panel: label and value pairs that the outside add-on
// "VgManInf" supplies for a chart, flowed into lines along the bottom of the chart picture in the
// add-on's own font and colours, and the one line the add-on gives for under the chart title.
// The chart tells the add-on what to report through its add-on data slot "VgManInf". The add-on
// object lives only for one call: created, asked, and released before the call returns.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"

namespace vg {

// Whether the panel is drawn for the working chart: it has data for the add-on, the add-on is
// there, has something for the data (request 0) and does not hide the panel (request "6").
bool IsManagementInfoShown();

// The line for under the chart title; "" when the chart, the add-on or its data give none.
std::string GetManagementInfoText();

// The panel's height within width, at most maxHeight (0 when there is nothing to show); unless
// measureOnly, the panel is drawn with its top left at the target's current position. Every
// line is drawn, also those below maxHeight: only the height returned is capped.
Single DrawManagementInfo(DrawingTarget& target, Single maxHeight, Single width, bool measureOnly);

// The panel's pairs and where each text goes: line (from 1) and x from the panel's left.
struct FlowedText {
    std::string text;
    bool label = true;
    Long line = 1;
    Single x = 0;
};
// Flows the texts into lines of width, with the gap after each text and a second gap after
// each value: a text wider than the width counts as the width; a text that would pass the
// width starts a new line (so a label and its value may end up on different lines). No pairs
// still take one line.
struct ManagementInfoFlow {
    std::vector<FlowedText> texts;
    Long lines = 1;
};
ManagementInfoFlow FlowManagementInfo(const DrawingTarget& target,
                                      const std::vector<std::pair<std::string, std::string>>& pairs, Single width,
                                      Single gap);

// Makes the chart drawing ask these three routines for the title line and the panel, and no
// longer.
void InstallManagementInfoDrawing();
void RemoveManagementInfoDrawing();

}  // namespace vg
