// The chart property dialogs on Qt, driven by clicks and typing on the offscreen platform: what
// they show when they open, how their controls act on one another, and what OK and Cancel do.
// Under Xvfb the screenshot test saves each dialog as a picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings/user_settings.h"
#include "tests/support/when_shown.h"
#include "tests/varigram/dataentry/dataentry_fixture.h"
#include "varigram/chartdialogs/chart_dialog_openers.h"
#include "varigram/chartdialogs/chart_type_dialog.h"
#include "varigram/chartdialogs/manual_limits_dialog.h"
#include "varigram/chartdialogs/number_format_dialog.h"
#include "varigram/chartdialogs/pareto_category_dialog.h"
#include "varigram/chartdialogs/scaling_dialog.h"
#include "varigram/chartdialogs/titles_dialog.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"
#include "varigram/model/number_formats.h"
#include "varigram/stats/chart_types.h"

namespace vg {
namespace {

namespace ct = chart_type;
using testing::whenShown;

// Fixture for the dialog tests. A test puts a chart in place with useChart, builds a dialog on it,
// then works its controls through the helpers below, which look them up by object name, such as
// "txtmri1" or "opttype(2)". Renaming a control in a dialog therefore breaks these tests at run
// time and not when they are compiled. Messages the dialogs raise are read from windows, and undo
// steps from undoDescriptions.
class ChartDialogsTest : public testing::DataEntryTest {
protected:
    void SetUp() override {
        DataEntryTest::SetUp();
        // A new store in memory for each test keeps settings saved in one test from reaching the
        // next. It goes in after the base class has set up, so it is the store in force when the
        // test body runs.
        installUserSettings(std::make_shared<MemoryUserSettings>());
    }
    // EXPECT is used because the ASSERT macros work only in functions that return void. The name
    // goes into the failure message, as a null pointer alone would not tell which control was
    // asked for.
    template <typename W>
    static W* find(QWidget* dialog, const char* name) {
        W* w = dialog->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Selecting the old text first makes the first key replace it; otherwise the keys would be
    // inserted into what the box already shows. Real key events are sent, since the dialogs react
    // to typing differently from being filled by code.
    static void type(QWidget* dialog, const char* box, const char* text) {
        QLineEdit* edit = find<QLineEdit>(dialog, box);
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
    static void click(QWidget* dialog, const char* name) {
        QAbstractButton* b = find<QAbstractButton>(dialog, name);
        // The click lands near the left edge, on the indicator of a check box or radio button. Qt
        // ignores clicks to the right of the label, so the centre of a wide button with a short
        // label could miss.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    static std::string text(QWidget* dialog, const char* name) {
        // Labels are tried first with a plain findChild, so that a name belonging to a line edit
        // records no failure on the way. Only the second lookup goes through find.
        if (auto* l = dialog->findChild<QLabel*>(QString::fromLatin1(name))) return l->text().toStdString();
        return find<QLineEdit>(dialog, name)->text().toStdString();
    }
    // The values run 0 to 8 and start again: values(10) is 0, 1, ... 8, 0. They are small whole
    // numbers, which Single holds exactly.
    static std::vector<Single> values(int n) {
        std::vector<Single> v;
        for (int i = 0; i < n; ++i) v.push_back(Single(i % 9));
        return v;
    }
};

TEST_F(ChartDialogsTest, TheChartTypeDialogTurnsARunChartIntoSubgroupsUnderOneStep) {
    WorkingChart& c = useChart(ct::kRun, values(50));
    frmcharttype dialog;
    dialog.show();
    EXPECT_TRUE(find<QRadioButton>(&dialog, "opttype(0)")->isChecked());
    EXPECT_FALSE(find<QLineEdit>(&dialog, "txtmri1")->isEnabled());
    EXPECT_TRUE(find<QRadioButton>(&dialog, "optmam(0)")->isEnabled());

    click(&dialog, "opttype(2)");
    EXPECT_EQ(dialog.chosenType(), ct::kSubgroup);
    EXPECT_TRUE(find<QLineEdit>(&dialog, "txtmri1")->isEnabled());
    EXPECT_FALSE(find<QRadioButton>(&dialog, "optmam(0)")->isEnabled());
    // The 50 values are split into 10 subgroups of 5. The chart stores last indexes and not
    // counts, so NSam becomes 9 and TNVal 49, while the label of the last subgroup, HAxL[9],
    // counts from one and reads "10".
    type(&dialog, "txtmri1", "10");
    type(&dialog, "txtmri2", "5");
    click(&dialog, "cmdok");

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(c.CType, ct::kSubgroup);
    EXPECT_EQ(c.NSam, 9);
    EXPECT_EQ(c.TNVal, 49);
    EXPECT_EQ(c.HAxL[9], "10");
    EXPECT_EQ(c.SplitP, 1);
    EXPECT_EQ(c.Split[1], 10);
    EXPECT_EQ(c.DecPl[2], -1);
    // Type, shape, labels and split all change on one OK, yet the user must be able to undo them
    // together, so exactly one step is expected.
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Chart Type"});
}

TEST_F(ChartDialogsTest, ARefusedShapeKeepsTheDialogOpenWithTheBound) {
    useChart(ct::kRun, values(50));
    frmcharttype dialog;
    dialog.show();
    click(&dialog, "opttype(2)");
    // One more than the upper bound of 1600, so a check that is off by one would let it through.
    type(&dialog, "txtmri1", "1601");
    type(&dialog, "txtmri2", "20");
    click(&dialog, "cmdok");
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_NE(windows.boxes[0].prompt.find("between 2 and 1600."), std::string::npos);
    EXPECT_EQ(text(&dialog, "txtmri1"), "1601") << "the entries stay as typed";
    EXPECT_TRUE(undoDescriptions().empty());
}

TEST_F(ChartDialogsTest, TheChartTypeDialogOpensOnTheChartsOptions) {
    WorkingChart& c = useChart(ct::kSubgroup, values(20), 3);
    // The options are set before the dialog is built, because its constructor reads them: the
    // checks that follow hold before show is called.
    c.MedFlag = kTrue;
    c.SubGpSd = kFalse;
    c.blnUclMaximumUsed = true;
    c.sngUclMaximum = 12.5f;
    frmcharttype dialog;
    EXPECT_TRUE(find<QRadioButton>(&dialog, "opttype(2)")->isChecked());
    // The last argument of useChart, 3, is the index of the last subgroup. 20 values in 3 + 1 = 4
    // subgroups give 5 values in each, hence "4" and "5".
    EXPECT_EQ(text(&dialog, "txtmri1"), "4");
    EXPECT_EQ(text(&dialog, "txtmri2"), "5");
    EXPECT_TRUE(find<QRadioButton>(&dialog, "optsgpmam(1)")->isChecked());
    EXPECT_EQ(text(&dialog, "txtMax"), "12.5");
    EXPECT_EQ(text(&dialog, "txtMin"), "");
    dialog.show();
    // SubGpSd was false, so this click ticks the box, which must move the choice from medians to
    // means. Choosing medians again must clear the tick, so the rule holds in both directions.
    click(&dialog, "chksgpsd");
    EXPECT_TRUE(find<QRadioButton>(&dialog, "optsgpmam(0)")->isChecked()) << "standard deviations go with means";
    click(&dialog, "optsgpmam(1)");
    EXPECT_FALSE(find<QCheckBox>(&dialog, "chksgpsd")->isChecked());

    // A positive chart type carries its own number: type 5 selects opttype(4) and the 5 itself
    // appears in txtnpi.
    useChart(5, values(10));
    frmcharttype np;
    EXPECT_TRUE(find<QRadioButton>(&np, "opttype(4)")->isChecked());
    EXPECT_EQ(text(&np, "txtnpi"), "5");
    EXPECT_TRUE(find<QLineEdit>(&np, "txtnpi")->isEnabled());
    EXPECT_FALSE(find<QCheckBox>(&np, "chkpercent")->isEnabled());
}

TEST_F(ChartDialogsTest, ALinearTrendChartOpensAsSingleMeasurementsAfterItsNotice) {
    WorkingChart& c = useChart(ct::kLinearTrend, values(10));
    frmcharttype dialog;
    // The notice is already recorded here, before show, so it comes from the constructor.
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"Linear Trend not used now"});
    EXPECT_TRUE(find<QRadioButton>(&dialog, "opttype(1)")->isChecked());
    dialog.show();
    // Nothing was chosen by hand; the selection made on loading is enough for OK to change the
    // stored type.
    click(&dialog, "cmdok");
    EXPECT_EQ(c.CType, ct::kSingleMeasurements);
}

TEST_F(ChartDialogsTest, PercentagesBelongToSingleMeasurements) {
    WorkingChart& c = useChart(ct::kSingleMeasurements, values(10));
    c.Percent = kTrue;
    frmcharttype dialog;
    dialog.show();
    EXPECT_TRUE(find<QCheckBox>(&dialog, "chkpercent")->isChecked());
    EXPECT_TRUE(find<QRadioButton>(&dialog, "opttype(1)")->isChecked());
    click(&dialog, "opttype(0)");
    EXPECT_FALSE(find<QCheckBox>(&dialog, "chkpercent")->isEnabled());
    click(&dialog, "opttype(1)");
    // The tick has to survive the detour through the other type. Had it been cleared there, this
    // click would set it again and OK would store kTrue instead of kFalse.
    click(&dialog, "chkpercent");
    click(&dialog, "cmdok");
    EXPECT_EQ(c.CType, ct::kSingleMeasurements);
    EXPECT_EQ(c.Percent, kFalse);
}

TEST_F(ChartDialogsTest, OkWhileTheDataAreLockedClosesAsCancel) {
    WorkingChart& c = useChart(ct::kRun, values(10));
    c.blnDataLocked = true;
    frmcharttype dialog;
    dialog.show();
    EXPECT_FALSE(find<QWidget>(&dialog, "fratype")->isEnabled());
    click(&dialog, "cmdok");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(undoDescriptions().empty());
}

TEST_F(ChartDialogsTest, ManualLimitsOfASubgroupChartAreStoredWithoutAStep) {
    WorkingChart& c = useChart(ct::kSubgroup, values(10), 4);
    // A limit already stored in the chart shows that the empty boxes below are deliberate and not
    // just a lack of data.
    c.ManualUcl[0] = 99;
    frmmanual dialog;
    dialog.show();
    EXPECT_EQ(text(&dialog, "lblTitle(0)"), "Limits for Mean Chart");
    EXPECT_EQ(text(&dialog, "lblTitle(1)"), "Limits for Range Chart");
    EXPECT_EQ(text(&dialog, "txtinp(0)"), "") << "the boxes start empty";
    // Boxes 0 to 2 belong to the first chart and 3 to 5 to the second, each in the order upper
    // limit, mean, lower limit. The "2" in box 3 thus ends in ManualUcl[1], and the "0" in box 5
    // in ManualLcl[1].
    const char* entries[] = {"5", "3", "1", "2", "1", "0"};
    for (int i = 0; i < 6; ++i) {
        // The byte array needs a name of its own, because constData points into it and is used by
        // both calls below.
        const QByteArray name = QStringLiteral("txtinp(%1)").arg(i).toLatin1();
        type(&dialog, name.constData(), entries[i]);
        QTest::keyClick(find<QLineEdit>(&dialog, name.constData()), Qt::Key_Return);
    }
    EXPECT_TRUE(dialog.isVisible()) << "Enter in the last box moves to OK and does not press it";
    click(&dialog, "cmdOK");
    EXPECT_EQ(c.ManualUcl[0], 5);
    EXPECT_EQ(c.ManualUcl[1], 2);
    EXPECT_EQ(c.ManualMx[1], 1);
    EXPECT_EQ(c.ManualLcl[1], 0);
    EXPECT_EQ(c.ManualLim, kTrue);
    EXPECT_EQ(coreState().blnNeedsRedraw, kTrue);
    EXPECT_TRUE(undoDescriptions().empty());

    // A run chart has only one set of limits, so the boxes of the second set are disabled.
    useChart(ct::kRun, values(10));
    frmmanual run;
    EXPECT_EQ(text(&run, "lblTitle(0)"), "Limits for your Chart:");
    EXPECT_FALSE(find<QLineEdit>(&run, "txtinp(3)")->isEnabled());
}

TEST_F(ChartDialogsTest, ScalingSwapsAMinimumAboveTheMaximumAndTypingMakesABoundManual) {
    WorkingChart& c = useChart(ct::kRun, values(10));
    c.blnMinScaleValueAuto[0] = true;
    c.blnMaxScaleValueAuto[0] = true;
    frmscaling dialog(0, false);
    dialog.show();
    EXPECT_TRUE(find<QCheckBox>(&dialog, "chkLower")->isChecked()) << "filling the boxes is no edit";
    EXPECT_EQ(text(&dialog, "lblinfo"), "Please select scale limits for your Chart.");
    // 10 as the minimum and 5 as the maximum are the wrong way round. OK reports it and stores
    // them exchanged, which the second dialog shows when it loads 5 and 10 from the chart.
    type(&dialog, "txtlower", "10");
    type(&dialog, "txtupper", "5");
    EXPECT_FALSE(find<QCheckBox>(&dialog, "chkLower")->isChecked());
    EXPECT_FALSE(find<QCheckBox>(&dialog, "chkUpper")->isChecked());
    // A dialog counts as cancelled until OK succeeds, so closing it in any other way needs no
    // handling of its own.
    EXPECT_TRUE(dialog.cancelled());
    click(&dialog, "cmdOK");
    EXPECT_FALSE(dialog.cancelled());
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"The minimum scale limit is greater than the maximum scale "
                                                          "limit. They will be swapped over."});
    frmscaling again(0, false);
    EXPECT_EQ(text(&again, "txtlower"), "5");
    EXPECT_EQ(text(&again, "txtupper"), "10");
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Scaling"});
}

TEST_F(ChartDialogsTest, CancelInTitlesPutsTheChangedFlagBack) {
    WorkingChart& c = useChart(ct::kRun, values(5));
    c.Title[0] = "Old";
    // The flag starts cleared, since Cancel restores the value from before the dialog opened; with
    // a flag already set, the test could not tell restoring from leaving it alone.
    c.blnChartChanged = false;
    frmtitles dialog;
    dialog.show();
    EXPECT_EQ(text(&dialog, "Label1"), "Chart Title");
    EXPECT_TRUE(find<QLineEdit>(&dialog, "Text4")->isHidden());
    EXPECT_FALSE(c.blnChartChanged) << "loading is no edit";
    QTest::keyClicks(find<QLineEdit>(&dialog, "Text1"), QStringLiteral("x"));
    EXPECT_TRUE(c.blnChartChanged) << "an edit marks the chart at once";
    click(&dialog, "cmdCan");
    EXPECT_FALSE(c.blnChartChanged);
    EXPECT_EQ(c.Title[0], "Old");

    frmtitles edit;
    edit.show();
    type(&edit, "Text1", "New");
    click(&edit, "cmdOK");
    EXPECT_EQ(c.Title[0], "New");
    EXPECT_TRUE(c.blnChartChanged);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Titles"});
}

TEST_F(ChartDialogsTest, TheParetoCategoryChosenComesBack) {
    WorkingChart& c = useChart(ct::kC, values(5));
    c.ParetoNumber = 3;
    // Category names are numbered from one; the entry at index 0 is not used here.
    c.ParetoNames[1] = "Scratch";
    c.ParetoNames[2] = "Dent";
    c.ParetoNames[3] = "Crack";
    frmParetoCategory dialog;
    dialog.show();
    QListWidget* list = find<QListWidget>(&dialog, "lstCategories");
    ASSERT_EQ(list->count(), 3);
    // The dialog hands its result back through blnNeedsRedraw, and -1 stands for no category. List
    // rows count from zero and categories from one, so row 1, "Dent", comes back as 2.
    EXPECT_EQ(coreState().blnNeedsRedraw, -1);
    list->item(1)->setSelected(true);
    click(&dialog, "cmdOK");
    EXPECT_EQ(coreState().blnNeedsRedraw, 2);

    frmParetoCategory none;
    none.show();
    click(&none, "cmdOK");
    EXPECT_EQ(coreState().blnNeedsRedraw, -1) << "OK without a choice";
}

TEST_F(ChartDialogsTest, TheNumberFormatDialogShowsTheSampleOfThousandsWithTwoPlaces) {
    frmFormattingDialog dialog({.caption = "General Number Format", .formatType = kFormatThousands, .decimals = 2});
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("General Number Format"));
    EXPECT_EQ(find<QTabWidget>(&dialog, "tabFormattingType")->currentIndex(), 1);
    EXPECT_EQ(find<QComboBox>(&dialog, "cmbNumberFormatType")->currentText(), QStringLiteral("Thousands"));
    EXPECT_EQ(find<QComboBox>(&dialog, "cmbNumberFormatDecPlaces")->currentText(), QStringLiteral("2"));
    // 1352.625 divided by 1000 is 1.352625, which two decimal places cut to 1.35.
    EXPECT_EQ(text(&dialog, "lblNumberFormatSample"), "1352.625 will be shown as 1.35k");
    EXPECT_NE(text(&dialog, "lblNumberFmtDesc").find("thousand indicator 'k'"), std::string::npos);

    // The boxes for decimal places on the different tabs move together: choosing entry 8 on the
    // time tab changes the number tab as well. That entry is "Ignore!", which is returned as -1
    // places.
    find<QComboBox>(&dialog, "cmbTimeFormatDecPlaces")->setCurrentIndex(8);
    EXPECT_EQ(find<QComboBox>(&dialog, "cmbNumberFormatDecPlaces")->currentText(), QStringLiteral("Ignore!"));
    click(&dialog, "OKButton");
    EXPECT_FALSE(dialog.cancelled());
    EXPECT_EQ(dialog.formatType(), kFormatThousands);
    EXPECT_EQ(dialog.decimalPlaces(), -1);

    // A plain format without a number of places asks for no formatting at all, so it comes back as
    // kFormatNone.
    frmFormattingDialog none({.caption = "Scaling Number Format", .formatType = kFormatPlain, .decimals = -1});
    none.show();
    EXPECT_EQ(find<QTabWidget>(&none, "tabFormattingType")->currentIndex(), 0);
    click(&none, "OKButton");
    EXPECT_EQ(none.formatType(), kFormatNone);
    EXPECT_EQ(none.decimalPlaces(), -1);

    frmFormattingDialog time({.caption = "x", .formatType = kFormatNone, .decimals = 3});
    time.show();
    // The time tab is opened without a format being picked there. OK then only asks for one, and
    // the dialog still counts as cancelled.
    find<QTabWidget>(&time, "tabFormattingType")->setCurrentIndex(2);
    click(&time, "OKButton");
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"Please select the required format"});
    EXPECT_TRUE(time.cancelled());

    frmFormattingDialog one({.caption = "x", .formatType = kFormatDefault, .decimals = 1});
    // No handler is waiting to close this dialog, so runModal must return by itself; if the code
    // were accepted, the test would wait here.
    EXPECT_FALSE(one.runModal()) << "code 1 is refused at loading";
}

TEST_F(ChartDialogsTest, OpenersPutTheBusyStateBackOnEveryWayOut) {
    WorkingChart& c = useChart(ct::kRun, values(50));
    SetBusyPartly();
    // The handler has to be registered before the opener is called: the opener returns only once
    // the dialog is closed, and the handler is what closes it.
    whenShown("frmcharttype", [](QWidget* d) {
        EXPECT_EQ(coreState().BusyState, 7);
        d->findChild<QPushButton*>(QStringLiteral("cmdcan"))->click();
    });
    OpenChartTypeDialog(nullptr);
    EXPECT_EQ(coreState().BusyState, 1);
    // Cancel must leave the chart windows alone, so no setup is recorded. After OK, further down,
    // the update callback runs exactly once.
    EXPECT_TRUE(windows.setups.empty());

    int updates = 0;
    whenShown("frmcharttype", [](QWidget* d) {
        d->findChild<QRadioButton*>(QStringLiteral("opttype(1)"))->click();
        d->findChild<QPushButton*>(QStringLiteral("cmdok"))->click();
    });
    OpenChartTypeDialog(nullptr, [&updates] { ++updates; });
    EXPECT_EQ(c.CType, ct::kSingleMeasurements);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(windows.setups.back(), false);
    EXPECT_EQ(coreState().blnNeedsRedraw, kFalse);

    whenShown("frmscaling", [](QWidget* d) { d->findChild<QPushButton*>(QStringLiteral("cmdCan"))->click(); });
    EXPECT_FALSE(OpenScalingFromMainWindow(nullptr, 0));
    EXPECT_EQ(coreState().BusyState, 1) << "a cancelled scaling leaves the program busy no more";

    // For the general number format, DecPl[1] holds the decimal places and DecPl[3] the format
    // code. Entry 4 of the box means 4 places, so DecPl[1] goes from 2 to 4.
    c.DecPl[1] = 2;
    c.DecPl[3] = kFormatThousands;
    whenShown("frmFormattingDialog", [](QWidget* d) {
        d->findChild<QComboBox*>(QStringLiteral("cmbNumberFormatDecPlaces"))->setCurrentIndex(4);
        d->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    });
    EXPECT_TRUE(OpenNumberFormatDialog(nullptr, kGeneralNumberFormat));
    EXPECT_EQ(c.DecPl[1], 4);
    // The newest step comes first; the earlier OK in the chart type dialog left its own step
    // behind it.
    EXPECT_EQ(undoDescriptions().front(), "General Number Format");
}

// Saves each dialog as a user sees it, for a person to look at.
TEST_F(ChartDialogsTest, ScreenshotsOfEveryDialog) {
    const char* folder = std::getenv("VG_SCREENSHOT_DIR");
    if (!folder) GTEST_SKIP() << "VG_SCREENSHOT_DIR names the folder for the pictures";
    QDir().mkpath(QString::fromLocal8Bit(folder));
    const auto save = [folder](QWidget& w, const char* file) {
        w.show();
        // Pending layout and paint events are handled before the picture is taken, so that it
        // shows the dialog in its final arrangement.
        QApplication::processEvents();
        EXPECT_TRUE(
            w.grab().save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(folder), QString::fromLatin1(file))));
    };
    // One chart serves all the dialogs: 50 values in 10 subgroups for the type, limits and
    // scaling, with Pareto names and a title added so that those dialogs have something to show.
    WorkingChart& c = useChart(ct::kSubgroup, values(50), 9);
    c.ParetoNumber = 2;
    c.ParetoNames[1] = "Scratch";
    c.ParetoNames[2] = "Dent";
    c.Title[0] = "Fill weights";
    frmcharttype type;
    save(type, "chart_type");
    frmmanual manual;
    save(manual, "manual_limits");
    frmscaling scaling(1, false);
    save(scaling, "scaling");
    frmtitles titles;
    save(titles, "titles");
    frmParetoCategory pareto;
    save(pareto, "pareto_category");
    frmFormattingDialog format({.caption = "General Number Format", .formatType = kFormatThousands, .decimals = 2});
    save(format, "number_format");
}

}  // namespace
}  // namespace vg
