#include "varigram/app/system_locale.h"

#include <QString>
#include <QTime>

namespace vg {

namespace {

std::string text(const QString& s) { return s.toStdString(); }

// The order of day, month and year and the separator between them, from the short date form
// ("dd/MM/yyyy", "M/d/yy", "yyyy-MM-dd").
void readDateOrder(const QString& date, NumberLocale& l) {
    const qsizetype day = date.indexOf(QLatin1Char('d')), month = date.indexOf(QLatin1Char('M')),
                    year = date.indexOf(QLatin1Char('y'));
    if (day >= 0 && month >= 0 && year >= 0) {
        if (year < month && month < day)
            l.dateOrder = DateOrder::YearMonthDay;
        else if (day < month)
            l.dateOrder = DateOrder::DayMonthYear;
        else
            l.dateOrder = DateOrder::MonthDayYear;
    }
    for (const QChar ch : date)
        if (!ch.isLetter() && ch.unicode() < 128) {
            l.dateSeparator.assign(1, static_cast<char>(ch.unicode()));
            break;
        }
}

}  // namespace

NumberLocale NumberLocaleOf(const QLocale& system) {
    NumberLocale l;
    const QString decimal = system.decimalPoint();
    const QString group = system.groupSeparator();
    if (decimal.size() == 1 && decimal.at(0).unicode() < 128)
        l.decimalSeparator = static_cast<char>(decimal.at(0).unicode());
    if (group.size() == 1 && group.at(0).unicode() < 128)
        l.thousandsSeparator = static_cast<char>(group.at(0).unicode());
    const QString time = system.toString(QTime(12, 34, 45), QLocale::LongFormat);
    l.timeSeparator.assign(1, time.contains(QLatin1Char(':')) ? ':' : '.');
    const QString date = system.dateFormat(QLocale::ShortFormat);
    readDateOrder(date, l);
    // The forms themselves and their names, as the system writes a date and a time.
    l.shortDatePattern = text(date);
    l.longTimePattern = text(system.timeFormat(QLocale::LongFormat));
    for (int m = 1; m <= 12; ++m) {
        l.monthNames[std::size_t(m - 1)] = text(system.monthName(m, QLocale::LongFormat));
        l.shortMonthNames[std::size_t(m - 1)] = text(system.monthName(m, QLocale::ShortFormat));
    }
    for (int d = 0; d < 7; ++d) {
        const int qtDay = d == 0 ? 7 : d;  // Qt counts from Monday, the names from Sunday
        l.dayNames[std::size_t(d)] = text(system.dayName(qtDay, QLocale::LongFormat));
        l.shortDayNames[std::size_t(d)] = text(system.dayName(qtDay, QLocale::ShortFormat));
    }
    l.amText = text(system.amText().toUpper());
    l.pmText = text(system.pmText().toUpper());
    l.amTextLower = text(system.amText().toLower());
    l.pmTextLower = text(system.pmText().toLower());
    // A locale whose digits are not the ASCII ones writes its dates in them.
    if (system.toString(0) != QStringLiteral("0"))
        for (int d = 0; d <= 9; ++d) l.digits[std::size_t(d)] = text(system.toString(d));
    return l;
}

}  // namespace vg
