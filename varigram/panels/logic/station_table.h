// The station response-time table of one customer's charts: a chart whose main title carries
// "*FenmoorAutoChart*" and a three-digit station number shows, beside its limits, how much of
// each response-time category the station achieved. The text is built here from what a
// database source reads; the panel draws it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

struct StationCategory {
    const char* caption;
    const char* table;
    Single targetPercent;
};
// The seven categories in row order.
const std::vector<StationCategory>& StationCategories();

inline constexpr const char* kStationMarker = "*FenmoorAutoChart*";
inline constexpr const char* kStationMarkerMessage =
    "#Need to put *FenmoorAutoChart* in title, followed by 3 digit station id";
inline constexpr const char* kStationConnectionMessage = "#Error making connection#";

// The station number: the three characters right after the marker read as a number; empty
// when the marker is missing or they are not a number.
std::optional<Long> StationNumberFromTitle(const std::string& title);

// What one category's table gives for the station: its first row's first two columns.
struct StationReading {
    bool failed = false;       // the table could not be read
    bool hasRow = false;       // a row for the station exists
    std::string secondColumn;  // the name of the second column
    Single base = 0;           // null counts as 0
    Single achieved = 0;
};

// A connection to the customer's database.
class StationDatabase {
public:
    virtual ~StationDatabase() = default;
    virtual StationReading ReadCategory(const std::string& table, Long station) = 0;
};
// Opens the chart's database; null when no connection can be made.
using StationDatabaseOpener = std::function<std::unique_ptr<StationDatabase>(const WorkingChart& chart)>;

// The table text: rows ended by CR LF, three TAB-separated fields each (caption, result, colour
// word), row 0 the heading; or the one marker or connection message.
std::string BuildStationResponseText(const WorkingChart& chart, const StationDatabaseOpener& open);

// The text as the panel gets it: through the opener that the program installs (the database
// layer); without one, no connection can be made.
std::string DrawStationResponseChart();
StationDatabaseOpener setStationDatabaseOpener(StationDatabaseOpener opener);

// The text cut into 8 rows of caption, value and colour word.
struct StationRow {
    std::string caption, value, colourWord;
};
std::vector<StationRow> SplitStationResponseText(std::string text);

}  // namespace vg
