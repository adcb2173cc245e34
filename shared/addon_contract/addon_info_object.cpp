/*
 * Answers the program's questions about an add-on. Fixed answers come from constant(); the two
 * texts are read from the object's description_.
 */
#include "shared/addon_contract/addon_info_object.h"

namespace vg {

namespace {

using O = AddOnInfoObject;

// A read-only member that answers the same on every read.
MemberTable<O>::Getter constant(Value value) {
    // Captures the value by copy, because the getter is used after constant() has returned and its
    // parameter is gone.
    return [value](O&, Indices i) {
        RequireIndexCount(i, 0);
        return value;
    };
}

}  // namespace

MemberTable<AddOnInfoObject> AddOnInfoObject::DeclareMembers() {
    MemberTable<O> t;
    t.property("LinkType", constant(Value(static_cast<Integer>(LTAddOn))));
    // The text differs from object to object, so it is read through o and not fixed in the table.
    t.property("MenuName", [](O& o, Indices i) {
        RequireIndexCount(i, 0);
        return Value(o.description_.menuName);
    });
    t.property("Description", [](O& o, Indices i) {
        RequireIndexCount(i, 0);
        return Value(o.description_.description);
    });
    t.property("ProvidePictureBoxReference", constant(Value(false)));
    t.property("NumberOfDataSets", constant(Value(Integer(1))));
    // A Boolean, not a number.
    t.property("DLLInfoStringRelatedToNumberOfData", constant(Value(false)));
    return t;
}

}  // namespace vg
