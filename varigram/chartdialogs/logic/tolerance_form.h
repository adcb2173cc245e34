// The tolerance lines dialog without its window: a working copy of the chart's tolerance segments
// and capability options, what each segment shows, storing the entries of the segment shown,
// adding and removing segments, the Options menu, the checks of OK and the write-back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/chartdialogs/logic/segment_editor.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"

namespace vg {

struct ToleranceSegment {
    bool upperSet = false;
    bool lowerSet = false;
    Single upper = 0;
    Single lower = 0;
    Long upperColour = 0;
    Long lowerColour = 0;
    Integer until = kEndNotSet;
};

// The four capability options, as the chart keeps them.
struct CapabilityOptions {
    bool usualSD = false;             // UseRealSDCapab: the usual statistical SD, not the SPC estimate
    Integer autoTextRightToLeft = 0;  // AutoTextDirection
    bool zFactor = false;             // blnZFactor
    bool targetWithin = false;        // blnTargetWithin: only check the target against the centre +/- 1 SD
};

// The swatches of a segment that has nothing to show.
inline constexpr Long kBlankToleranceColour = RGB(128, 0, 128);

// What the controls show for a segment.
struct ToleranceSegmentView {
    std::string upper;
    std::string lower;
    Long upperColour = kBlankToleranceColour;
    Long lowerColour = kBlankToleranceColour;
    std::optional<std::size_t> endPosition;  // the end-label item to select; none: no item
    bool entriesEnabled = true;
    std::optional<std::string> startText;  // none: the start and end texts are hidden
};

// What the controls hold when the segment shown is stored.
struct ToleranceEntries {
    std::string upper;
    std::string lower;
    Long upperColour = 0;
    Long lowerColour = 0;
    std::optional<Integer> end;  // the chosen end-label item's code; none: no item chosen
};

enum class ToleranceOption { estimatedSD, usualSD, autoTextLeftToRight, autoTextRightToLeft, zFactor, targetWithin };

// The Options menu as it opens: which items apply and which are ticked.
struct ToleranceOptionsMenu {
    bool sdEnabled = true;  // the two SD items and the target item
    bool zFactorEnabled = true;
    bool usualSD = false;
    bool rightToLeft = false;
    bool zFactor = false;
    bool targetWithin = false;
};

class ToleranceForm {
public:
    // Loads the working copy from the working chart (whose GVMax it sets); a chart without
    // segments, or in target mode, gets one fresh segment running until the end.
    ToleranceForm();

    const SegmentList<ToleranceSegment>& segments() const { return segments_; }
    const CapabilityOptions& options() const { return options_; }
    bool changed() const { return changed_; }
    const EndLabelList& endLabels() const { return endLabels_; }
    bool targetMode() const { return options_.targetWithin; }

    // The captions of the segment tabs: one empty tab in target mode.
    std::vector<std::string> TabCaptions() const;
    ToleranceSegmentView ShowSegment(Integer k) const;
    // The entries into segment k; false, with its message, when they are not numbers. In target
    // mode nothing is stored (with a message when an entry holds text).
    bool StoreSegment(Integer k, const ToleranceEntries& entries);
    // Add and Remove are refused with a message in target mode.
    bool RefusedInTargetMode() const;
    // A new segment after the selected tab (1-based, 0 without tabs).
    NewSegmentPlace AddSegment(Integer selectedTab, Integer tabCount);
    // Removes the selected segment when the user says so; the only one is replaced by a fresh one.
    bool RemoveSegment(Integer selectedTab);
    // No segment, or one without tolerances.
    bool NoTolerancesSet() const;

    ToleranceOptionsMenu OpenOptionsMenu();
    // True when the target mode changed, so that the segment shown is shown again.
    bool ChooseOption(ToleranceOption option);

    // OK's checks, after a segment without tolerances has been dropped.
    std::optional<SegmentEndFailure> CheckOk();
    // OK's write-back into the working chart, under the undo step "Tolerances" when asked; the
    // chart is marked changed only when something was edited.
    void Confirm(bool recordUndo);

private:
    void readFromChart(const WorkingChart& chart);
    void writeToChart(WorkingChart& chart) const;
    ToleranceSegment freshSegment(Integer n) const;

    SegmentList<ToleranceSegment> segments_;
    CapabilityOptions options_;
    EndLabelList endLabels_;
    Integer lastPoint_ = 0;
    bool subgroups_ = false;
    bool changed_ = false;
};

// The message shown when tolerances are typed, added or removed in target mode.
extern const char* const kTargetModeRefusal;

}  // namespace vg
