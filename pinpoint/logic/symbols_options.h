// The symbols add-on's options for one chart, as its add-on data slot keeps them: the empty text
// (up is good, no targets) or "1;targetrefs;", TAB, the direction, TAB, and the upper, centre and
// lower target reference lines, each followed by TAB. And the silent request that the program
// puts in front of that text ("VGInfoSpecial=symbols<part>[;returnindicators;]", TAB).
#pragma once

#include <string>

#include "runtime/basic_types.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::pinpoint {

// Which side of the centre line is good: up bad (-1), both bad (0), up good (1).
inline constexpr Long kUpBad = -1;
inline constexpr Long kBothBad = 0;
inline constexpr Long kUpGood = 1;
inline constexpr Integer kNoTarget = -1;

struct SymbolsOptions {
    Long direction = kUpGood;
    Integer upperTarget = kNoTarget;  // the reference line (1 to 4) that serves as each, or kNoTarget
    Integer centreTarget = kNoTarget;
    Integer lowerTarget = kNoTarget;

    bool targetsInUse() const {
        return upperTarget != kNoTarget || centreTarget != kNoTarget || lowerTarget != kNoTarget;
    }
    friend bool operator==(const SymbolsOptions&, const SymbolsOptions&) = default;
};

// Whether the format field (field 1) is one this add-on reads: empty, or beginning with "1;".
bool IsReadableFormatField(const std::string& field);

// The options of a slot text; the format field itself is left for the caller to check.
SymbolsOptions ReadSymbolsOptions(const std::string& slotText);

// The slot text of the options: empty for up good without targets.
std::string SymbolsOptionsText(const SymbolsOptions& options);

// The request of a call. A silent run asks for the symbols of one chart part, or their codes.
struct SymbolsRequest {
    bool silent = false;
    Integer part = 0;
    bool returnCodes = false;
};

// Splits "VGInfoSpecial=" (any case), the request and its TAB off the front of the text handed
// over, leaving the chart's slot text in it. A text without the prefix is left as it is and asks
// for the interactive run, as does a request that is not for symbols.
SymbolsRequest TakeSymbolsRequest(std::string& infoString);

}  // namespace vg::pinpoint

#pragma GCC visibility pop
