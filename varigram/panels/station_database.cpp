#include "varigram/panels/station_database.h"

#include <fstream>
#include <optional>

#include "platform/components/library_on_first_use.h"
#include "runtime/errors.h"
#include "shared/passwords/connection_passwords.h"
#include "shared/paths/relative_paths.h"
#include "varigram/panels/sql/station_sql.h"

namespace vg {

namespace {

// A file starts with this when it is an SQLite database.
bool isSqliteFile(const std::string& path) {
    static const std::string kHeader("SQLite format 3\0", 16);
    std::ifstream file(path, std::ios::binary);
    std::string start(kHeader.size(), '\0');
    return file.read(start.data(), static_cast<std::streamsize>(start.size())) && start == kHeader;
}

// An ODBC attribute value in braces, so that a ";" in a file name cannot end the attribute and
// add others of its own.
std::string braced(const std::string& value) {
    std::string text = "{";
    for (const char c : value) text += c == '}' ? std::string("}}") : std::string(1, c);
    return text + "}";
}

// The link's connection text with its kept passwords put back; nothing when one cannot be read.
std::optional<std::string> connectionText(const WorkingChart& chart, const std::string& path) {
    try {
        return ResolveConnectionPasswords(
            UnscrambleMarkedPassword(chart.ExDataOtherBeforeFileName + path + chart.ExDataOtherAfterFileName));
    } catch (const BasicError&) {
        return std::nullopt;
    }
}

// What opens the chart's database: the Qt SQL driver and what it opens.
struct StationSource {
    std::string driver;    // "QSQLITE" or "QODBC"
    std::string database;  // the SQLite file, or the ODBC connection string
};

// An SQLite file through Qt's own driver, an Access file through ODBC's MDBTools driver, any
// other source through the link's ODBC connection string; nothing when a password of the string
// cannot be read.
std::optional<StationSource> sourceOf(const WorkingChart& chart) {
    const std::string path = StationDatabasePath(chart);
    if (!path.empty() && isSqliteFile(path)) return StationSource{"QSQLITE", path};
    if (chart.ExDataFileType == 1) return StationSource{"QODBC", "Driver={MDBTools};DBQ=" + braced(path) + ";"};
    if (std::optional<std::string> text = connectionText(chart, path)) return StationSource{"QODBC", *text};
    return std::nullopt;
}

// The library's entry; null when the library or its entry is missing, or it is of another
// version. The library stays loaded for the process.
const StationSqlLibrary* stationSqlLibrary() {
    static LibraryOnFirstUse library(kStationSqlLibraryFile, "The station table's database library");
    static const StationSqlLibrary* const found =
        library.table<StationSqlLibrary>(kStationSqlLibraryEntry, kStationSqlLibraryVersion);
    return found;
}

class LoadedStationDatabase : public StationDatabase {
public:
    explicit LoadedStationDatabase(std::unique_ptr<StationSqlConnection> connection)
        : connection_(std::move(connection)) {}

    StationReading ReadCategory(const std::string& table, Long station) override {
        const StationSqlReading read = connection_->ReadCategory(table, station);
        StationReading reading;
        reading.failed = read.failed;
        reading.hasRow = read.hasRow;
        reading.secondColumn = read.secondColumn;
        reading.base = read.base;
        reading.achieved = read.achieved;
        return reading;
    }

private:
    std::unique_ptr<StationSqlConnection> connection_;
};

}  // namespace

std::string StationDatabasePath(const WorkingChart& chart) {
    const std::string& name = chart.ExDataFileName;
    if (name.empty()) return {};
    if (IsAbsolutePath(name) || chart.strVarigramFileName.empty()) return name;
    return MakeAbsolutePath(GetFolderPart(chart.strVarigramFileName), name);
}

std::unique_ptr<StationDatabase> OpenStationDatabase(const WorkingChart& chart) {
    const std::optional<StationSource> source = sourceOf(chart);
    if (!source) return nullptr;
    const StationSqlLibrary* library = stationSqlLibrary();
    if (library == nullptr) return nullptr;
    std::unique_ptr<StationSqlConnection> connection = library->open(source->driver, source->database);
    if (!connection) return nullptr;
    return std::make_unique<LoadedStationDatabase>(std::move(connection));
}

void InstallStationDatabase() { setStationDatabaseOpener(OpenStationDatabase); }

}  // namespace vg
