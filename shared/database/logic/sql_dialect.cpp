// The dialects, one entry each. An entry names its quoting, the statements it runs, what its
// driver needs and its date functions; where two dialects share a form, the form is written once
// below and both entries name it.
#include "shared/database/logic/sql_dialect.h"

#include <array>

#include "runtime/errors.h"
#include "shared/database/logic/driver_arguments.h"

namespace vg::db {

namespace {

// The date functions that Jet, the server dialect and MariaDB share.
std::string yearMonthKey(const std::string& q) { return "Year(" + q + ")*100+Month(" + q + ")"; }
// 15 March 2024 becomes 20240315, and under yearMonthKey 202403, so sorting the numbers sorts the
// dates.
std::string yearMonthDayKey(const std::string& q) {
    return "Year(" + q + ")*10000+Month(" + q + ")*100+Day(" + q + ")";
}
std::string monthFunction(const std::string& f) { return "Month(" + f + ")"; }
std::string quotedDate(const std::string& day) { return "'" + day + "'"; }

// The server dialect's labels, which an office data source writes too.
std::string serverWeekKey(const std::string& q) {
    // 2001-01-21 is a Sunday, and week 0 runs from the Monday after it to the next Sunday. Monday
    // the 22nd is 1 day on, (1 - 1) / 7 = 0; Sunday the 28th gives 6 / 7, still 0; Monday the 29th
    // gives 7 / 7 = 1. FLOOR on a fractional quotient matters for earlier dates: the 21st itself
    // gives -1 / 7 and must land in week -1, where cutting off the fraction would put it in week
    // 0.
    return "FLOOR( CONVERT(float, DATEDIFF(day,CONVERT(datetime,'2001-01-21')," + q + ")-1 ) /7.000 )";
}
std::string serverMonthLabel(const std::string& q) {
    // Gives a label such as Mar 2024. The year is cast to text because + with a number would add
    // instead of join; the month's name follows the language of the server session.
    return "left(datename(month," + q + "),3)+' '+ cast(datepart(year," + q + ") AS varchar(12)) ";
}
std::string serverWeekLabel(const std::string& q) {
    // The Sunday that ends the week of the date.
    const std::string sunday = "DATEADD(day,  FLOOR( CONVERT(float, DATEDIFF(day,CONVERT(datetime,'2001-01-21')," + q +
                               ")-1 ) /7 )*7+7  , CONVERT(datetime,'2001-01-21') )";
    // The week number times 7, plus 7, counts the days from the base Sunday to the end of the
    // week: Wednesday 2001-01-24 is in week 0, so the label is 28 Jan 2001. A zero put in front
    // and right(...,2) keep the day at two digits, 4 as 04.
    return "right('0'+cast(datepart(day," + sunday + ") AS varchar(12)),2)+' '+ left(datename(month," + sunday +
           "),3)+' '+ cast(datepart(year," + sunday + ") AS varchar(12)) ";
}
std::string serverDayLabel(const std::string& q) {
    // The same pieces as the week label, with the weekday in front and taken from the date itself:
    // Wed 24 Jan 2001.
    return "left(datename(weekday," + q + "),3)+' '+ right('0'+cast(datepart(day," + q +
           ") AS varchar(12)),2)+' '+ left(datename(month," + q + "),3)+' '+ cast(datepart(year," + q +
           ") AS varchar(12)) ";
}
std::string charIndexContains(const std::string& e, const std::string& v) {
    // charindex takes the sought text first and gives 0 when it is absent. Whether letter case
    // counts is left to the server's collation.
    return "charindex(" + v + "," + e + ")<>0";
}

// PostgreSQL's week key, which its week label counts from.
std::string postgresWeekKey(const std::string& q) {
    // The cast to date drops the time of day and makes the subtraction give a whole number of
    // days; a timestamp would give an interval. The result is cast to integer because the week
    // label adds it to a DATE, which PostgreSQL allows for integers but not for floats.
    return "CAST(FLOOR( CAST(CAST(" + q + " AS date)-DATE '2001-01-21'-1 AS float) /7.000 ) AS integer)";
}
// MariaDB's DATEDIFF subtracts its second argument from its first and looks at the date parts
// only, so the date comes first here, the reverse of the server dialect.
std::string mariaDbWeekKey(const std::string& q) { return "FLOOR( ( DATEDIFF(" + q + ",'2001-01-21')-1 ) /7.000 )"; }

// SQLite has no names of months or days: they are cut from lists of fixed width, or chosen by
// number.
std::string sqliteMonthAbbreviation(const std::string& date) {
    // substr counts from 1, so month m begins at 3*m-2: March gives 3*3-2 = 7, and three
    // characters from there are Mar.
    return "substr('JanFebMarAprMayJunJulAugSepOctNovDec',3*CAST(strftime('%m'," + date + ") AS INTEGER)-2,3)";
}
// Writes CASE number WHEN first THEN 'name' and so on, one branch for each name; first is the
// number that belongs to names[0]. There is no ELSE, so a Null number, from a Null date, yields
// Null. The names go between quotes as they are and must hold no quote themselves.
template <std::size_t N>
std::string sqliteNameCase(const std::string& number, const std::array<const char*, N>& names, int first) {
    std::string out = "CASE " + number;
    for (std::size_t i = 0; i < N; ++i)
        out += std::string(" WHEN ") + std::to_string(first + static_cast<int>(i)) + " THEN '" + names[i] + "'";
    return out + " END";
}
// Sunday stands first because strftime's %w gives 0 for it; the days are therefore numbered from 0
// and the months below from 1.
constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};
// strftime gives text, 03 for March under %m; the cast makes it a number that the CASE branches
// and the arithmetic around it can use.
std::string sqliteWeekday(const std::string& f) { return "CAST(strftime('%w'," + f + ") AS INTEGER)"; }
std::string sqliteMonth(const std::string& f) { return "CAST(strftime('%m'," + f + ") AS INTEGER)"; }
// For functions that take the text first and the sought text second and give 0 when it is absent,
// as strpos and instr do. charindex and LOCATE take them the other way round and cannot go through
// here. Lowering both sides makes the search ignore letter case.
std::string lowerInstr(const char* function, const std::string& e, const std::string& v) {
    return std::string(function) + "(lower(" + e + "),lower(" + v + "))<>0";
}

// The dialects this system has no driver for, and the files it opens itself, need nothing of it.
const DriverNeeds kNoDriverNeeds{
    .qtDriver = "QODBC",
    .odbcDriver = "",
    .serverKeyword = "",
    .socketKeyword = "",
    .defaultServer = "",
    .serverKeywords = {},
    .connectTimeoutKeyword = "",
    .readyArguments = nullptr,
    .textsBoundAsBytes = false,
    .tableNamesItsColumns = false,
    .sessionNumberQuery = nullptr,
    .stopStatement = nullptr,
};

DriverNeeds withOdbcDriver(const char* odbcDriver) {
    // Works on a copy, so the shared kNoDriverNeeds stays as it is for the entries that use it
    // directly.
    DriverNeeds needs = kNoDriverNeeds;
    needs.odbcDriver = odbcDriver;
    return needs;
}

// An Access file or a workbook, read through Jet's SQL.
const SqlDialect& access() {
    // Built on the first call and kept for the process, as each entry below is, so references to
    // it stay valid. The designated initialisers must follow the order in which the members are
    // declared. A null statement or function means that the entry has none, so it has to be tested
    // before use. Jet's Int rounds down for negative numbers too, which lets it stand for FLOOR in
    // the week key. WeekDay(...,1) counts from Sunday as 1, and the last argument of InStr asks
    // for a comparison without letter case.
    static const SqlDialect d{
        .dialect = Dialect::Access,
        .name = "Access",
        .nameOpen = '[',
        .nameClose = ']',
        .plainNamesBare = false,
        .nameCaseMatters = false,
        .backslashEscapes = false,
        .hashComments = false,
        .bracketNames = true,
        .dollarQuotes = false,
        .procedureCall = nullptr,
        .tablesStatement = nullptr,
        .viewsStatement = nullptr,
        .columnsStatement = nullptr,
        .sessionSetUp = nullptr,
        .driver = withOdbcDriver("MDBTools"),
        .dates = {
            .monthKey = yearMonthKey,
            .weekKey = [](const std::string& q) { return "Int((Int(" + q + "-CDate(#2001-01-21#))-1)/7.000)"; },
            .dayKey = yearMonthDayKey,
            .dayOfWeek = [](const std::string& f) { return "WeekDay(" + f + ",1)"; },
            .monthOfYear = monthFunction,
            // Jet gives the day's and the month's numbers, which the program names.
            .dayName = [](const std::string& f) { return "WeekDay(" + f + ",1)"; },
            .monthName = monthFunction,
            .monthLabel = [](const std::string& q) { return "Format(" + q + ", 'mmm yyyy')"; },
            .weekLabel =
                [](const std::string& q) {
                    // The same reckoning as the server's week label, with Int for FLOOR: Wednesday
                    // 2001-01-24 is in week 0, and 0*7+7 days after the base Sunday is 28 Jan
                    // 2001. The inner Int calls drop the time of day, which would otherwise count
                    // as part of a day.
                    return "Format(CDate(Int((Int(" + q +
                           ")-Int(CDate(#2001-01-21#))-1)/7)*7+7+CDate(#2001-01-21#)),'dd mmm yyyy')";
                },
            .dayLabel = [](const std::string& q) { return "Format(" + q + ", 'ddd dd mmm yyyy')"; },
            .literalQuote = '#',
            .dateValue = [](const std::string& day) { return "#" + day + "#"; },
        },
        .contains = [](const std::string& e, const std::string& v) { return "InStr(1," + e + "," + v + ",1)<>0"; },
        .groupsByAliases = false,
        .labelsDates = true,
        .namesCalendarItself = false,
        .firstDayQuery = nullptr,
    };
    return d;
}

// A data source of an office suite's database front end, in its HSQL. This system does not
// reach one, but the data wizard writes its statements.
const SqlDialect& officeBase() {
    // Its dayOfWeek gives the day's name, as its dayName does, where the other entries give a
    // number; a caller cannot do arithmetic on it.
    static const SqlDialect d{
        .dialect = Dialect::OfficeBase,
        .name = "HSQL",
        .nameOpen = '"',
        .nameClose = '"',
        .plainNamesBare = false,
        .nameCaseMatters = true,
        .backslashEscapes = false,
        .hashComments = false,
        .bracketNames = false,
        .dollarQuotes = false,
        .procedureCall = nullptr,
        .tablesStatement = nullptr,
        .viewsStatement = nullptr,
        .columnsStatement = nullptr,
        .sessionSetUp = nullptr,
        .driver = kNoDriverNeeds,
        .dates = {
            .monthKey = yearMonthKey,
            .weekKey =
                [](const std::string& q) {
                    // HSQL's DATEDIFF takes the unit as a quoted text, then the earlier date, then
                    // the later one, so the days count forward from the base Sunday as in the
                    // server's key.
                    return "FLOOR( ( DATEDIFF( 'dd', '2001-01-21', " + q + " ) - 1 ) / 7.000 )";
                },
            .dayKey = yearMonthDayKey,
            .dayOfWeek = [](const std::string& f) { return "DAYNAME(" + f + ")"; },
            .monthOfYear = monthFunction,
            .dayName = [](const std::string& f) { return "DAYNAME(" + f + ")"; },
            .monthName = [](const std::string& f) { return "MONTHNAME(" + f + ")"; },
            .monthLabel = serverMonthLabel,
            .weekLabel = serverWeekLabel,
            .dayLabel = serverDayLabel,
            .literalQuote = '\'',
            .dateValue = quotedDate,
        },
        .contains = charIndexContains,
        .groupsByAliases = true,
        .labelsDates = false,
        .namesCalendarItself = true,
        .firstDayQuery = nullptr,
    };
    return d;
}

// Any other ODBC source: the server dialect, as the data wizard has always written for one.
const SqlDialect& odbc() {
    // DatePart(dw,...) counts from the first day of the week set for the session, so its number
    // means nothing without that setting, and firstDayQuery asks for it. With @@DATEFIRST at 7 a
    // Sunday is 1; with it at 1 a Monday is 1 and a Sunday 7. {CALL ...} is the ODBC escape for a
    // procedure, which the driver turns into the server's own call.
    static const SqlDialect d{
        .dialect = Dialect::Odbc,
        .name = "ODBC",
        .nameOpen = '[',
        .nameClose = ']',
        .plainNamesBare = true,
        .nameCaseMatters = false,
        .backslashEscapes = false,
        .hashComments = false,
        .bracketNames = true,
        .dollarQuotes = false,
        .procedureCall = [](const std::string& name) { return "{CALL " + name + "}"; },
        .tablesStatement = nullptr,
        .viewsStatement = nullptr,
        .columnsStatement = nullptr,
        .sessionSetUp = nullptr,
        .driver = kNoDriverNeeds,
        .dates = {
            .monthKey = yearMonthKey,
            .weekKey = serverWeekKey,
            .dayKey = yearMonthDayKey,
            .dayOfWeek = [](const std::string& f) { return "DatePart(dw," + f + ")"; },
            .monthOfYear = monthFunction,
            .dayName = [](const std::string& f) { return "DateName(dw," + f + ")"; },
            .monthName = [](const std::string& f) { return "DateName(month," + f + ")"; },
            .monthLabel = serverMonthLabel,
            .weekLabel = serverWeekLabel,
            .dayLabel = serverDayLabel,
            .literalQuote = '\'',
            .dateValue = [](const std::string& day) { return "CONVERT(datetime,'" + day + "')"; },
        },
        .contains = charIndexContains,
        .groupsByAliases = false,
        .labelsDates = true,
        .namesCalendarItself = true,
        .firstDayQuery = "select @@DATEFIRST",
    };
    return d;
}

const SqlDialect& postgreSql() {
    // PostgreSQL folds unquoted names to lower case and matches quoted ones letter for letter, so
    // case matters here. current_schemas(false) keeps the system schemas that are searched
    // implicitly out of the lists. EXTRACT(DOW ...) gives 0 for Sunday, and the 1 added makes it
    // 1, as in Jet and MariaDB. FM in to_char drops the blanks that would pad a day's or a month's
    // name to a fixed width.
    static const SqlDialect d{
        .dialect = Dialect::PostgreSQL,
        .name = "PostgreSQL",
        .nameOpen = '"',
        .nameClose = '"',
        .plainNamesBare = false,
        .nameCaseMatters = true,
        .backslashEscapes = false,
        .hashComments = false,
        .bracketNames = false,
        .dollarQuotes = true,
        .procedureCall = [](const std::string& name) { return "SELECT * FROM " + name + "()"; },
        .tablesStatement =
            "SELECT table_name FROM information_schema.tables WHERE table_schema = "
            "ANY (current_schemas(false)) AND table_type = 'BASE TABLE'",
        .viewsStatement =
            "SELECT table_name FROM information_schema.tables WHERE table_schema = "
            "ANY (current_schemas(false)) AND table_type = 'VIEW'",
        // The table the statements name, found as they find it (the search path); the system
        // catalogue answers at once where the information schema takes a while.
        .columnsStatement =
            [](const std::string&, const std::string& quotedNameText) {
                // to_regclass reads its text as an identifier, folding what is not in double
                // quotes, so it needs the quoted name, itself written as a text. For an unknown
                // table it gives Null, and the query returns no rows instead of failing. attnum >
                // 0 leaves out the system columns; dropped columns keep a row in the catalogue and
                // have to be filtered out as well.
                return "select a.attname::text, format_type(a.atttypid, a.atttypmod) from pg_catalog.pg_attribute a "
                       "where a.attrelid = to_regclass(" +
                       quotedNameText + ") and a.attnum > 0 and not a.attisdropped order by a.attnum";
            },
        .sessionSetUp = "SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY",
        .driver =
            {
                .qtDriver = "QODBC",
                .odbcDriver = "PostgreSQL Unicode",
                .serverKeyword = "Servername",
                .socketKeyword = "",
                .defaultServer = "",
                .serverKeywords = {"Servername", "Server", "Host"},
                .connectTimeoutKeyword = "",
                .readyArguments = ReadyPostgresArguments,
                .textsBoundAsBytes = false,
                .tableNamesItsColumns = false,
                .sessionNumberQuery = nullptr,
                .stopStatement = nullptr,
            },
        .dates =
            {
                .monthKey =
                    [](const std::string& q) {
                        // The cast makes a plain integer such as 202403 of what EXTRACT gives, the
                        // same key as yearMonthKey.
                        return "CAST(EXTRACT(YEAR FROM " + q + ")*100+EXTRACT(MONTH FROM " + q + ") AS integer)";
                    },
                .weekKey = postgresWeekKey,
                .dayKey =
                    [](const std::string& q) {
                        return "CAST(EXTRACT(YEAR FROM " + q + ")*10000+EXTRACT(MONTH FROM " + q +
                               ")*100+EXTRACT(DAY FROM " + q + ") AS integer)";
                    },
                .dayOfWeek = [](const std::string& f) { return "CAST(EXTRACT(DOW FROM " + f + ") AS integer)+1"; },
                .monthOfYear = [](const std::string& f) { return "CAST(EXTRACT(MONTH FROM " + f + ") AS integer)"; },
                .dayName = [](const std::string& f) { return "to_char(" + f + ",'FMDay')"; },
                .monthName = [](const std::string& f) { return "to_char(" + f + ",'FMMonth')"; },
                .monthLabel = [](const std::string& q) { return "to_char(" + q + ",'Mon YYYY')"; },
                .weekLabel =
                    [](const std::string& q) {
                        // A DATE plus an integer is a date that many days later: for Wednesday
                        // 2001-01-24, 7*0+7 days after the base give 28 Jan 2001. Without the TM
                        // prefix, to_char writes English month names whatever the server's locale.
                        return "to_char(DATE '2001-01-21'+7*" + postgresWeekKey(q) + "+7,'DD Mon YYYY')";
                    },
                .dayLabel = [](const std::string& q) { return "to_char(" + q + ",'Dy DD Mon YYYY')"; },
                .literalQuote = '\'',
                .dateValue = [](const std::string& day) { return "DATE '" + day + "'"; },
            },
        .contains = [](const std::string& e, const std::string& v) { return lowerInstr("strpos", e, v); },
        .groupsByAliases = true,
        .labelsDates = true,
        .namesCalendarItself = false,
        .firstDayQuery = nullptr,
    };
    return d;
}

const SqlDialect& mariaDb() {
    // By default MariaDB reads a backslash inside a text as an escape and # as the start of a
    // comment, so 'a\'b' is one text; the two flags tell that to code that scans a statement.
    // CONNECTION_ID() gives the number of the connection that asks, so it has to be asked on the
    // session that will run the statement. KILL QUERY takes that number after its closing blank,
    // has to come from another connection while the first is busy, and ends the statement but not
    // the connection.
    static const SqlDialect d{
        .dialect = Dialect::MariaDB,
        .name = "MariaDB",
        .nameOpen = '`',
        .nameClose = '`',
        .plainNamesBare = false,
        .nameCaseMatters = false,
        .backslashEscapes = true,
        .hashComments = true,
        .bracketNames = false,
        .dollarQuotes = false,
        .procedureCall = [](const std::string& name) { return "CALL " + name + "()"; },
        .tablesStatement =
            "SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
            "AND TABLE_TYPE = 'BASE TABLE'",
        .viewsStatement =
            "SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
            "AND TABLE_TYPE = 'VIEW'",
        .columnsStatement =
            [](const std::string& nameText, const std::string&) {
                // The name is compared as a value in information_schema, so the plain name text is
                // used and not the one with quotes. database() keeps out tables of the same name
                // in other databases, and ordinal_position gives the columns in the table's own
                // order.
                return "select column_name, data_type from information_schema.columns where table_schema = "
                       "database() and table_name = " +
                       nameText + " order by ordinal_position";
            },
        // The server otherwise rounds averages and quotients to four decimals.
        .sessionSetUp = "SET SESSION tx_read_only = 1, SESSION div_precision_increment = 30",
        .driver =
            {
                .qtDriver = "QODBC",
                .odbcDriver = "MariaDB Unicode",
                .serverKeyword = "Server",
                .socketKeyword = "Socket",
                .defaultServer = "localhost",
                .serverKeywords = {"Server", "Socket", "Host"},
                .connectTimeoutKeyword = "CONN_TIMEOUT",
                .readyArguments = ReadyMariaDbArguments,
                // Reached through Qt's ODBC driver, it takes a text bound as wide characters
                // with its closing NUL, so that it equals no value of the table.
                .textsBoundAsBytes = true,
                .tableNamesItsColumns = false,
                // Its driver's own cancel releases a lock that the thread running the statement
                // holds, and writes what that thread writes; the server's KILL QUERY does not.
                .sessionNumberQuery = "SELECT CONNECTION_ID()",
                .stopStatement = "KILL QUERY ",
            },
        .dates =
            {
                .monthKey = yearMonthKey,
                .weekKey = mariaDbWeekKey,
                .dayKey = yearMonthDayKey,
                .dayOfWeek = [](const std::string& f) { return "DAYOFWEEK(" + f + ")"; },
                .monthOfYear = [](const std::string& f) { return "MONTH(" + f + ")"; },
                .dayName = [](const std::string& f) { return "DAYNAME(" + f + ")"; },
                .monthName = [](const std::string& f) { return "MONTHNAME(" + f + ")"; },
                .monthLabel = [](const std::string& q) { return "DATE_FORMAT(" + q + ",'%b %Y')"; },
                .weekLabel =
                    [](const std::string& q) {
                        // Adds 7*week+7 days to the base Sunday: a date in week 0 is labelled 28
                        // Jan 2001. %d writes the day with two digits.
                        return "DATE_FORMAT(DATE_ADD('2001-01-21', INTERVAL 7*" + mariaDbWeekKey(q) +
                               "+7 DAY),'%d %b %Y')";
                    },
                .dayLabel = [](const std::string& q) { return "DATE_FORMAT(" + q + ",'%a %d %b %Y')"; },
                .literalQuote = '\'',
                .dateValue = [](const std::string& day) { return "DATE '" + day + "'"; },
            },
        .contains = [](const std::string& e, const std::string& v) { return "LOCATE(" + v + "," + e + ")<>0"; },
        .groupsByAliases = true,
        .labelsDates = true,
        .namesCalendarItself = false,
        .firstDayQuery = nullptr,
    };
    return d;
}

// SQLite files, opened read-only by Qt's own driver.
const SqlDialect& sqlite() {
    // In LIKE an underscore stands for any one character, so it is escaped in the table and view
    // lists: sqlite_sequence is left out, while a table named sqlitedata stays. instr minds letter
    // case, which is why contains goes through lowerInstr; SQLite's own lower changes only ASCII
    // letters. The 1 added in dayOfWeek makes Sunday 1, since %w gives 0.
    static const SqlDialect d{
        .dialect = Dialect::SQLite,
        .name = "SQLite",
        // In brackets, not in double quotes: SQLite reads a name in double quotes that names
        // no column as a text, where one in brackets is refused.
        .nameOpen = '[',
        .nameClose = ']',
        .plainNamesBare = false,
        .nameCaseMatters = false,
        .backslashEscapes = false,
        .hashComments = false,
        .bracketNames = true,
        .dollarQuotes = false,
        .procedureCall = nullptr,
        .tablesStatement =
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
        .viewsStatement =
            "SELECT name FROM sqlite_master WHERE type = 'view' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
        .columnsStatement =
            [](const std::string& nameText, const std::string&) {
                return "select name, type from pragma_table_info(" + nameText + ") order by cid";
            },
        .sessionSetUp = nullptr,
        .driver =
            {
                .qtDriver = "QSQLITE",
                .odbcDriver = "",
                .serverKeyword = "",
                .socketKeyword = "",
                .defaultServer = "",
                .serverKeywords = {},
                .connectTimeoutKeyword = "",
                .readyArguments = nullptr,
                .textsBoundAsBytes = false,
                .tableNamesItsColumns = true,
                .sessionNumberQuery = nullptr,
                .stopStatement = nullptr,
            },
        .dates =
            {
                .monthKey =
                    [](const std::string& q) {
                        // The year is cast to a number before it is multiplied; March 2024 gives
                        // 2024*100+3 = 202403.
                        return "CAST(strftime('%Y'," + q + ") AS INTEGER)*100+" + sqliteMonth(q);
                    },
                // The Sunday that ends the date's week, counted in weeks from the base Sunday.
                .weekKey =
                    [](const std::string& q) {
                        // 'weekday 0' moves a date forward to the next Sunday and leaves a Sunday
                        // where it is. Wednesday 2001-01-24 becomes the 28th, 7 / 7 - 1 = 0, and
                        // the base Sunday gives 0 / 7 - 1 = -1, as in the other dialects. The
                        // difference is a whole number of weeks, so the cast cuts nothing off and
                        // no FLOOR is needed, even for dates before the base.
                        return "CAST( ( julianday(date(" + q +
                               ",'weekday 0'))-julianday('2001-01-21') ) /7 AS INTEGER)-1";
                    },
                .dayKey = [](const std::string& q) { return "CAST(strftime('%Y%m%d'," + q + ") AS INTEGER)"; },
                .dayOfWeek = [](const std::string& f) { return sqliteWeekday(f) + "+1"; },
                .monthOfYear = sqliteMonth,
                .dayName = [](const std::string& f) { return sqliteNameCase(sqliteWeekday(f), kDayNames, 0); },
                .monthName = [](const std::string& f) { return sqliteNameCase(sqliteMonth(f), kMonthNames, 1); },
                .monthLabel =
                    [](const std::string& q) { return sqliteMonthAbbreviation(q) + "||' '||strftime('%Y'," + q + ")"; },
                .weekLabel =
                    [](const std::string& q) {
                        // The same Sunday that the week key counts to, so the label and the key
                        // agree on where a week ends; it is found directly, without going through
                        // the key.
                        const std::string sunday = "date(" + q + ",'weekday 0')";
                        return "strftime('%d'," + sunday + ")||' '||" + sqliteMonthAbbreviation(sunday) +
                               "||' '||strftime('%Y'," + sunday + ")";
                    },
                .dayLabel =
                    [](const std::string& q) {
                        // The weekday runs from 0, so a name begins at 3*w+1: Wednesday is 3, and
                        // three characters from position 10 are Wed.
                        return "substr('SunMonTueWedThuFriSat',3*" + sqliteWeekday(q) + "+1,3)||' '||strftime('%d'," +
                               q + ")||' '||" + sqliteMonthAbbreviation(q) + "||' '||strftime('%Y'," + q + ")";
                    },
                .literalQuote = '\'',
                .dateValue = quotedDate,
            },
        .contains = [](const std::string& e, const std::string& v) { return lowerInstr("instr", e, v); },
        .groupsByAliases = true,
        .labelsDates = true,
        .namesCalendarItself = false,
        .firstDayQuery = nullptr,
    };
    return d;
}

}  // namespace

const SqlDialect& DescriptionOf(Dialect dialect) {
    // A dialect without its case here has no entry: the compiler names it.
    switch (dialect) {
        case Dialect::Access: return access();
        case Dialect::OfficeBase: return officeBase();
        case Dialect::Odbc: return odbc();
        case Dialect::PostgreSQL: return postgreSql();
        case Dialect::MariaDB: return mariaDb();
        case Dialect::SQLite: return sqlite();
    }
    // A value that matches no case, such as a stray number cast to Dialect, ends here, so the
    // function never returns without a reference.
    raiseError(kWrongArguments, "The SQL dialect " + std::to_string(static_cast<int>(dialect)) + " is not described");
}

// The pointers lead to the same objects that DescriptionOf returns. A new dialect has to be added
// here by hand as well: the compiler's check of the switch above does not cover this list.
const std::vector<const SqlDialect*>& DescribedDialects() {
    static const std::vector<const SqlDialect*> all = {&access(),     &officeBase(), &odbc(),
                                                       &postgreSql(), &mariaDb(),    &sqlite()};
    return all;
}

}  // namespace vg::db
