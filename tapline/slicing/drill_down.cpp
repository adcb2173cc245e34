/*
 * Stores drill-down conditions and turns them, with the date range, into SQL and into words.
 * AddWhere brings shown names and date labels into the stored form of entries and period keys.
 * WhereSQL and WhereDescription read that text back through WhereClauseValue and branch on the
 * same comparison codes, so the two must agree on what a code means. MakeWhereClause joins the
 * conditions and the range into one clause. All of them share the condition list in the settings,
 * and WhereSQL also takes from the field types held there how a value is written.
 */
#include "tapline/slicing/drill_down.h"

#include <algorithm>
#include <cmath>

#include "platform/components/value_array.h"
#include "runtime/conversions.h"
#include "runtime/dates.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "tapline/attachment/date_labels.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/slicing/slicing_services.h"
#include "tapline/slicing/slicing_sql.h"
#include "tapline/slicing/slicing_titles.h"

namespace vg::tapline {

namespace {

const std::string kSeparator(1, kValueSeparator);

// An index below 0 or past the end raises error 9 here, so the readers below need no range test of
// their own.
const DrillDownCondition& conditionAt(const SlicingSettings& s, Integer i) {
    if (i < 0 || static_cast<std::size_t>(i) >= s.vstrWhereClauses.size()) raiseError(9);
    return s.vstrWhereClauses[static_cast<std::size_t>(i)];
}

EntryList valuesOf(const SlicingSettings& s, Integer i) {
    EntryList values;
    for (Integer k = 1; k <= WhereClauseNumberOfValues(s, i); ++k) values.push_back(WhereClauseValue(s, i, k));
    return values;
}

// Stands in a value list for the database null, which = and <> can not match; WhereSQL gives it an
// Is Null test instead.
bool isNullEntry(const std::string& v) { return LCase(v) == "(null)"; }

// A field that is not in the table's list gives "", which the callers treat like text: WhereSQL
// then quotes its values.
std::string fieldKind(const SlicingSettings& s, const std::string& field) {
    const Integer index = GetFieldIndexFromText(s, field);
    if (index < 0 || static_cast<std::size_t>(index) >= s.vstrAllFieldsType.size()) return {};
    return s.vstrAllFieldsType[static_cast<std::size_t>(index)];
}

struct RangeCode {
    bool negated = false, lowerEqual = false, upperEqual = false;
};

// The code must hold "r*", since both bounds are read from its place. An n in front negates, an e
// before "r*" includes the lower bound and an e after it the upper one: "ner*" is negated with
// only the lower bound included.
RangeCode rangeCode(const std::string& code) {
    const std::size_t p = code.find("r*");
    RangeCode r;
    r.negated = !code.empty() && code.front() == 'n';
    r.lowerEqual = code.substr(0, p).find('e') != std::string::npos;
    r.upperEqual = code.find('e', p + 2) != std::string::npos;
    return r;
}

// The comparisons that a condition may write between its field and each value, beyond "=",
// "<>", the ranges and "contains".
bool isComparisonOperator(const std::string& code) {
    const std::string c = LCase(Trim(code));
    return c == "<" || c == ">" || c == "<=" || c == ">=" || c == "like" || c == "not like";
}

// A day key "yyyymmdd" as its date; error 13 for anything else.
Date dayOfKey(const std::string& key) {
    bool digits = key.size() == 8;
    for (const char c : key) digits = digits && c >= '0' && c <= '9';
    if (!digits) raiseError(13, "The date range holds \"" + key + "\", which is no day written yyyymmdd");
    FormatDateLabel(key, "d", false);  // error 13 for a day the month does not have
    return DateSerial(std::stol(key.substr(0, 4)), std::stol(key.substr(4, 2)), std::stol(key.substr(6, 2)));
}

std::string dayKeyOf(Date date) { return DateLabelKey("d", Year(date), Month(date), Day(date)); }

// The month number of a label's month name, asking the user when the names do not hold it; 0
// when the user cancels.
Integer monthOfName(const SlicingSettings& s, const std::string& name) {
    // The names are searched as one text, three letters to a month, so a hit at place 1, 4 or 7
    // gives month 1, 2 or 3: (7 - 1) / 3 + 1 = 3.
    const Long p = InStr(LCase(s.strMonthNamesWhenCreated), LCase(name));
    if (p > 0) return static_cast<Integer>(std::lround((p - 1) / 3.0 + 1));
    for (;;) {
        const std::string answer = AskText(
            "Probably due to a programming mistake, I am unable to recognise the required month. "
            "Please enter the month number (1=January, 12=December) for the month '" +
                name + "'",
            "Month Number");
        if (answer.empty()) return 0;  // cancelled: nothing is stored
        // Rounded before the range test: 12.4 counts as 12, while 13 asks again.
        if (IsNumeric(answer)) {
            const double month = std::round(CDbl(answer));
            if (month >= 1 && month <= 12) return static_cast<Integer>(month);
        }
    }
}

// The key of a period label; "" when the user cancelled the month question.
std::string keyOfLabel(const SlicingSettings& s, std::string label, const std::string& frequency) {
    // The year ends each label form, so it is read before the weekday is cut off. "Thu 15 Mar
    // 2001" with d loses its first four characters and gives day 15 and Mar; "Mar 2001" with m
    // keeps day 1.
    std::string monthName, year = Right(label, 4);
    Integer day = 1;
    if (frequency == "m") {
        monthName = Left(label, 3);
    } else {
        if (frequency == "d") label = Mid(label, 5);
        day = static_cast<Integer>(Val(Left(label, 2)));
        monthName = Mid(label, 4, 3);
    }
    const Integer month = monthOfName(s, monthName);
    if (month == 0) return {};
    return DateLabelKey(frequency, static_cast<Integer>(Val(year)), month, day);
}

}  // namespace

void RefuseListBreakingText(const std::string& text, const std::string& what) {
    if (text.find_first_of("\t\r\n") != std::string::npos)
        raiseError(5, what + " \"" + ReplaceLineBreaksWithSpaces(Replace(text, "\t", " ")) +
                          "\" holds a TAB or a line break, which the slicing settings can not keep.");
}

bool AddWhere(SlicingSettings& s, const std::string& strFieldForWhere, const std::string& strValue,
              const std::string& strComparison, const std::string& strAggregate, Integer intEditWhereInsteadIndex) {
    // The texts are checked before anything is built, and s is changed only in the last step, so
    // an error or a cancelled question leaves the conditions as they were.
    RefuseListBreakingText(strFieldForWhere, "The field name");
    RefuseListBreakingText(strValue, "The value");
    RefuseListBreakingText(strComparison, "The comparison");
    RefuseListBreakingText(strAggregate, "The frequency");
    DrillDownCondition c{strFieldForWhere, strComparison, strValue, strAggregate};
    // Range bounds and period labels are no entries, so only plain values are translated. The
    // probe holds just this condition, because valuesOf can split a value text only when it stands
    // in settings. When no entries come back, the text stays as given.
    if (strAggregate.empty() && strComparison.find("r*") == std::string::npos) {
        SlicingSettings probe;
        probe.vstrWhereClauses = {c};
        if (const auto entries = ReadFieldEntriesFromAliases(s, valuesOf(probe, 0), strFieldForWhere, false)) {
            c.values.clear();
            for (const std::string& e : *entries) c.values += e + kSeparator;
        }
    }
    // A period condition holds a single key: what follows the first separator is dropped, and the
    // label before it becomes the key that WhereSQL compares.
    if (!strAggregate.empty() && IsFrequencyOfTypeDateWithGrouping(strAggregate)) {
        const std::string label = strValue.substr(0, strValue.find(kValueSeparator));
        c.values = keyOfLabel(s, label, strAggregate);
        if (c.values.empty()) return false;
    }
    if (intEditWhereInsteadIndex < 0)
        s.vstrWhereClauses.push_back(c);
    else if (static_cast<std::size_t>(intEditWhereInsteadIndex) < s.vstrWhereClauses.size())
        s.vstrWhereClauses[static_cast<std::size_t>(intEditWhereInsteadIndex)] = c;
    else
        raiseError(9);
    return true;
}

Integer WhereClauseNumberOfValues(const SlicingSettings& s, Integer intIndex) {
    std::string text = conditionAt(s, intIndex).values;
    // The last separator may be missing; adding it makes two values count as 2 either way, and an
    // empty text as 1. WhereClauseValue does the same, and the two must stay alike or valuesOf
    // would lose or invent a value.
    if (text.empty() || text.back() != kValueSeparator) text += kValueSeparator;
    Integer n = 0;
    for (const char c : text) n += c == kValueSeparator;
    return n;
}

std::string WhereClauseValue(const SlicingSettings& s, Integer intIndex, Integer intValueNumberFrom1) {
    std::string text = conditionAt(s, intIndex).values;
    if (text.empty() || text.back() != kValueSeparator) text += kValueSeparator;
    std::size_t start = 0;
    // Steps from separator to separator; a number past the last value, or below 1, runs off the
    // end and gives "".
    for (Integer k = 1;; ++k) {
        const std::size_t end = text.find(kValueSeparator, start);
        if (end == std::string::npos) return {};
        if (k == intValueNumberFrom1) return text.substr(start, end - start);
        start = end + 1;
    }
}

std::string WhereSQL(const SlicingSettings& s, Integer intIndex) {
    const DrillDownCondition& c = conditionAt(s, intIndex);
    SliceSql sql(s);
    const std::string& f = c.field;
    const std::string& r = c.frequency;
    // How a value is written: "'" a text literal, "#" a Jet date, "" a number.
    std::string quote = "'";
    const std::string kind = fieldKind(s, f);
    const bool currency = kind == "currency";
    if (kind == "number" || currency) quote.clear();

    std::string e;
    // A label is no number while a key is, so the first value tells which form is held. For a date
    // field a label is compared as quoted text with the label expression, and a key, in the other
    // branch, without quotes with the key expression.
    if (!r.empty() && InStr("mwd", r) > 0 && !IsNumeric(WhereClauseValue(s, intIndex, 1))) {
        e = sql.AggregateFunctionForLabels(f, r, false);  // a period label was stored, not its key
    } else {
        e = sql.AggregateFunctionForLabels(f, r, true);
        if (IsFrequencyOfTypeDateWithGrouping(r)) quote.clear();
    }
    // A date shown as it is ("a": every record its own point) is compared as a date.
    if (r == "a") quote = std::string(1, db::DescriptionOf(s.dialect).dates.literalQuote);
    const auto literal = [&](const std::string& value) {
        if (quote.empty()) return StripNumberText(Value(value));
        if (quote == "#") return "#" + Replace(value, "#", "") + "#";
        return sql.QuoteText(currency ? StripNumberText(Value(value)) : value);
    };

    const std::string& code = c.comparison;
    std::string prefix;
    bool negated = false;
    if (code == "=" || code == "<>") {
        prefix = e + code;
        negated = code == "<>";
    } else if (code.find("r*") != std::string::npos) {
        const RangeCode range = rangeCode(code);
        const std::string lower = WhereClauseValue(s, intIndex, 1), upper = WhereClauseValue(s, intIndex, 2);
        const std::string l = literal(lower), u = literal(upper);
        // Negating turns the comparisons outward: for a number field with 3 and 9, both included,
        // this gives ( e<=3 OR e>=9 ), and the plain range below ( 3<=e AND e<=9 ).
        if (range.negated)
            return "( " + e + "<" + (range.lowerEqual ? "=" : "") + l + " OR " + e + ">" +
                   (range.upperEqual ? "=" : "") + u + " )";
        const std::string lowerPart = l + "<" + (range.lowerEqual ? "=" : "") + e;
        const std::string upperPart = e + "<" + (range.upperEqual ? "=" : "") + u;
        if (!lower.empty() && !upper.empty()) return "( " + lowerPart + " AND " + upperPart + " )";
        if (!lower.empty()) return lowerPart;
        if (!upper.empty()) return upperPart;
        return {};
    } else if (code == "contains") {
        return db::DescriptionOf(s.dialect).contains(e, sql.QuoteText(WhereClauseValue(s, intIndex, 1)));
    } else {
        if (!isComparisonOperator(code))
            raiseError(5, "The drill-down condition on \"" + f + "\" holds the comparison \"" + code +
                              "\", which slicing does not know.");
        prefix = e + " " + code + " ";
    }

    if (!r.empty()) return prefix + literal(WhereClauseValue(s, intIndex, 1));
    EntryList values = valuesOf(s, intIndex);
    bool null = false;
    if (!values.empty() && isNullEntry(values.back())) {
        null = true;
        values.pop_back();
    }
    // Values to leave out must be joined by AND: with OR, a record equal to one of two values
    // would still differ from the other and pass.
    const std::string joiner = negated ? " AND " : " OR ";
    const std::size_t counted = values.size();
    std::string out = counted > 1 ? "(" : "";
    for (std::size_t k = 0; k < counted; ++k) {
        if (isNullEntry(values[k])) {
            null = true;
            continue;
        }
        out += prefix + literal(values[k]);
        if (k + 1 < counted) out += joiner;
    }
    if (counted > 1) out += ")";
    // The null test is added outside the list with the same joiner: North and (null) under = give
    // (e='North' OR (e Is Null)), under <> (e<>'North' AND (e Is Not Null)); (null) alone gives
    // just the test.
    if (null) {
        if (counted > 0) out = "(" + out + joiner;
        out += "(" + e + " Is " + (negated ? "Not " : "") + "Null)";
        if (counted > 0) out += ")";
    } else if (negated) {
        // In SQL a comparison with null is not true, so <> alone would also drop the records
        // without a value. As null was not among the values to leave out, they are let back in.
        out = "(" + out + " OR (" + e + " Is Null))";
    }
    return out;
}

bool DateRangeRestrictsRecords(const SlicingSettings& s) {
    return !s.strDateRangeField.empty() &&
           (!s.strDateRangeFrom.empty() || (!s.strDateRangeTo.empty() && s.strDateRangeTo != "(current)"));
}

std::string DateRangeWhereClause(const SlicingSettings& s) {
    if (!DateRangeRestrictsRecords(s)) return {};
    const SliceSql sql(s);
    const std::string q = sql.QuoteName(s.strDateRangeField);
    std::string out;
    // Reading the key into a day and writing it back makes a malformed one raise error 13 here and
    // not in the database.
    if (!s.strDateRangeFrom.empty()) out = sql.DayLiteral(dayKeyOf(dayOfKey(s.strDateRangeFrom))) + "<=" + q;
    if (!s.strDateRangeTo.empty() && s.strDateRangeTo != "(current)") {
        if (!out.empty()) out += " AND ";
        // Below the next day instead of up to the day itself, so records with a time on the last
        // day stay in: a range to 20010331 asks for dates before 1 April 2001.
        out += q + "<" + sql.DayLiteral(dayKeyOf(DateAddDays(dayOfKey(s.strDateRangeTo), 1)));
    }
    return out.empty() ? out : "( " + out + " )";
}

std::string MakeWhereClause(const SlicingSettings& s) {
    std::string w;
    for (std::size_t i = 0; i < s.vstrWhereClauses.size(); ++i) {
        if (i == 0) w = "Where ";
        w += WhereSQL(s, static_cast<Integer>(i));
        if (i + 1 < s.vstrWhereClauses.size()) w += "  AND\r\n";
    }
    const std::string range = DateRangeWhereClause(s);
    if (!range.empty()) {
        if (!w.empty())
            w += "  AND\r\n";
        else
            w = "Where ";
        w += range;
    }
    return w;
}

std::string WhereDescription(const SlicingSettings& s, Integer intIndex, bool blnUseAbbreviations) {
    const DrillDownCondition& c = conditionAt(s, intIndex);
    const std::string sep = blnUseAbbreviations ? "_" : " ";
    const std::string& code = c.comparison;
    const bool range = code.find("r*") != std::string::npos;
    const std::string n = ReplaceFieldNameWithAlias(s, c.field, blnUseAbbreviations, !range && code != "contains");
    const std::string kind = fieldKind(s, c.field);

    std::string prefix;
    if (code == "=" || code == "<>") {
        if (!(n.empty() && code == "=")) {
            prefix = n;
            if (kind == "number" || kind == "currency")
                prefix += code;
            else if (code == "=")
                prefix += "=";
            else
                prefix += (n.empty() ? "" : sep) + "not" + sep;
        }
    } else if (range) {
        const RangeCode rc = rangeCode(code);
        const auto shown = [](const std::string& v) { return IsNumeric(v) ? CStr(CDbl(v)) : v; };
        const std::string l = shown(WhereClauseValue(s, intIndex, 1)), u = shown(WhereClauseValue(s, intIndex, 2));
        if (rc.negated)
            return n + "<" + (rc.lowerEqual ? "=" : "") + l + sep + "or" + sep + ">" + (rc.upperEqual ? "=" : "") + u;
        std::string out;
        // Builds the range round the name, as in 3<=Qty<=9; without a lower bound it starts at the
        // name, as in Qty<=9.
        if (!l.empty()) out += l + "<" + (rc.lowerEqual ? "=" : "");
        out += n;
        if (!u.empty()) out += std::string("<") + (rc.upperEqual ? "=" : "") + u;
        return out;
    } else if (code == "contains") {
        const std::string v = WhereClauseValue(s, intIndex, 1);
        return n + sep + (blnUseAbbreviations ? "c_" + v : "contains '" + v + "'");
    } else {
        prefix = n + sep + code + sep;
    }

    if (c.frequency == "w" && !blnUseAbbreviations) prefix += "w/e ";
    if (!c.frequency.empty()) {
        // Every record its own point: the date stands as it was chosen.
        if (c.frequency == "a") return prefix + WhereClauseValue(s, intIndex, 1);
        return prefix + FormatDateLabel(WhereClauseValue(s, intIndex, 1), c.frequency, true);
    }
    EntryList values = valuesOf(s, intIndex);
    bool null = false;
    if (!values.empty() && isNullEntry(values.back())) {
        null = true;
        values.pop_back();
    }
    EntryList shown = values;
    // Aliases are asked for the full list, including a null taken off above, so place k still
    // names value k; the loop ends with the shorter list and does not show that extra name.
    if (const auto aliases = ReadAliasesForFieldEntries(s, valuesOf(s, intIndex), c.field, blnUseAbbreviations))
        shown = *aliases;
    const std::string joiner = blnUseAbbreviations ? "_" : ", ";
    std::string out;
    for (std::size_t k = 0; k < values.size() && k < shown.size(); ++k) {
        if (isNullEntry(values[k])) {
            null = true;
            continue;
        }
        if (!out.empty()) out += joiner;
        out += shown[k];
    }
    if (null) {
        std::string nullText = "(NULL)";
        const auto named = ReadAliasesForFieldEntries(s, {"(NULL)"}, c.field, blnUseAbbreviations);
        if (named && !named->empty()) nullText = named->front();
        out += (out.empty() ? "" : joiner) + nullText;
    }
    return prefix + out;
}

std::string Inp(std::string& a) { return PopTabField(a); }

void MakeFieldAbbreviations(SlicingSettings& s) {
    const auto& names = s.vstrAllFieldsForTable;
    std::size_t longest = 0;
    for (const std::string& n : names) longest = std::max(longest, n.size());
    const auto& abbreviate = slicingServices().abbreviateName;
    // Without an installed abbreviateName, or with no name of three or more characters, the loop
    // does not run and the full names are used. Each width is tried on all names, because one
    // clash spoils the whole set.
    for (std::size_t w = 3; abbreviate && w <= longest; ++w) {
        std::vector<std::string> shortForms, lowered;
        for (const std::string& n : names) {
            shortForms.push_back(abbreviate(n, static_cast<Integer>(w)));
            lowered.push_back(LCase(shortForms.back()));
        }
        // Sorting the lowered copies puts equal forms side by side for adjacent_find; shortForms
        // keeps the table's order, so that place k still belongs to field k.
        std::sort(lowered.begin(), lowered.end());
        if (std::adjacent_find(lowered.begin(), lowered.end()) == lowered.end()) {
            s.strFieldAbbreviations = shortForms;
            return;
        }
    }
    s.strFieldAbbreviations = names;
}

bool IsOnlyDateField(const SlicingSettings& s, const std::string& field) {
    const Integer index = GetFieldIndexFromText(s, field);
    if (index < 0 || fieldKind(s, field) != "date") return false;
    for (std::size_t i = 0; i < s.vstrAllFieldsType.size(); ++i)
        if (static_cast<Integer>(i) != index && s.vstrAllFieldsType[i] == "date") return false;
    return true;
}

}  // namespace vg::tapline
