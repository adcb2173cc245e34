// The print options window on the offscreen platform over a fake printer (a portrait letter
// page): the margins in their units with their up-downs and Enter, the chart part options and
// what OK stores, two partitions a page, the partition selection, the orientation, and a load
// that fails.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "controls/pressbox/picture_toggles.h"
#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/recording_windows.h"
#include "tests/varigram/printing/logic/fake_printer.h"
#include "tests/varigram/printing/logic/print_fixture.h"
#include "tests/varigram/printing/print_checks.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/core_state.h"
#include "varigram/options/program_state.h"
#include "varigram/printing/frmprintopt.h"
#include "varigram/printing/logic/margin_units.h"
#include "varigram/printing/logic/page_margins.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/printing/program_printer.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

// Drives the real window control by control, finding its widgets by object name, and then reads
// back what it wrote to the shared drawing, print, program and core state. The fixture puts that
// state and the printer in place first; a test alters the chart or settings before open(), because
// loading the window reads them. blnNeedsRedraw serves as the window's answer: kTrue after OK, 0
// after Cancel, a failed load or a mere change of partitions. RecordingWindows stands in for
// message boxes and beeps, so a test can check the prompts and queue the answers.
class PrintOptionsWindowTest : public ::testing::Test {
protected:
    // The in-memory settings go in before the resets below, and the settings they displace are
    // kept for the destructor to put back.
    PrintOptionsWindowTest() : kept_(installUserSettings(std::make_shared<MemoryUserSettings>())) {
        resetDrawingState();
        resetCoreState();
        resetWorkingChart();
        // Some tests replace these services with lambdas of their own; resetting them here keeps
        // one test's replacement out of the next.
        resetPrintOptionsServices();
        promptkit::setUnattended(true);
        useNewUsersPrintSettings();
        printer.orientation = kPortrait;
        // Width and height in twips, 1440 to the inch: 8.5 by 11 inches gives 12240 by 15840.
        printer.page = {12240, 15840};
        setPrintingPrinter(&printer);
        workingChart() = fivePartitionChart();
        // The chart comes with five partitions but is cut to one, so a test that needs the
        // partition controls must raise NumPartitions itself.
        workingChart().NumPartitions = 1;
    }
    ~PrintOptionsWindowTest() override {
        // The window goes first, while the printer it was built on is still installed and the
        // state it works on has not been reset.
        dialog.reset();
        setPrintingPrinter(nullptr);
        promptkit::setUnattended(false);
        resetPrintSettings();
        resetDrawingState();
        appState().options = ProgramOptions{};
        installUserSettings(kept_);
    }

    // Loads the window and shows it, not modally, so that the test works it.
    FrmPrintOpt& open() {
        // A second call builds the new window before the old one is destroyed. Widget pointers
        // taken from the earlier window are dead afterwards and must be looked up again.
        dialog = std::make_unique<FrmPrintOpt>(printer);
        EXPECT_TRUE(dialog->FormLoad());
        dialog->show();
        // Qt gives keyboard focus to widgets of the active window, so the tests that check
        // focusWidget() depend on this and on the events handled next.
        QApplication::setActiveWindow(dialog.get());
        QApplication::processEvents();
        return *dialog;
    }
    // The lookup matches both the class and the object name, so T must be the control's own class
    // or a base of it. The default, QWidget, does when a test needs just geometry or visibility.
    template <class T = QWidget>
    T* find(const QString& name) const {
        T* found = dialog->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Indexes 0 and 2 are the top and bottom margins, 1 and 3 the two sides; sngPrintMargins uses
    // the same numbering.
    QLineEdit* margin(int i) const { return find<QLineEdit>(QStringLiteral("txtmarg(%1)").arg(i)); }
    // Option 2 is Both Charts, stored as blnPrintBothCharts, and option 3 prints the charts
    // together, stored as blnPrintChartsTogether.
    QRadioButton* part(int i) const { return find<QRadioButton>(QStringLiteral("optgtype(%1)").arg(i)); }
    void stepUp(int i) const {
        // The up-down is a widget of its own holding a tool button named "up", hence the search in
        // two steps: the name "up" alone would not tell which margin it belongs to.
        find<QWidget>(QStringLiteral("updMarg(%1)").arg(i))->findChild<QToolButton*>(QStringLiteral("up"))->click();
    }
    void ok() const { find<QPushButton>(QStringLiteral("cmdok"))->click(); }

    RecordingWindows ports;
    FakePrinter printer;
    std::unique_ptr<FrmPrintOpt> dialog;

private:
    std::shared_ptr<UserSettings> kept_;
};

TEST_F(PrintOptionsWindowTest, TheTopMarginShowsInItsUnitAndOneClickUpIsOneStep) {
    struct Case {
        Integer unit;
        Single top;
        const char* shown;
        const char* up;
        // The twips expected after the click. A centimetre is about 567 twips and a step is 0.1
        // cm, so 2.6 x 567 = 1474.2, kept as 1474. A point is 20 twips and a step is one point, so
        // 73 x 20 = 1460.
        Single twips;
    } cases[] = {{kCentimetres, 1417, "2.5cm", "2.6cm", 1474}, {kPoints, 1440, "72pts", "73pts", 1460}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        appState().options.MarginUnit = c.unit;
        // Set before open(), since the box takes its text from the stored margin as the window
        // loads.
        drawingState().sngPrintMargins[0] = c.top;
        open();
        EXPECT_EQ(margin(0)->text().toStdString(), c.shown);
        stepUp(0);
        EXPECT_EQ(margin(0)->text().toStdString(), c.up);
        EXPECT_FLOAT_EQ(drawingState().sngPrintMargins[0], c.twips);
    }
}

TEST_F(PrintOptionsWindowTest, ASizedGraphSetsTheBottomAndEnterSkipsItsBox) {
    open();
    // With the graph sized, the bottom margin is worked out from the others, so its box can't be
    // typed in.
    EXPECT_FALSE(margin(2)->isEnabled());
    // The golden ratio under the top margin: 6513 twips of graph on the 15840-twip page.
    EXPECT_NEAR(drawingState().sngPrintMargins[2], 15840 - 1417 - 6513.4f, 0.5);
    margin(1)->setFocus();
    QTest::keyClick(margin(1), Qt::Key_Return);
    // Box 2 is disabled, so Enter in box 1 moves on to box 3.
    EXPECT_EQ(QApplication::focusWidget(), margin(3));
    // A margin typed shows as typed, and the bottom follows the new width.
    margin(3)->setText(QStringLiteral("2.0cm"));
    QTest::keyClick(margin(3), Qt::Key_Return);
    // The text is written again from the number it was read as, which drops the trailing zero; 2 x
    // 567 gives the 1134 twips below.
    EXPECT_EQ(margin(3)->text(), QStringLiteral("2cm"));
    EXPECT_FLOAT_EQ(drawingState().sngPrintMargins[3], 1134);
    // Box 3 is the last margin, so Enter there hands the focus to OK, and a further Enter would
    // confirm the print.
    EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>(QStringLiteral("cmdok")));
}

TEST_F(PrintOptionsWindowTest, ARunChartHasNoChartPartsAndOkStoresNone) {
    workingChart().CType = chart_type::kRun;
    // Values left over from another chart type. OK must clear them, or a run chart would carry a
    // choice its disabled options can't show.
    printSettings().blnPrintChartsTogether = true;
    printSettings().intPrintChartPart = 1;
    open();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(part(i)->isEnabled()) << i;
        EXPECT_FALSE(part(i)->isChecked()) << i;
    }
    ok();
    EXPECT_FALSE(printSettings().blnPrintBothCharts);
    EXPECT_FALSE(printSettings().blnPrintChartsTogether);
    EXPECT_EQ(printSettings().intPrintChartPart, 0);
    EXPECT_EQ(coreState().blnNeedsRedraw, kTrue);
    EXPECT_EQ(printSettings().strPrintSelection, "1");
}

TEST_F(PrintOptionsWindowTest, BothChartsAreSizedAndCentredAndNeverTwoPartitionsAPage) {
    workingChart().NumPartitions = 4;
    appState().options.PrintSized = false;
    drawingState().sngPrintMargins[1] = 500;
    // The side margins are uneven on purpose: 500 + 1201 = 1701, so centring has to give 850.5 to
    // both while the graph keeps its width of 12240 - 1701 = 10539 twips.
    drawingState().sngPrintMargins[3] = 1201;
    printSettings().blnTwoPartitionsPerPage = true;
    open();
    auto* twoAPage = find<QCheckBox>(QStringLiteral("chktwopart"));
    ASSERT_TRUE(twoAPage->isChecked());
    // One click has three effects: it turns sizing on, drops two partitions a page and centres the
    // margins.
    part(2)->click();
    EXPECT_TRUE(find<QCheckBox>(QStringLiteral("chksize"))->isChecked());
    EXPECT_FALSE(twoAPage->isChecked());
    EXPECT_FLOAT_EQ(drawingState().sngPrintMargins[1], 850.5f);
    EXPECT_FLOAT_EQ(drawingState().sngPrintMargins[3], 850.5f);
    // Two graphs of the golden ratio, centred down the page.
    EXPECT_NEAR(drawingState().sngPrintMargins[0], (15840 - 2 * 6513.4f) / 2, 0.5);
    // Asking for two partitions a page while Both Charts is chosen moves the choice to option 3,
    // which allows it, rather than refusing the click.
    twoAPage->click();
    EXPECT_TRUE(part(3)->isChecked());
    EXPECT_FALSE(part(2)->isChecked());
    ok();
    EXPECT_TRUE(printSettings().blnPrintChartsTogether);
    EXPECT_TRUE(printSettings().blnTwoPartitionsPerPage);
}

// Opened again, the window pressed Centre for Both Charts before it had read the page: the
// graph came out high on the page (1.9 cm at the top, 5.6 cm at the foot).
TEST_F(PrintOptionsWindowTest, BothChartsKeepTheirCentredMarginsWhenTheWindowOpensAgain) {
    workingChart().NumPartitions = 4;
    open();
    QTest::mouseClick(part(2), Qt::LeftButton);
    ASSERT_TRUE(part(2)->isChecked());
    // Looks the boxes up at each call, so the same lambda works on the second window once open()
    // has replaced the first.
    auto shown = [this] {
        std::vector<std::string> texts;
        for (int i = 0; i < 4; ++i) texts.push_back(margin(i)->text().toStdString());
        return texts;
    };
    const std::vector<std::string> centred = shown();
    // Equal top and bottom texts show that the pair of graphs is centred down the page.
    EXPECT_EQ(centred[0], centred[2]);
    QTest::mouseClick(find<QPushButton>(QStringLiteral("cmdok")), Qt::LeftButton);
    ASSERT_TRUE(printSettings().blnPrintBothCharts);
    const Single top = drawingState().sngPrintMargins[0];
    open();
    EXPECT_TRUE(part(2)->isChecked());
    EXPECT_EQ(shown(), centred);
    // The texts are rounded to a tenth of a centimetre, about 57 twips, so the stored margin is
    // compared as well to catch a smaller drift.
    EXPECT_NEAR(drawingState().sngPrintMargins[0], top, 0.5);
}

// A top margin of 40 cm was taken, and the chart printed upside down at the foot of the page.
TEST_F(PrintOptionsWindowTest, MarginsThatLeaveNoRoomForTheGraphAreRefusedAtOk) {
    const struct {
        bool sized;
        int box;
        const char* typed;
    } cases[] = {{false, 0, "40"}, {true, 0, "28cm"}, {false, 3, "21cm"}, {false, 2, "27"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in box " + std::to_string(c.box));
        useNewUsersPrintSettings();
        appState().options.PrintSized = c.sized;
        // The turn before ended with a successful OK, which left the flag at kTrue; without this
        // the check after the refusal would fail.
        coreState().blnNeedsRedraw = 0;
        ports.boxes.clear();
        open();
        QLineEdit* box = margin(c.box);
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        auto* ok = find<QPushButton>(QStringLiteral("cmdok"));
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(ports.prompts(), std::vector<std::string>{kMarginsLeaveNoRoomText});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(coreState().blnNeedsRedraw, 0);
        // Margins that leave room print.
        QTest::mouseClick(find<QPushButton>(QStringLiteral("cmddefaults")), Qt::LeftButton);
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(coreState().blnNeedsRedraw, kTrue);
    }
}

// Regression: a margin of 1e300 showed "1.#INFcm" in its box until OK refused it. A margin beyond
// any the page could hold is refused as it is typed, and its box shows the margin kept.
TEST_F(PrintOptionsWindowTest, AMarginBeyondAnyNumberIsRefusedAsItIsTyped) {
    open();
    QLineEdit* box = margin(0);
    const QString before = box->text();
    const Single kept = drawingState().sngPrintMargins[0];
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    // 1e300 is far above the largest single-precision number, about 3.4e38, so converting it would
    // give infinity.
    QTest::keyClicks(box, QStringLiteral("1e300"));
    // Leaving the box is what has the typed text judged, so the refusal comes before OK is
    // pressed.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(ports.prompts(), std::vector<std::string>{kMarginsLeaveNoRoomText});
    EXPECT_EQ(box->text(), before);
    EXPECT_EQ(drawingState().sngPrintMargins[0], kept);
    // Emptied so that the check after OK proves the kept margin raises no second prompt.
    ports.boxes.clear();
    QTest::mouseClick(find<QPushButton>(QStringLiteral("cmdok")), Qt::LeftButton);
    EXPECT_TRUE(ports.boxes.empty());
    EXPECT_EQ(coreState().blnNeedsRedraw, kTrue);
}

// The three small pages of a chart printed whole were 4-pixel squares followed by "...".
TEST_F(PrintOptionsWindowTest, OnePartitionPrintsWholeWithItsSelectionFrameDisabled) {
    open();
    EXPECT_FALSE(find<QGroupBox>(QStringLiteral("fraPartitions"))->isEnabled());
    EXPECT_FALSE(find<QCheckBox>(QStringLiteral("chktwopart"))->isChecked());
    // Three grey pages of the printed page's shape, higher than wide, and nothing after them.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* page = find<QWidget>(QStringLiteral("picpage(%1)").arg(i));
        auto* shape = find<QWidget>(QStringLiteral("picshp(%1)").arg(i));
        EXPECT_TRUE(page->isVisible());
        EXPECT_GT(page->height(), page->width());
        EXPECT_GT(page->width(), 15);
        EXPECT_TRUE(shape->isVisible());
        EXPECT_EQ(shape->size(), page->size());
        EXPECT_FALSE(find<QLabel>(QStringLiteral("lbltop(%1)").arg(i))->isVisible());
    }
    EXPECT_FALSE(find<QLabel>(QStringLiteral("lbldots"))->isVisible());
    ok();
    EXPECT_EQ(printSettings().strPrintSelection, "1");
}

TEST_F(PrintOptionsWindowTest, TheSelectionTakesOnlyTheChartsPartitionsInTheOrderTyped) {
    workingChart().NumPartitions = 6;
    open();
    auto* selection = find<QLineEdit>(QStringLiteral("txtselect"));
    EXPECT_EQ(selection->text(), QStringLiteral("123456"));
    find<QRadioButton>(QStringLiteral("optselect"))->click();
    selection->clear();
    // The chart has partitions 1 to 6, so the 7 and the 9 are dropped as they are typed, while 3
    // and 1 stay in that order.
    QTest::keyClicks(selection, QStringLiteral("3719"));
    EXPECT_EQ(selection->text(), QStringLiteral("31"));
    // The small pictures show the first pages.
    EXPECT_EQ(find<QLabel>(QStringLiteral("lbltop(0)"))->text(), QStringLiteral("3"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("lbltop(1)"))->text(), QStringLiteral("1"));
    // Two partitions are selected, so the third small page has nothing to show.
    EXPECT_FALSE(find<QWidget>(QStringLiteral("picpage(2)"))->isVisible());
    ok();
    EXPECT_EQ(printSettings().strPrintSelection, "31");
}

TEST_F(PrintOptionsWindowTest, NewPartitionsFromThePartitionsDialogAreAllSelected) {
    open();
    auto* frame = find<QGroupBox>(QStringLiteral("fraPartitions"));
    ASSERT_FALSE(frame->isEnabled());
    // The program's own dialog: an unattended run cancels it, and nothing changes.
    find<QPushButton>(QStringLiteral("cmdpart"))->click();
    EXPECT_FALSE(frame->isEnabled());
    printOptionsServices().partitionDialog = [](QWidget*) {
        workingChart().NumPartitions = 3;
        coreState().blnNeedsRedraw = kTrue;
    };
    find<QPushButton>(QStringLiteral("cmdpart"))->click();
    EXPECT_TRUE(frame->isEnabled());
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("txtselect"))->text(), QStringLiteral("123"));
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("optallpart"))->isChecked());
    // Changing the partitions is not yet the print's confirmation.
    EXPECT_EQ(coreState().blnNeedsRedraw, 0);
    ok();
    EXPECT_EQ(printSettings().strPrintSelection, "123");
}

TEST_F(PrintOptionsWindowTest, AnEmptySelectionWarnsAndCancelKeepsTheWindowOpen) {
    workingChart().NumPartitions = 3;
    open();
    find<QRadioButton>(QStringLiteral("optselect"))->click();
    find<QLineEdit>(QStringLiteral("txtselect"))->clear();
    // Answers for the two presses of OK in turn: Cancel goes back to the window with nothing
    // confirmed, and OK accepts the warning and prints all three partitions, stored as "123".
    ports.answers = {kAnswerCancel, kAnswerOk};
    ok();
    ASSERT_EQ(ports.boxes.size(), 1u);
    EXPECT_EQ(ports.boxes[0].buttons, kBoxOkCancel + kBoxExclamation);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(coreState().blnNeedsRedraw, 0);
    ok();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(printSettings().strPrintSelection, "123");
}

TEST_F(PrintOptionsWindowTest, TheOrientationGoesToThePrinterAndARefusalBeepsAndKeepsTheOldOne) {
    open();
    auto* orientation = find<DisplayOrientation>(QStringLiteral("DisplayOrientation1"));
    EXPECT_EQ(orientation->Orientation(), kPortrait);
    EXPECT_EQ(find<QLabel>(QStringLiteral("lblprinter"))->text(), QStringLiteral("Printer is Office laser"));
    // Landscape: the page turns, and a wide page takes no sized graph.
    printer.page = {15840, 12240};
    orientation->setOrientation(kLandscape);
    EXPECT_EQ(printer.orientation, kLandscape);
    EXPECT_EQ(appState().options.OrientCode, kLandscape);
    auto* sized = find<QCheckBox>(QStringLiteral("chksize"));
    EXPECT_FALSE(sized->isChecked());
    EXPECT_FALSE(sized->isEnabled());
    // With no sized graph the bottom is no longer derived, so its box opens for typing.
    EXPECT_TRUE(margin(2)->isEnabled());
    EXPECT_EQ(margin(2)->text(), QStringLiteral("2.5cm"));
    printer.refusedOrientation = kPortrait;
    orientation->setOrientation(kPortrait);
    EXPECT_EQ(ports.beeps, 1);
    // After the refusal the control goes back to Landscape, so the control and the stored setting
    // still agree.
    EXPECT_EQ(orientation->Orientation(), kLandscape);
    EXPECT_EQ(appState().options.OrientCode, kLandscape);
}

TEST_F(PrintOptionsWindowTest, PrintSetupSaysWhatItChangesAndShowsThePrinterChosen) {
    open();
    int setups = 0;
    bool confirm = false;
    printOptionsServices().printerSetup = [&](QWidget*) {
        ++setups;
        // The name and port change even when the setup is not confirmed, so the first click proves
        // that the window goes by the returned answer before it refreshes its labels.
        printer.name = "Hall printer";
        printer.port = "ipp://hall/printer";
        return confirm;
    };
    auto* printerName = find<QLabel>(QStringLiteral("lblprinter"));
    find<QPushButton>(QStringLiteral("cmdsetup"))->click();
    EXPECT_EQ(setups, 1);
    ASSERT_EQ(ports.boxes.size(), 1u);
    EXPECT_EQ(ports.boxes[0].buttons, kBoxInformation);
    // Not confirmed: the window keeps what it showed.
    EXPECT_EQ(printerName->text(), QStringLiteral("Printer is Office laser"));
    confirm = true;
    find<QPushButton>(QStringLiteral("cmdsetup"))->click();
    EXPECT_EQ(printerName->text(), QStringLiteral("Printer is Hall printer"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("lblport"))->text(), QStringLiteral("Port is ipp://hall/printer"));
}

TEST_F(PrintOptionsWindowTest, NoMarginLiesInsideThePrintersStrip) {
    printer.strips = {600, 600, 600, 600};
    // Below the 600-twip strip on that side, so loading the window has to raise it to 600.
    drawingState().sngPrintMargins[3] = 100;
    open();
    EXPECT_FLOAT_EQ(drawingState().sngPrintMargins[3], 600);
    margin(0)->setFocus();
    // 0.2 cm is about 113 twips, also inside the strip; a typed margin is raised to 600 when Enter
    // takes it.
    margin(0)->setText(QStringLiteral("0.2cm"));
    QTest::keyClick(margin(0), Qt::Key_Return);
    EXPECT_FLOAT_EQ(drawingState().sngPrintMargins[0], 600);
}

TEST_F(PrintOptionsWindowTest, ALoadThatFailsSaysWhyAndConfirmsNothing) {
    printer.unavailable = true;
    // Raised beforehand so that the 0 at the end shows the failed load clearing it, not merely
    // leaving it alone.
    coreState().blnNeedsRedraw = kTrue;
    // Built directly because open() expects the load to succeed and then shows the window.
    FrmPrintOpt window(printer);
    EXPECT_FALSE(window.FormLoad());
    EXPECT_EQ(ports.prompts(), std::vector<std::string>{"Printer error: no printer is available."});
    EXPECT_EQ(ports.boxes[0].buttons, kBoxExclamation);
    EXPECT_EQ(coreState().blnNeedsRedraw, 0);
}

TEST_F(PrintOptionsWindowTest, CancelFromTheModalWindowConfirmsNothing) {
    coreState().blnNeedsRedraw = kTrue;
    // Set up before the call, since ShowPrintOptions does not return until its modal window is
    // closed.
    ModalAnswer cancel(QStringLiteral("frmprintopt"), QStringLiteral("cmdcan"));
    ShowPrintOptions(nullptr);
    // Shows that the window did open and was cancelled once; the flag alone could not tell that
    // from a window that closed by itself.
    EXPECT_EQ(cancel.count(), 1);
    EXPECT_EQ(coreState().blnNeedsRedraw, 0);
}

// Regression: the window opens with the focus on the orientation control, and Enter there turned
// Portrait to Landscape and then printed. Enter presses OK from every control but the margin
// boxes (which move on to the next box), and Esc presses Cancel.
TEST_F(PrintOptionsWindowTest, EnterAsTheWindowOpensPressesOkAndLeavesTheOrientation) {
    FrmPrintOpt& w = open();
    auto* orientation = find<DisplayOrientation>(QStringLiteral("DisplayOrientation1"));
    EXPECT_EQ(w.focusWidget(), orientation);
    // The OK button, the Cancel button, and the boxes where Enter moves on instead of pressing OK.
    const DialogKeyRules rules{"cmdok", "cmdcan", {"txtmarg(0)", "txtmarg(1)", "txtmarg(2)", "txtmarg(3)"}};
    ExpectDialogKeys("FrmPrintOpt", w, rules);
    // The key checks above may have moved the focus, so it is put back where the window opens with
    // it.
    orientation->setFocus();
    EXPECT_TRUE(EnterPressesTheDefaultButton(w, rules));
    EXPECT_EQ(orientation->Orientation(), kPortrait);
    EXPECT_EQ(printer.orientation, kPortrait);
    EXPECT_EQ(coreState().blnNeedsRedraw, kTrue) << "OK asks for the print";
    // Space still turns the page.
    open();
    // The window that OK closed has been replaced, so the earlier pointer is no longer valid; for
    // the same reason Esc is sent to *dialog below and not to w.
    orientation = find<DisplayOrientation>(QStringLiteral("DisplayOrientation1"));
    QTest::keyClick(orientation, Qt::Key_Space);
    EXPECT_EQ(orientation->Orientation(), kLandscape);
    EXPECT_TRUE(EscapePressesCancel(*dialog, rules));
    EXPECT_EQ(coreState().blnNeedsRedraw, 0);
}

}  // namespace
}  // namespace vg::testing
