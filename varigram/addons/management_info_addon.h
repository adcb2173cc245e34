// The management-information add-on, which is not part of this package, as the chart drawing
// reaches it: its data object, made from the class "VgManInf.clsData", answers requests about
// the data that the chart keeps for it in its add-on data slot "VgManInf", through its one
// member GetManagementInfoData(data, request).
#pragma once

#include <string>

#include "platform/components/component_object.h"

namespace vg {

inline constexpr const char* kManagementInfoSlot = "VgManInf";
inline constexpr const char* kManagementInfoDataClass = "VgManInf.clsData";
inline constexpr const char* kManagementInfoMember = "GetManagementInfoData";

// The add-on's answer as text; a number in its general form; nothing for Null, an object or an array.
std::string AddOnValueText(const Value& value);
// The answer as a number: a text that is not a number, Null, an object or an array counts as 0.
double AddOnValueNumber(const Value& value);
// The numeric value of the answer's text (its leading number, 0 without one).
double AddOnValueLeadingNumber(const Value& value);

// The requests the program makes, and what it expects back.
namespace management_info_request {
inline const Value kAnything = 0.0;             // a number: 0 means nothing for this data
inline const Value kPairCount = 1.0;            // the number n of label and value pairs
inline const Value kPairs = 2.0;                // a text of 2n fields: label 1, value 1, ...
inline const Value kFont = 3.0;                 // a text of 9 fields: font, size, 4 styles, 2 colours, spare
inline const Value kSubTitle = 4.0;             // the line under the chart title
inline const Value kHidden = std::string("6");  // a number: 0 means the panel is drawn
}  // namespace management_info_request

// One request: the add-on is handed a copy of data, which it may change (that change is not
// kept). An add-on that cannot answer raises an error; the drawing then goes on without it.
Value AskManagementInfo(ComponentObject& addOn, const std::string& data, const Value& request);

}  // namespace vg
