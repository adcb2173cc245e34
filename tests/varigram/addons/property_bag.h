// Test helper: a component object that keeps whatever is set on it, member by member and index
// by index, answers it back, and notes the order of the sets. It has a QuickDataTransmit member
// only when made with one, and no member that was never set.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/components/component_object.h"
#include "runtime/strings.h"

namespace vg::testing {

class PropertyBag : public ComponentObject {
public:
    explicit PropertyBag(std::optional<bool> quickDataTransmit = std::nullopt) {
        if (quickDataTransmit) values_["quickdatatransmit"] = Value(*quickDataTransmit);
    }

    using ComponentObject::call;
    using ComponentObject::get;
    using ComponentObject::set;

    Value get(std::string_view member, Indices indices) override {
        const auto it = values_.find(key(member, indices));
        if (it == values_.end()) RaiseMemberNotFound(member);
        return it->second;
    }
    void set(std::string_view member, Indices indices, Value value) override {
        sets.push_back(label(member, indices));
        values_[key(member, indices)] = std::move(value);
    }
    Value call(std::string_view member, Arguments) override { RaiseMemberNotFound(member); }

    // What a component would have answered: member(index) set to value, or removed.
    void answer(const std::string& member, Value value) { values_[LCase(member)] = std::move(value); }
    void answer(const std::string& member, Long index, Value value) {
        values_[LCase(member) + "(" + std::to_string(index) + ")"] = std::move(value);
    }
    void remove(const std::string& member) { values_.erase(LCase(member)); }
    bool has(const std::string& member) const { return values_.count(LCase(member)) != 0; }
    const Value& value(const std::string& member) const { return values_.at(LCase(member)); }
    const Value& value(const std::string& member, Long index) const {
        return values_.at(LCase(member) + "(" + std::to_string(index) + ")");
    }

    // The members set, in order, as "Member" or "Member(i)" / "Member(i,j)".
    std::vector<std::string> sets;

    // The sets of one member, in order.
    std::vector<std::string> setsOf(const std::string& member) const {
        std::vector<std::string> out;
        for (const std::string& s : sets)
            if (LCase(s.substr(0, s.find('('))) == LCase(member)) out.push_back(s);
        return out;
    }

private:
    static std::string indexText(Indices indices) {
        if (indices.empty()) return "";
        std::string text = "(";
        for (std::size_t i = 0; i < indices.size(); ++i) text += (i ? "," : "") + std::to_string(indices[i].toLong());
        return text + ")";
    }
    static std::string key(std::string_view member, Indices indices) { return LCase(member) + indexText(indices); }
    static std::string label(std::string_view member, Indices indices) {
        return std::string(member) + indexText(indices);
    }

    std::map<std::string, Value> values_;
};

}  // namespace vg::testing
