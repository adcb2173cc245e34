// The chart slots. A slot carries its own mark of holding a chart (blnHoldsChart), so a
// chart of a single value (TNVal 0) is kept like any other; free means "holds no chart".
#include "varigram/model/chart_slots.h"

#include <limits>
#include <utility>

#include "runtime/errors.h"
#include "varigram/model/chart_copy.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/model/working_chart_watch.h"
#include "varigram/ports/window_ports.h"

namespace vg {

clsVGFile& ChartSlotArray::operator()(Long i) {
    if (!contains(i)) raiseError(errnum::kSubscriptOutOfRange);
    return *slots_[static_cast<std::size_t>(i)];
}

const clsVGFile& ChartSlotArray::operator()(Long i) const {
    if (!contains(i)) raiseError(errnum::kSubscriptOutOfRange);
    return *slots_[static_cast<std::size_t>(i)];
}

void ChartSlotArray::addSlot() { slots_.push_back(std::make_unique<clsVGFile>()); }

void ChartSlotArray::reset() {
    slots_.clear();
    addSlot();
}

namespace {
ChartSlotArray& slotArray() {
    static ChartSlotArray slots = [] {
        ChartSlotArray s;
        s.reset();
        return s;
    }();
    return slots;
}
}  // namespace

ChartSlotArray& ChartSlots() { return slotArray(); }

void resetChartSlots() {
    slotArray().reset();
    coreState().intCurrentChartSlot = 0;
    coreState().intClosedChartSlot = -1;
    coreState().intOpenOrderCounter = 0;
}

std::string ChartSlotLimitMessage() {
    return "Only a maximum of" + std::string(" ") + std::to_string(kMaximumOpenCharts) + " charts are allowed in" +
           " memory at any one time.";
}

bool IsChartSlotFree(Integer slot) {
    const ChartSlotArray& slots = ChartSlots();
    return slots.contains(slot) && !slots(slot).blnHoldsChart;
}

bool IsCurrentChartClosed() {
    const CoreState& core = coreState();
    return core.intClosedChartSlot == core.intCurrentChartSlot && IsChartSlotFree(core.intCurrentChartSlot);
}

Integer CountUsedChartSlots() {
    const ChartSlotArray& slots = ChartSlots();
    Integer used = 0;
    for (Long i = 0; i <= slots.upper(); ++i)
        if (slots(i).blnHoldsChart) ++used;
    return used;
}

std::optional<Integer> FindFreeChartSlot(bool reuseUntouchedFirst) {
    CoreState& core = coreState();
    core.lngErrorCode = 0;
    const ChartSlotArray& slots = ChartSlots();

    // The only open chart gives up slot 0 while it is the untouched chart the program made.
    if (reuseUntouchedFirst && CountUsedChartSlots() == 1 && slots(0).DataNSetByUser == 0 && slots(0).ChangeData == 0)
        return Integer{0};

    for (Long i = 0; i <= slots.upper(); ++i)
        if (!slots(i).blnHoldsChart) return static_cast<Integer>(i);

    if (slots.upper() < kHighestChartSlot) return Integer{-1};

    core.lngErrorCode = -1;
    ShowMessageBox(ChartSlotLimitMessage(), kBoxExclamation);
    return std::nullopt;
}

std::optional<Integer> AddChartSlot(bool reuseUntouchedFirst) {
    coreState().lngErrorCode = 0;
    ChartSlotArray& slots = ChartSlots();
    const Long u = slots.upper();
    const std::optional<Integer> found = FindFreeChartSlot(reuseUntouchedFirst);
    if (coreState().lngErrorCode != 0 || !found) return std::nullopt;

    // The chart that gets the slot is the one in the working chart: it takes its place in the
    // order of opening (the count stops at the largest Integer; later charts share that place).
    Integer& opened = coreState().intOpenOrderCounter;
    if (opened < std::numeric_limits<Integer>::max()) ++opened;
    workingChart().OpenOrder = opened;

    if (*found != -1) return found;
    slots.addSlot();
    return static_cast<Integer>(u + 1);
}

void FreeChartSlot(Integer slot) {
    ChartSlotArray& slots = ChartSlots();
    if (!slots.contains(slot)) return;
    slots(slot).blnHoldsChart = false;
    slots(slot).TNVal = 0;
}

void CloseChart(Integer slot) {
    FreeChartSlot(slot);
    if (slot == coreState().intCurrentChartSlot) {
        workingChart().TNVal = 0;
        coreState().intClosedChartSlot = slot;
        WorkingChartReshaped();
    }
}

void StoreChartInSlot(Integer slot) {
    ChartSlotArray& slots = ChartSlots();
    if (!slots.contains(slot)) return;  // nothing to copy into; the routine reports nothing
    CoreState& core = coreState();
    const Integer closed = std::exchange(core.intClosedChartSlot, Integer{-1});
    // The working chart is still the chart closed in this slot: the slot stays free.
    if (closed == slot && workingChart().TNVal == 0) return;
    clsVGFile& s = slots(slot);
    CopyChartToSlot(workingChart(), s);
    s.blnHoldsChart = true;
}

void LoadChartFromSlot(Integer slot) {
    CoreState& core = coreState();
    core.intCurrentChartSlot = slot;
    ChartSlotArray& slots = ChartSlots();
    if (!slots.contains(slot)) return;
    core.intClosedChartSlot = -1;
    CopyChartFromSlot(slots(slot), workingChart());
}

}  // namespace vg
