#include "varigram/dialogs/logic/dialog_frame.h"

#include <cmath>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "varigram/model/cell_entry.h"
#include "varigram/model/working_chart.h"

namespace vg {

bool ChartDataLocked() { return workingChart().blnDataLocked; }

std::optional<double> ReadEntryNumber(std::string_view text) { return ReadUserNumber(text); }

std::optional<Single> ReadEntrySingle(std::string_view text, double largest) {
    const std::optional<double> number = ReadEntryNumber(text);
    if (!number || std::fabs(*number) > largest) return std::nullopt;
    try {
        return CSng(*number);
    } catch (const BasicError&) {
        return std::nullopt;  // beyond a Single
    }
}

Long GetBoundedWholeNumber(std::string_view text, Long upperBound) {
    const std::optional<double> number = ReadEntryNumber(text);
    if (!number) return -1;
    try {
        const Long whole = CLng(*number);
        return whole > upperBound ? -1 : whole;
    } catch (const BasicError&) {
        return -1;  // beyond a Long
    }
}

std::string EntryText(Long value) { return CStr(value); }
std::string EntryText(Single value) { return CStr(value); }

}  // namespace vg
