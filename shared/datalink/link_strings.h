// A link's source and its connection string, as the data wizard keeps it and the connection
// wizard makes it.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "shared/database/logic/database_backend.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::datalink {

// The kinds of source (ExDataFileType).
inline constexpr Integer kSourceNone = 0;
inline constexpr Integer kSourceAccess = 1;
inline constexpr Integer kSourceExcel = 2;
inline constexpr Integer kSourceCalc = 3;
inline constexpr Integer kSourceConnectionString = 4;

// The texts around the file name of an Access file's connection string: an ".mdb" file's, and the
// newer kind's.
inline constexpr const char* kMdbBefore = "Provider=MSDASQL;Driver={Microsoft Access Driver (*.mdb)};DBQ=";
inline constexpr const char* kMdbAfter = ";Persist Security Info=False";
inline constexpr const char* kAccessBefore = "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=";
inline constexpr const char* kAccessAfter = ";Persist Security Info=False;";

// The connection string of a link's source as it is kept: the text before the file name, the
// file name and the text after it joined. An Access file whose two texts are both empty gets the
// texts of its kind (".mdb" or the newer kind) first.
std::string LinkConnectionString(Integer fileType, const std::string& fileName, std::string& before,
                                 std::string& after);
// The same ready for the database: a scrambled password unscrambled and a kept one filled in
// (error 70 when it is not kept).
std::string LinkOpenString(Integer fileType, const std::string& fileName, std::string& before, std::string& after);

// Data sources registered in an office suite's database front end are chosen by this marker in
// a connection string.
inline constexpr const char* kOOBaseMarker = "OpenOfficeSELVOKelmorOwnConnection";

// What a link to an office data source is told: no office suite's database front end is reached.
inline constexpr const char* kOfficeSourcesUnreachable =
    "Office data sources cannot be reached: this system has no connection to an office suite";

// Whether the string holds the marker followed by ";", in any letter case.
bool IsOOBaseConnectionString(const std::string& connectionString);

// The dialect a link's SQL is written in: HSQL for an office data source, else the one of the
// database the connection string's driver reaches, and the server dialect for a string that no
// driver here takes (opening the link tells what is missing).
db::Dialect DialectOfConnection(const std::string& connectionString);

}  // namespace vg::datalink

#pragma GCC visibility pop
