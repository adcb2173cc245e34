// The chart fields' special members, made here once for every source that uses them.
#include "varigram/model/chart_fields.h"

namespace vg {

// Defaulted outside the class, this counts as user-provided, so `ChartScalars{}` does not zero
// members that lack an initializer.
ChartScalars::ChartScalars() = default;
ChartScalars::~ChartScalars() = default;
ChartScalars::ChartScalars(const ChartScalars&) = default;
// Being noexcept lets std::vector move elements when it grows; a member move that threw would end
// in std::terminate.
ChartScalars::ChartScalars(ChartScalars&&) noexcept = default;
ChartScalars& ChartScalars::operator=(const ChartScalars&) = default;
ChartScalars& ChartScalars::operator=(ChartScalars&&) noexcept = default;
// Compares members in declaration order and stops at the first mismatch.
bool ChartScalars::operator==(const ChartScalars&) const = default;

ChartFixedArrays::ChartFixedArrays() = default;
ChartFixedArrays::~ChartFixedArrays() = default;
// User-provided too, which makes the type not trivially copyable: copy it through these members,
// not memcpy.
ChartFixedArrays::ChartFixedArrays(const ChartFixedArrays&) = default;
ChartFixedArrays::ChartFixedArrays(ChartFixedArrays&&) noexcept = default;
ChartFixedArrays& ChartFixedArrays::operator=(const ChartFixedArrays&) = default;
ChartFixedArrays& ChartFixedArrays::operator=(ChartFixedArrays&&) noexcept = default;
bool ChartFixedArrays::operator==(const ChartFixedArrays&) const = default;

}  // namespace vg
