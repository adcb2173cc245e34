// The titles dialog and the Pareto category dialog without their windows.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/dialogs/logic/dialog_frame.h"
#include "varigram/model/working_chart.h"

namespace vg {

// ---- Titles -----------------------------------------------------------------------

// The five boxes in order: title and vertical axis of the data chart, horizontal axis, title and
// vertical axis of the range chart (shown only for a chart with a range part).
struct TitlesView {
    std::array<std::string, 5> captions;
    std::array<std::string, 5> texts;
    bool rangePart = false;
};
TitlesView TitlesViewFor(const WorkingChart& chart);

// An edit of any box marks the chart as changed at once; Cancel puts the flag back as it was
// when the dialog opened.
void MarkTitlesEdited();
void TitlesCancel(bool changedAtOpen);

// OK records the undo step "Titles" (also without an edit) and stores the texts as typed; the
// changed flag keeps what the edits made of it. Cancelled while the data are locked.
DialogOk TitlesOk(const std::array<std::string, 5>& texts, bool changedAtOpen);

// ---- Pareto category --------------------------------------------------------------

// The result word before a choice: no category chosen.
inline constexpr Integer kNoParetoCategory = -1;

struct ParetoCategoryEntry {
    std::string name;
    Integer category = 0;
};
// The chart's categories in category order.
std::vector<ParetoCategoryEntry> ParetoCategoryEntries(const WorkingChart& chart);

// The dialog hands its result back in the redraw word: -1 while it is open and after Cancel,
// the chosen category on OK.
void BeginParetoCategoryChoice();
void ChooseParetoCategory(Integer category);
// The category chosen, or nothing when the word holds no category of the chart.
std::optional<Integer> ChosenParetoCategory(const WorkingChart& chart);

}  // namespace vg
