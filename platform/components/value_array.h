// An array that crosses as one value: its element type, one or two dimensions with their own
// bounds, and its elements. A component passes the chart's point arrays whole this way.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/components/value.h"
#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

class ValueArray {
public:
    // An array of values of any type with no elements (Basic's Array()).
    ValueArray();
    // Every element starts as the type's empty value (0, "", False, Empty).
    ValueArray(ValueType elementType, Long lower, Long upper);
    ValueArray(ValueType elementType, Long lower1, Long upper1, Long lower2, Long upper2);

    // A copy of a chart array, elements of the C++ type's value type.
    template <class T>
    static ValueArray Of(const BoundedArray<T>& array);
    template <class T>
    static ValueArray Of(const BoundedArray2<T>& array);

    ValueType elementType() const { return elementType_; }
    int dimensions() const { return dimensions_; }
    // Bounds of dimension 1 or 2 (error 9 for another dimension).
    Long lower(int dimension = 1) const;
    Long upper(int dimension = 1) const;
    Long count() const;
    bool contains(Long i) const { return dimensions_ == 1 && i >= lower1_ && i <= upper1_; }
    bool contains(Long i, Long j) const {
        return dimensions_ == 2 && i >= lower1_ && i <= upper1_ && j >= lower2_ && j <= upper2_;
    }

    // An element; error 9 outside the bounds or with the wrong number of indices.
    Value at(Long i) const;
    Value at(Long i, Long j) const;
    // Stores the value converted to the element type (errors of the conversion pass on).
    void set(Long i, const Value& value);
    void set(Long i, Long j, const Value& value);

    // The elements i of first to last that the array holds, into the chart array, converted to
    // its type. An element that is not there or cannot be converted is skipped and counted;
    // the number skipped is the result.
    template <class T>
    Long copyInto(BoundedArray<T>& target, Long first, Long last) const;
    // The same for both dimensions: rows first to last, every column that both have.
    template <class T>
    Long copyInto(BoundedArray2<T>& target, Long first, Long last) const;

    friend bool operator==(const ValueArray& a, const ValueArray& b);

private:
    // Booleans are kept one to a byte.
    using Cells = std::variant<std::vector<char>, std::vector<Integer>, std::vector<Long>, std::vector<Single>,
                               std::vector<Double>, std::vector<std::string>, std::vector<Value>>;

    void allocate();
    std::size_t offset(Long i) const;
    std::size_t offset(Long i, Long j) const;
    Value cell(std::size_t k) const;
    void setCell(std::size_t k, const Value& value);
    template <class T>
    static auto& cellsOf(Cells& cells);
    template <class T>
    static const auto& cellsOf(const Cells& cells);
    template <class T>
    bool copyCellsTo(std::size_t k, T& into) const;

    ValueType elementType_ = ValueType::vbVariant;
    int dimensions_ = 1;
    Long lower1_ = 0, upper1_ = -1, lower2_ = 0, upper2_ = -1;
    Cells cells_;
};

bool operator==(const ValueArray& a, const ValueArray& b);

// ---- Templates ------------------------------------------------------------------------

template <class T>
auto& ValueArray::cellsOf(Cells& cells) {
    if constexpr (std::is_same_v<T, bool>)
        return std::get<std::vector<char>>(cells);
    else
        return std::get<std::vector<T>>(cells);
}

template <class T>
const auto& ValueArray::cellsOf(const Cells& cells) {
    if constexpr (std::is_same_v<T, bool>)
        return std::get<std::vector<char>>(cells);
    else
        return std::get<std::vector<T>>(cells);
}

template <class T>
ValueArray ValueArray::Of(const BoundedArray<T>& array) {
    ValueArray a(ValueTypeOf<T>(), array.lower(), array.upper());
    auto& cells = cellsOf<T>(a.cells_);
    std::copy(array.items().begin(), array.items().end(), cells.begin());
    return a;
}

template <class T>
ValueArray ValueArray::Of(const BoundedArray2<T>& array) {
    ValueArray a(ValueTypeOf<T>(), array.lower1(), array.upper1(), array.lower2(), array.upper2());
    auto& cells = cellsOf<T>(a.cells_);
    std::size_t k = 0;
    for (Long i = array.lower1(); i <= array.upper1(); ++i)
        for (Long j = array.lower2(); j <= array.upper2(); ++j) cells[k++] = array(i, j);
    return a;
}

// Element k into a variable of type T: straight when the element is of that type, else
// converted as a value; false when the conversion fails.
template <class T>
bool ValueArray::copyCellsTo(std::size_t k, T& into) const {
    if (elementType_ == ValueTypeOf<T>() && elementType_ != ValueType::vbVariant) {
        into = cellsOf<T>(cells_)[k];
        return true;
    }
    try {
        into = ValueAs<T>(cell(k));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

template <class T>
Long ValueArray::copyInto(BoundedArray<T>& target, Long first, Long last) const {
    Long skipped = 0;
    for (Long i = first; i <= last; ++i) {
        if (!target.contains(i) || !contains(i) || !copyCellsTo(offset(i), target[i])) ++skipped;
    }
    return skipped;
}

template <class T>
Long ValueArray::copyInto(BoundedArray2<T>& target, Long first, Long last) const {
    Long skipped = 0;
    for (Long i = first; i <= last; ++i)
        for (Long j = target.lower2(); j <= target.upper2(); ++j) {
            if (!target.contains(i, j) || !contains(i, j)) {
                ++skipped;
                continue;
            }
            T element{};
            if (copyCellsTo(offset(i, j), element))
                target(i, j) = element;
            else
                ++skipped;
        }
    return skipped;
}

}  // namespace vg

#pragma GCC visibility pop
