// Creating a component object by its class name ("Sleuth.clsData", in any letter case). The
// classes that the program makes itself come first; every other class belongs to an installed
// component, whose library is loaded, once, from the component folder alone and only when the
// listing of installed components names it. The library of the component Sleuth is the file
// "sleuth.so" of that folder: the component's name in lower case.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/components/component_library.h"
#include "platform/components/component_object.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// A new object of the class. Error 429 when it cannot be made, with a description that says
// why: the name is no class name, no installed component has that name, its library file is
// missing or was refused (the file and the reason), it does not offer the class, or its maker
// failed. A refused library is not loaded again; nothing of a library's failure goes further.
ComponentObjectPtr CreateObject(std::string_view className);

// Whether the class is registered, without making an object: the program makes it itself, or
// it names an installed component whose library file is in the component folder.
bool IsClassRegistered(std::string_view className);

// A class that the program makes itself, found before any installed one; an empty maker
// removes it. Names match without regard to letter case.
void RegisterComponentClass(const std::string& className, ComponentMaker maker);

// The folder whose component libraries may be loaded; "" (the start) loads none.
void SetComponentFolder(std::string folder);
const std::string& ComponentFolder();
// The component folder of a program whose executable lies in programFolder: the install's
// lib/varigram/components beside its bin folder (in a build, varigram/lib/varigram/components
// beside the program's varigram/app).
std::string ComponentFolderOfProgram(const std::string& programFolder);
inline constexpr const char* kComponentFolderFromProgram = "../lib/varigram/components";

// The names of the installed components, asked at every creation of a class that the program
// does not make itself; none until the program sets where they come from. Gives the listing it
// replaces.
using ComponentListing = std::function<std::vector<std::string>()>;
ComponentListing SetComponentListing(ComponentListing listing);

// The library file that would hold the component's classes ("" for a name that is no
// component's: letters, digits and "_" only).
std::string ComponentLibraryFile(std::string_view stem);

}  // namespace vg

#pragma GCC visibility pop
