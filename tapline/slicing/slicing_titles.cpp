/*
 * Makes the titles of a sliced chart from its settings, and answers small questions about the
 * labels frequency that the SQL and string code ask too. Each title starts from stored names,
 * swaps in aliases where the settings have them, and adds words for the calculation or the date
 * grouping. For a multiple make, GetMainTitle splits its result: the last drill-down condition is
 * the varying part, and the table with the other conditions is the fixed part. Nothing here
 * changes the settings.
 */
#include "tapline/slicing/slicing_titles.h"

#include "runtime/strings.h"
#include "shared/addon_contract/addon_messages.h"
#include "tapline/attachment/date_labels.h"
#include "tapline/slicing/drill_down.h"
#include "tapline/slicing/slicing_services.h"

namespace vg::tapline {

namespace {

constexpr int kExclamation = 48;

// The varying part of a multiple make's title, from its last condition.
std::string multiMakeVaryingPart(const SlicingSettings& s, bool abbreviated) {
    // The list must not be empty, which GetMainTitle checks before the call. Conditions are
    // counted from 0, but the values within one from 1, hence the n and 1 passed below.
    const Integer n = static_cast<Integer>(s.vstrWhereClauses.size()) - 1;
    const DrillDownCondition& c = s.vstrWhereClauses.back();
    std::string part = c.field;
    // Neither this warning nor the next stops the title; it is still built, from the first value
    // alone, with the odd comparison added to the field name.
    if (c.comparison != "=") {
        ShowAddOnMessage("The Multimake for slicing assumes that the comparison is '=', not '" + c.comparison +
                             "'.\r\nUnpredicable results may occur.",
                         kExclamation, "");
        part += c.comparison;
    }
    if (WhereClauseNumberOfValues(s, n) != 1)
        ShowAddOnMessage("The Multimake for slicing assumes only 1c value.\r\nUnpredicable results may occur.",
                         kExclamation, "");
    // The TAB divides field and value, as in "Region", TAB, "North".
    part += "\t";
    if (c.frequency == "w" && !abbreviated) part += "w/e ";
    const std::string v = WhereClauseValue(s, n, 1);
    if (c.frequency.empty() || c.frequency == "a") {
        // Values that are not grouped dates may have an alias for display; without one, or with an
        // empty list, the value itself is shown.
        const auto alias = ReadAliasesForFieldEntries(s, {v}, c.field, false);
        part += alias && !alias->empty() ? alias->front() : v;
    } else {
        part += FormatDateLabel(v, c.frequency, true);
    }
    return part;
}

}  // namespace

// Pseudo date fields with an empty frequency do not count as dates here, so MakeSQL selects their
// names as labels and groups by them.
bool AreLabelsDates(const SlicingSettings& s) { return !s.strLabelsFreq.empty(); }

bool IsFrequencyOfTypeDateWithGrouping(const std::string& strLabelsFreqLocal) {
    // The test for empty is needed because find reports an empty text as found at position 0.
    return !strLabelsFreqLocal.empty() && std::string("mwd").find(strLabelsFreqLocal) != std::string::npos;
}

// If two fields differ only in case, the first one wins.
Integer GetFieldIndexFromText(const SlicingSettings& s, const std::string& strName) {
    for (std::size_t i = 0; i < s.vstrAllFieldsForTable.size(); ++i)
        if (LCase(s.vstrAllFieldsForTable[i]) == LCase(strName)) return static_cast<Integer>(i);
    return -1;
}

// For table "Orders$" with two conditions the long title is "Orders : first : second", and its
// fixed part "Orders : first". The last flag has no effect unless the separate multiple-make title
// is asked for.
std::string GetMainTitle(const SlicingSettings& s, bool blnUseAbbreviations, bool blnSetSeparateMultiMakeTitleInfo,
                         bool blnForMultiMake_TrueFixed_FalseVarying) {
    const std::string sep = blnUseAbbreviations ? "_" : " : ";
    // Without conditions nothing varies, so the part is empty.
    if (blnSetSeparateMultiMakeTitleInfo && !blnForMultiMake_TrueFixed_FalseVarying)
        return s.vstrWhereClauses.empty() ? std::string() : multiMakeVaryingPart(s, blnUseAbbreviations);
    // "(table)" is the key under which the table's alias is looked up; getting the key back means
    // there is none, and the stored table name is used.
    std::string title = ReplaceFieldNameWithAlias(s, "(table)", blnUseAbbreviations, false);
    if (title == "(table)" || title.empty()) title = s.strTable;
    if (!title.empty() && title.back() == '$') title.pop_back();  // a worksheet's mark
    std::size_t count = s.vstrWhereClauses.size();
    // The test for count above 0 keeps the unsigned number from wrapping round when there are no
    // conditions.
    if (blnSetSeparateMultiMakeTitleInfo && blnForMultiMake_TrueFixed_FalseVarying && count > 0) --count;
    for (std::size_t i = 0; i < count; ++i)
        title += sep + WhereDescription(s, static_cast<Integer>(i), blnUseAbbreviations);
    return title;
}

std::string GetDataTitle(const SlicingSettings& s, bool blnUseAbbreviations) {
    const std::string type = LCase(s.strCalcType);
    std::string result;
    // The first pass builds the title in full words and looks for an alias of that whole title.
    // Without abbreviations it is the answer. With them, an unchanged result leads to a second
    // pass in short words: Sum of Amount is tried as "Total Amount" and then becomes "SumAmount".
    for (int pass = 1; pass <= 2; ++pass) {
        const bool shortWords = pass == 2;
        std::string t;
        if (type == "count")
            t = shortWords ? "count" : "Number Counted";
        else if (s.strCalcType == "expr2vars")
            t = ExpressionsDescription(s, shortWords);
        else if (s.strLabelsFreq == "a")
            t = GetDisplayNameForField(s, s.strCalcField, shortWords);
        else {
            std::string prefix = s.strCalcType;
            if (!shortWords && type == "sum") prefix = "Total ";
            if (!shortWords && type == "avg") prefix = "Average ";
            t = prefix + GetDisplayNameForField(s, s.strCalcField, shortWords);
        }
        result = GetDisplayNameForField(s, t, blnUseAbbreviations);
        if (!blnUseAbbreviations || shortWords || result != t) break;
    }
    return result;
}

// Field Sold by "m" gives "Sold by Month", or "Sold-m" when abbreviated. By "d" with day set "mf"
// it gives "Sold by Day (Mon-Fri)" or "Sold-dMFr".
std::string GetLabelsTitle(const SlicingSettings& s, bool blnUseAbbreviations, bool blnForSubTitle) {
    std::string t = GetDisplayNameForField(s, s.strLabelsField, blnUseAbbreviations);
    const std::string& f = s.strLabelsFreq;
    if (f.empty()) return t;
    if (f == "a") return t + (blnUseAbbreviations ? "-all" : " (All)");
    // An unknown code adds nothing to the field's name, and no message is shown.
    if (f != "m" && f != "w" && f != "d") return t;
    // When this is the only date field its name tells the reader nothing more, so the title is
    // just the period, such as "Month".
    if (IsOnlyDateField(s, s.strLabelsField))
        t.clear();
    else if (!blnUseAbbreviations)
        t += " by ";
    struct Words {
        const char* abbreviated;
        const char* subTitle;
        const char* title;
    };
    // "Daily " and "Day " end in a blank because the day set follows them directly.
    const Words w = f == "m"   ? Words{"-m", "Monthly", "Month"}
                    : f == "w" ? Words{"-w", "Weekly", "Week Ending"}
                               : Words{"-d", "Daily ", "Day "};
    t += blnUseAbbreviations ? w.abbreviated : blnForSubTitle ? w.subTitle : w.title;
    if (f == "d") {
        struct DaySet {
            const char* code;
            const char* abbreviated;
            const char* title;
        };
        static constexpr DaySet kDaySets[] = {{"7d", "MSu", "(Mon-Sun)"},
                                              {"mf", "MFr", "(Mon-Fri)"},
                                              {"ms", "MSa", "(Mon-Sat)"},
                                              {"we", "we", "(Weekends)"},
                                              {"su", "Su", "(Sundays)"}};
        // A code that is not in the table adds nothing.
        for (const DaySet& d : kDaySets)
            if (s.strLabelsDailyFreq == d.code) t += blnUseAbbreviations ? d.abbreviated : d.title;
    }
    return t;
}

}  // namespace vg::tapline
