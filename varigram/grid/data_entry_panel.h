// The data entry of the main window as one widget that a window hosts: the edit box txtInput,
// the minutes box chkmins and the grid fgInput (a view over the working chart), with the Edit
// menu's commands as actions on the grid and the desktop's clipboard.
#pragma once

#include <QPalette>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "varigram/dataentry/advanced_copy.h"
#include "varigram/dataentry/edit_commands.h"
#include "varigram/dataentry/grid_map.h"
#include "varigram/dataentry/service_words.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QTableView;

namespace vg {

class DataGridModel;

class DataEntryPanel : public QWidget {
    Q_OBJECT
public:
    explicit DataEntryPanel(QWidget* parent = nullptr);

    QTableView* grid() const { return grid_; }
    QLineEdit* editBox() const { return editBox_; }
    QCheckBox* minutesBox() const { return minutesBox_; }
    DataGridModel* model() const { return model_; }

    // The window's set-up for the chart now shown: the grid built anew, its selection and scroll
    // position kept when asked and the grid's size is the same, else the first value cell.
    void setup(bool keepGridPosition);
    // The chart's data changed: the shown cells and the edit box are brought up to date.
    void refreshCells();
    // The most the label column may take, in pixels (0: as wide as the labels ask); longer labels
    // are shown cut.
    void limitLabelColumn(int pixels);

    GridSelection selection() const;
    // Moves the selection (current cell row, col; other corner rowSel, colSel) and refreshes once.
    void selectCells(const GridSelection& selection);

    // The Edit menu's commands.
    void copy();
    void cut();
    void paste();
    void clear();
    void selectAll();
    void selectAllAndCopy();
    void shiftData();
    void numberOfData();
    void advancedCopyCutDelete(const std::string& action, const AdvancedParts& parts);
    EditMenuState editMenuState() const;

    // The Edit menu's actions (with their shortcuts), for a window to put in its menus.
    QAction* copyAction() const { return copyAction_; }
    QAction* cutAction() const { return cutAction_; }
    QAction* pasteAction() const { return pasteAction_; }
    QAction* clearAction() const { return clearAction_; }
    QAction* selectAllAction() const { return selectAllAction_; }
    // A window whose menu items carry Cut, Copy, Paste and Select All with their keys takes the
    // keys from the grid, so that each key runs one command; Delete stays with the grid.
    void leaveShortcutsToMenus();

    void setMinutesEntryOffered(bool offered);
    // Set by the window while a comment box is open: no edit command runs meanwhile.
    void setCommentBoxShown(bool shown) { commentBoxShown_ = shown; }

    // The input box of Shift Data, Number of Data and the column descriptions (the program's own
    // by default).
    AskForText ask;
    // What a service word leaves for the window (colours, printing options, diagnostics).
    std::function<void(const ServiceWordEffects&)> serviceWordDone;

Q_SIGNALS:
    // The selected point for the side graph, -1 when the selection spans several points.
    void pointSelected(long point);
    // Enter moved to the first cell of a point while user labels are edited.
    void labelEditorWanted(long point);
    // What the user is to be told of an entry: why it was refused, or that Enter found no cell
    // after the chart's last. An empty text: the last notice no longer holds.
    void entryNotice(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A refused entry stays in the edit box in a look of its own until it is corrected, until
    // Esc takes the cell's value back, or until another cell is chosen.
    void markRefused(bool refused);
    void notify(const QString& text);
    // The user's entry for the current cell begins, and is over (the edit box may show the cell's
    // text again).
    void beginEntry();
    void endEntry();

    // Where the grid stood for the chart it was set up for: its shape, selection and scroll.
    struct Position {
        GridMap map;
        GridSelection selection;
        int top = 0;
        int left = 0;
    };
    Position position() const;
    // The chart took another shape (another chart is loaded for a while: autosave, a save
    // question, the close of every chart): the position is kept, and put back when the same
    // shape returns; the set-up for another chart forgets it.
    void holdPosition();
    void resumeHeldPosition();
    // The selection without the refresh that follows a user's move.
    void placeSelection(const GridSelection& selection);
    void buildActions();
    void selectionChanged();
    void advance();
    void processEditBoxEntry();
    bool handleGridKey(const QString& text, int key);
    bool handleEditBoxKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void storeTyped(const CellEntry& entry);
    std::string currentCellText() const;
    double graphTextWidth(const std::string& text) const;
    void fitColumns();
    void applyLabelColumnWidth();

    DataGridModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    QLineEdit* editBox_ = nullptr;
    QCheckBox* minutesBox_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* cutAction_ = nullptr;
    QAction* pasteAction_ = nullptr;
    QAction* clearAction_ = nullptr;
    QAction* selectAllAction_ = nullptr;
    bool commentBoxShown_ = false;
    // The label column as wide as the widest label asks, and the most the window gives it.
    int labelColumnWanted_ = 0;
    int labelColumnRoom_ = 0;  // 0: no limit
    bool settingUp_ = false;
    // Something typed into the edit box for a cell that is not stored yet: refreshes of the grid
    // keep it while that cell stays the current one.
    bool entryPending_ = false;
    std::pair<Long, Long> entryCell_;
    bool refused_ = false;
    bool noticeShown_ = false;
    QPalette editBoxPalette_;
    std::optional<Position> held_;
};

}  // namespace vg
