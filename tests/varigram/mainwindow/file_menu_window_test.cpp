// The File menu of the main window driven as a user drives it: the items, the desktop's file
// dialogs, the save questions, dropped files, autosave on its timer and the recent files.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

#include "controls/tabrail/tab_strip_rename_opt.h"
#include "platform/registry/registry.h"
#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "tests/support/build_paths.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/run_chart.h"
#include "tests/support/wait_until.h"
#include "tests/support/when_shown.h"
#include "tests/varigram/mainwindow/window_fixture.h"
#include "varigram/chartfile/chart_file_reader.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/dataentry/grid_map.h"
#include "varigram/files/autosave.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/grid/data_grid_model.h"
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

// Regression: the multiple pages window's folder list opened at the process's start folder,
// whatever folder the program's file dialogs had been in. After a chart is saved into a folder,
// File > Print Multiple shows that folder and its chart files.
TEST_F(FileMenuWindowTest, AfterAChartIsSavedIntoAFolderTheMultiplePagesWindowOpensThere) {
    const std::string a = chartFile("a.vgc", {1, 2, 3});
    fs::create_directories(folder + "/saved here");
    FrmInput& w = start();
    w.OpenChartFileByName(a);
    whenDialogOpens([&](QFileDialog&) { return q(folder + "/saved here/line 4.vgc"); });
    trigger(7);
    ASSERT_TRUE(fs::exists(folder + "/saved here/line 4.vgc"));
    QString listed;
    QStringList files;
    whenShown("frmMultiPrint", [&](QWidget* pages) {
        auto* folders = pages->findChild<QTreeView*>(QStringLiteral("Dir1"));
        auto* model = qobject_cast<QFileSystemModel*>(folders->model());
        listed = model->filePath(folders->currentIndex());
        auto* fileList = pages->findChild<QListView*>(QStringLiteral("File1"));
        WaitUntil([&] { return fileList->model()->rowCount(fileList->rootIndex()) == 1; });
        for (int r = 0; r < fileList->model()->rowCount(fileList->rootIndex()); ++r)
            files << fileList->model()->index(r, 0, fileList->rootIndex()).data().toString();
        if (const char* shots = std::getenv("VG_SCREENSHOT_DIR"))
            pages->grab().save(QStringLiteral("%1/multiple-pages-after-save.png").arg(QString::fromLocal8Bit(shots)));
        pages->close();
    });
    trigger(17);
    EXPECT_EQ(listed, q(folder + "/saved here"));
    EXPECT_EQ(files, QStringList{QStringLiteral("line 4.vgc")});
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

// Regression: the attach item showed the fields after the caption of its link add-on's value,
// which Qt put in the item's shortcut column; the menu reads the caption alone, as the Add-On menu
// does.
TEST_F(FileMenuWindowTest, TheAttachItemShowsOnlyTheCaptionOfItsLinkAddOnsValue) {
    setHiveFolder(HKEY_LOCAL_MACHINE, folder + "/machine");
    RegKey key = 0;
    ASSERT_EQ(regCreateKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\SELVO Kelmor\\Varigram\\AttachLinks", key), 0);
    ASSERT_EQ(regSetStringValue(key, "AutoLink", " Gauge "), 0);
    ASSERT_EQ(regSetStringValue(key, "Gauge", "Gauge link\tA&ttach Gauge Data ...\textra fields\t2"), 0);
    regCloseKey(key);
    start();
    QMenu* shown = openMenu("mnuFile");
    EXPECT_EQ(item(10)->text().toStdString(), "A&ttach Gauge Data ...");
    closeMenu(shown);
    setHiveFolder(HKEY_LOCAL_MACHINE, "");
}

// The text a widget shows for a caption, as Qt reads its access keys: "&&" is an "&", a single "&"
// marks the next character as the access key and is not shown.
QString shownText(const QString& caption) {
    QString shown;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

// Regression: the tab of a chart titled "Title M2 <&>" read "Title M2 <>" with ">" underlined as
// its access key, and the recent files and the window list took an "&" of a name for one too.
// The chart's tab, the recent file and the chart's item of the Chart menu show the names as typed,
// the menus' numbers staying their access keys.
TEST_F(FileMenuWindowTest, AnAmpersandTypedInATitleOrAFileNameShowsAsTypedInTabsAndMenus) {
    const std::string path = chartFile("A&B line.vgc", {1, 2, 3}, "Title M2 <&>");
    FrmInput& w = start();
    w.OpenChartFileByName(path);
    // The tab names the chart by its title or its file's name, as the strip's options say: both
    // hold an "&".
    const QStringList names = {QStringLiteral("Title M2 <&>"), QStringLiteral("A&B line.vgc")};
    auto* bar = window->tabStrip()->findChild<QTabBar*>(QStringLiteral("tabStrip"));
    ASSERT_NE(bar, nullptr);
    const QString shownTab = shownText(bar->tabText(bar->count() - 1));
    EXPECT_TRUE(names.contains(shownTab)) << shownTab.toStdString();
    EXPECT_TRUE(QKeySequence::mnemonic(bar->tabText(bar->count() - 1)).isEmpty()) << "no access key";
    EXPECT_EQ(tabs().last(), shownTab) << "the tab's caption";

    EXPECT_EQ(shownText(item(19)->text()), q("1 " + path));
    EXPECT_EQ(QKeySequence::mnemonic(item(19)->text()), QKeySequence(Qt::ALT | Qt::Key_1));
    QStringList chartItems;
    for (int i = 1; i <= 9; ++i) {
        auto* chartItem = window->findChild<QAction*>(QStringLiteral("mnuchartitem_%1").arg(i));
        if (chartItem == nullptr || !chartItem->isVisible()) continue;
        EXPECT_EQ(QKeySequence::mnemonic(chartItem->text()), QKeySequence(Qt::ALT | (Qt::Key_0 + i))) << i;
        chartItems << shownText(chartItem->text());
    }
    EXPECT_TRUE(chartItems.contains(QStringLiteral("%1 %2").arg(chartItems.size()).arg(shownTab)))
        << chartItems.join(QLatin1Char('|')).toStdString();
}

TEST_F(FileMenuWindowTest, MakeMultipleChartsOpensTheMultipleMakeWindowWhichStartsWithTheFolder) {
    start();
    bool chooserShown = false;
    whenShown("frmChooseFolder", [&chooserShown](QWidget* chooser) {
        chooserShown = true;
        // The window of the run stands behind the folder's choice: its Cancel alone, which is its
        // default too, and which Esc presses.
        QDialog* run = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("frmMultiMake") && top->isVisible())
                run = qobject_cast<QDialog*>(top);
        ASSERT_NE(run, nullptr);
        ExpectDialogKeys("frmMultiMake", *run, {"cmdCancel", "cmdCancel"});
        EXPECT_TRUE(EscapePressesCancel(*run, {"cmdCancel", "cmdCancel"}));
        static_cast<QDialog*>(chooser)->reject();
    });
    trigger(12);
    EXPECT_TRUE(chooserShown);
    EXPECT_FALSE(host.sawText("did not finish properly")) << "a cancelled folder choice ends the run quietly";
}

// The program's own boxes, as a user meets them: each box runs its event loop over the window while
// the command that asked waits behind it, and in that time the working chart may hold another chart
// than the one the window was set up for. The grid is painted under every box and must show the
// chart that the working chart holds at that moment, never read past it.
class BoxOverAChangingChartTest : public FileMenuWindowTest {
protected:
    void SetUp() override {
        FileMenuWindowTest::SetUp();
        programBoxes.emplace();
        // As the program installs it, for the paste that makes the chart longer.
        modelServices().maximumNumberOfPoints = [] { return Integer{32000}; };
    }
    // The buttons of the program's boxes, counted from the left.
    static constexpr int kOk = 1, kYes = 1, kNo = 2, kCancel = 3;
    // Answers the next box with the button once the grid has been painted under it; under Xvfb
    // with VG_SCREENSHOT_DIR set, the screen is saved as the picture named.
    void answerNext(int button, const char* picture = nullptr) {
        promptkit::PresetAnswer answer = promptkit::PresetAnswer::pressButton(button);
        answer.inspect = [this, picture](QWidget&) {
            paintGridUnderBox();
            if (picture != nullptr) saveScreen(picture);
        };
        promptkit::queuePresetAnswer(answer);
    }
    static void saveScreen(const char* picture) {
        const char* folder = std::getenv("VG_SCREENSHOT_DIR");
        if (folder == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return;
        QTest::qWait(100);
        QDir().mkpath(QString::fromLocal8Bit(folder));
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(folder), QLatin1String(picture)));
    }
    void paintGridUnderBox() {
        ++gridPaintsUnderBoxes;
        DataEntryPanel* entry = window->dataEntry();
        underBoxes.push_back({window->windowTitle().toStdString(), window->GridRows()});
        const GridMap chart = GridMapFor(workingChart());
        EXPECT_EQ(entry->model()->rowCount(), chart.rows - 1) << "the grid's rows are not the chart's";
        EXPECT_EQ(entry->model()->columnCount(), chart.cols - 1) << "the grid's columns are not the chart's";
        try {
            entry->grid()->viewport()->repaint();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "painting the grid under the box failed: " << e.what();
        }
    }
    bool boxSaid(const std::string& part) const {
        for (const promptkit::ShownBox& box : promptkit::shownBoxes())
            if (box.text.find(part) != std::string::npos) return true;
        return false;
    }
    int questionsAsked() const {
        int n = 0;
        for (const promptkit::ShownBox& box : promptkit::shownBoxes())
            n += box.text.find("have changed. Save Changes?") != std::string::npos ? 1 : 0;
        return n;
    }
    // File > New, then the values pasted into the grid from its first cell, as a user pastes them.
    void newChartWithValues(int count) {
        choose("mnuFile", "mnufileitem_0");
        QString values;
        for (int i = 1; i <= count; ++i) values += QString::number(i) + QStringLiteral("\r\n");
        QApplication::clipboard()->setText(values);
        choose("mnuEdit", "mnupaste");
        ASSERT_EQ(workingChart().TNVal, count - 1);
        ASSERT_TRUE(workingChart().blnChartChanged);
    }
    std::string chartOfValues(const std::string& name, int count) {
        std::vector<float> values;
        for (int i = 1; i <= count; ++i) values.push_back(float(i));
        return chartFile(name, values);
    }

    int gridPaintsUnderBoxes = 0;
    // What the window showed under each box: its title and the grid's rows.
    struct UnderBox {
        std::string title;
        int gridRows = 0;
        bool operator==(const UnderBox&) const = default;
        friend void PrintTo(const UnderBox& b, std::ostream* out) {
            *out << "\"" << b.title << "\" over " << b.gridRows << " grid rows";
        }
    };
    std::vector<UnderBox> underBoxes;
};

TEST_F(BoxOverAChangingChartTest, ExitWithTwoChangedThirtyPointChartsAsksAboutEachAndEnds) {
    // The untouched chart of start-up has 25 points; Exit loads it before it asks about the others.
    start();
    newChartWithValues(30);
    newChartWithValues(30);
    answerNext(kNo, "exit_first_question");
    answerNext(kNo, "exit_second_question");
    choose("mnuFile", "mnufileitem_25");
    EXPECT_EQ(questionsAsked(), 2);
    EXPECT_TRUE(boxSaid("The data for\nChart2\nhave changed."));
    EXPECT_TRUE(boxSaid("The data for\nChart3\nhave changed."));
    EXPECT_EQ(gridPaintsUnderBoxes, 2);
    EXPECT_EQ(shutDowns, 1);
}

// Regression: the question about one chart stood over the grid of another, while the title and the
// picture were of a third. Each question stands over the chart it asks about.
TEST_F(BoxOverAChangingChartTest, EachSaveQuestionOnExitStandsOverTheChartItAsksAbout) {
    const std::string small = chartOfValues("small.vgc", 25), large = chartOfValues("large.vgc", 30);
    const std::string other = chartOfValues("other.vgc", 5);
    FrmInput& w = start();
    w.OpenChartFileByName(small);
    type(QStringLiteral("3"));
    w.OpenChartFileByName(other);
    w.OpenChartFileByName(large);
    type(QStringLiteral("4"));
    // The chart shown is the last; the questions go in the order of the charts.
    answerNext(kNo, "exit_question_over_its_chart");
    answerNext(kCancel);
    choose("mnuFile", "mnufileitem_25");
    EXPECT_EQ(questionsAsked(), 2);
    const std::vector<UnderBox> shown = {{"small.vgc - Varigram", 26}, {"large.vgc - Varigram", 31}};
    EXPECT_EQ(underBoxes, shown);
    // Cancel shows the chart shown before again, with nothing lost.
    EXPECT_EQ(shutDowns, 0);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("large.vgc - Varigram"));
    EXPECT_EQ(w.GridRows(), 31);
    EXPECT_EQ(workingChart().XData[0], 4.0f);
}

TEST_F(BoxOverAChangingChartTest, ExitFromTheMenuOrTheCloseBoxAsksAndCancelLeavesEveryChartAsItWas) {
    struct Case {
        const char* name;
        std::function<void()> exit;
    };
    const Case cases[] = {
        {"File > Exit", [this] { choose("mnuFile", "mnufileitem_25"); }},
        {"the title bar's close box",
         [this] {
             window->close();
             // The close becomes File > Exit once the close event has returned.
             EXPECT_TRUE(QTest::qWaitFor([this] { return questionsAsked() > 0; }));
             QTest::qWait(50);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string small = chartOfValues(std::string(c.name).substr(0, 4) + "25.vgc", 25);
        const std::string large = chartOfValues(std::string(c.name).substr(0, 4) + "30.vgc", 30);
        FrmInput& w = start();
        w.OpenChartFileByName(small);
        w.OpenChartFileByName(large);
        type(QStringLiteral("77"));
        promptkit::clearShownBoxes();
        answerNext(kCancel);
        c.exit();
        EXPECT_EQ(questionsAsked(), 1);
        EXPECT_EQ(gridPaintsUnderBoxes, 1);
        EXPECT_EQ(shutDowns, 0);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(coreState().BusyState, 0);
        EXPECT_EQ(workingChart().strVarigramFileName, large) << "the chart shown before is shown again";
        EXPECT_EQ(workingChart().XData[0], 77.0f);
        EXPECT_TRUE(workingChart().blnChartChanged);
        EXPECT_EQ(w.GridRows(), 31);
        EXPECT_EQ(w.dataEntry()->grid()->currentIndex().row(), 1) << "the grid keeps its place";
        // Nothing was lost: the next Exit asks again, and No ends the program.
        answerNext(kNo);
        choose("mnuFile", "mnufileitem_25");
        EXPECT_EQ(questionsAsked(), 2);
        EXPECT_EQ(shutDowns, 1);
        EXPECT_EQ(firstValue(large), 1.0f);
        gridPaintsUnderBoxes = 0;
        shutDowns = 0;
        windowPorts.reset();
        window.reset();
    }
}

TEST_F(BoxOverAChangingChartTest, CloseAllAnsweredNoClosesEveryChartAndLeavesTheProgramIdle) {
    const std::string small = chartOfValues("small.vgc", 25), large = chartOfValues("large.vgc", 30);
    FrmInput& w = start();
    w.OpenChartFileByName(small);
    w.OpenChartFileByName(large);
    type(QStringLiteral("5"));
    answerNext(kNo, "close_all_question");
    choose("mnuFile", "mnufileitem_4");
    EXPECT_EQ(questionsAsked(), 1);
    EXPECT_EQ(gridPaintsUnderBoxes, 1);
    EXPECT_EQ(tabs(), QStringList{QStringLiteral("Chart2")});
    EXPECT_EQ(w.GridRows(), 26) << "a new chart of 25 points";
    EXPECT_EQ(coreState().BusyState, 0);
    EXPECT_EQ(firstValue(large), 1.0f);
    // The program is idle and the next Exit ends it without a question.
    choose("mnuFile", "mnufileitem_25");
    EXPECT_EQ(questionsAsked(), 1);
    EXPECT_EQ(shutDowns, 1);
}

TEST_F(BoxOverAChangingChartTest, OpeningAChartThatIsOpenAlreadyKeepsTheChangesOfTheOneShown) {
    // Five values of a chart whose number of data is 30.
    std::vector<float> five{1, 2, 3, 4, 5};
    WorkingChart c = test::RunChartOf(five);
    c.TNVal = 29;
    ResizeChartArrays(c);
    for (Long i = 5; i <= 29; ++i) c.XDataI[i] = 0;
    const std::string path = folder + "/thirty.vgc";
    ASSERT_EQ(WriteChartFile(path, c).errorNumber, 0);
    FrmInput& w = start();
    w.OpenChartFileByName(path);
    ASSERT_EQ(w.GridRows(), 31);

    // Options > Titles: a title typed, OK.
    whenOpen("frmtitles", [](QDialog& titles) {
        auto* first = titles.findChild<QLineEdit*>(QStringLiteral("Text1"));
        first->selectAll();
        QTest::keyClicks(first, QStringLiteral("Line 4 diameters"));
        QTest::mouseClick(titles.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    choose("mnuOptions", "mnutitles");
    ASSERT_EQ(workingChart().Title[0], "Line 4 diameters");

    // Ctrl+O and the same file again: it is open already.
    answerNext(kOk, "already_open_notice");
    whenDialogOpens([&](QFileDialog&) { return q(path); });
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isActiveWindow(); }));
    QTest::keyClick(w.dataEntry()->grid(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(boxSaid("File " + path + " is already open."));
    EXPECT_EQ(gridPaintsUnderBoxes, 1);
    EXPECT_EQ(workingChart().Title[0], "Line 4 diameters");
    EXPECT_EQ(w.GridRows(), 31);

    // File > Exit asks about the changed title.
    answerNext(kCancel, "exit_after_already_open");
    choose("mnuFile", "mnufileitem_25");
    EXPECT_EQ(questionsAsked(), 1);
    EXPECT_EQ(shutDowns, 0);
}

TEST_F(BoxOverAChangingChartTest, ANoticeWhileAChartOpensComesOverAGridThatShowsTheChartItHas) {
    const std::string large = chartOfValues("large.vgc", 30);
    const std::string older = folder + "/older.vgc";
    fs::copy_file(test::TestDataDir() + "/chartfile/version_105.vgc", older);
    FrmInput& w = start();
    w.OpenChartFileByName(large);
    type(QStringLiteral("9"));
    answerNext(kOk, "older_version_notice");
    whenDialogOpens([&](QFileDialog&) { return q(older); });
    choose("mnuFile", "mnufileitem_1");
    EXPECT_TRUE(boxSaid("The data was saved under an earlier version, but is still readable."));
    EXPECT_EQ(gridPaintsUnderBoxes, 1);
    // Regression: the notice stood over an empty grid under the title of the chart shown before.
    ASSERT_EQ(underBoxes.size(), 1u);
    EXPECT_EQ(underBoxes[0].title, "older.vgc - Varigram");
    EXPECT_EQ(underBoxes[0].gridRows, w.GridRows());
    EXPECT_EQ(workingChart().strVarigramFileName, older);
    EXPECT_EQ(tabs().size(), 2);
    // The chart shown before kept its change.
    answerNext(kCancel);
    choose("mnuFile", "mnufileitem_25");
    EXPECT_TRUE(boxSaid("The data for\nlarge.vgc\nhave changed."));
    EXPECT_EQ(shutDowns, 0);
}

}  // namespace
}  // namespace vg::testing
