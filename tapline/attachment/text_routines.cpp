/*
 * Small text helpers for SQL names, filters, numbers and yes/no answers. They keep no state; only
 * the statement terminator depends on a stored setting.
 */
#include "tapline/attachment/text_routines.h"

#include "platform/settings/setting_readers.h"
#include "runtime/strings.h"
#include "tapline/attachment/cls_data.h"

namespace vg::tapline {

namespace {

bool hasPrefix(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

bool IsPlainSqlName(std::string_view name) {
    static constexpr std::string_view kPlain = "1234567890_qwertyuiopasdfghjklzxcvbnm";
    // Lowering first lets capitals pass against the lower-case list.
    for (const char c : LCase(name))
        if (kPlain.find(c) == std::string_view::npos) return false;
    return true;
}

std::string QuoteFieldNameForSQL(const std::string& name, bool alwaysQuote, SlicingExpressions* slicing,
                                 bool doubleQuote) {
    const char open = doubleQuote ? '"' : '[';
    const char close = doubleQuote ? '"' : ']';
    if (doubleQuote) alwaysQuote = true;
    // This test comes before the quoting, so even alwaysQuote leaves an expression such as
    // "Sum(x)" untouched.
    if (name.find('(') != std::string::npos) return name;
    if (slicing != nullptr && (hasPrefix(name, "_ByMonthsOfYear_") || hasPrefix(name, "_ByDaysOfWeek_")))
        return slicing->AggregateFunctionForIndex(name, "");
    if (!alwaysQuote) {
        if (IsPlainSqlName(name)) return name;
        // Reached only without alwaysQuote; with it, a bracketed name is quoted again as if the
        // brackets were part of it.
        if (name.size() >= 2 && name.front() == '[' && name.back() == ']') return name;
    }
    // "Net-Sales" is one name: quoted whole, so that it can not read as a sum, and a closing
    // character inside it doubled, so that it can not end the name early.
    return std::string(1, open) + Replace(name, std::string(1, close), std::string(2, close)) + close;
}

bool TextMatchesFilter(std::string_view text, std::string_view filter, bool exact, bool ignoreCase) {
    const std::string t = ignoreCase ? LCase(text) : std::string(text);
    const std::string f = ignoreCase ? LCase(filter) : std::string(filter);
    // An empty filter that is not exact matches every text, since it is found at position 0; an
    // exact one matches only empty text.
    return exact ? t == f : t.find(f) != std::string::npos;
}

std::string StripNumberText(const Value& value) {
    if (value.isNull()) return {};
    static constexpr std::string_view kNumberCharacters = "0123456789,.DdEe-+()";
    const std::string text = Trim(value.toText());
    std::string out;
    for (const char c : text) {
        // Stops at the first blank, so "$1,250.50 USD" gives "1,250.50": the "$" is skipped and
        // the "D" of the unit never reached.
        if (c == ' ') break;
        if (kNumberCharacters.find(c) != std::string_view::npos) out += c;
    }
    return out;
}

bool ParseYesNoLetter(std::string_view text, bool defaultValue) {
    const std::string t = LCase(Trim(text));
    if (t.empty()) return defaultValue;
    // Only the first letter decides: "Yes" and "yellow" are both true, while "1" falls to the
    // default.
    if (t.front() == 'y') return true;
    if (t.front() == 'n') return false;
    return defaultValue;
}

std::string SQLTerminator() {
    return ReadFlagSetting(kTaplineName, kTaplineDefaults, "UseFinalSemiColon", false) ? ";" : "";
}

}  // namespace vg::tapline
