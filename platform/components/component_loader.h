// One component library loaded from its file and checked before any of its code runs beyond
// its loading: every entry present, the interface version the program's own, and the classes
// it offers its own and each offered once.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/components/component_library.h"
#include "platform/components/component_object.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// Why a library or a class was refused: a sentence naming the file.
class ComponentRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ComponentLibrary {
public:
    // Loads the library file of the component called stem. madeByProgram tells the classes
    // that the program makes itself, which a library may not offer as well. Throws a
    // ComponentRefusal when the file cannot be loaded or fails a check; a refused library is
    // unloaded again.
    static std::unique_ptr<ComponentLibrary> Load(const std::string& file, std::string_view stem,
                                                  const std::function<bool(std::string_view)>& madeByProgram);
    ~ComponentLibrary();
    ComponentLibrary(const ComponentLibrary&) = delete;
    ComponentLibrary& operator=(const ComponentLibrary&) = delete;

    const std::string& file() const { return file_; }
    const std::vector<std::string>& classes() const { return classes_; }
    bool offers(std::string_view className) const;

    // A new object of an offered class. Whatever the library's code throws while it makes the
    // object or later in a member comes back as a Basic error (the library's own Basic errors
    // as they are, anything else as error 440): nothing else of it reaches the caller. Throws a
    // ComponentRefusal when the maker fails or makes nothing.
    ComponentObjectPtr make(std::string_view className) const;

private:
    ComponentLibrary(std::string file, void* handle) : file_(std::move(file)), handle_(handle) {}

    std::string file_;
    void* handle_;
    CreateObjectEntry create_ = nullptr;
    std::vector<std::string> classes_;
    bool accepted_ = false;
};

// An object whose every member call converts what it throws into a Basic error, as the objects
// that ComponentLibrary::make gives do. Objects it returns are wrapped the same way.
ComponentObjectPtr GuardComponentObject(ComponentObjectPtr object);

}  // namespace vg

#pragma GCC visibility pop
