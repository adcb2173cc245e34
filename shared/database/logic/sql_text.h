// SQL text as each dialect writes it, from the dialect's description (sql_dialect.h): quoted
// names, the statements behind tables, procedures and schema lists, the switch that makes a
// session read-only, and the check that a text holds one statement only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/database/logic/database_backend.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::db {

// The name between the dialect's quotes, the closing one doubled inside: "name", `name` for
// MariaDB, [name] for Access and the server dialect of other ODBC sources.
std::string QuoteIdentifier(Dialect dialect, std::string_view name);
// A name without the quotes it may stand in ([...], "..." or `...`), their doubled closing
// characters single again; a plain name unchanged.
std::string UnquoteIdentifier(std::string_view name);

// Error kCommandFailed when the text holds more than one statement: a ";" outside quotes and
// comments with more than blanks, comments or ";" after it.
void RequireSingleStatement(std::string_view sql, Dialect dialect);

// The statement that reads a whole table, and the one that runs a stored procedure (error
// kCommandFailed for a dialect without procedures).
std::string TableStatement(Dialect dialect, std::string_view table);
std::string ProcedureStatement(Dialect dialect, std::string_view procedure);

// The statement whose first column names the dialect's base tables or views, in the schemas a
// bare name reaches; none for the dialects whose driver's own catalogue is asked.
std::optional<std::string> SchemaStatement(Dialect dialect, TableKind kind);

// The statement that sets a new session up for reading only; none where the driver's own switch
// does it. On MariaDB it also keeps averages and quotients at full precision, which the server
// otherwise rounds to four decimals (div_precision_increment).
std::optional<std::string> SessionSetUpStatement(Dialect dialect);

}  // namespace vg::db

#pragma GCC visibility pop
