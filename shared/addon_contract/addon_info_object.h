// The information object (class "NAME.clsInfo") of this package's add-ons: constants that
// describe the add-on to the program.
#pragma once

#include <string>

#include "platform/components/member_table.h"
#include "runtime/basic_types.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// What kind of link a component is (LinkType).
enum LinkTypeConstants : Integer { LTAttachment = 0, LTAddOn = 1 };

struct AddOnDescription {
    std::string menuName;     // MenuName: the Add-On menu's text ("&Diagnose ...")
    std::string description;  // Description: the name in the undo step's text ("Diagnostic Program")
};

class AddOnInfoObject : public DispatchObject<AddOnInfoObject> {
public:
    explicit AddOnInfoObject(AddOnDescription description) : description_(std::move(description)) {}
    static MemberTable<AddOnInfoObject> DeclareMembers();

    const AddOnDescription& description() const { return description_; }

private:
    AddOnDescription description_;
};

}  // namespace vg

#pragma GCC visibility pop
