// The File menu of the main window driven as a user drives it: the items, the desktop's file
// dialogs, the save questions, dropped files, autosave on its timer and the recent files.
#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <fstream>
#include <functional>
#include <iterator>

#include "controls/tabrail/tab_strip_rename_opt.h"
#include "platform/settings/user_settings.h"
#include "tests/support/run_chart.h"
#include "tests/support/when_shown.h"
#include "tests/varigram/mainwindow/window_fixture.h"
#include "varigram/chartfile/chart_file_reader.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/files/autosave.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/mainwindow/frminput_files.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"

namespace vg::testing {
namespace {

namespace fs = std::filesystem;

class FileMenuWindowTest : public MainWindowTest {
protected:
    // A run chart of the values in a file of the test's folder.
    std::string chartFile(const std::string& name, const std::vector<float>& values, const std::string& title = "") {
        WorkingChart c = test::RunChartOf(values, title);
        const std::string path = folder + "/" + name;
        fs::create_directories(fs::path(path).parent_path());
        EXPECT_EQ(WriteChartFile(path, c).errorNumber, 0);
        return path;
    }
    static std::string readAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static float firstValue(const std::string& path) {
        WorkingChart read;
        return LoadChartFile(path, read).status == ChartReadStatus::read ? read.XData[0] : -1.0f;
    }
    QAction* item(int index) { return window->findChild<QAction*>(QStringLiteral("mnufileitem_%1").arg(index)); }
    void trigger(int index) {
        QAction* a = item(index);
        ASSERT_NE(a, nullptr) << index;
        ASSERT_TRUE(a->isEnabled()) << index;
        a->trigger();
        QApplication::processEvents();
    }
    // Answers the next file dialog once it is open: the dialog is handed over, and what the
    // callback types into its name box is chosen (nothing typed: Cancel).
    void whenDialogOpens(std::function<QString(QFileDialog&)> answer) {
        auto* poll = new QTimer(window.get());
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) return;
            poll->stop();
            poll->deleteLater();
            // The folder is read in the background, and reading it may select a file: the name is
            // typed once it is read.
            auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
            for (int i = 0; i < 200 && view->model()->rowCount(view->rootIndex()) == 0; ++i) QTest::qWait(10);
            QTest::qWait(20);
            const QString typed = answer(*dialog);
            if (typed.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        poll->start();
    }
    // Types a value into the current cell of the grid and moves on, as the user does.
    void type(const QString& text) {
        QLineEdit* box = window->dataEntry()->editBox();
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    QStringList tabs() {
        QStringList names;
        for (int i = 1; i <= window->tabStrip()->Tabs().Count(); ++i)
            names << window->tabStrip()->Tabs().Item(i).Caption();
        return names;
    }
    static QString q(const std::string& s) { return QString::fromStdString(s); }
};

TEST_F(FileMenuWindowTest, NewMakesChartsWithAndWithoutTheTemplate) {
    FrmInput& w = start();
    trigger(0);
    EXPECT_EQ(tabs(), (QStringList{QStringLiteral("Chart1"), QStringLiteral("Chart2")}));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Chart2 - Varigram"));

    chartFileSettings().strTemplate = chartFile("template.vgc", {4, 5, 6}, "From the template");
    trigger(0);
    EXPECT_EQ(workingChart().Title[0], "From the template");
    EXPECT_EQ(w.GridRows(), 4);
    EXPECT_EQ(tabs().last(), QStringLiteral("Chart3"));

    chartFileSettings().strTemplate = folder + "/missing template.vgc";
    trigger(0);
    EXPECT_TRUE(host.sawText("Unable to load in template:\n" + folder + "/missing template.vgc"));
    EXPECT_EQ(tabs().size(), 4);
    w.Exit();
    EXPECT_EQ(GetSetting("Varigram", "StartUp", "Template"), "") << "a template that failed is not tried again";
}

TEST_F(FileMenuWindowTest, OpenTakesSeveralFilesFromTheDialogWhateverTheCaseOfTheirExtension) {
    const std::string a = chartFile("charts/a.vgc", {1, 2}), b = chartFile("charts/b.Vgc", {3, 4, 5});
    chartFile("charts/c.VGC", {6});
    std::ofstream(folder + "/charts/notes.txt") << "x";
    FrmInput& w = start();
    appState().options.CurrentFileDialogFolder = folder + "/charts";
    QStringList listed;
    QString title;
    whenDialogOpens([&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        // The chart files are listed in every letter case, the text file is not.
        auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
        for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r)
            listed << view->model()->index(r, 0, view->rootIndex()).data().toString();
        return QStringLiteral("\"b.Vgc\" \"a.vgc\"");
    });
    trigger(1);
    EXPECT_EQ(title, QStringLiteral("Open Varigram Files"));
    listed.sort();
    EXPECT_EQ(listed, (QStringList{QStringLiteral("a.vgc"), QStringLiteral("b.Vgc"), QStringLiteral("c.VGC")}));
    EXPECT_EQ(tabs(), (QStringList{QStringLiteral("a.vgc"), QStringLiteral("b.Vgc")}))
        << "the untouched Chart1 made room";
    EXPECT_EQ(workingChart().strVarigramFileName, a) << "the last one opened is shown";
    EXPECT_EQ(w.windowTitle(), QStringLiteral("a.vgc - Varigram"));
    EXPECT_EQ(appState().options.CurrentFileDialogFolder, folder + "/charts/");
    (void)b;
}

TEST_F(FileMenuWindowTest, OpenAndCloseAsksFirstAndPutsTheFileInThePlaceOfTheChart) {
    const std::string a = chartFile("a.vgc", {1, 2}), b = chartFile("b.vgc", {3, 4, 5});
    FrmInput& w = start();
    w.OpenChartFileByName(a);
    type(QStringLiteral("8"));
    host.answers = {kAnswerYes};
    whenDialogOpens([&](QFileDialog&) { return q(b); });
    trigger(2);
    EXPECT_TRUE(host.sawText("The data for\na.vgc\nhave changed. Save Changes?"));
    EXPECT_EQ(firstValue(a), 8.0f);
    EXPECT_EQ(tabs(), QStringList{QStringLiteral("b.vgc")});
    EXPECT_EQ(w.GridRows(), 4);
}

TEST_F(FileMenuWindowTest, CloseAllAsksAboutEachChangedChartAndEndsWithANewOne) {
    const std::string a = chartFile("a.vgc", {1, 2}), b = chartFile("b.vgc", {3, 4});
    FrmInput& w = start();
    w.OpenChartFileByName(a);
    type(QStringLiteral("7"));
    w.OpenChartFileByName(b);
    type(QStringLiteral("9"));
    host.answers = {kAnswerYes, kAnswerCancel};
    trigger(4);
    EXPECT_EQ(tabs().size(), 2) << "Cancel closes nothing";
    EXPECT_EQ(firstValue(a), 7.0f);
    host.answers = {kAnswerNo};
    trigger(4);
    EXPECT_EQ(firstValue(b), 3.0f);
    EXPECT_EQ(tabs(), QStringList{QStringLiteral("Chart2")});
    EXPECT_EQ(coreState().BusyState, 0);
}

TEST_F(FileMenuWindowTest, SaveAsToAnotherFolderAsksAboutTheRelativeLinks) {
    const std::string a = chartFile("one/a.vgc", {1, 2});
    fs::create_directories(folder + "/two");
    FrmInput& w = start();
    w.OpenChartFileByName(a);
    workingChart().ExDataFileType = 2;
    workingChart().ExDataFileName = "line.csv";
    QString proposed;
    whenDialogOpens([&](QFileDialog& dialog) {
        proposed = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        return q(folder + "/two/b");  // the extension is added
    });
    host.answers = {kAnswerYes};
    trigger(7);
    EXPECT_EQ(proposed, QStringLiteral("a.vgc"));
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_EQ(host.boxes.back().buttons, 307);
    EXPECT_EQ(host.boxes.back().text.rfind("There are some links which are relative to the current folder:", 0), 0u);
    EXPECT_TRUE(fs::exists(folder + "/two/b.Vgc"));
    EXPECT_EQ(workingChart().strVarigramFileName, folder + "/two/b.Vgc");
    EXPECT_EQ(workingChart().ExDataFileName, "..\\one\\line.csv");
    EXPECT_EQ(tabs(), QStringList{QStringLiteral("b.Vgc")});

    // Undo after Save As keeps the new name.
    type(QStringLiteral("5"));
    w.findChild<QAction*>(QStringLiteral("mnuundo"))->trigger();
    EXPECT_EQ(workingChart().XData[0], 1.0f);
    EXPECT_EQ(workingChart().strVarigramFileName, folder + "/two/b.Vgc");
}

TEST_F(FileMenuWindowTest, ExitAsksAboutChangedChartsAndCancelKeepsTheProgramOpen) {
    const std::string a = chartFile("a.vgc", {1, 2});
    FrmInput& w = start();
    w.OpenChartFileByName(a);
    type(QStringLiteral("4"));
    host.answers = {kAnswerCancel};
    trigger(25);
    EXPECT_EQ(shutDowns, 0);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(coreState().BusyState, 0);
    host.answers = {kAnswerNo};
    trigger(25);
    EXPECT_EQ(shutDowns, 1);
    EXPECT_EQ(firstValue(a), 1.0f);
}

TEST_F(FileMenuWindowTest, DroppedChartFilesOpenAndTheOthersAreListed) {
    const std::string a = chartFile("A.VGC", {1, 2, 3});
    const std::string notes = folder + "/notes.txt";
    std::ofstream(notes) << "x";
    FrmInput& w = start();
    QWidget* grid = w.dataEntry()->grid()->viewport();
    QMimeData text;
    text.setText(QStringLiteral("12.5"));
    QDragEnterEvent overText(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &overText);
    EXPECT_FALSE(overText.isAccepted()) << "text cannot be dropped";

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(q(notes)), QUrl::fromLocalFile(q(a))});
    QDragEnterEvent over(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &over);
    EXPECT_TRUE(over.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &drop);
    EXPECT_EQ(drop.dropAction(), Qt::IgnoreAction) << "dropped files are opened, not moved or copied";
    EXPECT_TRUE(QTest::qWaitFor([&] { return tabs() == QStringList{QStringLiteral("A.VGC")}; }))
        << tabs().join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(host.sawText("I was unable to open the following files:\r\n\r\n" + notes + "\r\n"));

    // The side graph takes them too.
    const std::string b = chartFile("b.spc", {4});
    QMimeData more;
    more.setUrls({QUrl::fromLocalFile(q(b))});
    QWidget* graph = w.findChild<QWidget*>(QStringLiteral("picGraph"));
    QDragEnterEvent overGraph(QPoint(5, 5), Qt::CopyAction, &more, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(graph, &overGraph);
    QDropEvent onGraph(QPointF(5, 5), Qt::CopyAction, &more, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(graph, &onGraph);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tabs().size() == 2; })) << tabs().join(QLatin1Char(',')).toStdString();
}

TEST_F(FileMenuWindowTest, TheAutosaveCopyAppearsOnTheTimerAndGoesWithTheChart) {
    const std::string a = chartFile("line.vgc", {1, 2});
    FrmInput& w = start();
    w.OpenChartFileByName(a);
    type(QStringLiteral("6"));
    const std::string before = readAll(a);
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isActiveWindow(); }));
    // Twenty minutes since the last pass and ten seconds since the last key: the next tick is due.
    LastAutoSaveTime() = LocalNow() - 21.0 / (24 * 60);
    coreState().datLastActivity = LocalNow() - 10.0 / 86400;
    w.autoSaveTimer()->start(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(folder + "/line.Tmp"); }));
    EXPECT_EQ(readAll(a), before) << "the chart file itself is left alone";
    EXPECT_TRUE(workingChart().blnChartChanged);
    EXPECT_EQ(w.statusPanel(QStringLiteral("numdata"))->isVisible(), true) << "the panels are back";

    host.answers = {kAnswerNo};
    trigger(3);
    EXPECT_FALSE(fs::exists(folder + "/line.Tmp"));
    EXPECT_EQ(readAll(a), before);
}

TEST_F(FileMenuWindowTest, RecentFilesShowAtTheFootOfTheMenuAndOpen) {
    const std::string a = chartFile("a.vgc", {1, 2}), b = chartFile("b.vgc", {3, 4});
    FrmInput& w = start();
    EXPECT_FALSE(item(19)->isVisible());
    EXPECT_FALSE(item(24)->isVisible());
    w.OpenChartFileByName(a);
    w.OpenChartFileByName(b);
    EXPECT_TRUE(item(24)->isVisible());
    EXPECT_EQ(item(19)->text(), q("&1 " + b));
    EXPECT_EQ(item(20)->text(), q("&2 " + a));
    EXPECT_FALSE(item(21)->isVisible());
    host.answers = {kAnswerNo, kAnswerNo};
    trigger(4);
    trigger(20);
    EXPECT_EQ(tabs(), QStringList{QStringLiteral("a.vgc")});
    EXPECT_EQ(item(19)->text(), q("&1 " + a));
}

TEST_F(FileMenuWindowTest, MakeMultipleChartsOpensTheMultipleMakeWindowWhichStartsWithTheFolder) {
    start();
    bool chooserShown = false;
    whenShown("frmChooseFolder", [&chooserShown](QWidget* chooser) {
        chooserShown = true;
        static_cast<QDialog*>(chooser)->reject();
    });
    trigger(12);
    EXPECT_TRUE(chooserShown);
    EXPECT_TRUE(host.sawText("Last known executed part was:\r\nGetting initial folder information ..."));
}

}  // namespace
}  // namespace vg::testing
