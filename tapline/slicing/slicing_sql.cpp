#include "tapline/slicing/slicing_sql.h"

#include <array>

#include "runtime/errors.h"
#include "runtime/strings.h"
#include "shared/addon_contract/addon_messages.h"
#include "shared/database/logic/connection_targets.h"
#include "shared/database/logic/sql_text.h"
#include "tapline/slicing/drill_down.h"
#include "tapline/slicing/slicing_services.h"
#include "tapline/slicing/slicing_titles.h"

namespace vg::tapline {

namespace {

constexpr const char* kDaysOfWeekPrefix = "_ByDaysOfWeek_";
constexpr const char* kMonthsOfYearPrefix = "_ByMonthsOfYear_";

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The pseudo-field prefix the name begins with, or "".
std::string pseudoPrefix(const std::string& name) {
    if (startsWith(name, kDaysOfWeekPrefix)) return kDaysOfWeekPrefix;
    if (startsWith(name, kMonthsOfYearPrefix)) return kMonthsOfYearPrefix;
    return {};
}

void unknownFrequency() { ShowAddOnMessage(kUnknownFrequencyMessage, 0, ""); }

// SQLite has no names of months or days: they are cut from lists of fixed width.
std::string sqliteMonthAbbreviation(const std::string& date) {
    return "substr('JanFebMarAprMayJunJulAugSepOctNovDec',3*CAST(strftime('%m'," + date + ") AS INTEGER)-2,3)";
}

std::string sqliteNameCase(const std::string& number, const std::array<const char*, 12>& names, int count, int first) {
    std::string out = "CASE " + number;
    for (int i = 0; i < count; ++i)
        out += std::string(" WHEN ") + std::to_string(first + i) + " THEN '" + names[i] + "'";
    return out + " END";
}

constexpr std::array<const char*, 12> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
                                                   "Saturday", "",       "",        "",          "",         ""};
constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

}  // namespace

SliceDialect ChooseSliceDialect(const SlicingSettings& s) {
    if (s.IsJet()) return SliceDialect::Jet;
    if (s.blnDBIsOpenOfficeBase) return SliceDialect::Hsql;
    try {
        switch (db::TranslateConnectionString(s.strConnectionString).dialect) {
            case db::Dialect::SQLite: return SliceDialect::SQLite;
            case db::Dialect::PostgreSQL: return SliceDialect::PostgreSQL;
            case db::Dialect::MariaDB: return SliceDialect::MariaDB;
            case db::Dialect::Access: return SliceDialect::Jet;
            case db::Dialect::Odbc: return SliceDialect::SqlServer;
        }
    } catch (const BasicError&) {
        // A provider this system has no driver for: the statement keeps the server dialect,
        // and opening the link tells what is missing.
    }
    return SliceDialect::SqlServer;
}

std::string FieldUnderPseudoField(const std::string& name) { return name.substr(pseudoPrefix(name).size()); }

bool IsKnownCalculation(const std::string& calcType) {
    const std::string c = LCase(calcType);
    return c == "sum" || c == "avg" || c == "count" || c == "min" || c == "max" || calcType == "expr2vars";
}

std::string UnknownCalculationMessage(const std::string& calcType) {
    return "The slicing settings name the calculation \"" + calcType +
           "\", which is none of Sum, Avg, Count, Min and Max; the chart can not be read with it.";
}

std::string SliceSql::QuoteName(const std::string& name, bool withForm) const {
    SlicingExpressions* form = withForm ? const_cast<SliceSql*>(this) : nullptr;
    // A field of the settings is a name, whatever a chart file put there: a "(" in it does not
    // make it SQL of its own, so that no stored name can bring a sub-select into the statement.
    const bool bracketed = name.find('(') != std::string::npos;
    switch (s_.dialect) {
        case SliceDialect::Jet:
        case SliceDialect::Hsql:
        case SliceDialect::SqlServer:
            if (bracketed) return QuoteTable(name);
            return QuoteFieldNameForSQL(name, s_.IsJet(), form, !s_.IsJet() && s_.blnDBIsOpenOfficeBase);
        default: break;
    }
    // The databases of this system: a name is always quoted, so that its letter case holds and
    // no name can read as SQL.
    if (form != nullptr && !pseudoPrefix(name).empty()) return form->AggregateFunctionForIndex(name, "");
    if (bracketed) return QuoteTable(name);
    const db::Dialect d = s_.dialect == SliceDialect::MariaDB  ? db::Dialect::MariaDB
                          : s_.dialect == SliceDialect::SQLite ? db::Dialect::SQLite
                                                               : db::Dialect::PostgreSQL;
    return db::QuoteIdentifier(d, db::UnquoteIdentifier(name));
}

std::string SliceSql::QuoteTable(const std::string& table) const {
    // A table named in a chart file is a name: a "(" in it does not make it SQL of its own.
    if (table.find('(') == std::string::npos) return QuoteName(table);
    switch (s_.dialect) {
        case SliceDialect::Jet:
        case SliceDialect::SqlServer: return db::QuoteIdentifier(db::Dialect::Access, table);
        case SliceDialect::MariaDB: return db::QuoteIdentifier(db::Dialect::MariaDB, table);
        default: return db::QuoteIdentifier(db::Dialect::PostgreSQL, table);
    }
}

std::string SliceSql::QuoteText(const std::string& value) const {
    std::string inner = Replace(value, "'", "''");
    // MariaDB reads a backslash in a text as an escape.
    if (s_.dialect == SliceDialect::MariaDB) inner = Replace(Replace(value, "\\", "\\\\"), "'", "''");
    return "'" + inner + "'";
}

std::string SliceSql::DayLiteral(const std::string& dayKey) const {
    const std::string day = dayKey.substr(0, 4) + "-" + dayKey.substr(4, 2) + "-" + dayKey.substr(6, 2);
    return s_.dialect == SliceDialect::Jet ? "#" + day + "#" : "'" + day + "'";
}

std::string SliceSql::weekIndex(const std::string& q) const {
    switch (s_.dialect) {
        case SliceDialect::Jet: return "Int((Int(" + q + "-CDate(#2001-01-21#))-1)/7.000)";
        case SliceDialect::Hsql: return "FLOOR( ( DATEDIFF( 'dd', '2001-01-21', " + q + " ) - 1 ) / 7.000 )";
        case SliceDialect::SqlServer:
            return "FLOOR( CONVERT(float, DATEDIFF(day,CONVERT(datetime,'2001-01-21')," + q + ")-1 ) /7.000 )";
        case SliceDialect::PostgreSQL:
            return "CAST(FLOOR( CAST(CAST(" + q + " AS date)-DATE '2001-01-21'-1 AS float) /7.000 ) AS integer)";
        case SliceDialect::MariaDB: return "FLOOR( ( DATEDIFF(" + q + ",'2001-01-21')-1 ) /7.000 )";
        case SliceDialect::SQLite:
            // The Sunday that ends the date's week, counted in weeks from the base Sunday.
            return "CAST( ( julianday(date(" + q + ",'weekday 0'))-julianday('2001-01-21') ) /7 AS INTEGER)-1";
    }
    return {};
}

std::string SliceSql::pseudoIndex(const std::string& prefix, const std::string& f) const {
    const bool days = prefix == kDaysOfWeekPrefix;
    switch (s_.dialect) {
        case SliceDialect::Jet: return days ? "WeekDay(" + f + ",1)" : "Month(" + f + ")";
        case SliceDialect::Hsql: return days ? "DAYNAME(" + f + ")" : "Month(" + f + ")";
        case SliceDialect::SqlServer: return days ? "DatePart(dw," + f + ")" : "Month(" + f + ")";
        case SliceDialect::PostgreSQL:
            return days ? "CAST(EXTRACT(DOW FROM " + f + ") AS integer)+1"
                        : "CAST(EXTRACT(MONTH FROM " + f + ") AS integer)";
        case SliceDialect::MariaDB: return days ? "DAYOFWEEK(" + f + ")" : "MONTH(" + f + ")";
        case SliceDialect::SQLite:
            return days ? "CAST(strftime('%w'," + f + ") AS INTEGER)+1" : "CAST(strftime('%m'," + f + ") AS INTEGER)";
    }
    return {};
}

std::string SliceSql::pseudoLabels(const std::string& prefix, const std::string& f) const {
    const bool days = prefix == kDaysOfWeekPrefix;
    switch (s_.dialect) {
        case SliceDialect::Jet: return days ? "WeekDay(" + f + ",1)" : "Month(" + f + ")";
        case SliceDialect::Hsql: return days ? "DAYNAME(" + f + ")" : "MONTHNAME(" + f + ")";
        case SliceDialect::SqlServer: return days ? "DateName(dw," + f + ")" : "DateName(month," + f + ")";
        case SliceDialect::PostgreSQL: return days ? "to_char(" + f + ",'FMDay')" : "to_char(" + f + ",'FMMonth')";
        case SliceDialect::MariaDB: return days ? "DAYNAME(" + f + ")" : "MONTHNAME(" + f + ")";
        case SliceDialect::SQLite:
            return days ? sqliteNameCase("CAST(strftime('%w'," + f + ") AS INTEGER)", kDayNames, 7, 0)
                        : sqliteNameCase("CAST(strftime('%m'," + f + ") AS INTEGER)", kMonthNames, 12, 1);
    }
    return {};
}

std::string SliceSql::AggregateFunctionForIndex(const std::string& strFieldName, const std::string& strFrequency) {
    const std::string q = QuoteName(strFieldName);
    const bool sqlite = s_.dialect == SliceDialect::SQLite, postgres = s_.dialect == SliceDialect::PostgreSQL;
    if (strFrequency == "m") {
        if (sqlite) return "CAST(strftime('%Y'," + q + ") AS INTEGER)*100+CAST(strftime('%m'," + q + ") AS INTEGER)";
        if (postgres) return "CAST(EXTRACT(YEAR FROM " + q + ")*100+EXTRACT(MONTH FROM " + q + ") AS integer)";
        return "Year(" + q + ")*100+Month(" + q + ")";
    }
    if (strFrequency == "w") return weekIndex(q);
    if (strFrequency == "d") {
        if (sqlite) return "CAST(strftime('%Y%m%d'," + q + ") AS INTEGER)";
        if (postgres)
            return "CAST(EXTRACT(YEAR FROM " + q + ")*10000+EXTRACT(MONTH FROM " + q + ")*100+EXTRACT(DAY FROM " + q +
                   ") AS integer)";
        return "Year(" + q + ")*10000+Month(" + q + ")*100+Day(" + q + ")";
    }
    if (strFrequency == "a") return q;
    if (strFrequency.empty()) {
        const std::string prefix = pseudoPrefix(strFieldName);
        if (prefix.empty()) return q;
        return pseudoIndex(prefix, QuoteName(strFieldName.substr(prefix.size())));
    }
    unknownFrequency();
    return {};
}

std::string SliceSql::dateLabels(const std::string& q, const std::string& frequency) const {
    // The Sunday that ends the week of the date, for the week labels.
    const std::string serverSunday =
        "DATEADD(day,  FLOOR( CONVERT(float, DATEDIFF(day,CONVERT(datetime,'2001-01-21')," + q +
        ")-1 ) /7 )*7+7  , CONVERT(datetime,'2001-01-21') )";
    switch (s_.dialect) {
        case SliceDialect::Jet:
            if (frequency == "m") return "Format(" + q + ", 'mmm yyyy')";
            if (frequency == "w")
                return "Format(CDate(Int((Int(" + q +
                       ")-Int(CDate(#2001-01-21#))-1)/7)*7+7+CDate(#2001-01-21#)),'dd mmm yyyy')";
            return "Format(" + q + ", 'ddd dd mmm yyyy')";
        case SliceDialect::Hsql:
        case SliceDialect::SqlServer:
            if (frequency == "m")
                return "left(datename(month," + q + "),3)+' '+ cast(datepart(year," + q + ") AS varchar(12)) ";
            if (frequency == "w")
                return "right('0'+cast(datepart(day," + serverSunday +
                       ") AS varchar(12)),2)+' '+ left(datename(month," + serverSunday +
                       "),3)+' '+ cast(datepart(year," + serverSunday + ") AS varchar(12)) ";
            return "left(datename(weekday," + q + "),3)+' '+ right('0'+cast(datepart(day," + q +
                   ") AS varchar(12)),2)+' '+ left(datename(month," + q + "),3)+' '+ cast(datepart(year," + q +
                   ") AS varchar(12)) ";
        case SliceDialect::PostgreSQL:
            if (frequency == "m") return "to_char(" + q + ",'Mon YYYY')";
            if (frequency == "w") return "to_char(DATE '2001-01-21'+7*" + weekIndex(q) + "+7,'DD Mon YYYY')";
            return "to_char(" + q + ",'Dy DD Mon YYYY')";
        case SliceDialect::MariaDB:
            if (frequency == "m") return "DATE_FORMAT(" + q + ",'%b %Y')";
            if (frequency == "w")
                return "DATE_FORMAT(DATE_ADD('2001-01-21', INTERVAL 7*" + weekIndex(q) + "+7 DAY),'%d %b %Y')";
            return "DATE_FORMAT(" + q + ",'%a %d %b %Y')";
        case SliceDialect::SQLite: {
            if (frequency == "m") return sqliteMonthAbbreviation(q) + "||' '||strftime('%Y'," + q + ")";
            if (frequency == "w") {
                const std::string sunday = "date(" + q + ",'weekday 0')";
                return "strftime('%d'," + sunday + ")||' '||" + sqliteMonthAbbreviation(sunday) +
                       "||' '||strftime('%Y'," + sunday + ")";
            }
            return "substr('SunMonTueWedThuFriSat',3*CAST(strftime('%w'," + q +
                   ") AS INTEGER)+1,3)||' '||strftime('%d'," + q + ")||' '||" + sqliteMonthAbbreviation(q) +
                   "||' '||strftime('%Y'," + q + ")";
        }
    }
    return {};
}

std::string SliceSql::AggregateFunctionForLabels(const std::string& strFieldName, const std::string& strFrequency,
                                                 bool blnWhereClauseOnly) {
    if (blnWhereClauseOnly && IsFrequencyOfTypeDateWithGrouping(strFrequency))
        return AggregateFunctionForIndex(strFieldName, strFrequency);
    const std::string q = QuoteName(strFieldName);
    if (strFrequency == "m" || strFrequency == "w" || strFrequency == "d") {
        if (s_.dialect == SliceDialect::Hsql)
            ShowAddOnMessage("cannot make aggregated date labels for OpenOffice", kAddOnBoxInformation, "");
        return dateLabels(q, strFrequency);
    }
    if (strFrequency == "a") return q;
    if (strFrequency.empty()) {
        const std::string prefix = pseudoPrefix(strFieldName);
        if (prefix.empty()) return q;
        if (blnWhereClauseOnly) return AggregateFunctionForIndex(strFieldName, strFrequency);
        return pseudoLabels(prefix, QuoteName(strFieldName.substr(prefix.size())));
    }
    unknownFrequency();
    return {};
}

std::string SliceSql::MakeSQL() {
    const bool percentages = s_.strCalcType == "expr2vars";
    if (!IsKnownCalculation(s_.strCalcType)) raiseError(5, UnknownCalculationMessage(s_.strCalcType));
    Expr2VarsQuery collation;
    if (percentages) collation = ExpressionsQuery(s_);

    const bool grouped = s_.strLabelsFreq != "a";
    const std::string table = QuoteTable(s_.strTable);
    const std::string index = AggregateFunctionForIndex(s_.strLabelsField, s_.strLabelsFreq);
    std::string labels;
    if (s_.strLabelsFreq == "a" || !AreLabelsDates(s_))
        labels = AggregateFunctionForLabels(s_.strLabelsField, s_.strLabelsFreq, false);
    else
        labels = s_.dialect == SliceDialect::Hsql ? index : "'date'";

    std::string data1, data2;
    if (percentages) {
        std::string texts[2];
        for (int k = 0; k < 2; ++k) {
            const std::string fn = collation.functions[k];
            if (LCase(fn) != "count" && LCase(fn) != "sum")
                raiseError(5,
                           "The percentage settings name the function \"" + fn + "\"; only count and sum are known.");
            const bool count = LCase(fn) == "count";
            const std::string field = QuoteName(collation.fields[k], true);
            texts[k] = grouped ? (count ? "Count(*)" : fn + "(" + field + ")") : (count ? "1" : field);
        }
        data2 = texts[1];
        if (collation.oneColumn) {
            data1 = data2;
            data2.clear();
        } else {
            data1 = texts[0];
        }
    } else if (LCase(s_.strCalcType) == "count") {
        data1 = grouped ? "Count(*)" : "1";
    } else {
        const std::string field = QuoteName(s_.strCalcField, true);
        data1 = grouped ? s_.strCalcType + "(" + field + ")" : field;
    }

    const auto g = [this](const std::string& alias, const std::string& expression) {
        return s_.blnGroupByAndOrderByMustUseAliases ? alias : expression;
    };
    std::string sql = "Select " + index + " as IndexField, " + labels + " as LabelsField, " + data1 + "  as DataField";
    if (!data2.empty()) sql += ", " + data2 + " as DataField2";
    if (percentages && !collation.selectClause.empty()) sql += ", " + collation.selectClause + " as ForAggregate";
    sql += "\r\nFrom " + table + "\r\n" + MakeWhereClause(s_) + "\r\n";
    if (grouped) {
        sql += "Group By " + g("IndexField", index);
        if (!AreLabelsDates(s_) && labels != index) sql += ", " + g("LabelsField", labels);
        if (percentages && !collation.groupByClause.empty()) sql += ", " + g("ForAggregate", collation.groupByClause);
        sql += "\r\n";
    }
    sql += "Order by ";
    if (!percentages && s_.strLabelsFreq.empty())
        sql += g("3", data1) + " DESC";
    else
        sql += g("1", index);
    return sql + " " + SQLTerminator();
}

}  // namespace vg::tapline
