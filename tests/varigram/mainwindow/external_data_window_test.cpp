// The main window's external-data updates as a user meets them: the update panel of the status
// bar and its double-click, Update Now on a chart without a link, and the timer's quiet rule.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "tests/support/screenshots.h"
#include "tests/varigram/mainwindow/window_fixture.h"
#include "varigram/app/chart_window.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/customise/logic/customise_form.h"
#include "varigram/files/file_commands.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"

namespace vg::testing {
namespace {

// Drives the main window's external-data updates through real clicks, keys and timer ticks, then
// checks what the user would see. Most tests start from one helper, which gives the working chart
// a source and then sets up the window, so the update timer already follows the options when the
// test begins. Ticks are called directly instead of being waited for. Dialogs are handled by
// callbacks or queued answers that must be in place before the click that opens them. Results are
// read from the status bar, window titles, and the shared options and state.
class ExternalDataWindowTest : public MainWindowTest {
protected:
    QLabel* panel() { return window->findChild<QLabel*>(QStringLiteral("UpdateDelay")); }
    QTimer* updateTimer() { return window->findChild<QTimer*>(QStringLiteral("timAdd")); }
    // The main window over a chart attached to a source, set up for it; timed updating as given.
    FrmInput& startOnAnAttachedChart(bool updateOften) {
        // The order matters: the window must exist before its working chart is filled in, and
        // Setup comes last so that the timer is started or left stopped according to the source
        // and UpdateOften. The tests check the timer straight after this call.
        start();
        WorkingChart& c = workingChart();
        c.ExDataFileType = 4;
        c.ExDataSQL = "SELECT 1";
        c.ExDataTable = "sales";
        appState().options.UpdateOften = updateOften;
        window->Setup(false);
        return *window;
    }
};

TEST_F(ExternalDataWindowTest, ThePanelShowsTheDelayAndADoubleClickSwitchesUpdatingOn) {
    SaveSetting("Varigram", "Database", "UpdateDelayMinutes", "3");
    chartFileSettings().blnUpdateAllChartsOnStartup = true;
    start();
    window->ShowChartInfo(false);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->text(), QStringLiteral("External Data Update is ON; Update Delay = 3 minutes"));
    EXPECT_EQ(panel()->toolTip(), QStringLiteral("Double-click for information on Update Delay."));
    SaveScreenshot(*window, "update_delay_panel");

    // The flag is changed directly here, so ShowChartInfo has to be called to bring the panel up
    // to date. The double-click further down needs no such call: it must refresh the text itself.
    chartFileSettings().blnUpdateAllChartsOnStartup = false;
    window->ShowChartInfo(false);
    EXPECT_EQ(panel()->text(), QStringLiteral("External Data Update is OFF"));
    QTest::mouseDClick(panel(), Qt::LeftButton);
    EXPECT_TRUE(chartFileSettings().blnUpdateAllChartsOnStartup) << "switched on without a dialog";
    EXPECT_EQ(panel()->text(), QStringLiteral("External Data Update is ON; Update Delay = 3 minutes"));
}

// Covers the two ways a tick does no update: recent activity, which leaves the timer running for a
// later try, and the option being off, which stops the timer.
TEST_F(ExternalDataWindowTest, TheTimerTicksEveryThirtySecondsAndWaitsWhileTheUserWorks) {
    startOnAnAttachedChart(true);
    QTimer* timer = updateTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 30000);

    // The user acted just now: the tick leaves the chart and the status bar alone.
    StampLastActivity();
    const auto stepsBefore = coreState().lngErrorCode;
    window->timAddTimer();
    EXPECT_EQ(coreState().lngErrorCode, stepsBefore);
    EXPECT_FALSE(window->statusPanel(QStringLiteral("simple"))->isVisible());

    // Timed updating switched off: the next tick stops the timer.
    appState().options.UpdateOften = false;
    // The option was cleared without going through the dialog, so the timer is still running until
    // this tick notices the change and stops it.
    window->timAddTimer();
    EXPECT_FALSE(timer->isActive());
}

// What the status bar's text panel paints, in order.
class PaintedTexts : public QObject {
public:
    // Records the label's text at the moment of each paint event, just before the label handles
    // it. Returning false lets the event go on, so the label still paints. The cast holds only
    // while the filter is installed on a QLabel.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) texts.push_back(static_cast<QLabel*>(watched)->text().toStdString());
        return false;
    }
    std::vector<std::string> texts;
};

// A timed update says so on the screen before its read starts, not once it has ended.
TEST_F(ExternalDataWindowTest, ATimedUpdatePaintsUpdatingDataBeforeItReads) {
    startOnAnAttachedChart(true);
    // Times count in days, so 1.0 / 1440.0 is one minute. Putting the last activity a minute back
    // gets the tick past the quiet rule that the previous test shows.
    coreState().datLastActivity = LocalNow() - 1.0 / 1440.0;
    QLabel* simple = window->statusPanel(QStringLiteral("simple"));
    ASSERT_NE(simple, nullptr);
    PaintedTexts painted;
    simple->installEventFilter(&painted);
    window->timAddTimer();
    simple->removeEventFilter(&painted);
    // Looking at the label after the tick would prove nothing about the time before the read, as
    // the tick has finished by then. Only a recorded paint shows that the text reached the screen
    // while the tick ran.
    EXPECT_NE(std::find(painted.texts.begin(), painted.texts.end(), "Updating data ..."), painted.texts.end())
        << "painted during the tick: " << painted.texts.size();

    // With the chart window open, its caption says so during the update and comes back after.
    ChartWindow chartWindow(*window);
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdmax")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chartWindow.Loaded(); }));
    FrmGraph* graph = chartWindow.window();
    const QString caption = graph->windowTitle();
    std::vector<QString> captions;
    // Collects each title change in order, because the tick sets the caption and puts it back
    // before returning. The exact comparison below allows two changes and no more: the message,
    // then the old caption.
    QObject::connect(graph, &QWidget::windowTitleChanged, graph,
                     [&captions](const QString& title) { captions.push_back(title); });
    coreState().datLastActivity = LocalNow() - 1.0 / 1440.0;
    window->timAddTimer();
    EXPECT_EQ(captions, (std::vector<QString>{QStringLiteral("Updating data ..."), caption}));
    EXPECT_EQ(graph->windowTitle(), caption);
}

// Options > Customise ..., its "Data Access" page: "Update &Often:" ticked with 5 minutes between
// updates, and OK starts the timer of an attached chart at once; Defaults sets it off again.
TEST_F(ExternalDataWindowTest, CustomiseSwitchesTimedUpdatingOnAndDefaultsOff) {
    startOnAnAttachedChart(false);
    ASSERT_FALSE(updateTimer()->isActive());
    // Opens the dialog from the menu, goes to the Data Access page, applies the given change and
    // presses OK. The handler is registered before the menu choice so that it is ready when the
    // dialog opens. An ASSERT inside it leaves only the handler; done then stays false and the
    // wait below reports the failure.
    const auto customise = [this](const std::function<void(QDialog&)>& change) {
        bool done = false;
        whenOpen("frmcust", [&](QDialog& dialog) {
            auto* pages = dialog.findChild<QTabWidget*>(QStringLiteral("tabOptions"));
            ASSERT_NE(pages, nullptr);
            QTabBar* tabs = pages->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(kPageDataAccess).center());
            EXPECT_EQ(pages->currentIndex(), kPageDataAccess);
            change(dialog);
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
            done = true;
        });
        choose("mnuOptions", "mnucustomise");
        ASSERT_TRUE(QTest::qWaitFor([&done] { return done; }));
    };
    customise([](QDialog& dialog) {
        auto* often = dialog.findChild<QCheckBox*>(QStringLiteral("chkUpdateOften"));
        auto* minutes = dialog.findChild<QLineEdit*>(QStringLiteral("txtUpdateMinutes"));
        ASSERT_TRUE(often && minutes);
        EXPECT_FALSE(often->isChecked());
        // A check box reacts only to clicks on its indicator and label, and the widget may be
        // wider than both. Six pixels from the left edge, at half height, aims at the indicator.
        QTest::mouseClick(often, Qt::LeftButton, {}, QPoint(6, often->height() / 2));
        EXPECT_TRUE(often->isChecked());
        EXPECT_EQ(dialog.focusWidget(), minutes) << "the minutes come next";
        QTest::keyClicks(minutes, QStringLiteral("5"));
        SaveScreenshot(dialog, "customise_update_often");
    });
    EXPECT_TRUE(appState().options.UpdateOften);
    EXPECT_EQ(appState().options.UpdateMinutes, 5);
    EXPECT_TRUE(updateTimer()->isActive()) << "OK starts the timer";

    customise([](QDialog& dialog) {
        auto* often = dialog.findChild<QCheckBox*>(QStringLiteral("chkUpdateOften"));
        EXPECT_TRUE(often->isChecked()) << "the dialog shows timed updating on";
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("txtUpdateMinutes"))->text(), QStringLiteral("5"));
        // Defaults only clears the box in the dialog here; the helper then presses OK, and the
        // option and timer are checked after that.
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmddef")), Qt::LeftButton);
        EXPECT_FALSE(often->isChecked());
    });
    EXPECT_FALSE(appState().options.UpdateOften);
    EXPECT_FALSE(updateTimer()->isActive()) << "Defaults and OK stop it";
}

// File > External Data Attachment > Change Settings ...: the dialog keeps its size as the user
// clicks through its four tabs, and each page shows whole in it.
TEST_F(ExternalDataWindowTest, TheAttachmentChangesDialogKeepsItsSizeOverItsTabs) {
    startOnAnAttachedChart(false);
    std::vector<QSize> sizes;
    bool opened = false;
    whenOpen("frmExDataMod", [&](QDialog& dialog) {
        opened = true;
        auto* tabs = dialog.findChild<QTabBar*>(QStringLiteral("TabStrip1"));
        ASSERT_NE(tabs, nullptr);
        sizes.push_back(dialog.size());
        // Checks that a tab's page is visible and at least as large as its minimum size hint in
        // both directions. The page is found by the tab's zero-based index, so tab 2 gives
        // "fraOptions(2)".
        const auto showsWhole = [&dialog](int tab) {
            QWidget* page = dialog.findChild<QWidget*>(QStringLiteral("fraOptions(%1)").arg(tab));
            ASSERT_NE(page, nullptr);
            EXPECT_TRUE(page->isVisible()) << tab;
            const QSize needed = page->minimumSizeHint();
            EXPECT_TRUE(page->width() >= needed.width() && page->height() >= needed.height())
                << "page " << tab << " is " << page->width() << "x" << page->height() << ", needs " << needed.width()
                << "x" << needed.height();
        };
        showsWhole(tabs->currentIndex());
        for (int tab = 0; tab < tabs->count(); ++tab) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
            // Lets pending layout and resize events run before the size is taken, so that a late
            // change of size is not missed.
            QApplication::processEvents();
            EXPECT_EQ(tabs->currentIndex(), tab);
            sizes.push_back(dialog.size());
            showsWhole(tab);
            SaveScreenshot(dialog, QStringLiteral("attachment_changes_tab_%1").arg(tab).toLatin1().constData());
        }
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdCan")), Qt::LeftButton);
    });
    closeMenu(openMenu("mnuFile"));  // the File menu sets its attachment items as it opens
    QMenu* file = openMenu("mnuFile");
    QMenu* attach = menu("mnuAttach");
    // actionGeometry gives the item's rectangle in the menu's own coordinates, which is what the
    // click needs. The submenu must be visible before an item in it can be clicked in the same
    // way.
    QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(attach->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([attach] { return attach->isVisible(); }));
    QAction* change = item("mnuAttachChangeSettings");
    ASSERT_TRUE(change->isEnabled());
    QTest::mouseClick(attach, Qt::LeftButton, {}, attach->actionGeometry(change).center());
    ASSERT_TRUE(QTest::qWaitFor([&opened] { return opened; }));
    // One size as the dialog opened plus one for each of four tabs makes five. A handler that
    // stopped early at an ASSERT would leave fewer, and the loop below would compare too little.
    ASSERT_EQ(sizes.size(), 5u);
    for (std::size_t k = 1; k < sizes.size(); ++k)
        EXPECT_EQ(sizes[k], sizes[0]) << "after tab " << k - 1 << ": " << sizes[k].width() << "x" << sizes[k].height()
                                      << ", first " << sizes[0].width() << "x" << sizes[0].height();
}

TEST_F(ExternalDataWindowTest, TheDelayIsChangedFromThePanelsInformation) {
    SaveSetting("Varigram", "Database", "UpdateDelayMinutes", "3");
    chartFileSettings().blnUpdateAllChartsOnStartup = true;
    start();
    window->ShowChartInfo(false);
    struct Case {
        int button;  // 1 "&Modify ...", 2 "OK"
        std::optional<std::string> typed;
        const char* panel;
    };
    // The cases run in this order on one window, each starting from the delay the last one left.
    // OK keeps 3, "ten" is not a number and keeps 3 as well, "1" gives the singular "1 minute",
    // and "0" leaves updating on with no delay.
    for (const Case& k : {Case{2, std::nullopt, "External Data Update is ON; Update Delay = 3 minutes"},
                          Case{1, "ten", "External Data Update is ON; Update Delay = 3 minutes"},
                          Case{1, "1", "External Data Update is ON; Update Delay = 1 minute"},
                          Case{1, "0", "External Data Update is ON, with no delay"}}) {
        // Emptied for each case so that boxes[0] is the first box of this double-click and not one
        // from an earlier round.
        host.boxes.clear();
        host.answers = {k.button};
        // Queued before the double-click because the text is asked for while that click is still
        // being handled. The OK case queues nothing, as no text is to be entered.
        if (k.typed) promptkit::queuePresetAnswer(promptkit::PresetAnswer::enterText(*k.typed));
        QTest::mouseDClick(panel(), Qt::LeftButton);
        ASSERT_FALSE(host.boxes.empty());
        EXPECT_NE(host.boxes[0].text.find("To modify or to turn-off the Update Delay"), std::string::npos);
        // An empty queue shows that the typed text was really taken by a prompt; a leftover answer
        // would otherwise reach the next case.
        EXPECT_EQ(promptkit::pendingPresetAnswers(), 0u);
        EXPECT_EQ(panel()->text(), QString::fromLatin1(k.panel)) << k.button;
    }
}

}  // namespace
}  // namespace vg::testing
