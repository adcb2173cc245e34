// Driving the slicing dialog as a user drives it: its buttons and options clicked with the mouse,
// its lists opened with the mouse on their arrow or from the keys, its boxes typed into, its menus
// opened from the menu bar; and the texts of the boxes the user was shown.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyleOptionComboBox>
#include <QTest>
#include <string>
#include <vector>

#include "promptkit/preset_answers.h"

namespace vg::tapline::testing {

template <class W = QWidget>
W* controlOf(QWidget& window, const char* name) {
    W* found = window.findChild<W*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// An option or a tick box clicked at its box, anything else at its centre.
inline void clickOn(QWidget* w) {
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
    if (auto* option = qobject_cast<QAbstractButton*>(w); option && option->isCheckable())
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    else
        QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
}

inline void clickOn(QWidget& window, const char* name) { clickOn(controlOf(window, name)); }

// The list's drop-down opened by a click on its arrow.
inline QAbstractItemView* openList(QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    const QRect arrow = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
    QTest::mouseClick(list, Qt::LeftButton, {}, arrow.isValid() ? arrow.center() : QPoint(list->width() - 6, 6));
    QAbstractItemView* popup = list->view();
    EXPECT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); })) << list->objectName().toStdString();
    return popup;
}

// An entry of a list picked with the mouse: its arrow clicked, then the entry.
inline void pickWithMouse(QComboBox* list, const QString& entry) {
    ASSERT_NE(list, nullptr);
    const int row = list->findText(entry);
    ASSERT_GE(row, 0) << list->objectName().toStdString() << ": " << entry.toStdString();
    QAbstractItemView* popup = openList(list);
    const QModelIndex item = popup->model()->index(row, 0);
    popup->scrollTo(item);
    // The pointer moves onto the entry before it is clicked: a release close to the press that
    // opened the list does not choose.
    const QPoint at = popup->visualRect(item).center();
    QTest::mouseMove(popup->viewport(), at - QPoint(0, 1));
    QTest::mouseMove(popup->viewport(), at);
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(QTest::qWaitFor([popup] { return !popup->isVisible(); }));
    QApplication::processEvents();
}

inline void pickWithMouse(QWidget& window, const char* list, const char* entry) {
    pickWithMouse(controlOf<QComboBox>(window, list), QLatin1String(entry));
}

// An entry picked from the keys: the list clicked into, then the arrow keys until it shows (from
// a neighbour when the list stands on the entry with another text typed over it).
inline void pickWithKeys(QComboBox* list, const QString& entry) {
    ASSERT_NE(list, nullptr);
    const int row = list->findText(entry);
    ASSERT_GE(row, 0) << list->objectName().toStdString() << ": " << entry.toStdString();
    QWidget* box = list->isEditable() ? static_cast<QWidget*>(list->lineEdit()) : list;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    if (list->currentIndex() == row && list->count() > 1)
        QTest::keyClick(box, row + 1 < list->count() ? Qt::Key_Down : Qt::Key_Up);
    for (int presses = 0; list->currentIndex() != row && presses <= list->count() * 2; ++presses)
        QTest::keyClick(box, list->currentIndex() < row ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(list->currentIndex(), row) << list->objectName().toStdString();
    EXPECT_EQ(list->currentText(), entry) << list->objectName().toStdString();
    QApplication::processEvents();
}

// The text typed into a box over what it held: the box clicked into, its text selected with
// Ctrl+A and typed over.
inline void typeInto(QLineEdit* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
    QApplication::processEvents();
}

// The same in an editable list's box.
inline void typeInto(QComboBox* list, const QString& text) {
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->lineEdit(), nullptr) << list->objectName().toStdString();
    typeInto(list->lineEdit(), text);
}

// An entry of a list clicked, with the keys held (Ctrl adds it to the selection).
inline void clickEntry(QListWidget* list, int row, Qt::KeyboardModifiers keys = {}) {
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(row >= 0 && row < list->count()) << list->objectName().toStdString() << ": " << row;
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, list->visualItemRect(list->item(row)).center());
    QApplication::processEvents();
}

// An entry double-clicked as the display sends it: a press and release, then the second press
// as a double-click, and its release.
inline void doubleClickEntry(QListWidget* list, int row) {
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(row >= 0 && row < list->count()) << list->objectName().toStdString() << ": " << row;
    list->scrollToItem(list->item(row));
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QWidget* viewport = list->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QMouseEvent second(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(viewport, &second);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    QApplication::processEvents();
}

// An entry's tick box clicked.
inline void tickEntry(QListWidget* list, int row) {
    ASSERT_NE(list, nullptr);
    const QRect entry = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(entry.left() + entry.height() / 2, entry.center().y()));
    QApplication::processEvents();
}

// The menu opened from the window's menu bar with the mouse, and its item clicked.
inline void chooseFromMenu(QWidget& window, const char* menuName, const char* itemName) {
    auto* bar = controlOf<QMenuBar>(window, "mnuBar");
    auto* menu = controlOf<QMenu>(window, menuName);
    ASSERT_TRUE(bar && menu);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); })) << menuName;
    QAction* item = window.findChild<QAction*>(QLatin1String(itemName));
    ASSERT_NE(item, nullptr) << itemName;
    ASSERT_TRUE(item->isEnabled()) << itemName << " is grey";
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    (void)QTest::qWaitFor([menu] { return !menu->isVisible(); });
    QApplication::processEvents();
}

// An item of a submenu: the menu opened from the menu bar, the submenu from its entry, the item
// clicked.
inline void chooseFromSubmenu(QWidget& window, const char* menuName, const char* submenuName, const char* itemName) {
    auto* bar = controlOf<QMenuBar>(window, "mnuBar");
    auto* menu = controlOf<QMenu>(window, menuName);
    auto* submenu = controlOf<QMenu>(window, submenuName);
    ASSERT_TRUE(bar && menu && submenu);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); })) << menuName;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(submenu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([submenu] { return submenu->isVisible(); })) << submenuName;
    QAction* item = window.findChild<QAction*>(QLatin1String(itemName));
    ASSERT_NE(item, nullptr) << itemName;
    QTest::mouseClick(submenu, Qt::LeftButton, {}, submenu->actionGeometry(item).center());
    (void)QTest::qWaitFor([menu] { return !menu->isVisible(); });
    QApplication::processEvents();
}

// Whether the menu's item is ticked, as the menu shows it when opened from the menu bar.
inline bool menuItemTicked(QWidget& window, const char* menuName, const char* itemName) {
    auto* bar = controlOf<QMenuBar>(window, "mnuBar");
    auto* menu = controlOf<QMenu>(window, menuName);
    if (!bar || !menu) return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); })) << menuName;
    const QAction* item = window.findChild<QAction*>(QLatin1String(itemName));
    const bool ticked = item != nullptr && item->isChecked();
    QTest::keyClick(menu, Qt::Key_Escape);
    (void)QTest::qWaitFor([menu] { return !menu->isVisible(); });
    if (bar->activeAction()) QTest::keyClick(bar, Qt::Key_Escape);
    return ticked;
}

// The texts of the boxes shown since they were last cleared, in order.
inline std::vector<std::string> toldTexts() {
    std::vector<std::string> texts;
    for (const auto& box : promptkit::shownBoxes()) texts.push_back(box.text);
    return texts;
}

}  // namespace vg::tapline::testing
