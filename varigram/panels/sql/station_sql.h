// The station response-time table's database on Qt SQL: a library that the program loads when a
// chart first shows the table (varigram/panels/station_database.h), as it loads its components,
// so that no other start loads Qt SQL for it. Which driver opens what is the program's choice.
#pragma once

#include <memory>
#include <string>

namespace vg {

// What one category's table gives for the station: its first row's first two columns, as the
// table text reads them (varigram/panels/logic/station_table.h).
struct StationSqlReading {
    bool failed = false;       // the table could not be read
    bool hasRow = false;       // a row for the station exists
    std::string secondColumn;  // the name of the second column
    float base = 0;            // null counts as 0
    float achieved = 0;
};

// A connection to the customer's database, open for reading.
class StationSqlConnection {
public:
    virtual ~StationSqlConnection() = default;
    // The table's first row for the station; the station goes in as a bound value.
    virtual StationSqlReading ReadCategory(const std::string& table, long long station) = 0;
};

// The version of this interface; a library of another version is refused.
inline constexpr int kStationSqlLibraryVersion = 1;

// The library's file, in the folder of the tree's libraries, and its one entry.
inline constexpr const char* kStationSqlLibraryFile = "libvarigram_panels_sql_qt.so";
inline constexpr const char* kStationSqlLibraryEntry = "vg_station_sql_library";

struct StationSqlLibrary {
    int version = 0;
    // Opens the database through the Qt SQL driver: "QSQLITE" a file, read-only; "QODBC" an ODBC
    // connection string. Null when it cannot be opened.
    std::unique_ptr<StationSqlConnection> (*open)(const std::string& driver, const std::string& database) = nullptr;
};

}  // namespace vg

// The library exports its entry alone.
#pragma GCC visibility push(default)
extern "C" const vg::StationSqlLibrary* vg_station_sql_library();
#pragma GCC visibility pop
