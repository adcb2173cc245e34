// Fitting a fetched block of rows into the working chart.
#include <algorithm>
#include <array>
#include <vector>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/commands/chart_commands.h"
#include "varigram/externaldata/acquire_external_data.h"
#include "varigram/externaldata/fetched_values.h"
#include "varigram/files/file_commands.h"
#include "varigram/model/chart_services.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/point_values.h"
#include "varigram/model/small_routines.h"
#include "varigram/model/symbols.h"
#include "varigram/model/working_chart.h"
#include "varigram/model/working_chart_watch.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/recalculate.h"
#include "varigram/stats/shift_data_along.h"
#include "varigram/stats/subgroup_stats.h"
#include "varigram/undo/undo_steps.h"

namespace vg {

namespace {

constexpr int kYesNoCancelButtons = 3;  // the message-box code of Yes, No and Cancel
constexpr const char* kUpdatingStep = "Updating External Data";
constexpr int kLargeDataSetMilliseconds = 65535;

// The block's column of each named field; -1 for a field without one.
struct BlockLayout {
    Long index = -1, label = -1, symbol = -1;
    std::array<Long, 20> data{}, question{}, comment{}, logNo{};
    BlockLayout() {
        data.fill(-1);
        question.fill(-1);
        comment.fill(-1);
        logNo.fill(-1);
    }
};

// An unnamed field keeps -1 and uses no column, so the columns after it move up. n is cut at 19 to
// stay inside the arrays.
void assignGroup(const BoundedArray<std::string>& fields, Integer n, std::array<Long, 20>& columns, Long& next) {
    for (Integer f = 0; f <= std::min<Integer>(n, 19); ++f)
        if (!fields.at(f).empty()) columns[static_cast<std::size_t>(f)] = next++;
}

// The order of these assignments must match the column order of the block, because columns are
// found by position alone. With the index, data fields 0 and 1 and comment field 0 named and n =
// 1, the index is column 0, the data 1 and 2, the comment 3.
BlockLayout layoutFor(WorkingChart& c, Integer n) {
    BlockLayout l;
    Long next = 0;
    // File types 2 and 3 count an index column even when no index field is named, which moves
    // every later column by one.
    if (!c.ExDataIndexField.empty() || c.ExDataFileType == 2 || c.ExDataFileType == 3) l.index = next++;
    if (!c.ExDataLabelField.empty()) l.label = next++;
    assignGroup(c.ExDataChartFields, n, l.data, next);
    assignGroup(c.ExDataQuestionFields, n, l.question, next);
    assignGroup(c.ExDataCommentsFields, n, l.comment, next);
    if (c.CType == -3) {
        assignGroup(c.ExDataLogFields, n, l.logNo, next);
        if (std::any_of(l.logNo.begin(), l.logNo.end(), [](Long col) { return col >= 0; })) {
            AddUndoStep("Initialising Log Numbers (internal)", 0);
            c.blnLogNosUsed = true;
            if (c.LogNosTitle.empty()) c.LogNosTitle = "Log No.";
            c.blnChartChanged = true;
        }
    }
    if (!c.ExDataSymbolField.empty()) l.symbol = next++;
    return l;
}

enum class TooMany { moveAlong, fillOnly, cancel };

// The "Large Data Set" question. Left unanswered it takes Cancel, which drops nothing: neither
// old points nor new rows; the rows come again with the next fetch.
TooMany askAboutTooManyRows(Long room) {
    const std::string cancelText =
        std::string("Click Cancel to cancel importing the data ") + "and your current data will not be altered.";
    if (room == 0) {
        const std::string prompt = std::string("There is more data than can fit into the current chart. ") +
                                   "The chart will be moved along to fit all the data in. " + cancelText + "\r\n" +
                                   "(After about 1 minute 'Cancel' will be assumed.)";
        const int answer = windows().messages.ShowTimedMessage(prompt, kBoxExclamation + kBoxOkCancel, "Large Data Set",
                                                               kAnswerOk, kLargeDataSetMilliseconds, kAnswerCancel);
        return answer == kAnswerOk ? TooMany::moveAlong : TooMany::cancel;
    }
    const std::string prompt = std::string("There is more data than can fit into the current chart. ") +
                               "Do you want the chart moving along to fit all the data in? If no then only " +
                               "enough data will be imported to fill the chart. " + cancelText + "\r\n" +
                               "(After about 1 minute 'Cancel' will be assumed.)";
    const int answer = windows().messages.ShowTimedMessage(prompt, kBoxQuestion + kYesNoCancelButtons, "Large Data Set",
                                                           1, kLargeDataSetMilliseconds, kAnswerCancel);
    if (answer == kAnswerYes) return TooMany::moveAlong;
    if (answer == kAnswerNo) return TooMany::fillOnly;
    return TooMany::cancel;
}

// Point 0's comment beside the chart-wide drawing option that Comments(0) may begin with
// ("LineType=Bars"): the option keeps its line, the comment follows on the next.
void storeComment(WorkingChart& c, Long i, const std::string& text) {
    if (i == 0) {
        const std::string& present = c.Comments.at(0);
        // Example: "LineType=Bars" CR LF "old" with the new text "new" becomes "LineType=Bars" CR
        // LF "new". Without a line end the whole present comment counts as the option.
        if (LCase(Left(present, 9)) == "linetype=") {
            const std::size_t end = present.find_first_of("\r\n");
            const std::string option = present.substr(0, end);
            SetCommentText(c, 0, text.empty() ? option : option + "\r\n" + text);
            return;
        }
    }
    SetCommentText(c, i, text);
}

double numberOf(const std::string& text) { return text.empty() ? 0.0 : CDbl(text); }

// The pattern is a mask laid over the label: a blank drops the character at that place, anything
// else keeps it, and what reaches past the pattern is lost. "XX  XX" over "ab12cd" gives "abcd".
std::string filteredLabel(const std::string& label, const std::string& pattern) {
    if (pattern.empty()) return label;
    std::string kept;
    const std::size_t length = std::min(label.size(), pattern.size());
    for (std::size_t i = 0; i < length; ++i)
        if (pattern[i] != ' ') kept += label[i];
    return kept;
}

// Writes block record R into chart point p. It holds references, so the chart, the block and the
// layout must outlive it. Values are stored first; the flag methods then refine them.
struct RowFitter {
    WorkingChart& c;
    const ValueArray& block;
    const BlockLayout& l;
    Integer n;
    Long size;

    Value cell(Long column, Long record) const { return column < 0 ? Value::Null() : block.at(column, record); }
    std::string number(Long column, Long record) const {
        return column < 0 ? std::string() : NumberTextOf(block.at(column, record));
    }

    // In the flags 0 means no value, -1 a value and 1 a questioned value. Only 0 is raised to -1,
    // so an existing question mark survives a new value.
    void setPresent(Long i) {
        if (c.XDataI.at(i) == 0) SetXDataIFlag(c, i, Integer{-1});
    }
    void zeroIsBlank(Long i) {
        if (c.XData.at(i) == 0 && c.ExDataZeroIsX != 0) SetXDataIFlag(c, i, Integer{0});
    }

    // The parts lie from index 500 on, ParetoNumber places to a point: with 4 parts, point 2 and
    // part 3 it is 500 + 8 + 2 = 510. The point itself gets their sum; data field 0, if named, is
    // a separate figure.
    void paretoValues(Long p, Long R) {
        const Long pn = c.ParetoNumber;
        double total = 0;
        for (Long k = 1; k <= pn && k <= 19; ++k) {
            if (l.data[static_cast<std::size_t>(k)] < 0) continue;
            const Long i = 500 + p * pn + k - 1;
            SetXDataValue(c, i, Value(numberOf(number(l.data[static_cast<std::size_t>(k)], R))));
            total += c.XData.at(i);
        }
        if (total == 0 && c.ExDataZeroIsX != 0) {
            SetXDataIFlag(c, p, Integer{0});
        } else {
            setPresent(p);
            SetXDataValue(c, p, Value(total));
        }
        if (c.ExDataChartFields.at(0).empty()) return;
        const double d = numberOf(number(l.data[0], R));
        // Type -4 puts field 0 in XData and the total in RData; type -5 keeps the total in XData
        // and puts field 0 in RData. The flag of XData is copied so that both halves agree.
        if (c.CType == -4) {
            SetXDataValue(c, p, Value(d));
            SetRDataValue(c, p, Value(total));
            SetRDataIFlag(c, p, Value(c.XDataI.at(p)));
        } else if (c.CType == -5) {
            SetRDataValue(c, p, Value(d));
            SetRDataIFlag(c, p, Value(c.XDataI.at(p)));
        } else {
            SetXDataIFlag(c, 500 + p, Value(d));
            // For the other types field 0 is a divisor: a total of 12 with 4 gives 3. A divisor of
            // 0 leaves the total undivided.
            if (d != 0) SetXDataValue(c, p, Value(c.XData.at(p) / d));
        }
    }

    // A point needs both figures. If either is missing, both flags go to 0 and the stored values
    // stay.
    void proportionValues(Long p, Long R) {
        std::string x1 = number(l.data[0], R), x2 = number(l.data[1], R);
        if (x1.empty() || x2.empty()) {
            SetXDataIFlag(c, p, Integer{0});
            SetRDataIFlag(c, p, Integer{0});
            return;
        }
        SetXDataValue(c, p, Value(CDbl(x1)));
        SetRDataValue(c, p, Value(CDbl(x2)));
        setPresent(p);
        if (c.RDataI.at(p) == 0) SetRDataIFlag(c, p, Integer{-1});
        if (c.XData.at(p) == 0 && c.RData.at(p) == 0 && c.ExDataZeroIsX != 0) {
            SetXDataIFlag(c, p, Integer{0});
            SetRDataIFlag(c, p, Integer{0});
        }
    }

    void subgroupValues(Long p, Long R, ResumeNext& steps) {
        for (Long j = 0; j <= n && j <= 19; ++j) {
            const auto f = static_cast<std::size_t>(j);
            // A sub-group's values lie side by side: with size 5, point 2 and field 3 the index is
            // 13.
            const Long i = p * size + j;
            steps.step([&] {
                const std::string x = number(l.data[f], R);
                if (x.empty()) {
                    SetXDataIFlag(c, i, Integer{0});
                    // Ends this step only; the comment and log number of an empty value are still
                    // stored below.
                    return;
                }
                SetXDataValue(c, i, Value(CDbl(x)));
                setPresent(i);
                if (l.question[f] >= 0 && IsQuestionCell(block.at(l.question[f], R))) SetXDataIFlag(c, i, Integer{1});
                // Comes last, so that a zero counted as blank loses its question mark too.
                zeroIsBlank(i);
            });
            if (l.comment[f] >= 0) steps.step([&] { storeComment(c, i, CellText(block.at(l.comment[f], R))); });
            if (l.logNo[f] >= 0) steps.step([&] { SetLogNoText(c, i, Value(CellText(block.at(l.logNo[f], R)))); });
        }
    }

    void singleValue(Long p, Long R) {
        const std::string x = number(l.data[0], R);
        if (x.empty()) {
            SetXDataIFlag(c, p, Integer{0});
            return;
        }
        double value = CDbl(x);
        if (c.ExDataIsPercentage != 0) value *= 100;
        SetXDataValue(c, p, Value(value));
        setPresent(p);
        zeroIsBlank(p);
    }

    void questionAndComment(Long p, Long R) {
        if (l.question[0] >= 0 && IsQuestionCell(block.at(l.question[0], R))) {
            // A point without a value stays blank, so the value method must have set the flag
            // before this.
            if (c.XDataI.at(p) != 0) SetXDataIFlag(c, p, Integer{1});
            if ((c.CType == -4 || c.CType == -5) && c.RDataI.at(p) != 0) SetRDataIFlag(c, p, Integer{1});
        }
        if (l.comment[0] >= 0) storeComment(c, p, CellText(block.at(l.comment[0], R)));
    }

    // Joins both flags: two times -1 gives -1, a 0 on either side gives 0, and otherwise a
    // question mark gives 1. It must run after questionAndComment, which may still change them.
    void proportionFlag(Long p) {
        const Integer x = c.XDataI.at(p), r = c.RDataI.at(p);
        Integer flag = 0;
        if (x != 0 && r != 0) flag = 1;
        if (x == -1 && r == -1) flag = -1;
        SetPGVIFlag(c, p, Value(flag));
    }

    void symbol(Long p, Long R) {
        const std::string s = CellText(block.at(l.symbol, R));
        if (!s.empty()) {
            SetSymbolCode(c, p, Value(SymbolFromCode(s)));
        } else {
            ApplySymbolSequence(c, static_cast<Integer>(p), static_cast<Integer>(p), false);
            c.blnChartChanged = true;
        }
    }

    void label(Long p, Long R) {
        const std::string t = filteredLabel(CellText(block.at(l.label, R)), c.ExDataLabelFilter);
        SetHAxLText(c, p, Value(t));
        if (t.size() > 4 && c.HAxlV == 0) {
            c.HAxlV = -1;
            c.blnChartChanged = true;
        }
    }
};

void recalculate(WorkingChart& c) {
    if (CheckSplits(c)) {
        RecalculateWithAutoScales(c, 2);
        return;
    }
    ScaleEndModes upper{0, 1}, lower{0, 1};
    RecalculateChart(c, 1, upper, lower);
}

}  // namespace

// Settles the room and the undo step, then the chart's size, then fits row by row and
// recalculates. lb and ub bound the block rows used, and start is the point that receives row lb.
// incomplete counts the last rows that get an imported mark, at once when hadData is set,
// otherwise after a first recalculation.
ExternalDataOutcome FitExternalDataBlock(const ValueArray& block, Integer startPosition, Long recordsBefore,
                                         bool askBeforeMovingAlong, Integer incomplete, bool hadData) {
    WorkingChart& c = workingChart();
    const Integer n = EffectiveParetoNumber(c);
    const bool subgroup = c.CType == -3;
    const bool proportion = c.CType == -4 || c.CType == -5;
    const BlockLayout l = layoutFor(c, n);
    const Long size = subgroup ? CInt((c.TNVal + 1.0) / (c.NSam + 1.0)) : 1;

    // Room, and what happens to rows that do not fit.
    const Long cap = MaximumNumberOfPoints(c);
    Long start = startPosition;
    Long room = CheckPointRange(static_cast<Integer>(start), static_cast<Integer>(cap));
    if (room < 0) room = cap;
    Long lb = block.lower(2), ub = block.upper(2);
    Long lastPos = start + (ub - lb);
    bool movedAlong = false, shiftKept = true;
    WorkingChart before;
    if (lastPos > cap - 1) {
        const TooMany choice = askBeforeMovingAlong ? askAboutTooManyRows(room) : TooMany::moveAlong;
        if (choice == TooMany::cancel) return ExternalDataOutcome::largeDataSetCancelled;
        if (choice == TooMany::moveAlong) {
            // With cap 100, start 95 and 10 rows, the last row would fall on 104: the shift is 5,
            // the start becomes 90 and the last row lands on 99.
            const Long shift = lastPos - (cap - 1);
            // Copied before the points are restored and moved, so that a failed resize can put
            // them back.
            before = c;
            AddUndoStep(kUpdatingStep, 0);
            if (!subgroup) RestoreImportedPoints(c);
            shiftKept = ShiftDataAlong(c, static_cast<Integer>(std::min<Long>(shift, 32767)));
            start -= shift;
            if (start < 0) {
                start = 0;
                // More rows than the chart holds: the first ones are dropped. With cap 100 and
                // rows 0 to 149, lb becomes 50 and the last 100 rows fill the chart.
                lb = ub - (cap - 1);
            }
            movedAlong = true;
        } else {
            ub = lb + room - 1;
        }
        lastPos = cap - 1;
    }
    if (!movedAlong) {
        before = c;
        AddUndoStep(kUpdatingStep, 0);
        if (!subgroup) RestoreImportedPoints(c);
    }

    // The chart's size: grown to the last row, or made to fit it when the chart was empty.
    const Long top = subgroup ? c.NSam : c.TNVal;
    // With splits or a template the chart is not cut down to the fetched rows, only enlarged when
    // they reach past its end; otherwise it is set to exactly lastPos + 1.
    const bool keepsSize = CheckSplits(c) || !chartFileSettings().strTemplate.empty();
    if (!keepsSize || lastPos > top) {
        if (!SetNumberOfData(static_cast<Integer>(lastPos + 1), false)) {
            c = std::move(before);
            ReshapedIfWorkingChart(c);
            ShowMessageBox("error in GetExternalData, changenumdata", kBoxOk);
            return ExternalDataOutcome::notResized;
        }
    }

    std::vector<Integer> saved(static_cast<std::size_t>(ub - lb + 1), 0);
    if (l.label >= 0) {
        if (c.HAxLT != 5) {
            c.HAxLT = 5;
            c.blnChartChanged = true;
        }
        for (Long i = 1; i <= 10; ++i) {
            if (!c.HAxlD.at(i).empty()) c.blnChartChanged = true;
            c.HAxlD.at(i).clear();
        }
    }

    RowFitter fit{c, block, l, n, size};
    ResumeNext steps;
    for (Long r = 0; r <= ub - lb; ++r) {
        const Long R = lb + r, p = start + r;
        // ParetoNumber is asked before the chart type, so a type -4 or -5 chart with Pareto parts
        // takes this path and still gets its PGVI flag below.
        if (c.ParetoNumber != 0)
            steps.step([&] { fit.paretoValues(p, R); });
        else if (proportion)
            steps.step([&] { fit.proportionValues(p, R); });
        else if (subgroup)
            fit.subgroupValues(p, R, steps);
        else
            steps.step([&] { fit.singleValue(p, R); });
        if (!subgroup) steps.step([&] { fit.questionAndComment(p, R); });
        if (proportion) steps.step([&] { fit.proportionFlag(p); });
        // Holds for the last rows only: with 10 rows and incomplete 2 these are r = 8 and r = 9.
        if (!subgroup && ub - lb - r + 1 <= incomplete) {
            steps.step([&] {
                if (hadData) {
                    MarkImportedPoint(c, static_cast<Integer>(p), 1);
                } else {
                    // Without earlier data the flag is put aside and the point blanked, so the
                    // first recalculation runs without this row; the loop at the end puts the flag
                    // back.
                    saved[static_cast<std::size_t>(r)] = c.XDataI.at(p);
                    c.XDataI.at(p) = 0;
                }
            });
        }
        steps.step([&] { DerivePointValues(c, static_cast<Integer>(p)); });
        if (l.symbol >= 0) steps.step([&] { fit.symbol(p, R); });
        if (l.label >= 0) steps.step([&] { fit.label(p, R); });
        steps.step([&] {
            // Without an index field the row's number stands in, counted from 1: recordsBefore
            // 100, lb 0 and r 4 give 105. Rows dropped at the front still count, through lb.
            c.ExDataLastIndex =
                c.ExDataIndexField.empty() ? TrimText(recordsBefore + r + lb + 1) : CellText(block.at(l.index, R));
        });
        c.ExDataLastHAxLPosition = static_cast<Integer>(p);
        // The row that matches the end index is still stored; letter case and blanks around are
        // ignored.
        if (!c.ExDataEndIndex.empty() && LCase(Trim(c.ExDataEndIndex)) == LCase(Trim(c.ExDataLastIndex))) {
            ub = lb + r;
            break;
        }
    }

    if (movedAlong && !shiftKept && CheckSplits(c)) c.SplitNone.at(0) = 0;

    bool hadDataNow = hadData;
    // Runs once, or twice when rows were put aside. The first pass recalculates without them; then
    // their flags return, the points are marked and derived again, and the second pass includes
    // them. Setting hadDataNow ends the loop.
    for (;;) {
        steps.step([&] { recalculate(c); });
        if (incomplete == 0 || hadDataNow || subgroup) break;
        hadDataNow = true;
        for (Long r = ub - lb; r >= 0 && ub - lb - r + 1 <= incomplete; --r) {
            const Long p = start + r;
            steps.step([&] {
                c.XDataI.at(p) = saved[static_cast<std::size_t>(r)];
                MarkImportedPoint(c, static_cast<Integer>(p), 1);
                DerivePointValues(c, static_cast<Integer>(p));
            });
        }
    }
    return ExternalDataOutcome::fitted;
}

}  // namespace vg
