// Data sources registered in an office suite's database front end are read through the office's
// own database interface instead of a database connection. These classes make such a source
// look like the connection and recordset the readers use. A connection string chooses them
// with the marker "OpenOfficeSELVOKelmorOwnConnection;". The office itself is reached through
// BaseOffice; this build installs none, so opening such a source says so.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shared/database/logic/data_objects.h"
#include "shared/datalink/link_strings.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// The marker and its test.
using datalink::IsOOBaseConnectionString;
using datalink::kOOBaseMarker;

// The value of the key (up to the next ";"), in the string's own letter case; "" when the key
// is not there. A key inside a quoted "Extended Properties" value is not found. The entry found
// (key, "=", value and its ";") is overwritten with NUL characters in the string, which keeps
// its length.
std::string ReadConnectionStringValue(const std::string& key, std::string& connectionString);

// A timestamp text of the office as a date: fractions of a second (from the first ".") dropped.
// Error 13 when it is no date.
Date TimestampTextToDate(const std::string& text);

// The office's result set: a cursor that starts before the first row. Columns count from 1.
class BaseResultSet {
public:
    virtual ~BaseResultSet() = default;
    virtual Long columnCount() = 0;
    virtual std::string columnName(Long column) = 0;
    virtual Long columnType(Long column) = 0;              // the office's data type code
    virtual Long findColumn(const std::string& name) = 0;  // raises when no column has the name
    virtual bool next() = 0;
    virtual bool previous() = 0;
    virtual bool first() = 0;
    virtual bool last() = 0;
    virtual bool relative(Long rows) = 0;
    virtual bool absolute(Long row) = 0;
    virtual Long getRow() = 0;  // from 1; 0 off the rows
    virtual bool isBeforeFirst() = 0;
    virtual bool isAfterLast() = 0;                  // also on a result without rows
    virtual double getDouble(Long column) = 0;       // 0 for a null
    virtual std::string getString(Long column) = 0;  // "" for a null
    virtual Long getFetchSize() = 0;
    virtual void setFetchSize(Long rows) = 0;
    virtual void close() = 0;
};

struct BaseTable {
    std::string name;
    std::vector<std::string> columns;
};

// One registered data source, connected.
class BaseDataSource {
public:
    virtual ~BaseDataSource() = default;
    virtual std::vector<BaseTable> tables() = 0;
    virtual std::vector<std::string> queries() = 0;
    // A read-only statement (escape processing off); scrollable or forward only.
    virtual std::unique_ptr<BaseResultSet> executeQuery(const std::string& sql, bool scrollable) = 0;
};

// The office: connects to a registered data source by name (asking the user for what a
// source that needs a password lacks).
class BaseOffice {
public:
    virtual ~BaseOffice() = default;
    virtual std::unique_ptr<BaseDataSource> connect(const std::string& dataSource, const std::string& user,
                                                    const std::string& password) = 0;
};

// Installs the office for the process (null: none) and returns the one it replaces.
std::shared_ptr<BaseOffice> installBaseOffice(std::shared_ptr<BaseOffice> office);

class clsOOBaseConnection : public db::DataConnection {
public:
    // OpenConn: the data source, user and password from the string's "Data Source", "User" and
    // "Password" (error 429 when no office is installed).
    void Open(const std::string& connectionString) override;
    void OpenConn(const std::string& connectionString, const std::string& userId = {}, const std::string& password = {},
                  bool optionsGiven = false);
    // CloseConn: lets the data source go.
    void Close() override;
    // Not offered: an information message, then error 438.
    std::unique_ptr<db::DataRecordset> OpenSchema(Long schema, const std::vector<std::string>& criteria) override;

    // The tables and then the queries, each name and CR LF.
    std::string ListTablesAndViews(bool blnIncludeStoredProcsViews);
    // Each table with a column: its name and CR LF, then (blnIncludeFields) "!", each column
    // and CR LF.
    std::string ListTablesAndFields(bool blnIncludeFields);

    BaseDataSource& source();

private:
    std::unique_ptr<BaseDataSource> source_;
};

class clsOOBaseResultSet : public db::DataRecordset {
public:
    // OpenRes: statement texts only, forward-only or static, read only, on a clsOOBaseConnection;
    // a refusal is an information message and opens nothing.
    void Open(const std::string& source, db::DataConnection& activeConnection, Long cursorType, Long lockType,
              Long options) override;
    void Close() override;

    bool IsEOF() override;
    bool IsBOF() override;
    void MoveFirst() override;
    void MoveNext() override;
    void MovePrevious() override;
    void MoveLast() override;
    void Move(Long records) override;
    // Equalities only, forward only; texts compare in lower case, dates as dates.
    void Find(const std::string& criteria, Long skipRecords = 0, Long searchDirection = db::adSearchForward) override;
    Long AbsolutePosition() override;
    void SetAbsolutePosition(Long position) override;
    Long CacheSize() const override;
    void SetCacheSize(Long records) override;

    Long FieldCount() override;
    std::string FieldName(Long index) override;
    // Empty when the result set is on no row.
    Value FieldValue(Long index) override;
    Value FieldValue(const std::string& name) override;
    // Every remaining row (rows is not used), read by each column's kind: a null number is 0,
    // another null "".
    Value GetRows(Long rows = -1) override;

private:
    BaseResultSet& result() const;
    Value read(Long column);

    std::unique_ptr<BaseResultSet> result_;
};

}  // namespace vg::tapline

#pragma GCC visibility pop
