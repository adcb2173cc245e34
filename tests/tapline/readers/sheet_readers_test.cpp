// The workbook readers on a workbook source of the test's own: the used range and its hidden rows
// and columns (Excel reader), the whole sheet (Calc reader), the lists they leave, the cache of a
// multiple-chart run and the messages of a failed read.
#include "tapline/readers/sheet_readers.h"

#include <gtest/gtest.h>

#include "runtime/errors.h"
#include "tests/tapline/attachment/tapline_test_support.h"
#include "tests/tapline/readers/block_text.h"
#include "tests/tapline/readers/fake_workbooks.h"
#include "varigram/version.h"

namespace vg::tapline {
namespace {

using testing::blockText;
using testing::FakeWorkbooks;
using testing::gridText;

class SheetReadersTest : public testing::TaplineTest {
protected:
    void SetUp() override {
        TaplineTest::SetUp();
        InstallWorkbookSource(source);
        form.clsD = &link;
        // Values from B3 to G9; column D and row 5 hidden.
        std::string text = "\n\n";
        for (int r = 3; r <= 9; ++r) {
            text += "\t";
            for (char c = 'B'; c <= 'G'; ++c)
                text += std::string(c == 'B' ? "" : "\t") + char(c + 32) + std::to_string(r);
            text += "\n";
        }
        source->read = {text, "B3:G9", {{4, 4}}, {{5, 5}}};
    }
    void TearDown() override {
        InstallWorkbookSource(nullptr);
        TaplineTest::TearDown();
    }

    Value readExcel(std::vector<std::string> fields, const std::string& find = "", Long offset = 0,
                    const std::string& end = "", Integer lines = -1) {
        return ReadXLSheet(form, "/data/book.xlsx", "Data", false, fields, find, offset, end, lines);
    }

    std::shared_ptr<FakeWorkbooks> source = std::make_shared<FakeWorkbooks>();
    clsData link;
    ReaderForm form;
};

TEST_F(SheetReadersTest, TheExcelReaderReadsTheUsedRangeWithoutItsHiddenRowsAndColumns) {
    const Value grid = readExcel({""});
    EXPECT_EQ(form.Bug, 0);
    EXPECT_EQ(source->lastSheet, "Data");
    EXPECT_EQ(gridText(grid),
              "b3,c3,e3,f3,g3 / b4,c4,e4,f4,g4 / b6,c6,e6,f6,g6 / b7,c7,e7,f7,g7 / "
              "b8,c8,e8,f8,g8 / b9,c9,e9,f9,g9");
    // Only what shows is named: no list names a column past the range for the hidden one.
    EXPECT_EQ(form.columnNames(), (std::vector<std::string>{"B", "C", "E", "F", "G"}));
    EXPECT_EQ(form.rowNumbers(), (std::vector<std::string>{"3", "4", "6", "7", "8", "9"}));
    EXPECT_TRUE(boxes.empty());

    // A number of lines limits the grid, never the lists.
    EXPECT_EQ(gridText(readExcel({""}, "", 0, "", 2)), "b3,c3,e3,f3,g3 / b4,c4,e4,f4,g4");
    EXPECT_EQ(form.rowNumbers().size(), 6u);
    // The indexes narrow the range before it is read.
    EXPECT_EQ(gridText(readExcel({""}, "4", 0, "6")), "b4,c4,e4,f4,g4 / b6,c6,e6,f6,g6");
}

TEST_F(SheetReadersTest, TheExcelReaderGivesTheChosenFieldsWithTheirRowNumbers) {
    EXPECT_EQ(blockText(readExcel({"Index", "F", "d", "b"}, "", 1)),
              "4,6,7,8,9 | f4,f6,f7,f8,f9 | -,-,-,-,- | b4,b6,b7,b8,b9");
    EXPECT_EQ(form.rowNumbers(), (std::vector<std::string>{"4", "6", "7", "8", "9"}));
    EXPECT_EQ(blockText(readExcel({"Index", "D"})), "empty list");  // hidden, so it is not there
    EXPECT_EQ(form.Bug, errnum::kNoCurrentRecord);
}

TEST_F(SheetReadersTest, AUsedRangeOfOneCellOrAnEmptyRangeIsNoRead) {
    struct Case {
        const char* usedRange;
        const char* find;
        Long bug;
    };
    for (const Case& c : {Case{"C2", "", kNothingUsable}, Case{"", "", kNothingUsable}, Case{"B3:G9", "10", 3021}}) {
        source->read.usedRange = c.usedRange;
        EXPECT_EQ(blockText(readExcel({"Index", "B"}, c.find)), "empty list") << c.usedRange;
        EXPECT_EQ(form.Bug, c.bug) << c.usedRange;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SheetReadersTest, AFailedReadSaysWhatFailed) {
    source->failure = "LibreOffice could not read";
    EXPECT_EQ(blockText(readExcel({""})), "empty list");
    EXPECT_EQ(form.Bug, errnum::kAutomationError);
    std::vector<std::string> fields{""};
    ReadOpenOfficeSheet(form, "/data/b.ods", "Data", false, fields, "", 0, "", -1);
    std::string active = "unchanged";
    EXPECT_EQ(ReadXLSheetsInfo(form, "/data/b.xls", active), "");
    EXPECT_EQ(active, "unchanged");
    EXPECT_EQ(ReadOpenOfficeSheetsInfo(form, "/data/b.ods", active), "");
    Long slicingBug = 0;
    EXPECT_EQ(ReadXLSheetsInfoForSlicing(slicingBug, "/data/b.xls", active), "");
    EXPECT_EQ(slicingBug, errnum::kAutomationError);
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[0].prompt, "ReadXLSheet:\r\n440, LibreOffice could not read /data/book.xlsx");
    EXPECT_EQ(boxes[1].prompt, "ReadOpenOfficeSheet: " + std::to_string(build::kVersionPatch) +
                                   "-exporting text\r\n440, LibreOffice could not read /data/b.ods");
    EXPECT_EQ(boxes[2].prompt, "ReadXLSheetsInfo:\r\nLibreOffice could not read /data/b.xls");
    EXPECT_EQ(boxes[3].prompt, "ReadOpenOfficeSheetsInfo:\r\nLibreOffice could not read /data/b.ods");
    EXPECT_EQ(boxes[4].prompt,
              "I am unable to read the worksheets in the Excel file. However, any named ranges will still be "
              "readable.\r\n\r\nError in Slicing, ReadXLSheetsInfo:\r\nLibreOffice could not read /data/b.xls\r\n\r\n"
              "File: /data/b.xls");
    for (const Box& b : boxes) {
        EXPECT_EQ(b.buttons, 48);
        EXPECT_EQ(b.title, "");
    }
}

TEST_F(SheetReadersTest, ALaterChartOfAMultipleChartRunTakesTheFirstChartsSheet) {
    link.blnMultiGettingInfoAfterInitial = true;
    const std::string first = blockText(readExcel({"Index", "G", "C"}));
    // The copied range, then its hidden columns and rows by their places in it.
    EXPECT_EQ(link.vMultiCurrentSheetInfo.toText(), "B3:G9\t1\t3\t1\t3\t");
    source->failure = "not to be asked";
    form.setColumnNames({});
    form.setRowNumbers({});
    EXPECT_EQ(blockText(readExcel({"Index", "G", "C"})), first);
    EXPECT_EQ(form.columnNames(), (std::vector<std::string>{"B", "C", "E", "F", "G"}));
    EXPECT_EQ(source->reads, 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SheetReadersTest, TheCalcReaderReadsTheWholeSheetFromA1) {
    // Twelve lines, the first with two cells, the widest with five; one cell in quotes holds
    // typographic quotes and a TAB.
    std::string text = "a\tb\n";
    for (int r = 2; r <= 12; ++r) text += "r" + std::to_string(r) + "\t\t\t\tlast\n";
    text += "";
    text.replace(text.find("r7"), 2, "\"\xE2\x80\x9Cr\t7\xE2\x80\x9D\"");
    source->read = {text, "ignored:Z99", {{4, 4}}, {}};
    link.blnMultiGettingInfoAfterInitial = true;
    std::vector<std::string> names{""};
    const Value grid = ReadOpenOfficeSheet(form, "/data/b.ods", "Data", false, names, "3", 0, "", -1);
    EXPECT_EQ(link.vMultiCurrentSheetInfo.toText(), "A1:E12\t");
    const ValueArray& g = grid.array();
    EXPECT_EQ(g.upper(1), 12);
    EXPECT_EQ(g.upper(2), 5);
    EXPECT_EQ(g.at(1, 1).toText(), "a");  // the grid still starts at row 1
    EXPECT_EQ(g.at(2, 5).toText(), "last");
    EXPECT_EQ(g.at(7, 1).toText(), "\"r\t7\"");
    EXPECT_EQ(form.rowNumbers().front(), "3");  // the lists start at the index
    EXPECT_EQ(form.rowNumbers().size(), 10u);
    EXPECT_EQ(form.columnNames(), (std::vector<std::string>{"A", "B", "C", "D", "E"}));  // nothing hidden here

    link.blnMultiGettingInfoAfterInitial = false;
    std::vector<std::string> fields{"Index", "e", "A"};
    EXPECT_EQ(blockText(ReadOpenOfficeSheet(form, "/data/b.ods", "Data", false, fields, "11", 0, "", -1)),
              "11,12 | last,last | r11,r12");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SheetReadersTest, TheSheetListEndsEveryNameWithATab) {
    std::string active;
    EXPECT_EQ(ReadXLSheetsInfo(form, "/data/b.xlsx", active), "Data\tSheet2\t");
    EXPECT_EQ(active, "Sheet2");
    EXPECT_EQ(form.Bug, 0);
    Long slicingBug = -1;
    EXPECT_EQ(ReadXLSheetsInfoForSlicing(slicingBug, "/data/b.xlsx", active), "Data\tSheet2\t");
    EXPECT_EQ(slicingBug, 0);
}

}  // namespace
}  // namespace vg::tapline
