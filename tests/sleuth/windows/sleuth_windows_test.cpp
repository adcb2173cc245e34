// The report and options windows, driven by their controls' names.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <memory>

#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "sleuth/logic/diagnosis_settings.h"
#include "sleuth/windows/frm_display.h"
#include "sleuth/windows/frm_options.h"
#include "tests/sleuth/logic/sleuth_fixture.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/when_shown.h"

namespace vg::sleuth {
namespace {

using testing::ChartObject;
using testing::FreshSettings;

// With SLEUTH_SHOTS set, each window is saved there as a picture to look at.
void saveShot(QWidget& window, const char* name) {
    // Without the variable nothing is drawn or written, so ordinary runs leave no pictures behind.
    const char* folder = std::getenv("SLEUTH_SHOTS");
    if (folder == nullptr) return;
    window.grab().save(QString::fromUtf8(folder) + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// Finds a control by type and object name at any depth, so one on a tab page is reached from the
// window itself. The name goes into the failure message, since the pointer alone would not tell
// which control was missing.
template <typename W>
W* child(QWidget& window, const char* name) {
    W* found = window.findChild<W*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Each test gets its own fixture object, so the settings are empty before the test makes its first
// window. The preset answers and the list of shown boxes outlive a test and are cleared here, or
// one test's boxes would be counted in the next.
class SleuthWindowsTest : public ::testing::Test {
protected:
    FreshSettings settings;
    void SetUp() override {
        promptkit::clearPresetAnswers();
        promptkit::clearShownBoxes();
    }
    static std::string stored(const char* section, const char* key) {
        // The fallback text tells a key that was never saved from one saved as empty.
        return GetSetting(kSleuthApplication, section, key, "(none)");
    }
};

TEST_F(SleuthWindowsTest, TheReportWindowShowsCopiesAndDiagnosesFromTheStart) {
    // The lines follow from the values. Their mean is 13.2 and the mean of their nine moving
    // ranges is 47 / 9 = 5.22, so the limits are 13.2 + 2.66 * 5.22 = 27.09 and 13.2 - 2.66 * 5.22
    // = -0.69, and the range's UCL is 3.267 * 5.22 = 17.06. Only the ninth value, 30, lies above
    // its UCL.
    ChartObject chart({10, 12, 11, 13, 12, 11, 10, 12, 30, 11}, {27.09f, 13.2f, -0.69f}, {17.06f, 5.22f, 0});
    DiagnosisSession session(chart.object);
    FrmDisplay window(session);
    window.show();
    saveShot(window, "report");
    auto* text = child<QPlainTextEdit>(window, "txtDiagnose");
    const QString first = text->toPlainText();
    EXPECT_TRUE(first.contains(QStringLiteral("Point 9 (9) is ABOVE or ON the UPPER CONTROL LIMIT")));
    EXPECT_TRUE(first.contains(QStringLiteral("End of Data Reached")));
    // The cursor stays at the top, so a long report opens at its first line.
    EXPECT_EQ(text->textCursor().position(), 0);
    // Places count from 0, so 10 is one past the last of the ten values: the next report starts
    // beyond the data.
    EXPECT_EQ(chart.object.NextHAxLToDiagnose, 10);

    // Other text goes in first, so that what is read back can only have come from the button.
    QApplication::clipboard()->setText(QStringLiteral("something else"));
    QTest::mouseClick(child<QPushButton>(window, "cmdCopy"), Qt::LeftButton);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("Diagnostics report\r\nStarting at 1 (Place number 1)")));
    // The clipboard text ends its lines with CR LF and the box with LF alone; equal counts show
    // that no line was lost or doubled.
    EXPECT_EQ(copied.count(QStringLiteral("\r\n")), first.count(QLatin1Char('\n')));

    // A second report from where the first stopped has nothing to say; From Start has again.
    window.GetDiagnosis();
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("therefore nothing to report.")));
    QTest::mouseClick(child<QPushButton>(window, "cmdDiagnoseFromStart"), Qt::LeftButton);
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Point 9 (9) is ABOVE or ON the UPPER CONTROL LIMIT")));

    QTest::mouseClick(child<QPushButton>(window, "cmdClose"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(SleuthWindowsTest, OptionsOpenWithTheDefaultsAndTheTabsShowTheSdNote) {
    FrmOptions window;
    window.show();
    saveShot(window, "options_common");
    EXPECT_TRUE(child<QCheckBox>(window, "chkAboveUCL")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(window, "chkEitherSideMeanForMR")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(window, "chkZigZag")->isChecked());
    EXPECT_EQ(child<QLineEdit>(window, "txtNumSigEitherSideCentre")->text(), QStringLiteral("8"));
    EXPECT_EQ(child<QLineEdit>(window, "txtNumSigZigZag")->text(), QStringLiteral("7"));
    auto* note = child<QLabel>(window, "lblWhatIsSD");
    auto* tabs = child<QTabWidget>(window, "tbsLookFor");
    EXPECT_FALSE(note->isVisible());
    const char* const shots[] = {"options_common", "options_patterns", "options_levels", "options_advanced"};
    // The window opens on tab 0, so that tab comes last: the note must also disappear again on the
    // way back. Its visibility can be tested only because the window is shown.
    for (int tab : {1, 2, 3, 0}) {
        tabs->setCurrentIndex(tab);
        EXPECT_EQ(note->isVisible(), tab != 0) << tab;
        saveShot(window, shots[tab]);
    }
    // A zigzag option's picture follows its box.
    auto* about = child<QCheckBox>(window, "chkZigZagAboutCentre");
    auto* pictures = child<QStackedWidget>(window, "imgZigZagWithMeanPair");
    // The current page of the stack is read, not its visibility, because tab 0 is open here and
    // the picture need not be on it.
    EXPECT_EQ(pictures->currentWidget()->objectName(), QStringLiteral("imgZigZagWithMean"));
    about->setChecked(false);
    EXPECT_EQ(pictures->currentWidget()->objectName(), QStringLiteral("imgZigZagWithoutMean"));
}

// Replaces a number box's text as the user does: select it all and type.
void typeInto(QLineEdit* box, const QString& text) {
    // Key events take the path of real typing, which setText would bypass. They are sent straight
    // to the box, so it need not be on the open tab.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

TEST_F(SleuthWindowsTest, OkRefusesANumberThatIsNoRunLengthSaysWhyAndShowsItsTab) {
    FrmOptions window;
    window.show();
    auto* oneSide = child<QLineEdit>(window, "txtNumSigEitherSideCentre");
    auto* trend = child<QLineEdit>(window, "txtNumSigIncDec");
    struct Case {
        const char* oneSide;
        const char* trend;
        int tab;
        const char* message;
    };
    // The first row has two bad numbers and expects the trend's message and tab, so the trend is
    // checked before the one-side count. The other rows have a good trend and reach the one-side
    // box. 40000 is a number but exceeds 32767, the largest Basic Integer.
    const Case cases[] = {
        {"abc", "0", 1, "Please enter a number of at least 1 for the number of significant places"},
        {"abc", "6", 0, "Please enter a valid number for the number of significant places"},
        {"40000", "6", 0, "Please enter a number of at most 32767 for the number of significant places"},
    };
    for (const Case& c : cases) {
        promptkit::clearShownBoxes();
        // Tab 2 is none of the expected tabs, so the refusal itself must have changed the page.
        child<QTabWidget>(window, "tbsLookFor")->setCurrentIndex(2);
        typeInto(oneSide, QString::fromLatin1(c.oneSide));
        typeInto(trend, QString::fromLatin1(c.trend));
        // The answer has to be waiting before the click, because the box opens and is answered
        // while the click is still being handled.
        promptkit::queuePresetAnswer(promptkit::PresetAnswer::pressDefault());
        QTest::mouseClick(child<QPushButton>(window, "cmdOk"), Qt::LeftButton);
        // This one is an ASSERT because the next line reads the first box.
        ASSERT_EQ(promptkit::shownBoxes().size(), 1u) << c.oneSide << " " << c.trend;
        EXPECT_EQ(promptkit::shownBoxes()[0].text.rfind(c.message, 0), 0u) << promptkit::shownBoxes()[0].text;
        EXPECT_EQ(child<QTabWidget>(window, "tbsLookFor")->currentIndex(), c.tab) << c.oneSide << " " << c.trend;
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.blnCancel);
        // Both sections must still be empty: every number is checked before anything is saved, so
        // a refusal leaves no half-written settings.
        EXPECT_TRUE(GetAllSettings(kSleuthApplication, kCheckForSection).empty());
        EXPECT_TRUE(GetAllSettings(kSleuthApplication, kSignificancesSection).empty());
    }
    saveShot(window, "options-refused");

    // Mended, OK saves every key with the boxes' texts; a run length the rules round is taken.
    typeInto(oneSide, QStringLiteral("7.5"));
    typeInto(trend, QStringLiteral("0"));
    QTest::mouseClick(child<QToolButton>(window, "updNumSigIncDecUp"), Qt::LeftButton);
    EXPECT_EQ(trend->text(), QStringLiteral("2")) << "stepped up to the least";
    typeInto(trend, QStringLiteral("1"));
    // The click goes near the left edge, onto the check mark, since the middle of a wide check box
    // can lie beyond its label, where clicks do nothing.
    QTest::mouseClick(child<QCheckBox>(window, "chkExtremeSwitch"), Qt::LeftButton, {}, QPoint(5, 5));
    promptkit::clearShownBoxes();
    promptkit::queuePresetAnswer(promptkit::PresetAnswer::pressDefault());  // should a box come after all
    QTest::mouseClick(child<QPushButton>(window, "cmdOk"), Qt::LeftButton);
    EXPECT_TRUE(promptkit::shownBoxes().empty());
    EXPECT_FALSE(window.blnCancel);
    EXPECT_EQ(stored(kSignificancesSection, "AllAboveBelowMean"), "7.5");
    EXPECT_EQ(stored(kSignificancesSection, "AllIncreasingOrDecreasing"), "1");
    // -1 is Basic's True.
    EXPECT_EQ(stored(kCheckForSection, "DiagnoseForExtremeSwitch"), "-1");
    // The sections were empty until now, so the 21 keys show that OK writes every option, not only
    // the changed ones.
    EXPECT_EQ(GetAllSettings(kSleuthApplication, kCheckForSection).size() +
                  GetAllSettings(kSleuthApplication, kSignificancesSection).size(),
              21u);
}

TEST_F(SleuthWindowsTest, DefaultsRemovesBothSectionsAndCancelSavesNothing) {
    // Both values differ from the defaults (unchecked and 7), and they are saved before the window
    // exists, so the boxes can show them only by reading the store.
    SaveSetting(kSleuthApplication, kCheckForSection, "DiagnoseForZigZag", "-1");
    SaveSetting(kSleuthApplication, kSignificancesSection, "ZigZagRepeats", "4");
    {
        FrmOptions window;
        window.show();
        EXPECT_TRUE(child<QCheckBox>(window, "chkZigZag")->isChecked());
        EXPECT_EQ(child<QLineEdit>(window, "txtNumSigZigZag")->text(), QStringLiteral("4"));
        // Without a change in the window, Cancel would have nothing to discard and the check below
        // would prove nothing.
        child<QCheckBox>(window, "chkZigZag")->setChecked(false);
        QTest::mouseClick(child<QPushButton>(window, "cmdCancel"), Qt::LeftButton);
        EXPECT_TRUE(window.blnCancel);
        EXPECT_EQ(stored(kCheckForSection, "DiagnoseForZigZag"), "-1");
    }
    FrmOptions window;
    window.show();
    QTest::mouseClick(child<QPushButton>(window, "cmdDefaults"), Qt::LeftButton);
    // Defaults closes the window with blnCancel still true, as Cancel does, though it has changed
    // the store. It removes the keys instead of writing default values.
    EXPECT_TRUE(window.blnCancel);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(GetAllSettings(kSleuthApplication, kCheckForSection).empty());
    EXPECT_TRUE(GetAllSettings(kSleuthApplication, kSignificancesSection).empty());
}

TEST_F(SleuthWindowsTest, OptionsConfirmedRemakeTheReportAndCancelledOnesDoNot) {
    ChartObject chart({10, 12, 11, 13, 12, 11, 10, 12, 30, 11}, {27.09f, 13.2f, -0.69f}, {17.06f, 5.22f, 0});
    DiagnosisSession session(chart.object);
    FrmDisplay window(session);
    window.show();
    auto* text = child<QPlainTextEdit>(window, "txtDiagnose");
    QTest::mouseClick(child<QPushButton>(window, "cmdDiagnoseFromStart"), Qt::LeftButton);

    // Cancel: the report stays as it was.
    text->setPlainText(QStringLiteral("kept"));
    ::vg::testing::whenShown(
        "frmOptions", [](QWidget* options) { options->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click(); });
    // The click returns only once the options window has closed, so the step that presses its
    // button is set up beforehand.
    QTest::mouseClick(child<QPushButton>(window, "cmdOptions"), Qt::LeftButton);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("kept"));

    // OK without the above-UCL test: the report is made again, from where the last one stopped.
    chart.object.NextHAxLToDiagnose = 0;
    ::vg::testing::whenShown("frmOptions", [](QWidget* options) {
        options->findChild<QCheckBox*>(QStringLiteral("chkAboveUCL"))->setChecked(false);
        options->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    });
    QTest::mouseClick(child<QPushButton>(window, "cmdOptions"), Qt::LeftButton);
    const QString remade = text->toPlainText();
    // The first eight values, 10 to 13, all lie below the centre of 13.2, which just reaches the
    // default run length of 8.
    EXPECT_TRUE(remade.contains(QStringLiteral("8 consecutive points were found to be BELOW"))) << remade.toStdString();
    // The moving ranges 18 and 19, on either side of the value 30, exceed 17.06. A third match
    // would be the point 30 itself, whose test is now off.
    EXPECT_EQ(remade.count(QStringLiteral("is ABOVE or ON the UPPER CONTROL LIMIT")), 2)
        << "only the moving range's, whose test has a flag of its own";
}

TEST_F(SleuthWindowsTest, TheReportWindowKeepsItsTextBoxAtLeast900TwipsSquare) {
    ChartObject chart({10, 12});
    DiagnosisSession session(chart.object);
    FrmDisplay window(session);
    window.show();
    window.resize(20, 20);
    // Pending resize and layout events must be handled before the sizes are read.
    QApplication::processEvents();
    auto* text = child<QPlainTextEdit>(window, "txtDiagnose");
    // At 15 twips to the pixel, 900 twips are 60 pixels, three times the size asked of the window.
    EXPECT_GE(text->width(), 60);
    EXPECT_GE(text->height(), 60);
    EXPECT_GT(child<QPushButton>(window, "cmdClose")->y(), text->y() + text->height());
}

TEST_F(SleuthWindowsTest, AboutGivesTheVersion) {
    FrmOptions window;
    window.show();
    promptkit::queuePresetAnswer(promptkit::PresetAnswer::pressDefault());
    window.findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    ASSERT_EQ(promptkit::shownBoxes().size(), 1u);
    EXPECT_EQ(promptkit::shownBoxes()[0].text, "Varigram Diagnosis program version 3.6.120");
}

// The report's Close is its default and cancel button, Enter in the report itself
// is the report's; the options take Enter for OK and Esc for Cancel on every page.
TEST_F(SleuthWindowsTest, EnterAndEscPressCloseOrOkAndCancel) {
    ChartObject chart({10, 12, 11, 13, 12, 11, 10, 12, 30, 11}, {27.09f, 13.2f, -0.69f}, {17.06f, 5.22f, 0});
    DiagnosisSession session(chart.object);
    // Each entry holds a window's name, a function that makes it, and the buttons that Enter and
    // Esc must press, in that order.
    std::vector<vg::testing::KeyedDialog> dialogs = {
        {"FrmDisplay", [&] { return std::make_unique<FrmDisplay>(session); }, {"cmdClose", "cmdClose"}}};
    // page is captured by value because the makers run after the loop has ended. Each sets its
    // page before handing the window over, so the keys are tried with that page open.
    for (int page = 0; page < 3; ++page)
        dialogs.push_back({"FrmOptions",
                           [page] {
                               auto options = std::make_unique<FrmOptions>();
                               options->findChild<QTabWidget*>()->setCurrentIndex(page);
                               return options;
                           },
                           {"cmdOk", "cmdCancel"}});
    vg::testing::ExpectKeysOfEveryDialog(dialogs);
}

}  // namespace
}  // namespace vg::sleuth
