// The seams through which logic reaches windows, boxes, event pumping and other programs: the
// services structs, the ports and the installed hooks. A program or a component library lists
// all of its own in one table at its start-up (SeamTable), with a note for each member that it
// leaves empty on purpose; its tests take the census of that table after the real start-up and
// find nothing empty that no note explains.
//
// A struct's members are found from the struct itself (an aggregate's fields, bound one by one),
// so a member added later is counted without a word here: empty, it needs a note of its own. A
// member of another type (a number, a size) is no seam and is passed over. Names come from the
// compiler's name of a member pointer: "AttachmentServices::processEvents".
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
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

// A seam by its name and whether it is filled.
struct SeamState {
    std::string name;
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

// An object that is only named, never made: the member pointers into it name the members.
template <class T>
struct Holder {
    T value;
};
template <class T>
extern const Holder<T> kNamedOnly;

template <auto Member>
constexpr std::string_view spelledWith() {
    return __PRETTY_FUNCTION__;
}

// "Struct::member" out of the compiler's spelling of a pointer to the member of kNamedOnly.
inline std::string memberNameFrom(std::string_view spelled, std::size_t index) {
    const std::size_t start = spelled.find("::value.");
    const std::size_t end = spelled.find(')', start);
    if (start == std::string_view::npos || end == std::string_view::npos) return "member " + std::to_string(index + 1);
    std::string_view name = spelled.substr(start + 8, end - start - 8);
    // Without the namespaces: the struct and the member.
    const std::size_t last = name.rfind("::");
    const std::size_t before =
        last == std::string_view::npos || last == 0 ? std::string_view::npos : name.rfind("::", last - 1);
    if (before != std::string_view::npos) name.remove_prefix(before + 2);
    return std::string(name);
}

template <class T, std::size_t I>
std::string memberName() {
    return memberNameFrom(spelledWith<&std::get<I>(membersOf(const_cast<Holder<T>&>(kNamedOnly<T>).value))>(), I);
}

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

template <class T, std::size_t... I>
void collectStates(const T& services, std::vector<SeamState>& states, std::index_sequence<I...>) {
    const auto members = membersOf(services);
    (
        [&] {
            using M = std::remove_cvref_t<std::tuple_element_t<I, decltype(members)>>;
            if constexpr (isSeam<M>()) states.push_back({memberName<T, I>(), static_cast<bool>(std::get<I>(members))});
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

// Whether a hook is filled, asked through its setter, which gives back the one it replaces: the
// setter is called with nothing and then with what it gave back.
template <class Setter>
bool HookFilled(Setter&& set) {
    auto previous = set({});
    const bool filled = static_cast<bool>(previous);
    set(std::move(previous));
    return filled;
}

// One row of a seam table: a services struct, whose every seam member counts, or a hook.
struct SeamRow {
    std::string name;
    std::function<std::vector<SeamState>()> states;
};

// The row of a services struct, as the function gives it: its accessor, or one that builds it as
// its callers do.
template <class Get>
SeamRow StructRow(Get get) {
    using T = std::remove_cvref_t<decltype(get())>;
    return {seam_census_detail::typeNameFrom(seam_census_detail::spelledType<T>()), [get] {
                const auto& services = get();
                return SeamStates(services);
            }};
}

// The row of a hook, by the name of the call that installs it.
inline SeamRow HookRow(const std::string& name, std::function<bool()> filled) {
    return {name, [name, filled = std::move(filled)] { return std::vector<SeamState>{{name, filled()}}; }};
}

// A seam that start-up does not fill, and why: "Struct::member" for a member of a services
// struct, the name of its row for a hook. A note names one seam; it never covers a whole struct.
struct SeamNote {
    const char* seam;
    const char* why;
};

// Every seam of a program or a component library, and the notes on those its start-up leaves
// empty: filled by a window as it loads (and emptied as it goes), or left empty on purpose
// (with what stands in for it).
struct SeamTable {
    std::vector<SeamRow> seams;
    std::vector<SeamNote> filledByWindows;
    std::vector<SeamNote> leftEmpty;
};

// Every seam of the table as it stands, in the table's order.
std::vector<SeamState> TakeSeamCensus(const SeamTable& table);

// What a census shows against notes: the empty seams that no note names, the notes that name
// no seam of the census, and the seams that a note says stay empty but are filled.
std::vector<std::string> EmptyWithoutNote(const std::vector<SeamState>& census, const std::vector<SeamNote>& notes);
std::vector<std::string> NotesOfNoSeam(const std::vector<SeamState>& census, const std::vector<SeamNote>& notes);
std::vector<std::string> FilledThoughNotedEmpty(const std::vector<SeamState>& census,
                                                const std::vector<SeamNote>& notes);

// The notes one after the other.
std::vector<SeamNote> JoinedNotes(std::initializer_list<const std::vector<SeamNote>*> lists);

}  // namespace vg

#pragma GCC visibility pop
