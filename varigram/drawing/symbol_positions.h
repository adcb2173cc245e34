// Where each drawn point's symbol lies, as the symbols step of the last drawing left it.
#pragma once

#include <optional>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

// Where a drawn point's symbol lies: its centre (before the chart's left offset) and the width
// and height of its box.
struct SymbolBox {
    Integer x = 0;
    Integer y = 0;
    Integer width = 0;
    Integer height = 0;
};

// The symbol boxes of the last drawing, per chart part and point (0 to GVMax); a point without
// a plotted value keeps an empty entry. Empty (no table) until a drawing makes one; the side
// graph empties it and an add-on's default picture may hand back its own.
class SymbolPositions {
public:
    bool exists() const { return lastPoint_ >= 0; }
    Integer lastPoint() const { return lastPoint_; }
    // A new table of empty entries for points 0 to lastPoint.
    void create(Integer lastPoint);
    void clear() { *this = SymbolPositions(); }
    // The entry of the point in the part; empty for a point outside the table.
    const std::optional<SymbolBox>& at(Integer part, Integer point) const;
    std::optional<SymbolBox>& entry(Integer part, Integer point);

private:
    Integer lastPoint_ = -1;
    std::vector<std::optional<SymbolBox>> boxes_[2];
};

}  // namespace vg
