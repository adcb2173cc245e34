// Arrays with stated lower and upper bounds ("0 To 49", "1 To 50"): every
// access is checked and raises error 9 ("Subscript out of range") outside them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/basic_types.h"
#include "runtime/errors.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

namespace detail {

// The elements of a Boolean array, one bool to a byte. std::vector<bool> packs its elements
// into bits and hands out no bool&, so Boolean arrays keep their elements here instead.
class BoolCells {
public:
    BoolCells() = default;
    BoolCells(const BoolCells& other) { copyFrom(other); }
    BoolCells(BoolCells&& other) noexcept : cells_(std::move(other.cells_)), size_(std::exchange(other.size_, 0)) {}
    BoolCells& operator=(const BoolCells& other) {
        if (this != &other) copyFrom(other);
        return *this;
    }
    BoolCells& operator=(BoolCells&& other) noexcept {
        cells_ = std::move(other.cells_);
        size_ = std::exchange(other.size_, 0);
        return *this;
    }

    void assign(std::size_t n, bool value) {
        cells_.reset(n ? new bool[n] : nullptr);
        size_ = n;
        std::fill_n(data(), n, value);
    }
    void resize(std::size_t n, bool value) {
        std::unique_ptr<bool[]> grown(n ? new bool[n] : nullptr);
        const std::size_t keep = std::min(n, size_);
        std::copy_n(data(), keep, grown.get());
        std::fill_n(grown.get() + keep, n - keep, value);
        cells_ = std::move(grown);
        size_ = n;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool* data() { return cells_.get(); }
    const bool* data() const { return cells_.get(); }
    bool* begin() { return data(); }
    bool* end() { return data() + size_; }
    const bool* begin() const { return data(); }
    const bool* end() const { return data() + size_; }
    bool& operator[](std::size_t i) { return cells_[i]; }
    const bool& operator[](std::size_t i) const { return cells_[i]; }

    friend bool operator==(const BoolCells& a, const BoolCells& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    void copyFrom(const BoolCells& other) {
        assign(other.size_, false);
        std::copy_n(other.data(), other.size_, data());
    }

    std::unique_ptr<bool[]> cells_;
    std::size_t size_ = 0;
};

template <class T>
struct CellsOf {
    using type = std::vector<T>;
};
template <>
struct CellsOf<bool> {
    using type = BoolCells;
};

}  // namespace detail

template <class T>
class BoundedArray {
public:
    // An array that holds nothing yet (as a dynamic array before its first ReDim).
    BoundedArray() = default;
    BoundedArray(Long lower, Long upper) { redim(lower, upper); }

    // ReDim: new bounds, every element back to its default value.
    void redim(Long lower, Long upper) {
        if (upper < lower - 1) raiseError(errnum::kSubscriptOutOfRange);
        lower_ = lower;
        upper_ = upper;
        items_.assign(static_cast<std::size_t>(Long64(upper) - lower + 1), T{});
    }

    // ReDim Preserve: a new upper bound, the elements that stay keep their values.
    void redimPreserve(Long upper) {
        if (upper < lower_ - 1) raiseError(errnum::kSubscriptOutOfRange);
        upper_ = upper;
        items_.resize(static_cast<std::size_t>(Long64(upper) - lower_ + 1), T{});
    }

    // Erase: every element back to its default value, the bounds stay.
    void clear() { std::fill(items_.begin(), items_.end(), T{}); }

    Long lower() const { return lower_; }
    Long upper() const { return upper_; }
    Long size() const { return static_cast<Long>(items_.size()); }
    bool empty() const { return items_.empty(); }
    bool contains(Long i) const { return i >= lower_ && i <= upper_; }

    T& operator[](Long i) { return items_[offset(i)]; }
    const T& operator[](Long i) const { return items_[offset(i)]; }
    T& at(Long i) { return items_[offset(i)]; }
    const T& at(Long i) const { return items_[offset(i)]; }

    // The elements in index order, for algorithms that walk them all (a std::vector, or
    // for bool a contiguous container of the same shape).
    using Cells = typename detail::CellsOf<T>::type;
    const Cells& items() const { return items_; }
    Cells& items() { return items_; }

    bool operator==(const BoundedArray& other) const = default;

private:
    using Long64 = long long;

    std::size_t offset(Long i) const {
        if (i < lower_ || i > upper_) raiseError(errnum::kSubscriptOutOfRange);
        return static_cast<std::size_t>(Long64(i) - lower_);
    }

    Long lower_ = 0;
    Long upper_ = -1;
    Cells items_;
};

// Two dimensions, each with its own bounds: a(row, column).
template <class T>
class BoundedArray2 {
public:
    BoundedArray2() = default;
    BoundedArray2(Long lower1, Long upper1, Long lower2, Long upper2) { redim(lower1, upper1, lower2, upper2); }

    void redim(Long lower1, Long upper1, Long lower2, Long upper2) {
        if (upper1 < lower1 - 1 || upper2 < lower2 - 1) raiseError(errnum::kSubscriptOutOfRange);
        lower1_ = lower1;
        upper1_ = upper1;
        lower2_ = lower2;
        upper2_ = upper2;
        items_.assign(static_cast<std::size_t>(extent1()) * static_cast<std::size_t>(extent2()), T{});
    }

    // ReDim Preserve changes only the last dimension's upper bound, as in Basic.
    void redimPreserve(Long upper2) {
        if (upper2 < lower2_ - 1) raiseError(errnum::kSubscriptOutOfRange);
        BoundedArray2 grown(lower1_, upper1_, lower2_, upper2);
        const Long keep = std::min(upper2_, upper2);
        for (Long i = lower1_; i <= upper1_; ++i)
            for (Long j = lower2_; j <= keep; ++j) grown(i, j) = (*this)(i, j);
        *this = std::move(grown);
    }

    // Resizes both dimensions and keeps every element whose indices stay inside.
    void resizeKeeping(Long upper1, Long upper2) {
        BoundedArray2 grown(lower1_, upper1, lower2_, upper2);
        const Long keep1 = std::min(upper1_, upper1);
        const Long keep2 = std::min(upper2_, upper2);
        for (Long i = lower1_; i <= keep1; ++i)
            for (Long j = lower2_; j <= keep2; ++j) grown(i, j) = (*this)(i, j);
        *this = std::move(grown);
    }

    void clear() { std::fill(items_.begin(), items_.end(), T{}); }

    Long lower1() const { return lower1_; }
    Long upper1() const { return upper1_; }
    Long lower2() const { return lower2_; }
    Long upper2() const { return upper2_; }
    bool empty() const { return items_.empty(); }
    bool contains(Long i, Long j) const { return i >= lower1_ && i <= upper1_ && j >= lower2_ && j <= upper2_; }

    T& operator()(Long i, Long j) { return items_[offset(i, j)]; }
    const T& operator()(Long i, Long j) const { return items_[offset(i, j)]; }

    bool operator==(const BoundedArray2& other) const = default;

private:
    Long extent1() const { return upper1_ - lower1_ + 1; }
    Long extent2() const { return upper2_ - lower2_ + 1; }

    std::size_t offset(Long i, Long j) const {
        if (!contains(i, j)) raiseError(errnum::kSubscriptOutOfRange);
        return static_cast<std::size_t>(i - lower1_) * static_cast<std::size_t>(extent2()) +
               static_cast<std::size_t>(j - lower2_);
    }

    Long lower1_ = 0, upper1_ = -1, lower2_ = 0, upper2_ = -1;
    typename detail::CellsOf<T>::type items_;
};

}  // namespace vg

#pragma GCC visibility pop
