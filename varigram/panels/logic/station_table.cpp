/*
 * Turns the station number in a chart title into a tab-separated table of response-time results,
 * and cuts such a text back into rows for drawing. The title is checked before the database is
 * opened, so a chart without the marker costs no connection. One connection then serves all
 * categories, and a category that fails spoils only its own row. The opener is installed from
 * outside, which keeps this code free of any database layer.
 */
#include "varigram/panels/logic/station_table.h"

#include <cctype>
#include <utility>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/seams.h"
#include "varigram/model/chart_services.h"
#include "varigram/panels/logic/normal_cdf.h"

namespace vg {

namespace {

Hook<StationDatabaseOpener> installedOpener("setStationDatabaseOpener");

bool equalIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The result and colour word of one category.
std::pair<std::string, std::string> categoryResult(const StationReading& r, Single target) {
    // The tests run from the gravest problem down, since the figures mean nothing after a failed
    // read or with the wrong column.
    if (r.failed) return {"#DB Error#", "red"};
    // Checked before hasRow, so a reader must name the second column even when the station has no
    // row; otherwise the result is this error and not "n/a".
    if (!equalIgnoringCase(r.secondColumn, "Achieved")) return {"#Err Reading Cols#", ""};
    const Single base = r.hasRow ? r.base : 0;
    const Single achieved = r.hasRow ? r.achieved : 0;
    // Also keeps the division below from a zero base.
    if (base == 0) return {"n/a", ""};
    const Single percent = achieved / base * 100;
    // 58 of 80 gives "72.50%", red against a target of 75. The unrounded percentage is compared,
    // so 74.999 reads "75.00%" and is still red.
    return {FormatTwoDecimals(percent) + "%", percent < target ? "red" : ""};
}

}  // namespace

const std::vector<StationCategory>& StationCategories() {
    static const std::vector<StationCategory> categories = {
        {"CAT A 8min (75%)", "VG_CHART_STATION_CATA8MIN", 75},
        {"CAT A 19min (95%)", "VG_CHART_STATION_CATA19MIN", 95},
        {"CAT B 19min (95%)", "VG_CHART_STATION_CATB19MIN", 95},
        {"CAT C 19min (95%)", "VG_CHART_STATION_CATC19MIN", 95},
        {"Emergency 19min (95%)", "VG_CHART_STATION_EMERGENCY_19MIN", 95},
        {"Urgent 15min (95%)", "VG_CHART_STATION_URGENT15MIN", 95},
        {"Mobilisation 1min (100%)", "VG_CHART_STATION_MOBILISATION", 100},
    };
    return categories;
}

std::optional<Long> StationNumberFromTitle(const std::string& title) {
    const std::size_t at = title.find(kStationMarker);
    if (at == std::string::npos) return std::nullopt;
    // A title that ends early gives fewer than three characters here, or none, and no exception,
    // as the start is at most the title's length.
    const std::string digits = title.substr(at + std::string(kStationMarker).size(), 3);
    if (!IsNumeric(digits)) return std::nullopt;
    try {
        return CLng(CDbl(digits));
    } catch (const BasicError&) {
        return std::nullopt;
    }
}

std::string BuildStationResponseText(const WorkingChart& chart, const StationDatabaseOpener& open) {
    const std::optional<Long> station = StationNumberFromTitle(chart.Title[0]);
    if (!station) return kStationMarkerMessage;
    std::unique_ptr<StationDatabase> db;
    try {
        if (open) db = open(chart);
    } catch (const std::exception&) {
        db.reset();
    }
    if (!db) return kStationConnectionMessage;

    std::string text = "Current Week to Date\tAmbulances Only\t\r\n";
    for (const StationCategory& category : StationCategories()) {
        StationReading reading;
        // Caught inside the loop so that the remaining categories are still read.
        try {
            reading = db->ReadCategory(category.table, *station);
        } catch (const std::exception&) {
            reading.failed = true;
        }
        const auto [result, colour] = categoryResult(reading, category.targetPercent);
        text += std::string(category.caption) + "\t" + result + "\t" + colour + "\r\n";
    }
    return text;
}

StationDatabaseOpener setStationDatabaseOpener(StationDatabaseOpener opener) {
    return installedOpener.install(std::move(opener));
}

std::string DrawStationResponseChart() { return BuildStationResponseText(workingChart(), installedOpener.get()); }

std::vector<StationRow> SplitStationResponseText(std::string text) {
    // The heading and the seven categories; another category needs a larger count here and in the
    // panel that copies the rows.
    std::vector<StationRow> rows(8);
    for (StationRow& row : rows) {
        row.caption = GetDelimitedField(text);
        row.value = GetDelimitedField(text);
        row.colourWord = GetDelimitedField(text);
    }
    return rows;
}

}  // namespace vg
