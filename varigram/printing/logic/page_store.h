// The pages of several charts each that the multiple pages window lays out: the store of their
// layouts and cells, which lives for the whole run, the text that names the chart of one cell
// (a print-list item), and the routines that check, scale and draw the chart of a cell.
//
// An item names an open chart ("C=" slot ";" part "," partition ">" file) or a chart file
// ("F=;" part "," partition ">" file); part 0 is the upper chart, 1 the lower one; -1 as part
// or partition means none was chosen and is taken as 0 wherever it is used.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"

namespace vg {

inline constexpr Integer kMostPageRows = 10;
inline constexpr Integer kMostPageCols = 10;
inline constexpr const char* kNewPageLayout = "2,2,p";

// One page: its layout entry (rows "," columns "," "p" or "l") and its 10 x 10 cells.
struct StoredPage {
    std::string layout = kNewPageLayout;
    std::array<std::array<std::string, kMostPageCols>, kMostPageRows> cells;
};

class PageStore {
public:
    PageStore();
    Integer PageCount() const { return Integer(pages_.size()); }
    // Page p (1..PageCount), error 9 outside.
    StoredPage& page(Integer p);
    const StoredPage& page(Integer p) const;
    // The cell (row 1..10, column 1..10) of page p, error 9 outside.
    std::string& cell(Integer row, Integer col, Integer p);
    // Back to one page of layout "2,2,p" with no charts.
    void Reset();
    // count pages (1 or more, error 9 below), the pages kept, new ones of layout "2,2,p".
    void Resize(Integer count);
    // Removes page p; the pages after it move down.
    void RemovePage(Integer p);

private:
    std::vector<StoredPage> pages_;
};

PageStore& pageStore();

// ---- Items ------------------------------------------------------------------------------

// -1 for an empty item, else the number between the first ";" and the next ",".
Integer GetPrintItemPart(const std::string& item);
// -1 for an empty item, else the number between the first "," and the next ">".
Integer GetPrintItemPartition(const std::string& item);
// -1 for an empty item or a file item, else the slot between "=" and the next ";".
Integer ParsePrintItemOption(const std::string& item);
// Everything after the first ">" (the whole item without one); empty for an empty item.
std::string GetPrintItemFileName(const std::string& item);
// The item's file name without its folder.
std::string PrintItemFileTitle(const std::string& item);
std::string MakeSlotPrintItem(Integer slot, Integer part, Integer partition, const std::string& file);
std::string MakePrintItem(Integer part, Integer partition, const std::string& file);

// ---- Layouts ----------------------------------------------------------------------------

struct PageLayout {
    Integer rows = 2;
    Integer cols = 2;
    Integer orientation = 1;  // 1 portrait, 2 landscape
};
// The layout entry read: error 5 without two commas, error 9 for rows or columns outside
// 1 to 10.
PageLayout ParsePageLayout(const std::string& entry);
std::string PageLayoutEntry(const PageLayout& layout);

// LoadPageLayout: the page grid of the drawing (rows, columns) and the print orientation from
// the page's entry. StorePageLayout writes the entry from them.
void LoadPageLayout(Integer page);
void StorePageLayout(Integer page);
// The grid's rows and columns as the last loaded page left them.
Integer PageRows();
Integer PageCols();
void SetPageRows(Integer rows);
void SetPageCols(Integer cols);

// ---- Cells ------------------------------------------------------------------------------

// True when the cell is empty, or its chart can be loaded and drawn as its item asks; a file
// item whose file is open in a slot (its name chosen by the user) becomes that slot's item.
// The working chart is the same afterwards.
bool LoadPrintListChart(Integer row, Integer col, Integer page);
// Empties every cell of every page (within its layout) whose chart cannot be loaded.
void ValidatePageCells();

// The cell's chart's automatic scale of its part: -1 when it cannot be loaded, else the error
// number of the recalculation (0 when all went well); max and min are left alone unless 0.
Long GetCellChartScale(Integer row, Integer col, Integer page, Single& max, Single& min);

// Draws the cell's chart into its cell of the page grid on the target, spareSlot taken as the
// current slot for the drawing; max != min fixes the scale at those values rounded outward.
// The cell's chart is left in the working chart. The result is the error number (0 drawn).
Long PrintChartFromList(Integer spareSlot, DrawingTarget& target, Integer row, Integer col, Integer page, Single max,
                        Single min);

// The common scale over every cell of every page: equal values when no chart gave one.
struct CommonScale {
    Single max = 0;
    Single min = 0;
};
CommonScale GatherCommonScale();

}  // namespace vg

namespace vg {

// What a chart file dropped on a page holds: whether it was read, its type, its partitions and,
// for charts with a lower part, the two parts' names joined by a TAB. The working chart is the
// current slot's afterwards.
struct ChartFileFacts {
    bool read = false;
    Integer type = 0;
    Integer partitions = 0;
    std::string partNames;
};
ChartFileFacts ReadChartFileFacts(const std::string& file);

}  // namespace vg
