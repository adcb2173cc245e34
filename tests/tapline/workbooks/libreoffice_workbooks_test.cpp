// The workbook readers on .xlsx, .xls and .ods files that LibreOffice makes for the test: the
// sheet list, a link's block through GetArray with the hidden rows and columns the workbook
// marks, the used range of a sheet that starts away from A1, the messages of a workbook that
// cannot be read, and a LibreOffice that does not finish.
#include "tapline/workbooks/libreoffice_workbooks.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "runtime/errors.h"
#include "runtime/long_wait.h"
#include "tapline/attachment/attachment_services.h"
#include "tapline/readers/block_reader.h"
#include "tapline/readers/sheet_readers.h"
#include "tests/support/basic_error_testing.h"
#include "tests/tapline/attachment/tapline_test_support.h"
#include "tests/tapline/readers/block_text.h"
#include "tests/tapline/workbooks/fixture_workbooks.h"
#include "tests/tapline/workbooks/stand_in_office.h"

namespace vg::tapline {
namespace {

using testing::blockText;
using testing::FlatCell;
using testing::gridText;
using vg::testing::errorNumberOf;

QString row(std::initializer_list<const char*> cells, bool hidden = false) {
    QString xml = hidden ? QStringLiteral(R"(<table:table-row table:visibility="collapse">)")
                         : QStringLiteral("<table:table-row>");
    int column = 0;
    for (const char* cell : cells) xml += FlatCell(QString::fromUtf8(cell), ++column == 2);
    return xml + QStringLiteral("</table:table-row>");
}

// Sheet "Data" from A1 to F6 with column D and row 4 hidden; column B shows two decimals, C holds
// a quote and a line break. Sheet "Sheet2" holds values from B3 to C4 only.
QByteArray bookText() {
    QString data = QStringLiteral(
        R"(<table:table table:name="Data"><table:table-column table:number-columns-repeated="3"/>)"
        R"(<table:table-column table:visibility="collapse"/><table:table-column table:number-columns-repeated="2"/>)");
    data += row({"ID", "Val", "Note", "Hid", "E", "F"});
    data += row({"1", "5", "say \"hi\"\nthere", "h2", "11", "a"});
    data += row({"2", "7.5", "plain", "h3", "13", "b"});
    data += row({"3", "8", "hidden row", "h4", "15", "c"}, true);
    data += row({"4", "6", "last", "h5", "17", "d"});
    data += row({"5", "", "no value", "h6", "19", "e"});
    data += QStringLiteral("</table:table>");
    const QString second =
        QStringLiteral(
            R"(<table:table table:name="Sheet2"><table:table-row/><table:table-row/><table:table-row><table:table-cell/>)") +
        FlatCell(QStringLiteral("other")) + QStringLiteral("</table:table-row><table:table-row>") + FlatCell({}) +
        FlatCell({}) + FlatCell(QStringLiteral("4")) + QStringLiteral("</table:table-row></table:table>");
    return testing::FlatSpreadsheet(data + second);
}

const testing::FixtureWorkbooks& book() {
    static const testing::FixtureWorkbooks made(QStringLiteral("book"), bookText());
    return made;
}

struct Format {
    const char* type;
    Integer fileType;  // the link's file type: read as a spreadsheet program's workbook or a Calc one
};
const Format kFormats[] = {{"xlsx", kSourceExcel}, {"xls", kSourceExcel}, {"ods", kSourceCalc}};
const Format kOdsAsExcel{"ods", kSourceExcel};

class LibreOfficeWorkbooksTest : public testing::TaplineTest {
protected:
    void SetUp() override {
        TaplineTest::SetUp();
        InstallWorkbookSource(std::make_shared<LibreOfficeWorkbooks>());
        previousReader_ = attachmentServices().readBlock;
        attachmentServices().readBlock = ReadBlock;
        form.clsD = &link;
    }
    void TearDown() override {
        attachmentServices().readBlock = previousReader_;
        InstallWorkbookSource(nullptr);
        TaplineTest::TearDown();
    }

    clsData link;
    ReaderForm form;

private:
    std::function<Value(clsData&, const std::string&, Integer)> previousReader_;
};

TEST_F(LibreOfficeWorkbooksTest, TheSheetListNamesEverySheetAndTheActiveOne) {
    for (const Format& f : kFormats) {
        std::string active;
        const std::string list = f.fileType == kSourceExcel
                                     ? ReadXLSheetsInfo(form, book().path(f.type), active)
                                     : ReadOpenOfficeSheetsInfo(form, book().path(f.type), active);
        EXPECT_EQ(list, "Data\tSheet2\t") << f.type;
        EXPECT_EQ(active, "Data") << f.type;
        EXPECT_EQ(form.Bug, 0) << f.type;
    }
    EXPECT_TRUE(boxes.empty());
}

// Points TMPDIR at the folder for as long as it lives.
class TemporaryFolderSet {
public:
    explicit TemporaryFolderSet(const QString& folder)
        : was_(qEnvironmentVariableIsSet("TMPDIR")), previous_(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", folder.toUtf8());
    }
    ~TemporaryFolderSet() {
        if (was_)
            qputenv("TMPDIR", previous_);
        else
            qunsetenv("TMPDIR");
    }

private:
    bool was_;
    QByteArray previous_;
};

TEST_F(LibreOfficeWorkbooksTest, TheActiveSheetIsTheOneTheWorkbookMarks) {
    // LibreOffice without a window marks the first sheet; the copies mark the second, as a
    // program with a window saves them.
    QTemporaryDir folder;
    const QString xlsx = folder.filePath(QStringLiteral("active.xlsx"));
    const QString ods = folder.filePath(QStringLiteral("active.ods"));
    ASSERT_TRUE(testing::CopyWithPartChanged(QString::fromStdString(book().path("xlsx")), xlsx,
                                             QStringLiteral("xl/workbook.xml"), "activeTab=\"0\"", "activeTab=\"1\""));
    ASSERT_TRUE(testing::CopyWithPartChanged(
        QString::fromStdString(book().path("ods")), ods, QStringLiteral("settings.xml"),
        R"(<config:config-item-set config:name="ooo:view-settings">)",
        R"(<config:config-item-set config:name="ooo:view-settings"><config:config-item-map-indexed config:name="Views">)"
        R"(<config:config-item-map-entry><config:config-item config:name="ActiveTable" config:type="string">Sheet2)"
        R"(</config:config-item></config:config-item-map-entry></config:config-item-map-indexed>)"));
    for (const QString& file : {xlsx, ods}) {
        std::string active;
        EXPECT_EQ(ReadXLSheetsInfo(form, file.toStdString(), active), "Data\tSheet2\t");
        EXPECT_EQ(active, "Sheet2") << file.toStdString();
    }
    EXPECT_TRUE(boxes.empty());
}

// The block of a link to the Data sheet from row 2: column 0 the row numbers, then the label
// (C), data (B, shown with two decimals), comment (D, hidden) and symbol (E) columns; the last row has no data and
// goes. The reads leave nothing in the temporary folder.
TEST_F(LibreOfficeWorkbooksTest, ALinksBlockLeavesOutTheHiddenRowsAndColumns) {
    struct Case {
        const Format& format;
        const char* block;
    };
    const Case cases[] = {
        {kFormats[0], "2,3,5 | say \"hi\"\nthere,plain,last | 5.00,7.50,6.00 | -,-,- | 11,13,17"},
        {kFormats[1], "2,3,5 | say \"hi\"\nthere,plain,last | 5.00,7.50,6.00 | -,-,- | 11,13,17"},
        // The same document read as a spreadsheet program's workbook leaves them out.
        {kOdsAsExcel, "2,3,5 | say \"hi\"\nthere,plain,last | 5.00,7.50,6.00 | -,-,- | 11,13,17"},
        // A Calc document is read whole, hidden lines too.
        {kFormats[2],
         "2,3,4,5 | say \"hi\"\nthere,plain,hidden row,last | 5.00,7.50,8.00,6.00 | h2,h3,h4,h5 | 11,13,15,17"},
    };
    QTemporaryDir temporary;
    const TemporaryFolderSet usingIt(temporary.path());
    for (const Case& c : cases) {
        clsData d;
        d.ExDataFileType = c.format.fileType;
        d.ExDataFileName = book().path(c.format.type);
        d.ExDataTable = "Data";
        d.ExDataLabelField = "C";
        d.ExDataChartFields.at(0) = "B";
        d.ExDataCommentsFields.at(0) = "D";
        d.ExDataSymbolField = "E";
        EXPECT_EQ(blockText(d.GetArray("2", 0)), c.block) << c.format.type;
        EXPECT_FALSE(d.cancelled()) << c.format.type;
        EXPECT_FALSE(d.noMoreDataToGet()) << c.format.type;
        EXPECT_TRUE(QDir(temporary.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            << c.format.type << ": " << QDir(temporary.path()).entryList().join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(LibreOfficeWorkbooksTest, ASheetIsReadFromItsUsedRange) {
    for (const Format& f : {kFormats[0], kFormats[1], kOdsAsExcel}) {
        std::vector<std::string> names{""};
        const Value grid = ReadXLSheet(form, book().path(f.type), "sheet2", false, names, "", 0, "", -1);
        EXPECT_EQ(form.Bug, 0) << f.type;
        EXPECT_EQ(gridText(grid), "other, / ,4") << f.type;
        EXPECT_EQ(form.columnNames(), (std::vector<std::string>{"B", "C"})) << f.type;
        EXPECT_EQ(form.rowNumbers(), (std::vector<std::string>{"3", "4"})) << f.type;
    }
    EXPECT_TRUE(boxes.empty());
}

// A copy of the document in a folder with blanks and "%" in its name, open in a user's
// LibreOffice (its lock file beside it): the read neither minds the lock nor touches it.
TEST_F(LibreOfficeWorkbooksTest, ADocumentOnAnAwkwardPathAndOpenElsewhereIsRead) {
    QTemporaryDir folder;
    const QString awkward = folder.filePath(QStringLiteral("line 3 %20 data"));
    ASSERT_TRUE(QDir().mkpath(awkward));
    const QString copy = awkward + QStringLiteral("/week 12%.ods");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(book().path("ods")), copy));
    const QByteArray lockText = "Someone,desk,someone,18.12.2026 08:00,file:///home/someone/.config/libreoffice/4;";
    QFile lock(awkward + QStringLiteral("/.~lock.week 12%.ods#"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(lockText);
    lock.close();

    std::vector<std::string> fields{"Index", "B", "F"};
    EXPECT_EQ(blockText(ReadOpenOfficeSheet(form, copy.toStdString(), "Data", false, fields, "5", 0, "", -1)),
              "5,6 | 6.00, | d,e");
    EXPECT_EQ(form.Bug, 0);
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
    EXPECT_EQ(lock.readAll(), lockText);
    EXPECT_EQ(QDir(awkward).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral(".~lock.week 12%.ods#"), QStringLiteral("week 12%.ods")}));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(LibreOfficeWorkbooksTest, AWorkbookThatCannotBeReadSaysWhy) {
    // A file that is no workbook, and one that begins as a workbook but is damaged after that.
    QTemporaryDir folder;
    const auto written = [&folder](const char* name, const QByteArray& start) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(start + QByteArray(4000, '\x01'));
        return file.fileName().toStdString();
    };
    const std::string broken = written("broken.xls", {});
    const std::string damaged = written("damaged.xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    struct Case {
        std::string file;
        std::string sheet;
        Long bug;
        std::string says;
    };
    for (const Case& c : {
             Case{broken, "Data", errnum::kAutomationError,
                  "LibreOffice could not read \"broken.xls\": it is not a workbook"},
             Case{damaged, "Data", errnum::kAutomationError,
                  "LibreOffice could not read \"damaged.xls\" (Error: source file could not be loaded)"},
             Case{folder.filePath(QStringLiteral("none.xlsx")).toStdString(), "Data", errnum::kFileNotFound,
                  "File not found: "},
             Case{book().path("xlsx"), "Summary", errnum::kSubscriptOutOfRange,
                  "The workbook \"book.xlsx\" has no sheet named \"Summary\""},
         }) {
        boxes.clear();
        std::vector<std::string> names{""};
        EXPECT_EQ(blockText(ReadXLSheet(form, c.file, c.sheet, false, names, "", 0, "", -1)), "empty list");
        EXPECT_EQ(form.Bug, c.bug) << c.file;
        ASSERT_EQ(boxes.size(), 1u) << c.file;
        EXPECT_EQ(boxes[0].prompt.rfind("ReadXLSheet:\r\n" + std::to_string(c.bug) + ", ", 0), 0u) << boxes[0].prompt;
        EXPECT_NE(boxes[0].prompt.find(c.says), std::string::npos) << boxes[0].prompt;
    }
}

// Cancels every wait once it has lasted the seconds.
class CancellingWatcher : public WaitWatcher {
public:
    explicit CancellingWatcher(double afterSeconds) : after_(afterSeconds) {}
    void waiting(LongWait& wait) override {
        ++rounds;
        if (wait.secondsWaited() > after_) wait.cancel();
    }
    void waitOver(const LongWait&) override {}
    int rounds = 0;

private:
    double after_;
};

// The user cancels a read that LibreOffice does not finish: LibreOffice is stopped with all it
// started, nothing is told, and the link's fetch ends cancelled with no block.
TEST_F(LibreOfficeWorkbooksTest, ACancelledReadStopsLibreOfficeAndTellsNothing) {
    const testing::StandInOffice office(testing::StandInOffice::Kind::Hangs);
    OfficeRunOptions options;
    options.program = office.program();
    InstallWorkbookSource(std::make_shared<LibreOfficeWorkbooks>(options));
    const auto watcher = std::make_shared<CancellingWatcher>(0.4);
    // The fixture's workbooks are made by LibreOffice on first use: that is no part of the read.
    const std::string workbook = book().path("xls");
    const std::shared_ptr<WaitWatcher> previous = installWaitWatcher(watcher);
    QElapsedTimer clock;
    clock.start();
    clsData d;
    d.ExDataFileType = kSourceExcel;
    d.ExDataFileName = workbook;
    d.ExDataTable = "Data";
    d.ExDataChartFields.at(0) = "B";
    // The fetch tells its caller that it was cancelled, not that it failed.
    EXPECT_EQ(errorNumberOf([&] { d.GetArray("2", 0); }), errnum::kUserInterrupt);
    installWaitWatcher(previous);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_GT(watcher->rounds, 3);
    EXPECT_TRUE(d.cancelled());
    EXPECT_TRUE(boxes.empty()) << boxes.front().prompt;
    EXPECT_TRUE(office.childEnded()) << "the process LibreOffice started still runs";
}

TEST_F(LibreOfficeWorkbooksTest, ALibreOfficeThatDoesNotFinishIsStoppedWithAllItStarted) {
    const testing::StandInOffice office(testing::StandInOffice::Kind::Hangs);
    const QTemporaryDir& folder = office.folder;
    const QString program = office.program();
    const QString pidFile = office.pidFile();

    OfficeRunOptions options;
    options.program = program;
    options.timeLimitMilliseconds = 1500;
    int waits = 0;
    options.whileWaiting = [&waits] { ++waits; };
    QDir(folder.path()).mkpath(QStringLiteral("out"));
    const QString document = QString::fromStdString(book().path("ods"));
    QElapsedTimer clock;
    clock.start();
    const BasicError raised = vg::testing::raisedError(
        [&] { ConvertWithOffice(document, QStringLiteral("xlsx"), folder.filePath(QStringLiteral("out")), options); });
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(raised.number(), errnum::kAutomationError);
    EXPECT_EQ(raised.description(),
              "LibreOffice did not finish reading \"book.ods\" within 1.5 seconds and was stopped");
    EXPECT_GT(waits, 5);
    QFile pid(pidFile);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    const pid_t child = pid.readAll().trimmed().toInt();
    ASSERT_GT(child, 0);
    for (int i = 0; i < 40 && !testing::ProcessEnded(child); ++i) QThread::msleep(50);
    EXPECT_TRUE(testing::ProcessEnded(child)) << "the process LibreOffice started still runs";

    options.program = folder.filePath(QStringLiteral("nowhere/soffice"));
    EXPECT_EQ(errorNumberOf([&] { ConvertWithOffice(program, QStringLiteral("xlsx"), folder.path(), options); }),
              errnum::kCannotCreateObject);
}

}  // namespace
}  // namespace vg::tapline
