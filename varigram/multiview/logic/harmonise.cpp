/*
 * Suggests common scales for the open charts and applies the chosen settings of the current chart
 * to them all. Other charts are reached through the one working chart: a slot is loaded into it,
 * changed or measured there, and stored back only if the change is to last. Both
 * SuggestHarmonisedScales and HarmoniseOpenCharts therefore store the current chart before the
 * first load and load it again afterwards. RefuseHarmonise checks the choices without changing a
 * chart, and belongs before HarmoniseOpenCharts, which does not call it.
 */
#include "varigram/multiview/logic/harmonise.h"

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/addons/call/symbols_significance.h"
#include "varigram/commands/chart_command.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/part_scale.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/recalculate.h"
#include "varigram/stats/scale.h"
#include "varigram/stats/scale_text.h"

namespace vg {

namespace {

// What harmonising takes from the current chart.
struct Model {
    PartScale scales[2];  // each part's, copied whole
    Integer decimals[4] = {};
    WorkingChart coloursAndFonts;
};

const char* partWords(Integer part, bool suggested) {
    if (part == 0)
        return suggested ? "Suggested scales for the &main (or 'means') chart are"
                         : "Scales for the &main (or 'means') chart are";
    return suggested ? "Suggested scales for the (moving) &ranges chart are, where applicable, "
                     : "Scales for the (moving) &ranges chart are, where applicable, ";
}

// Makes the chosen changes to one chart. The recalculation comes after them because the limits
// depend on the scales and bounds set above it.
void applyTo(WorkingChart& chart, const HarmoniseChoices& choices, const Model& model) {
    if (choices.scales) {
        for (Integer g = 0; g <= 1; ++g) model.scales[g].Into(chart, g);
        // Ticked and clear force the direction; the mixed state matches neither test, so each
        // chart keeps its own.
        if (choices.reversal == ReversalState::ticked) chart.blnScaleReversed = true;
        if (choices.reversal == ReversalState::clear) chart.blnScaleReversed = false;
    }
    if (choices.limits) ApplyControlLimitMaxMin(chart, choices.limitMaximum, choices.limitMinimum);
    if (choices.numberFormat)
        for (Integer k = 1; k <= 4; ++k) chart.DecPl[k] = model.decimals[k - 1];
    if (choices.dashboardSymbols) ApplyDashboardSymbolSettings(chart, choices.symbolSettings);
    ApplyTextChanges(chart, choices.textChanges, choices.caseSensitive);
    if (choices.coloursAndFonts) CopyColoursAndFonts(model.coloursAndFonts, chart);
    // The limits follow the bounds; the scales stay as harmonised.
    ResumeNext step;
    step.step([&] { RecalculateWithAutoScales(chart, kRecalcLimits); });
    chart.blnChartChanged = true;
}

}  // namespace

// Lists the occupied slots in ascending order, counted from 0.
std::vector<Integer> OpenChartSlots() {
    std::vector<Integer> slots;
    const ChartSlotArray& all = ChartSlots();
    for (Long i = 0; i < all.size(); ++i)
        if (!IsChartSlotFree(Integer(i))) slots.push_back(Integer(i));
    return slots;
}

HarmoniseSuggestions SuggestHarmonisedScales() {
    HarmoniseSuggestions s;
    const Integer current = coreState().intCurrentChartSlot;
    // The loop below overwrites the working chart, so the current chart's latest state has to be
    // in its slot first.
    StoreChartInSlot(current);
    int reversed = 0, notReversed = 0;
    Single maximum[2] = {0, 0}, minimum[2] = {0, 0};
    for (const Integer slot : OpenChartSlots()) {
        ResumeNext chartStep;
        chartStep.step([&] {
            LoadChartFromSlot(slot);
            WorkingChart& c = workingChart();
            (c.blnScaleReversed ? reversed : notReversed) += 1;
            // Leaves this chart's step only. The chart has already been counted for the reversal
            // but adds nothing to the ranges.
            if (!CheckSplits(c)) return;
            for (Integer g = 0; g <= 1; ++g) {
                // The part is switched on the working chart for the calculation; nothing is stored
                // back, so the slots keep their own part and scales.
                c.GType = g;
                RecalculateWithAutoScales(c, 0);
                // Equal ends mean that no range has been found yet, so this chart's range is taken
                // whole. Otherwise the range widens: 0 to 10 followed by -5 to 8 gives -5 to 10.
                if (maximum[g] == minimum[g]) {
                    maximum[g] = c.Maxx[g];
                    minimum[g] = c.Minx[g];
                } else {
                    maximum[g] = std::max(maximum[g], c.Maxx[g]);
                    minimum[g] = std::min(minimum[g], c.Minx[g]);
                }
            }
        });
    }
    // The suggestion as the scale would round it, worked out on the current chart and then
    // thrown away with it.
    LoadChartFromSlot(current);
    // Remembered because the loop below sets GType to each part in turn.
    const Integer part = workingChart().GType;
    for (Integer g = 0; g <= 1; ++g) {
        WorkingChart& c = workingChart();
        c.GType = g;
        // Both ends are marked automatic before CalculateScale, with the collected extremes as its
        // starting values; the results are read back from the same fields.
        c.blnMaxScaleValueAuto[g] = c.blnMinScaleValueAuto[g] = true;
        c.sngMaxScaleValue[g] = maximum[g];
        c.sngMinScaleValue[g] = minimum[g];
        ResumeNext scaleStep;
        scaleStep.step([&] { CalculateScale(c); });
        s.scales[g] = {c.sngMaxScaleValue[g], c.sngMinScaleValue[g], c.pt[g]};
    }
    // Drops the trial scales by loading the stored chart over them.
    LoadChartFromSlot(current);
    workingChart().GType = part;
    // No reversed chart gives clear, also when no chart is open; no unreversed one gives ticked.
    // Two reversed among five give mixed.
    s.reversal = reversed == 0 ? ReversalState::clear : notReversed == 0 ? ReversalState::ticked : ReversalState::mixed;
    return s;
}

std::string SuggestedScalesLabel(Integer part, const SuggestedScale& scale) {
    return std::string(partWords(part, true)) + " from " + FormatScaleNumber(scale.minimum, scale.pt) + " to " +
           FormatScaleNumber(scale.maximum, scale.pt);
}

// Describes the scales as the chart holds them now. Each end is judged separately, so one may read
// (auto) while the other shows a number.
std::string ChangedScalesLabel(Integer part, const WorkingChart& c) {
    const auto end = [&](bool automatic, Single value) {
        return automatic ? std::string("(auto)") : FormatScaleNumber(value, c.pt[part]);
    };
    return std::string(partWords(part, false)) + " from " +
           end(c.blnMinScaleValueAuto[part], c.sngMinScaleValue[part]) + " to " +
           end(c.blnMaxScaleValueAuto[part], c.sngMaxScaleValue[part]);
}

// Returns three outcomes in two layers: blank text gives an outer value with nothing inside (no
// bound), a number gives that number, and unreadable text gives an empty outer value.
std::optional<std::optional<Single>> ReadLimitBound(const std::string& text) {
    if (Trim(text).empty()) return std::optional<Single>();
    if (!IsNumeric(text)) return std::nullopt;
    return std::optional<Single>(CSng(text));
}

void ApplyControlLimitMaxMin(WorkingChart& chart, const std::string& maximum, const std::string& minimum) {
    // Unreadable text is treated as no bound here, the same as blank; telling the two apart is
    // left to RefuseHarmonise.
    const std::optional<Single> top = ReadLimitBound(maximum).value_or(std::nullopt);
    const std::optional<Single> bottom = ReadLimitBound(minimum).value_or(std::nullopt);
    // A blank bound switches the limit's use off but leaves the old number in the chart.
    chart.blnUclMaximumUsed = top.has_value();
    if (top) chart.sngUclMaximum = *top;
    chart.blnLclMinimumUsed = bottom.has_value();
    if (bottom) chart.sngLclMinimum = *bottom;
    // A single-measurements chart bounded by 100 and 0 shows percentages; other charts keep
    // what they had.
    if (top == Single(100) && bottom == Single(0) && chart.CType == chart_type::kSingleMeasurements) chart.Percent = -1;
}

std::string DashboardSymbolSettings(const WorkingChart& chart) {
    return FindAddOnDataSlot(chart, kSymbolsAddOnName).data;
}

void ApplyDashboardSymbolSettings(WorkingChart& chart, const std::string& settings) {
    // Slot 0 means not found. The chart's existing entry is reused first, then a free slot is
    // tried; with neither, the chart is left unchanged.
    Integer slot = FindAddOnDataSlot(chart, kSymbolsAddOnName).slot;
    if (slot == 0) slot = FindFreeAddOnDataSlot(chart);
    if (slot == 0) return;
    // Empty settings remove the whole entry, name included, instead of storing a name with no
    // data.
    if (settings.empty()) {
        chart.strDLLInfoString[slot].clear();
        return;
    }
    // The entry is the add-on's name, a TAB and then the settings.
    chart.strDLLInfoString[slot] = Trim(kSymbolsAddOnName) + "\t" + settings;
}

// Copies from f to t, field by field, so that the data, titles and scales of t are untouched. A
// new colour or font field must be added here to be harmonised.
void CopyColoursAndFonts(const WorkingChart& f, WorkingChart& t) {
    t.TitleCol = f.TitleCol;
    t.VAxisCol = f.VAxisCol;
    t.HAxisCol = f.HAxisCol;
    t.LAxisCol = f.LAxisCol;
    t.HAxLCol = f.HAxLCol;
    t.AxesCol = f.AxesCol;
    t.LineCol = f.LineCol;
    t.UclCol = f.UclCol;
    t.LclCol = f.LclCol;
    t.MxCol = f.MxCol;
    t.SymbCol = f.SymbCol;
    t.DPCol = f.DPCol;
    t.GridCol = f.GridCol;
    // Of the reference line colours only the one at (1, 1) is carried over.
    t.lngRefLineColour(1, 1) = f.lngRefLineColour(1, 1);
    // Copies one font's six properties. The arguments go by position and the four Integer flags
    // share a type, so a swapped pair would still compile.
    const auto font = [](const std::string& fn, Single fs, Integer b, Integer i, Integer u, Integer s, std::string& tn,
                         Single& ts, Integer& tb, Integer& ti, Integer& tu, Integer& tst) {
        tn = fn;
        ts = fs;
        tb = b;
        ti = i;
        tu = u;
        tst = s;
    };
    font(f.TitleFName, f.TitleFSize, f.TitleFBold, f.TitleFItalic, f.TitleFUnder, f.TitleFStrike, t.TitleFName,
         t.TitleFSize, t.TitleFBold, t.TitleFItalic, t.TitleFUnder, t.TitleFStrike);
    font(f.VAxisFName, f.VAxisFSize, f.VAxisFBold, f.VAxisFItalic, f.VAxisFUnder, f.VAxisFStrike, t.VAxisFName,
         t.VAxisFSize, t.VAxisFBold, t.VAxisFItalic, t.VAxisFUnder, t.VAxisFStrike);
    font(f.LAxisFName, f.LAxisFSize, f.LAxisFBold, f.LAxisFItalic, f.LAxisFUnder, f.LAxisFStrike, t.LAxisFName,
         t.LAxisFSize, t.LAxisFBold, t.LAxisFItalic, t.LAxisFUnder, t.LAxisFStrike);
    font(f.HAxisFName, f.HAxisFSize, f.HAxisFBold, f.HAxisFItalic, f.HAxisFUnder, f.HAxisFStrike, t.HAxisFName,
         t.HAxisFSize, t.HAxisFBold, t.HAxisFItalic, t.HAxisFUnder, t.HAxisFStrike);
    font(f.HAxLFName, f.HAxlFSize, f.HAxlFBold, f.HAxlFItalic, f.HAxlFUnder, f.HAxlFStrike, t.HAxLFName, t.HAxlFSize,
         t.HAxlFBold, t.HAxlFItalic, t.HAxlFUnder, t.HAxlFStrike);
    font(f.StatsFName, f.StatsFSize, f.StatsFBold, f.StatsFItalic, f.StatsFUnder, f.StatsFStrike, t.StatsFName,
         t.StatsFSize, t.StatsFBold, t.StatsFItalic, t.StatsFUnder, t.StatsFStrike);
    font(f.GTextFName, f.GTextFSize, f.GTextFBold, f.GTextFItalic, f.GTextFUnder, f.GTextFStrike, t.GTextFName,
         t.GTextFSize, t.GTextFBold, t.GTextFItalic, t.GTextFUnder, t.GTextFStrike);
    t.StatsCol = f.StatsCol;
    t.StatsUseCol = f.StatsUseCol;
    t.TitleBox = f.TitleBox;
    t.GTextCol = f.GTextCol;
}

// Lists the chosen changes in a fixed order for the user to read. A text change appears only if
// both its search text and its entry are filled in.
std::vector<std::string> HarmoniseSummary(const HarmoniseChoices& choices) {
    std::vector<std::string> lines;
    if (choices.scales) lines.emplace_back("The Scales");
    if (choices.limits) lines.emplace_back("The Max and Min for the Control Limits");
    if (choices.numberFormat) lines.emplace_back("The Number Formatting");
    if (choices.dashboardSymbols) lines.emplace_back("The Tallyboard Symbols");
    for (const TextChange& row : choices.textChanges)
        if (!row.search.empty() && !row.entry.empty()) lines.push_back(row.entry);
    if (choices.coloursAndFonts) lines.emplace_back("The Colours and Fonts");
    return lines;
}

// Returns the message that stops the harmonising, or nothing when it may go ahead. The maximum is
// tested before the minimum, and the file names last, so only the first problem is reported.
std::optional<std::string> RefuseHarmonise(const HarmoniseChoices& choices) {
    if (choices.limits) {
        // Only the outer layer is tested, so a blank bound passes and unreadable text is refused.
        if (!ReadLimitBound(choices.limitMaximum)) return std::string(kInvalidMaximum);
        if (!ReadLimitBound(choices.limitMinimum)) return std::string(kInvalidMinimum);
    }
    std::vector<NamedChart> charts;
    const Integer current = coreState().intCurrentChartSlot;
    for (const Integer slot : OpenChartSlots()) {
        // The current chart as it is now; the others as their slots keep them.
        if (slot == current) {
            charts.push_back({slot, workingChart().Title[0], workingChart().strVarigramFileName});
        } else {
            // Read straight from the slot, without loading it, so the working chart stays as it
            // is.
            const clsVGFile& kept = ChartSlots()(slot);
            charts.push_back({slot, kept.Title(0), kept.DataN});
        }
    }
    return FileNameCollision(charts, choices.textChanges, choices.caseSensitive);
}

// Copies the model from the current chart, changes the other charts in their slots, then changes
// the current chart itself.
void HarmoniseOpenCharts(const HarmoniseChoices& choices) {
    const Integer current = coreState().intCurrentChartSlot;
    StoreChartInSlot(current);
    Model model;
    {
        const WorkingChart& c = workingChart();
        // The model has to be a copy: the working chart it comes from is overwritten by the first
        // load below.
        for (Integer g = 0; g <= 1; ++g) model.scales[g] = PartScale::Of(c, g);
        // DecPl is used from 1 to 4, the model's array from 0 to 3.
        for (Integer k = 1; k <= 4; ++k) model.decimals[k - 1] = c.DecPl[k];
        model.coloursAndFonts = c;
    }
    const Integer part = workingChart().GType;
    // The other charts first, each changed in its slot; the program keeps an undo history for
    // the current chart alone, which records the current chart's change last.
    for (const Integer slot : OpenChartSlots()) {
        if (slot == current) continue;
        ResumeNext chartStep;
        chartStep.step([&] {
            LoadChartFromSlot(slot);
            applyTo(workingChart(), choices, model);
            // Within the step on purpose: an error in the lines above skips the store, and the
            // slot keeps the chart it had.
            StoreChartInSlot(slot);
        });
    }
    // The working chart still holds the last chart of the loop, so the current one must return
    // before it is changed.
    LoadChartFromSlot(current);
    if (!IsChartSlotFree(current)) {
        // The command lives to the end of this block, so it spans both the changes and the
        // restored part.
        ChartCommand command({.description = "Harmonise Charts"});
        applyTo(workingChart(), choices, model);
        workingChart().GType = part;
    }
    // Puts the harmonised current chart into its slot too, so that slot and working chart agree.
    StoreChartInSlot(current);
}

}  // namespace vg
