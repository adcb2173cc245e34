// The chart slot's fixed arrays, made when the slot is first written.
#include "varigram/model/vg_file.h"

namespace vg {

namespace {
// What an untouched slot reads: every fixed array at its bounds, all elements empty.
const clsVGFileArrays& untouchedArrays() {
    static const clsVGFileArrays arrays;
    return arrays;
}
}  // namespace

clsVGFileFixedStore::clsVGFileFixedStore(const clsVGFileFixedStore& other)
    : arrays_(other.arrays_ ? std::make_unique<clsVGFileArrays>(*other.arrays_) : nullptr) {}

clsVGFileFixedStore& clsVGFileFixedStore::operator=(const clsVGFileFixedStore& other) {
    if (this != &other) arrays_ = other.arrays_ ? std::make_unique<clsVGFileArrays>(*other.arrays_) : nullptr;
    return *this;
}

const clsVGFileArrays& clsVGFileFixedStore::get() const { return arrays_ ? *arrays_ : untouchedArrays(); }

clsVGFileArrays& clsVGFileFixedStore::getForWrite() {
    if (!arrays_) arrays_ = std::make_unique<clsVGFileArrays>();
    return *arrays_;
}

}  // namespace vg
