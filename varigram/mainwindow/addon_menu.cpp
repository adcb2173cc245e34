#include "varigram/mainwindow/addon_menu.h"

#include <QAction>
#include <QMenu>

namespace vg {

void RebuildAddOnMenu(QMenu& menu, const std::vector<AddOnMenuItem>& listed) {
    // With no add-on installed, the menu says so in its one item, which runs nothing.
    const bool none = listed.empty();
    const std::vector<AddOnMenuItem> items = none ? std::vector<AddOnMenuItem>{{"", "(none)"}} : listed;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QString name = QStringLiteral("mnuAddOnsList_%1").arg(i);
        QAction* item = menu.findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
        if (item == nullptr) {
            item = menu.addAction(QString());
            item->setObjectName(name);
        }
        item->setText(QString::fromStdString(items[i].caption));
        item->setData(QString::fromStdString(items[i].name));
        item->setEnabled(!none);
        item->setVisible(true);
    }
    // An add-on no longer listed keeps no item in view.
    const QLatin1String prefix("mnuAddOnsList_");
    for (QAction* item : menu.actions())
        if (item->objectName().startsWith(prefix) &&
            item->objectName().mid(prefix.size()).toULongLong() >= items.size())
            item->setVisible(false);
    menu.menuAction()->setVisible(true);
}

}  // namespace vg
