// An object that a component makes, reached by member name alone: properties are read and
// written, methods called, each by a name that matches without regard to letter case. Indexed
// members take their indices as values; whole arrays cross as one array value.
#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/components/value.h"
#include "platform/components/value_array.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// The indices of an indexed member (none for a plain one).
using Indices = std::span<const Value>;
// The arguments of a method; a method may change them (arguments passed by reference).
using Arguments = std::span<Value>;

class ComponentObject {
public:
    virtual ~ComponentObject() = default;

    // Reads a property (error 438 when the object has no member of that name).
    virtual Value get(std::string_view member, Indices indices) = 0;
    // Writes a property; for an object reference too.
    virtual void set(std::string_view member, Indices indices, Value value) = 0;
    // Calls a method; its result is Empty when it gives none.
    virtual Value call(std::string_view member, Arguments arguments) = 0;

    // Shorter forms for plain members and members with one or two indices.
    Value get(std::string_view member) { return get(member, Indices{}); }
    Value get(std::string_view member, const Value& index) { return get(member, Indices(&index, 1)); }
    Value get(std::string_view member, const Value& index1, const Value& index2) {
        const Value indices[] = {index1, index2};
        return get(member, Indices(indices));
    }
    void set(std::string_view member, Value value) { set(member, Indices{}, std::move(value)); }
    void set(std::string_view member, const Value& index, Value value) {
        set(member, Indices(&index, 1), std::move(value));
    }
    void set(std::string_view member, const Value& index1, const Value& index2, Value value) {
        const Value indices[] = {index1, index2};
        set(member, Indices(indices), std::move(value));
    }
    Value call(std::string_view member) { return call(member, Arguments{}); }
    // A call whose arguments the caller does not read back.
    Value call(std::string_view member, std::initializer_list<Value> arguments) {
        std::vector<Value> copies(arguments);
        return call(member, Arguments(copies));
    }
};

using ComponentObjectPtr = std::shared_ptr<ComponentObject>;

// Error 438 ("Object doesn't support this property or method") for the member asked for.
[[noreturn]] void RaiseMemberNotFound(std::string_view member);

}  // namespace vg

#pragma GCC visibility pop
