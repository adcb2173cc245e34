// What the data wizard window's tests share: the window opened on a link and shown, its
// controls found by name, a user's clicks and keys on them, and the texts of the boxes it showed.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "promptkit/preset_answers.h"
#include "tapline/wizard/frm_tapline.h"

namespace vg::tapline::testing {

// The window loaded on the link and shown (at the size, when one is given); its first
// activation, and with it the connection step, has run.
inline std::unique_ptr<frmTapline> OpenWizardOn(clsData& link, QSize size = {}) {
    auto w = std::make_unique<frmTapline>(link);
    w->FormLoad();
    if (size.isValid()) w->resize(size);
    w->show();
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    return w;
}

template <class W>
W* FindControl(QWidget& w, const char* name) {
    W* found = w.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// A click with the mouse on a button, a box or an option (on its box, at its left).
inline void Click(QWidget& w, const char* name) {
    auto* control = FindControl<QAbstractButton>(w, name);
    if (control == nullptr) return;
    EXPECT_TRUE(control->isVisible() && control->isEnabled()) << name;
    if (control->isCheckable())
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
    else
        QTest::mouseClick(control, Qt::LeftButton);
    QApplication::processEvents();
}

// The entry of the table list picked as a user picks it: the list opened with the mouse and
// the entry clicked.
inline void ChooseTable(QWidget& w, const char* table) {
    auto* list = FindControl<QComboBox>(w, "cmbTable");
    const int entry = list->findText(QString::fromLatin1(table));
    ASSERT_GE(entry, 0) << table;
    list->showPopup();  // as the mouse on its arrow opens it
    QAbstractItemView* popup = list->view();
    ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }));
    const QModelIndex item = popup->model()->index(entry, 0);
    popup->scrollTo(item);
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(item).center());
    QTest::qWaitFor([popup] { return !popup->isVisible(); });
    QApplication::processEvents();
}

// A click on a cell of the preview's line: a column by its heading, a row by its label; with
// the modifiers given (Shift extends the selection).
inline void ClickLine(QWidget& w, const std::string& name, bool column = true, Qt::KeyboardModifiers modifiers = {}) {
    auto* view = FindControl<QTableView>(w, "fgrdData");
    ASSERT_TRUE(view->isVisible());
    const Qt::Orientation along = column ? Qt::Horizontal : Qt::Vertical;
    const int count = column ? view->model()->columnCount() : view->model()->rowCount();
    int line = -1;
    for (int i = 0; i < count && line < 0; ++i)
        if (view->model()->headerData(i, along).toString() == QString::fromStdString(name)) line = i;
    ASSERT_GE(line, 0) << name;
    const QModelIndex cell = column ? view->model()->index(0, line) : view->model()->index(line, 0);
    view->scrollTo(cell);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, view->visualRect(cell).center());
    QApplication::processEvents();
}

// The texts of the boxes shown since the last call.
inline std::vector<std::string> TakeShownBoxTexts() {
    std::vector<std::string> texts;
    for (const promptkit::ShownBox& box : promptkit::shownBoxes()) texts.push_back(box.text);
    promptkit::clearShownBoxes();
    return texts;
}

}  // namespace vg::tapline::testing
