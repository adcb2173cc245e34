// The main window serving a second start over a real local socket: the requests come from a
// thread of the test's own, as a second start sends them, while the window's events run here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "controls/tabrail/tab_strip_rename_opt.h"
#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "shared/messages/msg_input_boxes.h"
#include "tests/varigram/mainwindow/window_fixture.h"
#include "varigram/app/chart_window.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/files/file_commands.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/handover/handover_server.h"
#include "varigram/handover/topic_socket.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/chart_slots.h"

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
        QEventLoop loop;
        auto future = std::async(std::launch::async, [&] {
            // The loop ends once the work is done, however it ends.
            struct Quit {
                QEventLoop& loop;
                ~Quit() {
                    QEventLoop* ending = &loop;
                    QMetaObject::invokeMethod(
                        ending, [ending] { ending->quit(); }, Qt::QueuedConnection);
                }
            } quit{loop};
            return work();
        });
        loop.exec();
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
    // Lets the window's events run for the time, as a user who waits.
    static void settle(int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    bool titleIs(const char* title) { return window->windowTitle() == QLatin1String(title); }
    QString selectedTab() { return window->tabStrip()->SelectedItem()->Caption(); }

    HandOverServer server;
    std::string socketPath;
};

TEST_F(MainWindowHandOverTest, AHandedChartOpensInATabOfItsOwnAndAnOpenOneIsSwitchedTo) {
    const std::string a = chart("a.vgc", 0, 3), b = chart("b.vgc", 0, 5);
    FrmInput& w = start();
    ASSERT_TRUE(send("Open>" + a));
    ASSERT_TRUE(runUntil([&] { return titleIs("a.vgc - Varigram"); }));
    // The untouched chart of start-up gave its place up.
    EXPECT_EQ(w.tabStrip()->Tabs().Count(), 1);

    ASSERT_TRUE(send("Open>" + b));
    ASSERT_TRUE(runUntil([&] { return titleIs("b.vgc - Varigram"); }));
    EXPECT_EQ(w.tabStrip()->Tabs().Count(), 2);
    EXPECT_EQ(w.GridRows(), 6);

    ASSERT_TRUE(send("Open>" + a));
    ASSERT_TRUE(runUntil([&] { return titleIs("a.vgc - Varigram"); }));
    EXPECT_EQ(w.tabStrip()->Tabs().Count(), 2);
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

// Regression: a file handed over while a box was up on the chart window closed that window, and
// with it the box; pressing OK then killed the program. While a box or a dialog is up the open
// waits, and it comes as soon as the box is closed.
TEST_F(MainWindowHandOverTest, AnOpenHandedOverWhileABoxOrADialogIsUpWaitsUntilItIsClosed) {
    FrmInput& w = start({chart("a.vgc", 0, 12)});
    ChartWindow chartWindow(w);
    // The program's own boxes, in place of the fixture's recorded ones.
    struct ProgramBoxes : HeadlessWindows {
        int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
            return vg::ShowMessage(prompt, buttons, title);
        }
    } programBoxes;
    WindowPorts ports = w.ports();
    ports.messages = &programBoxes;
    const ScopedWindowPorts withProgramBoxes(ports);
    // The file handed over while the box is up, and what the window had opened when it closed.
    std::string handed;
    std::vector<std::string> openedWhileUp;
    auto handOverWhileUp = [&] {
        ASSERT_TRUE(send("Open>" + handed));
        settle(1300);  // more than two turns of the queue's timer
        openedWhileUp = host.opened;
    };
    auto handOverWhenShown = [&] {
        promptkit::queuePresetAnswer(promptkit::PresetAnswer::inspectOnly([&](QWidget&) { handOverWhileUp(); }));
    };
    struct Case {
        const char* name;
        std::function<void()> showAndClose;  // shows it, hands the file over while it is up, closes it
    };
    const Case cases[] = {
        {"the chart window's message box",
         [&] {
             // The first left press on a point tells, in a box, what the press does from now on.
             chartWindow.Show();
             FrmGraph* graph = chartWindow.window();
             ASSERT_TRUE(QTest::qWaitFor([graph] { return graph->drawingsMade() > 0; }));
             ASSERT_TRUE(QTest::qWaitFor([] { return chartGeometry().blnGeometryReady; }));
             QApplication::setActiveWindow(graph);
             ASSERT_TRUE(QTest::qWaitFor([graph] { return QApplication::activeWindow() == graph; }));
             handOverWhenShown();
             auto* picture = graph->findChild<QWidget*>(QStringLiteral("picbiggraph"));
             const std::optional<SymbolBox>& symbol = chartGeometry().varSymbolPositions.at(0, 3);
             ASSERT_TRUE(symbol.has_value());
             const QPointF at(symbol->x, symbol->y);
             QMouseEvent press(QEvent::MouseButtonPress, at, picture->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                               Qt::NoModifier);
             QApplication::sendEvent(picture, &press);
             // The point's menu follows the box.
             if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
         }},
        {"an input box",
         [&] {
             handOverWhenShown();
             QTimer::singleShot(0, &w, [] { ShowInput("Name of the new chart?", "", "Chart 7"); });
             ASSERT_TRUE(QTest::qWaitFor([] { return promptkit::pendingPresetAnswers() == 0; }));
             ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
         }},
        {"the Advanced Copy dialog",
         [&] {
             // The dialog is answered from a timer while its own loop runs, as a user answers it.
             auto* poll = new QTimer(&w);
             poll->setInterval(10);
             QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
                 QWidget* dialog = QApplication::activeModalWidget();
                 if (dialog == nullptr || dialog->objectName() != QLatin1String("frmAdvancedCopy")) return;
                 poll->stop();
                 poll->deleteLater();
                 handOverWhileUp();
                 dialog->close();
             });
             poll->start();
             item("mnuEditAdvanced")->trigger();
         }},
    };
    int charts = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        handed = chart("chart" + std::to_string(++charts) + ".vgc", 0, 5);
        host.opened.clear();
        openedWhileUp = {"(the box was never up)"};
        c.showAndClose();
        EXPECT_EQ(openedWhileUp, std::vector<std::string>{}) << "the open came while the box was up";
        ASSERT_TRUE(runUntil([&] { return titleIs(("chart" + std::to_string(charts) + ".vgc - Varigram").c_str()); }));
        EXPECT_EQ(host.opened, std::vector<std::string>{handed});
        EXPECT_EQ(w.tabStrip()->Tabs().Count(), charts);
        EXPECT_FALSE(chartWindow.Loaded());
        EXPECT_EQ(coreState().BusyState, 0);
    }
}

// A chart handed over by a second start brings up a notice while it is read (as a chart saved
// under an older save version does): the box comes over a grid that shows the chart the working
// chart holds at that moment, and the chart shown before keeps its change.
TEST_F(MainWindowHandOverTest, ANoticeWhileAHandedChartIsReadComesOverAGridThatShowsTheChartItHas) {
    programBoxes.emplace();
    const std::string shown = chart("thirty.vgc", 0, 30), handed = chart("older.vgc", 0, 3);
    // Read by the host, the handed chart gives the notice of an earlier version as it is read.
    host.charts[handed] = [](WorkingChart& c) {
        ShowFileMessage("The data was saved under an earlier version, but is still readable.", kBoxInformation);
        c.CType = 0;
        c.TNVal = 2;
        ResizeChartArrays(c);
    };
    FrmInput& w = start({shown});
    workingChart().XData[0] = 44;
    workingChart().blnChartChanged = true;
    Long gridRowsUnderBox = -1, chartRowsUnderBox = -2;
    QString titleUnderBox;
    promptkit::queuePresetAnswer(promptkit::PresetAnswer::inspectOnly([&](QWidget&) {
        titleUnderBox = w.windowTitle();
        gridRowsUnderBox = w.GridRows();
        chartRowsUnderBox = workingChart().TNVal + 2;
        try {
            w.dataEntry()->grid()->viewport()->repaint();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "painting the grid under the box failed: " << e.what();
        }
    }));
    ASSERT_TRUE(send("Open>" + handed));
    ASSERT_TRUE(runUntil([&] { return titleIs("older.vgc - Varigram"); }));
    EXPECT_EQ(gridRowsUnderBox, chartRowsUnderBox) << "the grid's rows are not the chart's under the box";
    EXPECT_EQ(titleUnderBox, QStringLiteral("older.vgc - Varigram")) << "the notice comes over the chart it is about";
    EXPECT_EQ(gridRowsUnderBox, 4);
    EXPECT_EQ(w.GridRows(), 4);
    EXPECT_EQ(w.tabStrip()->Tabs().Count(), 2);
    EXPECT_EQ(ChartSlots()(0).QuickXdata[0], 44.0f) << "the chart shown before kept its change";
    EXPECT_EQ(coreState().BusyState, 0);
}

// A chart handed over while an open of the user's is still under way waits for it: Ctrl+O of a
// chart saved under save version 1.03 that gives two notices, one after the other, and a second
// start with another chart while the first notice is up. The second notice comes after the
// first, and the handed chart opens only once the user's open has finished.
TEST_F(MainWindowHandOverTest, AChartHandedOverWhileAnOpenGivesItsNoticesWaitsUntilTheOpenHasFinished) {
    programBoxes.emplace();
    // A p chart of three days: the notice of an earlier version, then that of the limits of p and
    // u charts, which a user who has not seen it is given once.
    const std::string older = folder + "/older.vgc";
    std::ofstream(older, std::ios::binary) << "\"TRAVEX (C) SELVO CONSULTANCY, SAVE VERSION 1.03\"\r\n"
                                              "-4,0,1,0,2,0\r\n3,-1\r\n50\r\n4,-1\r\n50\r\n2,-1\r\n50\r\n"
                                              "Mon\r\nTue\r\nWed\r\nDefects\r\nfraction\r\nDay\r\n";
    const std::string handed = chart("handed.vgc", 0, 5);
    FrmInput& w = start();
    std::vector<std::string> notices;
    std::vector<std::string> openedWhileUp;
    promptkit::queuePresetAnswer(promptkit::PresetAnswer::inspectOnly([&](QWidget&) {
        notices.push_back("first");
        EXPECT_TRUE(send("Open>" + handed));
        settle(1300);  // more than two turns of the queue's timer
        openedWhileUp = host.opened;
    }));
    promptkit::queuePresetAnswer(promptkit::PresetAnswer::inspectOnly([&](QWidget&) {
        notices.push_back("second");
        settle(600);
        EXPECT_TRUE(host.opened.empty()) << "the handed chart opened between the notices";
    }));
    whenDialogOpens([&](QFileDialog&) { return QString::fromStdString(older); });
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isActiveWindow(); }));
    QTest::keyClick(w.dataEntry()->grid(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(notices, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(openedWhileUp.empty()) << "the handed chart opened while the first notice was up";
    EXPECT_TRUE(titleIs("older.vgc - Varigram"));
    ASSERT_TRUE(runUntil([&] { return titleIs("handed.vgc - Varigram"); }));
    EXPECT_EQ(host.opened, std::vector<std::string>{handed});
    EXPECT_EQ(w.tabStrip()->Tabs().Count(), 2);
    EXPECT_EQ(coreState().BusyState, 0);
}

// Regression: ten thousand opens were all taken and then opened one every half second, an hour
// and more; the same file asked for again is opened once, and the window is free within seconds.
TEST_F(MainWindowHandOverTest, AFloodOfOpensOfThreeFilesLeavesThreeChartsOpenAndTheWindowFreeWithinSeconds) {
    const std::string files[] = {chart("a.vgc", 0, 3), chart("b.vgc", 0, 4), chart("c.vgc", 0, 5)};
    FrmInput& w = start();
    QElapsedTimer clock;
    clock.start();
    const int refused = whileEventsRun([&] {
        int notTaken = 0;
        for (int i = 0; i < 10000; ++i) {
            // A conversation asked for while the last one is still closing is refused: ask again.
            std::unique_ptr<TopicConversation> conversation;
            for (int attempt = 0; attempt < 1000 && !conversation; ++attempt)
                conversation = LocalTopicConnector(socketPath).Connect();
            if (conversation == nullptr || !conversation->Poke("Command", "Open>" + files[i % 3])) ++notTaken;
        }
        return notTaken;
    });
    const qint64 sent = clock.elapsed();
    EXPECT_EQ(refused, 0);
    ASSERT_TRUE(runUntil([&] { return !server.queueTimer()->isActive(); }));
    EXPECT_LT(clock.elapsed() - sent, 5000) << "the flood took " << sent << " ms to send";
    EXPECT_EQ(host.opened, (std::vector<std::string>{files[0], files[1], files[2]}));
    EXPECT_EQ(w.tabStrip()->Tabs().Count(), 3);
    EXPECT_EQ(coreState().BusyState, 0);
    EXPECT_TRUE(server.topic().openQueue().empty());
}

}  // namespace
}  // namespace vg::testing
