// Harmonising the open charts after the current chart: its scales (and their reversal), the
// bounds of the control limits, its number formats, the symbols add-on's settings, its colours
// and fonts, and text changes. Each chart changed is recalculated; the current chart's change is
// one undo step of its own. Nothing is saved to disk.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"
#include "varigram/multiview/logic/harmonise_text.h"

namespace vg {

// The open charts: the chart slots that hold a chart (one of a single value too), in slot order.
std::vector<Integer> OpenChartSlots();

// The scale suggested for chart part 0 or 1: the widest span of the open charts' data.
struct SuggestedScale {
    Single maximum = 0;
    Single minimum = 0;
    Single pt = 0;
};
// The reversal box: clear (none reversed), ticked (all) or grey (some).
enum class ReversalState { clear, ticked, mixed };
struct HarmoniseSuggestions {
    SuggestedScale scales[2];
    ReversalState reversal = ReversalState::clear;
};
// Looks at every open chart and works the suggestions out; the current chart is the working
// chart again afterwards, no chart changed.
HarmoniseSuggestions SuggestHarmonisedScales();
// "Suggested scales for the &main (or 'means') chart are from 10 to 30".
std::string SuggestedScalesLabel(Integer part, const SuggestedScale& scale);
// The label after a change through the scaling dialog, "(auto)" for an automatic end.
std::string ChangedScalesLabel(Integer part, const WorkingChart& chart);

// The control-limit bounds as typed: an empty text sets no bound; nothing when the text is
// not a number.
std::optional<std::optional<Single>> ReadLimitBound(const std::string& text);
// Sets the chart's control-limit bounds (an empty bound clears its flag and keeps the value).
// Percent is set for a single-measurements chart bounded 100 to 0 and left as it was otherwise.
void ApplyControlLimitMaxMin(WorkingChart& chart, const std::string& maximum, const std::string& minimum);

// The symbols add-on's settings in the chart ("" when it has none), and the settings written
// into its slot (the first free slot when it has none; an empty text empties the slot).
std::string DashboardSymbolSettings(const WorkingChart& chart);
void ApplyDashboardSymbolSettings(WorkingChart& chart, const std::string& settings);

// The colours and fonts that harmonising copies from the current chart.
void CopyColoursAndFonts(const WorkingChart& from, WorkingChart& to);

struct HarmoniseChoices {
    bool scales = false;
    ReversalState reversal = ReversalState::mixed;
    bool limits = false;
    std::string limitMaximum;
    std::string limitMinimum;
    bool numberFormat = false;
    bool dashboardSymbols = false;
    std::string symbolSettings;
    bool coloursAndFonts = false;
    std::vector<TextChange> textChanges;
    bool caseSensitive = false;
};

// The lines of the confirmation, in order; empty when nothing is chosen.
std::vector<std::string> HarmoniseSummary(const HarmoniseChoices& choices);
// The first refusal of the choices (a bound that is not a number, a file-name change that gives
// two charts one path); nothing when they can be applied.
std::optional<std::string> RefuseHarmonise(const HarmoniseChoices& choices);

// Applies the choices to every open chart, taking the current chart (the working chart) as the
// model; the current chart is the working chart again afterwards.
void HarmoniseOpenCharts(const HarmoniseChoices& choices);

inline constexpr const char* kNoFeatureChosen = "Please select at least one feature to harmonise.";
inline constexpr const char* kInvalidMaximum = "Please enter a valid number for the maximum value";
inline constexpr const char* kInvalidMinimum = "Please enter a valid number for the minimum value";
inline constexpr const char* kHarmonisedMessage =
    "The charts have been harmonised. To save them all at once, from the main (data input) screen click on the File "
    "menu and select 'Save All'.";

}  // namespace vg
