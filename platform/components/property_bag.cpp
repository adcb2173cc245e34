/*
 * Keeps one entry for a key, found by a linear search that ignores letter case.
 */
#include "platform/components/property_bag.h"

#include <algorithm>

#include "runtime/strings.h"

namespace vg {

namespace {

bool sameKey(std::string_view a, std::string_view b) { return LCase(a) == LCase(b); }

}  // namespace

void PropertyBag::WriteProperty(std::string_view key, const Value& value, const Value& defaultValue) {
    auto stored = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return sameKey(e.first, key); });
    // The old entry goes before the default is tested, so writing the default also removes an
    // earlier value. A rewritten key moves to the end.
    if (stored != entries_.end()) entries_.erase(stored);
    if (value == defaultValue) return;
    entries_.emplace_back(std::string(key), value);
}

Value PropertyBag::ReadProperty(std::string_view key, const Value& defaultValue) const {
    for (const auto& [name, value] : entries_)
        if (sameKey(name, key)) return value;
    return defaultValue;
}

}  // namespace vg
