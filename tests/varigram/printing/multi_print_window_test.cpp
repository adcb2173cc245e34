// The multiple pages window on Qt: the open charts' list (the lower part named after the listed
// chart), two 2 x 2 pages composed by dragging charts from the list and between cells, saved as
// a multiple-pages file and printed into a PDF file read back with poppler's tools (two copies
// collated), a chart file dropped from the folder's list asking for its part and partition, the
// bin, the preview whose Copy puts exactly its picture on the clipboard, and the chart-part
// choice. The page pictures, and under Xvfb the windows, are left in $VG_SCREENSHOT_DIR (or
// $VG_PICTURE_DIR, default the temporary folder) for a look by eye.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "controls/pressbox/copies_collate.h"
#include "controls/pressbox/picture_toggles.h"
#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/recording_windows.h"
#include "tests/support/wait_until.h"
#include "tests/varigram/drawing/chart_to_draw.h"
#include "tests/varigram/printing/logic/print_fixture.h"
#include "tests/varigram/printing/print_checks.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/options/program_state.h"
#include "varigram/printing/frm_multi_print.h"
#include "varigram/printing/frm_multi_slave.h"
#include "varigram/printing/logic/page_store.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/printing/program_printer.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

constexpr const char* kTagMime = "application/x-varigram-print-tag";

// Under Xvfb the windows are pictured.
bool screenshotsWanted() { return std::getenv("VG_SCREENSHOT_DIR") != nullptr; }

class MultiPrintWindowTest : public ::testing::Test {
protected:
    MultiPrintWindowTest() : kept_(installUserSettings(std::make_shared<MemoryUserSettings>())) {
        char pattern[] = "/tmp/vg-multi-print-test-XXXXXX";
        folder = mkdtemp(pattern);
        resetDrawingState();
        resetChartDrawingServices();
        resetCoreState();
        resetChartSlots();
        setPrintingPrinter(nullptr);
        promptkit::setUnattended(true);
        useNewUsersPrintSettings();
        pageStore().Reset();
        for (Integer s = 0; s < 4; ++s) {
            openChart(s, chartToDraw(chart_type::kRun, values(s), "Day ", title(s)));
            tabs.push_back({s, title(s)});
        }
        coreState().intCurrentChartSlot = 0;
        LoadChartFromSlot(0);
        FrmMultiPrint::SetDragRunner(
            [this](QWidget&, QMimeData* data) { dragged = data->data(QString::fromLatin1(kTagMime)).toStdString(); });
    }
    ~MultiPrintWindowTest() override {
        window.reset();
        FrmMultiPrint::SetDragRunner({});
        promptkit::setUnattended(false);
        promptkit::resetPresetAnswers();
        pageStore().Reset();
        resetChartSlots();
        resetPrintSettings();
        resetDrawingState();
        appState().options = ProgramOptions{};
        installUserSettings(kept_);
        std::filesystem::remove_all(folder);
    }
    static std::string title(Integer s) { return "Chart " + std::to_string(s + 1); }
    static std::vector<Single> values(Integer s) {
        std::vector<Single> v;
        for (int i = 0; i < 12; ++i) v.push_back(Single(10 * (s + 1) + (i * 7) % 5));
        return v;
    }
    void openChart(Integer slot, WorkingChart c) {
        while (ChartSlots().upper() < slot) ChartSlots().addSlot();
        c.strVarigramFileName = folder + "/" + c.Title[0] + ".vgc";
        c.blnVarigramFileNameSetByUser = true;
        c.NumPartitions = std::max<Integer>(c.NumPartitions, 1);
        workingChart() = c;
        coreState().intCurrentChartSlot = slot;
        StoreChartInSlot(slot);
    }
    FrmMultiPrint& open() {
        window = std::make_unique<FrmMultiPrint>(tabs);
        window->resize(900, 640);
        window->show();
        QTest::qWait(20);
        return *window;
    }
    template <class W>
    W* find(const char* name) {
        W* w = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char* button) { find<QPushButton>(button)->click(); }
    // A drag started with the mouse on the list's entry.
    void pressOnList(int row) {
        auto* list = find<QListWidget>("lstCharts");
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    void pressOnCell(int row, int col) {
        auto* grid = find<QTableWidget>("fgPage");
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(row - 1, col - 1)).center());
    }
    // The drag under way dropped on the widget at the point, as the desktop delivers it.
    void dropOn(QWidget* target, QPoint at) {
        ASSERT_FALSE(dragged.empty());
        QMimeData data;
        data.setData(QString::fromLatin1(kTagMime), QByteArray::fromStdString(dragged));
        QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(at), Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        dragged.clear();
    }
    void dropOnCell(int row, int col) {
        auto* grid = find<QTableWidget>("fgPage");
        dropOn(grid->viewport(), grid->visualItemRect(grid->item(row - 1, col - 1)).center());
    }
    void dragListToCell(int listRow, int row, int col) {
        pressOnList(listRow);
        dropOnCell(row, col);
    }
    std::string cell(Integer row, Integer col, Integer page) { return pageStore().cell(row, col, page); }
    std::string slotItem(Integer s) { return MakeSlotPrintItem(s, 0, -1, folder + "/" + title(s) + ".vgc"); }

    RecordingWindows ports;
    std::string folder;
    std::vector<OpenChartTab> tabs;
    std::unique_ptr<FrmMultiPrint> window;
    std::string dragged;

private:
    std::shared_ptr<UserSettings> kept_;
};

TEST_F(MultiPrintWindowTest, TheListNamesTheLowerPartAfterTheListedChartsOwnSetting) {
    WorkingChart sd = chartToDraw(chart_type::kSubgroup, values(0), "Day ", "Widths");
    sd.SubGpSd = 1;
    sd.NumPartitions = 2;
    openChart(4, sd);
    openChart(5, chartToDraw(chart_type::kSingleMeasurements, values(1), "Day ", "Weights"));
    // The chart shown is a sub-group chart of ranges.
    WorkingChart shown = chartToDraw(chart_type::kSubgroup, values(2), "Day ", "Shown");
    openChart(6, shown);
    const std::vector<OpenChartListEntry> entries =
        ChartListEntries({{4, "Widths"}, {5, "Weights"}, {6, "Shown"}, {0, "Chart 1"}});
    const std::vector<std::pair<std::string, Integer>> expected = {
        {"Part 1 Widths", 400}, {"Part 1 Widths (S.D.)", 410}, {"Part 2 Widths", 401}, {"Part 2 Widths (S.D.)", 411},
        {"Weights", 500},       {"Weights (Ranges)", 510},     {"Shown", 600},         {"Shown (Range)", 610},
        {"Chart 1", 0}};
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].text, expected[i].first) << i;
        EXPECT_EQ(entries[i].itemData, expected[i].second) << i;
    }
}

TEST_F(MultiPrintWindowTest, TwoPagesComposedByDragAndDropAreSavedAndPrintedCollated) {
    FrmMultiPrint& w = open();
    ASSERT_EQ(find<QListWidget>("lstCharts")->count(), 4);
    EXPECT_EQ(find<QLabel>("lblPage")->text(), QStringLiteral("Page 1"));
    // Page 1: charts 1 to 4 in row order.
    for (int i = 0; i < 4; ++i) dragListToCell(i, i / 2 + 1, i % 2 + 1);
    for (Integer i = 0; i < 4; ++i) EXPECT_EQ(cell(i / 2 + 1, i % 2 + 1, 1), slotItem(i)) << i;
    // An empty cell's drag carries "X" and drops nothing.
    pageStore().cell(2, 2, 1).clear();
    w.ShowPage();
    pressOnCell(2, 2);
    EXPECT_EQ(dragged, "X");
    dropOnCell(1, 1);
    EXPECT_EQ(cell(1, 1, 1), slotItem(0));
    dragListToCell(3, 2, 2);

    click("cmdNext");
    EXPECT_EQ(w.currentPage(), 2);
    EXPECT_EQ(pageStore().PageCount(), 2);
    EXPECT_EQ(find<QPushButton>("cmdNext")->text(), QStringLiteral("&New Page"));
    // Page 2: the same backwards, chart 4 first dropped at the end and moved to the start.
    dragListToCell(3, 2, 2);
    pressOnCell(2, 2);
    EXPECT_EQ(dragged, "G=2,2");
    dropOnCell(1, 1);
    EXPECT_EQ(cell(1, 1, 2), slotItem(3));
    EXPECT_EQ(cell(2, 2, 2), "");
    dragListToCell(2, 1, 2);
    dragListToCell(1, 2, 1);
    dragListToCell(0, 2, 2);
    // Dropping on an occupied cell asks first; No keeps the chart there.
    ports.answers.push_back(7);
    dragListToCell(1, 2, 2);
    EXPECT_EQ(ports.prompts().back(), "Do you want to replace the chart in this place?");
    EXPECT_EQ(ports.boxes.back().title, "Replace");
    EXPECT_EQ(cell(2, 2, 2), slotItem(0));

    // Saved: the open charts as their files.
    const std::string saved = folder + "/two pages.VMP";
    w.chooseSaveFile = [&] { return QString::fromStdString(saved); };
    appState().options.CurrentFileDialogFolder = "/";
    w.findChild<QAction*>(QStringLiteral("mnuSavePage"))->trigger();
    EXPECT_EQ(appState().options.CurrentFileDialogFolder, folder + "/") << "the program's current folder follows";
    std::ifstream in(saved, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string expected = " 2 \r\n2,2,p\r\n";
    for (Integer i : {0, 1, 2, 3}) expected += MakePrintItem(0, -1, folder + "/" + title(i) + ".vgc") + "\r\n";
    expected += "2,2,p\r\n";
    for (Integer i : {3, 2, 1, 0}) expected += MakePrintItem(0, -1, folder + "/" + title(i) + ".vgc") + "\r\n";
    EXPECT_EQ(bytes.str(), expected);

    // Printed: two copies, collated, into a PDF file.
    const std::string pdf = folder + "/pages.pdf";
    programPrinter().PrintToPdf(QString::fromStdString(pdf));
    auto* copies = find<pressbox::CopiesCollate>("CopiesCollate1");
    copies->setCopies(2);
    copies->setCollated(true);
    appState().options.Collate = true;
    if (screenshotsWanted()) EXPECT_TRUE(w.grab().save(screenshotFolder() + QStringLiteral("/multi_print_window.png")));
    click("cmdPrint");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ports.boxes.size(), 1u) << ports.prompts().back();
    // The chart shown before is shown after, and the page grid is one chart again.
    EXPECT_EQ(coreState().intCurrentChartSlot, 0);
    EXPECT_EQ(workingChart().Title[0], "Chart 1");
    if (!popplerInstalled()) GTEST_SKIP() << "poppler-utils are not installed; the pages were not looked at";
    ASSERT_EQ(pdfPageCount(pdf), 4);
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        const std::string text = pdfPageText(pdf, page);
        std::vector<std::size_t> at;
        for (Integer i = 0; i < 4; ++i) at.push_back(text.find(title(page % 2 == 1 ? i : 3 - i)));
        for (std::size_t i = 0; i < 4; ++i) ASSERT_NE(at[i], std::string::npos) << text;
        // In row order: the first row's two charts side by side above the second row's.
        EXPECT_LT(at[0], at[1]);
        EXPECT_LT(at[1], at[2]);
        EXPECT_LT(at[2], at[3]);
    }
    for (int page : {1, 2}) {
        const std::string stem =
            (screenshotFolder() + QStringLiteral("/multi-printed-page-%1").arg(page)).toStdString();
        EXPECT_FALSE(renderPdfPage(pdf, page, 60, stem).isNull());
    }
}

TEST_F(MultiPrintWindowTest, AChartFileFromTheFolderAsksForItsPartAndPartition) {
    WorkingChart widths = chartToDraw(chart_type::kSubgroup, values(0), "Day ", "Widths");
    widths.NumPartitions = 2;
    const std::string file = folder + "/widths.vgc";
    WriteChartFile(file, widths);
    LoadChartFromSlot(0);
    appState().options.CurrentFileDialogFolder = folder + "/";
    FrmMultiPrint& w = open();
    auto* files = find<QListView>("File1");
    auto* model = qobject_cast<QFileSystemModel*>(files->model());
    ASSERT_NE(model, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(
        model->filePath(files->rootIndex()) == QString::fromStdString(folder) &&
            model->rowCount(files->rootIndex()) == 1 &&
            model->fileName(model->index(0, 0, files->rootIndex())) == QStringLiteral("widths.vgc"),
        5000);
    const QModelIndex first = model->index(0, 0, files->rootIndex());
    std::string question;
    ModalAnswer choice(QStringLiteral("frmMultiSlave"), QStringLiteral("cmdRange"), [&](QWidget& shown) {
        question = shown.findChild<QLabel*>(QStringLiteral("lblMessage"))->text().toStdString();
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("Choose Chart"));
        EXPECT_EQ(shown.findChild<QPushButton*>(QStringLiteral("cmdMean"))->text(), QStringLiteral("Mean"));
        if (screenshotsWanted()) shown.grab().save(screenshotFolder() + QStringLiteral("/multi_print_choice.png"));
    });
    promptkit::queuePresetAnswer(promptkit::PresetAnswer::enterText("2"));
    QTest::mousePress(files->viewport(), Qt::LeftButton, {}, files->visualRect(first).center());
    EXPECT_EQ(dragged, MakePrintItem(-1, -1, file));
    dropOnCell(1, 2);
    EXPECT_EQ(choice.count(), 1);
    EXPECT_EQ(question, "Do you want the Mean Chart, or the Range Chart?");
    EXPECT_EQ(cell(1, 2, 1), MakePrintItem(1, 1, file));
    // The mouse over the cell names its chart.
    auto* grid = find<QTableWidget>("fgPage");
    QMouseEvent move(QEvent::MouseMove, QPointF(grid->visualItemRect(grid->item(0, 1)).center()), Qt::NoButton,
                     Qt::NoButton, {});
    QApplication::sendEvent(grid->viewport(), &move);
    EXPECT_EQ(find<QLabel>("lblName")->text().toStdString(),
              "Part 2 " + QString::fromStdString(file).toLower().toStdString() + " (Range(s) or SD)");
    // An answer beyond the partitions drops nothing.
    promptkit::queuePresetAnswer(promptkit::PresetAnswer::enterText("3"));
    QTest::mousePress(files->viewport(), Qt::LeftButton, {}, files->visualRect(first).center());
    dropOnCell(2, 1);
    EXPECT_EQ(cell(2, 1, 1), "");
    // The bin takes a cell's chart off the page; the file stays.
    pressOnCell(1, 2);
    dropOn(find<QLabel>("imgBin"), QPoint(5, 5));
    EXPECT_EQ(cell(1, 2, 1), "");
    EXPECT_TRUE(std::filesystem::exists(file));
    (void)w;
}

// The cells were sized before the window's layout had given the grid its box, and filled about
// 60 % of it; the folder list opened at "/".
TEST_F(MultiPrintWindowTest, TheGridFillsItsBoxAndTheFolderListOpensAtTheCurrentFolder) {
    const QString here = QString::fromStdString(folder + "/charts");
    QDir().mkpath(here);
    std::ofstream(folder + "/charts/Line 3.vgc") << "not read";
    appState().options.CurrentFileDialogFolder = folder + "/charts/";
    pageStore().page(1).layout = "3,2,p";
    pageStore().cell(3, 2, 1) = slotItem(0);
    FrmMultiPrint& w = open();
    auto* grid = find<QTableWidget>("fgPage");
    auto filled = [grid] {
        int height = 0, width = 0;
        for (int r = 0; r < grid->rowCount(); ++r) height += grid->rowHeight(r);
        for (int c = 0; c < grid->columnCount(); ++c) width += grid->columnWidth(c);
        const QSize box = grid->viewport()->size();
        return height <= box.height() && height > box.height() - grid->rowCount() - 1 && width <= box.width() &&
               width > box.width() - grid->columnCount() - 1;
    };
    EXPECT_TRUE(filled());
    // The occupied cell's picture is the cell's size, less a pixel.
    const QPixmap picture = grid->item(2, 1)->data(Qt::DecorationRole).value<QPixmap>();
    EXPECT_EQ(picture.width(), grid->columnWidth(1) - 1);
    EXPECT_EQ(picture.height(), grid->rowHeight(2) - 1);
    // A larger window, a larger grid.
    w.resize(1100, 760);
    QTest::qWait(20);
    EXPECT_TRUE(filled());

    auto* folders = find<QTreeView>("Dir1");
    auto* models = qobject_cast<QFileSystemModel*>(folders->model());
    ASSERT_NE(models, nullptr);
    EXPECT_EQ(models->filePath(folders->currentIndex()), here);
    EXPECT_TRUE(WaitUntil([&] {
        const QRect at = folders->visualRect(folders->currentIndex());
        return at.isValid() && folders->viewport()->rect().contains(at.center());
    }));
    auto* files = find<QListView>("File1");
    EXPECT_TRUE(WaitUntil([&] { return files->model()->rowCount(files->rootIndex()) == 1; }));
}

// Regression: at its smallest size the window's Copies box ran into the Preview button. At the
// smallest size the window allows, and a larger one, no two of its controls overlap.
TEST_F(MultiPrintWindowTest, NoControlsOverlapAtAnySizeTheWindowAllows) {
    FrmMultiPrint& w = open();
    for (const QSize size : {QSize(1, 1), QSize(900, 640)}) {
        w.resize(size);
        QTest::qWait(20);
        SCOPED_TRACE(std::to_string(w.width()) + "x" + std::to_string(w.height()));
        if (size == QSize(1, 1) && screenshotsWanted())
            EXPECT_TRUE(w.grab().save(screenshotFolder() + QStringLiteral("/multi_print_window_smallest.png")));
        std::vector<QWidget*> controls;
        for (QWidget* child : w.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisible() && !child->isWindow()) controls.push_back(child);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            EXPECT_TRUE(w.rect().contains(controls[i]->geometry())) << controls[i]->objectName().toStdString();
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                    << controls[i]->objectName().toStdString() << " and " << controls[j]->objectName().toStdString();
        }
    }
}

TEST_F(MultiPrintWindowTest, RowsAndColumnsBoxesTakeOneToTenAndEmptyTheCellsBeyond) {
    FrmMultiPrint& w = open();
    auto* rows = w.findChild<QLineEdit*>(QStringLiteral("txtRC(0)"));
    ASSERT_NE(rows, nullptr);
    rows->setText(QStringLiteral("5"));
    pageStore().cell(4, 1, 1) = slotItem(0);
    pageStore().cell(2, 1, 1) = slotItem(1);
    for (const char* bad : {"11", "0", "x"}) rows->setText(QString::fromLatin1(bad));
    EXPECT_EQ(ports.beeps, 3);
    EXPECT_EQ(pageStore().page(1).layout, "5,2,p");
    rows->setText(QStringLiteral("3"));
    EXPECT_EQ(pageStore().page(1).layout, "3,2,p");
    EXPECT_EQ(cell(4, 1, 1), "");
    EXPECT_EQ(cell(2, 1, 1), slotItem(1));
    EXPECT_EQ(find<QTableWidget>("fgPage")->rowCount(), 3);
}

TEST_F(MultiPrintWindowTest, PagesAreAddedDeletedAndKeepTheirOwnOrientation) {
    FrmMultiPrint& w = open();
    auto trigger = [&](const char* name) { w.findChild<QAction*>(QString::fromLatin1(name))->trigger(); };
    pageStore().cell(1, 1, 1) = slotItem(0);
    pageStore().page(1).layout = "1,3,p";
    w.ShowPage();
    // Deleting the only page clears it and keeps its layout.
    trigger("mnuDeletePage");
    EXPECT_EQ(pageStore().PageCount(), 1);
    EXPECT_EQ(cell(1, 1, 1), "");
    EXPECT_EQ(pageStore().page(1).layout, "1,3,p");
    // A new page takes the layout of the page before it; its orientation is its own.
    click("cmdNext");
    EXPECT_EQ(pageStore().page(2).layout, "1,3,p");
    find<pressbox::DisplayOrientation>("DisplayOrientation1")->setOrientation(kLandscape);
    EXPECT_EQ(pageStore().page(2).layout, "1,3,l");
    EXPECT_EQ(pageStore().page(1).layout, "1,3,p");
    click("cmdNext");
    pageStore().cell(1, 2, 3) = slotItem(2);
    click("cmdPrevious");
    EXPECT_EQ(w.currentPage(), 2);
    EXPECT_EQ(find<QPushButton>("cmdNext")->text(), QStringLiteral("&Next Page"));
    // Deleting page 2 moves page 3 down.
    trigger("mnuDeletePage");
    ASSERT_EQ(pageStore().PageCount(), 2);
    EXPECT_EQ(cell(1, 2, 2), slotItem(2));
    // Deleting all pages asks first; No keeps them, Yes leaves one "2,2,p" page.
    ports.answers.push_back(7);
    trigger("mnuDeleteAllPages");
    EXPECT_EQ(ports.prompts().back(), "Do you really want to delete all the pages?");
    EXPECT_EQ(pageStore().PageCount(), 2);
    ports.answers.push_back(6);
    trigger("mnuDeleteAllPages");
    EXPECT_EQ(pageStore().PageCount(), 1);
    EXPECT_EQ(pageStore().page(1).layout, "2,2,p");
    EXPECT_EQ(w.currentPage(), 1);
    // A file that is no multiple-pages file says why and leaves one empty page.
    const std::string bad = folder + "/bad.VMP";
    std::ofstream(bad, std::ios::binary) << " 0 \r\n";
    w.chooseOpenFile = [&] { return QString::fromStdString(bad); };
    pageStore().cell(1, 1, 1) = slotItem(1);
    trigger("mnuOpenPages");
    EXPECT_EQ(ports.boxes.back().buttons, kBoxExclamation);
    EXPECT_EQ(cell(1, 1, 1), "");
}

TEST_F(MultiPrintWindowTest, ThePreviewCopiesExactlyItsPicture) {
    LoadPageLayout(1);
    for (Integer i = 0; i < 3; ++i) pageStore().cell(i / 2 + 1, i % 2 + 1, 1) = slotItem(i);
    FrmMultiSlave preview(1, {}, true);
    preview.resize(640, 480);
    preview.show();
    QTRY_VERIFY_WITH_TIMEOUT(!preview.picture().isNull(), 5000);
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Preview (not to scale)"));
    EXPECT_EQ(preview.findChild<QPushButton*>(QStringLiteral("cmdCan"))->text(), QStringLiteral("Close"));
    const QImage picture = preview.picture();
    // The empty fourth cell, the lower right quarter, is blank; the others hold charts.
    auto blank = [&](QRect r) {
        for (int y = r.top(); y < r.bottom(); y += 3)
            for (int x = r.left(); x < r.right(); x += 3)
                if (picture.pixel(x, y) != picture.pixel(r.left(), r.top())) return false;
        return true;
    };
    const int w = picture.width(), h = picture.height();
    EXPECT_TRUE(blank(QRect(w / 2 + 2, h / 2 + 2, w / 2 - 4, h / 2 - 4)));
    EXPECT_FALSE(blank(QRect(2, 2, w / 2 - 4, h / 2 - 4)));
    preview.mnuEditCopyClick();
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
    if (screenshotsWanted())
        EXPECT_TRUE(preview.grab().save(screenshotFolder() + QStringLiteral("/multi_preview.png")));
    // The chart shown before is the chart shown after.
    EXPECT_EQ(coreState().intCurrentChartSlot, 0);
    EXPECT_EQ(workingChart().Title[0], "Chart 1");
    EXPECT_EQ(CountUsedChartSlots(), 4);
}

TEST(ChartPartChoiceTest, ButtonsTakeTheNamesFirstWords) {
    const struct {
        const char* upper;
        const char* lower;
        const char* upperButton;
        const char* lowerButton;
    } cases[] = {{"Mean Chart", "Range Chart", "Mean", "Range"},
                 {"Measurements Chart", "Moving Range Chart", "Measurements", "Range"},
                 {"Median Chart", "S.D. Chart", "Median", "S.D."}};
    for (const auto& c : cases) {
        EXPECT_EQ(FrmMultiSlave::UpperButtonCaption(c.upper), QString::fromLatin1(c.upperButton));
        EXPECT_EQ(FrmMultiSlave::LowerButtonCaption(c.lower), QString::fromLatin1(c.lowerButton));
    }
    // The close box answers as Cancel does.
    FrmMultiSlave choice(-1, "Mean Chart\tRange Chart", false);
    choice.show();
    choice.close();
    EXPECT_EQ(choice.answer(), -1);
}

// The multiple print has no OK, so Enter on its print option controls turns them,
// and Esc presses Close. The chart part choice takes Enter for its first part and Esc for Cancel.
TEST_F(MultiPrintWindowTest, EscPressesCloseAndTheChartPartChoiceCancels) {
    ExpectKeysOfEveryDialog({
        {"FrmMultiPrint",
         [this] { return std::make_unique<FrmMultiPrint>(tabs); },
         {"", "cmdCan", {"DisplayBW1", "DisplayOrientation1"}}},
        {"FrmMultiSlave",
         [] { return std::make_unique<FrmMultiSlave>(-1, "Mean Chart\tRange Chart", false); },
         {"cmdMean", "cmdCan"}},
    });
}

}  // namespace
}  // namespace vg::testing
