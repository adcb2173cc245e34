// The scatter window on Qt, driven by clicks and keys on the offscreen platform: the axes of two
// open charts, lag mode for one, the lag keys, the comparison's ticks and options, the chart's
// slot at closing, the titles dialog, Copy and printing to a PDF file read back as text. Under
// Xvfb the screenshot test saves the window, its picture and the printed page for a person to
// look at.
#include "varigram/scatter/scatter_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/graphics/image_target.h"
#include "platform/settings/user_settings.h"
#include "platform/shell/program_start.h"
#include "shared/settings/window_placement.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/recording_windows.h"
#include "tests/support/when_shown.h"
#include "tests/varigram/drawing/chart_to_draw.h"
#include "tests/varigram/printing/print_checks.h"
#include "tests/varigram/scatter/logic/measurements_chart.h"
#include "varigram/addons/call/addon_drawing.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/model_services.h"
#include "varigram/options/program_state.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/printing/program_printer.h"
#include "varigram/scatter/logic/lags_chart.h"
#include "varigram/scatter/logic/scatter_pictures.h"
#include "varigram/scatter/logic/scatter_plot.h"
#include "varigram/scatter/scatter_titles_dialog.h"
#include "varigram/stats/chart_types.h"

namespace vg {
namespace {

// Builds the real window over charts placed in slots and works it through its widgets, found by
// object name. open() stores the charts and lists them as tabs, show() makes a new window from
// those tabs, and the tests then read the widgets, the picture, scatterTitles(), the working chart
// and the recorded message boxes. What the window leaves in a chart is checked after
// closeWindow(). ScatterPrintTest adds printer and page settings and sends the print into a PDF
// file. Much of this state is global, so the fixtures reset it around each test, the derived one
// calling the base one's SetUp() and TearDown().
const std::vector<float> kLineA{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// Against kLineA these values correlate at 0.972, a number the print test looks for on the page,
// so changing either list changes that expectation.
const std::vector<float> kLineB{2, 4, 5, 4, 5, 7, 8, 9, 10, 12};

// A hundred values that rise and fall with some noise.
std::vector<float> wavy(int n) {
    std::vector<float> values;
    // The noise is a fixed cycle, not random: i * 7 % 5 runs 0, 2, 4, 1, 3 and adds 0 to 1.2, so
    // each run plots the same values.
    for (int i = 0; i < n; ++i) values.push_back(static_cast<float>(10 + 3 * std::sin(i * 0.4) + (i * 7 % 5) * 0.3));
    return values;
}

class ScatterWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        installUserSettings(std::make_shared<MemoryUserSettings>());
        resetWorkingChart();
        resetChartSlots();
        resetCoreState();
        resetDrawingState();
        resetModelServices();
        // This follows resetModelServices(), which would otherwise drop the function again.
        modelServices().maximumNumberOfPoints = [] { return Integer{32000}; };
        // A stored placement fixes the window's size, so the pictures do not depend on a default
        // one. It goes into the settings installed above and has to come after them.
        SaveWindowPlacement("frmscatter", true, WindowPlacement{kWindowNormal, 0, 0, 12000, 8400});
    }
    void TearDown() override { resetModelServices(); }

    // Opens the charts in slots 0, 1, ... under the captions "A", "B", ...; slot 0 is current.
    void open(const std::vector<WorkingChart>& charts) {
        for (std::size_t i = 0; i < charts.size(); ++i) {
            // The first chart uses slot 0, which is there after the reset; only the later ones
            // need a slot added.
            if (i > 0) ChartSlots().addSlot();
            workingChart() = charts[i];
            StoreChartInSlot(static_cast<Integer>(i));
            tabs.push_back({std::string(1, char('A' + i)), static_cast<Integer>(i)});
        }
        // The loop leaves the last chart as the working chart, so slot 0 is loaded to make the
        // first one current.
        LoadChartFromSlot(0);
    }
    frmscatter& show() {
        // The new window is constructed before the assignment destroys the previous one, so for a
        // moment both exist.
        window = std::make_unique<frmscatter>(tabs, 0);
        window->show();
        settle();
        return *window;
    }
    static void settle() {
        // Handling one event can post others, such as a layout followed by a repaint; repeated
        // rounds let those run as well.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    template <typename W>
    W* find(const char* name) const {
        // The object names keep an index in brackets: "cmbaxes(0)" is the X axis's list and
        // "cmbaxes(1)" the Y axis's. A name that finds nothing is reported in the failure.
        W* w = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // isVisibleTo() asks whether the control would show if the window did, so the answer depends
    // on what the window hid and not on the window being on screen.
    bool shown(const char* name) const { return find<QWidget>(name)->isVisibleTo(window.get()); }
    // click() toggles a check box rather than setting it, and does nothing on a disabled button.
    void click(const char* name) const { find<QAbstractButton>(name)->click(); }
    void chooseYAxis(int entry) const {
        auto* y = find<QComboBox>("cmbaxes(1)");
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex(), so the
        // signal is sent by hand to make the window react.
        y->setCurrentIndex(entry);
        Q_EMIT y->activated(entry);
    }
    // The key goes to the Close button, not the lag box, so the window itself has to catch it and
    // nothing is typed into the text.
    void key(char c) const { QTest::keyClick(find<QWidget>("cmdclose"), c); }
    std::string lag() const { return find<QLineEdit>("txtAutoCorrelate")->text().toStdString(); }
    // Pixels of the picture darker than mid-grey: the plot's lines, points and texts.
    static int darkPixels(const QImage& picture) {
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) n += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
        return n;
    }
    void closeWindow() {
        window->close();
        settle();
    }

    testing::RecordingWindows windows;
    // Members are destroyed in reverse order, so the window goes first, while the tabs and the
    // message box recorder still exist.
    std::vector<ScatterChartTab> tabs;
    std::unique_ptr<frmscatter> window;
};

TEST_F(ScatterWindowTest, OneOpenChartOpensInLagModeWithTheLaggedTitleAndTheLagFrame) {
    open({test::MeasurementsChart(kLineA, "Line A")});
    show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Scatter Plot"));
    EXPECT_EQ(scatterTitles().title, "Lagged Scatter Plot");
    EXPECT_EQ(scatterTitles().axisTitle[1], "Line A");
    EXPECT_TRUE(shown("fraAutoCorrelate"));
    EXPECT_TRUE(shown("chkSolidSymbolsForCorrelation"));
    EXPECT_TRUE(shown("chkDefaultPicture"));
    EXPECT_FALSE(shown("lblwrong"));
    EXPECT_FALSE(shown("lstCharts"));
    // A single-measurements chart offers its two parts, the part shown chosen.
    EXPECT_TRUE(find<QRadioButton>("optmrm(0)")->isEnabled());
    EXPECT_TRUE(find<QRadioButton>("optmrm(0)")->isChecked());
    EXPECT_FALSE(find<QRadioButton>("optmrr(0)")->isChecked());
    EXPECT_EQ(window->picture().size(), find<QWidget>("picscat")->size());
    // The threshold only tells a drawn plot from an empty one; it does not check the plot's shape.
    EXPECT_GT(darkPixels(window->picture()), 200);
    EXPECT_TRUE(windows.boxes.empty());
}

TEST_F(ScatterWindowTest, TheLagKeysStepTheLagWithinItsRangeInLagModeOnly) {
    open({test::MeasurementsChart(kLineA, "Line A"), test::MeasurementsChart({1, 2, 3}, "Short")});
    show();
    ASSERT_EQ(lag(), "1");
    // Both characters of each key count: '+' and '=' take the lag from 1 to 3, then '_' and three
    // '-' take it through 2 and 1 to 0, where the last press changes nothing.
    key('+');
    EXPECT_EQ(lag(), "2");
    key('=');
    EXPECT_EQ(lag(), "3");
    key('_');
    key('-');
    key('-');
    key('-');
    EXPECT_EQ(lag(), "0");  // nothing below the up-down's minimum
    // Setting the text directly goes past the range the keys keep to, which puts the lag above the
    // maximum for ten points.
    find<QLineEdit>("txtAutoCorrelate")->setText(QStringLiteral("99"));
    key('+');
    EXPECT_EQ(lag(), "99");  // nor above its maximum
    EXPECT_EQ(scatterTitles().title, "Lagged Scatter Plot");

    // Two different charts: no lag mode, the keys change nothing, the counts' warning shows.
    chooseYAxis(1);
    EXPECT_FALSE(shown("fraAutoCorrelate"));
    // The charts have ten and three points, so they cannot be paired completely and the warning
    // appears.
    EXPECT_TRUE(shown("lblwrong"));
    EXPECT_EQ(scatterTitles().title, "Scatter Plot");
    EXPECT_EQ(scatterTitles().axisTitle[1], "Short");
    // The old lag stays in the hidden box; a key that still worked here would change it.
    key('-');
    EXPECT_EQ(lag(), "99");
}

TEST_F(ScatterWindowTest, TheComparisonStartsWithTheAxesChartsAndCouplesItsCentringOptions) {
    // Five sub-groups of two.
    const WorkingChart subgroups =
        testing::readyToDraw(testing::makeChart(chart_type::kSubgroup, kLineB, 4), "S", "Means");
    open({test::MeasurementsChart(kLineA, "Line A"), subgroups});
    show();
    // The Y axis is set to the second chart before comparing, because the comparison ticks the
    // charts the two axes hold.
    chooseYAxis(1);
    click("cmdCompare");
    EXPECT_TRUE(window->compareMode());
    EXPECT_EQ(find<QPushButton>("cmdCompare")->text(), QStringLiteral("Scatte&r"));
    EXPECT_TRUE(shown("lstCharts"));
    EXPECT_FALSE(shown("cmbaxes(0)"));
    EXPECT_FALSE(shown("cmdtitles"));
    auto* list = find<QListWidget>("lstCharts");
    // A, A (Ranges), B, B (Range): the first parts of the two axes' charts are ticked.
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("A (Ranges)"));
    EXPECT_EQ(list->item(3)->text(), QStringLiteral("B (Range)"));
    const std::vector<Qt::CheckState> ticks{list->item(0)->checkState(), list->item(1)->checkState(),
                                            list->item(2)->checkState(), list->item(3)->checkState()};
    EXPECT_EQ(ticks, (std::vector<Qt::CheckState>{Qt::Checked, Qt::Unchecked, Qt::Checked, Qt::Unchecked}));
    EXPECT_FALSE(shown("chkGraphsFromRows"));
    // The sub-group chart's means alone may be drawn row by row.
    list->item(0)->setCheckState(Qt::Unchecked);
    settle();
    EXPECT_TRUE(shown("chkGraphsFromRows"));

    auto* together = find<QCheckBox>("chkTogether");
    auto* equal = find<QCheckBox>("chkEqualDist");
    struct Case {
        const char* clicked;
        bool togetherAfter, equalAfter;
    };
    // Whichever way the clicked box goes, centring together clears equal distribution and
    // equal distribution ticks centring together.
    for (const Case& c : {Case{"chkTogether", false, false}, Case{"chkEqualDist", true, true},
                          Case{"chkEqualDist", true, false}, Case{"chkTogether", false, false}}) {
        // Each click starts from the state the one before it left. The first clears centring, the
        // second ticks equal distribution and brings centring back, the third clears equal
        // distribution but keeps centring, and the fourth clears centring.
        click(c.clicked);
        EXPECT_EQ(together->isChecked(), c.togetherAfter) << c.clicked;
        EXPECT_EQ(equal->isChecked(), c.equalAfter) << c.clicked;
    }
    click("cmdCompare");
    EXPECT_FALSE(window->compareMode());
    EXPECT_TRUE(shown("cmbaxes(0)"));
    // The prompt is evaluated only when the check fails, so boxes[0] is not touched while the list
    // is empty.
    EXPECT_TRUE(windows.boxes.empty()) << windows.boxes[0].prompt;
}

TEST_F(ScatterWindowTest, RowsOfTheOneTickedSubgroupChartAreComparedWhileTheListWaits) {
    // A hundred values in twenty sub-groups: five rows.
    const std::vector<float> hundred = wavy(100);
    const std::vector<Single> values(hundred.begin(), hundred.end());
    // 19 is the last sub-group's index: 100 values in 20 sub-groups make 5 per sub-group, one for
    // each row.
    const WorkingChart bores =
        testing::readyToDraw(testing::makeChart(chart_type::kSubgroup, values, 19), "S", "Bores");
    open({bores});
    show();
    click("cmdCompare");
    ASSERT_TRUE(shown("chkGraphsFromRows"));
    // The comparison of the whole chart is kept so that the change to rows can be shown to redraw
    // the plot.
    const QImage chart = window->picture();
    click("chkGraphsFromRows");
    EXPECT_FALSE(find<QListWidget>("lstCharts")->isEnabled());
    EXPECT_TRUE(shown("chkDefaultPicture"));
    EXPECT_NE(window->picture(), chart);
    EXPECT_GT(darkPixels(window->picture()), 200);
    EXPECT_TRUE(windows.boxes.empty());
}

TEST_F(ScatterWindowTest, CreateChartOfLagsAsksAndMakesTheNewChartCurrentAndCloses) {
    open({test::MeasurementsChart(wavy(100), "Line A")});
    show();
    struct Case {
        int answer;
        Integer points;  // of the new chart; 0: none made
    };
    // For a hundred values, No gives a chart of 101 points and Yes a shorter one of 26. The two
    // refusals come first and leave the window open for the next case.
    for (const Case& c : {Case{kAnswerCancel, 0}, Case{kAnswerNone, 0}, Case{kAnswerNo, 101}, Case{kAnswerYes, 26}}) {
        // Only a made chart closes the window, so the refused cases go on with the same one and
        // the Yes case gets a new one.
        if (!window->isVisible()) show();
        windows.boxes.clear();
        windows.answers = {c.answer};
        // The slots fill without gaps, so the number in use is also the index the new chart gets:
        // 1 in the No case, 2 in the Yes case.
        const Integer before = CountUsedChartSlots();
        // While the lags are worked out the progress bar stands in the plot's place and the
        // controls stay where they were.
        const QPoint buttonAt = find<QPushButton>("cmdChartLags")->mapTo(window.get(), QPoint());
        const QRect plot = find<QWidget>("picscat")->geometry();
        bool progressSeen = false;
        QTimer during;  // ends with the case: a box answered No or Cancel never lets it run
        // With no delay the timer fires as soon as events are processed, which here happens while
        // the lags are worked out inside the click.
        during.setSingleShot(true);
        QObject::connect(&during, &QTimer::timeout, window.get(), [&] {
            const auto* bar = find<QProgressBar>("ProgressBar1");
            progressSeen = bar->isVisible() && !find<QWidget>("picscat")->isVisible();
            EXPECT_EQ(bar->geometry().left(), plot.left());
            EXPECT_EQ(bar->geometry().width(), plot.width());
            EXPECT_EQ(find<QPushButton>("cmdChartLags")->mapTo(window.get(), QPoint()), buttonAt);
            EXPECT_FALSE(find<QPushButton>("cmdChartLags")->isEnabled());
        });
        // It is started before the click, because click() returns only after the question is
        // answered and any chart is finished.
        during.start(0);
        click("cmdChartLags");
        EXPECT_EQ(progressSeen, c.points != 0) << c.answer;
        ASSERT_EQ(windows.boxes.size(), 1u);
        EXPECT_EQ(windows.boxes[0].prompt, LagsQuestion(LagLimitsFor(100)));
        EXPECT_EQ(windows.boxes[0].buttons, kBoxQuestion + 3);
        if (c.points == 0) {
            EXPECT_TRUE(window->isVisible()) << c.answer;
            EXPECT_EQ(CountUsedChartSlots(), before);
            // A refusal has to give the button back, or the question could not be asked again.
            EXPECT_TRUE(find<QPushButton>("cmdChartLags")->isEnabled());
            continue;
        }
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(CountUsedChartSlots(), before + 1);
        EXPECT_EQ(coreState().intCurrentChartSlot, before);
        // TNVal is the last point's index, so one is added to get the number of points.
        EXPECT_EQ(workingChart().TNVal + 1, c.points);
        EXPECT_EQ(workingChart().Title[0], "Autocorrelation Lags for Line A");
        EXPECT_EQ(workingChart().Comments[0], "LineType=Lags");
        // Closing changed nothing of the chart the lags came from.
        EXPECT_EQ(ChartSlots()(0).Title(0), "Line A");
        // The chart of lags is current now; the next case needs the source chart back as the
        // working chart.
        LoadChartFromSlot(0);
    }
}

TEST_F(ScatterWindowTest, TheChartsSlotGivesTheOptionsAndIsWrittenOnlyWhenTheyChange) {
    WorkingChart a = test::MeasurementsChart(kLineA, "Line A");
    // The last three fields are the solid symbols, the lag and the lag information in the title,
    // with -1 for ticked. The changes below turn 3 into 4 and the last -1 into 0, while the
    // untouched symbols stay at -1.
    const std::string slot = "VGScatPl\t1;\t-1\t3\t-1";
    a.strDLLInfoString[1] = slot;
    open({a});
    show();
    EXPECT_EQ(lag(), "3");
    EXPECT_TRUE(find<QCheckBox>("chkSolidSymbolsForCorrelation")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("chkAddLagInfoToTitle")->isChecked());
    closeWindow();
    // Opening and closing with the options unchanged must give back the same text and no change
    // mark, so looking at the plot does not make the chart count as edited.
    EXPECT_EQ(workingChart().strDLLInfoString[1], slot);
    EXPECT_FALSE(workingChart().blnChartChanged);

    // The second window reads its options from the chart again, so the lag starts at 3 and one '+'
    // makes it 4.
    show();
    key('+');
    find<QCheckBox>("chkAddLagInfoToTitle")->click();
    find<QCheckBox>("chkDefaultPicture")->click();
    closeWindow();
    EXPECT_EQ(workingChart().strDLLInfoString[1], "VGScatPl\t1;\t-1\t4\t0");
    EXPECT_EQ(workingChart().strDefaultPictureFromAddOn, "VGScatPl");
    EXPECT_TRUE(workingChart().blnChartChanged);
}

TEST_F(ScatterWindowTest, ClosingLeavesTheXAxisChartCurrentRememberingTheYAxisChart) {
    open({test::MeasurementsChart(kLineA, "Line A"), test::MeasurementsChart(kLineB, "Line B")});
    show();
    // The axes are swapped: chart B goes on X and chart A on Y, so the chart left current differs
    // from the one the window opened on.
    auto* x = find<QComboBox>("cmbaxes(0)");
    x->setCurrentIndex(1);
    Q_EMIT x->activated(1);
    chooseYAxis(0);
    closeWindow();
    EXPECT_EQ(coreState().intCurrentChartSlot, 1);
    EXPECT_EQ(workingChart().Title[0], "Line B");
    EXPECT_EQ(workingChart().intScatterChartSlot, 0);
    // Opened again on that chart, the window puts its partner back on the Y axis.
    tabs = {{"A", 0}, {"B", 1}};
    // This time the window opens on slot 1. Entry 0 on the Y axis can then only come from the
    // remembered partner, as lag mode would put B on both axes.
    window = std::make_unique<frmscatter>(tabs, 1);
    window->show();
    settle();
    EXPECT_EQ(find<QComboBox>("cmbaxes(0)")->currentIndex(), 1);
    EXPECT_EQ(find<QComboBox>("cmbaxes(1)")->currentIndex(), 0);
}

TEST_F(ScatterWindowTest, TheTitlesDialogEditsTheFiveTextsAndCancelKeepsThem) {
    open({test::MeasurementsChart(kLineA, "Line A"), test::MeasurementsChart(kLineB, "Line B")});
    show();
    chooseYAxis(1);
    const ScatterTitles before = scatterTitles();
    // The answer is arranged before the click, because the dialog is modal and click() does not
    // return until it closes.
    testing::whenShown("frmsctitles", [](QWidget* dialog) {
        auto* title = dialog->findChild<QLineEdit*>(QStringLiteral("Text1"));
        title->setText(QStringLiteral("Changed"));
        dialog->findChild<QPushButton*>(QStringLiteral("cmdCan"))->click();
    });
    click("cmdtitles");
    EXPECT_EQ(scatterTitles().title, before.title);
    EXPECT_EQ(scatterTitles().axisUnits, before.axisUnits);

    bool focusOnOk = false, stillOpen = false;
    testing::whenShown("frmsctitles", [&](QWidget* dialog) {
        auto* title = dialog->findChild<QLineEdit*>(QStringLiteral("Text1"));
        // Enter in the first box moves on to the second; it does not accept the dialog.
        title->setFocus();
        QTest::keyClick(title, Qt::Key_Return);
        EXPECT_EQ(dialog->focusWidget()->objectName(), QStringLiteral("Text2"));
        // Text3 holds the X axis's units and Text5 the Y axis's. An emptied box must come through
        // as an empty text, not fall back to the chart's units.
        dialog->findChild<QLineEdit*>(QStringLiteral("Text3"))->clear();
        auto* last = dialog->findChild<QLineEdit*>(QStringLiteral("Text5"));
        last->setText(QStringLiteral("kg"));
        last->setFocus();
        // Enter in the last box only puts the focus on OK. The dialog must still be open
        // afterwards, which is recorded before OK is clicked.
        QTest::keyClick(last, Qt::Key_Return);
        focusOnOk = dialog->focusWidget()->objectName() == QStringLiteral("cmdOK");
        stillOpen = dialog->isVisible();
        dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    click("cmdtitles");
    EXPECT_TRUE(focusOnOk);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(scatterTitles().axisUnits[0], "");
    EXPECT_EQ(scatterTitles().axisUnits[1], "kg");
    EXPECT_EQ(scatterTitles().axisTitle[1], "Line B");
    // A change of axis puts the charts' own titles back.
    chooseYAxis(0);
    // The Y axis now shows chart A, so its units are those the X axis had before the edit, and
    // "kg" is gone.
    EXPECT_EQ(scatterTitles().axisUnits[1], before.axisUnits[0]);
}

TEST_F(ScatterWindowTest, CopyPutsThePictureOnTheClipboard) {
    open({test::MeasurementsChart(kLineA, "Line A"), test::MeasurementsChart(kLineB, "Line B")});
    show();
    chooseYAxis(1);
    // Emptied first, so an image left from earlier cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    QAction* copy = window->findChild<QAction*>(QStringLiteral("mnucopy"));
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), window->picture().size());
    // Both are brought to one pixel format, since the clipboard may hand the image back in another
    // and the comparison is meant for the pixels.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), window->picture().convertToFormat(QImage::Format_RGB32));
}

// The plot printed to a PDF file, read back as text with pdftotext.
class ScatterPrintTest : public ScatterWindowTest {
protected:
    void SetUp() override {
        // The base goes first, as it resets the drawing state that the margins are then written
        // into.
        ScatterWindowTest::SetUp();
        pdf = dir.filePath(QStringLiteral("scatter.pdf"));
        setPrintingPrinter(nullptr);
        appState().options = ProgramOptions{};
        appState().options.OrientCode = kLandscape;
        const Single margins[] = {1417, 850.5f, 1417, 850.5f};
        // The options count the margins from 1 and the drawing state from 0, so margin i goes to i
        // + 1 in one and to i in the other.
        for (Long i = 0; i <= 3; ++i)
            appState().options.Margins[i + 1] = drawingState().sngPrintMargins[i] = margins[i];
    }
    void TearDown() override {
        // The options are global and the base class does not reset them, so a copy count set by
        // one test would otherwise reach the next.
        appState().options = ProgramOptions{};
        ScatterWindowTest::TearDown();
    }
    // Prints through the print options (OK, or Cancel) and the runner into the PDF file.
    void print(const char* button = "cmdok") {
        programPrinter().PrintToPdf(pdf);
        programPrinter().SetOrientation(kLandscape);
        // It has to exist before the click: the print options are modal, and this object presses
        // the named button when they appear.
        vg::testing::ModalAnswer options(QStringLiteral("frmprintopt"), QString::fromLatin1(button));
        click("cmdPrint");
        // Exactly one appearance shows that the dialog was really asked and not skipped.
        EXPECT_EQ(options.count(), 1);
    }
    std::string printedText() const {
        EXPECT_TRUE(QFile::exists(pdf));
        // An empty text tells the callers to skip their checks of the page, so the tests also run
        // where the tool is not installed.
        if (!FindProgram("pdftotext")) return {};
        // "-layout" keeps words that stand beside each other on one line, and the final "-" sends
        // the text to standard output.
        const ProgramRun run = RunProgram("pdftotext", {"-layout", pdf.toStdString(), "-"}, "", 30000, true);
        EXPECT_EQ(run.exitCode, 0);
        return run.output;
    }
    // The pictures of the Xvfb runs go into the folder VG_SCREENSHOT_DIR names.
    static bool screenshotsWanted() {
        if (!std::getenv("VG_SCREENSHOT_DIR")) return false;
        // mkpath() also creates missing parent folders, and the screenshot tests call this before
        // they save anything.
        QDir().mkpath(QString::fromLocal8Bit(std::getenv("VG_SCREENSHOT_DIR")));
        return true;
    }
    static QString path(const char* file) {
        return QStringLiteral("%1/%2").arg(QString::fromLocal8Bit(std::getenv("VG_SCREENSHOT_DIR")),
                                           QString::fromLatin1(file));
    }
    // Each test gets its own new folder, deleted with its contents at the end, so a PDF found
    // there was made by that test.
    QTemporaryDir dir;
    QString pdf;
};

TEST_F(ScatterPrintTest, ThePlotPrintsWithItsTitlesAndCorrelationLine) {
    open({test::MeasurementsChart(kLineA, "Line A"), test::MeasurementsChart(kLineB, "Line B")});
    show();
    chooseYAxis(1);
    // Printing uses the same drawing state as the screen, so the picture is kept to check that
    // nothing of the print stays behind in it.
    const QImage before = window->picture();
    print();
    EXPECT_TRUE(windows.boxes.empty());
    // The printing flag and the printer pointer must be cleared, or later drawing would still
    // count as printing.
    EXPECT_EQ(drawingState().blnPrinting, 0);
    EXPECT_EQ(drawingState().printer, nullptr);
    // The screen's plot is drawn again afterwards, as it was.
    EXPECT_EQ(window->picture(), before);
    const std::string text = printedText();
    if (text.empty()) GTEST_SKIP() << "pdftotext is not installed; the page was not read";
    EXPECT_NE(text.find("Scatter Plot"), std::string::npos) << text;
    // The X axis's title (pdftotext leaves out the turned text of the Y axis's).
    EXPECT_NE(text.find("Line A"), std::string::npos) << text;
    // The ten pairs have deviation sums of 83 for the products, 82.5 for X and 88.4 for Y: 83 /
    // sqrt(82.5 * 88.4) = 0.972. That is above the 1% critical value for ten pairs, 0.765, which
    // gives the verdict checked below.
    EXPECT_NE(text.find("Correlation=0.972"), std::string::npos) << text;
    EXPECT_NE(text.find("Probably Significant (1% chance of error)"), std::string::npos) << text;
    EXPECT_NE(text.find("1%Critical=0.765"), std::string::npos) << text;
}

TEST_F(ScatterPrintTest, TheComparisonPrintsWithItsTitleLabelsAndLegend) {
    WorkingChart a = test::MeasurementsChart(kLineA, "Line A");
    WorkingChart b = test::MeasurementsChart(kLineB, "Line B");
    b.HAxisTitle = a.HAxisTitle = "Sample";
    open({a, b});
    show();
    // With B on the Y axis both charts are ticked when the comparison starts, so both names can be
    // expected on the page.
    chooseYAxis(1);
    click("cmdCompare");
    print();
    EXPECT_TRUE(windows.boxes.empty());
    const std::string text = printedText();
    if (text.empty()) GTEST_SKIP() << "pdftotext is not installed; the page was not read";
    for (const char* words : {"Comparing Charts", "Sample", "Line A", "Line B"})
        EXPECT_NE(text.find(words), std::string::npos) << words << "\n" << text;
}

TEST_F(ScatterPrintTest, ThreeCopiesPrintThreePagesIntoTheFile) {
    open({test::MeasurementsChart(kLineA, "Line A"), test::MeasurementsChart(kLineB, "Line B")});
    show();
    chooseYAxis(1);
    // Set after SetUp(), which puts the options back to their defaults; the dialog is then
    // accepted as it opens.
    appState().options.PrintCopies = 3;
    print();
    EXPECT_TRUE(windows.boxes.empty());
    if (!FindProgram("pdfinfo")) GTEST_SKIP() << "poppler-utils are not installed; the pages were not counted";
    // An assertion, so the loop does not ask for pages the file does not have. The pages are
    // numbered from 1.
    ASSERT_EQ(vg::testing::pdfPageCount(pdf.toStdString()), 3);
    for (int page = 1; page <= 3; ++page)
        EXPECT_NE(vg::testing::pdfPageText(pdf.toStdString(), page).find("Line A"), std::string::npos) << page;
}

TEST_F(ScatterPrintTest, CancelledPrintOptionsPrintNothing) {
    open({test::MeasurementsChart(kLineA, "Line A")});
    show();
    print("cmdcan");
    // The folder is new for this test, so a file here could only come from a print that ran
    // despite Cancel.
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(windows.boxes.empty());
}

TEST_F(ScatterPrintTest, ScreenshotsOfTheWindowItsPictureAndThePrintedPage) {
    if (!screenshotsWanted()) GTEST_SKIP() << "VG_SCREENSHOT_DIR names the folder for the pictures";
    WorkingChart a = test::MeasurementsChart(kLineA, "Line A");
    a.VAxis[0] = "mm";
    WorkingChart b = test::MeasurementsChart(kLineB, "Line B");
    b.VAxis[0] = "g";
    open({a, b});
    show();
    chooseYAxis(1);
    settle();
    EXPECT_TRUE(window->grab().save(path("scatter_window.png")));
    EXPECT_TRUE(window->picture().save(path("scatter_picture.png")));
    // With chart A on both axes the window is in lag mode again for this picture.
    chooseYAxis(0);
    settle();
    EXPECT_TRUE(window->grab().save(path("scatter_window_lag_mode.png")));
    click("cmdCompare");
    settle();
    EXPECT_TRUE(window->grab().save(path("scatter_window_compare.png")));
    // The window goes back to the scatter plot of A against B, so the page printed below shows the
    // two charts.
    click("cmdCompare");
    chooseYAxis(1);
    {
        // The dialog lives only in this block and is shown without being modal, so it is gone
        // before printing starts.
        frmsctitles titles(window.get());
        titles.show();
        settle();
        EXPECT_TRUE(titles.grab().save(path("scatter_titles.png")));
    }
    // From here the PDF goes into the screenshot folder, where it outlives the temporary one.
    pdf = path("scatter_print.pdf");
    print();
    EXPECT_TRUE(QFile::exists(pdf));

    // A chart whose default picture is the scatter plot, as the chart drawing shows it: the chart
    // against itself at the lag of its slot.
    closeWindow();
    // After closing, the working chart is the X axis's chart A, and the default picture is set on
    // it.
    WorkingChart& c = workingChart();
    c.strDefaultPictureFromAddOn = "VGScatPl";
    c.strDLLInfoString[1] = "VGScatPl\t1;\t-1\t2\t-1";
    // The plot and the add-on drawing are installed before DrawChart(), which can show the
    // add-on's picture only once they are in place.
    InstallScatterDefaultPicture();
    InstallAddOnDrawing();
    ImageTarget picture(640, 420, drawingState().lngBackgroundColour);
    picture.SetScaleMode(kScalePixels);
    DrawChartRequest asked;
    asked.allowAddOnPicture = true;
    Integer first = 0, last = -1;
    DrawChart(picture, first, last, asked);
    // The installed drawing services are global and are taken out again, so later tests draw
    // without them.
    resetChartDrawingServices();
    EXPECT_TRUE(picture.save(path("scatter_default_picture.png")));
}

TEST_F(ScatterPrintTest, ScreenshotsOfTheComparisonItsPrintedPageAndTheChartOfLags) {
    if (!screenshotsWanted()) GTEST_SKIP() << "VG_SCREENSHOT_DIR names the folder for the pictures";
    WorkingChart a = testing::readyToDraw(test::MeasurementsChart(wavy(40)), "", "Line A");
    WorkingChart b = testing::readyToDraw(test::MeasurementsChart(kLineB), "", "Line B");
    const std::vector<float> hundred = wavy(100);
    const std::vector<Single> values(hundred.begin(), hundred.end());
    WorkingChart bores = testing::readyToDraw(testing::makeChart(chart_type::kSubgroup, values, 19), "S", "Bores");
    bores.Comments[0] = "title=Morning shift";
    open({a, b, bores});
    show();
    click("cmdCompare");
    auto* list = find<QListWidget>("lstCharts");
    // Each chart has two entries in the list, so item 2 is the second chart's first part. Both
    // axes opened on the first chart, which is why this one has to be ticked by hand.
    list->item(2)->setCheckState(Qt::Checked);
    settle();
    EXPECT_TRUE(window->grab().save(path("compare_two_charts.png")));
    pdf = path("compare_print.pdf");
    print();
    EXPECT_TRUE(QFile::exists(pdf));
    click("chkZeroLine");
    click("chkTogether");
    settle();
    EXPECT_TRUE(window->picture().save(path("compare_centred.png")));
    // Entry 4 is the first part of the third chart, the sub-group one. It must be the only one
    // ticked for the rows option to be offered.
    for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(i == 4 ? Qt::Checked : Qt::Unchecked);
    click("chkGraphsFromRows");
    settle();
    EXPECT_TRUE(window->grab().save(path("compare_rows.png")));
    EXPECT_TRUE(windows.boxes.empty()) << windows.boxes.front().prompt;

    // The chart of lags of the first chart, as the chart drawing shows it.
    click("chkGraphsFromRows");
    click("cmdCompare");
    windows.answers = {kAnswerNo};
    // The window while the lags are worked out: the progress bar in the plot's place.
    bool progressSaved = false;
    // The timer is set before the click and fires during the calculation, the only time the
    // progress bar stands in the plot's place.
    QTimer::singleShot(0, window.get(), [&] { progressSaved = window->grab().save(path("lags_progress.png")); });
    click("cmdChartLags");
    EXPECT_TRUE(progressSaved);
    // An assertion, because the picture saved below is worth nothing unless the chart of lags has
    // become the working chart.
    ASSERT_EQ(workingChart().Comments[0], "LineType=Lags");
    ImageTarget picture(900, 560, drawingState().lngBackgroundColour);
    picture.SetScaleMode(kScalePixels);
    DrawChartRequest asked;
    Integer first = 0, last = -1;
    DrawChart(picture, first, last, asked);
    EXPECT_TRUE(picture.save(path("lags_chart.png")));
}

// The scatter window's Close is its default and Esc presses it; its titles have no default (Enter
// moves between the boxes) and Esc presses Cancel.
TEST_F(ScatterWindowTest, EnterAndEscPressCloseAndTheTitlesCancelOnEsc) {
    // The scatter window needs an open chart and its tab before the factory below can build it
    // from tabs.
    open({testing::chartToDraw(chart_type::kSingleMeasurements, {5, 6, 7, 6, 5, 7, 6}, "Day ", "Line 4")});
    const std::set<std::string> titleBoxes = {"Text1", "Text2", "Text3", "Text4", "Text5"};
    testing::ExpectKeysOfEveryDialog({
        {"frmscatter", [this] { return std::make_unique<frmscatter>(tabs, 0); }, {"cmdclose", "cmdclose"}},
        {"frmsctitles", [] { return std::make_unique<frmsctitles>(); }, {"", "cmdCan", titleBoxes}},
    });
}

}  // namespace
}  // namespace vg
