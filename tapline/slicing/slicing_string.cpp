/*
 * Turns slicing settings into the TAB-separated text kept in a link, and back again.
 * WriteSlicingString and ReadSlicingString must name the same items in the same order, because an
 * item is known by its position alone. LoadSlicingIntoForm fills the fields that come from the
 * link first, then chooses the dialect, then reads the text, since a default in the text depends
 * on the dialect. Reading is lenient: a bad number keeps the field's former value, and a missing
 * item gets its default.
 */
#include "tapline/slicing/slicing_string.h"

#include <chrono>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "shared/addon_contract/addon_messages.h"
#include "tapline/attachment/cls_data.h"
#include "tapline/attachment/date_labels.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/readers/oobase_adapter.h"
#include "tapline/slicing/drill_down.h"
#include "tapline/slicing/slicing_sql.h"
#include "tapline/slicing/slicing_titles.h"

namespace vg::tapline {

namespace {

// Flags are stored as "-1" and "0"; readFlag takes any number but 0 as true.
std::string flagText(bool flag) { return flag ? "-1" : "0"; }

// A stored 16-bit number; false (the field keeps its value) for one that is not a number.
bool readInteger(const std::string& item, Integer& out) {
    // Text that is no number is turned away here. A number outside the Integer range passes this
    // test but makes CInt raise, which the catch turns into false; in both cases out is untouched.
    if (!IsNumeric(item)) return false;
    try {
        out = CInt(CDbl(item));
    } catch (const BasicError&) {
        return false;
    }
    return true;
}

// emptyValue stands in for an item that is empty or was never stored. An item that is there but is
// not a number leaves out as it was.
void readFlag(std::string item, const char* emptyValue, bool& out) {
    if (item.empty()) item = emptyValue;
    Integer value = 0;
    if (readInteger(item, value)) out = value != 0;
}

// Only the first six characters count, in lower case, so "Slice1" and "slice1" are the same
// version.
std::string versionWord(const std::string& item) { return Trim(Left(LCase(item), 6)); }

// Whether the text was written by a later version of slicing (after the message telling so).
bool isLaterVersion(const std::string& text) {
    // A temporary link carries the text, so that the version test and its message are the same
    // ones LoadSlicingIntoForm uses on a real link.
    clsData link;
    link.ExDataStrAdvancedDetails2 = text;
    if (!link.IsSlicingOfALaterVersion()) return false;
    link.TellSlicingOfALaterVersion();
    return true;
}

// The year is that of the system clock in UTC, which near New Year can differ from the local one.
Integer thisYear() {
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return static_cast<Integer>(static_cast<int>(std::chrono::year_month_day(today).year()));
}

// Runs one step of the load; an error in it leaves its field as it was.
template <typename Step>
void tolerant(Step step) {
    // Only a BasicError is swallowed; any other exception still reaches the caller.
    try {
        step();
    } catch (const BasicError&) {
    }
}

}  // namespace

// Any new item has to go at the end, with a default in ReadSlicingString, or the items after it
// would shift in texts already stored.
std::string WriteSlicingString(const SlicingSettings& s) {
    std::string out;
    // Each text is checked before it is added, because a TAB inside it would push all later items
    // one place on when read. The names given here are for the error message.
    const auto item = [&out](const std::string& text, const char* what) {
        RefuseListBreakingText(text, what);
        out += text + "\t";
    };
    item(s.strDateRangeField.empty() ? "slice1" : "slice2", "");
    item(AreLabelsDates(s) ? "labelsdates;" : "", "");
    item(s.strTable, "The table name");
    item(s.strLabelsField, "The labels field");
    item(s.strLabelsFreq, "The labels frequency");
    item(s.strCalcType, "The calculation");
    item(s.strCalcField, "The data field");
    if (s.vstrWhereClauses.empty()) {
        item("-1", "");
    } else {
        // The index of the last condition is stored, not the number of them: two conditions write
        // "1" and then eight items, none writes "-1".
        item(std::to_string(s.vstrWhereClauses.size() - 1), "");
        for (const DrillDownCondition& c : s.vstrWhereClauses) {
            item(c.field, "The drill-down field");
            item(c.comparison, "The drill-down comparison");
            item(c.values, "The drill-down value");
            item(c.frequency, "The drill-down frequency");
        }
    }
    item(s.strLabelsDailyFreq, "The day set");
    item(s.blnGroupByAndOrderByMustUseAliases ? "aliases" : "expressions", "");
    // The default month names are written as an empty item, which the reader turns back into the
    // default.
    item(LCase(s.strMonthNamesWhenCreated) == LCase(kDefaultMonthNames) ? "" : s.strMonthNamesWhenCreated,
         "The month names");
    item(s.strDateRangeField, "The date-range field");
    item(s.strDateRangeFrom, "The start of the date range");
    item(s.strDateRangeTo, "The end of the date range");
    item(flagText(s.blnDateRangeTo_IncludeCurrentPeriod), "");
    item(flagText(s.blnDateRangeTo_DaysNeededForCompleteData_IgnoreDataTRUE_IncompleteDataFALSE), "");
    item(std::to_string(s.intDateRangeTo_DaysNeededForCompleteData), "");
    item(flagText(s.blnUseAliasesForFields), "");
    item(flagText(s.blnReadFieldTypeFromDB), "");
    item(flagText(s.blnSelectDisctinctTRUE_GroupByFALSE), "");
    return out;
}

// Takes the items off the front of rest one after another, so no PopTabField may be dropped or
// moved, even where its result is not used. s.dialect must already be set.
bool ReadSlicingString(SlicingSettings& s, const std::string& text, const SlicingLinkFacts& facts) {
    std::string rest = text;
    const bool wasEmpty = text.empty();
    // Must stay ahead of the first assignment, so that a refused text leaves the settings
    // unchanged.
    if (isLaterVersion(text)) return false;
    const std::string version = PopTabField(rest);
    PopTabField(rest);  // "labelsdates;": told again by the labels frequency

    s.strTable = PopTabField(rest);
    s.strLabelsField = PopTabField(rest);
    s.strLabelsFreq = PopTabField(rest);
    s.strCalcType = PopTabField(rest);
    s.strCalcField = PopTabField(rest);

    std::string countText = PopTabField(rest);
    // A count that is missing or not a number is read as no conditions, and the list in the
    // settings is emptied.
    if (!IsNumeric(countText)) countText = "-1";
    // The conditions are collected in a local list and stored at the end, so an error on the way
    // keeps the former list whole. A count of "1" runs the loop for 0 and 1 and takes eight items.
    tolerant([&] {
        const Integer last = CInt(CDbl(countText));
        std::vector<DrillDownCondition> conditions;
        for (Integer c = 0; c <= last; ++c) {
            DrillDownCondition condition;
            condition.field = PopTabField(rest);
            condition.comparison = PopTabField(rest);
            condition.values = PopTabField(rest);
            condition.frequency = PopTabField(rest);
            conditions.push_back(condition);
        }
        s.vstrWhereClauses = conditions;
    });

    // This must be asked before the next item is taken, since afterwards a text that ended here
    // looks the same as one with an empty day set. The ended text means "7d"; an empty item, or a
    // wholly empty text, means "mf".
    const bool endedBeforeDaySet = rest.empty();
    const std::string daySet = PopTabField(rest);
    s.strLabelsDailyFreq = !daySet.empty() ? daySet : (endedBeforeDaySet && !wasEmpty ? "7d" : "mf");

    // Any stored word other than "aliases" means expressions. Without a word, a link that already
    // holds data gets expressions, and one without data gets what its dialect prefers.
    const std::string grouping = LCase(PopTabField(rest));
    if (!grouping.empty())
        s.blnGroupByAndOrderByMustUseAliases = grouping == "aliases";
    else if (facts.isDataIn)
        s.blnGroupByAndOrderByMustUseAliases = false;
    else
        s.blnGroupByAndOrderByMustUseAliases = db::DescriptionOf(s.dialect).groupsByAliases;

    const std::string months = PopTabField(rest);
    s.strMonthNamesWhenCreated = months.empty() ? kDefaultMonthNames : months;
    s.strDateRangeField = PopTabField(rest);
    s.strDateRangeFrom = PopTabField(rest);
    s.strDateRangeTo = PopTabField(rest);
    readFlag(PopTabField(rest), "0", s.blnDateRangeTo_IncludeCurrentPeriod);
    // An empty item means true here, unlike the flag before it, so short texts get different
    // defaults for the two.
    readFlag(PopTabField(rest), "-1", s.blnDateRangeTo_DaysNeededForCompleteData_IgnoreDataTRUE_IncompleteDataFALSE);
    std::string days = PopTabField(rest);
    readInteger(days.empty() ? "1" : days, s.intDateRangeTo_DaysNeededForCompleteData);
    readFlag(PopTabField(rest), "0", s.blnUseAliasesForFields);
    readFlag(PopTabField(rest), "-1", s.blnReadFieldTypeFromDB);
    readFlag(PopTabField(rest), "-1", s.blnSelectDisctinctTRUE_GroupByFALSE);

    // With neither a range field nor an end stored, the version decides. A "slice1" text stays
    // without a range unless the test below finds its chart still current; any other text, an
    // empty one included, gets "(current)" as its end.
    if (s.strDateRangeTo.empty() && s.strDateRangeField.empty()) {
        if (versionWord(version) == "slice1") {
            // A chart made before date ranges existed that is still being added to keeps
            // showing up to the current date.
            if (facts.isDataIn && IsFrequencyOfTypeDateWithGrouping(s.strLabelsFreq)) {
                tolerant([&] {
                    const std::string last = FormatDateLabel(facts.lastIndex, s.strLabelsFreq, false);
                    // The label must differ from the key and begin with a year not before the
                    // current one. A label starting with 2024 passes while currentYear is 2024 and
                    // fails from 2025 on.
                    if (last != facts.lastIndex && IsNumeric(Left(last, 4)) &&
                        Val(Left(last, 4)) >= facts.currentYear) {
                        // The labels field becomes the range field, so a later save writes this
                        // link as "slice2".
                        s.strDateRangeField = s.strLabelsField;
                        s.strDateRangeTo = "(current)";
                    }
                });
            }
        } else {
            s.strDateRangeTo = "(current)";
        }
    }
    return true;
}

// If an item is refused, the error comes before the assignment and the link keeps its former
// string.
void SaveSlicingFromForm(const SlicingSettings& s, clsData& link) {
    link.ExDataStrAdvancedDetails2 = WriteSlicingString(s);
}

bool LoadSlicingIntoForm(SlicingSettings& s, clsData& link) {
    // Tested before any field is set, so on false the settings are as the caller left them.
    if (link.IsSlicingOfALaterVersion()) {
        link.TellSlicingOfALaterVersion();
        return false;
    }
    // The connection string and the Excel test may each fail by themselves; the field then keeps
    // its value and the load goes on.
    tolerant([&] { s.strConnectionString = link.GetADOOpenString(); });
    tolerant([&] { s.blnDBisExcel = link.IsFileNameExcel(); });
    s.blnDBIsAccess = link.ExDataFileType == kSourceAccess;
    s.blnDBIsOpenOfficeBase = IsOOBaseConnectionString(s.strConnectionString);
    s.strExDataFileName = link.ExDataFileName;
    // Needs the source flags and connection string set above, and must come before
    // ReadSlicingString, which looks up the dialect's grouping default.
    s.dialect = ChooseSliceDialect(s);
    SlicingLinkFacts facts;
    facts.isDataIn = link.IsDataIn;
    facts.lastIndex = link.ExDataLastIndex;
    facts.currentYear = thisYear();
    // The result can be ignored, because a later version has already been turned away at the top.
    ReadSlicingString(s, link.ExDataStrAdvancedDetails2, facts);
    return true;
}

}  // namespace vg::tapline
