// The texts of the chart that the chart window edits where they are drawn: the main title, a
// point's label, the horizontal-axis title and the two vertical-axis titles, each found from the
// region of the click; and the box around the title.
#pragma once

#include <optional>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// The text of a region as the Text command edits it.
struct EditableChartText {
    Integer region = 0;
    Integer index = 0;  // the title line, the point of a label or the vertical-axis title's part
    std::string current;
    std::string name;  // "Main Title", "Label", ...
    std::string undoDescription;
    Integer undoKind = 0;
    // A changed label also changes what the main window shows.
    bool mainWindowSetsUpAgain = false;
};

// The text at the region: the title line titleLine (2), the label of the point (3), the
// horizontal-axis title (5), the vertical-axis title of the data chart (8) or of the lower
// chart (12); nothing for any other region, or for a label without a point.
std::optional<EditableChartText> EditableTextAt(const WorkingChart& chart, Integer region, Integer point,
                                                Integer titleLine);

// "Please edit the " + the name in lower case + " as required."
std::string TextEditPrompt(const EditableChartText& text);

// Whether the answer changes the text: an empty answer never clears it.
bool AnswerChangesText(const EditableChartText& text, const std::string& answer);
void StoreEditedText(WorkingChart& chart, const EditableChartText& text, const std::string& answer);

// The box around the title switched on or off.
void ToggleTitleBox(WorkingChart& chart);

}  // namespace vg
