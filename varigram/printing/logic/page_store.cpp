/*
 * Keeps the pages of cells in one shared store, takes item and layout texts apart, and loads,
 * scales and draws the chart an item names. The chart routines work through the single working
 * chart: LoadPrintListChart, GetCellChartScale and ReadChartFileFacts store it in the current slot
 * first and load it back at the end, while PrintChartFromList leaves the cell's chart there. Grid
 * size and orientation are shared state as well, so LoadPageLayout must run for a page before
 * PageRows and PageCols bound a loop over its cells. Whether a chart was loaded travels in
 * core.lngErrorCode, with 0 for success.
 */
#include "varigram/printing/logic/page_store.h"

#include <algorithm>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/partitions.h"
#include "varigram/files/file_commands.h"
#include "varigram/files/open_chart.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"
#include "varigram/options/program_state.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/recalculate.h"
#include "varigram/stats/scale.h"

namespace vg {

namespace {

// Runs before a number is cast to std::size_t or added to an iterator, so that 0 or a negative
// number raises error 9 instead of wrapping round to a huge index.
void checkIndex(bool inside) {
    if (!inside) raiseError(errnum::kSubscriptOutOfRange);
}

// The number at the start of the text, rounded halves to even.
Integer leadingNumber(std::string_view text) { return CInt(Val(text)); }

// The text between the first `opening` and the next `closing`; error 5 when either is missing.
std::string_view between(std::string_view item, char opening, char closing) {
    // In "C=3;1,0>x" the pair ';' and ',' gives "1", and the pair ',' and '>' gives "0".
    const auto start = item.find(opening);
    if (start == std::string_view::npos) raiseError(errnum::kInvalidProcedureCall);
    const auto end = item.find(closing, start + 1);
    if (end == std::string_view::npos) raiseError(errnum::kInvalidProcedureCall);
    return item.substr(start + 1, end - start - 1);
}

// Sets no upper bound, so callers compare or clamp the result against the chart's parts and
// partitions themselves.
Integer orNone(Integer value) { return std::max<Integer>(value, 0); }

// Reads the file into the working chart as a chart for another purpose: a file that is open
// in a slot as well is read again.
void readForOtherPurpose(const std::string& file) {
    // The purpose travels in this shared setting, not as an argument. The previous value must come
    // back whether the read returns or throws, or the marker would still stand there for the next
    // user of the setting.
    std::string& setting = chartFileSettings().strTemplate;
    const std::string previous = setting;
    setting = kReadForOtherPurpose;
    Integer warnings = 0;
    try {
        ReadChartFile(workingChart(), file, warnings);
    } catch (...) {
        setting = previous;
        throw;
    }
    setting = previous;
}

// The slot number comes out of an item's text, so it is tested against the array before
// IsChartSlotFree is asked about it.
bool slotHoldsChart(Integer slot) { return ChartSlots().contains(slot) && !IsChartSlotFree(slot); }

// Loads the cell's chart into the working chart: an open chart from its slot, a file from the
// disk; lngErrorCode says whether it was loaded. The slot that was current stays current.
void loadCellChart(const std::string& item) {
    CoreState& core = coreState();
    const Integer current = core.intCurrentChartSlot;
    if (!item.empty() && item[0] == 'C') {
        const Integer slot = ParsePrintItemOption(item);
        if (!slotHoldsChart(slot)) {
            core.lngErrorCode = -1;
            return;
        }
        LoadChartFromSlot(slot);
        // The changes a drawing makes to the chart never go back into the chart's own slot.
        core.intCurrentChartSlot = current;
        core.lngErrorCode = 0;
    } else if (!item.empty() && item[0] == 'F') {
        // Cleared first, so that a code other than 0 afterwards comes from this read and not from
        // an earlier one.
        core.lngErrorCode = 0;
        readForOtherPurpose(GetPrintItemFileName(item));
    } else {
        core.lngErrorCode = -1;
    }
}

// Partitions count from 0: with NumPartitions 3, partitions 0 to 2 fit and 3 does not. A part
// other than 0 also needs a chart type that has a lower chart.
bool chartFitsItem(const WorkingChart& chart, const std::string& item) {
    const Integer part = orNone(GetPrintItemPart(item));
    if (part != 0 && !HasLowerChart(chart.CType)) return false;
    return orNone(GetPrintItemPartition(item)) <= chart.NumPartitions - 1;
}

}  // namespace

// ---- The store --------------------------------------------------------------------------

PageStore::PageStore() { Reset(); }

// Page 1 is pages_[0]. The reference points into the vector, so it must not be kept across Reset,
// Resize or RemovePage.
StoredPage& PageStore::page(Integer p) {
    checkIndex(p >= 1 && p <= PageCount());
    return pages_[std::size_t(p - 1)];
}

const StoredPage& PageStore::page(Integer p) const {
    checkIndex(p >= 1 && p <= PageCount());
    return pages_[std::size_t(p - 1)];
}

std::string& PageStore::cell(Integer row, Integer col, Integer p) {
    // The bounds are those of the full 10 x 10 array, not of the page's layout: a cell outside the
    // present grid can still be reached, and keeps its text when the layout gets smaller.
    checkIndex(row >= 1 && row <= kMostPageRows && col >= 1 && col <= kMostPageCols);
    return page(p).cells[std::size_t(row - 1)][std::size_t(col - 1)];
}

void PageStore::Reset() { pages_.assign(1, StoredPage{}); }

// Fewer pages than before drops the last ones together with their cells.
void PageStore::Resize(Integer count) {
    checkIndex(count >= 1);
    pages_.resize(std::size_t(count));
}

void PageStore::RemovePage(Integer p) {
    checkIndex(p >= 1 && p <= PageCount());
    pages_.erase(pages_.begin() + (p - 1));
}

PageStore& pageStore() {
    static PageStore store;
    return store;
}

// ---- Items ------------------------------------------------------------------------------

Integer GetPrintItemPart(const std::string& item) {
    if (item.empty()) return -1;
    return leadingNumber(between(item, ';', ','));
}

Integer GetPrintItemPartition(const std::string& item) {
    if (item.empty()) return -1;
    // A comma in the file name does no harm, since the first comma of a built item stands before
    // its '>'.
    return leadingNumber(between(item, ',', '>'));
}

// The letter is tested first because a file item has nothing between its '=' and ';'. "C=4;0,2>x"
// gives 4.
Integer ParsePrintItemOption(const std::string& item) {
    if (item.empty() || item[0] != 'C') return -1;
    return leadingNumber(between(item, '=', ';'));
}

// Only the first '>' divides the item, so a file name may contain that character itself.
std::string GetPrintItemFileName(const std::string& item) {
    const auto at = item.find('>');
    return at == std::string::npos ? item : item.substr(at + 1);
}

std::string PrintItemFileTitle(const std::string& item) {
    const std::string file = GetPrintItemFileName(item);
    const auto at = file.rfind('/');
    return at == std::string::npos ? file : file.substr(at + 1);
}

// Slot 3, part 1 and partition 0 give "C=3;1,0>" and the file. The getters look for the first of
// each mark, so the numbers must stand before the file name, in this order.
std::string MakeSlotPrintItem(Integer slot, Integer part, Integer partition, const std::string& file) {
    return "C=" + std::to_string(slot) + ";" + std::to_string(part) + "," + std::to_string(partition) + ">" + file;
}

std::string MakePrintItem(Integer part, Integer partition, const std::string& file) {
    return "F=;" + std::to_string(part) + "," + std::to_string(partition) + ">" + file;
}

// ---- Layouts ----------------------------------------------------------------------------

PageLayout ParsePageLayout(const std::string& entry) {
    // "2,3,l" gives 2 rows, 3 columns and landscape. The second comma ends the column number, and
    // everything behind it is the orientation.
    const auto first = entry.find(',');
    if (first == std::string::npos) raiseError(errnum::kInvalidProcedureCall);
    const auto second = entry.find(',', first + 1);
    if (second == std::string::npos) raiseError(errnum::kInvalidProcedureCall);
    PageLayout layout;
    layout.rows = leadingNumber(std::string_view(entry).substr(0, first));
    layout.cols = leadingNumber(std::string_view(entry).substr(first + 1, second - first - 1));
    // A page holds at most 10 x 10 cells, and a page of no rows or columns could not be drawn.
    checkIndex(layout.rows >= 1 && layout.rows <= kMostPageRows && layout.cols >= 1 && layout.cols <= kMostPageCols);
    // An "l" of either case anywhere in the last field means landscape; any other text, even none,
    // means portrait.
    layout.orientation = LCase(entry.substr(second + 1)).find('l') != std::string::npos ? kLandscape : kPortrait;
    return layout;
}

std::string PageLayoutEntry(const PageLayout& layout) {
    return std::to_string(layout.rows) + "," + std::to_string(layout.cols) + "," +
           (layout.orientation == kPortrait ? "p" : "l");
}

// The entry is parsed before anything is assigned, so a bad one raises its error while the grid
// and orientation are still those from before.
void LoadPageLayout(Integer page) {
    const PageLayout layout = ParsePageLayout(pageStore().page(page).layout);
    DrawingState& s = drawingState();
    s.intMultiRows = layout.rows;
    s.intMultiCols = layout.cols;
    appState().options.OrientCode = layout.orientation;
}

void StorePageLayout(Integer page) {
    pageStore().page(page).layout = PageLayoutEntry({PageRows(), PageCols(), appState().options.OrientCode});
}

Integer PageRows() { return drawingState().intMultiRows; }
Integer PageCols() { return drawingState().intMultiCols; }
void SetPageRows(Integer rows) { drawingState().intMultiRows = rows; }
void SetPageCols(Integer cols) { drawingState().intMultiCols = cols; }

// ---- Cells ------------------------------------------------------------------------------

bool LoadPrintListChart(Integer row, Integer col, Integer page) {
    // A reference and not a copy, because a file item may be rewritten in the store further down.
    std::string& item = pageStore().cell(row, col, page);
    if (item.empty()) return true;
    CoreState& core = coreState();
    const Integer remembered = core.intCurrentChartSlot;
    // The working chart is about to be overwritten, so its present state goes into its slot first.
    // Both ways out, the normal one and the rethrow, load it back from there.
    StoreChartInSlot(remembered);
    bool result = false;
    try {
        const std::string file = GetPrintItemFileName(item);
        if (item[0] == 'C') {
            const Integer slot = ParsePrintItemOption(item);
            // A filled slot is not enough: it may hold another chart than when the item was made,
            // so the file name must agree too.
            if (slotHoldsChart(slot)) {
                LoadChartFromSlot(slot);
                core.lngErrorCode = 0;
                // Names are matched as the file system matches them.
                if (workingChart().strVarigramFileName == file) result = chartFitsItem(workingChart(), item);
            }
        } else if (item[0] == 'F') {
            bool open = false;
            const ChartSlotArray& slots = ChartSlots();
            for (Long i = 0; i < slots.size(); ++i) {
                const clsVGFile& slot = slots(i);
                if (IsChartSlotFree(Integer(i)) || slot.DataNSetByUser == 0 || slot.DataN != file) continue;
                // Part and partition are carried over: "F=;1,0>x" found open in slot 3 becomes
                // "C=3;1,0>x", and later drawing takes the open chart instead of the file.
                item = MakeSlotPrintItem(Integer(i), GetPrintItemPart(item), GetPrintItemPartition(item), file);
                LoadChartFromSlot(Integer(i));
                open = true;
                break;
            }
            // Stays 0 when a slot supplied the chart, so the test below serves both the open chart
            // and the file just read.
            core.lngErrorCode = 0;
            if (!open) readForOtherPurpose(file);
            if (core.lngErrorCode == 0) result = chartFitsItem(workingChart(), item);
        } else {
            core.lngErrorCode = -1;
        }
    } catch (...) {
        LoadChartFromSlot(remembered);
        throw;
    }
    LoadChartFromSlot(remembered);
    return result;
}

// Each page's layout is loaded before its loops, since PageRows and PageCols answer for the last
// loaded page. Cells outside a page's grid are not looked at, and the last page's grid and
// orientation remain set afterwards.
void ValidatePageCells() {
    PageStore& store = pageStore();
    for (Integer p = 1; p <= store.PageCount(); ++p) {
        LoadPageLayout(p);
        for (Integer r = 1; r <= PageRows(); ++r)
            for (Integer c = 1; c <= PageCols(); ++c)
                if (!LoadPrintListChart(r, c, p)) store.cell(r, c, p).clear();
    }
}

Long GetCellChartScale(Integer row, Integer col, Integer page, Single& max, Single& min) {
    const std::string item = pageStore().cell(row, col, page);
    CoreState& core = coreState();
    const Integer remembered = core.intCurrentChartSlot;
    StoreChartInSlot(remembered);
    ResumeNext steps;
    Long result = 0;
    steps.step([&] { loadCellChart(item); });
    // An empty item gets -1 from loadCellChart, so an empty cell ends here as well. CheckSplits is
    // asked only about a chart that was loaded.
    if (core.lngErrorCode != 0 || !CheckSplits()) {
        result = -1;
    } else {
        WorkingChart& chart = workingChart();
        steps.step([&] { chart.GType = orNone(GetPrintItemPart(item)); });
        steps.step([&] { RecalculateWithAutoScales(chart, 2); });
        // The limits are held by part, 0 or 1, so a larger part number reads those of part 1.
        const Long part = std::min<Long>(chart.GType, 1);
        max = chart.AMaxx[part];
        min = chart.AMinx[part];
        result = steps.lastError();
    }
    LoadChartFromSlot(remembered);
    return result;
}

// Stores nothing beforehand and does not restore the current slot: a caller that still needs the
// old working chart must store it first and load it again afterwards. The page's layout must be
// loaded too, since only the row and column are set here.
Long PrintChartFromList(Integer spareSlot, DrawingTarget& target, Integer row, Integer col, Integer page, Single max,
                        Single min) {
    const std::string item = pageStore().cell(row, col, page);
    CoreState& core = coreState();
    core.intCurrentChartSlot = spareSlot;
    ResumeNext steps;
    steps.step([&] { loadCellChart(item); });
    if (core.lngErrorCode != 0 || !CheckSplits()) return steps.lastError();
    WorkingChart& chart = workingChart();
    Integer part = 0;
    steps.step([&] { part = std::min<Integer>(orNone(GetPrintItemPart(item)), 1); });
    chart.GType = part;
    // Equal limits, such as the 0 and 0 of a CommonScale that found no chart, leave the chart its
    // own scale.
    if (max != min) {
        // The limits count as automatic only while CalculateScale works on them; afterwards the
        // flags are cleared so that the result stands as a fixed scale.
        chart.blnMaxScaleValueAuto[part] = true;
        chart.blnMinScaleValueAuto[part] = true;
        chart.sngMaxScaleValue[part] = max;
        chart.sngMinScaleValue[part] = min;
        steps.step([&] { CalculateScale(chart); });
        chart.blnMaxScaleValueAuto[part] = false;
        chart.blnMinScaleValueAuto[part] = false;
    }
    Integer partition = 0;
    steps.step([&] { partition = orNone(GetPrintItemPartition(item)); });
    // With 3 partitions a stored 5 becomes 2. The outer max covers a chart with NumPartitions 0,
    // where the upper bound would be -1.
    partition = std::max<Integer>(std::min<Integer>(partition, chart.NumPartitions - 1), 0);
    DrawingState& s = drawingState();
    s.intMultiRow = row;
    s.intMultiCol = col;
    steps.step([&] {
        PartitionRange range = GetPartitionStartEnd(partition, -1, -1);
        DrawChartRequest request;
        // Items count partitions from 0, the drawing request from 1.
        request.partitionNumber = Integer(partition + 1);
        request.areaPart = kAreaGridCell;
        request.drawGraphTexts = true;
        request.allowAddOnPicture = true;
        DrawChart(target, range.startPoint, range.endPoint, request);
    });
    return steps.lastError();
}

CommonScale GatherCommonScale() {
    CommonScale scale;
    PageStore& store = pageStore();
    for (Integer p = 1; p <= store.PageCount(); ++p) {
        LoadPageLayout(p);
        for (Integer r = 1; r <= PageRows(); ++r) {
            for (Integer c = 1; c <= PageCols(); ++c) {
                Single max = 0, min = 0;
                if (GetCellChartScale(r, c, p, max, min) != 0) continue;
                // Equal limits mark that nothing has been gathered yet, so the first chart's scale
                // is taken whole. Merging it with the initial zeros would drag 0 into the range:
                // 10 to 50 and then 20 to 80 give 10 to 80, not 0 to 80.
                if (scale.max == scale.min) {
                    scale.max = max;
                    scale.min = min;
                } else {
                    scale.max = std::max(scale.max, max);
                    scale.min = std::min(scale.min, min);
                }
            }
        }
    }
    return scale;
}

ChartFileFacts ReadChartFileFacts(const std::string& file) {
    CoreState& core = coreState();
    const Integer current = core.intCurrentChartSlot;
    StoreChartInSlot(current);
    ChartFileFacts facts;
    try {
        readForOtherPurpose(file);
        const WorkingChart& chart = workingChart();
        facts.read = core.lngErrorCode == 0;
        facts.type = chart.CType;
        facts.partitions = chart.NumPartitions;
        if (facts.read && HasLowerChart(chart.CType)) {
            const bool cyclic = ReadCyclicAddOnInfo(chart) != 0;
            facts.partNames = GetChartPartNameForCurrent(chart, 0, 0, cyclic) + "\t" +
                              GetChartPartNameForCurrent(chart, 0, 1, cyclic);
        }
    } catch (const BasicError&) {
        // The type and partitions may already be filled in when the error comes, so callers must
        // look at read before using them.
        facts.read = false;
    }
    LoadChartFromSlot(current);
    return facts;
}

}  // namespace vg
