// The data wizard's description object (class "Tapline.clsInfo"): four constants that tell the
// program what kind of component this is and how its menus list it.
#pragma once

#include "platform/components/member_table.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

inline constexpr const char* kMenuName = "A&ttach External Data ...";
inline constexpr const char* kDescription = "Default Link to Databases and Spreadsheets (v3.2-147)";

class clsInfo : public DispatchObject<clsInfo> {
public:
    static MemberTable<clsInfo> DeclareMembers();
};

}  // namespace vg::tapline

#pragma GCC visibility pop
