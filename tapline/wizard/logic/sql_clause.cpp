#include "tapline/wizard/logic/sql_clause.h"

#include "runtime/errors.h"
#include "runtime/strings.h"
#include "shared/database/logic/connection_targets.h"
#include "shared/database/logic/sql_text.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/readers/oobase_adapter.h"
#include "tapline/wizard/logic/wizard_options.h"

namespace vg::tapline {

namespace {

constexpr Integer kSortByIndex = 0;
constexpr Integer kSortByLabels = 1;

}  // namespace

SqlNameQuoting QuotingForConnection(const std::string& connectionString) {
    if (IsOOBaseConnectionString(connectionString)) return SqlNameQuoting::DoubleQuotes;
    try {
        switch (db::TranslateConnectionString(connectionString).dialect) {
            case db::Dialect::PostgreSQL: return SqlNameQuoting::DoubleQuotes;
            case db::Dialect::MariaDB: return SqlNameQuoting::Backticks;
            default: return SqlNameQuoting::Brackets;
        }
    } catch (const BasicError&) {
        // A driver this system does not have: opening the link tells what is missing.
        return SqlNameQuoting::Brackets;
    }
}

std::string QuoteSqlName(const std::string& name, SqlNameQuoting quoting) {
    switch (quoting) {
        case SqlNameQuoting::Brackets: return QuoteFieldNameForSQL(name, true, nullptr, false);
        case SqlNameQuoting::DoubleQuotes: return QuoteFieldNameForSQL(name, true, nullptr, true);
        case SqlNameQuoting::Backticks:
            if (name.find('(') != std::string::npos) return name;
            return db::QuoteIdentifier(db::Dialect::MariaDB, name);
    }
    return name;
}

std::vector<std::string> ChosenSelectFields(const clsData& link, Integer maxDataIndex) {
    std::vector<std::string> fields;
    const auto add = [&fields](const std::string& name) {
        if (!name.empty()) fields.push_back(name);
    };
    const auto addList = [&](const BoundedArray<std::string>& list) {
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

std::string SelectClause(const std::string& table, const std::vector<std::string>& fields, SqlNameQuoting quoting) {
    const std::string quotedTable = QuoteSqlName(table, quoting);
    std::string items;
    for (const std::string& field : fields) items += " " + quotedTable + "." + QuoteSqlName(field, quoting) + ",";
    if (!items.empty()) items.pop_back();
    return "Select " + items + " from " + quotedTable;
}

std::string DefaultSqlAfterPart(const clsData& link, SqlNameQuoting quoting) {
    std::string field;
    if (link.ExDataSortByFieldNumber == kSortByIndex) field = link.ExDataIndexField;
    if (link.ExDataSortByFieldNumber == kSortByLabels) field = link.ExDataLabelField;
    if (field.empty()) return "";
    return "ORDER BY " + QuoteSqlName(link.ExDataTable, quoting) + "." + QuoteSqlName(field, quoting);
}

std::string LinkSqlClause(const std::string& selectPart, const std::string& afterPart) {
    return selectPart + " " + afterPart + " " + SQLTerminator();
}

bool SameSqlAfterPart(const std::string& a, const std::string& b) { return LCase(Trim(a)) == LCase(Trim(b)); }

std::string ReplaceAfterPartQuestion(const std::string& oldAfterPart, const std::string& newAfterPart) {
    return "Do you want the old part of the SQL clause:\r\n\r\n" + oldAfterPart +
           "\r\n\r\nreplacing by the new one:\r\n\r\n" + newAfterPart;
}

}  // namespace vg::tapline
