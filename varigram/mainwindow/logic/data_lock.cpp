/*
 * Changes the working chart's lock flag within a ChartCommand, and only when the value differs.
 */
#include "varigram/mainwindow/logic/data_lock.h"

#include "varigram/model/working_chart.h"

namespace vg {

void SetDataLocked(bool locked) {
    WorkingChart& c = workingChart();
    if (c.blnDataLocked == locked) return;
    ChartCommand command(DataLockChange());
    c.blnDataLocked = locked;
}

}  // namespace vg
