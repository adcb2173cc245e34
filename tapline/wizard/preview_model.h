// The data of the wizard's preview grid: the records read, the field names over them and the
// record labels beside them, and the palette colour of every cell. The view draws only the cells
// it shows, so a preview of tens of thousands of records costs no widget per cell.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <cstdint>
#include <vector>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// Colours 0 to 15 of the classic 16-colour palette.
QColor ClassicPaletteColour(int number);

// Grid coordinates count the header row and the header column as row 0 and column 0, as the
// wizard's routines do; the model's own indexes start at the first record and field.
class PreviewModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Rows and columns without the headers; cells column after column.
    void setContents(QStringList columnHeaders, QStringList rowHeaders, std::vector<QString> cells);
    void clear() { setContents({}, {}, {}); }

    // The grid's size with its header row and column (1 and 1 for an empty grid).
    int gridRows() const { return static_cast<int>(rowHeaders_.size()) + 1; }
    int gridCols() const { return static_cast<int>(columnHeaders_.size()) + 1; }
    // The text at a grid position: row 0 the field names, column 0 the record labels.
    QString text(int row, int col) const;

    // Palette colour of a record cell or a header cell; 0 neutral (header cells: the fixed colour).
    void paintColumn(int col, int colour, bool headerToo);
    void paintRow(int row, int colour, bool headerToo);
    void paintCell(int row, int col, int colour);
    void clearColours();
    int colourAt(int row, int col) const;
    void setNeutralColour(QColor colour) { neutral_ = colour; }
    void setFixedColour(QColor colour) { fixed_ = colour; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::size_t at(int row, int col) const {
        return static_cast<std::size_t>(col - 1) * rowHeaders_.size() + static_cast<std::size_t>(row - 1);
    }
    QColor colourOf(int number, QColor zero) const { return number == 0 ? zero : ClassicPaletteColour(number); }
    void changedColumns(int first, int last);

    QStringList columnHeaders_, rowHeaders_;
    std::vector<QString> cells_;
    std::vector<std::uint8_t> colours_, columnHeaderColours_, rowHeaderColours_;
    QColor neutral_ = Qt::white, fixed_ = Qt::lightGray;
};

}  // namespace vg::tapline

#pragma GCC visibility pop
