// The chart field table's account of the chart file (chart_field_entries.h, FileSpot) is the
// file's: the lines it gives each block follow on one another, every field it places in the
// file changes the written file, and no field it leaves out does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/varigram/chartfile/chart_fixtures.h"
#include "varigram/chartfile/legacy_values.h"
#include "varigram/model/chart_field_table.h"

namespace vg {
namespace {

using fields::Form;

// ---- Lines --------------------------------------------------------------------------------

// A field of a described line: where it starts, how many places of its line it takes, and how
// many lines (0: as many as its span has entries, which only the block's last field may have).
struct Spot {
    std::string name;
    int block, line, place, places, lines;
};

class Spots : public fields::Visitor<Spots> {
public:
    template <class E>
    void visitFieldEntry(const E& e) {
        if (!described(e) || e.file.line == fields::kKeyword) return;
        add(e, 1, 1);
    }
    template <class E>
    void visitArrayEntry(const E& e) {
        if (!described(e)) return;
        const auto& a = holder<E>().*e.working;
        Long n = 0;
        if (e.file.ownEntries()) {
            n = e.file.last - e.file.first + 1;
        } else if (e.span == fields::Span::whole) {
            n = a.upper() - a.lower() + 1;
        }
        const int count = static_cast<int>(n);
        if (e.file.entriesInOneLine) {
            add(e, count, 1);
        } else {
            add(e, 1, count);
        }
    }
    template <class E>
    void visitArray2Entry(const E& e) {
        EXPECT_FALSE(described(e)) << e.name << ": a two-index field stands only in a block's own routine";
    }

    std::vector<Spot> spots;

private:
    template <class E>
    static bool described(const E& e) {
        return e.file.block >= 0 && e.file.line != fields::kByRoutine;
    }
    template <class E>
    auto& holder() {
        if constexpr (std::is_same_v<typename E::Holder, WorkingChart>) {
            return chart_;
        } else {
            return legacy_;
        }
    }
    template <class E>
    void add(const E& e, int places, int lines) {
        spots.push_back({e.name, e.file.block, e.file.line, e.file.place, places, lines});
    }

    WorkingChart chart_;
    LegacyChartValues legacy_;
};

// Each block's described lines start at line 1, place 1; each field starts where the one
// before it ends, in the same line or at the start of the next; a field whose lines depend on
// the chart comes last.
TEST(ChartFileDescription, TheLinesOfEachBlockFollowOnOneAnother) {
    Spots s;
    fields::visitChartFields(s);
    fields::visitLegacyValues(s);
    ASSERT_FALSE(s.spots.empty());
    std::stable_sort(s.spots.begin(), s.spots.end(), [](const Spot& a, const Spot& b) {
        return a.block != b.block ? a.block < b.block : a.line != b.line ? a.line < b.line : a.place < b.place;
    });
    for (std::size_t i = 0; i < s.spots.size(); ++i) {
        const Spot& here = s.spots[i];
        SCOPED_TRACE(here.name + " in block " + std::to_string(here.block));
        if (i == 0 || s.spots[i - 1].block != here.block) {
            EXPECT_EQ(here.line, 1);
            EXPECT_EQ(here.place, 1);
            continue;
        }
        const Spot& before = s.spots[i - 1];
        ASSERT_NE(before.lines, 0) << before.name << " has as many lines as the chart has entries, yet a field follows";
        if (here.line == before.line) {
            EXPECT_EQ(before.lines, 1) << before.name << " takes lines of its own";
            EXPECT_EQ(here.place, before.place + before.places) << "after " << before.name;
        } else {
            EXPECT_EQ(here.line, before.line + before.lines) << "after " << before.name;
            EXPECT_EQ(here.place, 1);
        }
    }
}

// ---- What the file holds ------------------------------------------------------------------

// Charts in which every block is written by one of them: every chart type, each kind of link,
// a Pareto chart, a sub-group chart beyond ten values a sub-group, and a chart without splits
// (whose whole-chart extra-values setting is no split's).
std::vector<WorkingChart> shapes() {
    std::vector<WorkingChart> out = {
        test::filledChart(0, 7, 0, 0, 2),  test::filledChart(-1, 9, 0, 0, 4),    test::filledChart(-3, 35, 2, 0, 1),
        test::filledChart(-4, 5, 0, 2, 3), test::filledChart(-5, 6, 0, 0, 1),    test::filledChart(-6, 6, 0, 0, 0),
        test::filledChart(-7, 6, 0, 0, 1), test::filledChart(-1, 6, 0, 0, 0, 0),
    };
    return out;
}

// The modification date as the chart has it, and no other path to make relative.
std::string write(WorkingChart chart) {
    ChartWriteOptions options = test::writeOptions();
    options.doingAutosave = true;
    ChartWriteResult result;
    return FormatChartFile(chart, "/charts/weights.vgc", options, result);
}

// A value other than v that the chart can hold: a Boolean flipped, a flag or count one up or
// down, a number one up, a text with a letter more (a fixed-length text with its second byte
// changed).
template <class T>
void change(T& v, bool keyword) {
    if constexpr (std::is_same_v<T, bool>) {
        v = !v;
    } else if constexpr (std::is_same_v<T, Integer>) {
        if (keyword) {
            v = v != 0 ? kFalse : kTrue;
        } else {
            v = static_cast<Integer>(v > 0 ? v - 1 : v + 1);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (v.size() == 100) {
            v[1] = static_cast<char>(v[1] ^ 1);
        } else {
            v += "x";
        }
    } else {
        v = static_cast<T>(v + 1);
    }
}

class Changes : public fields::Visitor<Changes> {
public:
    Changes() : charts_(shapes()) {
        for (const WorkingChart& c : charts_) written_.push_back(write(c));
    }

    template <class E>
    void visitFieldEntry(const E& e) {
        check(e, [&e](WorkingChart& c) { change(c.*e.working, e.file.line == fields::kKeyword); });
    }
    template <class E>
    void visitArrayEntry(const E& e) {
        check(e, [&e](WorkingChart& c) {
            auto& a = c.*e.working;
            const fields::Entries range = fields::EntriesOf(e.span, c, a.lower(), a.upper());
            if (!range.travel) return;
            for (Long i = range.first; i <= range.last; ++i) change(a[i], false);
        });
    }
    template <class E>
    void visitArray2Entry(const E& e) {
        check(e, [&e](WorkingChart& c) {
            auto& a = c.*e.working;
            const fields::Entries rows = fields::EntriesOf(e.span, c, a.lower1(), a.upper1());
            for (Long i = rows.first; i <= rows.last; ++i) {
                const fields::Entries columns = fields::ColumnsOf(e.span, c, i, a.lower2(), a.upper2());
                for (Long j = columns.first; j <= columns.last; ++j) change(a(i, j), false);
            }
        });
    }

private:
    // The sizes are the charts' shapes, not values to change.
    template <class E, class Change>
    void check(const E& e, Change changeIt) {
        if (e.rule == fields::Rule::size) return;
        bool changed = false;
        for (std::size_t k = 0; k < charts_.size() && !changed; ++k) {
            WorkingChart c = charts_[k];
            changeIt(c);
            changed = write(c) != written_[k];
        }
        const bool placed = e.file.block != block::kNone;
        EXPECT_EQ(changed, placed) << e.name
                                   << (placed
                                           ? ": the table places it in the file, but a change of it changes no file"
                                           : ": the table leaves it out of the file, but a change of it shows there");
    }

    std::vector<WorkingChart> charts_;
    std::vector<std::string> written_;
};

TEST(ChartFileDescription, AFieldChangesTheFileExactlyWhenTheTablePlacesItThere) {
    Changes changes;
    fields::visitChartFields(changes);
}

}  // namespace
}  // namespace vg
