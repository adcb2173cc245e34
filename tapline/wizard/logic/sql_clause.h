// The SQL clause the data wizard writes for a database link: the select part that lists the
// chosen fields in the order the block reader maps its columns back by, the after-part that
// sorts the records (or the user's own text), and the terminator.
#pragma once

#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "shared/database/logic/database_backend.h"
#include "tapline/attachment/cls_data.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// The clause encloses table and field names in the quotes of the link's dialect
// (datalink::DialectOfConnection).

// The name in the dialect's quotes, its closing character doubled inside; a name holding "("
// is an expression and stays as it is.
std::string QuoteSqlName(const std::string& name, db::Dialect dialect);

// The link's chosen fields in the clause's order: index, labels, data fields 0..maxDataIndex,
// their question-mark and comment fields, the log-number fields of a sub-group chart, the
// symbol field; empty names left out.
std::vector<std::string> ChosenSelectFields(const clsData& link, Integer maxDataIndex);

// "Select", then for each field a blank and table.field, the items separated by ",", then
// " from " and the table: "Select  [T].[A], [T].[B] from [T]".
std::string SelectClause(const std::string& table, const std::vector<std::string>& fields, db::Dialect dialect);

// The after-part for the link's sort: ORDER BY the index field (sort 0) or the labels field
// (sort 1) as table.field; empty for no sort or an empty sort field.
std::string DefaultSqlAfterPart(const clsData& link, db::Dialect dialect);

// The clause as the link keeps it: select part, a blank, after-part, a blank, SQLTerminator().
std::string LinkSqlClause(const std::string& selectPart, const std::string& afterPart);

// Whether two after-parts are the same, letter case and surrounding blanks aside.
bool SameSqlAfterPart(const std::string& a, const std::string& b);

// The question before the user's own after-part is replaced (CR LF line breaks).
std::string ReplaceAfterPartQuestion(const std::string& oldAfterPart, const std::string& newAfterPart);

}  // namespace vg::tapline

#pragma GCC visibility pop
