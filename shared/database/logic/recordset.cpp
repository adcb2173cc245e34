/*
 * Pulls rows from a RowSource one at a time into a flat vector of cells, record after record, and
 * answers moves, searches and reads by record numbers counted from 0. Rows come in through has(),
 * which fetches as far as the record asked for; once it answers false for a record past the end,
 * fetched_ is the full count. A forward-only recordset drops the cells in front of the current
 * record, and firstKept_ keeps the record numbers valid after that.
 */
#include "shared/database/logic/recordset.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "platform/components/value_array.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "shared/database/logic/connection.h"
#include "shared/database/logic/find_criteria.h"
#include "shared/database/logic/sql_text.h"

namespace vg::db {

namespace {

[[noreturn]] void noCurrentRecord() {
    raiseError(errnum::kNoCurrentRecord,
               "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires "
               "a current record.");
}

[[noreturn]] void cannotFetchBackwards() {
    raiseError(kCannotFetchBackwards, "Rowset does not support fetching backward.");
}

bool isNumber(const Value& v) {
    switch (v.type()) {
        case ValueType::vbBoolean:
        case ValueType::vbInteger:
        case ValueType::vbLong:
        case ValueType::vbSingle:
        case ValueType::vbDouble: return true;
        default: return false;
    }
}

// Whether the field's value equals the criterion's value, compared as the field's type: as a
// number, as a date (to the second), or as text without regard to letter case.
bool matches(const Value& field, const FindCriterion& c) {
    // A Null or empty field matches nothing, not even an empty criterion.
    if (field.isNull() || field.isEmpty() || field.isArray() || field.isObject()) return false;
    // IsNumeric is asked first, so that a criterion such as abc is no match and never reaches
    // CDbl.
    if (isNumber(field)) return IsNumeric(c.value) && CDbl(c.value) == field.toDouble();
    if (field.type() == ValueType::vbDate) {
        const auto date = ParseDateText(c.value);
        return date && CLng(*date * 86400.0) == CLng(field.toDate() * 86400.0);
    }
    return LCase(field.toText()) == LCase(c.value);
}

}  // namespace

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

void Recordset::Open(const std::string& source, DataConnection& activeConnection, Long cursorType, Long, Long options) {
    auto* connection = dynamic_cast<Connection*>(&activeConnection);
    if (connection == nullptr) raiseError(kWrongArguments, "The recordset needs a database connection of its own kind");
    const Dialect dialect = connection->dialect();
    std::string sql;
    // Any option but a table or a procedure takes the source as the statement itself.
    switch (options) {
        case adCmdTable: sql = TableStatement(dialect, source); break;
        case adCmdStoredProc: sql = ProcedureStatement(dialect, source); break;
        default: sql = source;
    }
    OpenWithParameters(sql, activeConnection, {}, cursorType);
}

void Recordset::OpenWithParameters(const std::string& sql, DataConnection& activeConnection,
                                   const std::vector<Value>& parameters, Long cursorType) {
    auto* connection = dynamic_cast<Connection*>(&activeConnection);
    if (connection == nullptr) raiseError(kWrongArguments, "The recordset needs a database connection of its own kind");
    // Checked before Close, so a refused statement leaves the rows that were open as they are; a
    // query that fails later leaves the recordset closed.
    RequireSingleStatement(sql, connection->dialect());
    Close();
    std::shared_ptr<Session> session = connection->session();
    OpenRows(session->query(sql, parameters));
    // The session and the cursor kind are set after OpenRows, because its Close resets both. Until
    // then the local pointer holds the session.
    session_ = std::move(session);
    forwardOnly_ = cursorType == adOpenForwardOnly;
}

void Recordset::OpenRows(std::unique_ptr<RowSource> rows) {
    Close();
    source_ = std::move(rows);
    names_ = source_->columnNames();
    exhausted_ = false;
    position_ = 0;
    open_ = true;
}

// Also the first step of every opening, so each field that describes the old rows must be reset
// here. The rows go before the session they came from, and exhausted_ becomes true so that has()
// does not touch the missing source.
void Recordset::Close() {
    source_.reset();
    session_.reset();
    names_.clear();
    // The swap gives the memory back, where clear() would keep the vector's capacity.
    std::vector<Value>().swap(cells_);
    fetched_ = 0;
    firstKept_ = 0;
    forwardOnly_ = false;
    exhausted_ = true;
    position_ = 0;
    open_ = false;
}

// With three columns and firstKept_ at 10, record 12 begins at cell (12 - 10) * 3 = 6. The record
// must be fetched and not yet let go.
std::size_t Recordset::cellOf(Long record) const {
    return static_cast<std::size_t>(record - firstKept_) * names_.size();
}

void Recordset::letGoOfPassed() {
    if (!forwardOnly_) return;
    const Long upTo = std::min(position_, fetched_);
    if (upTo <= firstKept_) return;
    cells_.erase(cells_.begin(), cells_.begin() + static_cast<std::ptrdiff_t>(cellOf(upTo)));
    firstKept_ = upTo;
}

void Recordset::requireKept(Long record) const {
    if (record < firstKept_) cannotFetchBackwards();
}

void Recordset::requireOpen() const {
    if (!open_) raiseError(kObjectClosed, "Operation is not allowed when the object is closed.");
}

// The answer tells whether the record exists, not whether its cells are still kept: has(0) stays
// true after a forward-only recordset has dropped record 0, which IsBOF relies on.
bool Recordset::has(Long record) {
    while (!exhausted_ && fetched_ <= record) {
        if (!source_->fetch(row_)) {
            exhausted_ = true;
            // After the last row the session is not needed, so a recordset read to its end no
            // longer holds it.
            source_.reset();
            session_.reset();
            break;
        }
        // Each record must take exactly one cell per column, or cellOf would miscount every record
        // after it.
        row_.resize(names_.size());
        cells_.insert(cells_.end(), std::make_move_iterator(row_.begin()), std::make_move_iterator(row_.end()));
        ++fetched_;
    }
    return record >= 0 && record < fetched_;
}

// One below the maximum, so that fetched_ can pass the record asked for without overflowing.
void Recordset::fetchAll() { has(std::numeric_limits<Long>::max() - 1); }

void Recordset::requireCurrent() {
    requireOpen();
    if (position_ < 0 || !has(position_)) noCurrentRecord();
}

bool Recordset::IsEOF() {
    requireOpen();
    // Without rows, a newly opened recordset stands at 0 with no record there, so IsEOF and IsBOF
    // are both true.
    return position_ >= 0 && !has(position_);
}

bool Recordset::IsBOF() {
    requireOpen();
    return position_ < 0 || !has(0);
}

void Recordset::MoveFirst() {
    requireOpen();
    // A forward-only recordset may still do this while record 0 is kept, that is, before it has
    // moved on.
    requireKept(0);
    position_ = 0;
}

void Recordset::MoveNext() {
    requireCurrent();
    // From the last record this steps to fetched_, the end position; a further MoveNext raises
    // error 3021.
    ++position_;
    letGoOfPassed();
}

void Recordset::MovePrevious() {
    requireOpen();
    if (forwardOnly_) cannotFetchBackwards();
    if (position_ < 0 || !has(0)) noCurrentRecord();
    // At the end of five records position_ becomes 5 and then 4, the last one. From record 0 the
    // step leads to -1, before the first.
    if (!has(position_)) position_ = fetched_;
    --position_;
}

void Recordset::MoveLast() {
    requireOpen();
    if (forwardOnly_) {
        // Through the records, letting go of each on the way.
        for (position_ = std::max<Long>(position_, 0); has(position_ + 1);) {
            ++position_;
            letGoOfPassed();
        }
        return;
    }
    fetchAll();
    // Without records position_ stays 0, which reads as the end.
    position_ = fetched_ > 0 ? fetched_ - 1 : 0;
}

void Recordset::Move(Long records) {
    requireOpen();
    const bool atEnd = position_ >= 0 && !has(position_);
    if ((records == 0 && (atEnd || position_ < 0)) || (atEnd && records > 0) || (position_ < 0 && records < 0))
        noCurrentRecord();
    if (forwardOnly_ && records < 0) cannotFetchBackwards();
    // Of ten records with the current one at 3, Move(-5) ends at -1 and Move(20) at 10, the end.
    // From the end, Move(-1) reaches record 9.
    const Long from = atEnd ? fetched_ : position_;
    const long long target = static_cast<long long>(from) + records;
    if (target < 0)
        position_ = -1;
    else if (!has(static_cast<Long>(target)))
        position_ = fetched_;
    else
        position_ = static_cast<Long>(target);
    letGoOfPassed();
}

void Recordset::Find(const std::string& criteria, Long skipRecords, Long searchDirection) {
    requireOpen();
    const auto criterion = ParseFindCriterion(criteria);
    if (!criterion) raiseError(kWrongArguments, "Find looks only for a field equal to a value: " + criteria);
    // The field is looked up before the current record is required, so an unknown name is reported
    // as such even at the end.
    const Long field = fieldIndex(criterion->field);
    requireCurrent();
    if (searchDirection == adSearchBackward) {
        if (forwardOnly_) cannotFetchBackwards();
        // With skipRecords 0 the current record is tested too, in both directions; to get the next
        // match after one, a caller passes 1.
        for (Long i = position_ - skipRecords; i >= 0; --i)
            if (has(i) && matches(cells_[cellOf(i) + static_cast<std::size_t>(field)], *criterion)) {
                position_ = i;
                return;
            }
        position_ = -1;
        return;
    }
    for (Long i = position_ + skipRecords; has(i); ++i)
        if (matches(cells_[cellOf(i) + static_cast<std::size_t>(field)], *criterion)) {
            position_ = i;
            letGoOfPassed();
            return;
        }
    // The loop ended because has() found no more records, so fetched_ is the end position.
    position_ = fetched_;
    letGoOfPassed();
}

Long Recordset::AbsolutePosition() {
    requireOpen();
    if (position_ < 0) return adPosBOF;
    return has(position_) ? position_ + 1 : adPosEOF;
}

void Recordset::SetAbsolutePosition(Long position) {
    requireOpen();
    // Positions count from 1, records from 0. Existence is tested first, then whether a
    // forward-only recordset has already let the record go.
    if (position < 1 || !has(position - 1))
        raiseError(kWrongArguments, "There is no record at position " + std::to_string(position));
    requireKept(position - 1);
    position_ = position - 1;
    letGoOfPassed();
}

void Recordset::SetCacheSize(Long records) {
    if (records < 1) raiseError(kWrongArguments, "The cache holds one record at least");
    // The number is only handed back by CacheSize; has() fetches row by row whatever it is.
    cacheSize_ = records;
}

Long Recordset::FieldCount() {
    requireOpen();
    return static_cast<Long>(names_.size());
}

std::string Recordset::FieldName(Long index) {
    requireOpen();
    if (index < 0 || index >= static_cast<Long>(names_.size()))
        raiseError(kItemNotFound, "The recordset has no field number " + std::to_string(index));
    return names_[static_cast<std::size_t>(index)];
}

Long Recordset::fieldIndex(const std::string& name) const {
    const std::string wanted = LCase(name);
    // Letter case does not count, and of two columns with the same name the first is found.
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (LCase(names_[i]) == wanted) return static_cast<Long>(i);
    raiseError(kItemNotFound, "The recordset has no field " + name);
}

Value Recordset::FieldValue(Long index) {
    // Called for its checks alone: the recordset is open and the index in range.
    FieldName(index);
    requireCurrent();
    return cells_[cellOf(position_) + static_cast<std::size_t>(index)];
}

Value Recordset::FieldValue(const std::string& name) {
    requireOpen();
    return FieldValue(fieldIndex(name));
}

Value Recordset::GetRows(Long rows) {
    requireCurrent();
    if (rows < 0)
        fetchAll();
    else
        has(position_ + rows - 1);
    // With ten records and the current one at 7, GetRows(5) finds three left and returns those.
    const Long available = fetched_ - position_;
    const Long count = rows < 0 ? available : std::min(rows, available);
    const Long fields = static_cast<Long>(names_.size());
    // The first index is the field and the second the record, both from 0.
    ValueArray array(ValueType::vbVariant, 0, fields - 1, 0, count - 1);
    for (Long r = 0; r < count; ++r) {
        const std::size_t first = cellOf(position_ + r);
        for (Long f = 0; f < fields; ++f) array.set(f, r, cells_[first + static_cast<std::size_t>(f)]);
    }
    // The position ends behind the records handed over, so repeated calls walk through the
    // recordset block by block.
    position_ += count;
    // A forward-only recordset lets go of the records it has handed over.
    letGoOfPassed();
    return Value(std::move(array));
}

MemoryRows::MemoryRows(std::vector<std::string> columns, std::vector<std::vector<Value>> rows)
    : columns_(std::move(columns)), rows_(std::move(rows)) {}

bool MemoryRows::fetch(std::vector<Value>& row) {
    if (next_ >= rows_.size()) return false;
    // A copy goes out, so has() can move the cells out of its buffer without emptying rows_.
    row = rows_[next_++];
    return true;
}

}  // namespace vg::db
