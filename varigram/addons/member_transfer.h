// Moving chart values to and from a component object by member name, for one group of members.
// A group either goes on past a failing member (one the object lacks, or a value that cannot be
// converted to the variable's type), so that an older add-on or data wizard without it still
// works, or lets the first failure end it and pass to its caller.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "platform/components/component_object.h"
#include "platform/components/value_array.h"
#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"
#include "runtime/errors.h"

namespace vg {

class MemberTransfer {
public:
    enum class OnFailure { goOn, stop };

    MemberTransfer(ComponentObject& object, OnFailure rule) : object_(object), rule_(rule) {}

    ComponentObject& object() { return object_; }

    // Runs one step of the group under its rule; false when the step failed and the group goes on.
    template <class Step>
    bool step(Step&& s) {
        if (rule_ == OnFailure::stop) {
            std::forward<Step>(s)();
            return true;
        }
        return next_.step(std::forward<Step>(s));
    }

    void put(std::string_view member, Value value) {
        step([&] { object_.set(member, std::move(value)); });
    }
    void put(std::string_view member, Integer index, Value value) {
        step([&] { object_.set(member, Value(index), std::move(value)); });
    }

    // The member's value converted to the variable's type; the variable keeps what it held
    // when the member fails. True when it was read.
    template <class T>
    bool take(std::string_view member, T& into) {
        return step([&] { into = ValueAs<T>(object_.get(member)); });
    }
    template <class T>
    bool take(std::string_view member, Integer index, T& into) {
        return step([&] { into = ValueAs<T>(object_.get(member, Value(index))); });
    }
    // The member's value as it is; none when it failed.
    std::optional<Value> read(std::string_view member) {
        std::optional<Value> value;
        step([&] { value = object_.get(member); });
        return value;
    }

    // Element i of a chart array to member(i), and back. An index beyond the chart's array fails
    // the step as a failing member does.
    template <class T>
    void putElement(std::string_view member, Long i, const BoundedArray<T>& from) {
        step([&] { object_.set(member, Value(static_cast<Integer>(i)), Value(static_cast<T>(from.at(i)))); });
    }
    template <class T>
    void takeElement(std::string_view member, Long i, BoundedArray<T>& into) {
        step([&] {
            T value = ValueAs<T>(object_.get(member, Value(static_cast<Integer>(i))));
            into.at(i) = value;
        });
    }
    // The same for member(i, j) and a two-dimensional chart array.
    template <class T>
    void putElement(std::string_view member, Long i, Long j, const BoundedArray2<T>& from) {
        step([&] {
            object_.set(member, Value(static_cast<Integer>(i)), Value(static_cast<Integer>(j)),
                        Value(static_cast<T>(from(i, j))));
        });
    }
    template <class T>
    void takeElement(std::string_view member, Long i, Long j, BoundedArray2<T>& into) {
        step([&] {
            T value = ValueAs<T>(object_.get(member, Value(static_cast<Integer>(i)), Value(static_cast<Integer>(j))));
            into(i, j) = value;
        });
    }

private:
    ComponentObject& object_;
    OnFailure rule_;
    ResumeNext next_;
};

// A whole array member's value into the chart's array, elements first to last; nothing when the
// member failed or gave no array, and the elements it lacks or that do not convert are skipped.
template <class T>
void CopyWholeArray(const std::optional<Value>& whole, BoundedArray<T>& into, Long first, Long last) {
    if (whole && whole->isArray()) whole->array().copyInto(into, first, last);
}

// Whether the object takes and gives arrays whole: its QuickDataTransmit, false when it has no
// such member or its value is no Boolean.
bool PassesArraysWhole(ComponentObject& object);

}  // namespace vg
