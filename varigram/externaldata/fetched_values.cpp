// Fetched cells into chart values.
#include "varigram/externaldata/fetched_values.h"

#include <cctype>
#include <string_view>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/model/working_chart.h"

namespace vg {

namespace {

// Both letters e are kept wherever they stand, so a word such as "Level" leaves "ee"; NumberTextOf
// drops such remains through its IsNumeric check.
constexpr std::string_view kNumberCharacters = "0123456789,.Ee-+()";

bool isBlank(char ch) { return ch == ' ' || ch == '\t'; }

std::string trimmed(std::string_view text) {
    std::size_t first = 0, last = text.size();
    while (first < last && isBlank(text[first])) ++first;
    while (last > first && isBlank(text[last - 1])) --last;
    return std::string(text.substr(first, last - first));
}

std::string lowered(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

// Only these types compare as numbers. A number held as text takes the text path, in comparisons
// as in IsQuestionCell.
bool isNumericValue(const Value& v) {
    switch (v.type()) {
        case ValueType::vbInteger:
        case ValueType::vbLong:
        case ValueType::vbSingle:
        case ValueType::vbDouble:
        case ValueType::vbDate:
        case ValueType::vbBoolean: return true;
        default: return false;
    }
}

// A variant comparison: numbers numerically, anything else as text.
bool differs(const Value& present, const Value& value) {
    if (isNumericValue(present) && isNumericValue(value)) return present.toDouble() != value.toDouble();
    return present.toText() != value.toText();
}

// Shared body of the setters. The index check and the conversion both come before the change mark
// and the store, so an error raised by either leaves the element and blnChartChanged as they were.
// The mark is raised here, never lowered.
template <class T, class Array>
void setElement(WorkingChart& c, Array& array, Long index, const Value& value) {
    if (!array.contains(index))
        raiseError(errnum::kSubscriptOutOfRange, errorDescription(errnum::kSubscriptOutOfRange));
    T& element = array.at(index);
    const T converted = ValueAs<T>(value);
    if (differs(Value(element), value)) c.blnChartChanged = true;
    element = converted;
}

}  // namespace

std::string CellText(const Value& cell) { return cell.isNull() || cell.isEmpty() ? std::string() : cell.toText(); }

// Reads the first run without blanks and drops other characters inside it: "$12.50" gives "12.50",
// while "kg 12" gives an empty text because the number stands after the blank.
std::string ExtractNumberText(const Value& cell) {
    if (cell.isNull()) return {};
    const std::string text = trimmed(CellText(cell));
    std::string kept;
    std::size_t i = 0;
    for (; i < text.size() && !isBlank(text[i]); ++i)
        if (kNumberCharacters.find(text[i]) != std::string_view::npos) kept += text[i];
    // "1 234": digits after the blank belong to the same number, which is then no number.
    while (i < text.size() && isBlank(text[i])) ++i;
    // Only a digit at this place spoils the number: "12 kg" still gives "12".
    if (!kept.empty() && i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) return {};
    return kept;
}

std::string NumberTextOf(const Value& cell) {
    std::string text = ExtractNumberText(cell);
    return IsNumeric(text) ? text : std::string();
}

bool IsQuestionCell(const Value& cell) {
    if (cell.isNull() || cell.isEmpty()) return false;
    if (cell.type() == ValueType::vbBoolean) return cell.toBoolean();
    // A number 0 is no mark, but the text "0" is one: it reaches the text test below and is
    // neither empty nor "n" nor "no".
    if (isNumericValue(cell)) return cell.toDouble() != 0;
    const std::string text = lowered(trimmed(cell.toText()));
    if (text == "n" || text == "no") return false;
    return !text.empty();
}

// The data fields of a point are numbered from 0 to this result, so it is one less than their
// count. A ParetoNumber above 0 wins over the chart type.
Integer EffectiveParetoNumber(const WorkingChart& c) {
    if (c.ParetoNumber > 0) return c.ParetoNumber;
    if (c.CType < -5) return 0;
    if (c.CType == -5 || c.CType == -4) return 1;
    // TNVal and NSam are highest indexes, hence the added ones: TNVal 19 and NSam 3 give 20 / 4 =
    // 5 values a sub-group and the result 4.
    if (c.CType == -3) return static_cast<Integer>(CInt((c.TNVal + 1.0) / (c.NSam + 1.0)) - 1);
    return 0;
}
Integer EffectiveParetoNumber() { return EffectiveParetoNumber(workingChart()); }

void SetXDataValue(WorkingChart& c, Long i, const Value& v) { setElement<Single>(c, c.XData, i, v); }
void SetXDataIFlag(WorkingChart& c, Long i, const Value& v) { setElement<Integer>(c, c.XDataI, i, v); }
void SetRDataValue(WorkingChart& c, Long i, const Value& v) { setElement<Single>(c, c.RData, i, v); }
void SetRDataIFlag(WorkingChart& c, Long i, const Value& v) { setElement<Integer>(c, c.RDataI, i, v); }
void SetCommentText(WorkingChart& c, Long i, const Value& v) { setElement<std::string>(c, c.Comments, i, v); }
void SetLogNoText(WorkingChart& c, Long i, const Value& v) { setElement<std::string>(c, c.LogNos, i, v); }
void SetPGVIFlag(WorkingChart& c, Long i, const Value& v) { setElement<Integer>(c, c.PGVI, i, v); }
void SetSymbolCode(WorkingChart& c, Long i, const Value& v) { setElement<Integer>(c, c.Symbol, i, v); }
void SetHAxLText(WorkingChart& c, Long i, const Value& v) { setElement<std::string>(c, c.HAxL, i, v); }

}  // namespace vg
