/*
 * Writes a date as text by following a pattern of letter runs, quoted text and separators, with
 * the names, digits and day-half texts of the user's locale. One pass over the pattern first
 * settles whether hours count to twelve; a second hands quoted parts to one helper and letter runs
 * to another, appending the results in order. The general form joins the results of the locale's
 * short date and long time patterns.
 */
#include "runtime/date_text.h"

#include <array>
#include <cstdio>

#include "runtime/dates.h"
#include "runtime/locale.h"
#include "runtime/strings.h"

namespace vg {

namespace {

// The number with at least the count of digits, in the digits of the user's settings.
std::string padded(int n, int count) {
    // The number must not be negative, because the loop below turns each character into an index
    // from 0 to 9. An empty first digit means that the locale brings none of its own.
    char ascii[16];
    std::snprintf(ascii, sizeof ascii, "%0*d", count, n);
    const std::array<std::string, 10>& digits = userLocale().digits;
    if (digits[0].empty()) return ascii;
    std::string text;
    for (const char* c = ascii; *c != 0; ++c) text += digits[std::size_t(*c - '0')];
    return text;
}

// The locale's name, or the English one when the locale has none.
std::string nameOr(const std::string& name, const std::string& english) { return name.empty() ? english : name; }

// What a run of count letters writes.
std::string field(char letter, std::size_t count, Date date, bool twelveHours) {
    const NumberLocale& l = userLocale();
    switch (letter) {
        case 'd': {
            if (count <= 2) return padded(Day(date), int(count));
            const Integer weekday = Weekday(date);  // 1 is Sunday
            // The locale's day names are indexed from 0 with Sunday first, hence the step down
            // from 1.
            const std::size_t i = std::size_t(weekday - 1);
            return count == 3 ? nameOr(l.shortDayNames[i], WeekdayName(weekday, true))
                              : nameOr(l.dayNames[i], WeekdayName(weekday));
        }
        case 'M': {
            if (count <= 2) return padded(Month(date), int(count));
            const std::size_t i = std::size_t(Month(date) - 1);
            return count == 3 ? nameOr(l.shortMonthNames[i], MonthName(Month(date), true))
                              : nameOr(l.monthNames[i], MonthName(Month(date)));
        }
        // For 2005, two or three letters give "05" and four or more give "2005". A single y does
        // not get here: the caller copies it as a letter.
        case 'y': return count >= 4 ? padded(Year(date), 4) : padded(Year(date) % 100, 2);
        case 'h': {
            int hour = Hour(date);
            // Hour 0 becomes 12, 12 stays 12 and 15 becomes 3.
            if (twelveHours) hour = hour % 12 == 0 ? 12 : hour % 12;
            return padded(hour, count >= 2 ? 2 : 1);
        }
        case 'H': return padded(Hour(date), count >= 2 ? 2 : 1);
        case 'm': return padded(Minute(date), count >= 2 ? 2 : 1);
        case 's': return padded(Second(date), count >= 2 ? 2 : 1);
        default: return "";
    }
}

// Writes the text quoted from place i on (two quotes stand for one) and gives the place after it.
std::size_t quotedText(std::string_view pattern, std::size_t i, std::string& text) {
    // A doubled quote that opens here is a literal quote and starts no quoted part. Inside one,
    // 'o''clock' gives o'clock.
    if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
        text += '\'';
        return i + 2;
    }
    for (++i; i < pattern.size(); ++i) {
        if (pattern[i] != '\'') {
            text += pattern[i];
        } else if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
            text += '\'';
            ++i;
        } else {
            return i + 1;
        }
    }
    // A quote left open takes the rest of the pattern as text.
    return i;
}

// Whether the pattern writes the morning or afternoon text: an A or a outside quotes.
bool hasDayHalf(std::string_view pattern) {
    bool quoted = false;
    for (const char ch : pattern) {
        // A doubled quote flips the state twice and so leaves it unchanged.
        if (ch == '\'') quoted = !quoted;
        if (!quoted && (ch == 'A' || ch == 'a')) return true;
    }
    return false;
}

}  // namespace

std::string FormatDateByPattern(Date date, std::string_view pattern) {
    // Settled before the loop because the hour usually stands before the A: at 15:00 "h AP" starts
    // with 3, but a plain "h" gives 15.
    const bool twelveHours = hasDayHalf(pattern);
    const NumberLocale& l = userLocale();
    std::string text;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char ch = pattern[i];
        if (ch == '\'') {
            i = quotedText(pattern, i, text);
            continue;
        }
        if (ch == 'A' || ch == 'a') {
            // A following P belongs to the same mark. The case of the first letter alone picks the
            // upper or lower text.
            const std::size_t count =
                i + 1 < pattern.size() && (pattern[i + 1] == 'P' || pattern[i + 1] == 'p') ? 2 : 1;
            const bool morning = Hour(date) < 12;
            if (ch == 'A')
                text += morning ? l.amText : l.pmText;
            else
                text += morning ? l.amTextLower : l.pmTextLower;
            i += count;
            continue;
        }
        std::size_t count = 1;
        while (i + count < pattern.size() && pattern[i + count] == ch) ++count;
        if (ch == 'd' || ch == 'M' || ch == 'y' || ch == 'h' || ch == 'H' || ch == 'm' || ch == 's') {
            if (ch == 'y' && count == 1) {
                text += ch;
            } else {
                text += field(ch, count, date, twelveHours);
            }
        } else if (ch != 't') {
            // Separators and unknown letters are copied as often as they occur, while a run of t
            // writes nothing.
            text.append(count, ch);
        }
        i += count;
    }
    return Trim(text);  // the blank before a time zone left out
}

std::string GeneralDateText(Date date) {
    const NumberLocale& l = userLocale();
    // Each pattern is formatted by itself, so an A in the time pattern has no effect on the date
    // part.
    return FormatDateByPattern(date, l.shortDatePattern) + " " + FormatDateByPattern(date, l.longTimePattern);
}

}  // namespace vg
