// A library that the program loads when a feature is first used instead of at every start, as
// it loads its components: opened by its file name, found as the dynamic linker finds the
// program's own libraries (the folder of the tree's libraries, then the system's), kept for the
// process, and its calls looked up by name.
#pragma once

#include <string>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

class LibraryOnFirstUse {
public:
    // Opens the library file; what names it in the reasons ("The printing system's library").
    LibraryOnFirstUse(const std::string& file, std::string what);

    // Whether it was opened; why says what failed otherwise, or the first call or table that
    // could not be had.
    bool opened() const { return handle_ != nullptr; }
    const std::string& why() const { return why_; }

    // The call of that name, as the type the caller knows it by; null when the library is not
    // open or has no such call, and why then says which.
    template <typename Call>
    Call call(const char* name) {
        return reinterpret_cast<Call>(symbol(name));
    }

    // The table of calls that the library's entry of that name hands out, a struct whose first
    // member is its int version; null when the library is not open, has no such entry, or hands
    // out no table or one of another version than the caller's, and why then says which. A table
    // of the caller's version has every call filled.
    template <typename Table>
    const Table* table(const char* entryName, int version) {
        const auto entry = call<const Table* (*)()>(entryName);
        if (entry == nullptr) return nullptr;
        const Table* found = entry();
        return ofVersion(entryName, found != nullptr ? &found->version : nullptr, version) ? found : nullptr;
    }

private:
    void* symbol(const char* name);
    bool ofVersion(const char* entryName, const int* given, int wanted);

    std::string file_;
    std::string what_;
    void* handle_ = nullptr;
    std::string why_;
};

}  // namespace vg

#pragma GCC visibility pop
