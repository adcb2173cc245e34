// Each character of a class (digits, capital letters, small letters) at position i of the clear
// password becomes the character at offset (i * multiplier + addend - offset) modulo the class
// size; for a fixed i that rule is its own inverse, and reading the scrambled characters from
// the end undoes the reversal. Every reader and writer of scrambled strings shares these values.
#include "shared/passwords/password_scrambling.h"

#include <vector>

#include "runtime/utf8.h"

namespace vg {

namespace {

constexpr long kPositionMultiplier = 3;
constexpr long kDigitAddend = 17;   // at least 10, so that the sum never goes below 0
constexpr long kLetterAddend = 31;  // at least 26

char mapped(char c, long position) {
    char first = 0;
    long size = 0, addend = 0;
    if (c >= '0' && c <= '9') {
        first = '0', size = 10, addend = kDigitAddend;
    } else if (c >= 'A' && c <= 'Z') {
        first = 'A', size = 26, addend = kLetterAddend;
    } else if (c >= 'a' && c <= 'z') {
        first = 'a', size = 26, addend = kLetterAddend;
    } else {
        return c;
    }
    const long offset = c - first;
    return static_cast<char>(first + (position * kPositionMultiplier + addend - offset) % size);
}

// The characters of the text, each one whole (a letter outside A to Z may take several bytes).
std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = decodeUtf8(text, at).length;
        out.push_back(text.substr(at, length));
        at += length;
    }
    return out;
}

void append(std::string& out, std::string_view character, long position) {
    if (character.size() == 1)
        out += mapped(character.front(), position);
    else
        out += character;
}

}  // namespace

std::string ScramblePassword(std::string_view value) {
    if (value.empty() || value.front() == '^') return std::string(value);
    const std::vector<std::string_view> clear = characters(value);
    std::string result = "^";
    result.reserve(value.size() + 1);
    for (long i = static_cast<long>(clear.size()); i >= 1; --i) append(result, clear[i - 1], i);
    return result;
}

std::string UnscramblePassword(std::string_view value) {
    if (value.empty() || value.front() != '^') return std::string(value);
    const std::vector<std::string_view> scrambled = characters(value.substr(1));
    const long n = static_cast<long>(scrambled.size());
    std::string result;
    result.reserve(value.size());
    for (long i = 1; i <= n; ++i) append(result, scrambled[n - i], i);
    return result;
}

}  // namespace vg
