/*
 * Builds the text of a control chart diagnosis. MakeDiagnosisReport settles the range of places,
 * then for each chart part fills the arrays PGV and PGVI and has DiagnoseChart read them back; the
 * fill must come first, since both parts share these arrays. DiagnoseChart walks the splits from
 * the one that holds the start, turns the places with a value into records and hands them to the
 * tests of kTestCalls that the settings select. Findings go into the text at once, while
 * explanations are gathered per part and printed after the findings. The next start comes from the
 * flags that the last part left behind.
 */
#include "sleuth/logic/diagnosis_report.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "runtime/date_text.h"
#include "runtime/dates.h"
#include "runtime/number_text.h"
#include "runtime/seams.h"
#include "runtime/strings.h"
#include "shared/addon_contract/addon_messages.h"
#include "sleuth/logic/diagnosis_settings.h"
#include "sleuth/logic/rule_tests.h"

namespace vg::sleuth {

namespace {

constexpr int kBoxExclamation = 48;

Hook<DiagnosisClock> diagnosisClock("SetDiagnosisClock");

// The general date text of the system (its short date and long time) of now.
std::string systemNowText() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2 and is
    // turned into 2024 and 3 here.
    const Date now = DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
                     TimeSerial(local.tm_hour, local.tm_min, local.tm_sec);
    return GeneralDateText(now);
}

// An installed clock takes the place of the system time, which keeps the date line the same from
// run to run.
std::string nowText() { return diagnosisClock.get() ? diagnosisClock.get()() : systemNowText(); }

// Places count from 0 in the arrays and from 1 in the text: place 4 reads "(Place number 5)". The
// place must be an index that HAxL holds, so callers rule out negative places first.
std::string placeNumber(const DiagnosisChart& data, Long place) {
    return data.HAxL[place] + " (Place number " + std::to_string(place + 1) + ")";
}

// One test call site: when it runs and with which part argument.
enum class Site { notMovingRange, movingRange, always };
struct TestCall {
    Site site;
    const char* key;
    RuleTest test;
};
// The order of the rows is the order of the findings within a split. Two test functions stand here
// twice, so that the moving range obeys a flag of its own; their sites exclude each other, and one
// part runs just one of the two rows.
const TestCall kTestCalls[] = {
    {Site::notMovingRange, "DiagnoseForAllAboveUCL", TestAllAboveUCL},
    {Site::movingRange, "DiagnoseForAllAboveUCLMR", TestAllAboveUCL},
    {Site::always, "DiagnoseForAllBelowLCL", TestAllBelowLCL},
    {Site::notMovingRange, "DiagnoseForAllAboveBelowMean", TestAllAboveBelowMean},
    {Site::movingRange, "DiagnoseForAllAboveBelowMeanMR", TestAllAboveBelowMean},
    {Site::always, "DiagnoseFor2OutOf3Between23SigmaAboveMean", Test2OutOf3Between23SigmaAboveMean},
    {Site::always, "DiagnoseFor2OutOf3Between23SigmaBelowMean", Test2OutOf3Between23SigmaBelowMean},
    {Site::always, "DiagnoseFor4OutOf5Between13SigmaAboveMean", Test4OutOf5Between13SigmaAboveMean},
    {Site::always, "DiagnoseFor4OutOf5Between13SigmaBelowMean", Test4OutOf5Between13SigmaBelowMean},
    {Site::always, "DiagnoseForAllWithin1SDMean", TestAllWithin1SDMean},
    {Site::always, "DiagnoseForAllIncreasingOrDecreasing", TestAllIncreasingOrDecreasing},
    {Site::always, "DiagnoseForExtremeSwitch", TestExtremeSwitch},
    {Site::always, "DiagnoseForZigZag", TestZigZag},
};
constexpr std::size_t kTestCallCount = sizeof kTestCalls / sizeof kTestCalls[0];

// The kind of a split and which of its lines the summary gives (1 LCL, 2 centre line, 4 UCL).
struct SplitKind {
    std::string text;
    // The sum 1 + 2 + 4, so all three lines are given unless a case below narrows it.
    int lines = 7;
};

// s is the split described and k the split whose limits it uses; they differ for extra values
// only. The order of the cases matters: extra values win over the split's own run and no-limits
// flags, and manual limits are named only when none of these apply.
SplitKind kindOfSplit(const AddOnDataObject& d, Integer s, Integer k) {
    SplitKind kind;
    if (d.NewXV[s] != 0) {
        kind.text = "Extra Values (control limits fixed)";
        // The limits are those of split k, so its flags decide what can be shown: a run split has
        // just the centre line, a split without limits nothing.
        kind.lines = d.SplitRun[k] != 0 ? 2 : d.SplitNone[k] != 0 ? 0 : 7;
    } else if (d.SplitRun[s] != 0) {
        kind = {"Run Split (only central line)", 2};
    } else if (d.SplitNone[s] != 0) {
        kind = {"No Limits and no central line", 0};
    } else if (d.ManualLim != 0 && s == 0) {
        kind.text = "Limits Set Manuallly";
    }
    // Stands last, so that on a run chart the mask is 2 whatever the split's flags gave.
    if (d.CType == kRunChart) kind.lines = 2;
    return kind;
}

// The visibility flags at place f, the split's first, stand for the whole split. Lcl and Ucl count
// splits from 1, hence k + 1, while GetSplitCentreLine takes k itself.
std::string lineSummary(const DiagnosisChart& data, Integer part, Integer k, Long f, int lines) {
    const AddOnDataObject& d = data.data;
    // A single number can describe a line only when it stays level over the split.
    if (!AreLimitsHorizontal(data, part, k))
        return std::string("(Control limits not horizontal; unable to give meaningful summary)") + kCrLf + kCrLf;
    const std::string gap = "     ";
    std::string text;
    // Each bit is tested by itself: with lines = 2 just the centre entry is written, with 7 all
    // three stand on one line.
    if (lines & 1)
        text += data.PointStatsblnLclVisible(f, part) ? "LCL=" + CStr(d.Lcl(k + 1, part)) + gap : "(LCL n/a)" + gap;
    if (lines & 2)
        text += data.PointStatsblnCentreVisible(f, part) ? "Centre=" + CStr(GetSplitCentreLine(data, part, k)) + gap
                                                         : "(Centre n/a)" + gap;
    if (lines & 4)
        text += data.PointStatsblnUclVisible(f, part) ? "UCL=" + CStr(d.Ucl(k + 1, part)) + gap : "(UCL n/a)" + gap;
    if (lines != 0) text += kCrLf;
    return text + kCrLf + kCrLf;
}

// The records of the places 0 to lastPlace that hold a value, kept from split to split: a later
// split's records extend the earlier ones.
void recordsUpTo(const DiagnosisChart& data, Integer part, Long lastPlace, DiagnosisPoints& records, Long& builtTo) {
    while (!records.empty() && records.back().Place > lastPlace) records.pop_back();
    // builtTo is the last place looked at. When lastPlace lies before it, it falls back to the
    // last record kept: with records at 2 and 5, builtTo 10 and lastPlace 7 it becomes 5, and
    // places 6 and 7 are read again without adding anything.
    if (builtTo > lastPlace) builtTo = records.empty() ? -1 : records.back().Place;
    for (Long i = builtTo + 1; i <= lastPlace; ++i) {
        // Empty places leave no record, so record numbers and places drift apart: values at places
        // 0, 1 and 3 give records 0 to 2, and record 2 has Place 3.
        if (data.PGVI[i] == 0) continue;
        DiagnosisPoint p;
        p.Value = data.PGV[i];
        p.Present = data.PGVI[i];
        p.Place = i;
        p.UclLine = data.PointStatsUcl(i, part);
        p.LclLine = data.PointStatsLcl(i, part);
        p.CentreLine = data.PointStatsCentre(i, part);
        p.UclVisible = data.PointStatsblnUclVisible(i, part);
        p.LclVisible = data.PointStatsblnLclVisible(i, part);
        p.CentreVisible = data.PointStatsblnCentreVisible(i, part);
        records.push_back(p);
    }
    // Empty places at the end count as done too, so the next split does not read them again.
    builtTo = std::max(builtTo, lastPlace);
}

// The first record at or after the place, -1 when none.
Long firstRecordFrom(const DiagnosisPoints& records, Long place) {
    // The binary search needs records in rising order of Place, which recordsUpTo keeps. With
    // records at places 0, 1 and 3, place 2 gives record 2 and place 4 gives -1.
    const auto it = std::lower_bound(records.begin(), records.end(), place,
                                     [](const DiagnosisPoint& p, Long at) { return p.Place < at; });
    return it == records.end() ? -1 : Long(it - records.begin());
}

// The value and flag of a chart part at a place.
void fillPlace(DiagnosisChart& c, Integer part, Long i) {
    const Integer type = c.data.CType;
    if (type == kCusumChart) {
        c.PGV[i] = c.GV[i];
        c.PGVI[i] = c.XDataI[i];
    } else if (type == kUChart || type == kPChart) {
        // PGVI is left alone because these charts keep their own flags there.
        c.PGV[i] = c.GV[i];
    } else if (type == kSubGroupChart) {
        // The two parts of a sample lie side by side in RData under one flag: sample 3 has part 0
        // at index 6 and part 1 at index 7, both with RDataI[3].
        c.PGV[i] = c.RData[2 * i + part];
        c.PGVI[i] = c.RDataI[i];
    } else if (type == kSingleMeasurements && part == 1) {
        // A moving range needs a point before it, so place 0 is marked empty and place 1 takes
        // RData[0].
        c.PGV[i] = i == 0 ? Single(0) : c.RData[i - 1];
        c.PGVI[i] = i == 0 ? Integer(0) : c.RDataI[i - 1];
    } else {
        c.PGV[i] = c.XData[i];
        c.PGVI[i] = c.XDataI[i];
    }
}

std::string closingNote() {
    const std::string n = kCrLf;
    return n + "******* IMPORTANT NOTE *******" + n + n + "The above results are only intended as a GUIDE only." + n +
           "ALWAYS look at the chart yourself and ask if anything looks unreasonably unusual." + n +
           "Overall two types of mistake can be made when interpreting a control chart:" + n +
           "1) General 'noise'/common variation can be interpreted as a signal/special cause," + n +
           "2) A signal/special cause can be overlooked." + n + n +
           "Remember: the more signals that are looked for, the greater the chance that the chart " + n +
           "will appear non-random, when in fact it may just be random.";
}

}  // namespace

DiagnosisClock SetDiagnosisClock(DiagnosisClock c) { return diagnosisClock.install(std::move(c)); }

void SizeWorkingArrays(DiagnosisChart& data) {
    const Integer type = data.data.CType;
    const auto sized = [&](auto& array) {
        if (array.lower() != 0) array.redim(0, -1);
        array.redimPreserve(Long(data.data.TNVal) + 1);
    };
    sized(data.PGV);
    if (type != kPChart && type != kUChart && type != kCusumChart) sized(data.PGVI);
}

// PGV and PGVI must already hold this part up to end. The text gets one block per split, from the
// split that holds start to the last one.
std::string DiagnoseChart(DiagnosisChart& data, Integer part, Long start, Long end, std::string& explanation) {
    explanation.clear();
    const AddOnDataObject& d = data.data;
    if (d.CType == kCusumChart) return "Unavailable to CuSum chart.";
    // Lives outside the loop over the splits, so a rule that applies in several splits is
    // explained once per part.
    bool explained[kTestCallCount] = {};
    // Part 1 of a subgroup chart is no moving range and therefore takes the notMovingRange rows.
    const bool movingRange = d.CType == kSingleMeasurements && part == 1;

    Integer firstSplit = 0;
    // A split runs up to the place before the next one, so Split needs an entry after the last
    // split. With Split = 0, 10, 25 and start 12, split 1 is chosen; a start in no split leaves
    // split 0.
    for (Integer s = 0; s < d.Splitp; ++s)
        if (d.Split[s] <= start && start <= Long(d.Split[s + 1]) - 1) {
            firstSplit = s;
            break;
        }

    std::string text;
    DiagnosisPoints records;
    Long builtTo = -1;
    for (Integer s = firstSplit; s < d.Splitp; ++s) {
        // Extra values are judged against the limits of the split before them, so both the summary
        // and the tests get s - 1.
        const Integer k = d.NewXV[s] != 0 ? static_cast<Integer>(s - 1) : s;
        if (d.NewXV[s] != 0 && d.NewXV[s] != -1)
            ShowAddOnMessage(kExtrasSplitWarning, kBoxExclamation, kSleuthApplication);
        const Long firstPlace = d.Split[s];
        // For a split that begins after end this is less than firstPlace; no record is found then,
        // and its block says "Nothing to report".
        const Long lastPlace = std::min<Long>(Long(d.Split[s + 1]) - 1, end);
        text += kCrLf;
        text += s == 0 ? "*** Chart Starts at " : "*** Split in graph at ";
        text += placeNumber(data, firstPlace) + kCrLf;
        const SplitKind kind = kindOfSplit(d, s, k);
        if (!kind.text.empty()) text += kind.text + kCrLf;
        text += lineSummary(data, part, k, firstPlace, kind.lines);

        const Long analysisStart = std::max<Long>(firstPlace, start);
        // Has to run before the two searches below, whose results are indices into these records.
        recordsUpTo(data, part, lastPlace, records, builtTo);
        // Lets a test look back before start without crossing into the split before: with
        // splitFirst 10, startFirst 12 and a look back of 7, ScanFirst gives 10 and not 5.
        const Long splitFirst = firstRecordFrom(records, firstPlace);
        const Long startFirst = firstRecordFrom(records, analysisStart);
        const Long last = Long(records.size()) - 1;
        const std::size_t before = text.size();
        if (startFirst >= 0) {
            for (std::size_t c = 0; c < kTestCallCount; ++c) {
                const TestCall& call = kTestCalls[c];
                if (call.site == Site::notMovingRange && movingRange) continue;
                if (call.site == Site::movingRange && !movingRange) continue;
                if (!IsTestSelected(call.key)) continue;
                std::string ruleText;
                const Integer partArgument = call.site == Site::movingRange ? Integer(1) : part;
                // The findings come back as the result and the rule's wording in ruleText. The
                // limit tests fill ruleText even when no point is found, so their explanation
                // shows that the rule was applied.
                text += call.test(data, records, partArgument, k, splitFirst, startFirst, last, ruleText);
                if (!ruleText.empty() && !explained[c]) {
                    explanation += ruleText + kCrLf;
                    explained[c] = true;
                }
            }
        }
        // An unchanged length means that no test added a finding in this split.
        if (text.size() == before) text += std::string("Nothing to report") + kCrLf;
    }
    return text;
}

std::string MakeDiagnosisReport(DiagnosisChart& data, Long start, Long end) {
    AddOnDataObject& d = data.data;
    d.GVMax = d.CType == kSubGroupChart ? d.NSam : d.TNVal;
    if (end < 0) end = d.GVMax;
    const std::string n = kCrLf;

    std::string r = "Diagnostics report";
    if (!d.Title[0].empty()) r += " for " + d.Title[0];
    r += n;
    if (d.blnVarigramFileNameSetByUser) r += "File: " + d.strVarigramFileName + n;

    // Compares the stored place, not the start passed in: with a next place of 20 and end 15 there
    // is nothing to report, even for start 0.
    bool beyondEnd = d.NextHAxLToDiagnose > end;
    if (start < 0) start = std::max<Long>(d.NextHAxLToDiagnose, 0);
    if (start > end) beyondEnd = true;
    if (!beyondEnd) {
        r += "Starting at " + placeNumber(data, start) + " to " + placeNumber(data, end) + n;
        const Long last = Long(d.NextHAxLToDiagnose) - 1;
        // A next place of 0 makes last -1, which must not reach placeNumber.
        if (last > 0) r += "[Last diagnosis finished at " + placeNumber(data, last) + ".]" + n;
    }
    r += "Date & Time: " + nowText() + n + n;

    if (beyondEnd) {
        const Long last = std::max<Long>(Long(d.NextHAxLToDiagnose) - 1, 0);
        // Possible when the chart holds fewer points than at the last diagnosis; no place is named
        // then.
        if (last > d.GVMax)
            r += "Last diagnosis is beyond end of data,";
        else
            r += "Last diagnosis finished at " + placeNumber(data, last) + " and so have reached end of data,";
        return r + n + "therefore nothing to report.";
    }
    // This return and the one above leave NextHAxLToDiagnose as it was, so no place is counted as
    // diagnosed.
    if (!d.IsDataIn)
        return r + "Insufficient data for analysis." + n +
               "(Each split needs at least two points in it for calculations to be performed.)";

    r += "*** The following are intended as a GUIDE only; see the note at the end. ***" + n + n;
    const Integer parts = d.CType == kSingleMeasurements || d.CType == kSubGroupChart ? 2 : 1;
    std::string explanations[2];
    for (Integer p = 0; p < parts; ++p) {
        if (parts == 2) r += "*******  " + UCase(GetDiagnosedPartName(data, p)) + "  *******" + n + n;
        // Fills from place 0 and not from start, because the records are built from place 0 and
        // tests may look back before start.
        for (Long i = 0; i <= end; ++i) fillPlace(data, p, i);
        r += DiagnoseChart(data, p, start, end, explanations[p]) + n + n;
    }

    Long next = start;
    // Searches backwards for the last place with a value. With values at places 0 to 7 and end 9,
    // next becomes 8, so places 8 and 9 are diagnosed once they are filled. Without any value,
    // next stays at start.
    for (Long i = end; i >= start; --i)
        if (data.PGVI[i] != 0) {
            next = i + 1;
            break;
        }
    d.NextHAxLToDiagnose = static_cast<Integer>(next);
    if (d.NextHAxLToDiagnose <= d.GVMax)
        r += "Start of next diagnosis is " + placeNumber(data, d.NextHAxLToDiagnose);
    else
        r += "End of Data Reached";
    r += n + n;

    // A second pass over the parts, so that the explanations follow the findings of both.
    for (Integer p = 0; p < parts; ++p) {
        r += "******* Explanation of tests performed";
        r += parts == 2 ? " for " + UCase(GetDiagnosedPartName(data, p)) + ":" : std::string(":");
        r += n + explanations[p];
    }
    return r + closingNote();
}

}  // namespace vg::sleuth
