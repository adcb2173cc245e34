/*
 * Turns chosen parts of a chart, for a range of points, into a tab-separated table, clears those
 * parts, or does both for a cut. AdvancedCopyCutDelete drives it: it turns the grid selection into
 * points counted from 0, refuses changes to a locked chart, builds the text and only then deletes.
 * The header line and the point lines are built separately, both walking the parts in the order of
 * the enum, so for every part they must add the same number of cells or the columns shift.
 * Deleting sends the data through the grid's cell storage, but writes labels, comments, symbols,
 * colours and log numbers straight into the chart's arrays.
 */
#include "varigram/dataentry/advanced_copy.h"

#include <algorithm>
#include <vector>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "varigram/commands/chart_command.h"
#include "varigram/dataentry/grid_map.h"
#include "varigram/dataentry/split_table.h"
#include "varigram/dataentry/value_store.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/symbols.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/graph_text_list.h"
#include "varigram/stats/graph_texts.h"

namespace vg {

namespace {

// Offset of the Pareto figures within arrays that also hold the ordinary values from index 0. In
// XData the category counts of each point follow one another from here; in XDataI the sample size
// of point p stands at this offset plus p.
constexpr Long kParetoCountsStart = 500;
constexpr const char* kAdvancedCopySection = "AdvancedCopySettings";

bool isSubgroup(const WorkingChart& c) { return c.CType == kSubGroupChartType; }
bool isPu(const WorkingChart& c) { return c.CType == chart_type::kP || c.CType == chart_type::kU; }
bool hasTwoParts(const WorkingChart& c) { return isSubgroup(c) || c.CType == chart_type::kSingleMeasurements; }

// A number in the general conversion, as its flag shows it: empty without a value, "?" before a
// questioned one.
std::string flaggedNumber(Single value, Integer flag) {
    if (flag == 0) return {};
    return (flag == 1 ? "?" : "") + CStr(value);
}

// Any flag but 0 shows the bare number, so a questioned value loses its "?" in the plotted
// columns.
std::string plainNumber(Single value, Integer flag) { return flag == 0 ? std::string() : CStr(value); }

// One sample size other than zero at any point gives the whole table the extra column. The header
// and the data cells both ask here, which keeps their column counts equal.
bool hasParetoSampleSizes(const WorkingChart& c) {
    if (isPu(c)) return true;
    for (Long p = 0; p <= c.TNVal; ++p)
        if (c.XDataI[kParetoCountsStart + p] != 0) return true;
    return false;
}

std::string partName(const WorkingChart& c, Integer part) {
    return GetChartPartNameForCurrent(c, kFalse, part, ReadCyclicAddOnInfo(c) != 0);
}

// Numbers start at 1: the stem "Comments" with a count of 3 gives Comments1, Comments2 and
// Comments3. A count of 0 adds nothing.
void addNumbered(std::vector<std::string>& cells, const std::string& stem, Long count) {
    for (Long i = 1; i <= count; ++i) cells.push_back(stem + std::to_string(i));
}

// The chart parts whose graph texts are copied: both for sub-group and single-measurement charts.
Integer graphTextParts(const WorkingChart& c) { return hasTwoParts(c) ? 2 : 1; }

std::vector<std::string> headerCells(const WorkingChart& c, const AdvancedParts& parts) {
    std::vector<std::string> cells;
    // Charts without sub-groups hold one value per point, so they count as groups of one.
    const Long k = isSubgroup(c) ? SubGroupSize(c) : 1;
    for (std::size_t i = 0; i < kAdvancedPartCount; ++i) {
        if (!parts[i]) continue;
        switch (AdvancedPart(i)) {
            case AdvancedPart::labels: cells.push_back("Labels"); break;
            case AdvancedPart::data:
                // Pareto categories are tested before the chart type, because a p, u or sub-group
                // chart may carry them too and then shows the category counts instead of its usual
                // data columns. addDataCells must test in the same order.
                if (c.ParetoNumber > 0) {
                    for (Long cat = 1; cat <= c.ParetoNumber; ++cat)
                        cells.push_back("ParetoData" + std::to_string(cat) + ":" + c.ParetoNames[cat]);
                    if (hasParetoSampleSizes(c)) cells.push_back("ParetoDataSampleSize");
                } else if (c.CType == chart_type::kP) {
                    cells.insert(cells.end(), {"pDataSampleSize", "pDataDefectives"});
                } else if (c.CType == chart_type::kU) {
                    cells.insert(cells.end(), {"uDataDefects", "uDataIntervalLength"});
                } else if (isSubgroup(c)) {
                    addNumbered(cells, "SubgroupData", k);
                } else {
                    cells.push_back("Data");
                }
                break;
            case AdvancedPart::plottedValues:
                if (hasTwoParts(c))
                    cells.insert(cells.end(), {"Plotted Values " + partName(c, 0), "Plotted Values " + partName(c, 1)});
                else
                    cells.push_back("Plotted Values");
                break;
            case AdvancedPart::comments:
                if (isSubgroup(c))
                    addNumbered(cells, "Comments", k);
                else
                    cells.push_back("Comments");
                break;
            case AdvancedPart::symbols: cells.push_back("Symbols"); break;
            case AdvancedPart::logNumbers: addNumbered(cells, "Log Numbers", k); break;
            case AdvancedPart::colours: cells.push_back("Colours"); break;
            case AdvancedPart::graphTexts:
                if (hasTwoParts(c))
                    cells.insert(cells.end(), {"Graph Text " + partName(c, 0), "Graph Text " + partName(c, 1)});
                else
                    cells.push_back("Graph Text");
                break;
            case AdvancedPart::splits: cells.push_back("Splits"); break;
        }
    }
    return cells;
}

// Adds the cells under the data headings of headerCells. Every path has to fill its full set of
// columns, with empty strings where there is no value.
void addDataCells(std::vector<std::string>& cells, const WorkingChart& c, Long p) {
    if (c.ParetoNumber > 0) {
        // Counts lie point by point, with the categories side by side. With 3 categories, point 2
        // starts at 500 + 3 * 2 = 506 and takes 506 to 508.
        for (Long cat = 1; cat <= c.ParetoNumber; ++cat)
            cells.push_back(CStr(c.XData[kParetoCountsStart + Long(c.ParetoNumber) * p + cat - 1]));
        if (!hasParetoSampleSizes(c)) return;
        // The sample size has a different home for each chart type: XData for p, RData for u, and
        // the offset part of XDataI for the others, where XDataI[p] serves as its flag.
        if (c.CType == chart_type::kP)
            cells.push_back(flaggedNumber(c.XData[p], c.PGVI[p]));
        else if (c.CType == chart_type::kU)
            cells.push_back(flaggedNumber(c.RData[p], c.PGVI[p]));
        else
            cells.push_back(flaggedNumber(Single(c.XDataI[kParetoCountsStart + p]), c.XDataI[p]));
        return;
    }
    // XData comes first and RData second, matching the headings: sample size then defectives for
    // p, defects then interval length for u.
    if (isPu(c)) {
        cells.push_back(flaggedNumber(c.XData[p], c.XDataI[p]));
        cells.push_back(flaggedNumber(c.RData[p], c.RDataI[p]));
        return;
    }
    if (isSubgroup(c)) {
        const Long k = SubGroupSize(c);
        // The loop covers the full group size even when the last sub-group is short. With groups
        // of 5 and TNVal 12, point 2 covers values 10 to 14, and 13 and 14 become empty cells.
        for (Long v = p * k; v < p * k + k; ++v)
            cells.push_back(v <= c.TNVal ? flaggedNumber(c.XData[v], c.XDataI[v]) : std::string());
        return;
    }
    cells.push_back(flaggedNumber(c.XData[p], c.XDataI[p]));
}

// Where the plotted value is stored, and which flag says that it exists, depends on the chart
// type. Charts with two parts must add two cells here, as they have two headings.
void addPlottedCells(std::vector<std::string>& cells, const WorkingChart& c, Long p) {
    switch (c.CType) {
        case chart_type::kCusum: cells.push_back(plainNumber(c.GV[p], c.XDataI[p])); return;
        case chart_type::kP:
        case chart_type::kU: cells.push_back(plainNumber(c.GV[p], c.PGVI[p])); return;
        case kSubGroupChartType:
            // The two plotted values of a sub-group are stored as a pair under one flag: point 3
            // reads RData[6] and RData[7], both governed by RDataI[3].
            cells.push_back(plainNumber(c.RData[2 * p], c.RDataI[p]));
            cells.push_back(plainNumber(c.RData[2 * p + 1], c.RDataI[p]));
            return;
        case chart_type::kSingleMeasurements:
            cells.push_back(plainNumber(c.XData[p], c.XDataI[p]));
            // The second part has no value for the first point, so its array runs one behind:
            // point 4 reads RData[3]. Point 0 gets an empty cell, which also avoids index -1.
            cells.push_back(p == 0 ? std::string() : plainNumber(c.RData[p - 1], c.RDataI[p - 1]));
            return;
        default: cells.push_back(plainNumber(c.XData[p], c.XDataI[p])); return;
    }
}

// The values of a sub-group (one value of any other chart) as indexes of the per-value arrays.
std::pair<Long, Long> valuesOfPoint(const WorkingChart& c, Long p) {
    // Both ends are inclusive. The last sub-group is cut off at TNVal, so with groups of 5 and
    // TNVal 12 point 2 gives 10 to 12.
    if (!isSubgroup(c)) return {p, p};
    const Long k = SubGroupSize(c);
    return {p * k, std::min<Long>(p * k + k - 1, c.TNVal)};
}

void addPerValueCells(std::vector<std::string>& cells, const BoundedArray<std::string>& texts, const WorkingChart& c,
                      Long p) {
    const auto [first, last] = valuesOfPoint(c, p);
    const Long k = isSubgroup(c) ? SubGroupSize(c) : 1;
    // Always adds k cells, so that the row stays aligned with its numbered headings. The text
    // array may end before the chart's values do, hence the second limit.
    for (Long v = first; v < first + k; ++v)
        cells.push_back(v <= last && v <= texts.upper() ? texts[v] : std::string());
}

}  // namespace

const char* AdvancedPartSettingKey(AdvancedPart part) {
    // Indexed by the enum's value, so the order here must follow AdvancedPart. Changing a key
    // would cut users off from the tick they saved under it.
    static constexpr std::array<const char*, kAdvancedPartCount> keys{"label", "data", "plot", "comment", "symbol",
                                                                      "log",   "col",  "text", "split"};
    return keys[std::size_t(part)];
}

AdvancedParts ReadAdvancedCopyTicks(bool subgroupChart) {
    AdvancedParts ticks{};
    for (std::size_t i = 0; i < kAdvancedPartCount; ++i) {
        const auto part = AdvancedPart(i);
        // The tick stays false from the initialisation above.
        if (part == AdvancedPart::logNumbers && !subgroupChart) continue;
        const bool firstUse = part == AdvancedPart::labels || part == AdvancedPart::data;
        ticks[i] = SettingAsBoolean(
            GetSetting(kMainApplication, kAdvancedCopySection, AdvancedPartSettingKey(part), firstUse ? "1" : "0"),
            false);
    }
    return ticks;
}

void SaveAdvancedCopyTicks(const AdvancedParts& ticks, bool subgroupChart) {
    for (std::size_t i = 0; i < kAdvancedPartCount; ++i) {
        const auto part = AdvancedPart(i);
        if (part == AdvancedPart::logNumbers && !subgroupChart) continue;
        // Ticks are written with a leading blank, while the defaults in ReadAdvancedCopyTicks have
        // none, so the reading side must accept both forms.
        SaveSetting(kMainApplication, kAdvancedCopySection, AdvancedPartSettingKey(part), ticks[i] ? " 1" : " 0");
    }
}

bool GraphTextFallsWithin(const WorkingChart& c, Integer n, Long point, const GraphTextWidth& width) {
    const double points = isSubgroup(c) ? double(c.NSam) + 1 : double(c.TNVal) + 1;
    // The more points there are, the fewer letters span one point: 100 points give 10 - 2 = 8
    // letters, and from 500 points on the result is held at 1.
    const double letters = std::clamp<double>(CInt(10 - points * 10 / 500), 1, 10);
    const double unit = width(std::string(std::size_t(letters), 'X'));
    const double left = c.GTextX[n];
    // Text width is converted to points on the axis. If 8 letters make one point, a text as wide
    // as 20 letters spans 2.5 points. A font width of zero leaves the right end on the left one
    // instead of dividing by zero.
    const double right = left + (unit > 0 ? width(c.GraphText[n]) / unit : 0);
    // The upper bound is excluded, so a position on a boundary belongs to one point only. Points
    // that a text merely crosses do not count: from 3.0 to 5.5 it falls within points 3 and 5, but
    // not 4 unless its third position lies there.
    const auto within = [&](double x) { return x >= double(point) && x < double(point) + 1; };
    if (within(left) || within(right)) return true;
    switch (GraphTextApplies(c, n)) {
        case 1: return within(c.ToLineX[n]);
        case -1: return within(GraphTextPosition(c, n));
        default: return false;
    }
}

std::string AdvancedCopyText(const WorkingChart& c, AdvancedParts parts, Long first, Long last,
                             const GraphTextWidth& width) {
    // Must come before the header is built, so that headings and rows leave out the same column.
    // The array is a copy, so the caller's ticks are untouched.
    if (!isSubgroup(c)) parts[std::size_t(AdvancedPart::logNumbers)] = false;
    if (first > last) std::swap(first, last);
    std::vector<std::vector<std::string>> rows{headerCells(c, parts)};
    // Graph texts are numbered from 1, so slot 0 stays unused. The marks stop a text that falls
    // within several points from being copied more than once.
    std::vector<bool> copied(std::size_t(std::max<Integer>(c.NumGraphText, 0)) + 1, false);
    for (Long p = first; p <= last; ++p) {
        // This reference is good only until the next emplace_back, so it is taken afresh for each
        // point.
        std::vector<std::string>& cells = rows.emplace_back();
        for (std::size_t i = 0; i < kAdvancedPartCount; ++i) {
            if (!parts[i]) continue;
            switch (AdvancedPart(i)) {
                case AdvancedPart::labels: cells.push_back(c.HAxL[p]); break;
                case AdvancedPart::data: addDataCells(cells, c, p); break;
                case AdvancedPart::plottedValues: addPlottedCells(cells, c, p); break;
                case AdvancedPart::comments: addPerValueCells(cells, c.Comments, c, p); break;
                case AdvancedPart::symbols: cells.push_back(SymbolName(c.Symbol[p], true)); break;
                case AdvancedPart::logNumbers: addPerValueCells(cells, c.LogNos, c, p); break;
                case AdvancedPart::colours: cells.push_back(std::to_string(c.PointColour[p])); break;
                case AdvancedPart::graphTexts:
                    for (Integer part = 0; part < graphTextParts(c); ++part) {
                        std::string texts;
                        // A text goes to the first point of the range that it falls within.
                        // Several texts of one point and part are joined without a separator, and
                        // the cell is added even when there are none.
                        for (Integer n = 1; n <= c.NumGraphText; ++n) {
                            if (copied[std::size_t(n)] || c.GTextGType[n] != part) continue;
                            if (!GraphTextFallsWithin(c, n, p, width)) continue;
                            texts += c.GraphText[n];
                            copied[std::size_t(n)] = true;
                        }
                        cells.push_back(texts);
                    }
                    break;
                case AdvancedPart::splits: {
                    // Only the point at which a segment starts names its kind; the other points
                    // get an empty cell.
                    const std::optional<Long> segment = SegmentStartingAt(c, p);
                    std::string text;
                    if (segment) {
                        text = SegmentKindText(c, *segment);
                        if (SegmentTrend(c, *segment)) text += "(Trend)";
                    }
                    cells.push_back(text);
                    break;
                }
            }
        }
    }
    return TableText(rows);
}

void AdvancedDelete(WorkingChart& c, AdvancedParts parts, Long first, Long last, const GraphTextWidth& width) {
    if (!isSubgroup(c)) parts[std::size_t(AdvancedPart::logNumbers)] = false;
    if (first > last) std::swap(first, last);
    const GridMap map = GridMapFor(c);
    // Switched back on after the loop, so an early return added in between would leave the side
    // graph off.
    windows().view.ShowSideGraph(false);
    // Positions that the map does not resolve to a cell are skipped.
    const auto emptyCell = [&](Long row, Long col) {
        if (const std::optional<CellRef> cell = CellAt(map, row, col))
            StoreCellValue(c, map, *cell, EmptyCellEntry(), StoreMode::refresh);
    };
    for (Long p = first; p <= last; ++p) {
        const auto [firstValue, lastValue] = valuesOfPoint(c, p);
        for (std::size_t i = 0; i < kAdvancedPartCount; ++i) {
            if (!parts[i]) continue;
            switch (AdvancedPart(i)) {
                case AdvancedPart::labels:
                    // Labels are cleared only under this setting of HAxLT; under any other the
                    // tick leaves them as they are.
                    if (c.HAxLT == 5) c.HAxL[p] = {};
                    break;
                case AdvancedPart::data:
                    // The counts are zeroed directly, using the index formula of addDataCells.
                    // There is no else: the point's own grid cells are emptied afterwards as well.
                    if (c.ParetoNumber > 0)
                        for (Long cat = 1; cat <= c.ParetoNumber; ++cat)
                            c.XData[kParetoCountsStart + Long(c.ParetoNumber) * p + cat - 1] = 0;
                    if (isSubgroup(c)) {
                        // Grid rows and columns count from 1, points from 0. A sub-group is a
                        // column, so point 0 is column 1; in other charts a point is a row, and p
                        // and u charts use two columns of it.
                        for (Long r = 1; r <= map.stride; ++r) emptyCell(r, p + 1);
                    } else {
                        emptyCell(p + 1, 1);
                        if (isPu(c)) emptyCell(p + 1, 2);
                    }
                    // Must follow the emptying, so that the results for this point come from its
                    // new data.
                    DerivePoints(c, p, p);
                    break;
                // This part matters for copying only: a cut puts the plotted values into the text
                // but takes nothing from the chart for them.
                case AdvancedPart::plottedValues: break;
                case AdvancedPart::comments:
                    for (Long v = firstValue; v <= lastValue; ++v) c.Comments[v] = {};
                    break;
                case AdvancedPart::symbols: c.Symbol[p] = -1; break;
                case AdvancedPart::logNumbers:
                    // Log numbers may end before the last value of the point, so the array's own
                    // upper bound limits the loop too.
                    for (Long v = firstValue; v <= lastValue && v <= c.LogNos.upper(); ++v) c.LogNos[v] = {};
                    break;
                case AdvancedPart::colours: c.PointColour[p] = -1; break;
                case AdvancedPart::graphTexts:
                    for (Integer part = 0; part < graphTextParts(c); ++part) {
                        // After a removal n stays put, because the following text is expected to
                        // move into the freed place: with number 2 gone, the old number 3 is the
                        // new 2. Stepping on would skip it.
                        for (Integer n = 1; n <= c.NumGraphText;) {
                            if (c.GTextGType[n] == part && GraphTextFallsWithin(c, n, p, width))
                                RemoveGraphText(c, n);
                            else
                                ++n;
                        }
                    }
                    break;
                case AdvancedPart::splits: DeleteSplitInformation(c, p); break;
            }
        }
    }
    windows().view.ShowSideGraph(true);
}

PointRange SelectedPoints(const WorkingChart& chart, const GridSelection& selection) {
    const GridRect rect = selection.rect();
    if (isSubgroup(chart)) return {std::max<Long>(rect.left - 1, 0), std::max<Long>(rect.right - 1, 0)};
    return {std::max<Long>(rect.top - 1, 0), std::max<Long>(rect.bottom - 1, 0)};
}

std::optional<std::string> AdvancedCopyCutDelete(const std::string& action, AdvancedParts parts,
                                                 const GridSelection& selection, const GraphTextWidth& width) {
    const std::string verb = Left(LCase(Trim(action)), 2);
    // "cancel" is compared as a whole word, because its first two letters match no accepted verb
    // and would lead to the message below.
    if (verb.empty() || LCase(Trim(action)) == "cancel") return std::nullopt;
    WorkingChart& chart = workingChart();
    const PointRange range = SelectedPoints(chart, selection);
    // Tested before the lock, so a wrong action is reported on a locked chart too.
    if (verb != "co" && verb != "cu" && verb != "de") {
        ShowMessageBox("Incorrect parameter " + verb + "\r\nPlease contact SELVO Kelmor.", kBoxExclamation);
        return std::nullopt;
    }
    // The lock keeps every part of the chart as it is, not only its values.
    if (verb != "co" && chart.blnDataLocked) return std::nullopt;
    std::optional<std::string> text;
    // The text has to be taken before the deletion empties what it shows.
    if (verb != "de") text = AdvancedCopyText(chart, parts, range.first, range.last, width);
    if (verb != "co") {
        // The command object exists from before the first change to the end of this block, so all
        // the deletions fall into one undo step.
        ChartCommand command({.description = verb == "cu" ? "Advanced Cut" : "Advanced Delete"});
        AdvancedDelete(chart, parts, range.first, range.last, width);
    }
    // A delete returns no text, just like a refused or cancelled action, so the caller cannot tell
    // these apart by the result.
    return text;
}

}  // namespace vg
