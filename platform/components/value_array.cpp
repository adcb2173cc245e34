/*
 * Stores the elements of one or two dimensions in a single flat vector of the element type. The
 * constructors check the bounds and then call allocate(), which picks the vector. Reading and
 * writing first turn the indices into a position with offset(), which raises the subscript error,
 * and then go through cell() or setCell(), which convert between the element type and Value. Both
 * rely on elementType_ and the vector in cells_ matching.
 */
#include "platform/components/value_array.h"

#include "runtime/errors.h"

namespace vg {

namespace {

[[noreturn]] void outOfRange() { raiseError(errnum::kSubscriptOutOfRange); }

}  // namespace

// The bounds 0 to -1 from the header give a count of 0.
ValueArray::ValueArray() { allocate(); }

ValueArray::ValueArray(ValueType elementType, Long lower, Long upper)
    : elementType_(elementType), dimensions_(1), lower1_(lower), upper1_(upper) {
    // An upper bound one below the lower is allowed and makes an empty array: 1 to 0 holds 0
    // elements, while 1 to -1 raises the error.
    if (upper < lower - 1) outOfRange();
    allocate();
}

ValueArray::ValueArray(ValueType elementType, Long lower1, Long upper1, Long lower2, Long upper2)
    : elementType_(elementType), dimensions_(2), lower1_(lower1), upper1_(upper1), lower2_(lower2), upper2_(upper2) {
    if (upper1 < lower1 - 1 || upper2 < lower2 - 1) outOfRange();
    allocate();
}

// Must run after the bounds are set, since count() reads them. It fixes which vector cells_ holds
// for the std::get calls elsewhere.
void ValueArray::allocate() {
    const std::size_t n = static_cast<std::size_t>(count());
    switch (elementType_) {
        case ValueType::vbBoolean: cells_ = std::vector<char>(n, 0); break;
        case ValueType::vbInteger: cells_ = std::vector<Integer>(n, 0); break;
        case ValueType::vbLong: cells_ = std::vector<Long>(n, 0); break;
        case ValueType::vbSingle: cells_ = std::vector<Single>(n, 0); break;
        case ValueType::vbDouble:
        // Dates share the vector of Doubles; only elementType_ tells the two apart.
        case ValueType::vbDate: cells_ = std::vector<Double>(n, 0); break;
        case ValueType::vbString: cells_ = std::vector<std::string>(n); break;
        default:
            // Arrays of values of any type; the element types that are no array's (Empty, Null,
            // objects and arrays themselves) hold values as well.
            elementType_ = ValueType::vbVariant;
            cells_ = std::vector<Value>(n);
            break;
    }
}

Long ValueArray::lower(int dimension) const {
    if (dimension == 1) return lower1_;
    if (dimension == 2 && dimensions_ == 2) return lower2_;
    outOfRange();
}

Long ValueArray::upper(int dimension) const {
    if (dimension == 1) return upper1_;
    if (dimension == 2 && dimensions_ == 2) return upper2_;
    outOfRange();
}

Long ValueArray::count() const {
    const Long rows = upper1_ - lower1_ + 1;
    // Bounds of 0 to 2 and 1 to 4 give 3 * 4 = 12 elements.
    return dimensions_ == 1 ? rows : rows * (upper2_ - lower2_ + 1);
}

std::size_t ValueArray::offset(Long i) const {
    // contains(i) is false for an array of two dimensions, so a wrong number of indices raises the
    // same error as an index out of bounds.
    if (!contains(i)) outOfRange();
    return static_cast<std::size_t>(i - lower1_);
}

std::size_t ValueArray::offset(Long i, Long j) const {
    if (!contains(i, j)) outOfRange();
    // Rows lie one after another, the second index running fastest. With bounds 0 to 2 and 1 to 4,
    // element (2, 3) is at 2 * 4 + 2 = 10. The copying template in the header fills the cells in
    // this order too.
    return static_cast<std::size_t>(i - lower1_) * static_cast<std::size_t>(upper2_ - lower2_ + 1) +
           static_cast<std::size_t>(j - lower2_);
}

Value ValueArray::cell(std::size_t k) const {
    switch (elementType_) {
        case ValueType::vbBoolean: return Value(std::get<std::vector<char>>(cells_)[k] != 0);
        case ValueType::vbInteger: return Value(std::get<std::vector<Integer>>(cells_)[k]);
        case ValueType::vbLong: return Value(std::get<std::vector<Long>>(cells_)[k]);
        case ValueType::vbSingle: return Value(std::get<std::vector<Single>>(cells_)[k]);
        case ValueType::vbDouble: return Value(std::get<std::vector<Double>>(cells_)[k]);
        // Goes through FromDate so that the value read is a Date and not a Double.
        case ValueType::vbDate: return Value::FromDate(std::get<std::vector<Double>>(cells_)[k]);
        case ValueType::vbString: return Value(std::get<std::vector<std::string>>(cells_)[k]);
        default: return std::get<std::vector<Value>>(cells_)[k];
    }
}

// The conversion runs before the assignment, so an element keeps its old value when the conversion
// raises an error. Arrays of any type store the value unconverted, Null included.
void ValueArray::setCell(std::size_t k, const Value& value) {
    switch (elementType_) {
        case ValueType::vbBoolean: std::get<std::vector<char>>(cells_)[k] = value.toBoolean(); break;
        case ValueType::vbInteger: std::get<std::vector<Integer>>(cells_)[k] = value.toInteger(); break;
        case ValueType::vbLong: std::get<std::vector<Long>>(cells_)[k] = value.toLong(); break;
        case ValueType::vbSingle: std::get<std::vector<Single>>(cells_)[k] = value.toSingle(); break;
        case ValueType::vbDouble: std::get<std::vector<Double>>(cells_)[k] = value.toDouble(); break;
        case ValueType::vbDate: std::get<std::vector<Double>>(cells_)[k] = value.toDate(); break;
        case ValueType::vbString: std::get<std::vector<std::string>>(cells_)[k] = value.toText(); break;
        default: std::get<std::vector<Value>>(cells_)[k] = value; break;
    }
}

Value ValueArray::at(Long i) const { return cell(offset(i)); }

Value ValueArray::at(Long i, Long j) const { return cell(offset(i, j)); }

// The index is checked before the value is converted, so a bad index raises its error first.
void ValueArray::set(Long i, const Value& value) { setCell(offset(i), value); }

void ValueArray::set(Long i, Long j, const Value& value) { setCell(offset(i, j), value); }

bool operator==(const ValueArray& a, const ValueArray& b) {
    // Bounds count as well as contents: 0 to 2 and 1 to 3 with the same elements are unequal.
    return a.elementType_ == b.elementType_ && a.dimensions_ == b.dimensions_ && a.lower1_ == b.lower1_ &&
           a.upper1_ == b.upper1_ && a.lower2_ == b.lower2_ && a.upper2_ == b.upper2_ && a.cells_ == b.cells_;
}

}  // namespace vg
