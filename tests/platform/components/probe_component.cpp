// The tests' own component library "Probe": an add-on built on the package's add-on contract
// (Probe.clsData, Probe.clsInfo) whose Show adds 1 to every value it holds, a counter that
// answers get, set and call by name and takes another counter (Probe.clsCounter), and a class whose maker makes nothing
// (Probe.clsNothing).
#include <memory>
#include <stdexcept>

#include "platform/components/component_library.h"
#include "platform/components/member_table.h"
#include "runtime/errors.h"
#include "shared/addon_contract/addon_data_object.h"
#include "shared/addon_contract/addon_info_object.h"

namespace {

using namespace vg;

class Counter : public DispatchObject<Counter> {
public:
    static MemberTable<Counter> DeclareMembers() {
        MemberTable<Counter> t;
        t.field("Count", &Counter::count);
        t.field("Name", &Counter::name);
        t.field("Ready", &Counter::ready);
        t.indexed("Items", &Counter::items);
        t.element("Numbers", &Counter::numbers);
        t.field("QuickNumbers", &Counter::numbers);
        t.method("Add", [](Counter& c, Arguments a) {
            if (a.size() != 2) raiseError(errnum::kWrongNumberOfArguments);
            c.count += a[0].toLong() + a[1].toLong();
            return Value(c.count);
        });
        // Its argument is passed by reference: the caller gets it back doubled.
        t.method("Double", [](Counter&, Arguments a) {
            a[0] = Value(a[0].toLong() * 2);
            return Value();
        });
        t.method("Fail", [](Counter&, Arguments) -> Value { raiseError(errnum::kSubscriptOutOfRange); });
        t.method("Throw", [](Counter&, Arguments) -> Value { throw std::runtime_error("the counter broke"); });
        t.method("ThrowOther", [](Counter&, Arguments) -> Value { throw 7; });
        t.method("Child", [](Counter&, Arguments) { return Value(ComponentObjectPtr(std::make_shared<Counter>())); });
        // Takes only a counter of this library, as a library's object takes a link of its own.
        t.property(
            "Partner", [](Counter& c, Indices) { return c.partner ? Value(c.partner) : Value(); },
            [](Counter& c, Indices, Value v) {
                if (dynamic_cast<Counter*>(v.object().get()) == nullptr) raiseError(errnum::kTypeMismatch);
                c.partner = v.object();
            });
        t.method("CountOf", [](Counter&, Arguments a) {
            if (a.empty()) raiseError(errnum::kWrongNumberOfArguments);
            auto* other = dynamic_cast<Counter*>(a[0].object().get());
            if (other == nullptr) raiseError(errnum::kTypeMismatch);
            return Value(other->count);
        });
        // Gives back, in its argument, a new counter.
        t.method("Replace", [](Counter&, Arguments a) {
            a[0] = Value(ComponentObjectPtr(std::make_shared<Counter>()));
            return Value();
        });
        return t;
    }

    Long count = 0;
    std::string name;
    bool ready = false;
    BoundedArray<std::string> items{1, 3};
    Value numbers = Value(ValueArray(ValueType::vbSingle, 0, 4));
    ComponentObjectPtr partner;
};

// Adds 1 to every value the object holds, whole array or not.
void addOneToEveryValue(AddOnDataObject& data) {
    ValueArray& values = data.XData.array();
    for (Long i = values.lower(); i <= values.upper(); ++i) values.set(i, Value(values.at(i).toSingle() + 1));
    data.DLLInfoString = "probed";
}

AddOnContract probeContract() { return {"Probe", "0001.0000.0000", "You need varigram version ", addOneToEveryValue}; }

}  // namespace

extern "C" const vg::ComponentClassList& vg_component_class_list() {
    static const vg::ComponentClassList classes = {
        {"Probe.clsData", [] { return std::make_unique<AddOnDataObject>(probeContract()); }},
        {"Probe.clsInfo",
         [] {
             return std::make_unique<AddOnInfoObject>(AddOnDescription{"&Probe ...", "Probe"});
         }},
        {"Probe.clsCounter", [] { return std::make_unique<Counter>(); }},
        {"Probe.clsNothing", [] { return std::unique_ptr<ComponentObject>(); }},
    };
    return classes;
}

// The probe reaches nothing through a seam.
extern "C" const vg::SeamNotes& vg_component_seam_notes() {
    static const vg::SeamNotes notes;
    return notes;
}
