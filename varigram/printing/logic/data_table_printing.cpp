/*
 * Prints the chart's data as ruled tables on the printer's page. PrintDataTable builds a
 * DataTablePrint, whose print method measures the title and then runs one of two layouts: blocks
 * of label and value rows, or one small table per subgroup. Both go through the data once for the
 * column widths, let a LayOut function work out what fits on a page, and draw in a second loop
 * whose two counters are both back at 0 when a page is full. The size comes from the shared
 * dataTablePrintFont, so SetDataTablePrintFont has to run before the job starts measuring.
 */
#include "varigram/printing/logic/data_table_printing.h"

#include <algorithm>
#include <cmath>

#include "runtime/conversions.h"
#include "runtime/number_text.h"
#include "varigram/dataentry/grid_map.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/working_chart.h"
#include "varigram/printing/logic/chart_printing.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

// The measures of the tables, in twips.
constexpr Single kCellLeftInset = 56.7f;
constexpr Single kCellTopInset = 28.35f;
// Twice the top inset, as the column allowance is twice the left inset, so a cell keeps the same
// space on both sides of its text.
constexpr Single kRowAllowance = 56.7f;
constexpr Single kColumnAllowance = 113.4f;
constexpr Single kBlockGap = 1701;
constexpr Single kFooterRightInset = 56.7f;
// The pen of a table's frame and of its lines inside, in printer pixels.
constexpr Integer kFramePen = 3;
constexpr Integer kInnerPen = 1;

// Added to the table font's size for the title.
constexpr Single kTitleSizeRaise = 3;

// These two types print RData as a third column beside label and value; for others RData is not
// read.
bool hasSecondColumn(Integer chartType) { return chartType == chart_type::kP || chartType == chart_type::kU; }

// One job's table: the printer's page, the font and the page furniture that both layouts share.
class DataTablePrint {
public:
    explicit DataTablePrint(PrintJobRun& run) : run_(run), chart_(workingChart()) {}

    void print();

private:
    DrawingTarget& page() { return run_.Document().Page(); }
    // ApplyDataTablePrintFont, at the table's own size or raised for the title.
    void applyFont(Single raise = 0);
    void measureTitle();
    Single rowHeight() { return page().TextHeight("Xg") + kRowAllowance; }
    // What is left below top() once two text lines are kept free at the foot, where endPage prints
    // the page number. It needs the table font set and the title measured.
    Single usableHeight() {
        return page().ScaleHeight() - 2 * page().TextHeight("Xg") - 2 * halfMargin_ - titleHeight_;
    }
    // The title, if there is one, stands between two margins of halfMargin_; without one the two
    // margins make up a single text line.
    Single top() const { return 2 * halfMargin_ + titleHeight_; }
    void text(Single x, Single y, const std::string& s) {
        page().SetCurrentX(x);
        page().SetCurrentY(y);
        page().Print(s);
    }
    // The text at the inset of the cell whose top left is (x, y).
    void cellText(Single x, Single y, const std::string& s) { text(x + kCellLeftInset, y + kCellTopInset, s); }
    // The text centred across the width from x, at the row's inset below y.
    void centredText(Single x, Single width, Single y, const std::string& s) {
        text(x + (width - page().TextWidth(s)) / 2, y + kCellTopInset, s);
    }
    void line(Single x1, Single y1, Single x2, Single y2, LineShape shape = LineShape::Line) {
        page().Line(x1, y1, x2, y2, kBlack, shape);
    }
    Single widest(Single start, const std::string& s) { return std::max(start, page().TextWidth(s)); }

    void showPage() { run_.window.ShowPage("Page: " + std::to_string(pageNumber_)); }
    void printTitle();
    // The page's number at its foot; then, when more is to come, the next page.
    void endPage(bool more);
    // Lets the window's messages run once; Cancel ends the job there.
    void nextItem() { run_.LetMessagesRunAndCheck(1); }

    void printLabelsAndData();
    void printSubgroupTable();

    PrintJobRun& run_;
    const WorkingChart& chart_;
    std::string title_;
    Single halfMargin_ = 0;
    Single titleHeight_ = 0;
    Integer pageNumber_ = 1;
};

// Builds the font anew from the shared size, so a raise does not add up over several calls, and a
// call without a raise undoes the last one.
void DataTablePrint::applyFont(Single raise) {
    TargetFont font;
    font.name = "Arial";
    font.size = dataTablePrintFont().size + raise;
    page().SetFont(font);
}

void DataTablePrint::measureTitle() {
    title_ = FirstLineOf(chart_.Title[0]);
    const Single textHeight = page().TextHeight("Xg");
    if (title_.empty()) {
        // With a text height of 200 and no title, the tables start at 200. With a title 260 high
        // the margins double, and they start at 2 * 200 + 260 = 660.
        halfMargin_ = textHeight / 2;
        titleHeight_ = 0;
        return;
    }
    halfMargin_ = textHeight;
    applyFont(kTitleSizeRaise);
    titleHeight_ = page().TextHeight("Xg");
    // Back to the table's size, because the row height and the column widths are measured next in
    // the current font.
    applyFont();
}

void DataTablePrint::printTitle() {
    if (title_.empty()) return;
    applyFont(kTitleSizeRaise);
    text((page().ScaleWidth() - page().TextWidth(title_)) / 2, halfMargin_, title_);
    applyFont();
}

void DataTablePrint::endPage(bool more) {
    const std::string number = "Page " + std::to_string(pageNumber_);
    text(page().ScaleWidth() - kFooterRightInset - page().TextWidth(number),
         page().ScaleHeight() - page().TextHeight(number), number);
    // The last page gets its number but no new page after it, so the job does not end on a blank
    // sheet.
    if (!more) return;
    run_.Document().NewPage();
    ++pageNumber_;
    applyFont();
    showPage();
}

void DataTablePrint::print() {
    // The order matters: the scale comes first because the insets and gaps are in twips, then the
    // font, then the title's measures, on which both layouts build.
    page().SetScaleMode(kScaleTwips);
    page().SetForeColor(kBlack);
    page().SetFillStyle(kFillTransparent);
    applyFont();
    showPage();
    run_.window.ShowDetail({});
    run_.window.Refresh();
    measureTitle();
    if (chart_.CType == chart_type::kSubgroup) {
        printSubgroupTable();
    } else {
        printLabelsAndData();
    }
    nextItem();
}

void DataTablePrint::printLabelsAndData() {
    const Long lastPoint = chart_.GVMax;
    const bool second = hasSecondColumn(chart_.CType);
    // The columns are headed as the data grid heads them.
    const GridMap grid = GridMapFor(chart_);
    const std::string labelHeading = ColumnHeading(chart_, grid, 0);
    const std::string firstHeading = ColumnHeading(chart_, grid, 1);
    const std::string secondHeading = second ? ColumnHeading(chart_, grid, 2) : std::string();

    Single labelWidth = page().TextWidth(labelHeading);
    Single dataWidth = page().TextWidth(firstHeading);
    Single secondWidth = second ? page().TextWidth(secondHeading) : 0;
    // The widths are taken over all points before anything is drawn, so every block on every page
    // is equally wide.
    for (Long i = 0; i <= lastPoint; ++i) {
        labelWidth = widest(labelWidth, chart_.HAxL[i]);
        dataWidth = widest(dataWidth, DataTableValueText(chart_.XData[i], chart_.XDataI[i]));
        if (second) secondWidth = widest(secondWidth, DataTableValueText(chart_.RData[i], chart_.RDataI[i]));
    }
    labelWidth += kColumnAllowance;
    dataWidth += kColumnAllowance;
    if (second) secondWidth += kColumnAllowance;
    const Single blockWidth = labelWidth + dataWidth + secondWidth;

    const Single rowH = rowHeight();
    const Single y0 = top();
    const DataBlockLayout layout =
        LayOutDataBlocks(page().ScaleWidth(), usableHeight(), rowH, blockWidth, lastPoint + 1);

    // row counts the rows of a block with its heading as row 0; block counts the blocks across the
    // page. Both at 0 mean a fresh page.
    Integer row = 0, block = 0;
    for (Long i = 0; i <= lastPoint; ++i) {
        if (row == 0 && block == 0) printTitle();
        const Single x = layout.firstLeft + Single(block) * (blockWidth + kBlockGap);
        Single y = y0 + Single(row) * rowH;
        if (row == 0) {
            // The heading plus the points still to come, at most a full block. With lastPoint 11
            // and 10 rows to a block, the block that starts at point 9 gets 11 - 9 + 2 = 4 rows:
            // the heading and points 9 to 11.
            const Long rows = std::min<Long>(layout.rowsPerBlock, lastPoint - i + 2);
            const Single bottom = y0 + Single(rows) * rowH;
            page().SetDrawWidth(kFramePen);
            line(x, y0, x + blockWidth, bottom, LineShape::Box);
            line(x + labelWidth, y0, x + labelWidth, bottom);
            // The frame and the line after the labels have the thick pen; the value columns and
            // the rows are parted by the thin one.
            page().SetDrawWidth(kInnerPen);
            if (second) line(x + labelWidth + dataWidth, y0, x + labelWidth + dataWidth, bottom);
            for (Long k = 1; k < rows; ++k) line(x, y0 + Single(k) * rowH, x + blockWidth, y0 + Single(k) * rowH);
            cellText(x, y0, labelHeading);
            cellText(x + labelWidth, y0, firstHeading);
            if (second) cellText(x + labelWidth + dataWidth, y0, secondHeading);
            // The heading has used row 0, so the point that opened the block moves down to row 1.
            row = 1;
            y = y0 + rowH;
        }
        cellText(x, y, chart_.HAxL[i]);
        cellText(x + labelWidth, y, DataTableValueText(chart_.XData[i], chart_.XDataI[i]));
        if (second) cellText(x + labelWidth + dataWidth, y, DataTableValueText(chart_.RData[i], chart_.RDataI[i]));

        if (++row == layout.rowsPerBlock) {
            row = 0;
            if (++block == layout.blocksAcross) block = 0;
        }
        const bool pageFull = row == 0 && block == 0;
        // A page that fills up exactly at the last point gets its number here, but no further
        // page.
        if (pageFull || i == lastPoint) endPage(pageFull && i < lastPoint);
        nextItem();
    }
}

void DataTablePrint::printSubgroupTable() {
    const Long size = SubGroupSize(chart_);
    const Long lastGroup = chart_.GVMax;
    const bool logNumbers = chart_.blnLogNosUsed;

    Single labelWidth = 0;
    Single valueWidth = page().TextWidth("Value");
    // Stays 0 without log numbers, which puts the value column at the table's left edge in the
    // drawing below.
    Single logWidth = logNumbers ? page().TextWidth(chart_.LogNosTitle) : 0;
    for (Long g = 0; g <= lastGroup; ++g) {
        labelWidth = widest(labelWidth, chart_.HAxL[g]);
        // The values of all subgroups lie in one row of positions: with a size of 5, subgroup 2
        // has positions 10 to 14.
        for (Long v = g * size; v < (g + 1) * size; ++v) {
            valueWidth = widest(valueWidth, DataTableValueText(chart_.XData[v], chart_.XDataI[v]));
            if (logNumbers) logWidth = widest(logWidth, chart_.LogNos[v]);
        }
    }
    labelWidth += kColumnAllowance;
    valueWidth += kColumnAllowance;
    if (logNumbers) logWidth += kColumnAllowance;
    // The subgroup's label runs across both columns, so it widens the table only when it needs
    // more than the two together.
    const Single columnWidth = std::max(labelWidth, valueWidth + logWidth);

    const Single rowH = rowHeight();
    // The label takes one row; log numbers add a second one for the column headings. Five values
    // with log numbers make a table of 7 rows.
    const Long headingRows = logNumbers ? 2 : 1;
    const Single tableHeight = Single(size + headingRows) * rowH;
    const Single y0 = top();
    const SubgroupBandLayout layout =
        LayOutSubgroupBands(page().ScaleWidth(), usableHeight(), rowH, columnWidth, tableHeight, lastGroup + 1);

    Integer column = 0, band = 0;
    for (Long g = 0; g <= lastGroup; ++g) {
        if (column == 0 && band == 0) printTitle();
        const Single x = layout.firstLeft + Single(column) * columnWidth;
        // Bands lie one row apart. LayOutSubgroupBands counts the same extra row, and the two must
        // stay in step or the lowest band leaves the usable height.
        const Single y = y0 + Single(band) * (tableHeight + rowH);
        const Single bottom = y + tableHeight;
        const Single valuesTop = y + Single(headingRows) * rowH;
        page().SetDrawWidth(kFramePen);
        line(x, y, x + columnWidth, bottom, LineShape::Box);
        line(x, valuesTop, x + columnWidth, valuesTop);
        page().SetDrawWidth(kInnerPen);
        if (logNumbers) {
            line(x, y + rowH, x + columnWidth, y + rowH);
            line(x + logWidth, y + rowH, x + logWidth, bottom);
        }
        // Starts at 1 because the thick line under the headings already closes the top of the
        // first value row.
        for (Long k = 1; k < size; ++k)
            line(x, valuesTop + Single(k) * rowH, x + columnWidth, valuesTop + Single(k) * rowH);

        centredText(x, columnWidth, y, chart_.HAxL[g]);
        if (logNumbers) {
            centredText(x, logWidth, y + rowH, chart_.LogNosTitle);
            // The value column takes the rest of the width, which is more than valueWidth when a
            // long label has set the table's width.
            centredText(x + logWidth, columnWidth - logWidth, y + rowH, "Value");
        }
        for (Long k = 0; k < size; ++k) {
            const Long v = g * size + k;
            const Single rowTop = valuesTop + Single(k) * rowH;
            if (logNumbers) cellText(x, rowTop, chart_.LogNos[v]);
            cellText(x + logWidth, rowTop, DataTableValueText(chart_.XData[v], chart_.XDataI[v]));
        }

        // Tables fill a band from left to right, then the next band below; both counters at 0
        // again mean the page is full.
        if (++column == layout.columnsPerBand) {
            column = 0;
            if (++band == layout.bandsPerPage) band = 0;
        }
        const bool pageFull = column == 0 && band == 0;
        if (pageFull || g == lastGroup) endPage(pageFull && g < lastGroup);
        nextItem();
    }
}

}  // namespace

TargetFont& dataTablePrintFont() {
    // One font for the whole program, made on the first call. Callers get a reference, so an
    // assignment through it changes the size for later jobs.
    static TargetFont font;
    return font;
}

Single DataTablePrintSize(Integer option) {
    switch (option) {
        case 1: return 8.25f;
        case 2: return 10;
        case 3: return 12;
        // Any option other than 1, 2 or 3 gives the smallest size.
        default: return 6;
    }
}

void SetDataTablePrintFont(Integer option) {
    TargetFont font;
    font.name = "Arial";
    font.size = DataTablePrintSize(option);
    dataTablePrintFont() = font;
}

std::string DataTableValueText(Single value, Integer flag) {
    // A flag of 0 hides the number altogether. With flag 1 a value of 12 reads "12?", and other
    // flags print it plain.
    if (flag == 0) return "X";
    const std::string number = CStr(value);
    return flag == 1 ? number + "?" : number;
}

DataBlockLayout LayOutDataBlocks(Single printableWidth, Single usableHeight, Single rowHeight, Single blockWidth,
                                 Long points) {
    DataBlockLayout layout;
    // At least 2 rows, the heading and one point. With 1 row, perBlock would be 0 and divide by
    // zero below, and the printing loop would step past the row count without meeting it.
    layout.rowsPerBlock = Integer(std::max(2.0, Int(usableHeight / rowHeight)));
    layout.blocksAcross = Integer(std::max(1.0, Int(printableWidth / (blockWidth + kBlockGap))));
    // Fewer points than the page holds: only the blocks they fill, centred.
    const Long perBlock = layout.rowsPerBlock - 1;
    if (Long(layout.blocksAcross) * perBlock > points)
        layout.blocksAcross = Integer(std::max<Long>(1, (points + perBlock - 1) / perBlock));
    const Single across = Single(layout.blocksAcross);
    // Gaps lie only between blocks, one fewer than there are blocks. Two blocks of 3000 on a width
    // of 11000 leave 3299, so the first starts at 1649.5; a block wider than the page starts at 0.
    layout.firstLeft = std::max(0.0f, (printableWidth - across * blockWidth - (across - 1) * kBlockGap) / 2);
    return layout;
}

SubgroupBandLayout LayOutSubgroupBands(Single printableWidth, Single usableHeight, Single rowHeight, Single columnWidth,
                                       Single tableHeight, Long subgroups) {
    SubgroupBandLayout layout;
    const double fit = Int(printableWidth / columnWidth);
    // At least one column, even when a table is wider than the page, and no more than there are
    // subgroups, so that a few tables are still centred. The inner max keeps the upper bound from
    // falling below 1, which std::clamp does not allow.
    layout.columnsPerBand = Integer(std::clamp<double>(fit, 1, double(std::max<Long>(subgroups, 1))));
    // A table higher than the usable height still gets a band of its own. With 14000 usable,
    // tables of 2100 and rows of 300, Int(14000 / 2400) gives 5 bands.
    layout.bandsPerPage = Integer(std::max(1.0, Int(usableHeight / (tableHeight + rowHeight))));
    layout.firstLeft = std::max(0.0f, (printableWidth - Single(layout.columnsPerBand) * columnWidth) / 2);
    return layout;
}

void PrintDataTable(PrintJobRun& run) { DataTablePrint(run).print(); }

}  // namespace vg
