// The main window serving a second start over a real local socket: the requests come from a
// thread of the test's own, as a second start sends them, while the window's events run here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "platform/settings/user_settings.h"
#include "tests/varigram/app/mainwindow/window_fixture.h"
#include "varigram/app/handover/handover_server.h"
#include "varigram/app/handover/topic_socket.h"
#include "varigram/app/mainwindow/chart_tab_strip.h"

namespace vg::testing {
namespace {

class MainWindowHandOverTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Only "/m" asks for the chart window here.
        SaveSetting("Tallyboard", "Defaults", "ViewMaximised", "0");
        socketPath = folder + "/Varigram.System";
        std::string why;
        ASSERT_TRUE(server.Claim(socketPath, why)) << why;
        beforeLoad = [this](FrmInput& w) { w.SetHandOverServer(&server); };
    }

    // Work in a thread of its own while this thread runs the window's events.
    template <class Work>
    auto whileEventsRun(Work work) {
        auto future = std::async(std::launch::async, work);
        while (future.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
            QApplication::processEvents();
        return future.get();
    }
    // One conversation of a second start; false when it was refused or the poke failed.
    bool send(const std::string& command) {
        return whileEventsRun([&] {
            auto conversation = LocalTopicConnector(socketPath).Connect();
            return conversation != nullptr && conversation->Poke("Command", command);
        });
    }
    bool conversationTaken() {
        return whileEventsRun([this] { return LocalTopicConnector(socketPath).Connect() != nullptr; });
    }
    // Runs the window's events until done holds; the queue's timer fires every half second, so
    // the limit only stops a test that would otherwise hang.
    bool runUntil(const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > 60000) return false;
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }
    bool titleIs(const char* title) { return window->windowTitle() == QLatin1String(title); }
    QString selectedTab() { return window->tabStrip()->caption(window->tabStrip()->selectedPosition()); }

    HandOverServer server;
    std::string socketPath;
};

TEST_F(MainWindowHandOverTest, AHandedChartOpensInATabOfItsOwnAndAnOpenOneIsSwitchedTo) {
    const std::string a = chart("a.vgc", 0, 3), b = chart("b.vgc", 0, 5);
    FrmInput& w = start();
    ASSERT_TRUE(send("Open>" + a));
    ASSERT_TRUE(runUntil([&] { return titleIs("a.vgc - Varigram"); }));
    // The untouched chart of start-up gave its place up.
    EXPECT_EQ(w.tabStrip()->count(), 1);

    ASSERT_TRUE(send("Open>" + b));
    ASSERT_TRUE(runUntil([&] { return titleIs("b.vgc - Varigram"); }));
    EXPECT_EQ(w.tabStrip()->count(), 2);
    EXPECT_EQ(w.GridRows(), 6);

    ASSERT_TRUE(send("Open>" + a));
    ASSERT_TRUE(runUntil([&] { return titleIs("a.vgc - Varigram"); }));
    EXPECT_EQ(w.tabStrip()->count(), 2);
    EXPECT_EQ(selectedTab(), QStringLiteral("a.vgc"));
    EXPECT_TRUE(w.tabStrip()->isEnabled());
    EXPECT_EQ(w.GridRows(), 4);
    EXPECT_EQ(host.opened, (std::vector<std::string>{a, b}));
    EXPECT_EQ(coreState().BusyState, 0);
}

TEST_F(MainWindowHandOverTest, TheMaximiseMarkAsksTheWindowForTheChartWindowOnceTheChartIsOpen) {
    const std::string a = chart("a.vgc", 0, 3), b = chart("b.vgc", 0, 3);
    FrmInput& w = start();
    // The deferred commands waiting at the moment each handed file is done.
    std::vector<std::size_t> waiting;
    QObject::connect(&server, &HandOverServer::handedFileDone, &w, [&] { waiting.push_back(w.deferredCount()); });
    ASSERT_TRUE(send("Open>" + a));
    ASSERT_TRUE(send("Open>/m " + b));
    ASSERT_TRUE(runUntil([&] { return waiting.size() == 2; }));
    EXPECT_EQ(waiting, (std::vector<std::size_t>{0, 1}));
    EXPECT_TRUE(titleIs("b.vgc - Varigram"));
}

TEST_F(MainWindowHandOverTest, AnOpenChartWindowIsClosedBeforeTheHandedChartOpens) {
    const std::string a = chart("a.vgc", 0, 3);
    FrmInput& w = start();
    QWidget chartWindow;
    chartWindow.setObjectName(QStringLiteral("frmgraph"));
    chartWindow.show();
    ASSERT_TRUE(send("Open>" + a));
    ASSERT_TRUE(runUntil([&] { return titleIs("a.vgc - Varigram"); }));
    EXPECT_FALSE(chartWindow.isVisible());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(MainWindowHandOverTest, AMinimisedWindowComesBackWhenASecondStartAsksForIt) {
    FrmInput& w = start();
    w.showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(w.isMinimized());
    ASSERT_TRUE(send("activate"));
    EXPECT_TRUE(runUntil([&] { return !w.isMinimized(); }));
}

TEST_F(MainWindowHandOverTest, ConversationsAreTakenOnlyFromTheEndOfTheLoadToTheUnload) {
    bool takenBeforeLoad = true;
    beforeLoad = [&](FrmInput& w) {
        w.SetHandOverServer(&server);
        takenBeforeLoad = conversationTaken();
    };
    FrmInput& w = start();
    EXPECT_FALSE(takenBeforeLoad);
    EXPECT_TRUE(conversationTaken());
    w.Exit();
    EXPECT_EQ(shutDowns, 1);
    EXPECT_FALSE(conversationTaken());
    EXPECT_FALSE(server.queueTimer()->isActive());
}

}  // namespace
}  // namespace vg::testing
