// The add-on objects that the program can create by class name ("ParetoVG.clsInfo"): an add-on
// that is installed registers a maker for each of its classes; a class nobody registered cannot
// be created.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vg {

// The object an add-on's class makes; what it offers is the add-on's own contract.
class AddOnObject {
public:
    virtual ~AddOnObject() = default;
};

using AddOnObjectMaker = std::function<std::unique_ptr<AddOnObject>()>;

// Registers (or, with an empty maker, removes) the maker of a class; names match without
// regard to letter case.
void RegisterAddOnClass(const std::string& className, AddOnObjectMaker maker);

// A new object of the class, or none when the class is not registered or its maker fails.
std::unique_ptr<AddOnObject> CreateAddOnObject(const std::string& className);

// Whether the Pareto add-on's information object can be created (it is released at once).
bool IsParetoAddOnPresent();

// The Pareto add-on's information class.
inline constexpr const char* kParetoInfoClass = "ParetoVG.clsInfo";

}  // namespace vg
