// The value that crosses between the program and a component: a number of one of Basic's types,
// a text, a Boolean, a date, Empty or Null, an object, or an array with its own bounds. Reading
// it as another type converts as Basic does.
#pragma once

#include <memory>
#include <string>
#include <variant>

#include "runtime/basic_types.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

class ComponentObject;
class ValueArray;

// The types, named as Basic's VarType names them.
enum class ValueType : std::uint8_t {
    vbEmpty,  // never given a value
    vbNull,   // no valid data
    vbBoolean,
    vbInteger,
    vbLong,
    vbSingle,
    vbDouble,
    vbDate,
    vbString,
    vbObject,
    vbArray,
    vbVariant,  // only as the element type of an array whose elements are values of any type
};

// The type's name as Basic's TypeName gives it ("Integer", "String", "Empty").
const char* ValueTypeName(ValueType type);

class Value {
public:
    Value() = default;
    Value(bool b) : v_(b) {}
    Value(Integer i) : v_(i) {}
    Value(Long l) : v_(l) {}
    Value(Single s) : v_(s) {}
    Value(Double d) : v_(d) {}
    Value(std::string text) : v_(std::move(text)) {}
    Value(const char* text) : v_(std::string(text)) {}
    Value(std::shared_ptr<ComponentObject> object);
    Value(ValueArray array);

    static Value Null();
    static Value FromDate(Date date);

    Value(const Value& other);
    Value(Value&& other) noexcept = default;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept = default;
    ~Value();

    ValueType type() const;
    bool isEmpty() const { return type() == ValueType::vbEmpty; }
    bool isNull() const { return type() == ValueType::vbNull; }
    bool isArray() const { return type() == ValueType::vbArray; }
    bool isObject() const { return type() == ValueType::vbObject; }

    // Conversions as Basic's CBool, CInt, CLng, CSng, CDbl, CDate and CStr: Empty gives False, 0
    // or ""; Null raises error 94; a text must be numeric (or "True"/"False" for a Boolean), else
    // error 13; a number beyond the type raises error 6; an object or an array raises error 13.
    // A Boolean is -1 or 0 as a number and "True" or "False" as a text; a number as a text takes
    // the general form.
    bool toBoolean() const;
    Integer toInteger() const;
    Long toLong() const;
    Single toSingle() const;
    Double toDouble() const;
    Date toDate() const;
    std::string toText() const;

    // The array held (error 13 when the value is none); the object held (error 424).
    const ValueArray& array() const;
    ValueArray& array();
    const std::shared_ptr<ComponentObject>& object() const;

    // The same type and the same contents (arrays element by element, objects by identity).
    friend bool operator==(const Value& a, const Value& b);

private:
    struct NullTag {
        bool operator==(const NullTag&) const = default;
    };
    struct DateTag {
        Date day = 0;
        bool operator==(const DateTag&) const = default;
    };
    // An array is held in a box of its own, copied with the value.
    struct ArrayBox {
        std::unique_ptr<ValueArray> array;
    };

    double number() const;  // any numeric type (Boolean, Date included) as a Double

    std::variant<std::monostate, NullTag, bool, Integer, Long, Single, Double, DateTag, std::string,
                 std::shared_ptr<ComponentObject>, ArrayBox>
        v_;
};

bool operator==(const Value& a, const Value& b);

// The value converted to T (bool, Integer, Long, Single, Double, std::string or Value itself).
template <class T>
T ValueAs(const Value& value);

template <>
inline bool ValueAs<bool>(const Value& v) {
    return v.toBoolean();
}
template <>
inline Integer ValueAs<Integer>(const Value& v) {
    return v.toInteger();
}
template <>
inline Long ValueAs<Long>(const Value& v) {
    return v.toLong();
}
template <>
inline Single ValueAs<Single>(const Value& v) {
    return v.toSingle();
}
template <>
inline Double ValueAs<Double>(const Value& v) {
    return v.toDouble();
}
template <>
inline std::string ValueAs<std::string>(const Value& v) {
    return v.toText();
}
template <>
inline Value ValueAs<Value>(const Value& v) {
    return v;
}

// The value type that stands for the C++ type T.
template <class T>
constexpr ValueType ValueTypeOf() {
    if constexpr (std::is_same_v<T, bool>)
        return ValueType::vbBoolean;
    else if constexpr (std::is_same_v<T, Integer>)
        return ValueType::vbInteger;
    else if constexpr (std::is_same_v<T, Long>)
        return ValueType::vbLong;
    else if constexpr (std::is_same_v<T, Single>)
        return ValueType::vbSingle;
    else if constexpr (std::is_same_v<T, Double>)
        return ValueType::vbDouble;
    else if constexpr (std::is_same_v<T, std::string>)
        return ValueType::vbString;
    else
        return ValueType::vbVariant;
}

}  // namespace vg

#pragma GCC visibility pop
