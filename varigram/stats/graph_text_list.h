// Removing one graph text from the chart's list of graph texts.
#pragma once

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// Deletes graph text n (1 to NumGraphText): the texts after it move down one place in all
// thirteen graph-text arrays and NumGraphText goes down by 1.
void RemoveGraphText(WorkingChart& chart, Integer n);

}  // namespace vg
