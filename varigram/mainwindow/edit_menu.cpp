#include "varigram/mainwindow/edit_menu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>

#include "varigram/grid/data_entry_panel.h"
#include "varigram/mainwindow/frm_advanced_copy.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/working_chart.h"

namespace vg {

namespace {

struct GridItem {
    const char* name;
    void (DataEntryPanel::*run)();
    const char* keys;  // nullptr: the item has no key of its own
};

// The items that run a command of the grid, in menu order.
constexpr GridItem kGridItems[] = {
    {"mnucut", &DataEntryPanel::cut, "Ctrl+X"},
    {"mnucopy", &DataEntryPanel::copy, "Ctrl+C"},
    {"mnupaste", &DataEntryPanel::paste, "Ctrl+V"},
    {"mnuclear", &DataEntryPanel::clear, nullptr},
    {"mnuEditSelectAll", &DataEntryPanel::selectAll, "Ctrl+A"},
    {"mnuEditSelectAllCopy", &DataEntryPanel::selectAllAndCopy, nullptr},
    {"mnuShiftDataAlong", &DataEntryPanel::shiftData, nullptr},
    {"mnunumdata", &DataEntryPanel::numberOfData, nullptr},
};

void setEnabled(QAction* item, bool enabled) {
    if (item != nullptr) item->setEnabled(enabled);
}

}  // namespace

EditMenu::EditMenu(QMainWindow& window, DataEntryPanel& panel) : QObject(&window), window_(window), panel_(panel) {
    panel.leaveShortcutsToMenus();
    for (const GridItem& g : kGridItems) {
        QAction* a = item(g.name);
        if (a == nullptr) continue;
        a->setEnabled(true);
        if (g.keys != nullptr) a->setShortcut(QKeySequence(QLatin1String(g.keys)));
        connect(a, &QAction::triggered, &panel, g.run);
    }
    if (QAction* advanced = item("mnuEditAdvanced")) {
        advanced->setEnabled(true);
        connect(advanced, &QAction::triggered, this, &EditMenu::advancedCopyCutDelete);
    }
    if (auto* edit = window.findChild<QMenu*>(QStringLiteral("mnuEdit")))
        connect(edit, &QMenu::aboutToShow, this, &EditMenu::refresh);
    refreshItems();
    // Before a key is matched with the shortcuts, the focused control is asked whether it keeps
    // the key (the shortcut override); that is when the items take the state of the moment.
    qApp->installEventFilter(this);
}

bool EditMenu::eventFilter(QObject* watched, QEvent* event) {
    // The override goes to the control the key was typed in and on up to the window while no one
    // keeps the key. Every key of the menu's items is a Ctrl key.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (widget != nullptr && widget->window() == &window_ && (key->modifiers() & Qt::ControlModifier))
            refreshItems();
    }
    return QObject::eventFilter(watched, event);
}

QAction* EditMenu::item(const char* name) const { return window_.findChild<QAction*>(QLatin1String(name)); }

void EditMenu::refresh() {
    StampLastActivity();
    refreshItems();
}

void EditMenu::refreshItems() {
    const EditMenuState state = panel_.editMenuState();
    setEnabled(item("mnupaste"), state.pasteEnabled);
    setEnabled(item("mnucut"), state.cutEnabled);
    setEnabled(item("mnuclear"), state.clearEnabled);
    setEnabled(item("mnuundo"), state.undoEnabled);
    setEnabled(item("mnuredo"), state.redoEnabled);
    setEnabled(item("mnuComment"), state.commentEnabled);
    setEnabled(item("mnuDelComment"), state.deleteCommentEnabled);
    if (QAction* locked = item("mnulocked")) {
        locked->setCheckable(true);
        locked->setChecked(state.lockedChecked);
    }
    if (QAction* shift = item("mnuShiftDataAlong")) shift->setText(QString::fromStdString(state.shiftCaption));
}

void EditMenu::advancedCopyCutDelete() {
    const WorkingChart& chart = workingChart();
    frmAdvancedCopy dialog(
        chart.CType == kSubGroupChartType, chart.blnDataLocked, [this] { panel_.selectAll(); }, &window_);
    dialog.exec();
    const QString tag = dialog.tag().trimmed().toLower();
    if (tag.isEmpty() || tag == QLatin1String("cancel")) return;
    panel_.advancedCopyCutDelete(tag.toStdString(), dialog.ticks());
}

}  // namespace vg
