// The page store of several charts a page: its print-list items read and made, page layouts,
// which cells can be loaded (open charts matched to their files as the file system names them),
// the multiple-pages file written whole or not at all and read back, and print job 3 on a fake
// printer: pages, copies, collation, the cells in row order and the margins of a landscape page.
#include "varigram/printing/logic/page_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "tests/support/basic_error_testing.h"
#include "tests/support/file_size_limit.h"
#include "tests/varigram/drawing/drawing_fixture.h"
#include "tests/varigram/printing/logic/fake_printer.h"
#include "tests/varigram/printing/logic/print_fixture.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/options/program_state.h"
#include "varigram/printing/logic/multiple_pages_file.h"
#include "varigram/printing/logic/multiple_printing.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const BasicError& e) {
        return e.number();
    }
    return 0;
}

// ---- Items and layouts ------------------------------------------------------------------

TEST(PrintListItemTest, ItemsAreMadeAndReadBackPieceByPiece) {
    struct Case {
        std::string item;
        Integer part, partition, slot;
        std::string file, title;
    };
    const Case cases[] = {
        {MakeSlotPrintItem(3, 1, 0, "/c/a.vgc"), 1, 0, 3, "/c/a.vgc", "a.vgc"},
        {MakePrintItem(-1, -1, "/c/b>x,y.vgc"), -1, -1, -1, "/c/b>x,y.vgc", "b>x,y.vgc"},
        {MakePrintItem(0, 2, "bare.vgc"), 0, 2, -1, "bare.vgc", "bare.vgc"},
        {"", -1, -1, -1, "", ""},
    };
    EXPECT_EQ(cases[0].item, "C=3;1,0>/c/a.vgc");
    EXPECT_EQ(cases[1].item, "F=;-1,-1>/c/b>x,y.vgc");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(GetPrintItemPart(c.item), c.part);
        EXPECT_EQ(GetPrintItemPartition(c.item), c.partition);
        EXPECT_EQ(ParsePrintItemOption(c.item), c.slot);
        EXPECT_EQ(GetPrintItemFileName(c.item), c.file);
        EXPECT_EQ(PrintItemFileTitle(c.item), c.title);
    }
    // The same text as a file item names no slot; an item without its separators is refused.
    EXPECT_EQ(ParsePrintItemOption("F=3;1,0>/c/a.vgc"), -1);
    EXPECT_EQ(errorOf([] { GetPrintItemPart("C=3"); }), errnum::kInvalidProcedureCall);
    EXPECT_EQ(errorOf([] { GetPrintItemPartition("C=3;1"); }), errnum::kInvalidProcedureCall);
}

TEST(PageLayoutTest, LayoutEntriesGiveRowsColumnsAndOrientation) {
    struct Case {
        const char* entry;
        Integer rows, cols, orientation;
        int error;
    };
    const Case cases[] = {
        {"3,4,landscape", 3, 4, kLandscape, 0},
        {"3,4,l", 3, 4, kLandscape, 0},
        {"3,4,p", 3, 4, kPortrait, 0},
        {"3,4,", 3, 4, kPortrait, 0},
        {"10,10,L", 10, 10, kLandscape, 0},
        {"3,4", 0, 0, 0, errnum::kInvalidProcedureCall},
        {"11,2,p", 0, 0, 0, errnum::kSubscriptOutOfRange},
        {"0,2,p", 0, 0, 0, errnum::kSubscriptOutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        if (c.error) {
            EXPECT_EQ(errorOf([&] { ParsePageLayout(c.entry); }), c.error);
            continue;
        }
        const PageLayout layout = ParsePageLayout(c.entry);
        EXPECT_EQ(layout.rows, c.rows);
        EXPECT_EQ(layout.cols, c.cols);
        EXPECT_EQ(layout.orientation, c.orientation);
    }
    EXPECT_EQ(PageLayoutEntry({1, 3, kLandscape}), "1,3,l");
    EXPECT_EQ(PageLayoutEntry({2, 1, kPortrait}), "2,1,p");
}

// ---- Cells and the file -----------------------------------------------------------------

class PageStoreTest : public DrawingTest {
protected:
    PageStoreTest() {
        char pattern[] = "/tmp/vg-pages-test-XXXXXX";
        folder = mkdtemp(pattern);
        resetChartDrawingServices();
        resetChartSlots();
        useNewUsersPrintSettings();
        pageStore().Reset();
        LoadPageLayout(1);
    }
    ~PageStoreTest() override {
        pageStore().Reset();
        resetChartSlots();
        resetPrintSettings();
        resetDrawingState();
        appState().options = ProgramOptions{};
        std::filesystem::remove_all(folder);
    }
    // A chart of the title in slot `slot` (made when missing), its file name chosen by the user.
    void openChart(Integer slot, const std::string& title, Integer type = chart_type::kSingleMeasurements,
                   Integer partitions = 1) {
        while (ChartSlots().upper() < slot) ChartSlots().addSlot();
        WorkingChart c = chartToDraw(type, {5, 7, 6, 8, 7, 6, 5, 7, 6, 8, 7, 9}, "Day ", title);
        c.NumPartitions = partitions;
        c.strVarigramFileName = path(title + ".vgc");
        c.blnVarigramFileNameSetByUser = true;
        workingChart() = c;
        coreState().intCurrentChartSlot = slot;
        StoreChartInSlot(slot);
    }
    // The chart of the title written as its file; the working chart is a fresh one afterwards.
    std::string writeChart(const std::string& title, Integer type = chart_type::kSingleMeasurements) {
        WorkingChart c = chartToDraw(type, {5, 7, 6, 8, 7, 6, 5, 7, 6, 8}, "Day ", title);
        const std::string file = path(title + ".vgc");
        WriteChartFile(file, c);
        return file;
    }
    std::string path(const std::string& name) const { return folder + "/" + name; }
    std::string fileBytes(const std::string& file) const {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    void setLayout(Integer page, const std::string& entry) { pageStore().page(page).layout = entry; }

    std::string folder;
};

TEST_F(PageStoreTest, AFreshStoreIsWrittenAsTwentyBytes) {
    const std::string file = path("fresh.vmp");
    WriteMultiplePagesFile(file);
    EXPECT_EQ(fileBytes(file), std::string(" 1 \r\n2,2,p\r\n\r\n\r\n\r\n\r\n"));
    EXPECT_EQ(fileBytes(file).size(), 20u);
}

TEST_F(PageStoreTest, PagesOfTwoLayoutsWriteTheirCountsAndCellLinesAndReadBack) {
    PageStore& store = pageStore();
    store.Resize(2);
    setLayout(1, "1,3,l");
    setLayout(2, "2,1,p");
    store.cell(1, 2, 1) = MakePrintItem(-1, -1, "/c/b.vgc");
    store.cell(2, 1, 2) = MakeSlotPrintItem(4, 1, 2, "/c/a.vgc");
    // A cell outside its page's layout is not written.
    store.cell(3, 3, 2) = MakePrintItem(0, 0, "/c/hidden.vgc");
    const std::string text = MultiplePagesText();
    EXPECT_EQ(text, " 2 \r\n1,3,l\r\n\r\nF=;-1,-1>/c/b.vgc\r\n\r\n2,1,p\r\n\r\nF=;1,2>/c/a.vgc\r\n");
    // In memory the open chart's cell stays a slot item.
    EXPECT_EQ(store.cell(2, 1, 2), "C=4;1,2>/c/a.vgc");

    // Read back from lines ending in LF alone, with a line too many after the last cell.
    store.Reset();
    std::string lf = text + "left over\r\n";
    for (std::string::size_type at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
    ReadMultiplePagesText(lf);
    ASSERT_EQ(store.PageCount(), 2);
    EXPECT_EQ(store.page(1).layout, "1,3,l");
    EXPECT_EQ(store.cell(1, 2, 1), "F=;-1,-1>/c/b.vgc");
    EXPECT_EQ(store.page(2).layout, "2,1,p");
    EXPECT_EQ(store.cell(2, 1, 2), "F=;1,2>/c/a.vgc");
    EXPECT_EQ(store.cell(3, 3, 2), "");
}

TEST_F(PageStoreTest, ABadFileEndsInAnErrorAndOneEmptyPage) {
    const struct {
        const char* name;
        const char* text;
        int error;
    } cases[] = {
        {"count 0", " 0 \r\n", errnum::kSubscriptOutOfRange},
        {"no number", "pages\r\n", errnum::kSubscriptOutOfRange},
        {"cut short", " 2 \r\n1,1,p\r\n\r\n2,2,l\r\nF=;0,0>/c/a.vgc\r\n", errnum::kInputPastEndOfFile},
        {"layout without commas", " 1 \r\n2\r\n", errnum::kInvalidProcedureCall},
        {"too many rows", " 1 \r\n12,1,p\r\n", errnum::kSubscriptOutOfRange},
        {"empty", "", errnum::kInputPastEndOfFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pageStore().Resize(3);
        setLayout(2, "1,1,l");
        pageStore().cell(1, 1, 1) = "F=;0,0>/c/x.vgc";
        EXPECT_EQ(errorOf([&] { ReadMultiplePagesText(c.text); }), c.error);
        ASSERT_EQ(pageStore().PageCount(), 1);
        EXPECT_EQ(pageStore().page(1).layout, "2,2,p");
        EXPECT_EQ(pageStore().cell(1, 1, 1), "");
        EXPECT_EQ(PageRows(), 2);
        EXPECT_EQ(PageCols(), 2);
    }
    const std::string missing = path("missing.vmp");
    EXPECT_EQ(errorOf([&] { ReadMultiplePagesFile(missing); }), errnum::kFileNotFound);
}

TEST_F(PageStoreTest, AFailedWriteLeavesTheOldFileWhole) {
    const std::string file = path("kept.vmp");
    WriteMultiplePagesFile(file);
    const std::string before = fileBytes(file);
    PageStore& store = pageStore();
    store.Resize(40);
    for (Integer p = 1; p <= 40; ++p) {
        setLayout(p, "10,10,p");
        for (Integer r = 1; r <= 10; ++r)
            for (Integer c = 1; c <= 10; ++c) store.cell(r, c, p) = MakePrintItem(0, 0, std::string(200, 'a'));
    }
    {
        const FileSizeLimit limit(64 * 1024);
        EXPECT_NE(errorOf([&] { WriteMultiplePagesFile(file); }), 0);
    }
    EXPECT_EQ(fileBytes(file), before);
    EXPECT_EQ(store.PageCount(), 40);
    // Nothing of the failed write is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator{}), 1);
}

TEST_F(PageStoreTest, CellsThatCannotBeLoadedAreEmptiedAndOpenFilesBecomeSlotItems) {
    openChart(0, "Line A", chart_type::kSubgroup, 3);
    openChart(1, "Line B", chart_type::kC);
    openChart(2, "Line C");
    ChartSlots()(2).DataNSetByUser = 0;  // a name the user never chose
    coreState().intCurrentChartSlot = 0;
    LoadChartFromSlot(0);
    const std::string onDisk = writeChart("Line D");
    const std::string lineCFile = writeChart("Line C");
    LoadChartFromSlot(0);

    const struct {
        std::string item;
        std::string after;  // "" when the cell is emptied
    } cases[] = {
        {MakeSlotPrintItem(0, 1, 2, path("Line A.vgc")), MakeSlotPrintItem(0, 1, 2, path("Line A.vgc"))},
        // A partition beyond the chart's three, the lower part of a c chart, another file in the
        // slot, a slot that is not there, a name that differs in case.
        {MakeSlotPrintItem(0, 0, 5, path("Line A.vgc")), ""},
        {MakeSlotPrintItem(1, 1, 0, path("Line B.vgc")), ""},
        {MakeSlotPrintItem(1, 0, 0, path("Line A.vgc")), ""},
        {MakeSlotPrintItem(9, 0, 0, path("Line A.vgc")), ""},
        {MakeSlotPrintItem(0, 0, 0, path("line a.vgc")), ""},
        // Open files are matched by their exact names and become their slots' items.
        {MakePrintItem(1, 0, path("Line A.vgc")), MakeSlotPrintItem(0, 1, 0, path("Line A.vgc"))},
        {MakePrintItem(-1, -1, path("LINE A.vgc")), ""},
        {MakePrintItem(-1, -1, onDisk), MakePrintItem(-1, -1, onDisk)},
        {MakePrintItem(-1, -1, lineCFile), MakePrintItem(-1, -1, lineCFile)},
        {MakePrintItem(-1, -1, path("gone.vgc")), ""},
        {"Z=;0,0>x", ""},
    };
    PageStore& store = pageStore();
    store.Resize(2);
    setLayout(1, "3,4,p");
    setLayout(2, "1,1,p");
    std::vector<std::pair<Integer, Integer>> places;
    for (Integer r = 1; r <= 3; ++r)
        for (Integer c = 1; c <= 4; ++c) places.push_back({r, c});
    for (std::size_t i = 0; i < std::size(cases); ++i) store.cell(places[i].first, places[i].second, 1) = cases[i].item;
    store.cell(1, 1, 2) = MakePrintItem(0, 0, path("gone.vgc"));
    store.cell(2, 2, 2) = MakePrintItem(0, 0, path("outside the layout.vgc"));
    workingChart().Title[0] = "shown, not stored";
    ValidatePageCells();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].item);
        EXPECT_EQ(store.cell(places[i].first, places[i].second, 1), cases[i].after);
    }
    EXPECT_EQ(store.cell(1, 1, 2), "");
    EXPECT_EQ(store.cell(2, 2, 2), MakePrintItem(0, 0, path("outside the layout.vgc")));
    // The chart shown before is the chart shown after.
    EXPECT_EQ(coreState().intCurrentChartSlot, 0);
    EXPECT_EQ(workingChart().Title[0], "shown, not stored");
}

TEST_F(PageStoreTest, ACellWhoseFileWasDeletedIsEmptyAfterReading) {
    const std::string kept = writeChart("Kept");
    const std::string deleted = writeChart("Deleted");
    LoadPageLayout(1);
    pageStore().cell(1, 1, 1) = MakePrintItem(-1, -1, kept);
    pageStore().cell(2, 2, 1) = MakePrintItem(-1, -1, deleted);
    const std::string file = path("pages.vmp");
    WriteMultiplePagesFile(file);
    std::filesystem::remove(deleted);
    pageStore().Reset();
    ReadMultiplePagesFile(file);
    EXPECT_EQ(pageStore().cell(1, 1, 1), MakePrintItem(-1, -1, kept));
    EXPECT_EQ(pageStore().cell(2, 2, 1), "");
}

// ---- Print job 3 ------------------------------------------------------------------------

class MultiplePrintTest : public PageStoreTest {
protected:
    MultiplePrintTest() {
        for (Integer s = 0; s < 4; ++s) openChart(s, "Chart " + std::to_string(s + 1));
        coreState().intCurrentChartSlot = 0;
        LoadChartFromSlot(0);
        // Page 1 holds charts 1 to 4 in row order, page 2 the same backwards.
        PageStore& store = pageStore();
        store.Resize(2);
        for (Integer i = 0; i < 4; ++i) {
            const Integer r = i / 2 + 1, c = i % 2 + 1;
            store.cell(r, c, 1) = MakeSlotPrintItem(i, -1, -1, path("Chart " + std::to_string(i + 1) + ".vgc"));
            store.cell(r, c, 2) = MakeSlotPrintItem(3 - i, -1, -1, path("Chart " + std::to_string(4 - i) + ".vgc"));
        }
    }
    void print(Integer copies, bool collate) {
        appState().options.PrintCopies = copies;
        appState().options.Collate = collate;
        RunPrintJob(kPrintJobMultiplePages, printer, window, "Multiple");
    }
    // The charts of each printed page, by their titles' numbers in drawing order ("1234").
    std::vector<std::string> pages() {
        std::vector<std::string> out;
        const PrintedDocument& d = printer.last();
        for (int p = 1; p <= d.pageCount(); ++p) {
            std::string page;
            for (const std::string& text : d.textsOf(p))
                if (text.rfind("Chart ", 0) == 0 && text.size() == 7) page += text.substr(6);
            out.push_back(page);
        }
        return out;
    }
    FakePrinter printer;
    RecordingRunnerWindow window;
};

TEST_F(MultiplePrintTest, CopiesComeCollatedOrPageByPageWithTheCellsInRowOrder) {
    print(2, true);
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_TRUE(printer.last().ended);
    EXPECT_EQ(pages(), (std::vector<std::string>{"1234", "4321", "1234", "4321"}));
    const std::vector<std::string> cells = {"Row 1, Col 1", "Row 1, Col 2", "Row 2, Col 1", "Row 2, Col 2"};
    std::vector<std::string> shown;
    for (const std::string& d : window.details)
        if (!d.empty()) shown.push_back(d);
    ASSERT_EQ(shown.size(), 16u);
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], cells[i % 4]) << i;
    EXPECT_EQ(window.pages.front(), "Page: 1 (Copy: 1)");
    EXPECT_EQ(window.pages.back(), "Page: 2 (Copy: 2)");

    print(2, false);
    EXPECT_EQ(pages(), (std::vector<std::string>{"1234", "1234", "4321", "4321"}));
    // The chart that was current is current again, and the spare slot is free.
    EXPECT_EQ(coreState().intCurrentChartSlot, 0);
    EXPECT_EQ(workingChart().Title[0], "Chart 1");
    EXPECT_EQ(CountUsedChartSlots(), 4);
}

TEST_F(MultiplePrintTest, TheCommonScaleSpansEveryLoadableCellOfEveryPage) {
    // Chart 3 holds larger values; a cell on page 2 names a slot that is not there.
    openChart(2, "Chart 3");
    WorkingChart& big = workingChart();
    for (Long i = 0; i <= big.TNVal; ++i) big.XData[i] = big.XData[i] * 10;
    StoreChartInSlot(2);
    LoadChartFromSlot(0);
    pageStore().cell(1, 1, 2) = MakeSlotPrintItem(9, 0, 0, path("Chart 9.vgc"));
    Single max[4] = {}, min[4] = {};
    for (Integer i = 0; i < 4; ++i) EXPECT_EQ(GetCellChartScale(i / 2 + 1, i % 2 + 1, 1, max[i], min[i]), 0);
    Single untouched = 123;
    EXPECT_EQ(GetCellChartScale(1, 1, 2, untouched, untouched), -1);
    EXPECT_EQ(untouched, 123);
    EXPECT_GT(max[2], 60);
    EXPECT_LT(max[0], 20);
    const CommonScale scale = GatherCommonScale();
    EXPECT_EQ(scale.max, *std::max_element(max, max + 4));
    EXPECT_EQ(scale.min, *std::min_element(min, min + 4));
    EXPECT_EQ(workingChart().Title[0], "Chart 1");
}

TEST_F(MultiplePrintTest, CancelAbandonsTheDocumentAndBringsTheChartBack) {
    window.cancelAtMessageRun = 5 * 3;  // after the third cell
    print(1, false);
    EXPECT_TRUE(printer.last().abandoned);
    EXPECT_FALSE(printer.last().ended);
    EXPECT_EQ(coreState().intCurrentChartSlot, 0);
    EXPECT_EQ(workingChart().Title[0], "Chart 1");
}

TEST_F(MultiplePrintTest, ALandscapePageTurnsTheMarginsByOneSide) {
    ProgramOptions& o = appState().options;
    const Single defaults[] = {100, 2000, 3000, 4000};  // top, right, bottom, left
    for (Long i = 0; i <= 3; ++i) o.Margins[i + 1] = defaults[i];
    for (Long i = 0; i <= 3; ++i) drawingState().sngPrinterOffsets[i] = 240;
    SetPageMargins(kPortrait);
    EXPECT_EQ(drawingState().sngPrintMargins[0], 240);  // raised to the printer's strip
    EXPECT_EQ(drawingState().sngPrintMargins[1], 2000);
    SetPageMargins(kLandscape);
    const Single turned[] = {2000, 3000, 4000, 240};
    for (Long i = 0; i <= 3; ++i) EXPECT_EQ(drawingState().sngPrintMargins[i], turned[i]) << i;

    setLayout(2, "2,2,l");
    print(1, false);
    EXPECT_EQ(printer.orientation, kLandscape);
    EXPECT_EQ(pages(), (std::vector<std::string>{"1234", "4321"}));
}

// A page came out in the orientation of the page before it, since the printer took the new one
// only after the page had started; and the last page's turned margins stayed for the next print.
TEST_F(MultiplePrintTest, EveryCopyOfAPageStartsInThatPagesOrientation) {
    setLayout(2, "1,3,l");
    pageStore().cell(1, 3, 2) = pageStore().cell(2, 1, 2);
    const Single chosen[] = {1111, 2222, 3333, 4444};
    for (Long i = 0; i <= 3; ++i) drawingState().sngPrintMargins[i] = chosen[i];
    const struct {
        bool collate;
        std::vector<Integer> orientations;
        std::vector<std::string> pages;
    } cases[] = {
        {false, {kPortrait, kPortrait, kLandscape, kLandscape}, {"1234", "1234", "432", "432"}},
        {true, {kPortrait, kLandscape, kPortrait, kLandscape}, {"1234", "432", "1234", "432"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.collate);
        printer.orientation = kPortrait;
        print(2, c.collate);
        EXPECT_EQ(printer.last().pageOrientations, c.orientations);
        EXPECT_EQ(pages(), c.pages);
        for (Long i = 0; i <= 3; ++i) EXPECT_EQ(drawingState().sngPrintMargins[i], chosen[i]) << i;
    }
}

}  // namespace
}  // namespace vg::testing
