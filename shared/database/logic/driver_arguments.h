// What the ODBC drivers of this system need in a connection string beside what a chart file's
// string gives: the time limits, and names that their own parsing would misread.
#pragma once

#include <vector>

#include "shared/database/logic/database_backend.h"
#include "shared/passwords/connection_passwords.h"

namespace vg::db {

// The PostgreSQL driver reads a value in braces with the braces (only the password's are taken
// off), so a user or a database name that needs them goes to libpq itself, inside the driver's
// "pqopt"; so do the time limits, which the driver has no arguments for: libpq's own for the
// connection, the server's statement time-out for every query. The driver reads the rows of a
// statement in batches (its UseDeclareFetch), unless the string says otherwise.
void ReadyPostgresArguments(std::vector<ConnectionArgument>& arguments, const TimeLimits& limits);

// The MariaDB driver's own time-outs, where the string does not set them; a connection time-out
// of the string's that is longer than the limit is cut to it, so that the driver gives up when
// the wait for it does.
void ReadyMariaDbArguments(std::vector<ConnectionArgument>& arguments, const TimeLimits& limits);

}  // namespace vg::db
