// Dates written by the system's patterns: every letter, quoted text, the names of the user's
// settings, and the general date text that reports give.
#include "runtime/date_text.h"

#include <gtest/gtest.h>

#include "runtime/dates.h"
#include "runtime/locale.h"

namespace vg {
namespace {

// Saturday 19 December 2026 at 07:27:45, and the same day at 14:05:09.
const Date kMorning = DateSerial(2026, 12, 19) + TimeSerial(7, 27, 45);
const Date kAfternoon = DateSerial(2026, 12, 19) + TimeSerial(14, 5, 9);

TEST(DateText, EachLetterOfAPatternWritesItsPart) {
    // The names and digits come from the locale in force, so this object has to live until the
    // loop ends.
    const ScopedUserLocale english{NumberLocale{}};
    struct Case {
        const char* pattern;
        Date date;
        const char* text;
    };
    // Without an AP mark, h and hh count from 0 to 23, so 14:05 keeps its 14. With one, 14 becomes
    // 2 and midnight becomes 12, and the case of the mark decides between PM and pm. The t writes
    // nothing, and the blank left before it at the end is dropped. Two quotes in a row write one
    // quote, inside quoted text or outside it.
    const Case cases[] = {
        {"d MMM yyyy", kMorning, "19 Dec 2026"},
        {"M/d/yy", kMorning, "12/19/26"},
        {"dd.MM.yy", kMorning, "19.12.26"},
        {"yyyy-MM-dd", DateSerial(2026, 3, 5), "2026-03-05"},
        {"d/M/yyyy", DateSerial(2026, 3, 5), "5/3/2026"},
        {"dddd, MMMM d, yyyy", kMorning, "Saturday, December 19, 2026"},
        {"ddd d", kMorning, "Sat 19"},
        {"HH:mm:ss t", kMorning, "07:27:45"},
        {"H:m:s", DateSerial(2026, 1, 1) + TimeSerial(7, 5, 9), "7:5:9"},
        {"h:mm:ss AP t", kAfternoon, "2:05:09 PM"},
        {"h:mm:ss AP", kMorning, "7:27:45 AM"},
        {"hh:mm ap", DateSerial(2026, 1, 1), "12:00 am"},
        {"HH:mm", kAfternoon, "14:05"},
        {"hh 'o''clock'", kAfternoon, "14 o'clock"},
        {"'it''s' h", kAfternoon, "it's 14"},
        {"''H", kAfternoon, "'14"},
        {"'day' d", kMorning, "day 19"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatDateByPattern(c.date, c.pattern), c.text) << c.pattern;
}

TEST(DateText, NamesComeFromTheUsersSettings) {
    NumberLocale german;
    // Both lists count from 0: 11 is December, and 6 is Saturday in a week that starts on Sunday.
    german.monthNames[11] = "Dezember";
    german.shortMonthNames[11] = "Dez.";
    german.dayNames[6] = "Samstag";
    const ScopedUserLocale inGerman{german};
    EXPECT_EQ(FormatDateByPattern(kMorning, "dddd, d. MMMM yyyy"), "Samstag, 19. Dezember 2026");
    EXPECT_EQ(FormatDateByPattern(kMorning, "d MMM"), "19 Dez.");
    EXPECT_EQ(FormatDateByPattern(kMorning, "ddd"), "Sat") << "a name the settings lack is the English one";
    NumberLocale arabic;
    // Digits are held as texts because each of these takes two bytes in UTF-8.
    arabic.digits = {"٠", "١", "٢", "٣", "٤", "٥", "٦", "٧", "٨", "٩"};
    // This locale is stacked on the German one; leaving the test destroys them in reverse order,
    // so each puts back what it found.
    const ScopedUserLocale inArabic{arabic};
    EXPECT_EQ(FormatDateByPattern(kMorning, "d/M/yyyy"), "١٩/١٢/٢٠٢٦");
}

TEST(DateText, TheGeneralDateIsTheShortDateAndTheLongTime) {
    NumberLocale c;
    c.shortDatePattern = "d MMM yyyy";
    c.longTimePattern = "HH:mm:ss t";
    {
        // The block ends this locale before the default one is set below.
        const ScopedUserLocale withNames{c};
        EXPECT_EQ(GeneralDateText(kMorning), "19 Dec 2026 07:27:45");
    }
    // The default patterns put the month first and use the 24-hour clock.
    const ScopedUserLocale byDefault{NumberLocale{}};
    EXPECT_EQ(GeneralDateText(kAfternoon), "12/19/2026 14:05:09");
}

}  // namespace
}  // namespace vg
