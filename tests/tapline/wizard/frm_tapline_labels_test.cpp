// The labels of a workbook LibreOffice made: the label filter's criteria from the marked
// column and the records it lets through to the block reader, and the pattern that shortens
// the labels, chosen in its dialog on the first label. Under Xvfb, pictures of the filter and
// titles steps and of the pattern dialog.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <memory>

#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "tapline/attachment/attachment_services.h"
#include "tapline/readers/block_reader.h"
#include "tapline/readers/workbook_source.h"
#include "tapline/wizard/frm_labels_too_long.h"
#include "tapline/wizard/frm_tapline.h"
#include "tapline/wizard/preview_model.h"
#include "tapline/workbooks/libreoffice_workbooks.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/screenshots.h"
#include "tests/support/when_shown.h"
#include "tests/tapline/attachment/tapline_test_support.h"
#include "tests/tapline/readers/block_text.h"
#include "tests/tapline/wizard/fake_connection_wizard.h"
#include "tests/tapline/wizard/wizard_test_support.h"
#include "tests/tapline/workbooks/fixture_workbooks.h"

namespace vg::tapline {
namespace {

using testing::RegisteredConn;
using Conn = testing::FakeConn<true>;

// The sheet "Week" of the workbook "Line 3": headings, then a line per day; the first column
// holds A, a and B and one empty cell.
QByteArray weekText() {
    // On the sheet the headings are row 1, A is row 2, a is row 3, B is row 4 and the empty cell
    // is in row 5. Line, Date, Diameter and Width are columns A to D. The tests below address
    // cells by these positions, so a row or column put in between shifts their numbers.
    const char* const rows[][4] = {{"Line", "Date", "Diameter", "Width"},
                                   {"A", "23 Jan 2000", "10.1", "5"},
                                   {"a", "24 Jan 2000", "10.2", "6"},
                                   {"B", "25 Jan 2000", "10.3", "7"},
                                   {"", "26 Jan 2000", "10.4", "8"}};
    QString table = QStringLiteral("<table:table table:name=\"Week\">");
    for (const auto& row : rows) {
        table += QStringLiteral("<table:table-row>");
        for (const char* cell : row) table += testing::FlatCell(QString::fromUtf8(cell));
        table += QStringLiteral("</table:table-row>");
    }
    return testing::FlatSpreadsheet(table + QStringLiteral("</table:table>"));
}

const testing::FixtureWorkbooks& lineThree() {
    static const testing::FixtureWorkbooks book(QStringLiteral("Line 3"), weekText());
    return book;
}

class FrmTaplineLabelsTest : public testing::TaplineTest {
protected:
    void SetUp() override {
        TaplineTest::SetUp();
        promptkit::resetPresetAnswers();
        promptkit::setUnattended(true);
        // The workbook source and the block reader are both installed for the whole process.
        // TearDown takes the first out and restores the second.
        InstallWorkbookSource(std::make_shared<LibreOfficeWorkbooks>());
        previousReader_ = attachmentServices().readBlock;
        attachmentServices().readBlock = ReadBlock;
        const std::string file = lineThree().path("xls");
        // The path is captured by value, so the answer given at Show depends on nothing in the
        // fixture.
        hookup_ = std::make_unique<RegisteredConn<>>("Hookup.clsConn", [file](Conn& conn) {
            conn.ExDataFileType = kSourceExcel;
            conn.ExDataFileName = file;
        });
    }
    void TearDown() override {
        hookup_.reset();
        attachmentServices().readBlock = previousReader_;
        InstallWorkbookSource(nullptr);
        promptkit::resetPresetAnswers();
        TaplineTest::TearDown();
    }

    std::unique_ptr<frmTapline> open() { return testing::OpenWizardOn(link, {900, 600}); }
    template <class W>
    static W* find(QWidget& w, const char* name) {
        return testing::FindControl<W>(w, name);
    }
    static std::vector<std::string> boxTexts() { return testing::TakeShownBoxTexts(); }
    // Keeps the order of the list, since the tests check how the criteria are sorted as well as
    // which ones there are.
    static std::vector<std::string> criteria(frmTapline& w) {
        std::vector<std::string> items;
        auto* list = find<QComboBox>(w, "cmbFilter");
        for (int i = 0; i < list->count(); ++i) items.push_back(list->itemText(i).toStdString());
        return items;
    }
    // A click on a column of the preview, as the user marks a field.
    static void clickColumn(frmTapline& w, const char* heading) { testing::ClickLine(w, heading); }
    static Long step(frmTapline& w) { return w.wizard().positions().currentStep(); }
    // Table Week, headings in row 1, labels in column B, the step after shown.
    void runToStep(frmTapline& w, Long step) {
        testing::ChooseTable(w, "Week");
        // The parameter hides the member function of the same name, hence this->step. The loop
        // stops on arrival, before the switch handles the target: a run to kStepLabels ends with
        // no label column marked, which the pattern test relies on.
        for (int guard = 0; guard < 25 && this->step(w) != step; ++guard) {
            switch (this->step(w)) {
                // The line clicked here is a row, the one with the headings, not a column.
                case kStepHeadings: testing::ClickLine(w, "1", false); break;
                case kStepLabels: clickColumn(w, "B"); break;
                // Two data columns, Diameter and Width, make sub-groups of two. The titles later
                // take their name from the first, Diameter.
                case kStepDataFields:
                    clickColumn(w, "C");
                    clickColumn(w, "D");
                    break;
                case kStepChartType: testing::Click(w, "optChartType(0)"); break;
                case kStepUpdating: testing::Click(w, "optUpdating(0)"); break;
                default: break;
            }
            testing::Click(w, "cmdNext");
        }
        ASSERT_EQ(this->step(w), step);
    }

    clsData link;

private:
    std::unique_ptr<RegisteredConn<>> hookup_;
    std::function<Value(clsData&, const std::string&, Integer)> previousReader_;
};

TEST_F(FrmTaplineLabelsTest, ScreenshotOfTheFilterAndTitlesStepsAndTheFilteredBlock) {
    auto w = open();
    runToStep(*w, kStepFilter);
    auto* preview = find<QPushButton>(*w, "cmdFilterPreview");
    auto* caption = find<QLabel>(*w, "lblFilterCaption");
    EXPECT_TRUE(criteria(*w).empty());
    EXPECT_FALSE(preview->isEnabled()) << "no column marked";
    EXPECT_EQ(caption->text().toStdString(), "Please select the column containing the filter references.");
    clickColumn(*w, "A");
    // Column A holds A, a, B and an empty cell. Ignoring case, a falls together with A, and the
    // empty cell adds no criterion.
    EXPECT_EQ(criteria(*w), (std::vector<std::string>{"A", "B"})) << "ignore case: the value met first stays";
    EXPECT_TRUE(preview->isEnabled());
    EXPECT_EQ(caption->text().toStdString(), "Please select the &criteria for the filter.");
    // The box starts ticked, so this click turns case-minding on and the list is built anew. By
    // character code A is 65, B is 66 and a is 97, which puts a last.
    testing::Click(*w, "chkFilter_IgnoreCase");
    EXPECT_EQ(criteria(*w), (std::vector<std::string>{"A", "B", "a"})) << "character codes: capitals first";
    auto* list = find<QComboBox>(*w, "cmbFilter");
    list->setFocus();
    // Ctrl+A selects the text already in the box, so the typed letter replaces it.
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(list, QStringLiteral("a"));  // the criterion typed
    testing::Click(*w, "cmdFilterPreview");
    // The grid counts the heading row, so the record of a is in row 3 and that of B in row 4. Only
    // the first may carry the passing colour.
    EXPECT_EQ(w->wizard().grid.colourAt(3, 2), 7) << "the record of a is shown passing";
    EXPECT_NE(w->wizard().grid.colourAt(4, 2), 7) << "nor the record of B";
    EXPECT_EQ(w->wizard().CountMarks(), 1) << "the preview keeps the mark";
    vg::testing::SaveScreenshot(*w, "wizard_filter_step");
    testing::Click(*w, "cmdNext");
    // Leaving the step with Next stores the filter as four parts parted by tabs, beginning with
    // the marked column A and the typed criterion a. The column letter and the value differ only
    // in case here, so their order matters.
    EXPECT_EQ(link.ExDatastrFilterInformation, "A\ta\t1\t0");
    ASSERT_EQ(step(*w), kStepTitles);
    // Ticking the box adds the criterion to the sample title. It is clicked again after the
    // picture, so the titles checked after Finish end at Diameter.
    testing::Click(*w, "chkName_Filter");
    EXPECT_EQ(find<QLabel>(*w, "lblNameSampleTitle")->text().toStdString(), "Line 3 - Week - Diameter - a");
    vg::testing::SaveScreenshot(*w, "wizard_titles_step");
    testing::Click(*w, "chkName_Filter");
    for (int guard = 0; guard < 3 && step(*w) != kStepReady; ++guard) testing::Click(*w, "cmdNext");
    testing::Click(*w, "cmdFinish");
    ASSERT_TRUE(w->wizard().blnFinished);
    EXPECT_EQ(link.Title[0], "Line 3 - Week - Diameter (Means)");
    EXPECT_EQ(link.Title[1], "Line 3 - Week - Diameter (Ranges)");
    EXPECT_EQ(link.HAxis, "Date");
    // One record comes back: 3 matches the sheet row of a, then come its date, its Diameter 10.2,
    // its Width 6 and the value of the filter column. A filter that ignored case would let the
    // record of A through as well.
    const Value block = link.GetArray("", 0);
    ASSERT_FALSE(link.cancelled());
    // Only the record of a passes the exact, case-minding filter.
    EXPECT_EQ(testing::blockText(block), "3 | 24 Jan 2000 | 10.2 | 6 | a");
}

TEST_F(FrmTaplineLabelsTest, ScreenshotOfThePatternDialogThatShortensTheLabels) {
    auto w = open();
    runToStep(*w, kStepLabels);
    auto* pattern = find<QPushButton>(*w, "cmdPattern");
    EXPECT_TRUE(pattern->isVisible());
    // Takes and drops any box texts left from the run so far, so that the next check sees only the
    // message this click brings up.
    boxTexts();
    testing::Click(*w, "cmdPattern");
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Please select the label field first."}));
    clickColumn(*w, "B");
    std::string preview;
    // Arranged before the click that opens the dialog, since the handler has to act while the
    // dialog is up and press its OK. It fills `preview`, which is therefore checked only after the
    // click has returned.
    vg::testing::whenShown("frmLabelsTooLong", [&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle().toStdString(), "Filter for Labels");
        // The first label, "23 Jan 2000", has eleven characters, numbered 0 to 10, and with no
        // pattern stored each one is kept.
        for (int i = 0; i < 11; ++i)
            EXPECT_TRUE(dialog->findChild<QCheckBox*>(QStringLiteral("optChars(%1)").arg(i))->isChecked()) << i;
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lblChars(7)"))->text().toStdString(), "2");
        // Characters 7 and 8 are the "20" of 2000. Without them the label reads "23 Jan 00", and
        // the pattern has seven X, two spaces and two X: one place per character, X for kept and a
        // space for dropped.
        for (int i : {7, 8}) dialog->findChild<QCheckBox*>(QStringLiteral("optChars(%1)").arg(i))->click();
        preview = dialog->findChild<QLabel*>(QStringLiteral("lblPreview"))->text().toStdString();
        vg::testing::SaveScreenshot(*dialog, "labels_pattern_dialog");
        dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    testing::Click(*w, "cmdPattern");
    EXPECT_EQ(preview, "Preview: 23 Jan 00");
    EXPECT_EQ(link.ExDataLabelFilter, "XXXXXXX  XX");
    EXPECT_EQ(w->wizard().CountMarks(), 1) << "the marks stay";
    // Opened again it shows the pattern; Cancel leaves it.
    vg::testing::whenShown("frmLabelsTooLong", [&](QWidget* dialog) {
        EXPECT_FALSE(dialog->findChild<QCheckBox*>(QStringLiteral("optChars(8)"))->isChecked());
        EXPECT_TRUE(dialog->findChild<QCheckBox*>(QStringLiteral("optChars(9)"))->isChecked());
        dialog->findChild<QCheckBox*>(QStringLiteral("optChars(0)"))->click();
        // This button is the dialog's Cancel. The first box was changed just before, so a pattern
        // that now began with a space would mean the change had been stored.
        dialog->findChild<QPushButton*>(QStringLiteral("cmdDefault"))->click();
    });
    testing::Click(*w, "cmdPattern");
    EXPECT_EQ(link.ExDataLabelFilter, "XXXXXXX  XX");
}

TEST(FrmLabelsTooLong, ALongLabelTakesFifteenCharactersAndRefusesASixteenth) {
    clsData link;
    frmLabelsTooLong dialog;
    // The dialog holds a plain pointer to the link, so the link is declared first and outlives it.
    // The pointer and the label in "tag" are both set before show().
    dialog.clsD = &link;
    dialog.setProperty("tag", QStringLiteral("Batch 0042 of line 7"));  // twenty characters
    dialog.show();
    const auto box = [&](int i) { return dialog.findChild<QCheckBox*>(QStringLiteral("optChars(%1)").arg(i)); };
    int ticked = 0;
    for (int i = 0; i < 20; ++i) ticked += box(i)->isChecked() ? 1 : 0;
    // Characters 0 to 14, "Batch 0042 of l", start ticked, which uses up the limit of fifteen.
    EXPECT_EQ(ticked, 15);
    EXPECT_FALSE(box(15)->isChecked());
    box(17)->click();
    EXPECT_FALSE(box(17)->isChecked()) << "a sixteenth is refused";
    // Dropping the B brings the count to fourteen, so the e at 17 now fits and the preview becomes
    // "atch 0042 of le".
    box(0)->click();
    box(17)->click();
    EXPECT_TRUE(box(17)->isChecked()) << "after one is given up";
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblPreview"))->text().toStdString(),
              "Preview: atch 0042 of le");
    const QCheckBox* last = box(19);
    EXPECT_LE(last->geometry().right(), dialog.width()) << "the dialog widens to hold every box";
    dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    // Twenty places for twenty characters: 0 is dropped, 1 to 14 are kept, 15 and 16 dropped, 17
    // kept, 18 and 19 dropped.
    EXPECT_EQ(link.ExDataLabelFilter, " XXXXXXXXXXXXXX  X  ");
}

// With a label of 300 characters the dialog grew 5,693 pixels wide, its title and its buttons off
// the screen: it stays on the screen now, and its row of characters scrolls.
TEST(FrmLabelsTooLong, ALabelLongerThanTheScreenScrollsAndTheDialogStaysOnTheScreen) {
    clsData link;
    frmLabelsTooLong dialog;
    dialog.clsD = &link;
    dialog.setProperty("tag", QString(300, QLatin1Char('x')));
    dialog.show();
    // Qt gives keyboard focus only inside the active window, and the scrolling checked below
    // depends on focus. Processing the events lets the layout settle before any geometry is read.
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // frameGeometry takes in the title bar and borders, which rect() would leave out.
    EXPECT_TRUE(screen.contains(dialog.frameGeometry())) << dialog.frameGeometry().width() << " wide";
    for (const char* name : {"cmdOK", "cmdDefault", "lblPreview"}) {
        auto* control = dialog.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_TRUE(dialog.rect().contains(control->geometry())) << name;
    }
    // The last box is reached: given the focus, it is scrolled into sight and can be ticked.
    auto* last = dialog.findChild<QCheckBox*>(QStringLiteral("optChars(299)"));
    ASSERT_NE(last, nullptr);
    last->setFocus();
    QApplication::processEvents();
    // geometry() would give the box's place within its own parent, which scrolls. mapTo turns it
    // into the dialog's coordinates, so the check tells whether the box is really in sight.
    const QRect shown(last->mapTo(&dialog, QPoint(0, 0)), last->size());
    EXPECT_TRUE(dialog.rect().contains(shown)) << shown.x();
    EXPECT_FALSE(last->isChecked());
    // Fifteen boxes are ticked from the start, so the first is given up before the last can be
    // taken.
    QTest::mouseClick(dialog.findChild<QCheckBox*>(QStringLiteral("optChars(0)")), Qt::LeftButton);
    // Aims near the left edge, at the tick square: a QCheckBox toggles only when the click lands
    // on its square or its text.
    QTest::mouseClick(last, Qt::LeftButton, {}, QPoint(4, last->height() / 2));
    EXPECT_TRUE(last->isChecked());
    vg::testing::SaveScreenshot(dialog, "labels_pattern_dialog_300_characters");
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    ASSERT_EQ(link.ExDataLabelFilter.size(), 300u);
    // Place 0 was given up and place 1 kept, so the pattern starts with a space and an X. The X at
    // its end is the box that had to be scrolled to.
    EXPECT_EQ(link.ExDataLabelFilter.substr(0, 2), " X");
    EXPECT_EQ(link.ExDataLabelFilter.back(), 'X');
}

TEST(FrmLabelsTooLong, EnterPressesOkAndEscCancels) {
    clsData link;
    // The entry gives the dialog's name, a function that builds it, and the two buttons meant for
    // Enter and Esc, in that order.
    vg::testing::ExpectKeysOfEveryDialog({{"frmLabelsTooLong",
                                           [&link] {
                                               auto dialog = std::make_unique<frmLabelsTooLong>();
                                               // OK writes the pattern into the link, so the dialog
                                               // needs one even though this test reads nothing back
                                               // from it.
                                               dialog->clsD = &link;
                                               dialog->setProperty("tag", QStringLiteral("Batch 0042 of line 7"));
                                               return dialog;
                                           },
                                           {"cmdOK", "cmdDefault"}}});
}

}  // namespace
}  // namespace vg::tapline
