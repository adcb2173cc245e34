#include "varigram/addons/management_info_addon.h"

#include "runtime/conversions.h"

namespace vg {

namespace {

// An answer that is no text and no number (Null, an object, an array) says nothing.
bool saysNothing(const Value& value) {
    const ValueType t = value.type();
    return t == ValueType::vbNull || t == ValueType::vbObject || t == ValueType::vbArray;
}

}  // namespace

std::string AddOnValueText(const Value& value) { return saysNothing(value) ? std::string() : value.toText(); }

double AddOnValueNumber(const Value& value) {
    if (saysNothing(value)) return 0;
    if (value.type() != ValueType::vbString) return value.toDouble();
    const std::string text = value.toText();
    return IsNumeric(text) ? CDbl(text) : 0;
}

double AddOnValueLeadingNumber(const Value& value) { return Val(AddOnValueText(value)); }

Value AskManagementInfo(ComponentObject& addOn, const std::string& data, const Value& request) {
    Value arguments[] = {Value(data), request};
    return addOn.call(kManagementInfoMember, Arguments(arguments));
}

}  // namespace vg
