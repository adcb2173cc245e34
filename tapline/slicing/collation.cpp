/*
 * Turns fetched records into percentages, one point for each label, for charts that compare two
 * expressions. The expressions are packed into one text, which ReadExprSettings and
 * WriteExprSettings take apart and put together; from them come the extra SELECT clause, the
 * wording of the title and the calculation. CollateRecords takes records of four columns (index,
 * label, value, then entry or second value) and replaces them with three: index, label,
 * percentage. InstallCollation hands these steps to the slicing services as functions that unpack
 * the text at each call, so no state is kept between them.
 */
#include "tapline/slicing/collation.h"

#include <algorithm>
#include <optional>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "shared/addon_contract/addon_messages.h"
#include "tapline/attachment/attachment_services.h"
#include "tapline/slicing/drill_down.h"
#include "tapline/slicing/slicing_sql.h"
#include "tapline/slicing/slicing_titles.h"

namespace vg::tapline {

namespace {

// Marks the failures whose message has already been shown; the handler in CollateRecords tells
// them by this number.
constexpr int kCollationFailed = 5;

std::string cellText(const Value& cell) { return cell.isNull() || cell.isEmpty() ? std::string() : cell.toText(); }

// No number is kept apart from 0, so that callers can decide whether a gap is skipped, counted as
// 0 or sorted last.
std::optional<double> numberOf(const Value& cell) {
    if (cell.isNull() || cell.isEmpty()) return std::nullopt;
    const std::string text = cell.toText();
    if (!IsNumeric(text)) return std::nullopt;
    return CDbl(text);
}

[[noreturn]] void failWith(const std::string& message, int buttons) {
    ShowAddOnMessage(message, buttons, "");
    raiseError(kCollationFailed, message);
}

void showNullEntries(const SlicingSettings& s) {
    const std::string& d = s.strLabelsField;
    const std::string& t = s.strTable;
    ShowTimedMessage(
        "The Date Field '" + d + "' of table '" + t + "' contains null entries. These will be ignored.\r\n\r\n" +
            "To prevent this message box from appearing in future for the above table and date field, please " +
            "click on the 'Don't Show Again' box below.\r\n\r\n" +
            "(This message box will automatically hide itself after 1 minute.)",
        "Null entries in data");
}

// The points sorted by their percentage, largest first; equal ones keep their order, and a point
// without a percentage comes after every point that has one.
void sortDescending(std::vector<std::vector<Value>>& points) {
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) {
        const auto x = numberOf(a[2]), y = numberOf(b[2]);
        // Two points without a percentage must compare as equal, false both ways, or the sort's
        // ordering rule would be broken. Percentages 20, blank, 50 come out as 50, 20, blank.
        if (!x) return false;
        if (!y) return true;
        return *x > *y;
    });
}

// A count is named without its field; a function other than count and sum gives no name.
std::string variableName(const SlicingSettings& s, const std::string& function, const std::string& field,
                         bool abbreviated) {
    const std::string f = LCase(function);
    if (f == "count") return abbreviated ? "count" : "Number Counted";
    if (f == "sum") return ReplaceFieldNameWithAlias(s, field, abbreviated, false);
    return "";
}

}  // namespace

// The parts are read in the order WriteExprSettings puts them, so both must change together. A
// text without a numeric first part is taken as one column, and one without a numeric formula as
// formula 1.
Expr2VarsSettings ReadExprSettings(const std::string& strCalcField) {
    std::string rest = Replace(strCalcField, std::string(1, kValueSeparator), "\t");
    Expr2VarsSettings e;
    const std::string first = Inp(rest);
    e.oneColumn = IsNumeric(first) ? CDbl(first) != 0 : true;
    for (std::string* pair : {e.fields, e.entries, e.criteria, e.functions}) {
        pair[0] = Inp(rest);
        pair[1] = Inp(rest);
    }
    const std::string formula = Inp(rest);
    e.formula = IsNumeric(formula) ? static_cast<Long>(CDbl(formula)) : 1;
    return e;
}

// Ten parts, each closed by the separator, the last one included: the column flag, four pairs and
// the formula.
std::string WriteExprSettings(const Expr2VarsSettings& e) {
    const std::string end(1, kValueSeparator);
    std::string out = std::string(e.oneColumn ? "-1" : "0") + end;
    for (const std::string* pair : {e.fields, e.entries, e.criteria, e.functions}) out += pair[0] + end + pair[1] + end;
    return out + std::to_string(e.formula) + end;
}

// With one column the rows must be told apart by the entry of the first field; with two columns
// both values stand in the same row and nothing more is selected.
std::string Expr2VarsSelectClause(const SlicingSettings& s, const Expr2VarsSettings& e) {
    if (!e.oneColumn) return "";
    return SliceSql(s).QuoteName(e.fields[0], true);
}

// Without aliases, entry East of Region with the sum of Sales reads "% East of Region by Sales",
// or "% Not East of Region by Sales" for "<>". Two summed columns Sales and Costs read "% Sales of
// Sales and Costs" for formula 1 and "% Sales of Costs" otherwise.
std::string Expr2VarsDescription(const SlicingSettings& s, const Expr2VarsSettings& e, bool abbreviated) {
    const std::string sep = abbreviated ? "_" : " ";
    std::string text = abbreviated ? "%" : "% ";
    if (e.oneColumn) {
        if (e.criteria[0] == "<>") text += "Not" + sep;
        const auto names = ReadAliasesForFieldEntries(s, EntryList{e.entries[0]}, e.fields[0], abbreviated);
        text += names && !names->empty() ? names->front() : e.entries[0];
        const std::string field = ReplaceFieldNameWithAlias(s, e.fields[0], abbreviated, true);
        // An empty field name drops the "of" along with it.
        if (!field.empty()) text += sep + "of" + sep + field;
        const std::string f = LCase(e.functions[0]);
        if (f == "count")
            text += abbreviated ? "-count" : " by Number Counted";
        else if (f == "sum")
            text += (abbreviated ? "-" : " by ") + ReplaceFieldNameWithAlias(s, e.fields[1], abbreviated, false);
        return text;
    }
    text += variableName(s, e.functions[0], e.fields[0], abbreviated) + sep + "of" + sep;
    if (e.formula == 1) text += variableName(s, e.functions[0], e.fields[0], abbreviated) + sep + "and" + sep;
    return text + variableName(s, e.functions[1], e.fields[1], abbreviated);
}

// With criteria "=" and "<>" both on East, a label with the rows East 30 and West 70 has the
// totals 30 and 70. Formula 1 gives 30 / (30 + 70) * 100 = 30, formula 0 gives 30 / 70 * 100,
// about 42.86.
void CollateRecords(const SlicingSettings& s, const Expr2VarsSettings& e, Value& records,
                    std::vector<std::string>& columnNames) {
    if (!records.isArray() || records.array().dimensions() != 2 || columnNames.empty() || columnNames.front().empty())
        return;
    const ValueArray& a = records.array();
    // Four columns are expected, numbered 0 to 3. This stands outside the try block, and its
    // message is shown once.
    if (a.upper(1) != 3) failWith("CollateData: Unexpected data columns", kAddOnBoxExclamation);
    try {
        const bool byEntry = LCase(s.strLabelsFreq) != "a";
        std::vector<std::vector<Value>> points;
        bool nullWarned = false;
        for (Long r = a.lower(2); r <= a.upper(2); ++r) {
            if (a.at(0, r).isNull()) {
                if (!nullWarned) showNullEntries(s);
                nullWarned = true;
                continue;
            }
            Long last = r;
            double total[2] = {0, 0};
            if (!e.oneColumn) {
                // With two columns a missing value counts as 0 and the point is kept.
                total[0] = numberOf(a.at(2, r)).value_or(0);
                total[1] = numberOf(a.at(3, r)).value_or(0);
            } else {
                if (byEntry) {
                    const std::string index = cellText(a.at(0, r));
                    // Only neighbouring rows are gathered, so the records must arrive ordered by
                    // index; the same index further down would start a second point. The bound is
                    // tested first, which keeps last + 1 inside the array.
                    while (last < a.upper(2) && !a.at(0, last + 1).isNull() && cellText(a.at(0, last + 1)) == index)
                        ++last;
                }
                for (Long k = r; k <= last; ++k) {
                    const Value entry = a.at(3, k);
                    const auto value = numberOf(a.at(2, k));
                    // A row without an entry or a numeric value adds to neither total.
                    if (entry.isNull() || !value) continue;
                    for (int v = 0; v < 2; ++v) {
                        const std::string& criterion = e.criteria[v];
                        if (criterion != "=" && criterion != "<>")
                            failWith("CollateData: Criterion '" + criterion + "' is not supported in this version.",
                                     kAddOnBoxInformation);
                        const bool same = cellText(entry) == e.entries[v];
                        // Adds on a match for "=" and on a mismatch for "<>". The texts must agree
                        // exactly, and one row may add to both totals.
                        if (same == (criterion == "=")) total[v] += *value;
                    }
                }
            }
            // Stays an empty text when the divisor is 0, which sorts such a point last.
            Value percentage{std::string()};
            const double x = total[0], y = total[1];
            if (e.formula == 1) {
                if (x + y != 0) percentage = Value(CStr(x / (x + y) * 100));
            } else if (e.formula == 0) {
                if (y != 0) percentage = Value(CStr(x / y * 100));
            } else {
                failWith("CollateData: unknown formula reference " + std::to_string(e.formula), kAddOnBoxOk);
            }
            // The index and label come from the last row of the group.
            points.push_back({a.at(0, last), a.at(1, last), percentage});
            // The loop's own step then goes on to the first row of the next group.
            r = last;
        }
        // Date labels keep the order of the records; other labels are ranked by size.
        if (!AreLabelsDates(s)) sortDescending(points);
        // Without points the array still has one row, as the upper bound is max(0, 1) - 1 = 0.
        ValueArray result(ValueType::vbVariant, 0, 2, 0, std::max<Long>(static_cast<Long>(points.size()), 1) - 1);
        for (std::size_t p = 0; p < points.size(); ++p)
            for (Long c = 0; c <= 2; ++c) result.set(c, static_cast<Long>(p), points[p][static_cast<std::size_t>(c)]);
        // Replaced only at the end: a failure above leaves the records as they were, and the
        // reference a must not be used from here on.
        records = Value(std::move(result));
        columnNames.resize(3);
    } catch (const BasicError& err) {
        // Other errors get their message here; both kinds go on to the caller.
        if (err.number() == kCollationFailed) throw;
        ShowTimedMessage("Error in Collate Data:\r\n" + std::to_string(err.number()) + ": " + err.description() +
                             "\r\n\r\n(This message box will hide itself after 1 minute.)",
                         "Error collating to data");
        throw;
    }
}

void InstallCollation() {
    SlicingServices& services = slicingServices();
    services.expressionsQuery = [](const SlicingSettings& s) {
        const Expr2VarsSettings e = ReadExprSettings(s.strCalcField);
        Expr2VarsQuery q;
        q.oneColumn = e.oneColumn;
        for (int k = 0; k < 2; ++k) {
            q.fields[k] = e.fields[k];
            q.functions[k] = e.functions[k];
        }
        // The same clause serves for selecting and grouping, so each entry comes back in rows of
        // its own. Entries and criteria are not part of the query; CollateRecords applies them to
        // the fetched rows.
        q.selectClause = q.groupByClause = Expr2VarsSelectClause(s, e);
        return q;
    };
    services.expressionsDescription = [](const SlicingSettings& s, bool abbreviated) {
        return Expr2VarsDescription(s, ReadExprSettings(s.strCalcField), abbreviated);
    };
    services.collate = [](const SlicingSettings& s, Value& records, std::vector<std::string>& columnNames) {
        CollateRecords(s, ReadExprSettings(s.strCalcField), records, columnNames);
    };
}

}  // namespace vg::tapline
