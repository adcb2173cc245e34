// The management-information add-on, which is not part of this package, as the chart drawing
// reaches it: its data object, made from the class "VgManInf.clsData", answers requests about
// the data that the chart keeps for it in its add-on data slot "VgManInf".
#pragma once

#include <string>
#include <variant>

#include "varigram/addons/addon_classes.h"

namespace vg {

inline constexpr const char* kManagementInfoSlot = "VgManInf";
inline constexpr const char* kManagementInfoDataClass = "VgManInf.clsData";

// A value handed to an add-on's member or answered by it: a number or a text.
using AddOnValue = std::variant<double, std::string>;

// The value as text; a number in its general form.
std::string AddOnValueText(const AddOnValue& value);
// The value as a number: a text that is not a number counts as 0.
double AddOnValueNumber(const AddOnValue& value);
// The numeric value of the value's text (its leading number, 0 without one).
double AddOnValueLeadingNumber(const AddOnValue& value);

// The requests the program makes, and what it expects back.
namespace management_info_request {
inline const AddOnValue kAnything = 0.0;             // a number: 0 means nothing for this data
inline const AddOnValue kPairCount = 1.0;            // the number n of label and value pairs
inline const AddOnValue kPairs = 2.0;                // a text of 2n fields: label 1, value 1, ...
inline const AddOnValue kFont = 3.0;                 // a text of 9 fields: font, size, 4 styles, 2 colours, spare
inline const AddOnValue kSubTitle = 4.0;             // the line under the chart title
inline const AddOnValue kHidden = std::string("6");  // a number: 0 means the panel is drawn
}  // namespace management_info_request

// What the add-on's data object offers. A request it cannot answer may raise an error; the
// drawing then goes on without that answer.
class ManagementInfoAddOn : public AddOnObject {
public:
    // data: the text after the slot's TAB (what the add-on leaves in it is not used).
    virtual AddOnValue GetManagementInfoData(std::string& data, const AddOnValue& request) = 0;
};

}  // namespace vg
