/*
 * Reads the shape and contents of the slicing's source and hands them on as line lists, value
 * blocks or settings. Errors travel through the Bug field of the shared settings: a reading
 * routine clears it, sets it on failure, and the routine that called it tests it before using the
 * result. Field lists start as text of name, TAB, kind, CR LF, which is later cut into two
 * parallel lists. Most reads open a TableReader in a narrow scope, so that its connection is
 * closed before the next one opens. The alias checks build on those reads and compare what they
 * return for clashing names.
 */
#include "tapline/slicing/source_schema.h"

#include <algorithm>

#include "runtime/errors.h"
#include "runtime/long_wait.h"
#include "runtime/strings.h"
#include "shared/database/logic/sql_text.h"
#include "shared/datalink/stored_procedures.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/readers/sheet_readers.h"
#include "tapline/slicing/alias_tables.h"
#include "tapline/slicing/drill_down.h"
#include "tapline/slicing/slicing_services.h"
#include "tapline/slicing/slicing_sql.h"
#include "tapline/slicing/source_reader.h"

namespace vg::tapline {

namespace {

constexpr const char* kNothingToRead = "No valid table or field names to read.";

// Null and Empty both become "", so that a missing catalogue value can be joined to a line without
// a conversion.
std::string textOf(const Value& v) { return v.isNull() || v.isEmpty() ? std::string() : v.toText(); }

// The statement that lists a table's columns and their declared types, in column order, on the
// databases whose catalogue this system reads; "" for the others.
std::string columnsStatement(const SlicingSettings& s, const std::string& table) {
    // A dialect without a catalogue statement has a null pointer here. The "" returned for it is
    // what sends readFieldLines to the table itself.
    const auto statement = db::DescriptionOf(s.dialect).columnsStatement;
    if (statement == nullptr) return "";
    const SliceSql sql(s);
    // The statement gets the table twice, both times as a text literal: the bare name without
    // identifier quotes, and the name as it would stand in a from clause.
    return statement(sql.QuoteText(db::UnquoteIdentifier(table)), sql.QuoteText(sql.QuoteTable(table)));
}

// The kind of a column read from its first value, where the source has no catalogue to ask.
std::string kindOfValue(const Value& v) {
    // Only the value's own type counts here. A Null in the first row or a number stored as text
    // therefore comes out as "other".
    switch (v.type()) {
        case ValueType::vbDate: return "date";
        case ValueType::vbInteger:
        case ValueType::vbLong:
        case ValueType::vbSingle:
        case ValueType::vbDouble: return "number";
        default: return "other";
    }
}

// Each line holds one TAB and ends with one CR LF, which fieldsOfLines relies on. A date field
// "Sold" gives three lines: "Sold" of kind date, then "_ByDaysOfWeek_Sold" and
// "_ByMonthsOfYear_Sold", both of kind number.
std::string fieldLine(const std::string& name, const std::string& kind) {
    std::string line = name + "\t" + kind + kCrLf;
    if (kind == "date")
        line += "_ByDaysOfWeek_" + name + "\tnumber" + kCrLf + "_ByMonthsOfYear_" + name + "\tnumber" + kCrLf;
    return line;
}

// The field lines of a table. A source that fails says why in its own words, once, and a wait
// the user cancelled says nothing: either leaves the error's number in Bug and no lines.
std::string readFieldLines(SlicingSettings& s, const std::string& strTableName) {
    // Bug starts at 0 so that callers can tell a table without columns (no lines, Bug 0) from a
    // failed read (no lines, Bug set).
    s.Bug = 0;
    std::string text;
    const SliceSql sql(s);
    try {
        const std::string catalogue = columnsStatement(s, strTableName);
        if (!catalogue.empty()) {
            {
                // The enclosing braces end this reader, which closes its connection before the
                // table itself may be opened below. Column 0 of the catalogue row is the name,
                // column 1 the declared type.
                TableReader columns(s, catalogue);
                for (; !columns.rs().IsEOF(); columns.rs().MoveNext())
                    text += fieldLine(textOf(columns.rs().FieldValue(Long(0))),
                                      FieldKindOfDeclaredType(textOf(columns.rs().FieldValue(Long(1)))));
            }
            // A table the catalogue does not list is opened, so that the source says what is wrong.
            if (text.empty()) TableReader table(s, "select * from " + sql.QuoteTable(strTableName) + " where 1 = 0");
        } else {
            // Without a catalogue the kinds come from the first row. A table with no rows still
            // lists its fields, but each is "other", so no date pseudo fields appear.
            TableReader table(s, "select * from " + sql.QuoteTable(strTableName) + SQLTerminator());
            const bool any = !table.rs().IsEOF();
            for (Long i = 0; i < table.rs().FieldCount(); ++i)
                text += fieldLine(table.rs().FieldName(i), any ? kindOfValue(table.rs().FieldValue(i)) : "other");
        }
    } catch (const BasicError& e) {
        s.Bug = e.number();
        if (e.number() != errnum::kUserInterrupt) ShowAddOnMessage(e.description(), kAddOnBoxExclamation, "");
        // The failure may come halfway through the rows. Dropping the lines gathered so far keeps
        // a partial field list from passing for a whole one.
        text.clear();
    }
    return text;
}

// The text is taken by value because Inp uses it up item by item. One CR per line gives the number
// of lines, and two items are read for each, so names and kinds have equal length and the same
// index.
TableFields fieldsOfLines(std::string text) {
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r'));
    TableFields fields;
    for (std::size_t i = 0; i < lines; ++i) {
        fields.names.push_back(Inp(text));
        fields.kinds.push_back(Inp(text));
    }
    return fields;
}

}  // namespace

// The declared type is cut down to its first word before it is compared. " Decimal(10,2)" becomes
// "decimal" and gives "number"; "double precision" becomes "double" and gives "number"; "character
// varying(20)" becomes "character" and gives "other".
std::string FieldKindOfDeclaredType(const std::string& declaredType) {
    std::string type = LCase(Trim(declaredType));
    // When there is no parenthesis, find returns npos and substr keeps the whole text. The cut at
    // the first space below works the same way, and an empty type ends as "other".
    type = type.substr(0, type.find('('));
    const std::string word = Trim(type.substr(0, type.find(' ')));
    static const char* const numbers[] = {"smallint",  "integer",     "int",    "bigint",  "tinyint", "mediumint",
                                          "real",      "float",       "double", "decimal", "numeric", "dec",
                                          "int2",      "int4",        "int8",   "float4",  "float8",  "serial",
                                          "bigserial", "smallserial", "number"};
    if (word == "money" || word == "smallmoney" || word == "currency") return "currency";
    if (word == "date" || word == "datetime" || word == "smalldatetime" || word == "timestamp") return "date";
    if (std::find(std::begin(numbers), std::end(numbers), word) != std::end(numbers)) return "number";
    return "other";
}

std::vector<std::string> GetStoredProcs(const SlicingSettings&, db::DataConnection& connection) {
    return datalink::GetStoredProcs(connection);
}

// Collects worksheets, base tables and, on request, procedures and views into one list. A failure
// in a later step sets Bug but still returns the names gathered before it, so a caller can meet a
// filled list together with a non-zero Bug.
std::string ReadTablesAndViews(SlicingSettings& s, bool blnIncludeStoredProcsViews) {
    s.Bug = 0;
    std::string list;
    if (s.blnDBisExcel) {
        std::string current;
        std::string sheets = ReadXLSheetsInfoForSlicing(s.Bug, s.strExDataFileName, current);
        if (s.Bug == 0)
            for (std::string sheet = Inp(sheets); !sheet.empty(); sheet = Inp(sheets)) list += sheet + "$" + kCrLf;
    }
    // Clears what the worksheet reading may have left in Bug: a workbook whose sheets could not be
    // read still goes on to the tables.
    s.Bug = 0;
    std::unique_ptr<db::DataConnection> connection;
    try {
        connection = NewConnectionObject(s.strConnectionString);
        connection->Open(s.strConnectionString);
    } catch (const BasicError& e) {
        s.Bug = e.number();
        ShowAddOnMessage(e.description(), kAddOnBoxExclamation, "");
        return list;
    }
    try {
        // The fourth restriction limits the schema rows to type TABLE; the first three are left
        // open.
        const std::unique_ptr<db::DataRecordset> tables =
            connection->OpenSchema(db::adSchemaTables, {"", "", "", "TABLE"});
        for (; !tables->IsEOF(); tables->MoveNext())
            list += textOf(tables->FieldValue(std::string("TABLE_NAME"))) + kCrLf;
        tables->Close();
        // The test for an empty name matters because GetStoredProcs answers "none" with one empty
        // name. Added as a line, it would make the list look filled and suppress the message
        // below.
        if (blnIncludeStoredProcsViews)
            for (const std::string& name : GetStoredProcs(s, *connection))
                if (!name.empty()) list += name + kCrLf;
        if (list.empty()) {
            ShowAddOnMessage(kNothingToRead, kAddOnBoxExclamation, "");
            s.Bug = -1;
        }
    } catch (const BasicError& e) {
        s.Bug = e.number();
        ShowAddOnMessage(e.description(), kAddOnBoxExclamation, "");
    }
    // An error while closing is dropped, so that it replaces neither the names already read nor
    // the Bug of an earlier step.
    try {
        connection->Close();
    } catch (const BasicError&) {
    }
    return list;
}

// Only an empty result with Bug still 0 gets the message here. With Bug set, readFieldLines has
// either shown the source's error or kept quiet about a cancelled wait.
std::string ReadFieldsAndType(SlicingSettings& s, const std::string& strTableName) {
    std::string text = readFieldLines(s, strTableName);
    if (text.empty() && s.Bug == 0) {
        ShowAddOnMessage(kNothingToRead, kAddOnBoxExclamation, "");
        s.Bug = -1;
    }
    return text;
}

Value ReadEntriesForField(SlicingSettings& s, const std::string& strTableForEntries, const std::string& strField,
                          Long lngMaxNumberToRead, const std::string& strWhereClause, bool blnForceSelectDistinct) {
    return ReadEntriesForExpression(s, strTableForEntries, SliceSql(s).QuoteName(strField, true), lngMaxNumberToRead,
                                    strWhereClause, blnForceSelectDistinct);
}

// The expression goes into the statement unquoted, so it must be finished SQL. The where clause
// must bring its own "where" or be empty.
Value ReadEntriesForExpression(SlicingSettings& s, const std::string& strTableForEntries,
                               const std::string& strExpression, Long lngMaxNumberToRead,
                               const std::string& strWhereClause, bool blnForceSelectDistinct) {
    s.Bug = 0;
    const SliceSql sql(s);
    const std::string& f = strExpression;
    const std::string t = sql.QuoteTable(strTableForEntries);
    // Both forms give each value once, sorted by the only column. With f = Region, t = Sales and
    // no condition they are "select distinct Region from Sales order by 1" and "select Region from
    // Sales group by Region order by 1". The force flag picks the first whatever the setting says.
    std::string statement =
        s.blnSelectDisctinctTRUE_GroupByFALSE || blnForceSelectDistinct
            ? "select distinct " + f + " from " + t + " " + strWhereClause + " order by 1"
            : "select " + f + " from " + t + " " + strWhereClause + " group by " + f + " order by 1";
    statement += SQLTerminator();
    try {
        TableReader entries(s, statement);
        entries.rs().SetCacheSize(10);
        // Having no rows is handled before GetRows is called. No message is shown, so the caller
        // has to look at Bug.
        if (entries.rs().IsEOF()) {
            s.Bug = errnum::kNoCurrentRecord;
            return Value(ValueArray());
        }
        if (lngMaxNumberToRead < 0) return entries.rs().GetRows(-1);
        // GetRows leaves the recordset on the first row it did not read. With a limit of 1000 and
        // 1200 values, 1000 come back with the message; with exactly 1000 the end is reached and
        // nothing is said. The shortened result still counts as success, with Bug 0.
        Value rows = entries.rs().GetRows(lngMaxNumberToRead);
        if (!entries.rs().IsEOF())
            ShowAddOnMessage("After reading " + std::to_string(lngMaxNumberToRead) +
                                 " values there were still some more left. This could be a field "
                                 "for which no sensible data can be 'fixed'.",
                             kAddOnBoxExclamation, "");
        return rows;
    } catch (const BasicError& e) {
        s.Bug = e.number();
        ReportDataError("ReadEntriesForField:", e, statement);
        return Value(ValueArray());
    }
}

// Dimension 1 of the block is the field and dimension 2 the row. Anything but a two-dimensional
// array gives no entries, and both lists grow together, so an index means the same row in each.
RowEntries FirstFieldOfRows(const Value& rows) {
    RowEntries entries;
    if (!rows.isArray() || rows.array().dimensions() != 2) return entries;
    const ValueArray& a = rows.array();
    for (Long r = a.lower(2); r <= a.upper(2); ++r) {
        const Value v = a.at(a.lower(1), r);
        entries.nulls.push_back(v.isNull());
        entries.texts.push_back(v.isNull() ? std::string() : v.toText());
    }
    return entries;
}

TableFields ReadTableFields(SlicingSettings& s, const std::string& strTableName) {
    return fieldsOfLines(ReadFieldsAndType(s, strTableName));
}

// The abbreviations are made last because MakeFieldAbbreviations gets only the settings, so both
// lists must already be there.
void UseTableFields(SlicingSettings& s, TableFields fields) {
    s.vstrAllFieldsForTable = std::move(fields.names);
    s.vstrAllFieldsType = std::move(fields.kinds);
    MakeFieldAbbreviations(s);
}

// Starts from readFieldLines rather than ReadFieldsAndType, so that a table without fields gets
// one message, this routine's own.
void ReadFieldsIntoSettings(SlicingSettings& s, const std::string& strTableName) {
    TableFields fields = fieldsOfLines(readFieldLines(s, strTableName));
    if (fields.names.empty()) {
        // A source that failed has said why.
        if (s.Bug == 0) {
            ShowAddOnMessage("No fields found", kAddOnBoxOk, "");
            s.Bug = -1;
        }
        return;
    }
    UseTableFields(s, std::move(fields));
}

// Works in two passes: it first collects the pairs of field and lookup table, then reads the
// entries of each field and tests them. It stops at the first clash or failed read.
bool CheckAliasesTablesProduceUniqueResults(SlicingSettings& s) {
    s.Bug = 0;
    std::string clashing;
    try {
        std::vector<std::pair<std::string, std::string>> lookups;  // field, lookup table
        {
            // The block closes the alias table before the entry reads below open connections of
            // their own.
            TableReader aliases(s, "select * from " + AliasTableName(s) + SQLTerminator());
            for (; !aliases.rs().IsEOF(); aliases.rs().MoveNext()) {
                const std::string lookup = aliases.text("LookupTable");
                if (!lookup.empty()) lookups.emplace_back(aliases.text("OriginalName"), lookup);
            }
        }
        for (const auto& [field, lookup] : lookups) {
            s.Bug = 0;
            const Value rows = ReadEntriesForField(s, s.strTable, field, -1, "", false);
            if (s.Bug != 0) break;
            EntryList entries;
            const ValueArray& a = rows.array();
            for (Long r = a.lower(2); r <= a.upper(2); ++r)
                entries.push_back(a.at(0, r).isNull() ? std::string("(NULL)") : textOf(a.at(0, r)));
            if (!AreEntriesByArrayStillUniqueWithAliases(s, entries, lookup, nullptr, -1)) {
                clashing = lookup;
                break;
            }
        }
    } catch (const BasicError& e) {
        s.Bug = e.number();
        ReportDataError("CheckAliasesTablesProduceUniqueResults:", e);
        return false;
    }
    if (!clashing.empty()) {
        ShowAddOnMessage("The replacement display or abbreviated names for the field " + clashing +
                             " produce conflicting duplicated names.",
                         kAddOnBoxExclamation, "");
        s.Bug = -1;
    }
    const bool unique = s.Bug == 0;
    if (unique) s.Bug = 0;
    return unique;
}

// Does nothing while aliases are off. Otherwise the cheaper test of the field names comes first,
// then the entries of each field, and each failing path clears blnUseAliasesForFields before it
// returns.
void CheckAliasesForDuplicates(SlicingSettings& s) {
    if (!s.blnUseAliasesForFields) return;
    s.Bug = 0;
    std::string text = ReadFieldsAndType(s, s.strTable);
    if (s.Bug != 0) {
        s.blnUseAliasesForFields = false;
        return;
    }
    EntryList fields;
    // The lines alternate name and kind. The extra Inp in the loop throws the kind away; without
    // it the kinds would be tested as if they were field names.
    for (std::string field = Inp(text); !field.empty(); field = Inp(text)) {
        fields.push_back(field);
        Inp(text);
    }
    if (fields.empty()) {
        ShowAddOnMessage("There are no fields to read", kAddOnBoxExclamation, "");
        s.blnUseAliasesForFields = false;
        return;
    }
    if (!AreEntriesByArrayStillUniqueWithAliases(s, fields, "VarigramAliases_" + s.strTable, nullptr, -1)) {
        ShowAddOnMessage("The replacement display or abbreviated names for the table " + s.strTable +
                             " produce conflicting duplicated names.",
                         kAddOnBoxExclamation, "");
        s.blnUseAliasesForFields = false;
        return;
    }
    if (!CheckAliasesTablesProduceUniqueResults(s)) {
        s.blnUseAliasesForFields = false;
        return;
    }
    ShowAddOnMessage(
        "The replacement display or abbreviated names for the table and its fields have been checked with their "
        "existing values, and no duplicates where found.\r\n\r\nThe aliases seem ok to use.",
        kAddOnBoxInformation, "");
}

// Code that knows only the slicing services reaches ReadFieldsIntoSettings through this slot, so
// its parameters have to go on matching the slot's type.
void InstallSourceSchema() { slicingServices().fillFields = ReadFieldsIntoSettings; }

}  // namespace vg::tapline
