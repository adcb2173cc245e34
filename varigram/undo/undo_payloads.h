// What an undo step saves of the working chart, by UndoKind: the payload written after a
// record's description and read back into the same variables in the same order.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"
#include "varigram/undo/undo_record_io.h"

namespace vg {

// UndoKind values (4, 5 and every value outside 0 to 13 save nothing).
inline constexpr Integer kUndoWholeChart = 0;  // with point comments and log-number texts
inline constexpr Integer kUndoTypedValues = 1;
inline constexpr Integer kUndoColoursAndFonts = 2;
inline constexpr Integer kUndoLabels = 3;
inline constexpr Integer kUndoSymbols = 6;
inline constexpr Integer kUndoTitles = 7;
inline constexpr Integer kUndoDataLock = 8;
inline constexpr Integer kUndoDotPlot = 9;
inline constexpr Integer kUndoNegativeLcl = 10;
inline constexpr Integer kUndoDecimalPlaces = 11;
inline constexpr Integer kUndoWholeChartWithoutComments = 12;
inline constexpr Integer kUndoComments = 13;

// The last point index m: NSam for a sub-group chart, TNVal otherwise.
Long LastPointIndex(const WorkingChart& chart);

// The seven scale values Pr, sngMaxScaleValue, sngMinScaleValue, pt, Rstp, Rtim, Rtim1 of
// chart part 0 and of part 1, as typed values save them.
using ScaleState = std::array<std::array<Single, 7>, 2>;
ScaleState CurrentScaleState(const WorkingChart& chart);
void ApplyScaleState(WorkingChart& chart, const ScaleState& state);
void PutScaleState(RecordWriter& out, const ScaleState& state);
ScaleState GetScaleState(RecordReader& in);

// A grid cell's entry in the chart, by the cell-to-index rule: a sub-group chart keeps
// row r, column c at XData(k * (c - 1) + r - 1), k the sub-group size; p and u charts keep
// column 1 at XData(r - 1) and the other column at RData(r - 1); other charts XData(r - 1).
// The status is the matching XDataI or RDataI entry. Error 9 outside the arrays.
struct TypedCell {
    Single value = 0;
    Integer status = 0;
};
TypedCell TypedCellValue(const WorkingChart& chart, Integer row, Integer col);
void StoreTypedCell(WorkingChart& chart, Integer row, Integer col, const TypedCell& cell);

// The ordinary status of an entered value; 0 is an empty cell ("X"), 1 a doubtful one ("?").
inline constexpr Integer kTypedStatusValue = -1;
inline constexpr Integer kTypedStatusEmpty = 0;
inline constexpr Integer kTypedStatusDoubtful = 1;

// A typed value in the descriptions of typed-values steps: "X", "?" and the value, or the
// value, in the file form (".5", "1.5E+07").
std::string TypedValueDescriptionText(Single value, Integer status);
// "Typing " and the first text, ", " and the second when count > 1, ", ..." when count > 2.
std::string TypingDescription(const std::string& first, const std::string& second, Long count);

// The text a typed cell is given back through StoreEditedValue: "X", "?" and the value, or
// the value, in the general conversion (the user's decimal separator) with as many
// significant digits, seven to nine, as read back into the same Single.
std::string TypedCellText(Single value, Integer status);
// The inverse: an empty text or one beginning "x" or "X" is status 0 with value 0; "?" and a
// number is status 1; any other text is the number with the ordinary status.
TypedCell ParseTypedCellText(const std::string& text);

// Writes the payload of a kind other than 1 (typed values are written by the step routines).
void WritePayload(RecordWriter& out, const WorkingChart& chart, Integer kind);

// Whether the two charts hold the same in everything that an undo step of the whole chart keeps
// of them (kind 0): what is stored with a chart, as against what is worked out from it.
bool SameWholeChart(const WorkingChart& a, const WorkingChart& b);

// What reading a whole chart asks of the program: the external-data link's defaults for a
// chart without one, and the notice that add-on data slots beyond 30 were dropped.
struct PayloadReadServices {
    std::function<void(WorkingChart&)> loadExternalDataDefaults;
    std::function<void()> addOnSlotsLost;
};

// Reads the payload of a kind other than 1 into the chart. Errors pass to the caller; the
// chart then holds what was read up to the failure.
void ReadPayload(RecordReader& in, WorkingChart& chart, Integer kind, const PayloadReadServices& services);

// The whole-chart payload of kinds 0 and 12 (whole_chart_payload.cpp).
void WriteWholeChart(RecordWriter& out, const WorkingChart& chart, Integer kind);
void ReadWholeChart(RecordReader& in, WorkingChart& chart, Integer kind, const PayloadReadServices& services);

}  // namespace vg
