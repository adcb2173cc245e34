/*
 * Lets the database readers use an office data source through the same connection and recordset
 * interfaces as any other database. An installed office object makes the connection: OpenConn
 * takes its arguments from the connection string and keeps the source it returns, and a recordset
 * opened on that connection runs its SQL there and keeps the result. Cells are then turned into
 * numbers, dates or text by their column's type code. Both objects must be open before use, or the
 * access raises kObjectClosed. Requests that the adapter can't serve are told in a message box.
 */
#include "tapline/readers/oobase_adapter.h"

#include <algorithm>

#include "platform/components/value_array.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/seams.h"
#include "runtime/strings.h"
#include "shared/addon_contract/addon_messages.h"
#include "shared/database/logic/database_backend.h"
#include "shared/database/logic/find_criteria.h"
#include "shared/datalink/link_strings.h"

namespace vg::tapline {

namespace {

// GetRows enlarges its array by this many records at a time.
constexpr std::size_t kGrowthRecords = 3000;

// Decides how read() fetches a cell and how Find compares it, so both must take the kind from
// kindOf.
enum class ColumnKind { Number, Date, Text };

// The office's data type codes: bit, tiny, big and small integers, numeric, decimal, integer,
// float, real and double read as numbers; date, time and timestamp as dates; the rest as text.
ColumnKind kindOf(Long type) {
    switch (type) {
        case -7:
        case -6:
        case -5:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8: return ColumnKind::Number;
        case 91:
        case 92:
        case 93: return ColumnKind::Date;
        default: return ColumnKind::Text;
    }
}

void inform(const std::string& message) { ShowAddOnMessage(message, kAddOnBoxInformation, ""); }

// Holds the office that OpenConn connects through; while it is empty, opening a connection raises
// kCannotCreateObject.
Hook<std::shared_ptr<BaseOffice>> office("installBaseOffice");

}  // namespace

// Takes one "key=value" pair out of the string and blanks it there, so a later call no longer
// finds it. Keys match in any case, the value keeps its own case, and a missing key gives the same
// empty text as an empty value. For "Data Source=a.odb;User=x" and the key "Data Source", the
// value runs from position 12 up to the semicolon at 17, and positions 0 to 17 are blanked.
std::string ReadConnectionStringValue(const std::string& key, std::string& connectionString) {
    std::string lower = LCase(connectionString);
    const std::string properties = "extended properties=\"";
    // The quoted extended properties are blanked in the lower-case copy only, so a key inside the
    // quotes isn't taken for one of the connection's own. Filling rather than erasing keeps the
    // positions valid for connectionString, from which the value is cut.
    if (const auto at = lower.find(properties); at != std::string::npos) {
        const auto close = lower.find('"', at + properties.size());
        const auto end = close == std::string::npos ? lower.size() : close + 1;
        std::fill(lower.begin() + static_cast<std::ptrdiff_t>(at), lower.begin() + static_cast<std::ptrdiff_t>(end),
                  '\0');
    }
    const auto at = lower.find(LCase(key) + "=");
    if (at == std::string::npos) return {};
    const auto valueStart = lower.find('=', at) + 1;
    const auto semicolon = connectionString.find(';', valueStart);
    const auto valueEnd = semicolon == std::string::npos ? connectionString.size() : semicolon;
    std::string value = connectionString.substr(valueStart, valueEnd - valueStart);
    // The semicolon goes with its pair; the last pair may have none.
    const auto blankEnd = semicolon == std::string::npos ? valueEnd : valueEnd + 1;
    std::fill(connectionString.begin() + static_cast<std::ptrdiff_t>(at),
              connectionString.begin() + static_cast<std::ptrdiff_t>(blankEnd), '\0');
    return value;
}

// Drops the fraction of a second before parsing: "2001-02-03 04:05:06.789" is parsed as
// "2001-02-03 04:05:06". Text that can't be parsed raises a type mismatch.
Date TimestampTextToDate(const std::string& text) {
    const auto dot = text.find('.');
    const auto date = db::ParseDateText(dot == std::string::npos ? text : text.substr(0, dot));
    if (!date) raiseError(errnum::kTypeMismatch);
    return *date;
}

std::shared_ptr<BaseOffice> installBaseOffice(std::shared_ptr<BaseOffice> replacement) {
    return office.install(std::move(replacement));
}

// ---- clsOOBaseConnection ------------------------------------------------------------------

void clsOOBaseConnection::Open(const std::string& connectionString) { OpenConn(connectionString); }

void clsOOBaseConnection::OpenConn(const std::string& connectionString, const std::string& userId,
                                   const std::string& password, bool optionsGiven) {
    // These arguments are only told as unsupported; the opening goes on with the user and password
    // from the connection string.
    if (!userId.empty() || !password.empty() || optionsGiven)
        inform("Additional parameters for openoffice base not yet supported.");
    if (!office.get()) raiseError(errnum::kCannotCreateObject, datalink::kOfficeSourcesUnreachable);
    // A copy, because each read blanks the pair it finds and the caller's string is const.
    std::string copy = connectionString;
    const std::string dataSource = ReadConnectionStringValue("Data Source", copy);
    const std::string user = ReadConnectionStringValue("User", copy);
    const std::string secret = ReadConnectionStringValue("Password", copy);
    source_ = office.get()->connect(dataSource, user, secret);
}

void clsOOBaseConnection::Close() { source_.reset(); }

// Raises on every call, which is why ReadTablesAndFieldsDatabase asks an office connection for
// ListTablesAndFields instead.
std::unique_ptr<db::DataRecordset> clsOOBaseConnection::OpenSchema(Long, const std::vector<std::string>&) {
    inform("OpenSchema not supported yet");
    raiseError(errnum::kMemberNotFound);
}

BaseDataSource& clsOOBaseConnection::source() {
    if (!source_) raiseError(db::kObjectClosed, "Operation is not allowed when the object is closed.");
    return *source_;
}

std::string clsOOBaseConnection::ListTablesAndViews(bool) {
    std::string list;
    for (const BaseTable& t : source().tables()) list += t.name + "\r\n";
    for (const std::string& q : source().queries()) list += q + "\r\n";
    return list;
}

// Gives the same line format as the list built from a database's schema: the table's name, then
// "!" before each field. A table without columns is left out altogether.
std::string clsOOBaseConnection::ListTablesAndFields(bool blnIncludeFields) {
    std::string list;
    for (const BaseTable& t : source().tables()) {
        if (t.columns.empty()) continue;
        list += t.name + "\r\n";
        if (blnIncludeFields)
            for (const std::string& c : t.columns) list += "!" + c + "\r\n";
    }
    return list;
}

// ---- clsOOBaseResultSet -------------------------------------------------------------------

void clsOOBaseResultSet::Open(const std::string& source, db::DataConnection& activeConnection, Long cursorType,
                              Long lockType, Long options) {
    // A refused option, cursor or lock type returns without raising and leaves result_ as it was,
    // so on a new recordset the next access raises kObjectClosed.
    if (options != db::adCmdText) return inform("only SQL strings supported yet");
    if (cursorType != db::adOpenForwardOnly && cursorType != db::adOpenStatic)
        return inform("Only forward only and static cursors are allowed");
    if (lockType != db::adLockReadOnly) return inform("Only read only allowed");
    auto* connection = dynamic_cast<clsOOBaseConnection*>(&activeConnection);
    if (connection == nullptr) {
        inform("Connection must be internal OO connection");
        raiseError(errnum::kTypeMismatch);
    }
    result_ = connection->source().executeQuery(source, cursorType == db::adOpenStatic);
}

void clsOOBaseResultSet::Close() {
    if (result_) result_->close();
    result_.reset();
}

BaseResultSet& clsOOBaseResultSet::result() const {
    if (!result_) raiseError(db::kObjectClosed, "Operation is not allowed when the object is closed.");
    return *result_;
}

// Column counts from 1 here, while the recordset's own field indexes count from 0. An empty date
// is handed on as empty text instead of being parsed, so the result may be text even in a date
// column.
Value clsOOBaseResultSet::read(Long column) {
    BaseResultSet& r = result();
    switch (kindOf(r.columnType(column))) {
        case ColumnKind::Number: return Value(r.getDouble(column));
        case ColumnKind::Date: {
            const std::string text = r.getString(column);
            return text.empty() ? Value(text) : Value::FromDate(TimestampTextToDate(text));
        }
        case ColumnKind::Text: break;
    }
    return Value(r.getString(column));
}

bool clsOOBaseResultSet::IsEOF() { return result().isAfterLast(); }
bool clsOOBaseResultSet::IsBOF() { return result().isBeforeFirst(); }
void clsOOBaseResultSet::MoveFirst() { result().first(); }
void clsOOBaseResultSet::MoveNext() { result().next(); }
void clsOOBaseResultSet::MovePrevious() { result().previous(); }
void clsOOBaseResultSet::MoveLast() { result().last(); }
void clsOOBaseResultSet::Move(Long records) { result().relative(records); }

// Searches from the current record, which itself may match, and stops on the first match. Without
// a match the cursor ends after the last record, which callers see through IsEOF.
void clsOOBaseResultSet::Find(const std::string& criteria, Long skipRecords, Long searchDirection) {
    BaseResultSet& r = result();
    if (searchDirection != db::adSearchForward) return inform("Only can find forward");
    const auto criterion = db::ParseFindCriterion(criteria);
    if (!criterion) return inform("Find can only look for equalities.");
    if (skipRecords != 0) r.relative(skipRecords);
    const Long column = r.findColumn(criterion->field);
    const ColumnKind kind = kindOf(r.columnType(column));
    // The wanted value is converted once to the column's kind, so that numbers and dates compare
    // by value; text is lowered on both sides and so matches in any case.
    const Value target = kind == ColumnKind::Number ? Value(CDbl(criterion->value))
                         : kind == ColumnKind::Date ? Value::FromDate(TimestampTextToDate(criterion->value))
                                                    : Value(LCase(criterion->value));
    if (r.isBeforeFirst()) r.next();
    for (; !r.isAfterLast(); r.next()) {
        Value here = read(column);
        if (kind == ColumnKind::Text) here = Value(LCase(here.toText()));
        // An empty date came back from read() as text and can't equal the wanted date.
        if (kind == ColumnKind::Date && here.type() != ValueType::vbDate) continue;
        if (here == target) return;
    }
}

Long clsOOBaseResultSet::AbsolutePosition() { return result().getRow(); }
void clsOOBaseResultSet::SetAbsolutePosition(Long position) { result().absolute(position); }
Long clsOOBaseResultSet::CacheSize() const { return result().getFetchSize(); }
void clsOOBaseResultSet::SetCacheSize(Long records) { result().setFetchSize(records); }

Long clsOOBaseResultSet::FieldCount() { return result().columnCount(); }

std::string clsOOBaseResultSet::FieldName(Long index) { return result().columnName(index + 1); }

Value clsOOBaseResultSet::FieldValue(Long index) {
    BaseResultSet& r = result();
    // Off the records there is no cell to read, so the value is empty and no error is raised.
    if (r.isBeforeFirst() || r.isAfterLast()) return Value();
    return read(index + 1);
}

Value clsOOBaseResultSet::FieldValue(const std::string& name) { return FieldValue(result().findColumn(name) - 1); }

// Reads from the current record to the last, whatever count is passed, and leaves the cursor after
// the last.
Value clsOOBaseResultSet::GetRows(Long) {
    BaseResultSet& r = result();
    const Long columns = r.columnCount();
    // The array's bounds need the number of records, known only at the end, so the cells are first
    // gathered in one flat list.
    std::vector<Value> cells;  // record by record
    cells.reserve(kGrowthRecords * static_cast<std::size_t>(columns));
    if (r.isBeforeFirst()) r.next();
    Long records = 0;
    for (; !r.isAfterLast(); r.next(), ++records) {
        if (cells.size() == cells.capacity())
            cells.reserve(cells.capacity() + kGrowthRecords * static_cast<std::size_t>(columns));
        for (Long c = 1; c <= columns; ++c) cells.push_back(read(c));
    }
    if (records == 0) return Value(ValueArray());
    ValueArray array(ValueType::vbVariant, 0, columns - 1, 0, records - 1);
    // Turns the list into fields by records: with 3 columns, field 1 of record 2 is cell 2 * 3 + 1
    // = 7.
    for (Long rec = 0; rec < records; ++rec)
        for (Long c = 0; c < columns; ++c) array.set(c, rec, cells[static_cast<std::size_t>(rec * columns + c)]);
    return Value(std::move(array));
}

}  // namespace vg::tapline
