// The slicing's view of its source: the tables (with views and stored procedures, and the
// worksheets of a workbook), the fields of a table with a rough kind of each, and the distinct
// entries of one field.
#pragma once

#include <string>
#include <vector>

#include "platform/components/value.h"
#include "runtime/basic_types.h"
#include "shared/database/logic/data_objects.h"
#include "tapline/slicing/slicing_settings.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// The kind of a column by the type its table declares: "number", "currency", "date" or
// "other" (texts, Booleans, times of day and the rest).
std::string FieldKindOfDeclaredType(const std::string& declaredType);

// One name per line (CR LF): the worksheets of a workbook source (each followed by "$"), the base
// tables, then, when asked, the stored procedures and views. Bug: 0, an error's number, or -1
// when nothing was found (after "No valid table or field names to read.").
std::string ReadTablesAndViews(SlicingSettings& s, bool blnIncludeStoredProcsViews);

// The procedures, then the views, of an open connection: names cut before a ";", "dt_" names
// left out, a view named like a procedure (in any case) listed once; one empty name for none.
std::vector<std::string> GetStoredProcs(const SlicingSettings& s, db::DataConnection& connection);

// One line per field in column order: name, TAB, kind, CR LF; after a date field its two
// pseudo fields "_ByDaysOfWeek_" + name and "_ByMonthsOfYear_" + name, of kind "number". A source
// that fails (a table it does not have, say) is told once in its own words and leaves Bug the
// error's number; a wait the user cancelled is not told (Bug 18); a table without fields says
// "No valid table or field names to read." (Bug -1).
std::string ReadFieldsAndType(SlicingSettings& s, const std::string& strTableName);

// The distinct entries of a field (a name, quoted as one) or of an expression this system made
// (SQL as it stands), fields by rows, one column, at most lngMaxNumberToRead of them (below 0:
// all, silently); Bug 3021 and no entries for none.
Value ReadEntriesForField(SlicingSettings& s, const std::string& strTableForEntries, const std::string& strField,
                          Long lngMaxNumberToRead, const std::string& strWhereClause, bool blnForceSelectDistinct);
Value ReadEntriesForExpression(SlicingSettings& s, const std::string& strTableForEntries,
                               const std::string& strExpression, Long lngMaxNumberToRead,
                               const std::string& strWhereClause, bool blnForceSelectDistinct);

// The first field of every row of an entries block, as text; nulls tells which rows hold Null
// (their text is empty).
struct RowEntries {
    std::vector<std::string> texts;
    std::vector<bool> nulls;
};
RowEntries FirstFieldOfRows(const Value& rows);

// The fields of a table with their kinds, in the order ReadFieldsAndType lists them.
struct TableFields {
    std::vector<std::string> names;
    std::vector<std::string> kinds;
};
// None when the table's fields can not be read (after ReadFieldsAndType's messages; Bug set).
TableFields ReadTableFields(SlicingSettings& s, const std::string& strTableName);
// The fields into the settings, with their short forms.
void UseTableFields(SlicingSettings& s, TableFields fields);

// The field names and kinds of the table into the settings, with their short forms; a source
// that fails is told as ReadFieldsAndType tells it, a table without fields says "No fields found"
// (Bug -1), and neither changes the settings.
void ReadFieldsIntoSettings(SlicingSettings& s, const std::string& strTableName);

// Whether every lookup table the alias table names keeps the entries of its field apart (the
// first that does not is named in a message, and Bug is -1).
bool CheckAliasesTablesProduceUniqueResults(SlicingSettings& s);

// The check of the Options menu: the field aliases, then the entry aliases; the aliases are
// switched off when they would make two names alike.
void CheckAliasesForDuplicates(SlicingSettings& s);

// Installs the field list reading into the slicing services.
void InstallSourceSchema();

}  // namespace vg::tapline

#pragma GCC visibility pop
