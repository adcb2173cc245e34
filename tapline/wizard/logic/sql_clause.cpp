/*
 * Builds the SQL text of a link from free functions that keep no state of their own.
 * ChosenSelectFields picks the names, SelectClause turns them into the select part,
 * DefaultSqlAfterPart derives the sort from the same link, and LinkSqlClause joins the two halves.
 * Table and field names pass through QuoteSqlName, so quoting follows one rule.
 */
#include "tapline/wizard/logic/sql_clause.h"

#include "runtime/strings.h"
#include "shared/database/logic/sql_text.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/wizard/logic/wizard_options.h"

namespace vg::tapline {

namespace {

constexpr Integer kSortByIndex = 0;
constexpr Integer kSortByLabels = 1;

}  // namespace

std::string QuoteSqlName(const std::string& name, db::Dialect dialect) {
    if (name.find('(') != std::string::npos) return name;
    return db::QuoteIdentifier(dialect, name);
}

std::vector<std::string> ChosenSelectFields(const clsData& link, Integer maxDataIndex) {
    std::vector<std::string> fields;
    const auto add = [&fields](const std::string& name) {
        if (!name.empty()) fields.push_back(name);
    };
    const auto addList = [&](const BoundedArray<std::string>& list) {
        // Stops at the smaller of maxDataIndex and the array's upper bound, so a larger
        // maxDataIndex does not read past the array.
        for (Long i = list.lower(); i <= maxDataIndex && i <= list.upper(); ++i) add(list[i]);
    };
    add(link.ExDataIndexField);
    add(link.ExDataLabelField);
    addList(link.ExDataChartFields);
    addList(link.ExDataQuestionFields);
    addList(link.ExDataCommentsFields);
    if (link.CType == kSubGroupChart) addList(link.ExDataLogFields);
    add(link.ExDataSymbolField);
    return fields;
}

std::string SelectClause(const std::string& table, const std::vector<std::string>& fields, db::Dialect dialect) {
    const std::string quotedTable = QuoteSqlName(table, dialect);
    std::string items;
    for (const std::string& field : fields) items += " " + quotedTable + "." + QuoteSqlName(field, dialect) + ",";
    // Drops the comma after the last field; without fields there is none, and pop_back on an empty
    // string is undefined.
    if (!items.empty()) items.pop_back();
    return "Select " + items + " from " + quotedTable;
}

std::string DefaultSqlAfterPart(const clsData& link, db::Dialect dialect) {
    std::string field;
    if (link.ExDataSortByFieldNumber == kSortByIndex) field = link.ExDataIndexField;
    if (link.ExDataSortByFieldNumber == kSortByLabels) field = link.ExDataLabelField;
    // A sort number other than 0 and 1 also ends here, as field was never set.
    if (field.empty()) return "";
    return "ORDER BY " + QuoteSqlName(link.ExDataTable, dialect) + "." + QuoteSqlName(field, dialect);
}

std::string LinkSqlClause(const std::string& selectPart, const std::string& afterPart) {
    return selectPart + " " + afterPart + " " + SQLTerminator();
}

// Blanks inside the text still count: "order by a " equals "ORDER BY A", but a doubled blank
// between the words makes a difference.
bool SameSqlAfterPart(const std::string& a, const std::string& b) { return LCase(Trim(a)) == LCase(Trim(b)); }

std::string ReplaceAfterPartQuestion(const std::string& oldAfterPart, const std::string& newAfterPart) {
    return "Do you want the old part of the SQL clause:\r\n\r\n" + oldAfterPart +
           "\r\n\r\nreplacing by the new one:\r\n\r\n" + newAfterPart;
}

}  // namespace vg::tapline
