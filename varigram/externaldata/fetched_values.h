// One fetched cell made into a chart value: the number characters of a cell, whether a cell
// marks a question, and the setters that store one element of a chart array and mark the chart
// changed when the element really changes.
#pragma once

#include <string>

#include "platform/components/value.h"
#include "platform/components/value_array.h"
#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// The sign, digits, separators, exponent letters and brackets of a cell, from its first character
// to its first blank ("12.5 kg" gives "12.5"). A number that goes on after a blank ("1 234") is no
// number: the result is empty. Null and an empty text give an empty text.
std::string ExtractNumberText(const Value& cell);

// ExtractNumberText when that is a number by the user's locale, else empty.
std::string NumberTextOf(const Value& cell);

// A cell that sets a question mark: anything but Null, False, a number 0, a blank text and the
// texts "n" and "no" (any letter case, blanks around).
bool IsQuestionCell(const Value& cell);

// The cell as text; Null as an empty text.
std::string CellText(const Value& cell);

// The highest data-field number of one point: the Pareto number, 1 on p and u charts, the
// sub-group size less 1 on sub-group charts, 0 otherwise.
Integer EffectiveParetoNumber(const WorkingChart& chart);
Integer EffectiveParetoNumber();

// Stores the value converted to the element's type, and raises blnChartChanged when it differs
// from the element's present value. An index outside the array raises error 9, storing nothing.
void SetXDataValue(WorkingChart& chart, Long index, const Value& value);
void SetXDataIFlag(WorkingChart& chart, Long index, const Value& value);
void SetRDataValue(WorkingChart& chart, Long index, const Value& value);
void SetRDataIFlag(WorkingChart& chart, Long index, const Value& value);
void SetCommentText(WorkingChart& chart, Long index, const Value& value);
void SetLogNoText(WorkingChart& chart, Long index, const Value& value);
void SetPGVIFlag(WorkingChart& chart, Long index, const Value& value);
void SetSymbolCode(WorkingChart& chart, Long index, const Value& value);
void SetHAxLText(WorkingChart& chart, Long index, const Value& value);

}  // namespace vg
