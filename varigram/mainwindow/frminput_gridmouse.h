// The data-entry grid's mouse on the window: the press, move and release over the grid's cells and
// headings (comment views, the label editor, the eye pointer over a comment icon, the tool tip),
// and the grid's pop-up menu mnuGRDEdit with its items mnuGE and its symbol list mnuGESymb.
// Positions are the grid widget's own pixels; the grid's cells and headings are found by the view.
#pragma once

#include <QCursor>
#include <QObject>
#include <QRect>
#include <array>

#include "varigram/dataentry/grid_mouse.h"

class QAction;
class QMenu;
class QTableView;

namespace vg {

class FrmInput;

class FrmInputGridMouse : public QObject {
    Q_OBJECT
public:
    explicit FrmInputGridMouse(FrmInput& window);
    void build();

    // The cell under a position of the grid, and a cell's rectangle in the grid (heading row 0
    // and heading column 0 included) or in another widget's coordinates.
    GridHit hitAt(QPoint gridPosition) const;
    QRect cellRect(Long row, Long col) const;
    QRect cellRectIn(Long row, Long col, const QWidget* in) const;
    // The width of a cell's comment-icon strip.
    int commentIconWidth() const;

    // The pop-up menu and its items' handlers (Ctrl+L runs item 7 after writing the tags).
    QMenu* popupMenu() const { return mnuGRDEdit_; }
    void setPopupCell(Long row, Long col);
    void mnuGRDEdit_Click();
    void mnuGE_Click(int index);
    void mnuGESymb_Click(int index);

    // The press state, for tests.
    int pressKind() const { return mouseDownKind_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* grid() const;
    void fgInput_MouseDown(Qt::MouseButton button, QPoint at, QPoint global);
    void fgInput_MouseMove(Qt::MouseButtons buttons, QPoint at);
    void fgInput_MouseUp(Qt::MouseButton button, QPoint at);
    void openPopup(QPoint at, QPoint global);
    Long popupRow() const;
    Long popupCol() const;

    FrmInput& w_;
    QMenu* mnuGRDEdit_ = nullptr;
    std::array<QAction*, kPopupItems> mnuGE_{};
    std::array<QAction*, kSymbolItems> mnuGESymb_{};
    QMenu* symbolMenu_ = nullptr;
    QCursor eyeCursor_;
    double mouseDownX_ = -1, mouseDownY_ = -1;
    int mouseDownKind_ = kPressNone;
};

}  // namespace vg
