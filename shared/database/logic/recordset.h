// The recordset of a database connection, with ADO's behaviour as the readers use it: opened on
// the first record; every record read-only; Move, Find and AbsolutePosition over the records; a
// field read, MoveNext or GetRows with no current record raises error 3021. Records are fetched
// from the driver as they are reached, and kept; a forward-only recordset (adOpenForwardOnly)
// lets go of the records it has moved past, so that a read of millions of records holds only the
// few at hand, and refuses to go back to them (kCannotFetchBackwards).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shared/database/logic/data_objects.h"
#include "shared/database/logic/database_backend.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::db {

class Recordset : public DataRecordset {
public:
    Recordset();
    ~Recordset() override;
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;

    // The source is the statement text (adCmdText, one statement only), a table's name
    // (adCmdTable, quoted by the connection's dialect) or a procedure's (adCmdStoredProc). The
    // connection must be a database Connection (error 3001 otherwise); the cursor is forward-only
    // for adOpenForwardOnly and static for any other type, and every recordset is read-only
    // whatever lock type is asked for.
    void Open(const std::string& source, DataConnection& activeConnection, Long cursorType, Long lockType,
              Long options) override;
    // A statement with values bound to its "?" marks, in order.
    void OpenWithParameters(const std::string& sql, DataConnection& activeConnection,
                            const std::vector<Value>& parameters, Long cursorType = adOpenStatic);
    // Rows that are already at hand (a schema list).
    void OpenRows(std::unique_ptr<RowSource> rows);
    void Close() override;
    bool IsOpen() const { return open_; }

    bool IsEOF() override;
    bool IsBOF() override;
    void MoveFirst() override;
    void MoveNext() override;
    void MovePrevious() override;
    void MoveLast() override;
    void Move(Long records) override;
    void Find(const std::string& criteria, Long skipRecords = 0, Long searchDirection = adSearchForward) override;
    Long AbsolutePosition() override;
    void SetAbsolutePosition(Long position) override;
    Long CacheSize() const override { return cacheSize_; }
    void SetCacheSize(Long records) override;

    Long FieldCount() override;
    std::string FieldName(Long index) override;
    Value FieldValue(Long index) override;
    Value FieldValue(const std::string& name) override;
    Value GetRows(Long rows = -1) override;

private:
    void requireOpen() const;
    void requireCurrent();
    bool has(Long record);  // fetches up to the record; whether it exists
    void fetchAll();
    Long fieldIndex(const std::string& name) const;
    // The first cell of a record fetched and kept.
    std::size_t cellOf(Long record) const;
    // A forward-only recordset lets go of the records before the current one; going back to one
    // of them raises kCannotFetchBackwards.
    void letGoOfPassed();
    void requireKept(Long record) const;

    std::shared_ptr<Session> session_;  // the connection's, while rows may still come from it
    std::unique_ptr<RowSource> source_;
    std::vector<std::string> names_;
    std::vector<Value> cells_;  // the records fetched and kept, one after the other
    std::vector<Value> row_;
    Long fetched_ = 0;
    Long firstKept_ = 0;  // the record that cells_ begins with
    bool forwardOnly_ = false;
    bool exhausted_ = true;
    Long position_ = 0;  // the current record; -1 before the first; past the last at the end
    Long cacheSize_ = 1;
    bool open_ = false;
};

// Rows held in memory, handed out in order.
class MemoryRows : public RowSource {
public:
    MemoryRows(std::vector<std::string> columns, std::vector<std::vector<Value>> rows);
    const std::vector<std::string>& columnNames() const override { return columns_; }
    bool fetch(std::vector<Value>& row) override;

private:
    std::vector<std::string> columns_;
    std::vector<std::vector<Value>> rows_;
    std::size_t next_ = 0;
};

}  // namespace vg::db

#pragma GCC visibility pop
