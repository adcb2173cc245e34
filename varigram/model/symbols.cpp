// Symbol names and their text codes, as written in copied data and external-data fields.
#include "varigram/model/symbols.h"

#include <cstdlib>

#include "runtime/conversions.h"
#include "runtime/strings.h"

namespace vg {

namespace {
// Code c is entry c - 1. Each filled shape directly follows its empty one, which SymbolFromCode
// relies on when it adds 1 for "filled".
const char* const kShapeNames[] = {"Empty Box",
                                   "Filled Box",
                                   "Empty Circle",
                                   "Filled Circle",
                                   "x",
                                   "+",
                                   "Empty Diamond",
                                   "Filled Diamond",
                                   "Empty Up-Triangle",
                                   "Filled Up-Triangle",
                                   "Empty Down-Triangle",
                                   "Filled Down-Triangle"};
constexpr Long kTildeCode = 126;
}  // namespace

std::string DefaultSymbolSequence() { return std::string(1, static_cast<char>(kSpecialSymbolByteOffset + 1)); }

std::string SymbolName(Integer intCode, bool blnTilde) {
    Long c = std::labs(Long(intCode));
    if (c == 0 || (c >= 14 && c <= 31)) c = 1;
    std::string name;
    if (c >= 1 && c <= 12) {
        name = kShapeNames[c - 1];
    } else {
        name = c == 13 ? "?" : Chr(c);
        // Among the characters only "~" keeps the mark: "A" stays "A", while "~" becomes "~~",
        // which SymbolFromCode reads as 126.
        if (c != kTildeCode) blnTilde = false;
    }
    return blnTilde ? "~" + name : name;
}

Double SymbolFromCode(std::string_view strText) {
    if (strText.empty()) return 1;
    if (strText.front() == '~') {
        const std::string_view rest = strText.substr(1);
        if (rest.empty() || rest.front() == '~') return kTildeCode;
        if (IsNumeric(rest)) {
            const double v = CDbl(rest);
            // A number outside 1 to 12 is no shape and falls back to symbol 1, so "~20" gives 1.
            return v >= 1 && v <= 12 ? v : 1;
        }
        const std::string lower = LCase(rest);
        const bool filled = lower.find("fil") != std::string::npos;
        struct Shape {
            const char* word;
            Integer code;
            bool hasFilled;
        };
        // The first word found wins, so the order matters. "box" must precede "x", which it
        // contains, and "down" must precede "tri", or a down-triangle would read as 9. "~Filled
        // Down-Triangle" matches "down" and gives 11 + 1 = 12.
        static const Shape shapes[] = {{"box", 1, true}, {"circ", 3, true}, {"x", 5, false},    {"+", 6, false},
                                       {"dia", 7, true}, {"up", 9, true},   {"down", 11, true}, {"tri", 9, true}};
        for (const Shape& s : shapes)
            if (lower.find(s.word) != std::string::npos) return s.code + (filled && s.hasFilled ? 1 : 0);
        return 1;
    }
    // SymbolName writes code 13 as "?", so that code comes back as 1.
    if (strText.front() == '?') return 1;
    // Without "~" a digit is an ordinary character: "7" gives 55, whereas "~7" gives shape 7.
    return Asc(strText);
}

}  // namespace vg
