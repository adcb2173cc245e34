// Test helper: component values printed by their type and text in test failures.
#pragma once

#include <ostream>

#include "platform/components/value.h"
#include "platform/components/value_array.h"

namespace vg {

inline void PrintTo(const Value& value, std::ostream* out) {
    *out << ValueTypeName(value.type());
    if (value.isArray()) {
        const ValueArray& a = value.array();
        *out << "(" << a.lower() << " To " << a.upper() << ")";
    } else if (!value.isNull() && !value.isObject()) {
        *out << " \"" << value.toText() << "\"";
    }
}

}  // namespace vg
