/*
 * Takes stored SQL text apart and checks data-field counts against a chart type, without keeping
 * state between calls. SqlAfterPartOfClause finds the outermost FROM, steps over the table name
 * and cuts at the terminator; its scans share pastQuoted, so a keyword or ";" inside a quoted name
 * is not seen. The chart functions work on the link: DataFieldCountProblem reads it, while
 * GuessChartTypeFromDataFields and CheckChartTypeChoice write the type, the sub-group size or the
 * Pareto number into it.
 */
#include "tapline/wizard/logic/step_checks.h"

#include <cctype>

#include "runtime/number_text.h"

namespace vg::tapline {

namespace {

constexpr Integer kTrendOrCusumBelow = -5;
constexpr Integer kMostParetoFields = 18;

// The cast is needed because std::isspace is undefined for a negative value, which a byte above
// 127 has where char is signed.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The position just past a quoted or bracketed name that opens at i (its closing character
// doubled inside stands for itself); the text's end when it never closes.
std::size_t pastQuoted(const std::string& text, std::size_t i) {
    const char close = text[i] == '[' ? ']' : text[i];
    for (std::size_t j = i + 1; j < text.size(); ++j) {
        if (text[j] != close) continue;
        // In [a]]b] the "]" at 2 is followed by another, so both are passed over and the name
        // closes at 5; the result is 6.
        if (j + 1 < text.size() && text[j + 1] == close) {
            ++j;
            continue;
        }
        return j + 1;
    }
    return text.size();
}

bool opensQuoted(char c) { return c == '[' || c == '"' || c == '\'' || c == '`'; }

bool isFromAt(const std::string& text, std::size_t i) {
    if (i + 4 > text.size()) return false;
    for (std::size_t k = 0; k < 4; ++k)
        if (std::tolower(static_cast<unsigned char>(text[i + k])) != "from"[k]) return false;
    // A letter, digit or underscore on either side rules the match out, so neither DateFrom nor
    // from_date counts as the keyword.
    const bool startsWord = i == 0 || !isWordChar(text[i - 1]);
    const bool endsWord = i + 4 == text.size() || !isWordChar(text[i + 4]);
    return startsWord && endsWord;
}

// The position of the FROM keyword of the outermost select, or npos.
std::size_t fromKeyword(const std::string& sql) {
    int depth = 0;
    for (std::size_t i = 0; i < sql.size();) {
        const char c = sql[i];
        if (opensQuoted(c)) {
            i = pastQuoted(sql, i);
            continue;
        }
        if (c == '(') ++depth;
        // A ")" without its "(" is ignored; a negative depth would hide a FROM that follows it.
        if (c == ')' && depth > 0) --depth;
        if (depth == 0 && isFromAt(sql, i)) return i;
        ++i;
    }
    return std::string::npos;
}

std::string trimmed(const std::string& text) {
    std::size_t first = 0, last = text.size();
    while (first < last && isSpace(text[first])) ++first;
    while (last > first && isSpace(text[last - 1])) --last;
    return text.substr(first, last - first);
}

// The text up to the first ";" outside quotes and brackets.
std::string beforeTerminator(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        if (opensQuoted(text[i])) {
            i = pastQuoted(text, i);
            continue;
        }
        if (text[i] == ';') return text.substr(0, i);
        ++i;
    }
    return text;
}

}  // namespace

std::string SqlAfterPartOfClause(const std::string& sql) {
    const std::size_t from = fromKeyword(sql);
    if (from == std::string::npos) return "";
    std::size_t i = from + 4;
    while (i < sql.size() && isSpace(sql[i])) ++i;
    // The table's name: one bracketed or quoted name, or a word up to a blank.
    if (i < sql.size() && opensQuoted(sql[i])) {
        i = pastQuoted(sql, i);
    } else {
        while (i < sql.size() && !isSpace(sql[i]) && sql[i] != ';') ++i;
    }
    // When the text ends with the table name, i equals sql.size() and substr gives an empty
    // string. For "select a from t;" the rest is ";", which beforeTerminator cuts to nothing.
    return trimmed(beforeTerminator(sql.substr(i)));
}

std::string DataFieldCountProblem(const clsData& link, Integer marked) {
    if (!link.IsDataIn) return "";
    Integer minimum = 1, maximum = 1;
    // A Pareto number comes before the chart type. With 5 categories the chart takes 5 or 6
    // fields, the sixth for a sample size; a p or u chart needs that field, so it takes exactly 6.
    if (link.ParetoNumber > 0) {
        minimum = link.ParetoNumber;
        maximum = static_cast<Integer>(link.ParetoNumber + 1);
        if (link.CType == kPChart || link.CType == kUChart) minimum = maximum;
    } else if (link.CType < kTrendOrCusumBelow) {
        minimum = maximum = 1;
    } else if (link.CType == kUChart || link.CType == kPChart) {
        minimum = maximum = 2;
    } else if (link.CType == kSubGroupChart) {
        minimum = maximum = link.SubGroupSampeSize;
    }
    if (marked >= minimum && marked <= maximum) return "";
    // The maximum is either the minimum or one more, so "either ... or" names the whole range.
    const std::string count =
        minimum == maximum ? CStr(Long{minimum}) : "either " + CStr(Long{minimum}) + " or " + CStr(Long{maximum});
    return "Please select " + count + " fields to match the data in the current chart.";
}

void GuessChartTypeFromDataFields(clsData& link, Integer fieldsChosen) {
    // The order decides: multiple-chart making wins even when all twenty fields are filled. Two to
    // nineteen fields, filled from the first on, match no branch and leave the type alone.
    if (link.blnUseForMultipleMake) {
        link.CType = kSingleChart;
    } else if (!link.ExDataChartFields[19].empty()) {
        link.CType = kSubGroupChart;
        link.SubGroupSampeSize = fieldsChosen;
    } else if (link.ExDataChartFields[1].empty()) {
        link.CType = kSingleChart;
    }
}

Integer DataFieldsInUse(const clsData& link, Integer count) {
    // Fields after a gap are not counted: with 0, 1 and 3 filled the result is 2.
    for (Integer i = 0; i < count; ++i)
        if (link.ExDataChartFields[i].empty()) return i;
    return count;
}

std::string CheckChartTypeChoice(const ChartTypeChoice& choice, Integer fieldsInUse, clsData& link) {
    const auto chosen = [&](int option) { return choice.option[static_cast<std::size_t>(option)]; };
    if (!chosen(kChartTypeSubGroup) && !chosen(kChartTypeP) && !chosen(kChartTypeU) && !chosen(kChartTypeOther))
        return "Please select one of the chart type options.";
    const bool threeOrMore = !link.ExDataChartFields[2].empty();
    if (chosen(kChartTypeSubGroup)) {
        if (choice.pareto) return "Pareto not available for sub-group data.";
        // DataFieldCountProblem looks at the Pareto number before the type, so one left from an
        // earlier choice would override the sub-group size.
        link.ParetoNumber = 0;
        link.CType = kSubGroupChart;
        link.SubGroupSampeSize = fieldsInUse;
    } else if (chosen(kChartTypeP) || chosen(kChartTypeU)) {
        link.CType = chosen(kChartTypeP) ? kPChart : kUChart;
        if (choice.pareto && !threeOrMore) return "There are not enough fields for pareto analysis.";
        if (!choice.pareto && threeOrMore) return "There are too many fields selected; try also selecting Pareto.";
    } else {
        link.CType = kSingleChart;
    }
    // With 19 fields the number becomes 18, and the nineteenth is the extra field that
    // DataFieldCountProblem allows for a sample size.
    if (choice.pareto) link.ParetoNumber = fieldsInUse > kMostParetoFields ? kMostParetoFields : fieldsInUse;
    return "";
}

}  // namespace vg::tapline
