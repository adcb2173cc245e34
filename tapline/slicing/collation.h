// The percentage slicing ("expr2vars"): per label two variables X and Y, read from one field's
// entries (X the records of one entry, Y those of another, each counted or summed) or from two
// fields, and the chart's point X / (X + Y) * 100 (formula 1, "remainder") or X / Y * 100
// (formula 0, "total"). Its settings are kept in the slicing's calculation field as ten items,
// each ended by the character 127.
#pragma once

#include <string>
#include <vector>

#include "platform/components/value.h"
#include "runtime/basic_types.h"
#include "tapline/slicing/slicing_services.h"
#include "tapline/slicing/slicing_settings.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

struct Expr2VarsSettings {
    bool oneColumn = true;  // X and Y from the entries of one field
    std::string fields[2];
    std::string entries[2];
    std::string criteria[2];   // "=" or "<>"
    std::string functions[2];  // "count" or "sum"
    Long formula = 1;
};

// The settings read from the calculation field: a first item that is no number reads as one
// column, a last item that is no number as formula 1.
Expr2VarsSettings ReadExprSettings(const std::string& strCalcField);
std::string WriteExprSettings(const Expr2VarsSettings& e);

// The field the query groups the records of one column by (quoted for the source), "" for two
// columns.
std::string Expr2VarsSelectClause(const SlicingSettings& s, const Expr2VarsSettings& e);

// "% AAA of Region by Number Counted", or abbreviated "%AAA_of_Region-count".
std::string Expr2VarsDescription(const SlicingSettings& s, const Expr2VarsSettings& e, bool abbreviated);

// Turns the records of the query (index, label, data, entry or second data) into one point per
// index with its percentage as text ("" when its denominator is 0), largest first unless the
// labels are dates. On a failure (after its message) the records stay as they were and the error
// is raised, so that the fetch delivers no block.
void CollateRecords(const SlicingSettings& s, const Expr2VarsSettings& e, Value& records,
                    std::vector<std::string>& columnNames);

// Installs the query parts, the description and the collation into the slicing services.
void InstallCollation();

}  // namespace vg::tapline

#pragma GCC visibility pop
