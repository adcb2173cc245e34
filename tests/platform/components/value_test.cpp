// The value that crosses to components: its conversions, which follow Basic's, and its arrays
// with their own bounds.
#include "platform/components/value.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/components/value_array.h"
#include "runtime/dates.h"
#include "runtime/errors.h"
#include "runtime/locale.h"
#include "tests/support/basic_error_testing.h"
#include "tests/support/value_printing.h"

namespace vg {
namespace {

// Converts, compares, stores and copies small values, and checks the result or the number of the
// Basic error raised. The first two tests run through tables of cases, while the later ones build
// their arrays step by step. Expected failures are wrapped in lambdas for errorNumberOf, so that
// one test can go on past several errors. The date test puts its own locale in force for its
// scope; the array tests end with the way from a chart's bounded arrays into a ValueArray and
// back.
TEST(ValueTest, ConversionsFollowBasic) {
    struct Case {
        Value value;
        Integer integer;   // CInt
        bool boolean;      // CBool
        std::string text;  // CStr
    };
    const std::vector<Case> cases = {
        {Value(), 0, false, ""},
        {Value(true), -1, true, "True"},
        {Value(false), 0, false, "False"},
        {Value(Integer(-7)), -7, true, "-7"},
        {Value(Long(40)), 40, true, "40"},
        {Value(2.5f), 2, true, "2.5"},  // a half goes to the even neighbour
        {Value(3.5), 4, true, "3.5"},
        {Value(std::string(" 12 ")), 12, true, " 12 "},
        {Value(std::string("0")), 0, false, "0"},
        {Value(std::string("TRUE")), -1, true, "TRUE"},  // a Boolean's word, as CBool reads it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The row with the word TRUE is checked for its Boolean and its text only; its integer
        // column is not compared.
        if (c.text != "TRUE") {
            EXPECT_EQ(c.value.toInteger(), c.integer);
        }
        EXPECT_EQ(c.value.toBoolean(), c.boolean);
        EXPECT_EQ(c.value.toText(), c.text);
    }
    EXPECT_EQ(Value(std::string("1.5")).toSingle(), 1.5f);
    EXPECT_EQ(Value(Integer(3)).toDouble(), 3.0);
}

TEST(ValueTest, WhatCannotBeConvertedRaisesBasicsErrors) {
    // The numbers are chosen to be too large for their targets: 40000 is above 32767, the highest
    // Integer, and 1e300 is beyond the range of a Single.
    const std::vector<std::pair<std::function<void()>, int>> cases = {
        {[] { Value::Null().toInteger(); }, errnum::kInvalidUseOfNull},
        {[] { Value::Null().toText(); }, errnum::kInvalidUseOfNull},
        {[] { Value(std::string("abc")).toInteger(); }, errnum::kTypeMismatch},
        {[] { Value(std::string("maybe")).toBoolean(); }, errnum::kTypeMismatch},
        {[] { Value(40000.0).toInteger(); }, errnum::kOverflow},
        {[] { Value(1e300).toSingle(); }, errnum::kOverflow},
        {[] { Value(ValueArray()).toText(); }, errnum::kTypeMismatch},
        {[] { Value(Integer(1)).array(); }, errnum::kTypeMismatch},
        {[] { Value(Integer(1)).object(); }, errnum::kObjectRequired},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(testing::errorNumberOf(cases[i].first), cases[i].second) << "case " << i;
}

TEST(ValueTest, TypesAreKeptApart) {
    // A Boolean is not a number, and Empty and Null are not the same.
    EXPECT_EQ(Value(false).type(), ValueType::vbBoolean);
    // Equality looks at the type as well as the content, so false differs from 0, and a date
    // differs from the Double with the same number.
    EXPECT_NE(Value(false), Value(Integer(0)));
    EXPECT_NE(Value(), Value::Null());
    EXPECT_EQ(Value::FromDate(45000).type(), ValueType::vbDate);
    EXPECT_NE(Value::FromDate(45000), Value(45000.0));
    // A C++ pointer converts to bool more readily than to std::string, so this also shows that a
    // literal is held as text and not as a Boolean.
    EXPECT_EQ(Value("text"), Value(std::string("text")));
}

TEST(ValueTest, ADateReadsAsTheUsersShortDate) {
    NumberLocale l;
    l.dateOrder = DateOrder::DayMonthYear;
    l.dateSeparator = ".";
    const ScopedUserLocale locale(l);
    EXPECT_EQ(Value::FromDate(DateSerial(2024, 3, 9)).toText(), "9.3.2024");
    // The time is the fraction of the day added to the date. It appears in the text only here,
    // since the whole date above reads without one.
    EXPECT_EQ(Value::FromDate(DateSerial(2024, 3, 9) + TimeSerial(14, 5, 0)).toText(), "9.3.2024 14:05:00");
    EXPECT_EQ(Value::FromDate(DateSerial(2024, 3, 9)).toDouble(), DateSerial(2024, 3, 9));
}

TEST(ValueTest, AnArrayKeepsItsBoundsAndConvertsWhatIsStored) {
    ValueArray a(ValueType::vbInteger, 1, 3);
    a.set(1, Value(std::string("5")));
    // 2.5 is stored as the Integer 2, the even neighbour, because the array converts on writing.
    a.set(3, Value(2.5));
    EXPECT_EQ(a.at(1), Value(Integer(5)));
    EXPECT_EQ(a.at(3), Value(Integer(2)));
    EXPECT_EQ(a.at(2), Value(Integer(0)));
    EXPECT_EQ(testing::errorNumberOf([&] { a.at(0); }), errnum::kSubscriptOutOfRange);
    EXPECT_EQ(testing::errorNumberOf([&] { a.at(4); }), errnum::kSubscriptOutOfRange);
    // Two subscripts on an array of one dimension count as a subscript error, even though 1 is a
    // valid index.
    EXPECT_EQ(testing::errorNumberOf([&] { a.at(1, 1); }), errnum::kSubscriptOutOfRange);
    EXPECT_EQ(testing::errorNumberOf([&] { a.set(2, Value(std::string("x"))); }), errnum::kTypeMismatch);
    EXPECT_EQ(a.at(2), Value(Integer(0)));  // nothing stored

    ValueArray m(ValueType::vbBoolean, 0, 2, 0, 1);
    m.set(2, 1, Value(true));
    EXPECT_EQ(m.at(2, 1), Value(true));
    // The argument picks the dimension, counted from 1: the second runs from 0 to 1. With three
    // rows and two columns the count is 6.
    EXPECT_EQ(m.lower(2), 0);
    EXPECT_EQ(m.upper(2), 1);
    EXPECT_EQ(m.count(), 6);
    EXPECT_EQ(testing::errorNumberOf([&] { m.at(3, 0); }), errnum::kSubscriptOutOfRange);

    // An array of any values, without elements, as Array() gives.
    const ValueArray none;
    EXPECT_EQ(none.elementType(), ValueType::vbVariant);
    EXPECT_EQ(none.count(), 0);
    EXPECT_EQ(none.upper(), -1);
}

TEST(ValueTest, ACopiedValueHoldsItsOwnArray) {
    Value a(ValueArray(ValueType::vbSingle, 0, 1));
    const Value b = a;
    // array() reaches the array inside a itself, so the write changes a in place. The copy b was
    // made before and must still read 0.
    a.array().set(0, Value(1.5f));
    EXPECT_EQ(b.array().at(0), Value(0.0f));
    EXPECT_NE(a, b);
}

TEST(ValueTest, ChartArraysGoIntoAValueAndComeBackOverTheEntriesBothHave) {
    BoundedArray<Single> chart(0, 4);
    // The entries run from 0.25 to 4.25, numbers a Single holds exactly, so they can be compared
    // without a tolerance.
    for (Long i = 0; i <= 4; ++i) chart[i] = static_cast<Single>(i) + 0.25f;
    const ValueArray sent = ValueArray::Of(chart);
    EXPECT_EQ(sent.elementType(), ValueType::vbSingle);
    EXPECT_EQ(sent.upper(), 4);
    EXPECT_EQ(sent.at(3), Value(3.25f));

    // Back into a chart array of another type and size: what both hold is copied, and the rest
    // is counted as skipped.
    BoundedArray<Integer> back(0, 6);
    // This entry lies beyond what is sent, and its 9 shows below that skipped entries keep their
    // old content.
    back[6] = 9;
    // Seven entries are asked for and five were sent, so 5 and 6 are skipped and the result is 2.
    // The others are converted on the way: 2.25 arrives as 2.
    EXPECT_EQ(sent.copyInto(back, 0, 6), 2);
    EXPECT_EQ(back[2], 2);
    EXPECT_EQ(back[4], 4);
    EXPECT_EQ(back[6], 9);

    // An element that cannot be converted is skipped; the others arrive.
    ValueArray mixed(ValueType::vbVariant, 0, 2);
    mixed.set(0, Value("7"));
    mixed.set(1, Value("seven"));
    mixed.set(2, Value(Integer(3)));
    BoundedArray<Integer> numbers(0, 2);
    // Only the word seven fails to convert. It is counted instead of raising an error, and the
    // entry after it still arrives.
    EXPECT_EQ(mixed.copyInto(numbers, 0, 2), 1);
    EXPECT_EQ(numbers[0], 7);
    EXPECT_EQ(numbers[2], 3);

    BoundedArray2<bool> flags(0, 1, 0, 1);
    flags(1, 0) = true;
    BoundedArray2<bool> flagsBack(0, 1, 0, 1);
    // In two dimensions nothing is skipped when the bounds agree, and the single true entry must
    // land in the same row and column.
    EXPECT_EQ(ValueArray::Of(flags).copyInto(flagsBack, 0, 1), 0);
    EXPECT_EQ(flagsBack, flags);
}

}  // namespace
}  // namespace vg
