// Slicing settings for the tests: a table of orders in each dialect, with the field kinds read.
#pragma once

#include <string>

#include "tapline/slicing/slicing_settings.h"

namespace vg::tapline::testing {

inline SlicingSettings OrdersSettings(db::Dialect dialect) {
    SlicingSettings s;
    s.dialect = dialect;
    s.blnDBIsAccess = dialect == db::Dialect::Access;
    s.blnDBIsOpenOfficeBase = dialect == db::Dialect::OfficeBase;
    s.strTable = "Orders";
    s.strLabelsField = "OrderDate";
    s.strLabelsFreq = "m";
    s.strCalcType = "count";
    s.vstrAllFieldsForTable = {"Region", "Qty", "OrderDate", "Price"};
    s.vstrAllFieldsType = {"text", "number", "date", "currency"};
    return s;
}

// Values as a condition keeps them, each ended by the separator.
inline std::string Values(std::initializer_list<const char*> values) {
    std::string out;
    for (const char* v : values) out += std::string(v) + kValueSeparator;
    return out;
}

}  // namespace vg::tapline::testing
