// The one description of each SQL dialect: how it quotes names and texts, what its statement
// texts may hold, its statements behind procedures, schema lists and a session's set-up, what
// its driver needs of a connection string, and its date functions. Every place that writes SQL
// or readies a connection asks the description of its dialect; none switches over the dialects
// itself, so that a new kind of database is one entry in sql_dialect.cpp.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/database/logic/database_backend.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {
struct ConnectionArgument;
}

namespace vg::db {

// SQL of the dialect built around SQL already written (a quoted name, a date expression).
using SqlAround = std::string (*)(const std::string& sql);

// A date's keys and texts in the dialect's own functions, each around the SQL of a date. The
// sliced statements group dates by these keys and label the points with these texts.
struct DateFunctions {
    SqlAround monthKey;     // yyyymm as a number
    SqlAround weekKey;      // the week (ending on a Sunday) counted from Sunday 21 January 2001, less one
    SqlAround dayKey;       // yyyymmdd as a number
    SqlAround dayOfWeek;    // 1 (Sunday) to 7
    SqlAround monthOfYear;  // 1 to 12
    SqlAround dayName;      // the day's name
    SqlAround monthName;    // the month's name
    SqlAround monthLabel;   // "Jan 2024"
    SqlAround weekLabel;    // "07 Jan 2024": the Sunday that ends the week
    SqlAround dayLabel;     // "Sun 07 Jan 2024"
    // A date written as a literal (yyyy-mm-dd) stands between these.
    char literalQuote;
    // The SQL of a date given as yyyy-mm-dd, where the dialect's functions are to take it.
    SqlAround dateValue;
};

// What the driver of this system needs to reach a database of the dialect.
struct DriverNeeds {
    const char* qtDriver;    // the Qt SQL driver: "QSQLITE" or "QODBC"
    const char* odbcDriver;  // the ODBC driver of this system that reaches it ("": the one the string names)
    // The driver's keywords for the server and for its local socket, and the server it reaches
    // when a string names none ("": the driver's own default).
    const char* serverKeyword;
    const char* socketKeyword;
    const char* defaultServer;
    // The keywords an ODBC string names its server by, for the words of messages.
    std::vector<const char*> serverKeywords;
    // The keyword of the driver's own connection time-out in an ODBC string, or "".
    const char* connectTimeoutKeyword;
    // Makes the arguments readable by the driver and puts the time limits in, where the driver
    // has arguments for them; null: the arguments stand as they are.
    void (*readyArguments)(std::vector<ConnectionArgument>& arguments, const TimeLimits& limits);
    // A text bound to a "?" is handed over as its UTF-8 bytes, not as wide characters.
    bool textsBoundAsBytes;
    // The columns of a whole table read are named as the table names them, not as the driver
    // reports the statement's.
    bool tableNamesItsColumns;
    // How a statement that runs is stopped from another thread where the driver's own cancel
    // (ODBC's SQLCancel) is not safe there: the query that gives a session's number on the server
    // as the session opens, and the statement that, followed by that number and sent from a
    // second connection, stops what the session runs; null: the driver's own cancel.
    const char* sessionNumberQuery;
    const char* stopStatement;
};

struct SqlDialect {
    Dialect dialect;
    const char* name;  // in words, for messages: "PostgreSQL"

    // Names: between these two characters (the closing one doubled inside).
    char nameOpen;
    char nameClose;
    // A plain name (letters, digits and "_") stands bare in a sliced statement, and one already in
    // brackets as it stands, as the data wizard has always written them for this dialect.
    bool plainNamesBare;
    // Names are told apart by their letter case.
    bool nameCaseMatters;

    // Texts: a backslash escapes the next character inside a text or a "..." name.
    bool backslashEscapes;
    // What else a statement's text may hold that can hide a ";": "#" comments to the end of the
    // line, [...] names, PostgreSQL's $tag$...$tag$ texts and E'...' texts.
    bool hashComments;
    bool bracketNames;
    bool dollarQuotes;

    // Statements: a stored procedure's call around its quoted name (null: the dialect has none);
    // the statements listing the base tables and the views in the schemas a bare name reaches,
    // and the one listing a table's columns with their declared types in column order, around
    // the table's name as a text literal and, for the second, its quoted name as one (null:
    // the driver's own catalogue is asked, or none is); the statement that sets a new session
    // up for reading only (null: the driver's own switch does it).
    SqlAround procedureCall;
    const char* tablesStatement;
    const char* viewsStatement;
    std::string (*columnsStatement)(const std::string& nameText, const std::string& quotedNameText);
    const char* sessionSetUp;

    DriverNeeds driver;

    DateFunctions dates;
    // The test that a text expression contains a text (both SQL).
    std::string (*contains)(const std::string& expression, const std::string& text);
    // GROUP BY and ORDER BY take the columns' aliases.
    bool groupsByAliases;
    // The dialect makes labels of dates; without, a point's label is its key.
    bool labelsDates;
    // The names of the days and months come from the source in its own language (asked with
    // dayName and monthName over dateValue); firstDayQuery, where not null, asks which day of
    // the week dayOfWeek counts as the first.
    bool namesCalendarItself;
    const char* firstDayQuery;
};

// The description of a dialect.
const SqlDialect& DescriptionOf(Dialect dialect);

// Every dialect described, in the order of the table.
const std::vector<const SqlDialect*>& DescribedDialects();

}  // namespace vg::db

#pragma GCC visibility pop
