// A class that declares its members once, reached by name: letter case does not matter, a member
// it lacks raises error 438, indexed members check their bounds, and an array held whole decides
// the bounds of its elements.
#include "platform/components/member_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "tests/support/basic_error_testing.h"
#include "tests/support/value_printing.h"

namespace vg {
namespace {

// Binds names to the parts of one small class and checks what a caller gets who knows only those
// names. The table ties a name to a field, a bounded array, an array held in a Value, or a lambda
// that is handed the object to work on. Each test starts from a fresh Gauge, goes in through get,
// set or call, and then compares the C++ fields, the returned Value or the error number raised.
// What is stored in a typed field or array element takes on its type.
class Gauge : public DispatchObject<Gauge> {
public:
    static MemberTable<Gauge> DeclareMembers() {
        MemberTable<Gauge> t;
        t.field("Reading", &Gauge::reading);
        t.field("Label", &Gauge::label);
        t.readOnly("Serial", &Gauge::serial);
        t.indexed("Limit", &Gauge::limits);
        t.indexed("Cell", &Gauge::cells);
        // Two names reach the same member: Sample picks one element of the array inside the Value,
        // QuickSample reads or replaces the Value whole.
        t.element("Sample", &Gauge::samples);
        t.field("QuickSample", &Gauge::samples);
        t.method("Scale", [](Gauge& g, Arguments a) {
            // The count is checked before a[0] is read, so a call without arguments ends in an
            // error and leaves reading as it was.
            RequireIndexCount(a, 1);
            g.reading *= a[0].toSingle();
            return Value(g.reading);
        });
        t.method("Swap", [](Gauge&, Arguments a) {
            // The arguments are the caller's own values, so the exchange shows in the caller's
            // array after the call.
            std::swap(a[0], a[1]);
            return Value();
        });
        t.property("Total", [](Gauge& g, Indices i) {
            RequireIndexCount(i, 2);
            return Value(g.reading + i[0].toSingle() + i[1].toSingle());
        });
        return t;
    }

    Single reading = 0;
    std::string label;
    Long serial = 4711;
    BoundedArray<Single> limits{1, 4};
    // Rows run from 0 to 2 and columns from 0 to 1; the bounds test below relies on these limits.
    BoundedArray2<Integer> cells{0, 2, 0, 1};
    Value samples = Value(ValueArray(ValueType::vbSingle, 0, 9));
};

TEST(MemberTableTest, MembersAreFoundInAnyLetterCase) {
    Gauge g;
    ComponentObject& o = g;
    o.set("reading", Value(std::string("2.5")));
    EXPECT_EQ(o.get("READING"), Value(2.5f));
    o.set("LaBeL", Value(Integer(12)));  // a number stored in a text field becomes its text
    EXPECT_EQ(g.label, "12");
    EXPECT_EQ(o.get("serial"), Value(Long(4711)));
    // 2.5 times 2 gives 5, as a Single because reading is one, though the factor was a Double.
    EXPECT_EQ(o.call("scale", {Value(2.0)}), Value(5.0f));
}

TEST(MemberTableTest, WhatTheClassDoesNotSupportRaisesError438) {
    Gauge g;
    // The lambdas only hold the calls; they run in the loop below, against the same object.
    const std::vector<std::pair<std::function<void()>, int>> cases = {
        {[&] { g.get("Missing"); }, errnum::kMemberNotFound},
        {[&] { g.set("Missing", Value(1.0)); }, errnum::kMemberNotFound},
        {[&] { g.call("Missing"); }, errnum::kMemberNotFound},
        {[&] { g.set("Serial", Value(Long(1))); }, errnum::kMemberNotFound},  // read only
        {[&] { g.set("Reading", Value("many")); }, errnum::kTypeMismatch},
        {[&] { g.get("Reading", Value(Integer(1))); }, errnum::kWrongNumberOfArguments},
        {[&] { g.get("Limit"); }, errnum::kWrongNumberOfArguments},
        {[&] { g.call("Scale"); }, errnum::kWrongNumberOfArguments},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(testing::errorNumberOf(cases[i].first), cases[i].second) << "case " << i;
    EXPECT_EQ(errorDescription(errnum::kMemberNotFound), "Object doesn't support this property or method");
    // Neither the text that is no number nor the Scale call without its argument has changed the
    // field.
    EXPECT_EQ(g.reading, 0);
}

TEST(MemberTableTest, IndexedMembersCheckTheirBounds) {
    Gauge g;
    g.set("Limit", Value(Integer(4)), Value(9.5));
    EXPECT_EQ(g.limits[4], 9.5f);
    EXPECT_EQ(g.get("limit", Value(Integer(4))), Value(9.5f));
    g.set("Cell", Value(Integer(2)), Value(Integer(1)), Value(Integer(-1)));
    EXPECT_EQ(g.cells(2, 1), -1);
    // Each pair breaks one bound while its other index is valid, so a check of only one dimension
    // would let some of them through.
    for (const auto& cell : std::vector<std::pair<Long, Long>>{{-1, 0}, {3, 0}, {1, 2}, {1, -1}}) {
        const Long row = cell.first;
        const Long column = cell.second;
        EXPECT_EQ(testing::errorNumberOf([&] { g.get("Cell", Value(row), Value(column)); }),
                  errnum::kSubscriptOutOfRange);
        EXPECT_EQ(testing::errorNumberOf([&] { g.set("Cell", Value(row), Value(column), Value(Integer(5))); }),
                  errnum::kSubscriptOutOfRange);
    }
    // 0 and 5 lie just outside the bounds 1 to 4, one tried by reading and one by writing.
    EXPECT_EQ(testing::errorNumberOf([&] { g.get("Limit", Value(Integer(0))); }), errnum::kSubscriptOutOfRange);
    EXPECT_EQ(testing::errorNumberOf([&] { g.set("Limit", Value(Integer(5)), Value(1.0)); }),
              errnum::kSubscriptOutOfRange);
}

TEST(MemberTableTest, AWholeArrayReplacesTheOneItsElementsComeFrom) {
    Gauge g;
    EXPECT_EQ(g.get("Sample", Value(Integer(9))), Value(0.0f));
    // The new array differs in type and in bounds: Integers from 1 to 3 instead of Singles from 0
    // to 9. Indexes 0 and 9, valid before, must now fail.
    ValueArray replacement(ValueType::vbInteger, 1, 3);
    replacement.set(3, Value(Integer(30)));
    g.set("QuickSample", Value(replacement));
    EXPECT_EQ(g.get("sample", Value(Integer(3))), Value(Integer(30)));
    EXPECT_EQ(testing::errorNumberOf([&] { g.get("Sample", Value(Integer(0))); }), errnum::kSubscriptOutOfRange);
    EXPECT_EQ(testing::errorNumberOf([&] { g.get("Sample", Value(Integer(9))); }), errnum::kSubscriptOutOfRange);
    // The text becomes an Integer and not a Single, since the element type now comes from the
    // replacement.
    g.set("Sample", Value(Integer(1)), Value(std::string("12")));
    EXPECT_EQ(g.get("QuickSample").array().at(1), Value(Integer(12)));
    // A value that is no array leaves the elements out of reach.
    g.set("QuickSample", Value(1.0));
    EXPECT_EQ(testing::errorNumberOf([&] { g.get("Sample", Value(Integer(1))); }), errnum::kSubscriptOutOfRange);
}

TEST(MemberTableTest, MethodsChangeTheirArgumentsAndPropertiesTakeArguments) {
    Gauge g;
    g.reading = 1;
    Value arguments[] = {Value("left"), Value(Integer(2))};
    g.call("Swap", Arguments(arguments));
    EXPECT_EQ(arguments[0], Value(Integer(2)));
    EXPECT_EQ(arguments[1], Value("left"));
    // A property with arguments may be called, and a method read, as the dispatch allows.
    Value totals[] = {Value(2.0f), Value(3.0f)};
    // The reading of 1 plus the arguments 2 and 3 makes 6.
    EXPECT_EQ(g.call("Total", Arguments(totals)), Value(6.0f));
    // Reading a method runs it: 1 times 3 is returned and also stays in reading.
    EXPECT_EQ(g.get("Scale", Value(3.0)), Value(3.0f));
}

}  // namespace
}  // namespace vg
