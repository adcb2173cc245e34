#include "varigram/addons/addon_classes.h"

#include <map>

#include "runtime/errors.h"
#include "runtime/strings.h"

namespace vg {

namespace {

std::map<std::string, AddOnObjectMaker>& makers() {
    static std::map<std::string, AddOnObjectMaker> table;
    return table;
}

}  // namespace

void RegisterAddOnClass(const std::string& className, AddOnObjectMaker maker) {
    if (maker)
        makers()[LCase(className)] = std::move(maker);
    else
        makers().erase(LCase(className));
}

std::unique_ptr<AddOnObject> CreateAddOnObject(const std::string& className) {
    auto it = makers().find(LCase(className));
    if (it == makers().end()) return nullptr;
    std::unique_ptr<AddOnObject> made;
    ResumeNext guard;
    guard.step([&] { made = it->second(); });
    return made;
}

bool IsParetoAddOnPresent() { return CreateAddOnObject(kParetoInfoClass) != nullptr; }

}  // namespace vg
