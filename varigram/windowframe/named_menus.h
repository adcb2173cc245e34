// Menus and menu items as the windows make them: each is a child named after the command it
// stands for, so that the window's handlers and the tests find it by that name.
#pragma once

#include <QAction>
#include <QLatin1String>
#include <QMenu>
#include <QMenuBar>
#include <QString>

namespace vg {

// A menu at the end of the menu bar; the menu and its title's action both carry the name.
inline QMenu* AddNamedMenu(QMenuBar* bar, const char* objectName, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(objectName));
    menu->menuAction()->setObjectName(QLatin1String(objectName));
    return menu;
}

// An item at the end of the menu, enabled only when its command is built.
inline QAction* AddNamedItem(QMenu* menu, const char* objectName, const QString& caption, bool built) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(objectName));
    item->setEnabled(built);
    return item;
}

}  // namespace vg
