/*
 * The titles half copies texts between the chart and five boxes, with index 0 of the chart's title
 * arrays for the data chart and 1 for the range chart. The Pareto half uses the shared redraw word
 * as its result, so the choice must be read before other code sets that word.
 */
#include "varigram/chartdialogs/logic/titles_and_pareto_forms.h"

#include "varigram/chartdialogs/logic/limits_and_scale_forms.h"
#include "varigram/commands/chart_command.h"
#include "varigram/model/core_state.h"
#include "varigram/undo/undo_payloads.h"

namespace vg {

TitlesView TitlesViewFor(const WorkingChart& c) {
    TitlesView view;
    view.rangePart = ChartHasRangePart(c);
    view.captions[2] = "Horizontal Axis";
    if (view.rangePart) {
        const std::string upper = ChartPartName(c, 0);
        const std::string lower = ChartPartName(c, 1);
        view.captions[0] = upper + " Title";
        view.captions[1] = upper + " Vertical Axis";
        view.captions[3] = lower + " Title";
        view.captions[4] = lower + " Vertical Axis";
        view.texts[3] = c.Title[1];
        view.texts[4] = c.VAxis[1];
    } else {
        // The range captions are filled even without a range part, but texts 3 and 4 stay empty.
        view.captions[0] = "Chart Title";
        view.captions[1] = "Vertical Axis Title";
        view.captions[3] = "Moving Range Chart Title";
        view.captions[4] = "Moving Range Chart Vertical Axis";
    }
    view.texts[0] = c.Title[0];
    view.texts[1] = c.VAxis[0];
    view.texts[2] = c.HAxisTitle;
    return view;
}

void MarkTitlesEdited() { workingChart().blnChartChanged = true; }

void TitlesCancel(bool changedAtOpen) { workingChart().blnChartChanged = changedAtOpen; }

DialogOk TitlesOk(const std::array<std::string, 5>& texts, bool changedAtOpen) {
    WorkingChart& c = workingChart();
    if (c.blnDataLocked) {
        TitlesCancel(changedAtOpen);
        return DialogOk::cancelled;
    }
    // The titles' OK leaves the changed and redraw flags as the edits left them; the command
    // still records the step and has the chart drawn with its new texts.
    const bool changed = c.blnChartChanged;
    const Integer redraw = coreState().blnNeedsRedraw;
    {
        ChartCommand command({.description = "Titles", .undoKind = kUndoTitles, .update = WindowUpdate::redrawOnly});
        // Without a range part the boxes 3 and 4 were given no chart text, so storing them would
        // wipe the range titles the chart still holds.
        if (ChartHasRangePart(c)) {
            c.Title[1] = texts[3];
            c.VAxis[1] = texts[4];
        }
        c.Title[0] = texts[0];
        c.VAxis[0] = texts[1];
        c.HAxisTitle = texts[2];
    }
    // The command has ended with the block above, so its effect on either flag is overwritten
    // here.
    c.blnChartChanged = changed;
    coreState().blnNeedsRedraw = redraw;
    return DialogOk::confirmed;
}

std::vector<ParetoCategoryEntry> ParetoCategoryEntries(const WorkingChart& c) {
    std::vector<ParetoCategoryEntry> entries;
    // At most 18 categories are listed: a ParetoNumber of 20 gives the entries 1 to 18.
    for (Integer i = 1; i <= c.ParetoNumber && i <= 18; ++i) entries.push_back({c.ParetoNames[i], i});
    return entries;
}

void BeginParetoCategoryChoice() { coreState().blnNeedsRedraw = kNoParetoCategory; }

void ChooseParetoCategory(Integer category) { coreState().blnNeedsRedraw = category; }

std::optional<Integer> ChosenParetoCategory(const WorkingChart& c) {
    const Integer chosen = coreState().blnNeedsRedraw;
    // Categories count from 1, so both 0 and the -1 set at the start mean no choice.
    if (chosen < 1 || chosen > c.ParetoNumber) return std::nullopt;
    return chosen;
}

}  // namespace vg
