#include "varigram/addons/management_info_addon.h"

#include "runtime/conversions.h"
#include "runtime/number_text.h"

namespace vg {

std::string AddOnValueText(const AddOnValue& value) {
    if (const double* number = std::get_if<double>(&value)) return CStr(*number);
    return std::get<std::string>(value);
}

double AddOnValueNumber(const AddOnValue& value) {
    if (const double* number = std::get_if<double>(&value)) return *number;
    const std::string& text = std::get<std::string>(value);
    return IsNumeric(text) ? CDbl(text) : 0;
}

double AddOnValueLeadingNumber(const AddOnValue& value) { return Val(AddOnValueText(value)); }

}  // namespace vg
