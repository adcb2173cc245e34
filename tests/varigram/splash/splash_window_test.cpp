// The splash window on the offscreen platform: its Close button, its texts, its keys, and the
// start-up splash that the main window closes.
#include "varigram/splash/splash_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/support/dialog_keys.h"
#include "tests/support/recording_windows.h"
#include "varigram/model/working_chart.h"

namespace vg {
namespace {

QString labelText(QWidget& w, const char* name) {
    QLabel* l = w.findChild<QLabel*>(QString::fromLatin1(name));
    EXPECT_NE(l, nullptr) << name;
    return l ? l->text() : QString();
}

TEST(SplashWindow, OpenedAsTheStartUpSplashItHasNoCloseButton) {
    frmSplash w;
    w.show();
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("cmdclose"))->isVisible());
    EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("Line1"))->isVisible());
    EXPECT_TRUE(w.windowTitle().isEmpty());
    EXPECT_EQ(labelText(w, "lblver"), QStringLiteral("Version 4.0"));
    EXPECT_EQ(labelText(w, "lblRegTrademark"), QString(QChar(0x00AE)));
    EXPECT_TRUE(labelText(w, "lblInternal").startsWith(QStringLiteral("(Build Version=")));
    EXPECT_EQ(labelText(w, "lbladdr").count(QLatin1Char('\n')), 6) << "the built-in seven lines";
}

TEST(SplashWindow, TheLetterIShowsTheFileNameAndAnyOtherKeyClosesIt) {
    testing::RecordingWindows windows;
    workingChart().strVarigramFileName = "/tmp/a.vgc";
    frmSplash w;
    w.blnShowCloseButton = true;
    w.show();
    EXPECT_TRUE(w.findChild<QPushButton*>(QStringLiteral("cmdclose"))->isVisible());
    QTest::keyClick(&w, Qt::Key_I);
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_NE(windows.boxes[0].prompt.find("/tmp/a.vgc"), std::string::npos);
    QTest::keyClick(&w, Qt::Key_Q);
    EXPECT_FALSE(w.isVisible());
}

TEST(SplashWindow, TheStartUpSplashStaysUntilTheMainWindowClosesIt) {
    ShowStartupSplash();
    QPointer<frmSplash> w = StartupSplashWindow();
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    CloseStartupSplash();
    EXPECT_EQ(StartupSplashWindow(), nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull()) << "the closed splash window is released";
    CloseStartupSplash();  // nothing left to close
}

// Any key closes the window: Enter and Esc too, from its Close button as from the
// window; no control of it keeps them.
TEST(SplashWindow, EnterAndEscCloseItFromEveryControl) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        frmSplash w;
        w.blnShowCloseButton = true;
        w.show();
        testing::ExpectDialogKeys("frmSplash", w, {"cmdclose", "cmdclose"});
        testing::PressKey(w, key);
        EXPECT_FALSE(w.isVisible()) << key;
    }
}

}  // namespace
}  // namespace vg
