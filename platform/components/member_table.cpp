/*
 * Gives member and class names one rule of comparison, shared by hash and equality, and raises the
 * errors of the member tables.
 */
#include "platform/components/member_table.h"

namespace vg {

namespace {

// Other bytes pass unchanged, so accented letters differ by case.
char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::size_t FoldedNameHash::operator()(std::string_view name) const {
    // FNV-1a over the folded characters.
    std::size_t h = 14695981039346656037ull;
    for (char c : name) {
        // Without the cast, a negative char would be sign-extended into the high bits.
        h ^= static_cast<unsigned char>(folded(c));
        h *= 1099511628211ull;
    }
    return h;
}

bool FoldedNameEqual::operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (folded(a[i]) != folded(b[i])) return false;
    return true;
}

// Does not check k, so RequireIndexCount must come first.
Long IndexArgument(Indices indices, std::size_t k) { return indices[k].toLong(); }

void RequireIndexCount(Indices indices, std::size_t count) {
    if (indices.size() != count) raiseError(errnum::kWrongNumberOfArguments);
}

void RaiseMemberNotFound(std::string_view) { raiseError(errnum::kMemberNotFound); }

}  // namespace vg
