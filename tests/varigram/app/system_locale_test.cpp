// The user's settings taken from the system's locale: report dates read as the system writes a
// short date and a long time, whatever the locale.
#include "varigram/app/system_locale.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include "platform/components/value_array.h"
#include "runtime/date_text.h"
#include "runtime/dates.h"

namespace vg {
namespace {

const Date kWhen = DateSerial(2026, 12, 19) + TimeSerial(7, 27, 45);

// Regression: under C.UTF-8 ("d MMM yyyy") the month was written as a number, "19 12 2026".
TEST(SystemLocale, ReportDatesReadAsTheSystemWritesThem) {
    struct Case {
        QLocale locale;
        const char* text;
    };
    const Case cases[] = {
        {QLocale::c(), "19 Dec 2026 07:27:45"},
        {QLocale(QStringLiteral("en_US")), "12/19/26 7:27:45 AM"},
        {QLocale(QStringLiteral("en_GB")), "19/12/2026 07:27:45"},
        {QLocale(QStringLiteral("de_DE")), "19.12.26 07:27:45"},
    };
    for (const Case& c : cases) {
        const ScopedUserLocale settings(NumberLocaleOf(c.locale));
        EXPECT_EQ(GeneralDateText(kWhen), c.text) << c.locale.name().toStdString();
    }
}

// A date as a value's text (the data wizard's preview, a date turned into text) has its month
// named where the system's short date names it, and is numeric in the system's order elsewhere.
TEST(SystemLocale, ADateValueNamesItsMonthWhereTheSystemsShortDateDoes) {
    struct Case {
        QLocale locale;
        const char* day;
        const char* dayAndTime;
    };
    const Case cases[] = {
        {QLocale::c(), "2 Jan 2024", "2 Jan 2024 7:27:45"},
        {QLocale(QStringLiteral("en_GB")), "2/1/2024", "2/1/2024 7:27:45"},
        {QLocale(QStringLiteral("de_DE")), "2.1.2024", "2.1.2024 7:27:45"},
    };
    for (const Case& c : cases) {
        const ScopedUserLocale settings(NumberLocaleOf(c.locale));
        EXPECT_EQ(Value::FromDate(DateSerial(2024, 1, 2)).toText(), c.day) << c.locale.name().toStdString();
        EXPECT_EQ(Value::FromDate(DateSerial(2024, 1, 2) + TimeSerial(7, 27, 45)).toText(), c.dayAndTime)
            << c.locale.name().toStdString();
    }
}

// The time zone that the system's long time ends with is left out, as the general date has none.
TEST(SystemLocale, TheShortDateAndTheLongTimeAreTheSystemsOwnInEveryLocale) {
    const QDate day(2026, 12, 19);
    const QTime time(7, 27, 45);
    const QString zone = QDateTime(day, time).timeZoneAbbreviation();
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry)) {
        const ScopedUserLocale settings(NumberLocaleOf(locale));
        const std::string name = locale.name().toStdString();
        EXPECT_EQ(FormatDateByPattern(kWhen, userLocale().shortDatePattern),
                  locale.toString(day, QLocale::ShortFormat).toStdString())
            << name << " " << userLocale().shortDatePattern;
        EXPECT_EQ(FormatDateByPattern(kWhen, userLocale().longTimePattern),
                  locale.toString(time, QLocale::LongFormat).remove(zone).trimmed().toStdString())
            << name << " " << userLocale().longTimePattern;
    }
}

}  // namespace
}  // namespace vg
