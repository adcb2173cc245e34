// Charts printed on a desktop printer: a CUPS queue of a scheduler that the test starts in a
// temporary folder, the desktop's default printer. What a job hands to the queue waits in the
// scheduler's spool and is read back with poppler's pdfinfo; a queue that goes away or refuses
// jobs while the print options are open or the chart prints, and a cancelled job.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "platform/settings/user_settings.h"
#include "promptkit/logic/msgbox_flags.h"
#include "promptkit/preset_answers.h"
#include "tests/support/recording_windows.h"
#include "tests/varigram/printing/logic/print_fixture.h"
#include "tests/varigram/printing/print_checks.h"
#include "tests/varigram/printing/test_cups_scheduler.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/options/program_state.h"
#include "varigram/printing/frmcanprint.h"
#include "varigram/printing/frmpdatopt.h"
#include "varigram/printing/frmprintopt.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/printing/printer_queue.h"
#include "varigram/printing/program_printer.h"

namespace vg::testing {
namespace {

constexpr const char* kQueue = "office";

class CupsPrintingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { scheduler = std::make_unique<TestCupsScheduler>(); }
    static void TearDownTestSuite() { scheduler.reset(); }

    CupsPrintingTest() : kept_(installUserSettings(std::make_shared<MemoryUserSettings>())) {}
    void SetUp() override {
        if (const std::string missing = TestCupsScheduler::missingPrograms(); !missing.empty())
            GTEST_SKIP() << "CUPS is not installed:" << missing;
        ASSERT_TRUE(scheduler->running()) << scheduler->why();
        ASSERT_TRUE(scheduler->addQueue(kQueue));
        resetDrawingState();
        resetChartDrawingServices();
        resetCoreState();
        resetChartSlots();
        resetPrintOptionsServices();
        setPrintingPrinter(nullptr);
        promptkit::setUnattended(true);
        useNewUsersPrintSettings();
        appState().options.PrintComments = false;
        programPrinter().FollowDefaultPrinter();
        workingChart() = fivePartitionChart();
        coreState().intCurrentChartSlot = 0;
        StoreChartInSlot(0);
        spooledBefore_ = scheduler->spooledDocuments();
    }
    ~CupsPrintingTest() override {
        promptkit::setUnattended(false);
        resetPrintSettings();
        resetDrawingState();
        appState().options = ProgramOptions{};
        installUserSettings(kept_);
    }

    // The chart's print as the print buttons run it: the print options, and the runner when
    // they were confirmed.
    void printThroughTheOptions(const std::string& selection, const std::function<void()>& beforeOk = {}) {
        printSettings().PrintJobType = kPrintJobChart;
        ModalAnswer options(QStringLiteral("frmprintopt"), QString(), [&](QWidget& dialog) {
            auto* choose = dialog.findChild<QWidget*>(QStringLiteral("optselect"));
            QTest::mouseClick(choose, Qt::LeftButton);
            auto* typed = dialog.findChild<QLineEdit*>(QStringLiteral("txtselect"));
            QTest::keyClick(typed, Qt::Key_End);
            while (!typed->text().isEmpty()) QTest::keyClick(typed, Qt::Key_Backspace);
            QTest::keyClicks(typed, QString::fromStdString(selection));
            if (beforeOk) beforeOk();
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdok")), Qt::LeftButton);
        });
        coreState().blnNeedsRedraw = 0;
        ShowPrintOptions(nullptr);
        ASSERT_EQ(options.count(), 1);
        ASSERT_EQ(coreState().blnNeedsRedraw, kTrue);
        ShowPrintJobRunner(nullptr);
    }
    // The documents handed to the queue by the test (a queue removed takes its jobs along).
    std::vector<std::string> printed() const {
        std::vector<std::string> documents;
        for (const std::string& d : scheduler->spooledDocuments())
            if (std::find(spooledBefore_.begin(), spooledBefore_.end(), d) == spooledBefore_.end())
                documents.push_back(d);
        return documents;
    }
    // The runner's Cancel or a change of the queue, once the runner shows the page.
    static void whenPageShown(const QString& page, std::function<void(QWidget& runner)> act,
                              std::unique_ptr<ModalAnswer>& watch) {
        watch = std::make_unique<ModalAnswer>(QStringLiteral("frmcanprint"), QString(), [page, act](QWidget& runner) {
            auto* timer = new QTimer(&runner);
            QObject::connect(timer, &QTimer::timeout, [&runner, page, act, timer] {
                if (!runner.findChild<QLabel*>(QStringLiteral("lblPage"))->text().startsWith(page)) return;
                timer->stop();
                act(runner);
            });
            timer->start(0);
        });
    }

    static std::unique_ptr<TestCupsScheduler> scheduler;
    RecordingWindows ports;

private:
    std::shared_ptr<UserSettings> kept_;
    std::vector<std::string> spooledBefore_;
};

std::unique_ptr<TestCupsScheduler> CupsPrintingTest::scheduler;

// A queue that went away, or took no more jobs, while the print options were open: nothing was
// printed and nothing was said.
TEST_F(CupsPrintingTest, APrinterThatGoesAwayBeforeThePrintSaysSoAndPrintsNothing) {
    const struct {
        const char* how;
        bool (TestCupsScheduler::*change)(const std::string&);
    } cases[] = {{"removed", &TestCupsScheduler::removeQueue}, {"refusing jobs", &TestCupsScheduler::refuseJobs}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_TRUE(scheduler->addQueue(kQueue));
        ports.boxes.clear();
        printThroughTheOptions("1", [&] { ASSERT_TRUE((scheduler.get()->*c.change)(kQueue)); });
        ASSERT_EQ(ports.boxes.size(), 1u);
        EXPECT_NE(ports.boxes[0].prompt.find("\"office\""), std::string::npos) << ports.boxes[0].prompt;
        if (std::string(c.how) == "removed")
            EXPECT_NE(ports.boxes[0].prompt.find("no longer exists"), std::string::npos) << ports.boxes[0].prompt;
        EXPECT_EQ(ports.boxes[0].buttons, kBoxExclamation + promptkit::vbSystemModal);
        EXPECT_TRUE(printed().empty());
        EXPECT_EQ(drawingState().blnPrinting, 0);
    }
}

// A queue that stops taking jobs while the pages are drawn refuses the finished document.
TEST_F(CupsPrintingTest, AQueueThatRefusesTheFinishedDocumentIsNamedWithItsReason) {
    std::unique_ptr<ModalAnswer> watch;
    whenPageShown(
        QStringLiteral("Page: 2"), [](QWidget&) { scheduler->refuseJobs(kQueue); }, watch);
    printThroughTheOptions("123");
    ASSERT_EQ(ports.boxes.size(), 1u);
    EXPECT_NE(ports.boxes[0].prompt.find("handed to the printer \"office\""), std::string::npos)
        << ports.boxes[0].prompt;
    EXPECT_NE(ports.boxes[0].prompt.find("not accepting jobs"), std::string::npos) << ports.boxes[0].prompt;
    EXPECT_TRUE(printed().empty());
}

// Regression: a queue removed while the pages were drawn refused the finished document with the
// printing system's code for it, "No such file or directory". The message says what happened.
TEST_F(CupsPrintingTest, AQueueRemovedWhileTheDocumentIsDrawnIsToldAsGone) {
    std::unique_ptr<ModalAnswer> watch;
    whenPageShown(
        QStringLiteral("Page: 2"), [](QWidget&) { ASSERT_TRUE(scheduler->removeQueue(kQueue)); }, watch);
    printThroughTheOptions("123");
    ASSERT_EQ(ports.boxes.size(), 1u);
    const std::string& told = ports.boxes[0].prompt;
    EXPECT_NE(told.find("the printer \"office\""), std::string::npos) << told;
    EXPECT_NE(told.find("no longer exists"), std::string::npos) << told;
    EXPECT_EQ(told.find("No such file or directory"), std::string::npos) << told;
    EXPECT_EQ(ports.boxes[0].buttons, kBoxExclamation + promptkit::vbSystemModal);
    EXPECT_TRUE(printed().empty());
    EXPECT_EQ(drawingState().blnPrinting, 0);
}

// Cancel withdrew nothing: the pages drawn before it went to the printer all the same.
TEST_F(CupsPrintingTest, CancelHandsNothingToTheQueueAndAWholePrintComesAsOneDocument) {
    EXPECT_EQ(programPrinter().DeviceName(), kQueue);
    {
        std::unique_ptr<ModalAnswer> watch;
        whenPageShown(
            QStringLiteral("Page: 2"),
            [](QWidget& runner) {
                QTest::mouseClick(runner.findChild<QPushButton*>(QStringLiteral("cmdCan")), Qt::LeftButton);
            },
            watch);
        printThroughTheOptions("12345");
        EXPECT_TRUE(ports.boxes.empty());
        EXPECT_TRUE(printed().empty());
    }
    printThroughTheOptions("13");
    EXPECT_TRUE(ports.boxes.empty()) << ports.prompts().front();
    const std::vector<std::string> documents = printed();
    ASSERT_EQ(documents.size(), 1u);
    if (!popplerInstalled()) GTEST_SKIP() << "poppler-utils are not installed; the document was not looked at";
    EXPECT_EQ(pdfPageCount(documents[0]), 2);
    EXPECT_NE(pdfPageText(documents[0], 2).find("Line 3:3"), std::string::npos);
}

// The print options said "Port is" and nothing more for every desktop printer: they name the
// queue's device, never a user name or password in it.
TEST_F(CupsPrintingTest, ThePrintWindowsSayWhatThePrinterIsReachedBy) {
    const struct {
        const char* queue;
        const char* device;
        const char* shown;
    } queues[] = {{"office", "file:///dev/null", "Port is file:///dev/null"},
                  {"counter", "ipp://ann:secret@127.0.0.1:9/ipp/print", "Port is ipp://127.0.0.1:9/ipp/print"}};
    for (const auto& q : queues) {
        SCOPED_TRACE(q.queue);
        ASSERT_TRUE(scheduler->addQueue(q.queue, q.device));
        programPrinter().FollowDefaultPrinter();
        ASSERT_EQ(programPrinter().DeviceName(), q.queue);
        for (const char* window : {"frmprintopt", "frmPDatOpt"}) {
            QString port;
            bool shown = false;
            ModalAnswer answer(QString::fromLatin1(window), QString(), [&](QWidget& dialog) {
                auto* label = dialog.findChild<QLabel*>(QStringLiteral("lblport"));
                port = label->text();
                shown = label->isVisibleTo(&dialog);
                static_cast<QDialog&>(dialog).reject();
            });
            if (QLatin1String(window) == QLatin1String("frmprintopt"))
                ShowPrintOptions(nullptr);
            else
                ShowPrintDataOptions(nullptr);
            ASSERT_EQ(answer.count(), 1) << window;
            EXPECT_EQ(port.toStdString(), q.shown) << window;
            EXPECT_TRUE(shown) << window;
        }
    }
    ASSERT_TRUE(scheduler->removeQueue("counter"));
}

// Regression: a PDF printer without a file of its own went back to the desktop's printer when
// the desktop had one, and printed there instead of asking for the file.
TEST_F(CupsPrintingTest, APdfPrinterWithoutAFileStaysOneBesideTheDesktopsPrinter) {
    programPrinter().PrintToPdf(QString());
    EXPECT_TRUE(programPrinter().PrintsToPdf());
    EXPECT_EQ(programPrinter().DeviceName(), "PDF file");
    const std::function<QString()> kept = programPrinter().choosePdfFile;
    int asked = 0;
    programPrinter().choosePdfFile = [&] {
        ++asked;
        return QString();
    };
    EXPECT_THROW(programPrinter().StartDocument("Line 3"), PrintJobCancelled);
    programPrinter().choosePdfFile = kept;
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(printed().empty());
}

// Regression: once "Print to File (PDF)" was chosen with a file, Print Setup showed the desktop's
// queue as the printer again, and its Print button went back to it without a word. Print Setup
// shows the printer the program prints with: the file, until another printer is chosen.
TEST_F(CupsPrintingTest, PrintSetupShowsThePdfFileChosenAndKeepsIt) {
    promptkit::setUnattended(false);
    const std::string pdf = "/tmp/vg-print-setup-test.pdf";
    const auto setUp = [&](const std::function<void(QComboBox&, QLineEdit&)>& work) {
        ModalAnswer setup(QStringLiteral("dlgPrintSetup"), QString(), [&](QWidget& dialog) {
            auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
            auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
            ASSERT_NE(printers, nullptr);
            ASSERT_NE(file, nullptr);
            work(*printers, *file);
            static_cast<QDialog&>(dialog).accept();
        });
        EXPECT_TRUE(ShowPrinterSetup(nullptr));
        EXPECT_EQ(setup.count(), 1);
    };
    QString shown, shownFile;
    setUp([&](QComboBox& printers, QLineEdit& file) {
        shown = printers.currentText();
        printers.setCurrentIndex(printers.findText(QStringLiteral("Print to File (PDF)")));
        file.setText(QString::fromStdString(pdf));
    });
    EXPECT_EQ(shown.toStdString(), kQueue) << "the desktop's queue at first";
    ASSERT_TRUE(programPrinter().PrintsToPdf());
    EXPECT_EQ(programPrinter().Port(), pdf);

    setUp([&](QComboBox& printers, QLineEdit& file) {
        shown = printers.currentText();
        shownFile = file.text();
    });
    EXPECT_EQ(shown, QStringLiteral("Print to File (PDF)"));
    EXPECT_EQ(shownFile.toStdString(), pdf);
    EXPECT_TRUE(programPrinter().PrintsToPdf()) << "Print in the setup kept the file";
    EXPECT_EQ(programPrinter().DeviceName(), "PDF file");
    EXPECT_EQ(programPrinter().Port(), pdf);

    // Another printer chosen there is the one printed with.
    setUp([&](QComboBox& printers, QLineEdit&) { printers.setCurrentIndex(printers.findText(QLatin1String(kQueue))); });
    EXPECT_FALSE(programPrinter().PrintsToPdf());
    EXPECT_EQ(programPrinter().DeviceName(), kQueue);
    promptkit::setUnattended(true);
}

TEST(PrinterDevice, AUserNameOrPasswordIsLeftOutOfTheDevice) {
    const std::pair<const char*, const char*> devices[] = {
        {"ipp://ann:secret@printer.local:631/ipp/print", "ipp://printer.local:631/ipp/print"},
        {"smb://WORKGROUP;ann:p@ss@server/laser", "smb://server/laser"},
        {"socket://ann@10.0.0.5:9100", "socket://10.0.0.5:9100"},
        {"socket://10.0.0.5:9100", "socket://10.0.0.5:9100"},
        {"ipp://printer.local/printers/a@b", "ipp://printer.local/printers/a@b"},
        {"usb://Maker/Model?serial=A1", "usb://Maker/Model?serial=A1"},
        {"file:///dev/null", "file:///dev/null"},
        {"parallel:/dev/lp0", "parallel:/dev/lp0"}};
    for (const auto& [device, shown] : devices) EXPECT_EQ(DeviceWithoutCredentials(device), shown) << device;
}

}  // namespace
}  // namespace vg::testing
