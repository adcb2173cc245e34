/*
 * Builds the SELECT statement that reads a sliced chart's points in the SQL of the link's own
 * source. The dialect found by ChooseSliceDialect must stand in the settings before a SliceSql
 * works on them, because quoting, literals and date functions all come from its description.
 * MakeSQL first refuses an unknown calculation, then makes the index, label and data expressions
 * and joins them with the clause from MakeWhereClause. The builder keeps a reference to the
 * settings and no copy, so a change in them shows in the next text it makes.
 */
#include "tapline/slicing/slicing_sql.h"

#include "runtime/errors.h"
#include "runtime/strings.h"
#include "shared/addon_contract/addon_messages.h"
#include "shared/database/logic/sql_dialect.h"
#include "shared/database/logic/sql_text.h"
#include "shared/datalink/link_strings.h"
#include "tapline/slicing/drill_down.h"
#include "tapline/slicing/slicing_services.h"
#include "tapline/slicing/slicing_titles.h"

namespace vg::tapline {

namespace {

// These prefixes are part of the field names kept in stored slicing strings, so with another
// spelling here old charts would have their pseudo fields taken for ordinary columns.
constexpr const char* kDaysOfWeekPrefix = "_ByDaysOfWeek_";
constexpr const char* kMonthsOfYearPrefix = "_ByMonthsOfYear_";

// A text shorter than the prefix gives false without an error, since compare cuts the range at the
// end of the text.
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

}  // namespace

// The file-based sources are tested first; the connection string decides only when neither test
// holds. The source flags and the connection string must therefore be set before the call, as
// LoadSlicingIntoForm does.
db::Dialect ChooseSliceDialect(const SlicingSettings& s) {
    if (s.IsJet()) return db::Dialect::Access;
    if (s.blnDBIsOpenOfficeBase) return db::Dialect::OfficeBase;
    return datalink::DialectOfConnection(s.strConnectionString);
}

// "_ByDaysOfWeek_Sold" gives "Sold". A name without a prefix is cut at position 0 and so comes
// back whole.
std::string FieldUnderPseudoField(const std::string& name) { return name.substr(pseudoPrefix(name).size()); }

// The five aggregates match in any case, but "expr2vars" must be written exactly so, because
// MakeSQL and GetDataTitle compare it the same way.
bool IsKnownCalculation(const std::string& calcType) {
    const std::string c = LCase(calcType);
    return c == "sum" || c == "avg" || c == "count" || c == "min" || c == "max" || calcType == "expr2vars";
}

std::string UnknownCalculationMessage(const std::string& calcType) {
    return "The slicing settings name the calculation \"" + calcType +
           "\", which is none of Sum, Avg, Count, Min and Max; the chart can not be read with it.";
}

const db::SqlDialect& SliceSql::dialect() const { return db::DescriptionOf(s_.dialect); }

// The order of the tests matters: a pseudo field asked for withForm becomes an expression before
// anything is quoted, and a name with "(" goes to QuoteTable. QuoteTable hands back only names
// without "(", so the two methods can not call each other endlessly.
std::string SliceSql::QuoteName(const std::string& name, bool withForm) const {
    if (withForm && !pseudoPrefix(name).empty())
        return const_cast<SliceSql*>(this)->AggregateFunctionForIndex(name, "");
    // A field of the settings is a name, whatever a chart file put there: a "(" in it does not
    // make it SQL of its own, so that no stored name can bring a sub-select into the statement.
    if (name.find('(') != std::string::npos) return QuoteTable(name);
    // Where the dialect allows bare names, a plain name or one already in square brackets is
    // written as it stands.
    if (dialect().plainNamesBare &&
        (IsPlainSqlName(name) || (name.size() >= 2 && name.front() == '[' && name.back() == ']')))
        return name;
    // Unquoting comes first so that a name stored with its quotes does not get a second pair.
    return db::QuoteIdentifier(s_.dialect, db::UnquoteIdentifier(name));
}

std::string SliceSql::QuoteTable(const std::string& table) const {
    // A table named in a chart file is a name: a "(" in it does not make it SQL of its own.
    if (table.find('(') == std::string::npos) return QuoteName(table);
    // The name is quoted as it is, without the unquoting that QuoteName does.
    return db::QuoteIdentifier(s_.dialect, table);
}

// O'Neil becomes 'O''Neil'. In a dialect that reads the backslash as an escape, a value ending in
// one would otherwise take the closing quote into the text, so backslashes are doubled too.
std::string SliceSql::QuoteText(const std::string& value) const {
    const std::string inner = dialect().backslashEscapes ? Replace(value, "\\", "\\\\") : value;
    return "'" + Replace(inner, "'", "''") + "'";
}

// The key is cut by position: "20240315" gives 2024-03-15 between the dialect's quotes. Nothing
// checks the digits, and a key of fewer than six characters makes substr throw.
std::string SliceSql::DayLiteral(const std::string& dayKey) const {
    const std::string day = dayKey.substr(0, 4) + "-" + dayKey.substr(4, 2) + "-" + dayKey.substr(6, 2);
    const char quote = dialect().dates.literalQuote;
    return quote + day + quote;
}

// Gives the expression a point is sorted and grouped by. "m", "w" and "d" wrap the field in the
// dialect's key function, and "a" leaves it bare. With an empty frequency the field name decides:
// a pseudo field gives the number of the weekday or month, any other field stands for itself. An
// unknown code shows a message and returns an empty text.
std::string SliceSql::AggregateFunctionForIndex(const std::string& strFieldName, const std::string& strFrequency) {
    const db::DateFunctions& dates = dialect().dates;
    const std::string q = QuoteName(strFieldName);
    if (strFrequency == "m") return dates.monthKey(q);
    if (strFrequency == "w") return dates.weekKey(q);
    if (strFrequency == "d") return dates.dayKey(q);
    if (strFrequency == "a") return q;
    if (strFrequency.empty()) {
        const std::string prefix = pseudoPrefix(strFieldName);
        if (prefix.empty()) return q;
        // The column in the table has no prefix, so the prefix is cut off before the date field is
        // quoted.
        const std::string date = QuoteName(strFieldName.substr(prefix.size()));
        return prefix == kDaysOfWeekPrefix ? dates.dayOfWeek(date) : dates.monthOfYear(date);
    }
    unknownFrequency();
    return {};
}

// Gives the text shown for a point, or with blnWhereClauseOnly the expression a condition compares
// with. A condition on a date grouping or a pseudo field has to use the index expression, because
// it compares keys and not displayed names.
std::string SliceSql::AggregateFunctionForLabels(const std::string& strFieldName, const std::string& strFrequency,
                                                 bool blnWhereClauseOnly) {
    if (blnWhereClauseOnly && IsFrequencyOfTypeDateWithGrouping(strFrequency))
        return AggregateFunctionForIndex(strFieldName, strFrequency);
    const db::SqlDialect& d = dialect();
    const std::string q = QuoteName(strFieldName);
    if (strFrequency == "m" || strFrequency == "w" || strFrequency == "d") {
        // The message does not end the method; the label expression is still returned after it.
        // Conditions do not get here, as they left at the first test.
        if (!d.labelsDates)
            ShowAddOnMessage("cannot make aggregated date labels for OpenOffice", kAddOnBoxInformation, "");
        if (strFrequency == "m") return d.dates.monthLabel(q);
        return strFrequency == "w" ? d.dates.weekLabel(q) : d.dates.dayLabel(q);
    }
    if (strFrequency == "a") return q;
    if (strFrequency.empty()) {
        const std::string prefix = pseudoPrefix(strFieldName);
        if (prefix.empty()) return q;
        if (blnWhereClauseOnly) return AggregateFunctionForIndex(strFieldName, strFrequency);
        // Here label and index differ: for "_ByDaysOfWeek_Sold" the label is the day's name, while
        // the index is its number, which gives the points their order.
        const std::string date = QuoteName(strFieldName.substr(prefix.size()));
        return prefix == kDaysOfWeekPrefix ? d.dates.dayName(date) : d.dates.monthName(date);
    }
    unknownFrequency();
    return {};
}

// For table Orders, labels field Sold by "m" and Sum of Amount, the index is the month key of
// Sold, the label 'date' and the data Sum(Amount), grouped and ordered by the month key. With an
// empty frequency the points come largest value first instead.
std::string SliceSql::MakeSQL() {
    const bool percentages = s_.strCalcType == "expr2vars";
    // The calculation is written into the statement unquoted as a function name, so it must be
    // known before any text is built.
    if (!IsKnownCalculation(s_.strCalcType)) raiseError(5, UnknownCalculationMessage(s_.strCalcType));
    Expr2VarsQuery collation;
    if (percentages) collation = ExpressionsQuery(s_);

    // Only "a" reads every row as a point of its own. An empty frequency still groups, by the
    // label's value.
    const bool grouped = s_.strLabelsFreq != "a";
    const std::string table = QuoteTable(s_.strTable);
    const std::string index = AggregateFunctionForIndex(s_.strLabelsField, s_.strLabelsFreq);
    std::string labels;
    // Date groupings do not ask for a label expression: they select the constant 'date', or the
    // index again where the dialect makes no date labels.
    if (s_.strLabelsFreq == "a" || !AreLabelsDates(s_))
        labels = AggregateFunctionForLabels(s_.strLabelsField, s_.strLabelsFreq, false);
    else
        labels = dialect().labelsDates ? "'date'" : index;

    std::string data1, data2;
    if (percentages) {
        // Both functions are checked and both texts built, even when just one column is wanted.
        // Sum of Amount and count give "Sum(Amount)" and "Count(*)" when grouped, "Amount" and "1"
        // when each row is a point, since a single row counts as one.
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
        // With one column the second expression moves to DataField, and the emptied data2 keeps
        // DataField2 out of the statement.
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

    // Picks what Group By and Order by refer to: the alias (in Order by the column's position) or
    // the full expression repeated, as the settings demand.
    const auto g = [this](const std::string& alias, const std::string& expression) {
        return s_.blnGroupByAndOrderByMustUseAliases ? alias : expression;
    };
    std::string sql = "Select " + index + " as IndexField, " + labels + " as LabelsField, " + data1 + "  as DataField";
    if (!data2.empty()) sql += ", " + data2 + " as DataField2";
    if (percentages && !collation.selectClause.empty()) sql += ", " + collation.selectClause + " as ForAggregate";
    sql += "\r\nFrom " + table + "\r\n" + MakeWhereClause(s_) + "\r\n";
    if (grouped) {
        sql += "Group By " + g("IndexField", index);
        // A label that differs from the index, as with pseudo fields, must be grouped as well, or
        // the database would refuse it as a column that is neither grouped nor aggregated. The
        // constant 'date' needs no grouping.
        if (!AreLabelsDates(s_) && labels != index) sql += ", " + g("LabelsField", labels);
        if (percentages && !collation.groupByClause.empty()) sql += ", " + g("ForAggregate", collation.groupByClause);
        sql += "\r\n";
    }
    // Position 3 is DataField and 1 is IndexField, so the order of the selected columns must stay
    // as it is.
    sql += "Order by ";
    if (!percentages && s_.strLabelsFreq.empty())
        sql += g("3", data1) + " DESC";
    else
        sql += g("1", index);
    return sql + " " + SQLTerminator();
}

}  // namespace vg::tapline
