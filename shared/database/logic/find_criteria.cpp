/*
 * Splits a Find criterion into its field, its quote character and its value, and turns date texts
 * into the runtime's date numbers. Text that fits neither form gives none, which leaves the choice
 * of error to the caller. A date text is first cut into runs of digits; how many there are and how
 * long the first one is then settle what each number means.
 */
#include "shared/database/logic/find_criteria.h"

#include <vector>

#include "runtime/dates.h"
#include "runtime/errors.h"
#include "runtime/locale.h"
#include "runtime/strings.h"

namespace vg::db {

namespace {

bool isSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

// The quoted part that opens at text[i]: its inner text, doubled closing characters single;
// i moves past it. None when it never closes.
std::optional<std::string> quoted(std::string_view text, std::size_t& i, char close) {
    // For 'O''Brien' the inner text is O'Brien and i ends one past the last quote, so the caller
    // can see whether anything follows.
    std::string inner;
    for (std::size_t j = i + 1; j < text.size(); ++j) {
        if (text[j] != close) {
            inner += text[j];
            continue;
        }
        if (j + 1 < text.size() && text[j + 1] == close) {
            inner += close;
            ++j;
            continue;
        }
        i = j + 1;
        return inner;
    }
    return std::nullopt;
}

struct DigitRuns {
    std::vector<Long> numbers;
    std::vector<std::size_t> lengths;
};

// The numbers of a text of digit runs split by single separators; none when anything else is in it.
std::optional<DigitRuns> digitRuns(std::string_view text) {
    DigitRuns runs;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = i;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
        // At most four digits keep std::stol within range; a date without separators, 20240131, is
        // therefore none.
        if (j == i || j - i > 4) return std::nullopt;
        runs.numbers.push_back(static_cast<Long>(std::stol(std::string(text.substr(i, j - i)))));
        runs.lengths.push_back(j - i);
        if (j == text.size()) break;
        if (text[j] >= '0' && text[j] <= '9') return std::nullopt;
        // Whatever single character stands here counts as the separator; two in a row, or one at
        // the end, give none.
        i = j + 1;
        if (i == text.size()) return std::nullopt;
    }
    return runs;
}

std::optional<double> validTime(Long hour, Long minute, Long second) {
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return TimeSerial(hour, minute, second);
}

}  // namespace

std::optional<FindCriterion> ParseFindCriterion(std::string_view criteria) {
    const std::string text = Trim(criteria);
    FindCriterion c;
    std::size_t i = 0;
    const char open = text.empty() ? '\0' : text[0];
    if (open == '[' || open == '"' || open == '`') {
        auto field = quoted(text, i, open == '[' ? ']' : open);
        if (!field) return std::nullopt;
        c.field = *field;
    } else {
        while (i < text.size() && text[i] != '=' && !isSpaceOrTab(text[i])) ++i;
        c.field = text.substr(0, i);
    }
    while (i < text.size() && isSpaceOrTab(text[i])) ++i;
    // A bare field name ends at its first blank, so My Field = 5 has an F here instead of "=" and
    // is none.
    if (c.field.empty() || i >= text.size() || text[i] != '=') return std::nullopt;
    const std::string value = Trim(std::string_view(text).substr(i + 1));
    if (!value.empty() && (value[0] == '\'' || value[0] == '"' || value[0] == '#')) {
        std::size_t k = 0;
        auto inner = quoted(value, k, value[0]);
        // The closing quote must also end the value: 'a' or 'b' fails this and is kept below as a
        // bare value, quotes included.
        if (inner && k == value.size()) {
            c.value = *inner;
            c.quote = value[0];
            return c;
        }
    }
    c.value = value;
    return c;
}

std::optional<double> ParseDateText(std::string_view text) {
    std::string t = Trim(text);
    if (const auto colon = t.rfind(':'); colon != std::string::npos) {
        // The dot is sought only after the last colon, so that dots between the parts of a date
        // stay.
        if (const auto dot = t.find('.', colon); dot != std::string::npos) t.erase(dot);  // fractions of a second
    }
    const auto runs = digitRuns(t);
    if (!runs) return std::nullopt;
    const auto& n = runs->numbers;
    // 10:20 has a colon alone and is a time; 31.01.2024 has no colon and is a date.
    const bool hasDate = t.find_first_of("-/") != std::string::npos || t.find(':') == std::string::npos;
    if (!hasDate) {
        if (n.size() < 2 || n.size() > 3) return std::nullopt;
        return validTime(n[0], n[1], n.size() == 3 ? n[2] : 0);
    }
    if (n.size() != 3 && n.size() != 5 && n.size() != 6) return std::nullopt;
    Long year = n[0], month = n[1], day = n[2];
    // 31/01/2024 begins with two digits, so the user's order decides: under DayMonthYear the day
    // is 31 and the month 1.
    if (runs->lengths[0] < 4) {
        switch (userLocale().dateOrder) {
            case DateOrder::MonthDayYear: month = n[0], day = n[1], year = n[2]; break;
            case DateOrder::DayMonthYear: day = n[0], month = n[1], year = n[2]; break;
            case DateOrder::YearMonthDay: break;
        }
    }
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    // More than three numbers means five or six here, so n[4] exists.
    const auto time = validTime(n.size() > 3 ? n[3] : 0, n.size() > 3 ? n[4] : 0, n.size() == 6 ? n[5] : 0);
    if (!time) return std::nullopt;
    try {
        const double date = DateSerial(year, month, day);
        // 31 April passes the range check above; it is refused here when the date made from it
        // falls on another day.
        if (Day(date) != day) return std::nullopt;
        return date + *time;
    } catch (const BasicError&) {
        return std::nullopt;
    }
}

}  // namespace vg::db
