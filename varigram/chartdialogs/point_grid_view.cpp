/*
 * Gives a table view the fixed look of a point grid: row height and column widths come from font
 * metrics and sample texts, and the view's own size is then fixed to fit them exactly.
 */
#include "varigram/chartdialogs/point_grid_view.h"

#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <algorithm>

namespace vg {

namespace {

constexpr int kCellMargin = 6;

}  // namespace

int PointGridRowHeight(const QTableView* grid) { return QFontMetrics(grid->font()).height() + 4; }

void SetUpPointGrid(QTableView* grid, const QString& rowNumberSample, const QStringList& columnSamples) {
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setWordWrap(false);
    QPalette palette = grid->palette();
    // The inactive palette takes over the active highlight colours, so the selection looks the
    // same without the focus.
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    grid->setPalette(palette);

    const QFontMetrics metrics(grid->font());
    const int rowHeight = PointGridRowHeight(grid);
    QHeaderView* numbers = grid->verticalHeader();
    numbers->setSectionResizeMode(QHeaderView::Fixed);
    numbers->setDefaultSectionSize(rowHeight);
    numbers->setMinimumSectionSize(rowHeight);
    numbers->setFixedWidth(metrics.horizontalAdvance(rowNumberSample) + kCellMargin);
    QHeaderView* header = grid->horizontalHeader();
    header->setFixedHeight(rowHeight);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionResizeMode(QHeaderView::Fixed);
    // The header of the column with the current cell is written in bold.
    QFont bold = header->font();
    bold.setBold(true);
    const QFontMetrics headerMetrics(bold);
    const int frame = 2 * grid->frameWidth();
    int width = numbers->width() + frame;
    for (int col = 0; col < columnSamples.size(); ++col) {
        const QString& sample = columnSamples[col];
        grid->setColumnWidth(col, std::max(metrics.horizontalAdvance(sample), headerMetrics.horizontalAdvance(sample)) +
                                      2 * kCellMargin);
        width += grid->columnWidth(col);
    }
    // Reads the row count once, so the model must be set before; rows added later do not change
    // the size.
    const int rows = grid->model()->rowCount();
    const bool scrolls = rows > kPointGridShownRows;
    if (scrolls) width += grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The extra row is the header: with 20 rows the grid is 12 row heights tall, with 4 rows it is
    // 5, plus the frame.
    grid->setFixedSize(width, (std::min(rows, kPointGridShownRows) + 1) * rowHeight + frame);
    grid->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

}  // namespace vg
