// The copy between the working chart and a chart slot: both directions walk the chart's field
// table (chart_field_table.h), which pairs every field of the working chart with the slot's.
#include "varigram/model/chart_copy.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "runtime/strings.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/chart_field_table.h"

namespace vg {

namespace {

using fields::Rule;
using fields::Span;

// One element converted between the two sides' types. A Boolean held in a 16-bit flag is -1
// for true (toFlag), never the 1 that a plain conversion of a bool would give.
template <class D, class S>
D cell(const S& v) {
    if constexpr (std::is_same_v<D, Integer> && std::is_same_v<S, bool>) {
        return toFlag(v);
    } else if constexpr (std::is_same_v<D, bool> && std::is_same_v<S, Integer>) {
        return v != 0;
    } else {
        static_assert(!std::is_same_v<S, bool> || std::is_same_v<D, bool>,
                      "a Boolean copied into a number must say how true is written");
        return v;
    }
}

// Copies the indexes first..last that lie inside both arrays; those outside either are
// skipped, as a copy that fails on its index is.
template <class D, class S>
void copyRange(BoundedArray<D>& to, const BoundedArray<S>& from, Long first, Long last) {
    first = std::max({first, to.lower(), from.lower()});
    last = std::min({last, to.upper(), from.upper()});
    if (last < first) return;
    auto& out = to.items();
    const auto& in = from.items();
    const auto* src = in.data() + (first - from.lower());
    auto* dst = out.data() + (first - to.lower());
    const std::size_t count = static_cast<std::size_t>(last - first + 1);
    if constexpr (std::is_same_v<D, S>) {
        std::copy(src, src + count, dst);
    } else {
        for (std::size_t k = 0; k < count; ++k) dst[k] = cell<D>(src[k]);
    }
}

// Two-index arrays: rows first..last, columns firstCol..lastCol, both clipped to both arrays.
// When both arrays have one shape and the copy covers nearly all rows of every column, the
// whole array is taken over in one block and the few rows outside the range are put back.
template <class T>
void copyRange2(BoundedArray2<T>& to, const BoundedArray2<T>& from, Long first, Long last, Long firstCol,
                Long lastCol) {
    first = std::max({first, to.lower1(), from.lower1()});
    last = std::min({last, to.upper1(), from.upper1()});
    firstCol = std::max({firstCol, to.lower2(), from.lower2()});
    lastCol = std::min({lastCol, to.upper2(), from.upper2()});
    if (last < first || lastCol < firstCol) return;

    const bool sameShape = to.lower1() == from.lower1() && to.upper1() == from.upper1() &&
                           to.lower2() == from.lower2() && to.upper2() == from.upper2();
    const bool everyColumn = firstCol == to.lower2() && lastCol == to.upper2();
    const Long rowsOutside = (first - to.lower1()) + (to.upper1() - last);
    if (sameShape && everyColumn && rowsOutside <= 8) {
        std::vector<T> kept;
        auto keep = [&](Long fromRow, Long toRow) {
            for (Long i = fromRow; i <= toRow; ++i)
                for (Long j = firstCol; j <= lastCol; ++j) kept.push_back(to(i, j));
        };
        keep(to.lower1(), first - 1);
        keep(last + 1, to.upper1());
        to = from;
        std::size_t k = 0;
        auto putBack = [&](Long fromRow, Long toRow) {
            for (Long i = fromRow; i <= toRow; ++i)
                for (Long j = firstCol; j <= lastCol; ++j) to(i, j) = kept[k++];
        };
        putBack(to.lower1(), first - 1);
        putBack(last + 1, to.upper1());
        return;
    }
    for (Long i = first; i <= last; ++i)
        for (Long j = firstCol; j <= lastCol; ++j) to(i, j) = from(i, j);
}

// The first 100 characters of the text, padded with blanks: the fixed-length Omissions.
std::string fixedLength100(const std::string& text) {
    std::string out = text.substr(0, std::min<std::size_t>(text.size(), 100));
    out.resize(100, ' ');
    return out;
}

// One direction of the copy. The slot's fixed arrays are reached through the block that the
// slot makes at its first write; its other members directly.
template <bool intoSlot>
class SlotCopy : public fields::Visitor<SlotCopy<intoSlot>> {
public:
    using Working = std::conditional_t<intoSlot, const WorkingChart, WorkingChart>;
    using Slot = std::conditional_t<intoSlot, clsVGFile, const clsVGFile>;
    using SlotArrays = std::conditional_t<intoSlot, clsVGFileArrays, const clsVGFileArrays>;

    SlotCopy(Working& w, Slot& s, SlotArrays& a) : w_(w), s_(s), a_(a) {}

    // The sizes alone, or every other field.
    void takeSizes(bool sizes) { sizes_ = sizes; }

    template <class WM, class SM>
    void visitField(const char*, WM working, SM slot, Rule rule) {
        if ((rule == Rule::size) != sizes_) return;
        if (rule == Rule::paretoOnly && w_.ParetoNumber <= 0) return;
        if constexpr (intoSlot) {
            store(s_.*slot, w_.*working, rule);
        } else {
            load(w_.*working, s_.*slot, rule);
        }
    }

    template <class WM, class SM>
    void visitArray(const char*, WM working, SM slot, Span span, Rule rule) {
        if (sizes_) return;
        auto& wa = w_.*working;
        auto& sa = slotSide(slot);
        const fields::Entries e = fields::EntriesOf(span, w_, wa.lower(), wa.upper());
        if (!e.travel) return;
        if constexpr (intoSlot) {
            copyRange(sa, wa, e.first, e.last);
        } else {
            copyRange(wa, sa, e.first, e.last);
            if constexpr (std::is_same_v<std::decay_t<decltype(wa[0])>, std::string>) {
                if (rule == Rule::trimmed)
                    for (Long i = std::max(e.first, wa.lower()); i <= std::min(e.last, wa.upper()); ++i)
                        wa[i] = Trim(wa[i]);
            }
        }
    }

    template <class WM, class SM>
    void visitArray2(const char*, WM working, SM slot, Span span) {
        if (sizes_) return;
        auto& wa = w_.*working;
        auto& sa = slotSide(slot);
        auto copy = [&](Long first, Long last, Long firstCol, Long lastCol) {
            if constexpr (intoSlot) {
                copyRange2(sa, wa, first, last, firstCol, lastCol);
            } else {
                copyRange2(wa, sa, first, last, firstCol, lastCol);
            }
        };
        switch (span) {
            case Span::points: copy(0, fields::LastPoint(w_), wa.lower2(), wa.upper2()); return;
            case Span::segments:
                for (Long g = wa.lower1(); g <= wa.upper1(); ++g) copy(g, g, 1, w_.intNumberSegments1Based[g]);
                return;
            default: copy(wa.lower1(), wa.upper1(), wa.lower2(), wa.upper2()); return;
        }
    }

private:
    template <class M, class Owner>
    auto& slotSide(M Owner::*member) {
        if constexpr (std::is_base_of_v<Owner, clsVGFile>) {
            return s_.*member;
        } else {
            return a_.*member;
        }
    }

    template <class D, class T>
    static void store(D& to, const T& from, Rule rule) {
        if constexpr (std::is_same_v<T, bool> && std::is_same_v<D, bool>) {
            to = rule == Rule::oppositeSense ? !from : from;
        } else if constexpr (std::is_same_v<T, std::string>) {
            to = rule == Rule::paddedTitle ? from + std::string(15, ' ') : from;
        } else {
            to = cell<D>(from);
        }
    }

    template <class D, class T>
    static void load(D& to, const T& from, Rule rule) {
        if constexpr (std::is_same_v<T, bool> && std::is_same_v<D, bool>) {
            to = rule == Rule::oppositeSense ? !from : from;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (rule == Rule::paddedTitle) {
                to = Trim(from);
            } else if (rule == Rule::fixedLength100) {
                to = fixedLength100(from);
            } else {
                to = from;
            }
        } else {
            to = cell<D>(from);
        }
    }

    Working& w_;
    Slot& s_;
    SlotArrays& a_;
    bool sizes_ = true;
};

}  // namespace

void CopyChartToSlot(const WorkingChart& w, clsVGFile& s) {
    // The sizes first: they size the slot's arrays and bound the copies below.
    SlotCopy<true> copy(w, s, s.fixedForWrite());
    fields::visitChartFields(copy);
    s.ReDimensionArrays();
    copy.takeSizes(false);
    fields::visitChartFields(copy);
}

void CopyChartFromSlot(const clsVGFile& s, WorkingChart& w) {
    SlotCopy<false> copy(w, s, s.fixed());
    fields::visitChartFields(copy);
    ResizeChartArrays(w);
    copy.takeSizes(false);
    fields::visitChartFields(copy);
}

}  // namespace vg
