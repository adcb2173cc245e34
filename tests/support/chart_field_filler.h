// Test helper: a chart whose every field in the chart's field table holds a value of its own.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "varigram/model/chart_field_table.h"

namespace vg::testing {

// Walks the field table and gives each field, and each entry of an array that travels with
// the chart, a value that differs from field to field and entry to entry (Booleans aside). A
// field's values come from its name, the entry's index and the seed alone, so a chart filled
// once is filled the same however the table is ordered or grown, and byte files written from it
// stay valid. The fields that decide which entries travel (Rule::size and Rule::count: the
// sizes, the last point and the counts of graph texts, tolerance pairs and segments) are the test's: set them, and
// resize the arrays, before filling. seed makes a chart whose every value differs from another seed's.
class ChartFieldFiller : public fields::Visitor<ChartFieldFiller> {
public:
    ChartFieldFiller(WorkingChart& chart, int seed) : c_(chart), seed_(seed) {}

    template <class WM, class SM>
    void visitField(const char* name, WM working, SM, fields::Rule rule) {
        if (decidesEntries(rule)) return;
        const std::uint32_t h = numberOf(name);
        auto& v = c_.*working;
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
            if (rule == fields::Rule::fixedLength100) {
                v.assign(100, '\0');
                for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<char>((h + seed_ + i) % 256);
            } else {
                v = text(name);
            }
        } else if constexpr (std::is_same_v<T, bool>) {
            v = (h + seed_) % 3 != 0;
        } else {
            v = number<T>(h, -1);
        }
    }

    template <class WM, class SM>
    void visitArray(const char* name, WM working, SM slot, fields::Span span, fields::Rule rule) {
        if (decidesEntries(rule)) return;
        auto& a = c_.*working;
        const fields::Entries e = fields::EntriesOf(span, c_, a.lower(), a.upper());
        if (!e.travel) return;
        const std::uint32_t h = numberOf(name);
        for (Long i = e.first; i <= e.last; ++i) a[i] = element(name, h, a[i], i, flagInSlot(slot));
    }

    template <class WM, class SM>
    void visitArray2(const char* name, WM working, SM, fields::Span span) {
        auto& a = c_.*working;
        const std::uint32_t h = numberOf(name);
        auto fill = [&](Long first, Long last, Long firstCol, Long lastCol) {
            for (Long i = first; i <= last; ++i)
                for (Long j = firstCol; j <= lastCol; ++j) a(i, j) = element(name, h, a(i, j), 2 * i + j, false);
        };
        switch (span) {
            case fields::Span::points: fill(0, fields::LastPoint(c_), a.lower2(), a.upper2()); return;
            case fields::Span::segments:
                for (Long g = a.lower1(); g <= a.upper1(); ++g) fill(g, g, 1, c_.intNumberSegments1Based[g]);
                return;
            default: fill(a.lower1(), a.upper1(), a.lower2(), a.upper2()); return;
        }
    }

private:
    static bool decidesEntries(fields::Rule rule) { return rule == fields::Rule::size || rule == fields::Rule::count; }

    // The field's own number: FNV-1a of its name.
    static std::uint32_t numberOf(const char* name) {
        std::uint32_t h = 2166136261u;
        for (const char* p = name; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 16777619u;
        return h;
    }

    // An Integer array that the slot keeps as Booleans holds flags: -1 or 0.
    template <class M, class Owner>
    static bool flagInSlot(M Owner::*) {
        return std::is_same_v<M, BoundedArray<bool>>;
    }

    std::string text(const char* name) const {
        return std::string(name) + " " + std::to_string(seed_) + " text \xC3\xA9";  // e acute: one byte in a file
    }

    // A number of the field numbered h, entry i (-1 for a single value): apart from field to
    // field and entry to entry, within an Integer, and exact in a Single and in the seven digits
    // that the chart file writes of it. A Double is a date between 1998 and 2026.
    template <class T>
    T number(std::uint32_t h, Long i) const {
        const Long entry = i + 1;
        if constexpr (std::is_same_v<T, Integer>) {
            return static_cast<Integer>(1 + (Long(h % 20011) + entry * 37 + Long(seed_) * 97) % 32749);
        } else if constexpr (std::is_same_v<T, Long>) {
            return Long(h % 900000) * 1000 + entry + Long(seed_) * 1000003;
        } else if constexpr (std::is_same_v<T, Double>) {
            return 36000 + Double(h % 10000) + Double(entry) + Double(seed_) * 3 + 0.25;
        } else {
            return static_cast<T>((Long(h % 199) * 5003 + entry + Long(seed_) * 250007) % 999000) + T(0.5);
        }
    }

    template <class T>
    T element(const char* name, std::uint32_t h, const T&, Long i, bool flag) const {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(name) + " " + std::to_string(seed_) + "." + std::to_string(i);
        } else if constexpr (std::is_same_v<T, bool>) {
            return (i + h + seed_) % 2 == 0;
        } else if constexpr (std::is_same_v<T, Integer>) {
            if (flag) return (i + h + seed_) % 2 == 0 ? kTrue : kFalse;
            return number<T>(h, i);
        } else {
            return number<T>(h, i);
        }
    }

    WorkingChart& c_;
    int seed_;
};

inline void FillEveryChartField(WorkingChart& chart, int seed = 0) {
    ChartFieldFiller filler(chart, seed);
    fields::visitChartFields(filler);
}

}  // namespace vg::testing
