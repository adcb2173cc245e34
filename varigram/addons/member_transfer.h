// Moving chart values to and from a component object by member name, for one group of members.
// A group either goes on past a failing member (one the object lacks, or a value that cannot be
// converted to the variable's type), so that an older add-on or data wizard without it still
// works, or lets the first failure end it and pass to its caller.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "platform/components/component_object.h"
#include "runtime/basic_types.h"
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

private:
    ComponentObject& object_;
    OnFailure rule_;
    ResumeNext next_;
};

// Whether the object takes and gives arrays whole: its QuickDataTransmit, false when it has no
// such member or its value is no Boolean.
bool PassesArraysWhole(ComponentObject& object);

}  // namespace vg
