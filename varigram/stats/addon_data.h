// A chart's 30 add-on data slots (strDLLInfoString: "NAME", TAB, the add-on's data; an empty
// slot is free) and the program's own miscellaneous chart values kept in the slot
// "MiscVarsVG": the micro chart title and significance, the imported-point list, the
// external-data sub-title and the points per partition; and the readers of the cyclic-limits
// add-on's slot.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/cyclic_limits.h"

namespace vg {

// ---- Slots ----------------------------------------------------------------------------

// The slot names the program uses itself.
inline constexpr const char* kMiscVarsSlot = "MiscVarsVG";
inline constexpr const char* kCyclicSlot = "CyclicVG";

// The message when every slot is taken by another add-on.
inline constexpr const char* kAddOnSlotsFullMessage = "Unable to store data specific to add-on, update varigram.";

struct AddOnDataSlot {
    Integer slot = 0;  // 1 to 30, 0 when the chart has none
    std::string data;  // what follows the first TAB
};

// The first slot whose name (before its first TAB, blanks ignored) equals name without
// regard to case. A slot without a TAB belongs to nobody and is never found.
AddOnDataSlot FindAddOnDataSlot(const WorkingChart& chart, const std::string& name);
AddOnDataSlot FindAddOnDataSlot(const std::string& name);

// The first empty slot, 0 when all 30 are taken.
Integer FindFreeAddOnDataSlot(const WorkingChart& chart);
Integer FindFreeAddOnDataSlot();

// Empty data frees slot k (when k > 0); otherwise slot k, or the first free one when k is 0,
// becomes the trimmed name, a TAB and the data. With no slot free the full-slots message is
// shown and nothing changes; false then.
bool StoreAddOnData(WorkingChart& chart, const std::string& name, Integer k, const std::string& data);
bool StoreAddOnData(const std::string& name, Integer k, const std::string& data);

// ---- Miscellaneous values ---------------------------------------------------------------

// Value n (from 1) of the "MiscVarsVG" slot; TAB, CR and LF in the value become blanks.
// Values before n that the slot lacks become empty; values after n keep their text.
void SetMiscVar(WorkingChart& chart, const std::string& value, Integer n);
void SetMiscVar(const std::string& value, Integer n);

// Value n of the chart's "MiscVarsVG" slot ("" when the text does not reach it).
std::string GetMiscVar(const WorkingChart& chart, Integer n);
// chartIndex below 0: the working chart; otherwise the open chart in that chart slot
// (error 9 for a slot that does not exist).
std::string GetMiscVar(Integer n, Integer chartIndex);

// The typed values, all on the working chart unless a chart is given.
std::string GetMicrochartTitle(const WorkingChart& chart);
std::string GetMicrochartTitle();
void SetMicrochartTitle(WorkingChart& chart, const std::string& title);
void SetMicrochartTitle(const std::string& title);
// 0 Automatic, 1 Red, 2 Green, 3 None; a text that is not numeric counts as 0.
Long GetMicrochartSignificance();
void SetMicrochartSignificance(Long significance);
std::string GetMiscVar3();
void SetMiscVar3(const std::string& list);
std::string GetExDataSubTitle();
void SetExDataSubTitle(const std::string& subTitle);
Integer GetPointsPerPartition();
void SetPointsPerPartition(Integer points);

// ---- Imported points ----------------------------------------------------------------------

// Adds the point to the imported-point list (started with the external data's shifted-along
// total) and marks it: questioned (1) when it has a value and is kept, no value (0) when the
// flag is 0 or the value lies below an automatic lower scale end. Nothing on a sub-group chart;
// error 9 for a point outside the chart.
void MarkImportedPoint(WorkingChart& chart, Integer point, Integer mark);
void MarkImportedPoint(Integer point, Integer mark);

// Turns the marks of the list back to present (-1), allowing for how far the data have moved
// along since, and empties the list. Nothing on a sub-group chart or with an empty list.
void RestoreImportedPoints(WorkingChart& chart);
void RestoreImportedPoints();

// ---- The cyclic-limits add-on's slot ------------------------------------------------------

// Field 3 of the "CyclicVG" data when field 2 is not 0, else 0. A first field that is neither
// empty nor begins with "1;" is reported and the reading goes on.
Integer ReadCyclicAddOnInfo(const WorkingChart& chart);
// The field after the third when the text after the first field holds ";trendinfo;", else 0.
Long ReadCyclicTrendInfo(const WorkingChart& chart);
// Both, as the limit calculation asks for them: the trend setting only while cyclic limits are
// in force (a cycle length other than 0), else 0.
CyclicAddOnSettings ReadCyclicAddOnSettings(const WorkingChart& chart);

}  // namespace vg
