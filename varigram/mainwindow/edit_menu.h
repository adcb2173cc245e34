// The main window's Edit menu, and Options > Number of Data, on the data-entry grid: each item
// runs the grid's command (Undo and Redo are the undo controls', Comment and Delete Comment the
// comment box's); Cut, Copy, Paste and Select All carry their keys; and when the menu opens, and
// just before a key of the window can choose one of its items, its items are enabled, checked
// and captioned for the chart now shown.
#pragma once

#include <QObject>

class QAction;
class QMainWindow;

namespace vg {

class DataEntryPanel;

class EditMenu : public QObject {
    Q_OBJECT
public:
    // Finds the items by their names in the window's menus ("mnucut", "mnucopy", ...) and wires
    // them to the panel, which leaves the items' keys to them.
    EditMenu(QMainWindow& window, DataEntryPanel& panel);

    // mnuEdit_Click: the items' state for the chart, as the menu shows it when it opens.
    void refresh();
    // The items' state alone. An item's key works while the item is enabled, so the state is
    // taken again before every key that may be an item's: the keys always do what the menu would
    // do at that moment, whatever changed since it last opened (the clipboard, the lock, the undo
    // history, the chart shown).
    void refreshItems();
    // Edit > Advanced Copy/Cut/Delete ...: the choice made in frmAdvancedCopy, carried out.
    void advancedCopyCutDelete();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* item(const char* name) const;

    QMainWindow& window_;
    DataEntryPanel& panel_;
};

}  // namespace vg
