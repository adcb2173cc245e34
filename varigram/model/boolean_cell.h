// The element of Boolean arrays. std::vector<bool> packs bits and hands out no references,
// so the arrays hold this one-byte cell, which converts to and from bool.
#pragma once

namespace vg {

struct BooleanCell {
    bool value = false;

    constexpr BooleanCell() = default;
    constexpr BooleanCell(bool b) : value(b) {}  // NOLINT: converts implicitly, as a bool does
    constexpr operator bool() const { return value; }
};

}  // namespace vg
