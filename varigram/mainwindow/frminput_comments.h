// Point comments on the window: the comment box picComment with its text box txtComment and its
// shaded frame shpSide, opened for writing by Edit > Comment, read-only from a cell's comment icon,
// and Edit > Delete Comment.
#pragma once

#include <QFrame>
#include <QRect>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/dataentry/clipboard_table.h"

class QPlainTextEdit;

namespace vg {

class FrmInput;

class FrmInputComments : public QObject {
    Q_OBJECT
public:
    explicit FrmInputComments(FrmInput& window);
    void build();

    // Edit > Comment and Edit > Delete Comment on the grid's current cell.
    void mnuComment_Click();
    void mnuDelComment_Click();
    // The read-only view of a cell's comment, opened from its icon; hoverRect is the icon's strip
    // in the client area, which the view watches.
    void ViewComment(Long row, Long col, const std::string& stored, const QRect& hoverRect);
    void HideCommentView();

    bool boxShown() const;
    bool viewShown() const { return viewOpen_; }
    QFrame* box() const { return picComment_; }
    QPlainTextEdit* textBox() const { return txtComment_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool oneCellSelected() const;
    // The cell whose comment the Edit menu's commands work on: the current one, for p and u
    // charts in data column 1.
    GridSelection commentCell();
    void placeUnderCell(Long row, Long col);
    void ShowCommentText(const std::string& stored);
    void FitCommentBox();
    void textChanged();
    void hideBox();
    void commit();
    void captureMouse(bool on);
    bool viewMode() const { return boxMode_ == QLatin1String("view"); }

    FrmInput& w_;
    QFrame* picComment_ = nullptr;
    QPlainTextEdit* txtComment_ = nullptr;
    QString boxMode_;     // "view", the comment index while the data are locked, or empty
    QString specialKey_;  // "enter" after Shift+Enter, "esc" after Escape
    bool settingText_ = false;
    bool viewOpen_ = false;
    bool writing_ = false;
    bool captured_ = false;
    int cellTop_ = 0, cellBottom_ = 0, rowHeight_ = 0;
    Long row_ = 0, col_ = 0;
};

}  // namespace vg
