// Test helper: a two-dimensional result written out as text, one column after another (the
// first index), its cells by the second index: "1,2 | 5,7". An Empty cell reads "-", Null "null".
#pragma once

#include <string>

#include "platform/components/value.h"
#include "platform/components/value_array.h"

namespace vg::tapline::testing {

inline std::string cellText(const Value& v) {
    if (v.isEmpty()) return "-";
    if (v.isNull()) return "null";
    return v.toText();
}

inline std::string blockText(const Value& block) {
    if (!block.isArray()) return "no array";
    const ValueArray& a = block.array();
    if (a.dimensions() != 2) return a.count() == 0 ? "empty list" : "list";
    std::string text;
    for (Long c = a.lower(1); c <= a.upper(1); ++c) {
        if (c > a.lower(1)) text += " | ";
        for (Long r = a.lower(2); r <= a.upper(2); ++r) text += (r > a.lower(2) ? "," : "") + cellText(a.at(c, r));
    }
    return text;
}

// The same for a grid whose first index is the line: one line after another.
inline std::string gridText(const Value& grid, Long firstColumn = 1) {
    if (!grid.isArray() || grid.array().dimensions() != 2) return "no grid";
    const ValueArray& a = grid.array();
    std::string text;
    for (Long i = a.lower(1); i <= a.upper(1); ++i) {
        if (i > a.lower(1)) text += " / ";
        for (Long j = firstColumn; j <= a.upper(2); ++j) text += (j > firstColumn ? "," : "") + cellText(a.at(i, j));
    }
    return text;
}

}  // namespace vg::tapline::testing
