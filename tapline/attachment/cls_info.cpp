#include "tapline/attachment/cls_info.h"

#include "shared/addon_contract/addon_info_object.h"

namespace vg::tapline {

namespace {

MemberTable<clsInfo>::Getter constant(Value value) {
    return [value](clsInfo&, Indices i) {
        RequireIndexCount(i, 0);
        return value;
    };
}

}  // namespace

MemberTable<clsInfo> clsInfo::DeclareMembers() {
    MemberTable<clsInfo> t;
    t.property("CanBeUsedForMultipleMake", constant(Value(true)));
    t.property("LinkType", constant(Value(static_cast<Integer>(LTAttachment))));
    t.property("MenuName", constant(Value(kMenuName)));
    t.property("Description", constant(Value(kDescription)));
    return t;
}

}  // namespace vg::tapline
