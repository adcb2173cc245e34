// The store in which a container keeps the properties of a control placed on it: each property
// under its key, in the order the control wrote them. A value equal to the default the control
// gives is left out, and reading a key that is not there gives that default back.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/components/value.h"
#include "platform/components/value_array.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

class PropertyBag {
public:
    void WriteProperty(std::string_view key, const Value& value, const Value& defaultValue);
    // The stored value of the key (keys compared without regard to case), else the default.
    Value ReadProperty(std::string_view key, const Value& defaultValue) const;

    // The keys and values stored, in the order they were written.
    const std::vector<std::pair<std::string, Value>>& entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, Value>> entries_;
};

// A control's stored property: its key and the default it is written and read with.
struct StoredProperty {
    const char* key;
    Value defaultValue;
};

}  // namespace vg

#pragma GCC visibility pop
