// The station response-time table's database through Qt SQL: the chart's external-data file,
// opened read-only (an SQLite file directly, an Access file or any other connection through
// ODBC), one query per category with the station number bound as a value. The reading on Qt SQL
// is a library of its own (sql/station_sql.h), loaded when a chart first opens the database.
#pragma once

#include <memory>
#include <string>

#include "varigram/model/working_chart.h"
#include "varigram/panels/logic/station_table.h"

namespace vg {

// The chart's external-data file as an absolute path: a relative name is taken from the chart
// file's folder when the chart has a file name. Empty when the chart names no file.
std::string StationDatabasePath(const WorkingChart& chart);

// Opens the chart's database; null when it cannot be opened, or the library that reads it
// cannot be loaded.
std::unique_ptr<StationDatabase> OpenStationDatabase(const WorkingChart& chart);

// Makes the statistics panel read the station table through OpenStationDatabase.
void InstallStationDatabase();

}  // namespace vg
