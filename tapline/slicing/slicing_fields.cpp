#include "tapline/slicing/slicing_fields.h"

#include <algorithm>

#include "runtime/strings.h"
#include "shared/database/logic/sql_text.h"
#include "tapline/slicing/collation.h"
#include "tapline/slicing/drill_down.h"
#include "tapline/slicing/slicing_sql.h"

namespace vg::tapline {

std::vector<std::string> FieldsTheSlicingReads(const SlicingSettings& s) {
    // Labels and drill-downs by entries group a pseudo field by its date field; with a date
    // frequency the name is read as it stands.
    const auto byEntries = [](const std::string& field, const std::string& frequency) {
        return frequency.empty() ? FieldUnderPseudoField(field) : field;
    };
    std::vector<std::string> fields{byEntries(s.strLabelsField, s.strLabelsFreq)};
    if (s.strCalcType == "expr2vars") {
        // One column: the records of both variables are told apart by the first field's entries,
        // and the second variable's function reads its field; two columns: each its own.
        const Expr2VarsSettings e = ReadExprSettings(s.strCalcField);
        if (e.oneColumn) fields.push_back(FieldUnderPseudoField(e.fields[0]));
        for (int k = e.oneColumn ? 1 : 0; k < 2; ++k)
            if (LCase(e.functions[k]) != "count") fields.push_back(FieldUnderPseudoField(e.fields[k]));
    } else if (LCase(s.strCalcType) != "count") {
        fields.push_back(FieldUnderPseudoField(s.strCalcField));
    }
    if (DateRangeRestrictsRecords(s)) fields.push_back(s.strDateRangeField);
    for (const DrillDownCondition& c : s.vstrWhereClauses) fields.push_back(byEntries(c.field, c.frequency));
    return fields;
}

std::optional<std::string> FieldTheTableLacks(const SlicingSettings& s, const std::vector<std::string>& fields) {
    // The pseudo fields listed after each date field are no columns of the table.
    std::vector<std::string> columns;
    for (const std::string& field : fields)
        if (FieldUnderPseudoField(field) == field) columns.push_back(field);
    const bool exact = db::DescriptionOf(s.dialect).nameCaseMatters;
    const auto same = [exact](const std::string& a, const std::string& b) {
        return exact ? a == b : LCase(a) == LCase(b);
    };
    for (const std::string& field : FieldsTheSlicingReads(s)) {
        // The statement may name a field in the quotes it was stored in.
        const std::string bare = db::UnquoteIdentifier(field);
        const bool listed = std::any_of(columns.begin(), columns.end(), [&](const std::string& column) {
            return same(column, field) || same(column, bare);
        });
        if (!listed) return field;
    }
    return std::nullopt;
}

std::string MissingFieldMessage(const std::string& field, const std::string& table) {
    return "The slicing settings name the field \"" + field + "\", which the table \"" + table +
           "\" does not have; the chart keeps the data it holds.";
}

}  // namespace vg::tapline
