// Drill-down conditions and the date range of a slicing: storing a condition, reading its
// values, the SQL of each and of the whole WHERE clause, and each condition told in words for
// titles and lists.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "tapline/slicing/slicing_settings.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// Stores a condition at the index, or appends one when the index is below 0. The values are
// turned from the names the alias tables show back into entries; a date period's label ("mmm
// yyyy", "dd mmm yyyy", "ddd dd mmm yyyy") becomes its key. When a label's month name is not
// known the user is asked for the month; cancelling drops the condition (the conditions stay
// as they were) and gives false. Error 5 for a text with a TAB or a line break.
bool AddWhere(SlicingSettings& s, const std::string& strFieldForWhere, const std::string& strValue,
              const std::string& strComparison, const std::string& strAggregate, Integer intEditWhereInsteadIndex);

// The number of values of the condition (an empty value text is one empty value), and value k
// from 1 ("" past the last).
Integer WhereClauseNumberOfValues(const SlicingSettings& s, Integer intIndex);
std::string WhereClauseValue(const SlicingSettings& s, Integer intIndex, Integer intValueNumberFrom1);

// The SQL of one condition. Values enter it only as literals of the dialect; a value written
// without quotes is reduced to its number characters. Error 5 for a comparison code that is no
// comparison.
std::string WhereSQL(const SlicingSettings& s, Integer intIndex);
// Whether the date range is part of the statement's WHERE clause: a from day, or a to day other
// than the current one (which the shaping of the block cuts to).
bool DateRangeRestrictsRecords(const SlicingSettings& s);
// "( from<=field AND field<day after to )" for the date range, one side alone, or "". Error 13
// for a from or to that is no day key.
std::string DateRangeWhereClause(const SlicingSettings& s);
// "Where " and the conditions joined by "  AND" and a line break, then the date range; "" when
// there is neither.
std::string MakeWhereClause(const SlicingSettings& s);
// The condition in words ("Region not North", "3<=Qty<=9", "OrderDate=w/e 28 Jan 2001"); with
// abbreviations the words are joined by "_".
std::string WhereDescription(const SlicingSettings& s, Integer intIndex, bool blnUseAbbreviations);

// Takes the first item off a TAB-ended list.
std::string Inp(std::string& a);
// Whether the field is a date field and the table has no other.
bool IsOnlyDateField(const SlicingSettings& s, const std::string& field);

// Fills strFieldAbbreviations: the table's field names abbreviated at the shortest word length
// from 3 up at which no two are alike (ignoring case); the full names when none is.
void MakeFieldAbbreviations(SlicingSettings& s);

// Error 5 naming what when the text holds a TAB, a carriage return or a line feed, which the
// slicing string can not keep.
void RefuseListBreakingText(const std::string& text, const std::string& what);

}  // namespace vg::tapline

#pragma GCC visibility pop
