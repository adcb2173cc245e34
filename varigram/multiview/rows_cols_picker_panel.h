// The rows and columns picker of the several-charts tool box (picMultipleRowsColsSelect): a
// panel of 10 x 10 cells dropped down under the grid button. While it is open it holds the
// mouse, so that a press anywhere is its own: on a cell it chooses that grid, on "Show All" a
// grid for every open chart, anywhere else it cancels; losing the mouse or the window to
// another one closes it too.
#pragma once

#include <QColor>
#include <QWidget>
#include <array>
#include <optional>

#include "varigram/multiview/logic/rows_cols_picker.h"

class QLabel;
class QPushButton;
class QTimer;

namespace vg {

class RowsColsPickerPanel : public QWidget {
    Q_OBJECT
public:
    // timHideControl is the tool box window's timer (50 ms) that watches the mouse.
    RowsColsPickerPanel(QWidget* parent, QTimer& timHideControl);

    // Lays the cells, the buttons and the size label out.
    void SizeMultipleSelectControl();
    // The normal face of the cells; marked cells take the highlight colour.
    void setCellColour(const QColor& colour);
    // Drops the panel down with its top-left corner at the point, resets it and takes the mouse.
    void open(const QPoint& at);
    // Lets the mouse go and hides the panel.
    void HideRowsColsPicker();
    bool isOpen() const { return isVisible(); }

    QPushButton* cmdMultipleSelectDefault = nullptr;
    QPushButton* cmdMultipleSelectCancel = nullptr;
    QLabel* lblMultiInfo = nullptr;
    const PickerLayout& layout() const { return layout_; }

Q_SIGNALS:
    // A cell was chosen (its index), or "Show All"; the panel is closed already.
    void cellChosen(int cell);
    void showAllChosen();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void reset();
    void hover(int cell);
    void cellClick(int cell);
    void colourCell(int cell, const QColor& colour);
    void takeMouse();
    void watchMouse();

    QTimer& timHideControl_;
    std::array<QLabel*, kPickerCells> cells_{};
    std::array<QColor, kPickerCells> cellColours_{};
    PickerLayout layout_;
    QColor cellColour_;
    // The guard of cell 0's tag: set by the reset and during a hover, so a press counts as a
    // cell's click only when the last move ended over a cell.
    bool guardSet_ = true;
    bool windowWasActive_ = false;
};

}  // namespace vg
