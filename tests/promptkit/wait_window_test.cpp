// The window of a long wait as the user meets it: a wait that lasts shows what it waits for with
// the hourglass and Cancel, the windows behind it take no input, and each way of cancelling ends
// the wait at once; a short wait shows nothing.
#include "promptkit/wait_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>

#include "runtime/long_wait.h"
#include "tests/support/basic_error_testing.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/screenshots.h"
#include "tests/support/when_shown.h"

namespace vg::promptkit {
namespace {

// What the program waits on: nothing answers within the seconds; each round comes after a pause.
int waitWithoutAnswer(const char* what, double seconds) {
    return testing::errorNumberOf([&] {
        LongWait wait(what, seconds);
        while (!wait.timeIsUp()) {
            wait.round();
            QThread::msleep(20);
        }
    });
}

class WaitWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallWaitWindow();
        owner.setWindowTitle(QStringLiteral("Data wizard"));
        owner.resize(480, 320);
        next.setGeometry(360, 270, 100, 30);
        QObject::connect(&next, &QPushButton::clicked, [this] { ++nextPresses; });
        ownCancel.setObjectName(QStringLiteral("cmdCancel"));
        ownCancel.setGeometry(250, 270, 100, 30);
        QObject::connect(&ownCancel, &QPushButton::clicked, [this] { ++ownCancelPresses; });
        owner.show();
        QApplication::setActiveWindow(&owner);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }
    void TearDown() override { installWaitWatcher(nullptr); }

    static QWidget* waitWindow() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("frmWait") && w->isVisible()) return w;
        return nullptr;
    }

    QWidget owner;
    QPushButton next{QStringLiteral("Next >"), &owner};
    QPushButton ownCancel{QStringLiteral("Cancel"), &owner};
    int nextPresses = 0, ownCancelPresses = 0;
};

TEST_F(WaitWindowTest, ALongWaitShowsWhatItWaitsForAndEachWayOfCancellingEndsIt) {
    struct Case {
        const char* name;
        std::function<void(QWidget& wait, QWidget& owner)> cancel;
        bool closesTheWindowThatWaits = false;  // once the wait is over
    };
    const Case cases[] = {
        {"the Cancel button",
         [](QWidget& w, QWidget&) {
             QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
         }},
        {"Esc", [](QWidget& w, QWidget&) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"closing the window that waits", [](QWidget&, QWidget& waiting) { waiting.close(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QApplication::setActiveWindow(&owner);
        QString waitingFor, waited;
        bool hourglass = false;
        testing::whenShown("frmWait", [&](QWidget* w) {
            waitingFor = w->findChild<QLabel*>(QStringLiteral("lblWaitingFor"))->text();
            waited = w->findChild<QLabel*>(QStringLiteral("lblWaited"))->text();
            hourglass =
                QApplication::overrideCursor() != nullptr && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            testing::SaveScreenshot(*w, "wait_window");
            // The window behind takes no press while it waits.
            QTest::mouseClick(&next, Qt::LeftButton);
            c.cancel(*w, owner);
        });
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(waitWithoutAnswer("Reading the workbook \"Book.xlsx\"", 20), errnum::kUserInterrupt);
        EXPECT_LT(clock.elapsed(), 10000);
        EXPECT_EQ(waitingFor, QStringLiteral("Reading the workbook \"Book.xlsx\" ..."));
        EXPECT_TRUE(waited.startsWith(QStringLiteral("Waited 0 seconds (at most 20 seconds)")) ||
                    waited.startsWith(QStringLiteral("Waited 1 second (at most 20 seconds)")))
            << waited.toStdString();
        EXPECT_TRUE(hourglass);
        EXPECT_EQ(nextPresses, 0);
        EXPECT_EQ(ownCancelPresses, 0);
        // Once over: no window, the pointer as it was, and the window behind is there and answers;
        // one that was closed meanwhile closes now.
        EXPECT_EQ(waitWindow(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        if (c.closesTheWindowThatWaits) {
            EXPECT_TRUE(owner.isVisible()) << "it closed under the wait";
            EXPECT_TRUE(QTest::qWaitFor([this] { return !owner.isVisible(); })) << "it never closed";
            owner.show();
            QApplication::setActiveWindow(&owner);
        }
        EXPECT_TRUE(owner.isVisible());
        QTest::mouseClick(&next, Qt::LeftButton);
        EXPECT_EQ(nextPresses, 1);
        nextPresses = 0;
    }
}

// As the data wizard's Cancel is clicked while LibreOffice reads: the window that waits takes its
// own Cancel, and nothing else, and the wait ends with it.
TEST_F(WaitWindowTest, TheCancelOfTheWindowThatWaitsDoesItsWorkAndEndsTheWait) {
    QTimer::singleShot(200, [this] {
        QTest::mouseClick(&next, Qt::LeftButton);
        QTest::mouseClick(&ownCancel, Qt::LeftButton);
    });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(waitWithoutAnswer("Connecting to the PostgreSQL server", 20), errnum::kUserInterrupt);
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(nextPresses, 0);
    EXPECT_EQ(ownCancelPresses, 1);
    EXPECT_EQ(waitWindow(), nullptr);
}

TEST_F(WaitWindowTest, AShortWaitShowsNoWindowAndLeavesThePointerAsItWas) {
    bool shown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { shown = shown || waitWindow() != nullptr; });
    watch.start(10);
    EXPECT_EQ(waitWithoutAnswer("Connecting to the PostgreSQL server", 0.2), 0);
    EXPECT_FALSE(shown);
    QTest::qWait(400);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QTest::mouseClick(&next, Qt::LeftButton);
    EXPECT_EQ(nextPresses, 1);
}

// Cancel is the window's one button and its default; Esc presses it.
TEST(WaitWindowKeysTest, EnterAndEscPressCancel) {
    vg::testing::ExpectKeysOfEveryDialog({{"FrmWait",
                                           [] {
                                               auto window = std::make_unique<FrmWait>();
                                               window->showWait(QStringLiteral("The database"), 2, 0);
                                               return window;
                                           },
                                           {"cmdCancel", "cmdCancel"}}});
}

}  // namespace
}  // namespace vg::promptkit
