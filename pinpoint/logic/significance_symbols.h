// The symbols and colours that the points of a chart get by their significance: each point's
// code against its centre line and limits (or the chart's reference lines serving as targets),
// short runs on one side marked as not significant, and the symbols and colours set from the
// codes as far as the user's settings allow.
#pragma once

#include <vector>

#include "pinpoint/logic/symbols_options.h"
#include "runtime/basic_types.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {
class AddOnDataObject;
}

namespace vg::pinpoint {

// A point's significance code.
inline constexpr Long kCodeNoValue = 11;
inline constexpr Long kCodeUnplaced = 12345;  // a value, but no centre line placed it and no limit reached
inline constexpr Long kCodeOnCentre = 0;
inline constexpr Long kCodeAbove = 1;
inline constexpr Long kCodeBelow = -1;
inline constexpr Long kCodeOnUpperLimit = 2;
inline constexpr Long kCodeOnLowerLimit = -2;
inline constexpr Long kCodeShortRunAbove = 5;
inline constexpr Long kCodeShortRunBelow = -5;

// The plotted value and the presence flag (not 0 when there is a value) of point i of a chart part.
Single GetPointValue(const AddOnDataObject& data, Long i, Integer part);
Integer GetPointFlag(const AddOnDataObject& data, Long i, Integer part);

// The last point with a value, -1 for none.
Long LastPointWithValue(const AddOnDataObject& data, Integer part);

// The code of every point from 0 to lastPoint.
std::vector<Long> SignificanceCodes(const AddOnDataObject& data, Integer part, Long lastPoint,
                                    const SymbolsOptions& options, bool markShortRuns, Long runLength);

struct SymbolsResult {
    bool changed = false;
    bool cancel = false;
};

// Sets Symbol and PointColour of the points of the chart part from their codes (or, asked for
// the codes, writes the codes into Symbol). Charts without values, without data or of the
// linear-trend and cusum types change nothing.
SymbolsResult SetSymbolsFromSignificance(AddOnDataObject& data, const SymbolsOptions& options, Integer part,
                                         Long whichSymbols, bool returnCodes);

}  // namespace vg::pinpoint

#pragma GCC visibility pop
