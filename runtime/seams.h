// The seams through which logic reaches windows, boxes, event pumping and other programs: the
// hooks (one function or object that the process installs, the one it replaces given back) and
// the services structs (one kept for the process, or one that each caller builds). Each is
// defined through one of the holders below, whose object registers the seam in the process's
// list as the library that defines it loads, and takes it out as that library unloads; the
// census (seam_census.h) walks what registered. A seam defined without them is seen by nothing.
//
// A struct's members are found from the struct itself (an aggregate's fields, bound one by one),
// so a member added later is counted without a word here. A member of another type (a number, a
// size) is no seam and is passed over. Names come from the compiler's name of a member pointer:
// "AttachmentServices::processEvents".
//
// The holders are defined at namespace scope, so that they register as their library loads:
// nothing may install or read a hook before that (from another file's static initialisation),
// which holds as long as start-up runs from main or from a component library's start-up, after
// the libraries it links have loaded.
#pragma once

#include <cctype>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// A seam by its name ("Struct::member", or the name of the call that installs a hook), the
// library that defines it, and whether it is filled.
struct SeamState {
    std::string name;
    std::string library;
    bool filled = false;
};

namespace seam_census_detail {

// Converts to any member's type, to count the members that brace initialisation takes.
struct AnyMember {
    template <class T>
    operator T() const;  // never defined: only asked about
};

template <class T, std::size_t... I>
constexpr bool takesMembers(std::index_sequence<I...>) {
    return requires { T{(void(I), AnyMember{})...}; };
}

template <class T, std::size_t N = 0>
constexpr std::size_t memberCount() {
    if constexpr (takesMembers<T>(std::make_index_sequence<N + 1>{}))
        return memberCount<T, N + 1>();
    else
        return N;
}

inline constexpr std::size_t kMostMembers = 16;

// The members as references, in their declared order.
template <class T>
constexpr auto membersOf(T& s) {
    constexpr std::size_t n = memberCount<std::remove_const_t<T>>();
    static_assert(n <= kMostMembers, "a services struct with more members than the census binds: add a case");
    if constexpr (n == 1) {
        auto& [a] = s;
        return std::tie(a);
    } else if constexpr (n == 2) {
        auto& [a, b] = s;
        return std::tie(a, b);
    } else if constexpr (n == 3) {
        auto& [a, b, c] = s;
        return std::tie(a, b, c);
    } else if constexpr (n == 4) {
        auto& [a, b, c, d] = s;
        return std::tie(a, b, c, d);
    } else if constexpr (n == 5) {
        auto& [a, b, c, d, e] = s;
        return std::tie(a, b, c, d, e);
    } else if constexpr (n == 6) {
        auto& [a, b, c, d, e, f] = s;
        return std::tie(a, b, c, d, e, f);
    } else if constexpr (n == 7) {
        auto& [a, b, c, d, e, f, g] = s;
        return std::tie(a, b, c, d, e, f, g);
    } else if constexpr (n == 8) {
        auto& [a, b, c, d, e, f, g, h] = s;
        return std::tie(a, b, c, d, e, f, g, h);
    } else if constexpr (n == 9) {
        auto& [a, b, c, d, e, f, g, h, i] = s;
        return std::tie(a, b, c, d, e, f, g, h, i);
    } else if constexpr (n == 10) {
        auto& [a, b, c, d, e, f, g, h, i, j] = s;
        return std::tie(a, b, c, d, e, f, g, h, i, j);
    } else if constexpr (n == 11) {
        auto& [a, b, c, d, e, f, g, h, i, j, k] = s;
        return std::tie(a, b, c, d, e, f, g, h, i, j, k);
    } else if constexpr (n == 12) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l] = s;
        return std::tie(a, b, c, d, e, f, g, h, i, j, k, l);
    } else if constexpr (n == 13) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m] = s;
        return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m);
    } else if constexpr (n == 14) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, o] = s;
        return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, o);
    } else if constexpr (n == 15) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, o, p] = s;
        return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, o, p);
    } else {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q] = s;
        return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q);
    }
}

#if defined(__clang__)
#pragma clang diagnostic push
// kNamedOnly is never defined: only the addresses of its members are taken, at compile time.
#pragma clang diagnostic ignored "-Wundefined-var-template"
#pragma clang diagnostic ignored "-Wundefined-internal"
#endif
// An object that is only named, never made: the member pointers into it name the members.
template <class T>
struct Holder {
    T value;
};
template <class T>
extern const Holder<T> kNamedOnly;

// The pointer to the member travels inside a struct: clang takes a pointer to a subobject as a
// template argument only that way.
template <class P>
struct MemberPointer {
    P pointer;
};
template <class P>
MemberPointer(P) -> MemberPointer<P>;

template <auto Member>
constexpr std::string_view spelledWith() {
    return __PRETTY_FUNCTION__;
}

template <class T>
constexpr std::string_view spelledType() {
    return __PRETTY_FUNCTION__;
}

// "Struct" out of the compiler's spelling of a function on it, without its namespaces.
inline std::string typeNameFrom(std::string_view spelled) {
    const std::size_t start = spelled.find("T = ");
    if (start == std::string_view::npos) return "services";
    std::string_view name = spelled.substr(start + 4);
    name = name.substr(0, name.find_first_of(";]"));
    const std::size_t last = name.rfind("::");
    if (last != std::string_view::npos) name.remove_prefix(last + 2);
    return std::string(name);
}

// The member's own name out of the compiler's spelling of a pointer to it inside kNamedOnly:
// "{(& kNamedOnly<vg::S>.Holder<vg::S>::value.vg::S::member)}" (gcc) or
// "{&kNamedOnly.value.member}" (clang). A struct in an unnamed namespace is spelled with
// "{anonymous}::" (gcc) before its name.
inline std::string memberNameFrom(std::string_view spelled, std::size_t index) {
    constexpr std::string_view unnamedNamespace = "{anonymous}";
    const std::size_t start = spelled.find("value.");
    if (start == std::string_view::npos) return "member " + std::to_string(index + 1);
    std::size_t end = start + 6;
    while (end < spelled.size()) {
        const char c = spelled[end];
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':')
            ++end;
        else if (spelled.substr(end).starts_with(unnamedNamespace))
            end += unnamedNamespace.size();
        else
            break;
    }
    std::string_view name = spelled.substr(start + 6, end - start - 6);
    const std::size_t qualified = name.rfind("::");
    if (qualified != std::string_view::npos) name.remove_prefix(qualified + 2);
    if (name.empty()) return "member " + std::to_string(index + 1);
    return std::string(name);
}

// "Struct::member".
template <class T, std::size_t I>
std::string memberName() {
    return typeNameFrom(spelledType<T>()) + "::" +
           memberNameFrom(
               spelledWith<MemberPointer{&std::get<I>(membersOf(const_cast<Holder<T>&>(kNamedOnly<T>).value))}>(), I);
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

template <class>
struct IsFunction : std::false_type {};
template <class R, class... A>
struct IsFunction<std::function<R(A...)>> : std::true_type {};
template <class>
struct IsSmartPointer : std::false_type {};
template <class P>
struct IsSmartPointer<std::shared_ptr<P>> : std::true_type {};
template <class P, class D>
struct IsSmartPointer<std::unique_ptr<P, D>> : std::true_type {};

template <class M>
constexpr bool isSeam() {
    return IsFunction<M>::value || IsSmartPointer<M>::value || std::is_pointer_v<M>;
}

template <class T, std::size_t... I>
void collectStates(const T& services, std::vector<SeamState>& states, std::index_sequence<I...>) {
    const auto members = membersOf(services);
    (
        [&] {
            using M = std::remove_cvref_t<std::tuple_element_t<I, decltype(members)>>;
            if constexpr (isSeam<M>())
                states.push_back({memberName<T, I>(), {}, static_cast<bool>(std::get<I>(members))});
        }(),
        ...);
}

}  // namespace seam_census_detail

// The seams of the struct, in their declared order.
template <class T>
std::vector<SeamState> SeamStates(const T& services) {
    std::vector<SeamState> states;
    seam_census_detail::collectStates(services, states,
                                      std::make_index_sequence<seam_census_detail::memberCount<T>()>{});
    return states;
}

// The names of those that are empty.
inline std::vector<std::string> EmptyOf(const std::vector<SeamState>& states) {
    std::vector<std::string> empty;
    for (const SeamState& s : states)
        if (!s.filled) empty.push_back(s.name);
    return empty;
}

// The names of the seams of the struct that are empty, in their declared order.
template <class T>
std::vector<std::string> EmptySeams(const T& services) {
    return EmptyOf(SeamStates(services));
}

// One entry of the process's list of seams, for as long as the object that holds it lives: the
// seams it stands for, asked as they are now, and the library whose code holds it (found from
// its own address).
class SeamRegistration {
public:
    SeamRegistration(const void* definition, std::function<std::vector<SeamState>()> states);
    ~SeamRegistration();
    SeamRegistration(const SeamRegistration&) = delete;
    SeamRegistration& operator=(const SeamRegistration&) = delete;

    std::vector<SeamState> states() const;

private:
    std::string library_;
    std::function<std::vector<SeamState>()> states_;
};

// Every seam of the libraries loaded in the process, as it stands now, in the order they
// registered.
std::vector<SeamState> RegisteredSeams();

namespace seam_census_detail {

template <class T>
bool holdsSomething(const T& value) {
    if constexpr (std::is_constructible_v<bool, const T&>)
        return static_cast<bool>(value);
    else
        return !value.empty();
}

}  // namespace seam_census_detail

// A hook: the one function or object (a std::function, a shared or plain pointer, a text) that
// the process installs, named by the call that installs it ("installBackend"). It holds
// `initial` until one is installed; it counts as filled when it holds something.
template <class T>
class Hook {
public:
    explicit Hook(const char* name, T initial = T{})
        : value_(std::move(initial)), registration_(this, [this, name] {
              return std::vector<SeamState>{{name, {}, filled()}};
          }) {}
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

    // Installs one and gives back the one it replaces.
    T install(T value) { return std::exchange(value_, std::move(value)); }
    const T& get() const { return value_; }
    bool filled() const { return seam_census_detail::holdsSomething(value_); }

private:
    T value_;
    SeamRegistration registration_;
};

// The one services struct of its type that the process keeps, which start-up fills: every
// member that is a function or a pointer is a seam.
template <class T>
class ServicesStore {
public:
    ServicesStore() : ServicesStore(T{}) {}
    explicit ServicesStore(T initial)
        : services_(std::move(initial)), registration_(this, [this] { return SeamStates(services_); }) {}
    ServicesStore(const ServicesStore&) = delete;
    ServicesStore& operator=(const ServicesStore&) = delete;

    T& get() { return services_; }

private:
    T services_;
    SeamRegistration registration_;
};

// A services struct that each caller builds for its call (the desktop's, handed to the logic):
// registered beside the function that builds it, with a build of it as its callers make one,
// whose every function or pointer member is a seam.
template <class T>
class BuiltServices {
public:
    explicit BuiltServices(std::function<T()> build)
        : registration_(this, [build = std::move(build)] { return SeamStates(build()); }) {}

private:
    SeamRegistration registration_;
};

}  // namespace vg

#pragma GCC visibility pop
