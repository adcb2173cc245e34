// The connection and recordset as the data wizard's readers use them, whatever serves the
// source: the database connection of this folder (connection.h, recordset.h) or an adapter of
// another kind of source that offers the same operations.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/components/value.h"
#include "platform/components/value_array.h"
#include "runtime/basic_types.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::db {

// Recordset options as ADO numbers them.
inline constexpr Long adOpenForwardOnly = 0;
inline constexpr Long adOpenStatic = 3;
inline constexpr Long adLockReadOnly = 1;
inline constexpr Long adCmdText = 1;
inline constexpr Long adCmdTable = 2;
inline constexpr Long adCmdStoredProc = 4;
inline constexpr Long adSearchForward = 1;
inline constexpr Long adSearchBackward = -1;
// AbsolutePosition before the first and after the last record.
inline constexpr Long adPosBOF = -2;
inline constexpr Long adPosEOF = -3;
// Schemas of OpenSchema.
inline constexpr Long adSchemaProcedures = 16;
inline constexpr Long adSchemaTables = 20;
inline constexpr Long adSchemaViews = 23;

class DataRecordset;

class DataConnection {
public:
    virtual ~DataConnection() = default;
    virtual void Open(const std::string& connectionString) = 0;
    virtual void Close() = 0;
    // The schema's rows; criteria are the restrictions in ADO's order, "" for none.
    virtual std::unique_ptr<DataRecordset> OpenSchema(Long schema, const std::vector<std::string>& criteria) = 0;
};

class DataRecordset {
public:
    virtual ~DataRecordset() = default;
    virtual void Open(const std::string& source, DataConnection& activeConnection, Long cursorType, Long lockType,
                      Long options) = 0;
    virtual void Close() = 0;

    virtual bool IsEOF() = 0;
    virtual bool IsBOF() = 0;
    virtual void MoveFirst() = 0;
    virtual void MoveNext() = 0;
    virtual void MovePrevious() = 0;
    virtual void MoveLast() = 0;
    virtual void Move(Long records) = 0;
    // Moves to the first record from the current one on (skipping skipRecords) that meets the
    // criterion "field = value"; past the end (or before the start, searching backwards) when
    // none does.
    virtual void Find(const std::string& criteria, Long skipRecords = 0, Long searchDirection = adSearchForward) = 0;
    virtual Long AbsolutePosition() = 0;
    virtual void SetAbsolutePosition(Long position) = 0;
    virtual Long CacheSize() const = 0;
    virtual void SetCacheSize(Long records) = 0;

    virtual Long FieldCount() = 0;
    virtual std::string FieldName(Long index) = 0;
    virtual Value FieldValue(Long index) = 0;
    virtual Value FieldValue(const std::string& name) = 0;
    // The records from the current one on (at most rows of them; all for a negative count) as
    // a two-dimensional array, fields by records; the current record moves past them.
    virtual Value GetRows(Long rows = -1) = 0;
};

}  // namespace vg::db

#pragma GCC visibility pop
