// Declaring a component class's members once: each member's name (matched without regard to
// letter case) with what reading, writing or calling it does. A class derives from
// DispatchObject<itself> and gives a static DeclareMembers() that returns its table:
//
//   class Counter : public DispatchObject<Counter> {
//   public:
//       static MemberTable<Counter> DeclareMembers() {
//           MemberTable<Counter> t;
//           t.field("Count", &Counter::count);
//           t.method("Add", [](Counter& c, Arguments a) { return Value(c.count += a[0].toLong()); });
//           return t;
//       }
//       Long count = 0;
//   };
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/components/component_object.h"
#include "runtime/bounded_array.h"
#include "runtime/errors.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// Member names compared as the dispatch compares them: ASCII letters without regard to case.
struct FoldedNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const;
};
struct FoldedNameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

// Index k of the indices as a whole number (errors of the conversion pass on); error 450 when
// the member was given another number of indices than it takes.
Long IndexArgument(Indices indices, std::size_t k);
void RequireIndexCount(Indices indices, std::size_t count);

template <class Object>
class MemberTable {
public:
    using Getter = std::function<Value(Object&, Indices)>;
    using Setter = std::function<void(Object&, Indices, Value)>;
    using Method = std::function<Value(Object&, Arguments)>;

    // A field read and written whole, the value converted to the field's type (bool, Integer,
    // Long, Single, Double, std::string, or Value for a field that keeps whatever it is given).
    template <class T>
    MemberTable& field(std::string_view name, T Object::*member) {
        return add(
            name, [member](Object& o, Indices i) { return noIndices(i), Value(o.*member); },
            [member](Object& o, Indices i, Value v) {
                noIndices(i);
                o.*member = ValueAs<T>(v);
            });
    }
    // The same, read only.
    template <class T>
    MemberTable& readOnly(std::string_view name, T Object::*member) {
        return add(name, [member](Object& o, Indices i) { return noIndices(i), Value(o.*member); }, {});
    }
    // An element of a fixed array, by one index or two; error 9 outside its bounds.
    template <class T>
    MemberTable& indexed(std::string_view name, BoundedArray<T> Object::*member) {
        return add(
            name,
            [member](Object& o, Indices i) {
                RequireIndexCount(i, 1);
                return Value(static_cast<T>((o.*member).at(IndexArgument(i, 0))));
            },
            [member](Object& o, Indices i, Value v) {
                RequireIndexCount(i, 1);
                auto& element = (o.*member).at(IndexArgument(i, 0));
                element = ValueAs<T>(v);
            });
    }
    template <class T>
    MemberTable& indexed(std::string_view name, BoundedArray2<T> Object::*member) {
        return add(
            name,
            [member](Object& o, Indices i) {
                RequireIndexCount(i, 2);
                return Value(static_cast<T>((o.*member)(IndexArgument(i, 0), IndexArgument(i, 1))));
            },
            [member](Object& o, Indices i, Value v) {
                RequireIndexCount(i, 2);
                const Long row = IndexArgument(i, 0), column = IndexArgument(i, 1);
                if (!(o.*member).contains(row, column)) raiseError(errnum::kSubscriptOutOfRange);
                (o.*member)(row, column) = ValueAs<T>(v);
            });
    }
    // An element of the array that a Value field holds now, with whatever bounds it has: by as
    // many indices as the array has dimensions; error 9 outside them or when no array is held.
    MemberTable& element(std::string_view name, Value Object::*member) {
        return add(
            name, [member](Object& o, Indices i) { return heldElement(o.*member, i); },
            [member](Object& o, Indices i, Value v) { setHeldElement(o.*member, i, v); });
    }
    // Members with code of their own; a property without a setter is read only.
    MemberTable& property(std::string_view name, Getter get, Setter set = {}) {
        return add(name, std::move(get), std::move(set));
    }
    MemberTable& method(std::string_view name, Method call) {
        Entry& e = entry(name);
        e.call = std::move(call);
        return *this;
    }

    // What the object's dispatch does with a member: a property read with its indices, or a
    // method called; a method may be read as a property (with its arguments as the indices) and
    // a property called as a method. Error 438 for a member that the table lacks or that does
    // not support what is asked of it.
    Value get(Object& o, std::string_view name, Indices indices) const {
        const Entry& e = find(name);
        if (e.get) return e.get(o, indices);
        if (e.call) {
            std::vector<Value> arguments(indices.begin(), indices.end());
            return e.call(o, Arguments(arguments));
        }
        RaiseMemberNotFound(name);
    }
    void set(Object& o, std::string_view name, Indices indices, Value value) const {
        const Entry& e = find(name);
        if (!e.set) RaiseMemberNotFound(name);
        e.set(o, indices, std::move(value));
    }
    Value call(Object& o, std::string_view name, Arguments arguments) const {
        const Entry& e = find(name);
        if (e.call) return e.call(o, arguments);
        if (e.get) return e.get(o, Indices(arguments.data(), arguments.size()));
        RaiseMemberNotFound(name);
    }

    bool has(std::string_view name) const { return index_.find(name) != index_.end(); }

private:
    struct Entry {
        Getter get;
        Setter set;
        Method call;
    };

    static void noIndices(Indices indices) { RequireIndexCount(indices, 0); }

    static Value heldElement(const Value& held, Indices i) {
        if (!held.isArray()) raiseError(errnum::kSubscriptOutOfRange);
        const ValueArray& a = held.array();
        RequireIndexCount(i, static_cast<std::size_t>(a.dimensions()));
        return a.dimensions() == 1 ? a.at(IndexArgument(i, 0)) : a.at(IndexArgument(i, 0), IndexArgument(i, 1));
    }
    static void setHeldElement(Value& held, Indices i, const Value& v) {
        if (!held.isArray()) raiseError(errnum::kSubscriptOutOfRange);
        ValueArray& a = held.array();
        RequireIndexCount(i, static_cast<std::size_t>(a.dimensions()));
        if (a.dimensions() == 1)
            a.set(IndexArgument(i, 0), v);
        else
            a.set(IndexArgument(i, 0), IndexArgument(i, 1), v);
    }

    MemberTable& add(std::string_view name, Getter get, Setter set) {
        Entry& e = entry(name);
        e.get = std::move(get);
        e.set = std::move(set);
        return *this;
    }
    Entry& entry(std::string_view name) {
        auto it = index_.find(name);
        if (it == index_.end()) {
            it = index_.emplace(std::string(name), entries_.size()).first;
            entries_.emplace_back();
        }
        return entries_[it->second];
    }
    const Entry& find(std::string_view name) const {
        const auto it = index_.find(name);
        if (it == index_.end()) RaiseMemberNotFound(name);
        return entries_[it->second];
    }

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t, FoldedNameHash, FoldedNameEqual> index_;
};

// The dispatch of a class that declares its members in a MemberTable: the table is built once,
// by Object::DeclareMembers(), when the first object of the class is reached.
template <class Object>
class DispatchObject : public ComponentObject {
public:
    using ComponentObject::call;
    using ComponentObject::get;
    using ComponentObject::set;

    Value get(std::string_view member, Indices indices) override { return members().get(self(), member, indices); }
    void set(std::string_view member, Indices indices, Value value) override {
        members().set(self(), member, indices, std::move(value));
    }
    Value call(std::string_view member, Arguments arguments) override {
        return members().call(self(), member, arguments);
    }

    static const MemberTable<Object>& members() {
        static const MemberTable<Object> table = Object::DeclareMembers();
        return table;
    }

private:
    Object& self() { return static_cast<Object&>(*this); }
};

}  // namespace vg

#pragma GCC visibility pop
