// The colours and fonts dialog and its choosers on Qt: the preview in the chart's colours, the
// hot spots with their pressed look, the statistics colour, Restore, the scheme files and OK.
// Under Xvfb the screenshot test saves the dialog before and after a colour change.
#include "varigram/chartdialogs/colours_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/painter_drawing.h"
#include "promptkit/preset_answers.h"
#include "tests/support/when_shown.h"
#include "tests/varigram/dataentry/dataentry_fixture.h"
#include "varigram/chartdialogs/chart_dialog_openers.h"
#include "varigram/chartdialogs/choosers.h"
#include "varigram/chartdialogs/colour_preview.h"
#include "varigram/chartdialogs/logic/colour_scheme_file.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/stats/chart_types.h"
#include "varigram/undo/undo_restore.h"

namespace vg {
namespace {

namespace fs = std::filesystem;

// Purple is the data line's colour that SetUp gives the chart, and orange is what the tests'
// choosers answer. Pixel counts look for these exact values, so a count of 0 shows that the colour
// has left the preview altogether.
constexpr Long kPurple = RGB(200, 0, 200);
constexpr Long kOrange = RGB(255, 128, 0);

using testing::whenShown;

// Each test sets up the working chart, calls open() and drives the dialog by object name. The
// choosers are replaced before the dialog is shown: they record what they were started with and
// give the answers held in nextColour, fontAnswer and nextFile at the moment of the call, so a
// test can change an answer between two clicks. Expectations then compare workingCopy(), which the
// dialog edits, with workingChart(), which OK writes.
class ColoursDialogTest : public testing::DataEntryTest {
protected:
    // One call of the font chooser, kept in call order so that a test can tell by index which
    // feature was asked for and with which size limits.
    struct FontCall {
        ElementFont start;
        FontSizeLimits sizes;
    };

    void SetUp() override {
        DataEntryTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder. A folder left behind by an earlier run with the same id is cleared first;
        // remove_all is content when there is none.
        folder_ = fs::temp_directory_path() / ("vg-colours-" + std::to_string(QCoreApplication::applicationPid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        WorkingChart& c = useChart(chart_type::kRun, {1, 2, 3, 4});
        SetDefaultColoursAndFonts(c);
        // Set after the defaults, so that the line stands apart from them: the Restore test relies
        // on purple falling to 0 pixels once the defaults are back.
        c.LineCol = kPurple;
    }
    void TearDown() override {
        // The dialog is destroyed before the base fixture takes down the state it was opened on.
        dialog_.reset();
        fs::remove_all(folder_);
        DataEntryTest::TearDown();
    }

    // The dialog on the working chart, shown, with choosers that answer as the test says.
    frmcolour& open() {
        // The new dialog is built first and then replaces the old one, which is deleted by the
        // assignment. A reference from an earlier open() is dead after this line, which is why
        // tests that open twice keep the first reference in a block of its own.
        dialog_ = std::make_unique<frmcolour>();
        installChoosers(*dialog_);
        dialog_->show();
        return *dialog_;
    }
    // The lambdas hold this fixture, which owns the dialog and so outlives it. An empty optional
    // as the answer stands for a chooser the user cancelled.
    void installChoosers(frmcolour& d) {
        d.choosers.colour = [this](QWidget*, Long start) {
            colourStarts.push_back(start);
            return nextColour;
        };
        d.choosers.font = [this](QWidget*, const ElementFont& start, FontSizeLimits sizes) {
            fontCalls.push_back({start, sizes});
            // An unset std::function would throw when called, so it is tested first and counts as
            // a cancel.
            return fontAnswer ? fontAnswer(start) : std::nullopt;
        };
        d.choosers.schemeFile = [this](QWidget*, bool save) {
            fileChoosers.push_back(save);
            return nextFile;
        };
    }
    // Searches the whole widget tree by object name and by type, so a widget with the right name
    // but another class is a miss too. A miss is recorded with its name and null is returned,
    // since the ASSERT macros cannot be used in a function that returns a value.
    template <typename W = QWidget>
    W* find(const QString& name) {
        W* w = dialog_->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QWidget* spot(const char* name) { return find(QString::fromLatin1(name)); }
    FeaturePreview* preview() { return find<FeaturePreview>(QStringLiteral("picfeatures")); }
    // QAbstractButton covers the push buttons and the tick boxes alike. click() emits the same
    // signals as a user's click, and Qt ignores it on a disabled button.
    void press(const char* button) { find<QAbstractButton>(QString::fromLatin1(button))->click(); }

    // The event is sent straight to the widget and handled before the call returns. A point
    // outside the widget therefore still reaches it, as in a real drag, where the pressed widget
    // keeps the mouse. The buttons held are those after the event: the left one for a press, none
    // for a release.
    static void mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    // Both halves are needed, since the hot spots ask their chooser on the release and show their
    // pressed look from the press on.
    static void clickOn(QWidget* widget) {
        const QPoint middle = widget->rect().center();
        mouse(widget, QEvent::MouseButtonPress, middle, Qt::LeftButton);
        mouse(widget, QEvent::MouseButtonRelease, middle, Qt::NoButton);
    }
    // The working copy's colour of a label's text, and whether it shows inverted (pressed).
    static Long textColour(QLabel* label) { return FromQColor(label->palette().color(QPalette::WindowText).rgb()); }
    static Long backColour(QLabel* label) { return FromQColor(label->palette().color(QPalette::Window).rgb()); }
    // How many pixels of the preview are drawn in the colour.
    int previewPixels(Long colour) {
        // grab() renders the widget with its children. The colours are compared exactly, so pixels
        // blended at smoothed edges do not count, and the tests ask for a minimum rather than an
        // exact number.
        const QImage image = preview()->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += FromQColor(image.pixel(x, y)) == colour;
        return n;
    }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }
    static std::string read(const std::string& file) {
        // Binary mode keeps the "\r\n" line ends, which the scheme file tests compare and search
        // for. A file that cannot be opened reads as an empty string.
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // The three lists record the choosers' calls. The three answers begin empty, so in a test that
    // sets none of them every chooser is cancelled.
    std::vector<Long> colourStarts;
    std::optional<Long> nextColour;
    std::vector<FontCall> fontCalls;
    std::function<std::optional<ElementFont>(const ElementFont&)> fontAnswer;
    // The save flag of each call: true when a file is to be written, false when one is to be
    // loaded.
    std::vector<bool> fileChoosers;
    std::optional<std::string> nextFile;

private:
    std::unique_ptr<frmcolour> dialog_;
    fs::path folder_;
};

TEST_F(ColoursDialogTest, ThePreviewShowsTheChartsColoursAndTheListItsFeatures) {
    WorkingChart& c = workingChart();
    c.TitleCol = RGB(0, 0, 200);
    c.UclCol = RGB(0, 160, 0);
    // The tick box is the reverse of this field: kFalse means the statistics take their lines'
    // colours, shown as chksame ticked, and kTrue means they use StatsCol.
    c.StatsUseCol = kFalse;
    c.TitleBox = kFalse;
    frmcolour& d = open();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Colours and Fonts"));
    auto* list = find<QListWidget>(QStringLiteral("lstfeature"));
    // A fatal check, because item() gives null for a row that does not exist and the next lines
    // use its result directly.
    ASSERT_EQ(list->count(), kFeatureCount);
    EXPECT_EQ(list->item(kFeatureScale)->text(), QStringLiteral("Scale"));
    EXPECT_EQ(list->item(kFeatureMean)->text(), QStringLiteral("Mean/Median Line"));
    EXPECT_EQ(list->currentRow(), kFeatureTitle);

    EXPECT_GT(previewPixels(kPurple), 100) << "the data line";
    EXPECT_EQ(textColour(find<QLabel>(QStringLiteral("lblTitle"))), RGB(0, 0, 200));
    EXPECT_EQ(backColour(find<QLabel>(QStringLiteral("lblTitle"))), RGB(255, 255, 255));
    // The statistics take the colours of their lines.
    EXPECT_TRUE(find<QCheckBox>(QStringLiteral("chksame"))->isChecked());
    // Labels 0 and 3 go with the upper limit and 4 with MxCol. The upper limit was given a green
    // of its own above, so the labels cannot match by sharing a default.
    EXPECT_EQ(textColour(find<QLabel>(QStringLiteral("lblstats(0)"))), RGB(0, 160, 0));
    EXPECT_EQ(textColour(find<QLabel>(QStringLiteral("lblstats(3)"))), RGB(0, 160, 0));
    EXPECT_EQ(textColour(find<QLabel>(QStringLiteral("lblstats(4)"))), c.MxCol);
    EXPECT_FALSE(find<QCheckBox>(QStringLiteral("chktitlebox"))->isChecked());
    // The title's letters have this colour too. They are counted before the box is ticked and
    // subtracted afterwards, so the 200 pixels asked for belong to the box alone.
    const int withoutBox = previewPixels(RGB(0, 0, 200));
    press("chktitlebox");
    EXPECT_GT(previewPixels(RGB(0, 0, 200)) - withoutBox, 200) << "the title box in the title's colour";
    EXPECT_EQ(d.workingCopy().TitleBox, kTrue);
    EXPECT_EQ(c.TitleBox, kFalse) << "the chart changes only with OK";
}

TEST_F(ColoursDialogTest, AColourChosenOnTheLineIsShownAndOkGivesItToTheChartUnderOneStep) {
    WorkingChart& c = workingChart();
    frmcolour& d = open();
    nextColour = kOrange;
    // The data line has more than one hot spot; this one and imgline(0), used further down, both
    // change LineCol.
    clickOn(spot("imgline(1)"));
    EXPECT_EQ(colourStarts, std::vector<Long>{kPurple}) << "the chooser starts from the line's colour";
    EXPECT_EQ(find<QListWidget>(QStringLiteral("lstfeature"))->currentRow(), kFeatureGraphLine);
    EXPECT_EQ(d.workingCopy().LineCol, kOrange);
    EXPECT_GT(previewPixels(kOrange), 100);
    // No purple may be left over: the preview is drawn afresh and not painted over the old line.
    EXPECT_EQ(previewPixels(kPurple), 0);
    EXPECT_EQ(c.LineCol, kPurple);

    // A cancelled chooser leaves the colour.
    nextColour.reset();
    clickOn(spot("imgucl"));
    // The chart itself is still untouched here, so its UclCol serves as the value from before the
    // click.
    EXPECT_EQ(d.workingCopy().UclCol, c.UclCol);

    // OK copies the working copy to the chart, marks the chart changed, redraws once and records
    // one undo step, whatever number of choosers was opened before it.
    press("cmdOK");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(c.LineCol, kOrange);
    EXPECT_TRUE(c.blnChartChanged);
    EXPECT_EQ(windows.redraws, 1);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Colour & Fonts"});
    // Undoing that one step has to bring the purple line back, which shows that the step was
    // recorded from the chart as it was before OK.
    UndoActions(1);
    EXPECT_EQ(c.LineCol, kPurple);
}

TEST_F(ColoursDialogTest, APressDraggedOutOfAHotSpotOpensNoChooser) {
    open();
    QWidget* ucl = spot("imgucl");
    const QPoint inside = ucl->rect().center();
    // Five pixels below the bottom edge, with x unchanged, so the move leaves the hot spot on one
    // side only.
    const QPoint outside(inside.x(), ucl->height() + 5);
    mouse(ucl, QEvent::MouseButtonPress, inside, Qt::LeftButton);
    EXPECT_EQ(preview()->pressedFeature(), kFeatureUcl);
    // The tag follows the press: "ds" while it shows pressed, "dn" while the button is held with
    // the pointer outside, and empty at rest. pressedFeature() gives -1 when no feature shows
    // pressed.
    EXPECT_TRUE(HasTag(ucl, "ds"));
    mouse(ucl, QEvent::MouseMove, outside, Qt::LeftButton);
    EXPECT_EQ(preview()->pressedFeature(), -1) << "the look goes off outside";
    EXPECT_TRUE(HasTag(ucl, "dn"));
    mouse(ucl, QEvent::MouseMove, inside, Qt::LeftButton);
    EXPECT_EQ(preview()->pressedFeature(), kFeatureUcl) << "and on again inside";
    mouse(ucl, QEvent::MouseMove, outside, Qt::LeftButton);
    // The pointer is outside at the release, so the press ends without a chooser and the tag is
    // cleared.
    mouse(ucl, QEvent::MouseButtonRelease, outside, Qt::NoButton);
    EXPECT_TRUE(colourStarts.empty());
    EXPECT_TRUE(HasTag(ucl, ""));
    EXPECT_EQ(preview()->pressedFeature(), -1);

    // A label pressed shows its text in white on its colour.
    QLabel* title = find<QLabel>(QStringLiteral("lblTitle"));
    mouse(title, QEvent::MouseButtonPress, title->rect().center(), Qt::LeftButton);
    EXPECT_EQ(textColour(title), RGB(255, 255, 255));
    EXPECT_EQ(backColour(title), workingChart().TitleCol);
    // fontAnswer is unset, so the chooser is cancelled at once and the label returns to the
    // title's unchanged colour.
    mouse(title, QEvent::MouseButtonRelease, title->rect().center(), Qt::NoButton);
    EXPECT_EQ(textColour(title), workingChart().TitleCol);
    EXPECT_EQ(fontCalls.size(), 1u) << "released over the label: its font chooser";
}

// Attributes opens the chooser of the feature selected in the list: the title's sizes are 10 to
// 26 points, every other text's 6 to 16; with nothing selected it only beeps.
TEST_F(ColoursDialogTest, AttributesOpensTheSelectedFeaturesChooserWithItsSizes) {
    frmcolour& d = open();
    auto* list = find<QListWidget>(QStringLiteral("lstfeature"));
    fontAnswer = [](const ElementFont& start) {
        ElementFont f = start;
        f.name = "DejaVu Serif";
        // 10.5 is exact in a float, so the comparisons below can use plain equality.
        f.size = 10.5f;
        f.colour = kOrange;
        return std::optional<ElementFont>(f);
    };
    // No row is chosen first: the dialog opens with the title selected, so the first call recorded
    // is the title's and the second the scale's.
    press("cmdfeature");
    list->setCurrentRow(kFeatureScale);
    press("cmdfeature");
    ASSERT_EQ(fontCalls.size(), 2u);
    EXPECT_EQ(fontCalls[0].start.name, "arial");
    EXPECT_EQ(fontCalls[0].start.size, 18);
    EXPECT_TRUE(fontCalls[0].start.bold);
    EXPECT_EQ(fontCalls[0].sizes.smallest, 10);
    EXPECT_EQ(fontCalls[0].sizes.largest, 26);
    EXPECT_EQ(fontCalls[1].sizes.smallest, 6);
    EXPECT_EQ(fontCalls[1].sizes.largest, 16);
    // The answer changes name, size and colour alone, so the remaining values are the ones the
    // scale's font started with.
    EXPECT_EQ(d.workingCopy().LAxis, (SchemeFont{"DejaVu Serif", 10.5f, -1, 0, 0, 0}));
    EXPECT_EQ(d.workingCopy().LAxisCol, kOrange);
    EXPECT_EQ(textColour(find<QLabel>(QStringLiteral("lbllaxis"))), kOrange);

    list->setCurrentRow(kFeatureGrid);
    nextColour = kOrange;
    // visualItemRect() gives viewport coordinates, so the mouse events go to the viewport and not
    // to the list around it.
    const QPoint grid = list->visualItemRect(list->item(kFeatureGrid)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, grid);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, grid);
    EXPECT_EQ(d.workingCopy().GridCol, kOrange) << "a double click on the list is Attributes";

    // In Qt this removes the selection but leaves the current row on the grid. The beep shows that
    // the button goes by the selection; going by the current row would open the colour chooser a
    // second time.
    list->clearSelection();
    press("cmdfeature");
    EXPECT_EQ(windows.beeps, 1);
    EXPECT_EQ(fontCalls.size(), 2u);
    EXPECT_EQ(colourStarts.size(), 1u);
}

TEST_F(ColoursDialogTest, TheStatisticsColourFollowsTheTickBox) {
    WorkingChart& c = workingChart();
    c.StatsUseCol = kFalse;
    c.StatsCol = RGB(10, 20, 30);
    frmcolour& d = open();
    auto* same = find<QCheckBox>(QStringLiteral("chksame"));
    // Keeping the line's colour changes only the font.
    fontAnswer = [](const ElementFont& start) {
        ElementFont f = start;
        f.italic = true;
        return std::optional<ElementFont>(f);
    };
    // While the statistics follow their lines, a click on a label offers that line's colour, not
    // StatsCol. An answer with the same colour leaves StatsUseCol at kFalse, so the change of
    // style does not tie the statistics to one colour.
    clickOn(spot("lblstats(2)"));
    ASSERT_EQ(fontCalls.size(), 1u);
    EXPECT_EQ(fontCalls[0].start.colour, c.LclCol) << "the lower limit's colour is offered";
    EXPECT_EQ(d.workingCopy().Stats.italic, kTrue);
    EXPECT_EQ(d.workingCopy().StatsUseCol, kFalse);
    EXPECT_TRUE(same->isChecked());

    // Unticking the box asks for the statistics' own colour; a cancel keeps the one they had.
    fontAnswer = nullptr;
    // A tick box reacts on its indicator and its text but not on empty space to the right of them,
    // so the click goes 6 pixels in from the left edge at half height.
    QTest::mouseClick(same, Qt::LeftButton, {}, QPoint(6, same->height() / 2));
    ASSERT_EQ(fontCalls.size(), 2u);
    EXPECT_EQ(fontCalls[1].start.colour, RGB(10, 20, 30));
    EXPECT_EQ(fontCalls[1].sizes.largest, 16);
    EXPECT_EQ(find<QListWidget>(QStringLiteral("lstfeature"))->currentRow(), kFeatureStatistics);
    // The cancel applies to the font only: the box stays unticked and the statistics switch to the
    // colour stored for them.
    EXPECT_EQ(d.workingCopy().StatsUseCol, kTrue);
    EXPECT_EQ(d.workingCopy().StatsCol, RGB(10, 20, 30));
    EXPECT_EQ(textColour(find<QLabel>(QStringLiteral("lblstats(0)"))), RGB(10, 20, 30));

    // Ticked again, the statistics go back to their lines; another colour unticks it.
    QTest::mouseClick(same, Qt::LeftButton, {}, QPoint(6, same->height() / 2));
    EXPECT_EQ(d.workingCopy().StatsUseCol, kFalse);
    EXPECT_EQ(textColour(find<QLabel>(QStringLiteral("lblstats(0)"))), c.UclCol);
    fontAnswer = [](const ElementFont& start) {
        ElementFont f = start;
        f.colour = kOrange;
        return std::optional<ElementFont>(f);
    };
    clickOn(spot("lblstats(4)"));
    EXPECT_FALSE(same->isChecked());
    EXPECT_EQ(d.workingCopy().StatsUseCol, kTrue);
    EXPECT_EQ(d.workingCopy().StatsCol, kOrange);
    // The three calls are the click on label 2, the unticking by mouse and the click on label 4.
    // If unticking from code also asked, there would be a fourth.
    EXPECT_EQ(fontCalls.size(), 3u) << "setting the box from code opens no chooser";
}

// Restore fills only the working copy: Cancel leaves the chart as it was, and OK gives it the
// defaults under one step that undo takes back.
TEST_F(ColoursDialogTest, RestoreGivesTheDefaultsOnlyToTheWorkingCopy) {
    WorkingChart& c = workingChart();
    c.StatsUseCol = kTrue;
    c.TolCol = 65280;
    // A copy taken after the two fields above are changed, so that it differs from the defaults
    // and can show whether Cancel and undo bring back exactly this state.
    const ColourScheme chart = ColourSchemeOf(c);
    {
        // The block ends the life of this reference before the second open() destroys the dialog
        // it refers to.
        frmcolour& d = open();
        press("cmdrestore");
        EXPECT_EQ(d.workingCopy(), DefaultColourScheme());
        EXPECT_TRUE(find<QCheckBox>(QStringLiteral("chksame"))->isChecked());
        EXPECT_EQ(previewPixels(kPurple), 0);
        press("cmdCancel");
    }
    EXPECT_EQ(ColourSchemeOf(c), chart);
    EXPECT_FALSE(c.blnChartChanged);
    EXPECT_TRUE(undoDescriptions().empty());

    frmcolour& d = open();
    EXPECT_EQ(d.workingCopy(), chart) << "a new opening reads the chart again";
    press("cmdrestore");
    press("cmdOK");
    EXPECT_EQ(ColourSchemeOf(c), DefaultColourScheme());
    EXPECT_EQ(c.TolCol, RGB(128, 0, 128));
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Colour & Fonts"});
    UndoActions(1);
    EXPECT_EQ(ColourSchemeOf(c), chart);
    EXPECT_EQ(c.TolCol, 65280);
}

TEST_F(ColoursDialogTest, LockedDataLeaveOnlySaveAndOkDoesNothing) {
    WorkingChart& c = workingChart();
    // Set before open(), because the dialog settles which controls are enabled as it opens.
    c.blnDataLocked = true;
    frmcolour& d = open();
    EXPECT_FALSE(find(QStringLiteral("frafeatures"))->isEnabled());
    EXPECT_FALSE(find(QStringLiteral("cmdfeature"))->isEnabled());
    EXPECT_FALSE(find(QStringLiteral("cmdrestore"))->isEnabled());
    EXPECT_FALSE(find(QStringLiteral("cmdload"))->isEnabled());
    EXPECT_TRUE(find(QStringLiteral("cmdsave"))->isEnabled());
    // Saving stays possible because it writes a file and leaves the chart alone.
    nextFile = path("locked.SCF");
    press("cmdsave");
    EXPECT_TRUE(fs::exists(path("locked.SCF")));
    press("cmdOK");
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_FALSE(c.blnChartChanged);
    EXPECT_TRUE(undoDescriptions().empty());
}

// Restore then Save writes the default file; a file that is no scheme file changes nothing; a
// good one fills the working copy, which reaches the chart only with OK.
TEST_F(ColoursDialogTest, SchemeFilesAreSavedAndLoadedThroughTheirChoosers) {
    WorkingChart& c = workingChart();
    // A folder that the tests do not use, so that any change to it is noticed.
    coreState().strLastFolder = "/somewhere/";
    frmcolour& d = open();
    press("cmdsave");
    EXPECT_EQ(fileChoosers, std::vector<bool>{true});
    EXPECT_EQ(coreState().strLastFolder, "/somewhere/") << "a cancelled chooser keeps the folder";

    press("cmdrestore");
    nextFile = path("default.SCF");
    press("cmdsave");
    EXPECT_EQ(read(path("default.SCF")), ColourSchemeFileBytes(DefaultColourScheme()));
    // Joining an empty name adds a trailing separator, so path("") is the test folder with "/" at
    // its end, the form in which the last folder is kept.
    EXPECT_EQ(coreState().strLastFolder, path(""));

    // A first line with a blank at its end: the message, and the working copy as it was.
    nextColour = kOrange;
    // Orange sets the working copy apart from the defaults, so a refused load that had filled in
    // part of the file would show.
    clickOn(spot("imgline(0)"));
    std::string bytes = read(path("default.SCF"));
    bytes.insert(bytes.find("\r\n"), " ");
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the dialog reads it.
    std::ofstream(path("blank.SCF"), std::ios::binary) << bytes;
    nextFile = path("blank.SCF");
    press("cmdload");
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{kNotAColourSchemeFile});
    EXPECT_EQ(d.workingCopy().LineCol, kOrange);
    EXPECT_GT(previewPixels(kOrange), 100);

    nextFile = path("default.SCF");
    press("cmdload");
    EXPECT_EQ(d.workingCopy(), DefaultColourScheme());
    EXPECT_EQ(previewPixels(kOrange), 0);
    EXPECT_EQ(c.LineCol, kPurple) << "the chart has its colours until OK";
    press("cmdCancel");
    EXPECT_EQ(c.LineCol, kPurple);
}

TEST_F(ColoursDialogTest, TheOpenerHoldsTheProgramBusyWhileTheDialogIsOpen) {
    SetBusyPartly();
    // The action is arranged first, because the opener returns only after the dialog has closed.
    // Cancel has to be pressed in it, or the call below would wait for ever.
    whenShown("frmcolour", [](QWidget* d) {
        EXPECT_EQ(coreState().BusyState, 7);
        d->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    OpenColoursDialog(nullptr);
    EXPECT_EQ(coreState().BusyState, 1);
    EXPECT_TRUE(undoDescriptions().empty());
}

// The font chooser: scalable fonts, the sizes within their limits, the style switches and a
// colour from Qt's colour dialog; the start's name comes back unless another font is picked.
TEST_F(ColoursDialogTest, TheFontChooserKeepsItsSizeLimitsAndGivesAColour) {
    const ElementFont start{.name = "arial", .size = 30, .bold = true, .colour = kPurple};
    FontChooser chooser(start, 10, 26);
    chooser.show();
    auto* size = chooser.findChild<QDoubleSpinBox*>(QStringLiteral("txtFontSize"));
    auto* name = chooser.findChild<QFontComboBox*>(QStringLiteral("cmbFontName"));
    ASSERT_NE(size, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->fontFilters(), QFontComboBox::ScalableFonts);
    EXPECT_EQ(size->value(), 26) << "brought within the limits";
    // Each end of the range is tried: the start's 30 became 26, and 8 becomes 10. The half point
    // that follows lies within the range and is kept.
    size->setValue(8);
    EXPECT_EQ(size->value(), 10);
    size->setValue(10.5);
    chooser.findChild<QCheckBox*>(QStringLiteral("chkUnderline"))->click();
    chooser.findChild<QCheckBox*>(QStringLiteral("chkBold"))->click();
    ElementFont chosen = chooser.chosen();
    EXPECT_EQ(chosen.name, "arial");
    EXPECT_EQ(chosen.size, 10.5f);
    EXPECT_FALSE(chosen.bold);
    EXPECT_TRUE(chosen.underline);
    EXPECT_FALSE(chosen.strikethrough);
    EXPECT_EQ(chosen.colour, kPurple);

    // The real colour dialog is wanted here, and an unattended run would answer without opening
    // it. As that dialog blocks the click on cmdColour, its handling is arranged beforehand.
    promptkit::setUnattended(false);
    whenShown("ColourChooser", [](QWidget* w) {
        auto* colours = static_cast<QColorDialog*>(w);
        colours->setCurrentColor(ToQColor(kOrange));
        colours->accept();
    });
    chooser.findChild<QPushButton*>(QStringLiteral("cmdColour"))->click();
    EXPECT_EQ(chooser.chosen().colour, kOrange);
    EXPECT_EQ(FromQColor(
                  chooser.findChild<QLabel*>(QStringLiteral("lblSample"))->palette().color(QPalette::WindowText).rgb()),
              kOrange);

    name->setCurrentIndex(name->count() - 1);
    EXPECT_EQ(qs(chooser.chosen().name), name->currentFont().family()) << "a font picked in the list";

    promptkit::setUnattended(true);
    EXPECT_EQ(ChooseFont(nullptr, start, 6, 16), std::nullopt) << "an unattended run answers at once";
    EXPECT_EQ(ChooseColour(nullptr, kPurple), std::nullopt);
    promptkit::setUnattended(false);
}

// Saves the dialog as a user sees it before and after the data line's colour changes.
TEST_F(ColoursDialogTest, ScreenshotsBeforeAndAfterAColourChange) {
    // Without the variable the test is skipped, so an ordinary run writes no pictures.
    const char* folder = std::getenv("VG_SCREENSHOT_DIR");
    if (!folder) GTEST_SKIP() << "VG_SCREENSHOT_DIR names the folder for the pictures";
    QDir().mkpath(QString::fromLocal8Bit(folder));
    const auto save = [folder](QWidget& w, const char* file) {
        // Lets pending layout and paint events run, so that the picture shows the finished dialog.
        QApplication::processEvents();
        EXPECT_TRUE(
            w.grab().save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(folder), QString::fromLatin1(file))));
    };
    workingChart().StatsUseCol = kFalse;
    frmcolour& d = open();
    save(d, "colours_before");
    QWidget* line = spot("imgline(0)");
    // Press and release are sent apart so that the pressed look can be saved between them.
    // nextColour can still be set after the press, since the chooser is asked at the release.
    mouse(line, QEvent::MouseButtonPress, line->rect().center(), Qt::LeftButton);
    save(d, "colours_line_pressed");
    nextColour = kOrange;
    mouse(line, QEvent::MouseButtonRelease, line->rect().center(), Qt::NoButton);
    save(d, "colours_after");
    FontChooser font(FeatureFontChoice(d.workingCopy(), kFeatureTitle), 10, 26);
    font.show();
    save(font, "font_chooser");
}

}  // namespace
}  // namespace vg
