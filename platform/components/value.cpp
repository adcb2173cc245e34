/*
 * Holds one value in the variant v_ and converts it on reading. The alternative held decides the
 * value's type, and the numeric conversions go through number() unless an earlier branch fits what
 * is held. Text is written type by type, with dates following the user's locale. Copying clones an
 * array but shares an object, and equality compares the type before the contents.
 */
#include "platform/components/value.h"

#include <cmath>
#include <cstdio>

#include "platform/components/value_array.h"
#include "runtime/conversions.h"
#include "runtime/date_text.h"
#include "runtime/dates.h"
#include "runtime/errors.h"
#include "runtime/locale.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"

namespace vg {

namespace {

[[noreturn]] void typeMismatch() { raiseError(errnum::kTypeMismatch); }

// A text as Basic's CBool reads it: "True" or "False" in any letter case, or a number.
bool textAsBoolean(const std::string& text) {
    // Only the two words are matched on the trimmed lower-case copy, so " TRUE " is True. Other
    // text goes to CDbl as it came: "0" gives False, "-1" gives True, and a text that is no number
    // raises CDbl's error.
    const std::string word = LCase(Trim(text));
    if (word == "true") return true;
    if (word == "false") return false;
    return CDbl(text) != 0;
}

std::string twoDigits(int n) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

// The day of a date in the user's short form: as the form stands where it names the month ("d MMM
// yyyy", as under C.UTF-8, whose blanks between numbers would be no date to a reader), otherwise
// day, month and year in the user's order and with the user's separator.
std::string dayText(Date date, const NumberLocale& l) {
    if (l.shortDatePattern.find("MMM") != std::string::npos) return FormatDateByPattern(date, l.shortDatePattern);
    // The numbers get no leading zeros: 5 March 2024 with the separator "/" is "3/5/2024" in
    // month-day-year order and "5/3/2024" in day-month-year order.
    const std::string day = std::to_string(Day(date)), month = std::to_string(Month(date)),
                      year = std::to_string(Year(date));
    switch (l.dateOrder) {
        case DateOrder::MonthDayYear: return month + l.dateSeparator + day + l.dateSeparator + year;
        case DateOrder::DayMonthYear: return day + l.dateSeparator + month + l.dateSeparator + year;
        case DateOrder::YearMonthDay: return year + l.dateSeparator + month + l.dateSeparator + day;
    }
    return {};
}

// A date as the general conversion writes it: the short date, the time of day after it when
// there is one, and the time alone for a date of day 0.
std::string dateText(Date date) {
    const NumberLocale& l = userLocale();
    // The time of day is the fraction of the date, so a whole number has none. With ":" as
    // separator, 0.25 gives only "6:00:00", the hour unpadded; exactly 0 has no time and is
    // written as a day.
    const bool hasTime = date != std::floor(date);
    const std::string time = std::to_string(Hour(date)) + l.timeSeparator + twoDigits(Minute(date)) + l.timeSeparator +
                             twoDigits(Second(date));
    if (std::floor(date) == 0 && hasTime) return time;
    const std::string dateOnly = dayText(date, l);
    return hasTime ? dateOnly + " " + time : dateOnly;
}

}  // namespace

const char* ValueTypeName(ValueType type) {
    switch (type) {
        case ValueType::vbEmpty: return "Empty";
        case ValueType::vbNull: return "Null";
        case ValueType::vbBoolean: return "Boolean";
        case ValueType::vbInteger: return "Integer";
        case ValueType::vbLong: return "Long";
        case ValueType::vbSingle: return "Single";
        case ValueType::vbDouble: return "Double";
        case ValueType::vbDate: return "Date";
        case ValueType::vbString: return "String";
        case ValueType::vbObject: return "Object";
        case ValueType::vbArray: return "Array";
        case ValueType::vbVariant: return "Variant";
    }
    // Reached only by a number that is none of the enumerators.
    return "Unknown";
}

Value::Value(std::shared_ptr<ComponentObject> object) : v_(std::move(object)) {}

// The array moves into a box on the heap, because value.h only declares ValueArray and the variant
// needs the full size of what it holds directly.
Value::Value(ValueArray array) : v_(ArrayBox{std::make_unique<ValueArray>(std::move(array))}) {}

Value Value::Null() {
    Value v;
    v.v_ = NullTag{};
    return v;
}

// The tag keeps a date apart from a Double of the same number, so that type() answers vbDate and
// toText() writes a date.
Value Value::FromDate(Date date) {
    Value v;
    v.v_ = DateTag{date};
    return v;
}

// v_ is already Empty when the body runs, so the assignment has a valid value to replace.
Value::Value(const Value& other) { *this = other; }

Value& Value::operator=(const Value& other) {
    if (this == &other) return *this;
    // The box owns its array through a unique_ptr, so the array is cloned. A later change through
    // array() in one value then does not reach the other.
    if (const ArrayBox* box = std::get_if<ArrayBox>(&other.v_))
        v_ = ArrayBox{std::make_unique<ValueArray>(*box->array)};
    else
        std::visit(
            [this](const auto& held) {
                // The visitor is compiled for ArrayBox too, which has no copy assignment; the test
                // drops the statement for it.
                if constexpr (!std::is_same_v<std::decay_t<decltype(held)>, ArrayBox>) v_ = held;
            },
            other.v_);
    return *this;
}

// Defined here, where ValueArray is a complete type, because destroying the box deletes the array.
Value::~Value() = default;

ValueType Value::type() const {
    // One entry for each alternative of v_, in the order value.h declares them. A change to that
    // order must be made here too, or values report the wrong type. No value has the type
    // vbVariant, so it has no entry.
    static constexpr ValueType kTypes[] = {ValueType::vbEmpty,   ValueType::vbNull, ValueType::vbBoolean,
                                           ValueType::vbInteger, ValueType::vbLong, ValueType::vbSingle,
                                           ValueType::vbDouble,  ValueType::vbDate, ValueType::vbString,
                                           ValueType::vbObject,  ValueType::vbArray};
    return kTypes[v_.index()];
}

double Value::number() const {
    switch (type()) {
        case ValueType::vbEmpty: return 0;
        case ValueType::vbNull: raiseError(errnum::kInvalidUseOfNull);
        case ValueType::vbBoolean: return std::get<bool>(v_) ? -1 : 0;
        case ValueType::vbInteger: return std::get<Integer>(v_);
        case ValueType::vbLong: return std::get<Long>(v_);
        case ValueType::vbSingle: return std::get<Single>(v_);
        case ValueType::vbDouble: return std::get<Double>(v_);
        case ValueType::vbDate: return std::get<DateTag>(v_).day;
        case ValueType::vbString: return CDbl(std::get<std::string>(v_));
        default: typeMismatch();
    }
}

bool Value::toBoolean() const {
    if (const bool* b = std::get_if<bool>(&v_)) return *b;
    // Texts are taken before number(), which would hand "True" to CDbl instead of matching the
    // word.
    if (const std::string* text = std::get_if<std::string>(&v_)) return textAsBoolean(*text);
    return number() != 0;
}

Integer Value::toInteger() const {
    if (const Integer* i = std::get_if<Integer>(&v_)) return *i;
    return CInt(number());
}

Long Value::toLong() const {
    if (const Long* l = std::get_if<Long>(&v_)) return *l;
    return CLng(number());
}

Single Value::toSingle() const {
    if (const Single* s = std::get_if<Single>(&v_)) return *s;
    // A text goes to the text form of CSng and not through number(), so that form decides how it
    // is read.
    if (const std::string* text = std::get_if<std::string>(&v_)) return CSng(std::string_view(*text));
    return CSng(number());
}

Double Value::toDouble() const { return number(); }

Date Value::toDate() const { return number(); }

std::string Value::toText() const {
    switch (type()) {
        case ValueType::vbEmpty: return "";
        case ValueType::vbNull: raiseError(errnum::kInvalidUseOfNull);
        case ValueType::vbBoolean: return std::get<bool>(v_) ? "True" : "False";
        case ValueType::vbInteger: return CStr(Long(std::get<Integer>(v_)));
        case ValueType::vbLong: return CStr(std::get<Long>(v_));
        case ValueType::vbSingle: return CStr(std::get<Single>(v_));
        case ValueType::vbDouble: return CStr(std::get<Double>(v_));
        case ValueType::vbDate: return dateText(std::get<DateTag>(v_).day);
        case ValueType::vbString: return std::get<std::string>(v_);
        default: typeMismatch();
    }
}

const ValueArray& Value::array() const {
    const ArrayBox* box = std::get_if<ArrayBox>(&v_);
    if (box == nullptr) typeMismatch();
    return *box->array;
}

ValueArray& Value::array() {
    ArrayBox* box = std::get_if<ArrayBox>(&v_);
    if (box == nullptr) typeMismatch();
    return *box->array;
}

const std::shared_ptr<ComponentObject>& Value::object() const {
    const auto* object = std::get_if<std::shared_ptr<ComponentObject>>(&v_);
    // A value can be of type vbObject and still hold a null pointer. That raises the same error,
    // so the reference returned leads to an object.
    if (object == nullptr || *object == nullptr) raiseError(errnum::kObjectRequired);
    return *object;
}

bool operator==(const Value& a, const Value& b) {
    // Values of different types are unequal even when their numbers agree: Integer 1 is not Long
    // 1. Past this test, std::get on b cannot fail, since both hold the same alternative.
    if (a.v_.index() != b.v_.index()) return false;
    if (const Value::ArrayBox* box = std::get_if<Value::ArrayBox>(&a.v_))
        return *box->array == *std::get<Value::ArrayBox>(b.v_).array;
    return std::visit(
        [&](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            // Arrays were answered above. This branch is there so that the visitor compiles, as
            // ArrayBox has no comparison.
            if constexpr (std::is_same_v<T, Value::ArrayBox>)
                return false;
            else
                return held == std::get<T>(b.v_);
        },
        a.v_);
}

}  // namespace vg
