// The preview grid's model for its view: the wizard's grid of records, field names and record
// labels, each cell in its palette colour. The view draws only the cells it shows, so a preview
// of tens of thousands of records costs no widget per cell.
#pragma once

#include <QAbstractTableModel>
#include <QColor>

#include "tapline/wizard/logic/preview_grid.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// Colours 0 to 15 of the classic 16-colour palette.
QColor ClassicPaletteColour(int number);

// The model's indexes start at the first record and field; the grid's count the headers.
class PreviewModel : public QAbstractTableModel {
public:
    PreviewModel(const PreviewGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

    // The grid's contents, or only its colours, changed.
    void contentsChanged();
    void coloursChanged();
    // The colour of a record cell and of a header cell without a role.
    void setNeutralColour(QColor colour) { neutral_ = colour; }
    void setFixedColour(QColor colour) { fixed_ = colour; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QColor colourOf(int number, QColor zero) const { return number == 0 ? zero : ClassicPaletteColour(number); }

    const PreviewGrid& grid_;
    QColor neutral_ = Qt::white, fixed_ = Qt::lightGray;
};

}  // namespace vg::tapline

#pragma GCC visibility pop
