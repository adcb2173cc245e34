#include "varigram/chartwindow/logic/split_list_menu.h"

#include "platform/settings/setting_readers.h"
#include "varigram/dataentry/split_table.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

// The split table as it stood before a choice, to be put back when the choice is refused.
struct SplitTableCopy {
    explicit SplitTableCopy(const WorkingChart& c)
        : splits(c.SplitP), starts(c.Split), run(c.SplitRun), none(c.SplitNone), extra(c.NewXV), trend(c.blnTrend) {}
    void putBack(WorkingChart& c) const {
        c.SplitP = splits;
        c.Split = starts;
        c.SplitRun = run;
        c.SplitNone = none;
        c.NewXV = extra;
        c.blnTrend = trend;
    }
    Integer splits;
    BoundedArray<Integer> starts, run, none, extra;
    BoundedArray<bool> trend;
};

}  // namespace

bool TrendSplitsOffered(const WorkingChart& chart) {
    if (chart.CType != chart_type::kSingleMeasurements && chart.CType != chart_type::kSubgroup) return false;
    return ReadFlagSetting(kMainApplication, "StartUp", "AllowTrend", false);
}

SplitListMenu SplitListMenuFor(const WorkingChart& chart, Long point, bool trendOffered) {
    SplitListMenu menu;
    menu[kSplitListManualLimits].visible = false;
    menu[kSplitListTrend].visible = trendOffered;
    const SplitAvailability available = SplitKindsAvailable(chart, point);
    for (int i = 0; i < kSplitListItems; ++i)
        if (i != kSplitListManualLimits) menu[std::size_t(i)].enabled = available.of(static_cast<SplitKind>(i));
    if (point < 0) return menu;

    const std::optional<Long> segment = SegmentStartingAt(chart, point);
    if (!segment) return menu;
    const SplitKind kind = SegmentKind(chart, *segment);
    // The first split's kind is shown only as run or no limits; manual limits tick nothing here.
    if (kind != SplitKind::manual && (*segment > 0 || kind != SplitKind::plain)) menu[std::size_t(kind)].checked = true;
    menu[kSplitListTrend].checked = SegmentTrend(chart, *segment);
    return menu;
}

std::string SplitListUndoDescription(const std::string& caption) {
    std::string name = caption;
    if (const std::size_t amp = name.find('&'); amp != std::string::npos) name.erase(amp, 1);
    return name + " (from graph)";
}

SplitListOutcome ChooseSplitListItem(WorkingChart& chart, Long point, int index) {
    if (point < 0 || index < 0 || index >= kSplitListItems) return {false, true};
    const SplitTableCopy before(chart);
    if (!ToggleSplitAt(chart, point, Integer(index))) {
        before.putBack(chart);
        return {false, true};
    }
    // A split left with too few values for its limits undoes the choice.
    if (!CheckSplits(chart)) {
        before.putBack(chart);
        return {false, true};
    }
    return {true, false};
}

}  // namespace vg
