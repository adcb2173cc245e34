// What the tests of the web windows share: finding a window's controls by object name, a click
// on a button, the names of control array elements and screenshots of the windows.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QObject>
#include <QString>
#include <QTest>
#include <QWidget>
#include <cstdlib>

#include "tests/varigram/web/logic/web_fixture.h"

namespace vg::testing {

class WebWindowTest : public WebTest {
protected:
    template <typename W>
    static W* find(QObject* window, const QString& name) {
        W* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    template <typename W>
    static W* find(QObject* window, const char* name) {
        return find<W>(window, QString::fromLatin1(name));
    }
    // A click near the left edge, where a check box or an option button has its box.
    static void click(QWidget* window, const QString& name) {
        QAbstractButton* b = find<QAbstractButton>(window, name);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    static void click(QWidget* window, const char* name) { click(window, QString::fromLatin1(name)); }
    // "optSize(2)": the name of element 2 of the control array optSize.
    static QString element(const char* control, int index) {
        return QStringLiteral("%1(%2)").arg(QString::fromLatin1(control)).arg(index);
    }
    // The folder that $VG_SCREENSHOT_DIR names, made where it is missing; empty when unset.
    static QString screenshotFolder() {
        const char* folder = std::getenv("VG_SCREENSHOT_DIR");
        if (folder == nullptr) return {};
        QDir().mkpath(QString::fromLocal8Bit(folder));
        return QString::fromLocal8Bit(folder);
    }
    // Shows the window and saves it as it is drawn, as <file>.png in the folder.
    static void saveScreenshot(const QString& folder, QWidget& window, const char* file) {
        window.show();
        QApplication::processEvents();
        EXPECT_TRUE(window.grab().save(QStringLiteral("%1/%2.png").arg(folder, QString::fromLatin1(file))));
    }
};

}  // namespace vg::testing
