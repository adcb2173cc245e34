/*
 * Turns the text entered into a grid cell into a kind of entry and an optional number, and reads
 * numbers for other callers. Both fixed-form readers let fixedNumberLength measure the number
 * before parseFixed converts it; ReadFixedNumber accepts text after that length, ReadUserNumber
 * refuses it. ReadUserNumber tries the locale first, so the fixed form only decides what that
 * reading did not accept. No state is kept between calls.
 */
#include "varigram/model/cell_entry.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"

namespace vg {

namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The length of the fixed-form number at the start of the text (sign, digits with at most one
// ".", an optional exponent with digits), 0 when there is none.
std::size_t fixedNumberLength(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    }
    // At least one digit is needed on either side of the point: "5." and ".5" count, "-" and "."
    // do not.
    if (digits == 0) return 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '-' || t[j] == '+')) ++j;
        const std::size_t start = j;
        while (j < t.size() && isDigit(t[j])) ++j;
        // An "E" without digits after it stays outside the number: "12E+" has length 2 and reads
        // as 12.
        if (j > start) i = j;
    }
    return i;
}

std::optional<double> parseFixed(std::string_view t) {
    // std::from_chars takes a leading minus but not a plus, so "+5" would be refused without this.
    if (!t.empty() && t[0] == '+') t.remove_prefix(1);
    double value = 0;
    const auto read = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
    if (read.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

CellEntry EmptyCellEntry() { return {kEntryCrossOut, std::nullopt, true}; }
CellEntry CrossOutEntry() { return {kEntryCrossOut, std::nullopt, false}; }
CellEntry QuestionToggleEntry() { return {kEntryQuestion, std::nullopt, false}; }
CellEntry ValueEntry(double number, bool questioned) {
    return {questioned ? kEntryQuestion : kEntryOrdinary, number, false};
}

std::optional<double> ReadFixedNumber(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
    text.remove_prefix(start);
    const std::size_t length = fixedNumberLength(text);
    if (length == 0) return std::nullopt;
    return parseFixed(text.substr(0, length));
}

CellEntry ReadCellEntry(std::string_view text) {
    CellEntry entry;
    entry.emptyText = text.empty();
    const std::string t = LTrim(text);
    // The flag was set from the untrimmed text, so "" and "  " both end here as cross-outs but
    // differ in emptyText.
    if (t.empty() || t[0] == 'x' || t[0] == 'X') return entry;
    if (t[0] == '?') {
        entry.kind = kEntryQuestion;
        // "?abc" leaves the number unset and so equals "?" alone.
        if (t.size() > 1) entry.number = ReadFixedNumber(std::string_view(t).substr(1));
        return entry;
    }
    entry.kind = kEntryOrdinary;
    entry.number = ReadFixedNumber(t);
    return entry;
}

std::optional<double> ReadUserNumber(std::string_view text) {
    if (IsNumeric(text)) {
        try {
            const double value = CDbl(text);
            if (std::isfinite(value)) return value;
        } catch (const BasicError&) {
            return std::nullopt;  // beyond a Double
        }
    }
    const std::string t = Trim(text);
    const std::size_t length = fixedNumberLength(t);
    // The number must fill the trimmed text: "12abc" has length 2 of 5 and gives nothing.
    if (length == 0 || length != t.size()) return std::nullopt;
    return parseFixed(t);
}

Single SevenDigitValue(double number) {
    const Single single = CSng(number);
    return CSng(*parseFixed(FileNumberText(single)));
}

}  // namespace vg
