// The copy size dialog (its bars kept equal or not, its picture, OK and Cancel) and the text
// report window (its caption, the text as edited put on the clipboard, a window made too small)
// on the offscreen platform. Under Xvfb another program (xclip) reads the report back from the
// clipboard, and the windows are pictured into $VG_SCREENSHOT_DIR.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "platform/shell/program_start.h"
#include "promptkit/preset_answers.h"
#include "tests/support/dialog_keys.h"
#include "tests/varigram/printing/print_checks.h"
#include "varigram/model/core_state.h"
#include "varigram/options/program_state.h"
#include "varigram/printing/frm_text_report.h"
#include "varigram/printing/frmgrpsiz.h"

namespace vg::testing {
namespace {

bool onADisplay() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

template <class T>
T* child(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// ---- Copy Sized ------------------------------------------------------------------------------

class CopySizeDialogTest : public ::testing::Test {
protected:
    CopySizeDialogTest() {
        resetCoreState();
        ProgramOptions& o = appState().options;
        o = ProgramOptions{};
        o.GraphCopyPercentX = o.GraphCopyPercentY = 80;
        o.GraphCopyMinPercent = 50;
        o.GraphCopyMaxPercent = 200;
        o.GraphCopyKeepDimension = true;
        o.GraphCopyAdjustFontSize = true;
        coreState().blnNeedsRedraw = 0;
        dialog = std::make_unique<FrmGrpSiz>();
        dialog->show();
        QApplication::processEvents();
    }
    ~CopySizeDialogTest() override {
        dialog.reset();
        appState().options = ProgramOptions{};
    }
    QScrollBar* bar(const char* name) { return child<QScrollBar>(*dialog, name); }
    QString label() { return child<QLabel>(*dialog, "lblpercent")->text(); }
    QRect shape(const char* name) { return child<QFrame>(*dialog, name)->geometry(); }

    std::unique_ptr<FrmGrpSiz> dialog;
};

TEST_F(CopySizeDialogTest, TheBarsStartFromTheSettingsWithinTheirRange) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Copy Sized"));
    for (const char* name : {"HScroll1", "VScroll1"}) {
        EXPECT_EQ(bar(name)->minimum(), 50);
        EXPECT_EQ(bar(name)->maximum(), 200);
        EXPECT_EQ(bar(name)->value(), 80);
    }
    EXPECT_EQ(label(), QStringLiteral("80x80 %"));
    EXPECT_TRUE(child<QCheckBox>(*dialog, "chkkeep")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*dialog, "chkAdjustFont")->isChecked());
}

TEST_F(CopySizeDialogTest, WithTheDimensionsKeptEitherBarMovesTheOther) {
    bar("HScroll1")->setValue(120);
    EXPECT_EQ(bar("VScroll1")->value(), 120);
    EXPECT_EQ(label(), QStringLiteral("120x120 %"));
    bar("VScroll1")->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(bar("HScroll1")->value(), 110);
    EXPECT_EQ(label(), QStringLiteral("110x110 %"));
}

TEST_F(CopySizeDialogTest, ClearedTheBarsMoveAloneAndTheTickEitherWayEvensThemOnce) {
    auto* keep = child<QCheckBox>(*dialog, "chkkeep");
    keep->click();
    EXPECT_EQ(bar("VScroll1")->value(), 80);
    bar("HScroll1")->setValue(150);
    bar("VScroll1")->setValue(60);
    EXPECT_EQ(label(), QStringLiteral("150x60 %"));
    keep->click();
    EXPECT_EQ(bar("VScroll1")->value(), 150);
    keep->click();
    bar("HScroll1")->setValue(90);
    EXPECT_EQ(label(), QStringLiteral("90x150 %"));
    keep->click();
    EXPECT_EQ(label(), QStringLiteral("90x90 %"));
}

TEST_F(CopySizeDialogTest, ThePictureShowsTheSizeAgainstOneAndTwoHundredPercent) {
    const QRect big = shape("shpbig");
    bar("HScroll1")->setValue(200);
    // 30 twips (two pixels) short of the 200 % frame, and centred in it.
    QRect size = shape("shpsize");
    EXPECT_EQ(size.size(), big.size() - QSize(2, 2));
    EXPECT_EQ(size.center(), big.center());
    bar("HScroll1")->setValue(100);
    size = shape("shpsize");
    EXPECT_EQ(size.size(), big.size() / 2 - QSize(1, 1));
    EXPECT_EQ(shape("shpnorm").size(), big.size() / 2);
    EXPECT_LE((shape("shpnorm").center() - big.center()).manhattanLength(), 1);
}

TEST_F(CopySizeDialogTest, CancelKeepsNothingAndOkKeepsTheChoice) {
    bar("HScroll1")->setValue(150);
    child<QCheckBox>(*dialog, "chkAdjustFont")->click();
    child<QPushButton>(*dialog, "cmdcan")->click();
    EXPECT_EQ(appState().options.GraphCopyPercentX, 80);
    EXPECT_TRUE(appState().options.GraphCopyAdjustFontSize);
    EXPECT_EQ(coreState().blnNeedsRedraw, 0);

    dialog = std::make_unique<FrmGrpSiz>();
    dialog->show();
    child<QCheckBox>(*dialog, "chkkeep")->click();
    bar("HScroll1")->setValue(150);
    bar("VScroll1")->setValue(60);
    child<QCheckBox>(*dialog, "chkAdjustFont")->click();
    child<QPushButton>(*dialog, "cmdok")->click();
    const ProgramOptions& o = appState().options;
    EXPECT_EQ(o.GraphCopyPercentX, 150);
    EXPECT_EQ(o.GraphCopyPercentY, 60);
    EXPECT_FALSE(o.GraphCopyKeepDimension);
    EXPECT_FALSE(o.GraphCopyAdjustFontSize);
    EXPECT_EQ(coreState().blnNeedsRedraw, kTrue);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

// ---- The text report window --------------------------------------------------------------------

const char* const kReport = "Trend Report for Line 3\r\nSplit at Day 1\tTrend NOT Significant\r\n\r\nNotes\r\n";

class TextReportTest : public ::testing::Test {
protected:
    FrmTextReport& open(const std::string& caption) {
        report = std::make_unique<FrmTextReport>();
        report->strCaption = caption;
        report->strInitialText = kReport;
        report->FormLoad();
        report->show();
        QApplication::processEvents();
        return *report;
    }
    QPlainTextEdit* text() { return child<QPlainTextEdit>(*report, "txtReport"); }
    void copy() { child<QPushButton>(*report, "cmdCopy")->click(); }

    std::unique_ptr<FrmTextReport> report;
};

TEST_F(TextReportTest, TheCaptionIsTheCallersOrReport) {
    EXPECT_EQ(open("Trend Report").windowTitle(), QStringLiteral("Trend Report"));
    EXPECT_EQ(open("").windowTitle(), QStringLiteral("Report"));
    EXPECT_EQ(child<QPushButton>(*report, "cmdCopy")->text(), QStringLiteral("&Copy to Clipboard"));
    EXPECT_EQ(child<QPushButton>(*report, "OKButton")->text(), QStringLiteral("Close"));
}

TEST_F(TextReportTest, CopyPutsTheTextAsItStandsOnTheClipboardEditsIncluded) {
    open("Trend Report");
    EXPECT_EQ(text()->textCursor().position(), 0);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), kReport);
    text()->setFocus();
    QTest::keyClicks(text(), QStringLiteral("Checked: "));
    copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), std::string("Checked: ") + kReport);
    child<QPushButton>(*report, "OKButton")->click();
    EXPECT_FALSE(report->isVisible());
}

TEST_F(TextReportTest, AWindowMadeSmallerThanItsButtonsStillWorks) {
    open("Trend Report");
    report->resize(20, 20);
    QApplication::processEvents();
    copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), kReport);
}

TEST_F(TextReportTest, NothingIsShownInAnUnattendedRun) {
    promptkit::setUnattended(true);
    FrmTextReport unattended;
    unattended.strInitialText = kReport;
    unattended.ShowReport();
    promptkit::setUnattended(false);
    EXPECT_FALSE(unattended.isVisible());
    EXPECT_EQ(unattended.ReportText(), kReport);
}

// ---- Under Xvfb: the clipboard read by another program, and the windows pictured -----------

TEST_F(TextReportTest, UnderXAnotherProgramReadsTheReportFromTheClipboard) {
    if (!onADisplay() || !FindProgram("xclip")) GTEST_SKIP() << "needs an X display and xclip (the Xvfb run)";
    open("Trend Report");
    copy();
    EXPECT_EQ(readClipboardThroughXclip().toStdString(), kReport);
    EXPECT_TRUE(report->grab().save(screenshotFolder() + QStringLiteral("/text-report.png")));
}

TEST_F(CopySizeDialogTest, ScreenshotAtOneHundredAndTwentyPercent) {
    if (!onADisplay()) GTEST_SKIP() << "needs an X display (the Xvfb run)";
    bar("HScroll1")->setValue(120);
    QApplication::processEvents();
    EXPECT_TRUE(dialog->grab().save(screenshotFolder() + QStringLiteral("/copy-sized-120.png")));
    child<QCheckBox>(*dialog, "chkkeep")->click();
    bar("VScroll1")->setValue(55);
    QApplication::processEvents();
    EXPECT_TRUE(dialog->grab().save(screenshotFolder() + QStringLiteral("/copy-sized-120x55.png")));
}

TEST_F(CopySizeDialogTest, EnterPressesOkAndEscCancels) {
    ExpectKeysOfEveryDialog({{"FrmGrpSiz", [] { return std::make_unique<FrmGrpSiz>(); }, {"cmdok", "cmdcan"}}});
}

// Enter and Esc press Close; Enter in the report itself is its own.
TEST_F(TextReportTest, EnterAndEscPressClose) {
    ExpectKeysOfEveryDialog({{"FrmTextReport",
                              [] {
                                  auto shown = std::make_unique<FrmTextReport>();
                                  shown->strCaption = "Trend Report";
                                  shown->strInitialText = kReport;
                                  shown->FormLoad();
                                  return shown;
                              },
                              {"OKButton", "OKButton"}}});
}

}  // namespace
}  // namespace vg::testing
