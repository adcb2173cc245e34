// The open charts: one clsVGFile per chart slot, and the routines that find, add, count,
// store into and load from the slots.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/model/vg_file.h"

namespace vg {

// At most 32001 slots exist, indexes 0 to 32000.
inline constexpr Long kHighestChartSlot = 32000;
inline constexpr Long kMaximumOpenCharts = 32001;

// The slot array: index base 0, it grows one slot at a time and never shrinks.
class ChartSlotArray {
public:
    // The slot at index i; error 9 outside 0 to upper().
    clsVGFile& operator()(Long i);
    const clsVGFile& operator()(Long i) const;
    Long upper() const { return static_cast<Long>(slots_.size()) - 1; }
    Long size() const { return static_cast<Long>(slots_.size()); }
    bool contains(Long i) const { return i >= 0 && i < size(); }
    // Adds one slot holding a new clsVGFile at index upper() + 1.
    void addSlot();
    // One slot, index 0, holding a new object: the array as the program starts it.
    void reset();

private:
    std::vector<std::unique_ptr<clsVGFile>> slots_;
};

ChartSlotArray& ChartSlots();

// Back to the start: one new slot 0, current, and no closed chart pending; for tests.
void resetChartSlots();

// The text that the limit of open charts shows.
std::string ChartSlotLimitMessage();

// A slot index to use (a free slot, or 0 for an untouched only chart when
// reuseUntouchedFirst is true), -1 when every slot is taken and one may be added, or
// nothing when the limit is reached: then lngErrorCode is -1 and the limit message is shown.
std::optional<Integer> FindFreeChartSlot(bool reuseUntouchedFirst);

// The index of the slot to use, an existing free one or a new one at the end; nothing when
// the limit is reached. Neither makes the slot current nor stores anything in it; the
// working chart, the chart that is to go into the slot, gets the next OpenOrder.
std::optional<Integer> AddChartSlot(bool reuseUntouchedFirst);

// The number of slots that hold a chart.
Integer CountUsedChartSlots();

// Copies the working chart into the slot and marks the slot as holding a chart; every
// copy that does not fit the slot's bounds is skipped. Nothing happens for an index outside
// the array, and right after CloseChart of that slot the slot stays free.
void StoreChartInSlot(Integer slot);

// Makes the slot current and copies its chart into the working chart.
void LoadChartFromSlot(Integer slot);

// A slot is free when it holds no chart; a chart of a single value (TNVal 0) is kept.
bool IsChartSlotFree(Integer slot);

// The working chart is the chart that CloseChart has just closed in the current slot: there is
// no chart to show or to change (a chart of a single value is not closed).
bool IsCurrentChartClosed();

// Frees a slot: it holds no chart any more (its TNVal becomes 0) and is handed out again.
void FreeChartSlot(Integer slot);

// Closes the chart of a slot: frees the slot and, when it is the current one, sets the
// working chart's TNVal to 0 and remembers the slot, so that the next StoreChartInSlot into
// it keeps the slot free instead of storing the closed chart (a load, any other store and
// SetNewChartDefaults forget it: a chart opened or made into the freed slot is stored).
// Callers close charts with this, not by writing 0 into TNVal.
void CloseChart(Integer slot);

}  // namespace vg
