/*
 * Turns a class name into an object, asking the makers registered in the process first and then
 * the library of the component named before the first point. That second path checks the name, the
 * listing and the folder before it touches a file, and a step that fails ends in error 429 with
 * its reason. Accepted libraries and refusals are both remembered by file path, so a later request
 * for the same file loads nothing, and a changed folder leads to new entries beside the old ones.
 */
#include "platform/components/component_registry.h"

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/components/component_loader.h"
#include "platform/components/member_table.h"
#include "runtime/errors.h"
#include "runtime/seams.h"
#include "runtime/strings.h"

namespace vg {

namespace {

// Where the components are, and which are installed.
Hook<std::string> componentFolder("SetComponentFolder");
Hook<ComponentListing> componentListing("SetComponentListing");

struct Registry {
    std::unordered_map<std::string, ComponentMaker, FoldedNameHash, FoldedNameEqual> builtIn;
    // By file: the libraries accepted, and why the others were refused.
    std::map<std::string, std::unique_ptr<ComponentLibrary>> loaded;
    std::map<std::string, std::string> refused;
};

// Built at the first call, so a class may be registered while other static objects are still being
// initialized.
Registry& registry() {
    static Registry r;
    return r;
}

[[noreturn]] void cannotCreate(std::string_view className, const std::string& why) {
    raiseError(errnum::kCannotCreateObject, std::string(className) + " can't be created: " + why + ".");
}

// The stem becomes part of a file path, so a "/" or a point in it must fail here.
bool isComponentName(std::string_view stem) {
    if (stem.empty()) return false;
    for (char c : stem)
        if (!(c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

// The listed names are trimmed before they are compared: " Sleuth " in the listing matches the
// stem "sleuth".
bool isInstalled(std::string_view stem) {
    const ComponentListing& listing = componentListing.get();
    if (!listing) return false;
    for (const std::string& name : listing())
        if (FoldedNameEqual()(Trim(name), stem)) return true;
    return false;
}

bool isRegularFile(const std::string& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The library of the component, loaded and checked once.
const ComponentLibrary& libraryOf(std::string_view className, std::string_view stem) {
    Registry& r = registry();
    const std::string file = ComponentLibraryFile(stem);
    if (const auto it = r.loaded.find(file); it != r.loaded.end()) return *it->second;
    if (const auto it = r.refused.find(file); it != r.refused.end()) cannotCreate(className, it->second);
    // A missing file is not recorded as refused, so a component file put in place later is found
    // by the next request.
    if (!isRegularFile(file)) cannotCreate(className, "its component file " + file + " is missing");
    try {
        auto library = ComponentLibrary::Load(
            file, stem, [&r](std::string_view name) { return r.builtIn.find(name) != r.builtIn.end(); });
        // The reference stays good because no entry of the map is ever erased.
        return *r.loaded.emplace(file, std::move(library)).first->second;
    } catch (const ComponentRefusal& refusal) {
        // Recorded before the error is raised, since cannotCreate does not return.
        r.refused.emplace(file, refusal.what());
        cannotCreate(className, refusal.what());
    }
}

}  // namespace

ComponentObjectPtr CreateObject(std::string_view className) {
    const Registry& r = registry();
    if (const auto it = r.builtIn.find(className); it != r.builtIn.end()) {
        std::unique_ptr<ComponentObject> made;
        try {
            made = it->second();
        } catch (const std::exception& e) {
            cannotCreate(className, std::string("its maker failed: ") + e.what());
        }
        if (made == nullptr) cannotCreate(className, "its maker made nothing");
        return ComponentObjectPtr(std::move(made));
    }

    const std::string_view stem = className.substr(0, className.find('.'));
    // A name without a point is its own stem. "Sleuth" (6 + 1 >= 6) and "Sleuth." (6 + 1 >= 7)
    // fail here, while "Sleuth.clsData" (7 < 14) passes.
    if (!isComponentName(stem) || stem.size() + 1 >= className.size())
        cannotCreate(className, "it is not a class name (a component's name, a point and the class)");
    if (!isInstalled(stem)) cannotCreate(className, "no installed component is called " + std::string(stem));
    const std::string& folder = componentFolder.get();
    // Tested before libraryOf, where the empty path from ComponentLibraryFile would be reported as
    // a missing file.
    if (folder.empty() || folder.front() != '/') cannotCreate(className, "the program has no component folder");

    const ComponentLibrary& library = libraryOf(className, stem);
    if (!library.offers(className))
        cannotCreate(className, "the component file " + library.file() + " does not offer it");
    try {
        return library.make(className);
    } catch (const ComponentRefusal& refusal) {
        cannotCreate(className, refusal.what());
    }
}

// True does not promise that CreateObject succeeds: the library is not loaded here, so one that
// was refused or lacks the class still counts.
bool IsClassRegistered(std::string_view className) {
    const Registry& r = registry();
    if (r.builtIn.find(className) != r.builtIn.end()) return true;
    const std::string_view stem = className.substr(0, className.find('.'));
    if (!isComponentName(stem) || stem.size() + 1 >= className.size() || !isInstalled(stem)) return false;
    const std::string file = ComponentLibraryFile(stem);
    return !file.empty() && isRegularFile(file);
}

void RegisterComponentClass(const std::string& className, ComponentMaker maker) {
    Registry& r = registry();
    if (maker)
        r.builtIn[className] = std::move(maker);
    else
        r.builtIn.erase(className);
}

// Trailing slashes go, but a lone "/" stays, so "/opt/c/" and "/opt/c" give the same file paths
// and thus the same registry entries.
void SetComponentFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    componentFolder.install(std::move(folder));
}

const std::string& ComponentFolder() { return componentFolder.get(); }

// Works on the text alone: "/opt/vg/bin" gives "/opt/vg/lib/varigram/components", whether or not
// the folder exists.
std::string ComponentFolderOfProgram(const std::string& programFolder) {
    return (std::filesystem::path(programFolder) / kComponentFolderFromProgram).lexically_normal().string();
}

ComponentListing SetComponentListing(ComponentListing listing) { return componentListing.install(std::move(listing)); }

std::string ComponentLibraryFile(std::string_view stem) {
    const std::string& folder = componentFolder.get();
    if (!isComponentName(stem) || folder.empty() || folder.front() != '/') return "";
    return folder + "/" + LCase(stem) + ".so";
}

}  // namespace vg
