// The SELECT statement of a sliced link and its two expression builders. The statement always
// delivers the columns IndexField (a point's sort key), LabelsField and DataField (and, for a
// percentage slicing, DataField2 and ForAggregate); dates are grouped by month ("m", key
// yyyymm), week ("w", weeks ending on Sundays counted from Sunday 21 January 2001) or day ("d",
// key yyyymmdd) in the functions of the source's own dialect.
#pragma once

#include <string>

#include "shared/database/logic/sql_dialect.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/slicing/slicing_settings.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// The dialect of the settings' source: Jet for an Access file or a workbook, HSQL for an office
// data source, otherwise the one of the database the connection string's driver reaches (the
// server dialect for any driver this system does not know).
db::Dialect ChooseSliceDialect(const SlicingSettings& s);

// The date field that a pseudo field ("_ByDaysOfWeek_" or "_ByMonthsOfYear_" and a date field's
// name) groups; any other name as it stands.
std::string FieldUnderPseudoField(const std::string& name);

// The calculations a slicing may name, compared ignoring case: the aggregates Sum, Avg, Count,
// Min and Max, and "expr2vars". Anything else is refused by MakeSQL.
bool IsKnownCalculation(const std::string& calcType);
// What is told of a calculation that is none of these.
std::string UnknownCalculationMessage(const std::string& calcType);

class SliceSql : public SlicingExpressions {
public:
    explicit SliceSql(const SlicingSettings& settings) : s_(settings) {}
    // The settings are read where they stand, so they must outlive the statement builder.
    explicit SliceSql(const SlicingSettings&& settings) = delete;

    // A field or table name as the dialect writes it; withForm turns a pseudo date field
    // ("_ByDaysOfWeek_..." or "_ByMonthsOfYear_...") into its index expression.
    std::string QuoteName(const std::string& name, bool withForm = false) const;
    // A table's name, always as one name of the dialect (never as an expression).
    std::string QuoteTable(const std::string& table) const;
    // A text as an SQL literal of the dialect (between single quotes, the quote doubled inside,
    // and a backslash where the dialect reads it as an escape).
    std::string QuoteText(const std::string& value) const;
    // A day key "yyyymmdd" as a date literal: #yyyy-mm-dd# on Jet, 'yyyy-mm-dd' elsewhere.
    std::string DayLiteral(const std::string& dayKey) const;

    std::string AggregateFunctionForIndex(const std::string& strFieldName, const std::string& strFrequency) override;
    std::string AggregateFunctionForLabels(const std::string& strFieldName, const std::string& strFrequency,
                                           bool blnWhereClauseOnly);
    // The whole statement. Error 5 for a calculation outside the known ones.
    std::string MakeSQL();

    const SlicingSettings& settings() const { return s_; }

private:
    const db::SqlDialect& dialect() const;

    const SlicingSettings& s_;
};

// "Please select the attribute type." for a frequency code the builders do not know.
inline constexpr const char* kUnknownFrequencyMessage = "Please select the attribute type.";

}  // namespace vg::tapline

#pragma GCC visibility pop
