// A reader opens its own connection and recordset and closes them before it returns, also after
// an error. An error of a step leaves its number in Bug; what follows depends on the reader (its
// error rule, below).
#include "tapline/readers/database_readers.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/long_wait.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "shared/addon_contract/addon_messages.h"
#include "shared/database/logic/connection.h"
#include "shared/database/logic/recordset.h"
#include "tapline/attachment/attachment_services.h"
#include "tapline/attachment/desktop_routines.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/readers/data_sources.h"
#include "tapline/readers/oobase_adapter.h"

namespace vg::tapline {

namespace {

using db::DataConnection;
using db::DataRecordset;

// Runs a step; on an error stores its number in Bug and calls the reader's rule, which says
// whether the reader goes on (true) or goes to its clean-up (false).
bool guarded(ReaderForm& form, const std::function<void()>& step,
             const std::function<bool(const BasicError&, const std::function<void()>&)>& rule) {
    try {
        step();
        return true;
    } catch (const BasicError& e) {
        form.Bug = e.number();
        return rule(e, step);
    }
}

// Closing, with every error ignored.
void quietly(const std::function<void()>& step) {
    try {
        step();
    } catch (const BasicError&) {
    }
}

Value emptyArray() { return Value(ValueArray()); }

// Opens the link's statement as command text, its kept values bound to its "?" marks.
void openStatement(DataRecordset& rs, const std::string& sql, DataConnection& connection, const clsData& link,
                   Long cursorType = db::adOpenStatic) {
    auto* recordset = dynamic_cast<db::Recordset*>(&rs);
    if (link.ExDataSQLParameters.empty() || recordset == nullptr) {
        rs.Open(sql, connection, cursorType, db::adLockReadOnly, db::adCmdText);
        return;
    }
    std::vector<Value> values;
    for (const std::string& v : link.ExDataSQLParameters) values.emplace_back(v);
    recordset->OpenWithParameters(sql, connection, values, cursorType);
}

// The records a streamed read hands over at a time, and how often at least the windows run while
// it reads (more often than that while the source is slow to answer).
constexpr Long kRecordsPerChunk = 1000;
constexpr auto kRoundsApart = std::chrono::milliseconds(40);

// What a streamed read waits for, in the user's words.
std::string readingWords(DataConnection& connection, const std::string& fileName, Long records) {
    const auto* database = dynamic_cast<db::Connection*>(&connection);
    const std::string where = database != nullptr ? database->where() : fileName;
    return "Reading from " + where + ": " + CStr(records) + (records == 1 ? " record" : " records") + " read";
}

// The first records of the array (fields by records).
Value firstRecordsOfArray(const Value& records, Long count) {
    const ValueArray& a = records.array();
    if (count > a.upper(2) - a.lower(2)) return records;
    ValueArray kept(ValueType::vbVariant, a.lower(1), a.upper(1), 0, count - 1);
    for (Long f = a.lower(1); f <= a.upper(1); ++f)
        for (Long r = 0; r < count; ++r) kept.set(f, r, a.at(f, a.lower(2) + r));
    return Value(std::move(kept));
}

Long lastRecordIndex(const Value& records) {
    if (!records.isArray() || records.array().dimensions() != 2) return -1;
    return records.array().upper(2);
}

std::string namesText(const std::vector<std::string>& names) {
    std::string text = CStr(static_cast<Long>(names.size())) + "\t";
    for (const std::string& n : names) text += n + "\t";
    return text;
}

Value fromCache(ReaderForm& form, clsData& d) {
    std::string info = d.vMultiCurrentSheetInfo.toText();
    const Long count = Value(PopTabField(info)).toLong();
    std::vector<std::string> names;
    for (Long i = 0; i < count; ++i) names.push_back(PopTabField(info));
    form.setColumnNames(std::move(names));
    return d.vMultiCurrentSheet;
}

void showReadFailure(const BasicError& e) {
    const std::string message = "ReadFieldsDatabase:\r\n" + CStr(static_cast<Long>(e.number())) + ": " +
                                e.description() + "\r\n\r\n(This message box will hide itself after 1 minute.)";
    ShowTimedMessage(message, "Error connecting to data");
}

// Opens a stored procedure or query by name: as a procedure, and when the source cannot run
// it as one, as the table or view of that name, quoted by the source's own rules.
void openStoredProcedure(ReaderForm& form, DataRecordset& rs, DataConnection& connection, const std::string& name,
                         const std::function<bool(const BasicError&, const std::function<void()>&)>& rule, bool& opened,
                         Long cursorType = db::adOpenStatic) {
    try {
        rs.Open(name, connection, cursorType, db::adLockReadOnly, db::adCmdStoredProc);
        opened = true;
    } catch (const BasicError&) {
        opened = guarded(
            form, [&] { rs.Open(name, connection, cursorType, db::adLockReadOnly, db::adCmdTable); }, rule);
    }
}

}  // namespace

std::string ReadTablesAndFieldsDatabase(ReaderForm& form, const std::string& strFileName,
                                        const std::string& strSQLToReturnItsFields, bool blnSQLIsStoredProc) {
    clsData& d = form.link();
    form.beginRead();
    const bool tableMode = strSQLToReturnItsFields.empty();
    // A failed step is told with its error's own words; the reader goes on with the next one. A
    // wait that the user cancelled ends the read, untold.
    bool cancelled = false;
    const auto rule = [&cancelled](const BasicError& e, const std::function<void()>&) {
        if (e.number() == errnum::kUserInterrupt) {
            cancelled = true;
            return false;
        }
        ShowAddOnMessage(e.description(), kAddOnBoxExclamation, "");
        return true;
    };
    std::string connectionString;
    std::unique_ptr<DataConnection> connection;
    std::unique_ptr<DataRecordset> schema, fields;
    std::string list;
    const auto cleanUp = [&] {
        fields.reset();
        if (schema) quietly([&] { schema->Close(); });
        schema.reset();
        if (connection) quietly([&] { connection->Close(); });
        connection.reset();
        if (form.Bug != kReadOk) form.endOnError(form.Bug);
        return list;
    };
    if (!guarded(
            form, [&] { connectionString = d.GetADOOpenString(strFileName); }, rule) ||
        form.Bug != 0)
        return cleanUp();
    connection = NewConnectionObject(connectionString);
    guarded(
        form, [&] { connection->Open(connectionString); }, rule);
    if (form.Bug != 0) return cleanUp();
    const bool base = IsOOBaseConnectionString(connectionString);

    if (tableMode && base) {
        auto& office = dynamic_cast<clsOOBaseConnection&>(*connection);
        guarded(
            form, [&] { list = office.ListTablesAndFields(true); }, rule);
        return cleanUp();
    }
    if (tableMode) {
        guarded(
            form,
            [&] {
                schema = connection->OpenSchema(db::adSchemaTables, {"", "", "", "TABLE"});
            },
            rule);
        if (form.Bug != 0) return cleanUp();
    }
    fields = NewRecordsetObject(connectionString);
    while (!tableMode || !schema->IsEOF()) {
        std::string name = "SQLOrProc";
        if (tableMode)
            guarded(
                form, [&] { name = schema->FieldValue("TABLE_NAME").toText(); }, rule);
        if (cancelled) break;
        form.Bug = 0;
        bool opened = false;
        if (tableMode) {
            // A database connection quotes the table's name by its own dialect.
            const std::string source = base ? QuoteFieldNameForSQL(name, false, nullptr, true) : name;
            opened = guarded(
                form, [&] { fields->Open(source, *connection, db::adOpenStatic, db::adLockReadOnly, db::adCmdTable); },
                rule);
        } else if (base) {
            const std::string source = blnSQLIsStoredProc ? "select * from " + strSQLToReturnItsFields + SQLTerminator()
                                                          : strSQLToReturnItsFields;
            opened = guarded(
                form, [&] { fields->Open(source, *connection, db::adOpenStatic, db::adLockReadOnly, db::adCmdText); },
                rule);
        } else if (blnSQLIsStoredProc) {
            openStoredProcedure(form, *fields, *connection, strSQLToReturnItsFields, rule, opened);
        } else {
            opened = guarded(
                form, [&] { openStatement(*fields, strSQLToReturnItsFields, *connection, d); }, rule);
        }
        if (form.Bug == 0 && opened) {
            std::string lines = name + "\r\n";
            const bool listed = guarded(
                form,
                [&] {
                    for (Long i = 0; i < fields->FieldCount(); ++i) lines += "!" + fields->FieldName(i) + "\r\n";
                },
                rule);
            if (listed) list += lines;
            quietly([&] { fields->Close(); });
        }
        if (cancelled || !tableMode) break;
        if (!guarded(
                form, [&] { schema->MoveNext(); }, rule))
            break;
    }
    if (cancelled) {
        form.Bug = errnum::kUserInterrupt;
        list.clear();
    } else if (list.empty()) {
        ShowAddOnMessage("No valid table or field names to read.", kAddOnBoxExclamation, "");
        form.Bug = kNothingUsable;
    }
    return cleanUp();
}

namespace {

// The read of ReadFieldsDatabase; with chunks, the records go to them as they come (a sliced read,
// which collates them, and a later chart of a multiple-chart run hand them over at once).
Value readFields(ReaderForm& form, const std::string& strFileName, const std::string& strSQL,
                 const std::string& strFindString, Long offset, std::string& strFindEnd, Integer intNumLinesToRead,
                 bool blnSQLIsStoredProc, const RecordChunks* chunks) {
    clsData& d = form.link();
    Value result = emptyArray();
    const bool sliced = d.IsSlicingUsed();
    if (sliced) offset = 0;
    form.setColumnNames({""});
    form.beginRead();
    if (!sliced && d.blnMultiGettingInfoAfterInitial && d.vMultiCurrentSheet.isArray()) return fromCache(form, d);
    const bool streaming = chunks != nullptr && !sliced && !d.blnMultiGettingInfoAfterInitial;
    const Long cursorType = streaming ? db::adOpenForwardOnly : db::adOpenStatic;

    // The error rule: no current record goes on quietly; a first error on a workbook read through
    // a database connection is tried once more after a tenth of a second; any other is told in the
    // timed message and ends the read; a wait that the user cancelled ends it untold.
    bool firstError = true;
    const bool workbook = d.IsFileNameExcel(strFileName);
    std::function<bool(const BasicError&, const std::function<void()>&)> rule;
    rule = [&](const BasicError& e, const std::function<void()>& step) {
        if (e.number() == errnum::kNoCurrentRecord) return true;
        if (e.number() == errnum::kUserInterrupt) return false;
        if (workbook && firstError) {
            firstError = false;
            form.Bug = 0;
            WaitSeconds(0.1f);
            return guarded(form, step, rule);
        }
        firstError = false;
        showReadFailure(e);
        return false;
    };

    std::unique_ptr<DataConnection> connection;
    std::unique_ptr<DataRecordset> rs;
    bool connectionOpen = false, recordsetOpen = false;
    const auto cleanUp = [&] {
        if (rs && recordsetOpen) quietly([&] { rs->Close(); });
        rs.reset();
        if (connection && connectionOpen) quietly([&] { connection->Close(); });
        connection.reset();
        // No record in the range is a read that ended; any other code, a cancel or a failure.
        if (form.Bug != kReadOk && form.Bug != errnum::kNoCurrentRecord) form.endOnError(form.Bug);
        return result;
    };
    const auto step = [&](const std::function<void()>& s) { return guarded(form, s, rule); };
    const auto atEnd = [&] {
        bool end = false;
        if (!step([&] { end = rs->IsEOF(); })) return true;
        if (end) form.Bug = errnum::kNoCurrentRecord;
        return end;
    };

    std::string connectionString;
    if (!step([&] { connectionString = d.GetADOOpenString(strFileName); })) return cleanUp();
    connection = NewConnectionObject(connectionString);
    if (!step([&] { connection->Open(connectionString); })) return cleanUp();
    connectionOpen = true;
    rs = NewRecordsetObject(connectionString);
    if (blnSQLIsStoredProc) {
        openStoredProcedure(form, *rs, *connection, strSQL, rule, recordsetOpen, cursorType);
        if (!recordsetOpen) return cleanUp();
    } else {
        if (!step([&] { openStatement(*rs, strSQL, *connection, d, cursorType); })) return cleanUp();
        recordsetOpen = true;
    }

    Long start = 0;
    if (!step([&] { rs->SetCacheSize(10); }) || !step([&] { rs->MoveFirst(); }) || atEnd()) return cleanUp();
    if (!strFindString.empty() && (!step([&] { rs->Find(strFindString); }) || atEnd())) return cleanUp();
    if (!step([&] { rs->Move(offset); }) || atEnd()) return cleanUp();
    if (!step([&] { start = rs->AbsolutePosition(); })) return cleanUp();

    Value records = emptyArray();
    std::vector<std::string> names;
    if (form.Bug == 0 && !step([&] {
            for (Long i = 0; i < rs->FieldCount(); ++i) names.push_back(rs->FieldName(i));
            form.setColumnNames(names);
            if (!streaming) records = rs->GetRows();
        }))
        return cleanUp();

    if (streaming) {
        if (form.Bug != 0) return cleanUp();
        LongWait wait(readingWords(*connection, strFileName, 0), 0);
        Long handed = 0;
        auto lastRound = std::chrono::steady_clock::now();
        while (intNumLinesToRead <= 0 || handed < intNumLinesToRead) {
            bool end = false;
            if (!step([&] { end = rs->IsEOF(); }) || form.Bug != 0 || end) break;
            const Long wanted =
                intNumLinesToRead > 0 ? std::min<Long>(kRecordsPerChunk, intNumLinesToRead - handed) : kRecordsPerChunk;
            Value chunk;
            if (!step([&] { chunk = rs->GetRows(wanted); }) || form.Bug != 0 || lastRecordIndex(chunk) < 0) break;
            handed += lastRecordIndex(chunk) + 1;
            (*chunks)(chunk.array());
            // Between chunks the windows run, the wait tells how far the read has come, and the
            // user may cancel it.
            if (std::chrono::steady_clock::now() - lastRound < kRoundsApart) continue;
            if (!step([&] {
                    wait.setWhat(readingWords(*connection, strFileName, handed));
                    wait.round();
                }))
                break;
            lastRound = std::chrono::steady_clock::now();
        }
        return cleanUp();
    }

    if (sliced && attachmentServices().makeSlice) {
        std::unique_ptr<SliceQueries> slice;
        bool collated = false;
        if (!step([&] {
                slice = attachmentServices().makeSlice(d);
                collated = slice->IsDataToBeCollated();
            }))
            return cleanUp();
        // A collation that fails has told why: the read delivers nothing rather than the raw
        // records.
        if (collated) {
            try {
                slice->CollateDataIfRequired(records, names);
                form.setColumnNames(names);
            } catch (const BasicError& e) {
                form.Bug = e.number();
                return cleanUp();
            }
        }
    }

    if (!strFindEnd.empty()) {
        Long end = 0;
        if (strFindEnd.find('=') != std::string::npos) {
            if (!step([&] {
                    rs->MoveFirst();
                    rs->Find(strFindEnd);
                    end = rs->AbsolutePosition();
                }))
                return cleanUp();
        } else {
            end = CLng(Val(strFindEnd));
        }
        if (start > end) {
            form.Bug = errnum::kNoCurrentRecord;
            return cleanUp();
        }
        if (end - start < lastRecordIndex(records)) records = firstRecordsOfArray(records, end - start + 1);
    }
    if (intNumLinesToRead > 0 && lastRecordIndex(records) >= intNumLinesToRead)
        records = firstRecordsOfArray(records, intNumLinesToRead);

    result = records;
    if (d.blnMultiGettingInfoAfterInitial) {
        d.vMultiCurrentSheet = records;
        d.vMultiCurrentSheetInfo = Value(namesText(form.columnNames()));
    }
    return cleanUp();
}

}  // namespace

Value ReadFieldsDatabase(ReaderForm& form, const std::string& strFileName, const std::string& strSQL,
                         const std::string& strFindString, Long offset, std::string& strFindEnd,
                         Integer intNumLinesToRead, bool blnSQLIsStoredProc) {
    return readFields(form, strFileName, strSQL, strFindString, offset, strFindEnd, intNumLinesToRead,
                      blnSQLIsStoredProc, nullptr);
}

void StreamFieldsDatabase(ReaderForm& form, const std::string& strFileName, const std::string& strSQL,
                          Integer intNumLinesToRead, bool blnSQLIsStoredProc, const RecordChunks& chunks) {
    std::string noEnd;
    const Value whole =
        readFields(form, strFileName, strSQL, "", 0, noEnd, intNumLinesToRead, blnSQLIsStoredProc, &chunks);
    // A read that could not go in chunks hands its records over at once.
    if (lastRecordIndex(whole) >= 0) chunks(whole.array());
}

}  // namespace vg::tapline
