#include "platform/components/component_loader.h"

#include <dlfcn.h>

#include <new>

#include "platform/components/member_table.h"
#include "runtime/errors.h"

namespace vg {

namespace {

[[noreturn]] void refuse(const std::string& file, const std::string& reason) {
    throw ComponentRefusal("the component file " + file + " " + reason);
}

// Runs a step of a library's code: its Basic errors pass as they are, anything else it throws
// becomes error 440 with what it said.
template <class Step>
decltype(auto) guarded(Step&& step) {
    try {
        return step();
    } catch (const BasicError&) {
        throw;
    } catch (const std::bad_alloc&) {
        raiseError(errnum::kOutOfMemory);
    } catch (const std::exception& e) {
        raiseError(errnum::kAutomationError, std::string(errorDescription(errnum::kAutomationError)) + ": " + e.what());
    } catch (...) {
        raiseError(errnum::kAutomationError);
    }
}

// A value a member gives back: an object in it is guarded as well.
Value guardedResult(Value value) {
    if (value.isObject()) return Value(GuardComponentObject(value.object()));
    return value;
}

class GuardedObject : public ComponentObject {
public:
    explicit GuardedObject(ComponentObjectPtr inner) : inner_(std::move(inner)) {}

    using ComponentObject::call;
    using ComponentObject::get;
    using ComponentObject::set;

    Value get(std::string_view member, Indices indices) override {
        return guardedResult(guarded([&] { return inner_->get(member, indices); }));
    }
    void set(std::string_view member, Indices indices, Value value) override {
        guarded([&] { inner_->set(member, indices, unguarded(std::move(value))); });
    }
    // An argument passed by reference comes back guarded when the member left an object in it.
    Value call(std::string_view member, Arguments arguments) override {
        for (Value& argument : arguments) argument = unguarded(std::move(argument));
        const auto guardArguments = [&] {
            for (Value& argument : arguments) argument = guardedResult(std::move(argument));
        };
        try {
            Value result = guardedResult(guarded([&] { return inner_->call(member, arguments); }));
            guardArguments();
            return result;
        } catch (...) {
            guardArguments();
            throw;
        }
    }

private:
    // An object handed to a library's member goes as the library made it, so that a member that
    // takes an object of its own library (the data wizard's slicing object its link) knows it.
    static Value unguarded(Value value) {
        if (!value.isObject()) return value;
        if (const auto* guard = dynamic_cast<const GuardedObject*>(value.object().get())) return Value(guard->inner_);
        return value;
    }

    ComponentObjectPtr inner_;
};

// The component name of a class name: the text before its first point.
std::string_view stemOf(std::string_view className) { return className.substr(0, className.find('.')); }

template <class Entry>
Entry entry(void* handle, const char* name, const std::string& file) {
    dlerror();
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr) refuse(file, std::string("has no entry ") + name);
    return reinterpret_cast<Entry>(symbol);
}

}  // namespace

ComponentObjectPtr GuardComponentObject(ComponentObjectPtr object) {
    if (object == nullptr || dynamic_cast<GuardedObject*>(object.get()) != nullptr) return object;
    return std::make_shared<GuardedObject>(std::move(object));
}

std::unique_ptr<ComponentLibrary> ComponentLibrary::Load(const std::string& file, std::string_view stem,
                                                         const std::function<bool(std::string_view)>& madeByProgram) {
    // Every symbol is bound now, so that a library missing one is refused here rather than
    // failing in the middle of a call.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        refuse(file, std::string("could not be loaded: ") + (why != nullptr ? why : "unknown reason"));
    }
    std::unique_ptr<ComponentLibrary> library(new ComponentLibrary(file, handle));

    const auto version = entry<ComponentVersionEntry>(handle, kComponentVersionEntry, file);
    const auto classes = entry<ComponentClassesEntry>(handle, kComponentClassesEntry, file);
    library->create_ = entry<CreateObjectEntry>(handle, kCreateObjectEntry, file);

    int built = 0;
    const char* const* names = nullptr;
    try {
        built = version();
        if (built == kComponentInterfaceVersion) names = classes();
    } catch (...) {
        refuse(file, "failed while it said what it offers");
    }
    if (built != kComponentInterfaceVersion)
        refuse(file, "was built for version " + std::to_string(built) +
                         " of the component interface; this program has version " +
                         std::to_string(kComponentInterfaceVersion));

    for (const char* const* name = names; name != nullptr && *name != nullptr; ++name) {
        const std::string className = *name;
        if (!FoldedNameEqual()(stemOf(className), stem) || className.find('.') == std::string::npos)
            refuse(file, "offers the class " + className + ", which is not one of the component " + std::string(stem));
        if (library->offers(className)) refuse(file, "offers the class " + className + " twice");
        if (madeByProgram && madeByProgram(className))
            refuse(file, "offers the class " + className + ", which the program makes itself");
        library->classes_.push_back(className);
    }
    if (library->classes_.empty()) refuse(file, "offers no class");
    library->accepted_ = true;
    return library;
}

ComponentLibrary::~ComponentLibrary() {
    // A library that was accepted made objects whose code lives in it: it stays loaded to the end
    // of the program (its handle is never closed). A refused one made none.
    if (!accepted_) dlclose(handle_);
}

bool ComponentLibrary::offers(std::string_view className) const {
    for (const std::string& c : classes_)
        if (FoldedNameEqual()(c, className)) return true;
    return false;
}

ComponentObjectPtr ComponentLibrary::make(std::string_view className) const {
    const std::string name(className);
    ComponentObject* made = nullptr;
    try {
        made = create_(name.c_str());
    } catch (const std::exception& e) {
        refuse(file_, "failed while it made an object of the class " + name + ": " + e.what());
    } catch (...) {
        refuse(file_, "failed while it made an object of the class " + name);
    }
    if (made == nullptr) refuse(file_, "made no object of the class " + name);
    return GuardComponentObject(ComponentObjectPtr(made));
}

}  // namespace vg
