// The chart's field table names every member of the working chart and of a chart slot.
#include "varigram/model/chart_field_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>
#include <ostream>
#include <string>
#include <vector>

namespace vg {
namespace {

// How the check finds a member that the table leaves out: an object is built twice, once on
// bytes that were all 0 and once on bytes that were all 1s. A byte that comes out the same in
// both was written by the construction, so it belongs to a member (every member has a default
// value); a byte that differs is padding or the unused inside of a member. Every written byte
// must lie inside a member that the table visits. This needs no list of the members beside
// the table, and catches a small member that hides in what would otherwise be padding.
template <class T>
std::vector<bool> bytesTheConstructionWrites() {
    auto build = [](unsigned char fill) {
        auto raw = std::make_unique<unsigned char[]>(sizeof(T));
        std::memset(raw.get(), fill, sizeof(T));
        T* object = new (raw.get()) T;
        std::vector<unsigned char> bytes(raw.get(), raw.get() + sizeof(T));
        object->~T();
        return bytes;
    };
    const std::vector<unsigned char> zeros = build(0x00), ones = build(0xFF);
    std::vector<bool> written(sizeof(T));
    for (std::size_t i = 0; i < sizeof(T); ++i) written[i] = zeros[i] == ones[i];
    return written;
}

struct Extent {
    std::size_t offset;
    std::size_t size;
    std::string name;
    bool array = false;
};

// A run of written bytes that no member of a list covers, and the member that ends nearest
// before it.
struct Uncovered {
    std::size_t first, last;
    std::string after;
    std::size_t size() const { return last - first + 1; }
    bool operator==(const Uncovered&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Uncovered& u) {
    return out << "bytes " << u.first << " to " << u.last << " (after " << u.after << ")";
}

template <class T>
std::vector<Uncovered> bytesOutside(const std::vector<Extent>& extents) {
    const std::vector<bool> written = bytesTheConstructionWrites<T>();
    auto covered = [&](std::size_t i) {
        for (const Extent& e : extents)
            if (i >= e.offset && i < e.offset + e.size) return true;
        return false;
    };
    std::vector<Uncovered> outside;
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (!written[i] || covered(i)) continue;
        // A member's unused inside (a text's spare characters) ends its run of written bytes
        // but not the member: runs closer than 8 bytes are one.
        std::size_t last = i;
        for (std::size_t j = i + 1; j < written.size() && j < last + 8 && !covered(j); ++j)
            if (written[j]) last = j;
        Uncovered u{i, last, "the start"};
        std::size_t end = 0;
        for (const Extent& e : extents)
            if (e.offset + e.size <= i && e.offset + e.size >= end) end = e.offset + e.size, u.after = e.name;
        outside.push_back(u);
        i = last;
    }
    return outside;
}

template <class Object, class M, class Owner>
Extent extentOf(const Object& object, M Owner::*member, const char* name, bool array = false) {
    const auto* base = reinterpret_cast<const char*>(&object);
    const auto* at = reinterpret_cast<const char*>(&(object.*member));
    return {static_cast<std::size_t>(at - base), sizeof(M), name, array};
}

// Where the table's members lie in a working chart, a slot and a slot's fixed arrays.
class Extents : public fields::Visitor<Extents> {
public:
    template <class WM, class SM>
    void visitField(const char* name, WM working, SM slot, fields::Rule) {
        add(name, working, slot, false);
    }
    template <class WM, class SM>
    void visitArray(const char* name, WM working, SM slot, fields::Span, fields::Rule) {
        add(name, working, slot, true);
    }
    template <class WM, class SM>
    void visitArray2(const char* name, WM working, SM slot, fields::Span) {
        add(name, working, slot, true);
    }
    template <class M>
    void visitWorkingValue(const char* name, M working) {
        inWorkingChart.push_back(extentOf(w_, working, name));
    }

    std::vector<Extent> inWorkingChart, inSlot, inSlotArrays;

private:
    template <class WM, class M, class Owner>
    void add(const char* name, WM working, M Owner::*slot, bool array) {
        inWorkingChart.push_back(extentOf(w_, working, name, array));
        if constexpr (std::is_base_of_v<Owner, clsVGFile>) {
            inSlot.push_back(extentOf(s_, slot, name, array));
        } else {
            inSlotArrays.push_back(extentOf(a_, slot, name, array));
        }
    }

    WorkingChart w_;
    clsVGFile s_;
    clsVGFileArrays a_;
};

Extents tableExtents() {
    Extents e;
    fields::visitChartFields(e);
    fields::visitWorkingValues(e);
    return e;
}

TEST(ChartFieldTable, NamesEveryMemberOfTheWorkingChart) {
    EXPECT_EQ(bytesOutside<WorkingChart>(tableExtents().inWorkingChart), std::vector<Uncovered>{})
        << "a member of the working chart is missing from chart_field_table.h";
}

TEST(ChartFieldTable, NamesEveryFixedArrayOfTheSlot) {
    EXPECT_EQ(bytesOutside<clsVGFileArrays>(tableExtents().inSlotArrays), std::vector<Uncovered>{})
        << "a fixed array of the slot is missing from chart_field_table.h";
}

// The slot's own members, which no working-chart field mirrors, are its abbreviated name for
// the chart tabs, its mark of holding a chart and the store of its fixed arrays.
TEST(ChartFieldTable, NamesEveryMemberOfTheSlotButItsOwn) {
    clsVGFile slot;
    std::vector<Extent> extents = tableExtents().inSlot;
    extents.push_back(extentOf(slot, &clsVGFile::DataNTempAbbreviated, "DataNTempAbbreviated"));
    extents.push_back(extentOf(slot, &clsVGFile::blnHoldsChart, "blnHoldsChart"));
    const std::vector<Uncovered> outside = bytesOutside<clsVGFile>(extents);
    ASSERT_EQ(outside.size(), 1u) << "a member of the slot is missing from chart_field_table.h: "
                                  << ::testing::PrintToString(outside);
    EXPECT_EQ(outside[0].size(), sizeof(clsVGFileFixedStore)) << outside[0];
}

// Only an array may come twice, in two spans (the Pareto counts beside the values).
TEST(ChartFieldTable, EachMemberIsListedOnce) {
    const Extents e = tableExtents();
    for (const auto* list : {&e.inWorkingChart, &e.inSlot, &e.inSlotArrays})
        for (std::size_t i = 0; i < list->size(); ++i)
            for (std::size_t j = i + 1; j < list->size(); ++j) {
                const Extent &a = (*list)[i], &b = (*list)[j];
                if (a.offset < b.offset + b.size && b.offset < a.offset + a.size) {
                    EXPECT_TRUE(a.array && b.array && a.name == b.name && a.offset == b.offset)
                        << a.name << " and " << b.name << " share a member";
                }
            }
}

// The check itself: a member left out of a list is found, also a Boolean that sits where the
// compiler would otherwise have put padding before the next Integer.
struct Probe {
    Integer a = 0;
    bool b = false;
    bool hidden = false;
    Integer c = 0;
    std::string d;
};

TEST(ChartFieldTable, TheCheckFindsAMemberLeftOut) {
    Probe p;
    const std::vector<Extent> all = {extentOf(p, &Probe::a, "a"), extentOf(p, &Probe::b, "b"),
                                     extentOf(p, &Probe::hidden, "hidden"), extentOf(p, &Probe::c, "c"),
                                     extentOf(p, &Probe::d, "d")};
    EXPECT_TRUE(bytesOutside<Probe>(all).empty());
    std::vector<Extent> withoutHidden = all;
    withoutHidden.erase(withoutHidden.begin() + 2);
    const std::vector<Uncovered> outside = bytesOutside<Probe>(withoutHidden);
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_EQ(outside[0].first, extentOf(p, &Probe::hidden, "hidden").offset);
    EXPECT_EQ(outside[0].size(), 1u);
    EXPECT_EQ(outside[0].after, "b");
}

}  // namespace
}  // namespace vg
