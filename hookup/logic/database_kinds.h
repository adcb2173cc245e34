// The kinds of database the connection wizard offers: each with its name in the list, the
// filter of its file dialog and its connection-string template, OLE DB or ODBC. The strings
// keep the form a chart file holds on every desktop; the database layer turns the providers
// and drivers they name into this system's own when it connects.
#pragma once

#include <string>
#include <vector>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::hookup {

// The placeholders of the templates.
inline constexpr const char* kFileNamePlaceholder = "%FN%";
inline constexpr const char* kUserNamePlaceholder = "%UN%";
inline constexpr const char* kPasswordPlaceholder = "%PW%";
inline constexpr const char* kDatabasePlaceholder = "%DB%";
inline constexpr const char* kServerPlaceholder = "%SA%";
inline constexpr const char* kDefaultFolderPlaceholder = "%DD%";

struct DatabaseKind {
    std::string name;           // as the list shows it
    std::string filter;         // "Name|patterns|Name|patterns|"; "" for a kind without a file
    std::string oleDbTemplate;  // "" when the kind has none
    std::string odbcTemplate;
};

class DatabaseKinds {
public:
    // Rows 0 to 22 in the order of the list, made afresh as the window loads.
    DatabaseKinds();

    const std::vector<DatabaseKind>& rows() const { return rows_; }
    // The row (error 9 outside the table).
    const DatabaseKind& row(int index) const;
    // The OLE DB template of the row, or its ODBC template when it has none.
    const std::string& Template(int index) const;
    // Whether one of the row's templates holds the data file's name.
    bool NeedsFile(int index) const;

    // Rows that the wizard picks by itself.
    int intKindOtherWithFile = -1;
    int intKindOtherNoFile = -1;
    int intKindExcelXlsx = -1;
    int intKindExcelXlsb = -1;
    int intKindExcelXlsm = -1;
    int intKindExcelXls = -1;
    int intKindAccessAccdb = -1;
    int intKindAccessMdb = -1;

private:
    std::vector<DatabaseKind> rows_;
};

}  // namespace vg::hookup

#pragma GCC visibility pop
