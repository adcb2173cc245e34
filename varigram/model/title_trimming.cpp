// Title trimming and abbreviation. Names are compared character by character (UTF-8 code
// points), exactly; word characters are the ASCII letters and digits.
#include "varigram/model/title_trimming.h"

#include <algorithm>
#include <unordered_map>

#include "runtime/strings.h"
#include "runtime/utf8.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/small_routines.h"

namespace vg {

namespace {

// A name as its characters, each kept as its own UTF-8 bytes.
using Chars = std::vector<std::string_view>;

Chars charsOf(std::string_view text) {
    Chars chars;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = std::max<std::size_t>(decodeUtf8(text, at).length, 1);
        chars.push_back(text.substr(at, length));
        at += length;
    }
    return chars;
}

bool isDigit(std::string_view c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }
bool isLower(std::string_view c) { return c.size() == 1 && c[0] >= 'a' && c[0] <= 'z'; }
bool isLetter(std::string_view c) {
    return c.size() == 1 && ((c[0] >= 'a' && c[0] <= 'z') || (c[0] >= 'A' && c[0] <= 'Z'));
}
bool isWordChar(std::string_view c) { return isLetter(c) || isDigit(c); }
bool isVowel(std::string_view c) {
    return c.size() == 1 && std::string_view("aeiouAEIOU").find(c[0]) != std::string_view::npos;
}

// Character p (1-based) of a name; a place outside the name counts as a word character, so a
// cut at the end of a name never counts as falling between words.
bool wordCharAt(const Chars& name, long p) {
    if (p < 1 || p > static_cast<long>(name.size())) return true;
    return isWordChar(name[static_cast<std::size_t>(p - 1)]);
}

void commonParts(const std::vector<std::string>& names, Integer& intLeft, Integer& intRight) {
    intLeft = 0;
    intRight = 0;
    if (names.size() <= 1) return;
    std::vector<Chars> all;
    all.reserve(names.size());
    for (const std::string& n : names) all.push_back(charsOf(n));
    const Chars& T = all[0];
    const long lengthT = static_cast<long>(T.size());
    if (lengthT < 2) return;

    long left = lengthT, right = lengthT;
    for (std::size_t n = 1; n < all.size(); ++n) {
        const Chars& N = all[n];
        const long lengthN = static_cast<long>(N.size());
        for (long i = 1; i <= lengthT; ++i)
            if (i > lengthN || N[static_cast<std::size_t>(i - 1)] != T[static_cast<std::size_t>(i - 1)]) {
                left = std::min(left, i - 1);
                break;
            }
        for (long i = 1; i <= lengthT; ++i)
            if (i > lengthN || N[static_cast<std::size_t>(lengthN - i)] != T[static_cast<std::size_t>(lengthT - i)]) {
                right = std::min(right, i - 1);
                break;
            }
    }
    if (left == lengthT) return;  // every other name begins with the whole first one
    if (left + right < 10) return;

    // Move the cuts back to word boundaries: the kept beginning ends in a separator and the
    // hidden ending starts with one.
    for (const Chars& N : all) {
        const long lengthN = static_cast<long>(N.size());
        if (wordCharAt(N, left) && wordCharAt(N, left + 1)) {
            for (long p = left; p >= 1; --p) {
                if (p == 1) {
                    left = 0;
                    break;
                }
                if (!wordCharAt(N, p - 1)) {
                    left = p - 1;
                    break;
                }
            }
        }
        const long firstHidden = lengthN - right + 1;
        if (right > 0 && wordCharAt(N, firstHidden) &&
            ((lengthN > right && wordCharAt(N, firstHidden - 1)) || (right > 1 && wordCharAt(N, firstHidden + 1)))) {
            for (long p = right; p >= 1; --p) {
                if (p == 1) {
                    right = 0;
                    break;
                }
                if (!wordCharAt(N, lengthN - (p - 1) + 1)) {
                    right = p - 1;
                    break;
                }
            }
        }
        if (left == 0 && right == 0) break;
    }
    if (left + right < 10) return;
    intLeft = static_cast<Integer>(left);
    intRight = static_cast<Integer>(right);
}

std::vector<Integer> openSlots() {
    std::vector<Integer> open;
    const ChartSlotArray& slots = ChartSlots();
    for (Long i = 0; i <= slots.upper(); ++i)
        if (!IsChartSlotFree(static_cast<Integer>(i))) open.push_back(static_cast<Integer>(i));
    return open;
}

}  // namespace

void TrimCommonTitleParts(Integer& intLeft, Integer& intRight) {
    std::vector<Integer> open = openSlots();
    if (open.empty()) open.push_back(0);
    std::vector<std::string> names;
    names.reserve(open.size());
    for (Integer slot : open) names.push_back(GetChartDisplayName(slot, false));
    commonParts(names, intLeft, intRight);
}

void TrimCommonTitlePartsForShow(Integer& intLeft, Integer& intRight, const std::vector<std::string>& titles) {
    commonParts(titles, intLeft, intRight);
}

void AbbreviateTitles(Integer intLength) {
    ChartSlotArray& slots = ChartSlots();
    const std::vector<Integer> open = openSlots();
    std::vector<std::string> names;
    long maxLength = 0;
    for (Integer slot : open) {
        slots(slot).DataNTempAbbreviated.clear();
        names.push_back(GetChartDisplayName(slot, false));
        const long length = Len(names.back());
        if (length > 2) maxLength = length;
    }

    for (long L = intLength; L <= maxLength; ++L) {
        // Abbreviation (case folded) -> the file of the first chart that has it.
        std::unordered_map<std::string, const std::string*> seen;
        bool distinct = true;
        for (std::size_t i = 0; i < open.size(); ++i) {
            clsVGFile& slot = slots(open[i]);
            slot.DataNTempAbbreviated =
                Len(names[i]) < 10 ? names[i] : AbbreviateWord(names[i], static_cast<Integer>(L), true);
            const auto [it, added] = seen.emplace(LCase(slot.DataNTempAbbreviated), &slot.DataN);
            if (!added && *it->second != slot.DataN) distinct = false;
        }
        if (distinct) return;
    }
    for (Integer slot : open) slots(slot).DataNTempAbbreviated.clear();
}

std::string AbbreviateWord(std::string_view strText, Integer intLength, bool blnKeepSeparators) {
    const Chars chars = charsOf(strText);
    std::string result;
    std::size_t at = 0;
    const std::size_t n = chars.size();
    for (;;) {
        std::size_t begin = at;
        while (begin < n && !isWordChar(chars[begin])) ++begin;
        if (begin >= n) break;
        std::string separator;
        if (blnKeepSeparators)
            for (std::size_t i = at; i < begin; ++i) separator += chars[i];

        // The word: digits alone, or letters up to a digit or, after a lower-case letter,
        // up to the next character that is not one ("LineTemp" is "Line" and "Temp").
        std::size_t end = begin + 1;
        if (isDigit(chars[begin])) {
            while (end < n && isDigit(chars[end])) ++end;
        } else {
            bool lowerSeen = isLower(chars[begin]);
            while (end < n && isWordChar(chars[end]) && !isDigit(chars[end]) && (!lowerSeen || isLower(chars[end]))) {
                lowerSeen = lowerSeen || isLower(chars[end]);
                ++end;
            }
        }

        std::size_t keep = end - begin;
        if (!isDigit(chars[begin])) {
            for (std::size_t j = std::max<long>(intLength, 1); j <= end - begin; ++j)
                if (!isVowel(chars[begin + j - 1])) {
                    keep = j;
                    break;
                }
        }
        result += separator;
        for (std::size_t i = begin; i < begin + keep; ++i) result += chars[i];
        at = end;
    }
    if (blnKeepSeparators)
        for (std::size_t i = at; i < n; ++i) result += chars[i];
    return result;
}

}  // namespace vg
