// The tolerance and reference line dialogs on Qt, driven by typing, tabbing and clicks on the
// offscreen platform: entries checked as the focus leaves them, the segment tabs and the end list,
// the choosers, OK's refusals and the openers' busy state. Under Xvfb the screenshot test saves
// both dialogs as pictures.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/when_shown.h"
#include "tests/varigram/dataentry/dataentry_fixture.h"
#include "varigram/chartdialogs/choosers.h"
#include "varigram/chartdialogs/reference_lines_dialog.h"
#include "varigram/chartdialogs/tolerances_dialog.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"

namespace vg {
namespace {

namespace ct = chart_type;

// Drives the real dialogs and then reads the result from the chart that the dialog writes to, so a
// test covers the whole path from keystroke to stored value. A test makes a chart, opens a dialog
// on it, finds controls by object name, acts on them and compares the chart fields, the undo
// descriptions and the prompts recorded in windows. Focus matters throughout, because entries are
// checked when they lose it. Tabs and list positions count from 0, while the chart's line and
// segment arrays count from 1.
class LineDialogsTest : public testing::DataEntryTest {
protected:
    // Ten single measurements labelled L1 to L10.
    WorkingChart& measurements() {
        std::vector<Single> values;
        // The values cycle through 10, 11, 12 and 13, so the tenth (i = 9) is 11.
        for (int i = 0; i < 10; ++i) values.push_back(Single(10 + i % 4));
        return useChart(ct::kSingleMeasurements, values);
    }
    template <typename W>
    static W* find(QWidget* dialog, const char* name) {
        // The dialog keeps ownership of the control. A name that matches no control of type W is
        // logged here, before the caller uses the pointer.
        W* w = dialog->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void showActive(QDialog& dialog) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // The focus checks need an active window. A failed ASSERT leaves this helper only, not the
        // test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // Types into the entry as a user does: the focus goes there first.
    static void type(QWidget* dialog, const char* entry, const char* text) {
        QLineEdit* edit = find<QLineEdit>(dialog, entry);
        edit->setFocus();
        // Selecting the old text makes the typed keys replace it instead of adding to it. An empty
        // text sends no keys and so leaves the entry as it was.
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
    // Tab to the next control, and the check of the one left runs.
    static void tabAway() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Handles whatever the focus change queued, so the caller's expectations see the settled
        // state.
        QApplication::processEvents();
    }
    // QPushButton::click() emits the signal without moving the focus as a mouse press could. An
    // entry just typed into therefore still holds the focus when the button's handler runs.
    static void click(QWidget* dialog, const char* name) { find<QPushButton>(dialog, name)->click(); }
    static std::string text(QWidget* dialog, const char* entry) {
        return find<QLineEdit>(dialog, entry)->text().toStdString();
    }
    static std::vector<std::string> tabs(QWidget* dialog, const char* name) {
        QTabBar* bar = find<QTabBar>(dialog, name);
        std::vector<std::string> out;
        for (int i = 0; i < bar->count(); ++i) out.push_back(bar->tabText(i).toStdString());
        return out;
    }
    static void chooseEnd(QWidget* dialog, int position) {
        QComboBox* list = find<QComboBox>(dialog, "cmbUntil");
        // Taking the focus first makes an entry being left run its check before the end changes.
        // Position 0 is the first label, so with ten measurements 4 is L5 and 10 is "(until end)".
        // Both dialogs name this list cmbUntil.
        list->setFocus();
        list->setCurrentIndex(position);
    }
    static void whenShown(const char* name, std::function<void(QWidget*)> action) {
        // Register the action before the call that opens the window: that call returns only once
        // the window closes, so the action has to close it.
        vg::testing::whenShown(name, std::move(action));
    }
};

TEST_F(LineDialogsTest, TypedTolerancesAreStoredAsTheFocusLeavesAndOkWritesThem) {
    WorkingChart& c = measurements();
    // Cleared here so that finding it true at the end shows that the dialog set it.
    c.blnChartChanged = false;
    frmTolerances dialog(true);
    showActive(dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tolerances and Capability"));
    // A chart without tolerances still shows one segment, which runs to the end.
    EXPECT_EQ(tabs(&dialog, "tabStrip"), std::vector<std::string>{"(until end)"});
    EXPECT_EQ(find<QLabel>(&dialog, "lblSegmentStart")->text(),
              QStringLiteral("This segment starts at the beginning."));

    type(&dialog, "txtUppTol", "abc");
    tabAway();
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"Please enter numbers for the tolerances."});
    EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>(&dialog, "txtUppTol")) << "the focus stays";
    // No focus change happens here, so OK itself has to refuse "abc".
    click(&dialog, "cmdOK");
    EXPECT_TRUE(dialog.isVisible()) << "OK checks the entry still holding the focus";
    // cancelled() is true while the dialog is still undecided and turns false once an OK is
    // accepted.
    EXPECT_TRUE(dialog.cancelled());

    type(&dialog, "txtUppTol", "14");
    tabAway();
    type(&dialog, "txtLowTol", "8");
    click(&dialog, "cmdOK");  // Enter's default button: the focus is still in the lower box
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.cancelled());
    ASSERT_EQ(c.intNumberTolerancePairs1Based, 1);
    EXPECT_EQ(c.sngUppTol[1], 14);
    EXPECT_EQ(c.sngLowTol[1], 8);
    EXPECT_TRUE(c.blnChartChanged);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Tolerances"});
}

TEST_F(LineDialogsTest, SegmentsEndInAscendingOrderAndNoneFollowsUntilEnd) {
    WorkingChart& c = measurements();
    frmTolerances dialog(true);
    showActive(dialog);
    // The only segment still runs to the end, so there is no room for another after it. The
    // request is refused and the focus goes to the list that has to change first.
    click(&dialog, "cmdAdd");
    EXPECT_EQ(windows.prompts(),
              std::vector<std::string>{"Please select a fixed end label/date before creating new tolerance segments."});
    EXPECT_EQ(QApplication::focusWidget(), find<QComboBox>(&dialog, "cmbUntil"));

    chooseEnd(&dialog, 4);
    EXPECT_EQ(tabs(&dialog, "tabStrip"), std::vector<std::string>{"L5"}) << "the tab follows the end at once";
    click(&dialog, "cmdAdd");
    EXPECT_EQ(tabs(&dialog, "tabStrip"), (std::vector<std::string>{"L5", "END NOT SET"}));
    EXPECT_EQ(find<QTabBar>(&dialog, "tabStrip")->currentIndex(), 1);
    EXPECT_EQ(find<QComboBox>(&dialog, "cmbUntil")->currentText(), QStringLiteral("END NOT SET"));
    EXPECT_EQ(find<QLabel>(&dialog, "lblSegmentStart")->text(), QStringLiteral("This segment starts at L6"));
    EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>(&dialog, "txtUppTol"));
    type(&dialog, "txtUppTol", "20");
    // Position 2 is L3, which lies before the first segment's end at L5. The list accepts it, and
    // the order is checked at OK.
    chooseEnd(&dialog, 2);

    // The refusal from the first Add is still recorded, and the comparison below is with the whole
    // list.
    windows.boxes.clear();
    click(&dialog, "cmdOK");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(windows.prompts(),
              std::vector<std::string>{"The 'End Label/Date' positions must be in ascending order."});
    // The second segment was the one being edited, but the first of the out-of-order pair is
    // brought up.
    EXPECT_EQ(find<QTabBar>(&dialog, "tabStrip")->currentIndex(), 0) << "the segment refused is shown";
    // A refused OK writes nothing, not even the first segment, and leaves no undo entry.
    EXPECT_EQ(c.intNumberTolerancePairs1Based, 0);
    EXPECT_TRUE(undoDescriptions().empty());

    // Back on segment 2 by its tab, with an end after the first: OK stores both.
    find<QTabBar>(&dialog, "tabStrip")->setCurrentIndex(1);
    EXPECT_EQ(text(&dialog, "txtUppTol"), "20");
    chooseEnd(&dialog, 10);  // "(until end)"
    click(&dialog, "cmdOK");
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(c.intNumberTolerancePairs1Based, 2);
    // The stored end is the zero-based position, 4 for L5, and the next segment then starts at L6.
    EXPECT_EQ(c.intTolUntilHaxL[1], 4);
    // An open end is stored as the constant, not as list position 10.
    EXPECT_EQ(c.intTolUntilHaxL[2], kEndAtChartEnd);
    EXPECT_EQ(c.sngUppTol[2], 20);
}

TEST_F(LineDialogsTest, TheOptionsMenuOfASubgroupChartOffersNoSdChoiceOrTargetMode) {
    WorkingChart& c = useChart(ct::kSubgroup, std::vector<Single>(20, 1), 3);
    // Set against what this chart type allows: the menu must show the estimated SD as checked, and
    // OK must clear the flag.
    c.UseRealSDCapab = true;
    frmTolerances dialog(true);
    showActive(dialog);
    auto* menu = find<QMenu>(&dialog, "mnuOptions");
    // popup() returns at once, unlike exec(), so the test can go on to inspect the open menu.
    menu->popup(dialog.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    const auto item = [menu](const char* name) { return menu->findChild<QAction*>(QLatin1String(name)); };
    EXPECT_FALSE(item("mnuOptionsUsualSD")->isEnabled());
    EXPECT_FALSE(item("mnuOptionsTargetWithin1SD")->isEnabled());
    EXPECT_TRUE(item("mnuOptionsEstimatedSD")->isChecked());
    EXPECT_TRUE(item("mnuOptionsAutoTextLeftToRight")->isChecked());
    menu->close();
    // trigger() works on the action directly, so the menu need not be open. OK then carries the
    // choice to the chart.
    item("mnuOptionsShowZFactor")->trigger();
    click(&dialog, "cmdOK");
    EXPECT_FALSE(c.UseRealSDCapab);
    EXPECT_TRUE(c.blnZFactor);
}

TEST_F(LineDialogsTest, TargetModeBlanksTheEntriesAndIsLeftTheSameWay) {
    measurements();
    frmTolerances dialog(true);
    showActive(dialog);
    QAction* target =
        find<QMenu>(&dialog, "mnuOptions")->findChild<QAction*>(QStringLiteral("mnuOptionsTargetWithin1SD"));
    target->trigger();
    // The entry shows a fixed text in place of a number while the mode is on.
    EXPECT_EQ(text(&dialog, "txtUppTol"), "Centre+1SD");
    EXPECT_FALSE(find<QLineEdit>(&dialog, "txtUppTol")->isEnabled());
    EXPECT_FALSE(find<QComboBox>(&dialog, "cmbUntil")->isEnabled());
    EXPECT_FALSE(find<QLabel>(&dialog, "lblSegmentStart")->isVisible());
    click(&dialog, "cmdAdd");
    // Compares the opening 45 characters of the latest prompt, so the rest of its wording is not
    // pinned here.
    EXPECT_EQ(windows.prompts().back().substr(0, 45), "You can not enter tolerance levels while chec");
    // The same action switches the mode off again. Nothing had been entered before, so the entry
    // comes back empty.
    target->trigger();
    EXPECT_EQ(text(&dialog, "txtUppTol"), "");
    EXPECT_TRUE(find<QLineEdit>(&dialog, "txtUppTol")->isEnabled());
}

TEST_F(LineDialogsTest, AChosenColourIsStoredWithTheSegment) {
    WorkingChart& c = measurements();
    frmTolerances dialog(true);
    showActive(dialog);
    type(&dialog, "txtLowTol", "9");
    whenShown("ColourChooser", [](QWidget* w) {
        // The cast relies on the window named ColourChooser being a QColorDialog.
        auto* chooser = static_cast<QColorDialog*>(w);
        chooser->setCurrentColor(QColor(0, 0, 255));
        chooser->accept();
    });
    click(&dialog, "cmdColourLow");
    click(&dialog, "cmdOK");
    EXPECT_EQ(c.lngLowTolColour[1], RGB(0, 0, 255));
    // The upper line keeps its starting colour, which shows that the choice went to the lower one
    // alone.
    EXPECT_EQ(c.lngUppTolColour[1], RGB(128, 0, 128));
    EXPECT_EQ(c.sngLowTol[1], 9);
}

TEST_F(LineDialogsTest, OpenersLeaveTheProgramIdleOnEveryWayOut) {
    WorkingChart& c = measurements();
    c.blnChartChanged = false;
    int repaints = 0;
    const auto repaint = [&repaints] { ++repaints; };
    whenShown("frmTolerances", [](QWidget* d) {
        // The action runs while the opener is still waiting, so this is the busy state during the
        // dialog. It must be back at 0 after each way out.
        EXPECT_EQ(coreState().BusyState, 7);
        type(d, "txtUppTol", "14");
        // The typed 14 is dropped: no segment is stored and the chart stays unchanged.
        find<QPushButton>(d, "cmdCancel")->click();
    });
    EXPECT_FALSE(OpenTolerancesDialog(nullptr, repaint));
    EXPECT_EQ(coreState().BusyState, 0);
    EXPECT_EQ(c.intNumberTolerancePairs1Based, 0);
    EXPECT_FALSE(c.blnChartChanged);

    // Closing the window counts as cancelling, so the opener returns false and does not repaint.
    whenShown("frmRefLines", [](QWidget* d) { d->close(); });
    EXPECT_FALSE(OpenReferenceLinesDialog(nullptr, repaint));
    EXPECT_EQ(coreState().BusyState, 0);
    EXPECT_EQ(repaints, 0);

    whenShown("frmTolerances", [](QWidget* d) { find<QPushButton>(d, "cmdOK")->click(); });
    // OK counts as accepted even with nothing entered: the opener returns true and repaints once.
    EXPECT_TRUE(OpenTolerancesDialog(nullptr, repaint));
    EXPECT_EQ(coreState().BusyState, 0);
    EXPECT_EQ(c.intNumberTolerancePairs1Based, 0) << "OK at once stores no segment";
    EXPECT_EQ(repaints, 1);
    // A single entry for three openings shows that the two cancelled ones recorded nothing.
    EXPECT_TRUE(undoDescriptions() == std::vector<std::string>{"Tolerances"});
}

TEST_F(LineDialogsTest, AReferenceLineTakesItsTextAndAHorizontalSegment) {
    WorkingChart& c = useChart(ct::kSubgroup, std::vector<Single>(20, 1), 3);
    frmRefLines dialog(true);
    showActive(dialog);
    EXPECT_EQ(tabs(&dialog, "tsRefLines"), (std::vector<std::string>{"RefLine1", "RefLine2", "RefLine3", "RefLine4"}));
    EXPECT_EQ(tabs(&dialog, "tsSegments"), std::vector<std::string>{"(until end)"});
    auto* parts = find<QComboBox>(&dialog, "cmbGType");
    ASSERT_EQ(parts->count(), 2);
    EXPECT_EQ(parts->itemText(1), QStringLiteral("Range"));

    // Tab 1 is the second line, whose values are found under index 2 in the chart below.
    find<QTabBar>(&dialog, "tsRefLines")->setCurrentIndex(1);
    type(&dialog, "txtStartValue", "11.5");
    tabAway();
    EXPECT_EQ(text(&dialog, "txtEndValue"), "11.5") << "leaving the start copies it into the empty end";
    type(&dialog, "txtRefText", "Nominal");
    parts->setFocus();
    parts->setCurrentIndex(1);
    tabAway();
    EXPECT_EQ(tabs(&dialog, "tsRefLines")[1], "Nominal");

    // Moving to the first line shows its own empty entries, while the second line's values are
    // kept for OK.
    find<QTabBar>(&dialog, "tsRefLines")->setCurrentIndex(0);
    EXPECT_EQ(text(&dialog, "txtStartValue"), "");
    EXPECT_EQ(text(&dialog, "txtRefText"), "");
    click(&dialog, "cmdOK");
    EXPECT_FALSE(dialog.isVisible());
    // A line left empty gets no segment.
    EXPECT_EQ(c.intNumberSegments1Based[1], 0);
    ASSERT_EQ(c.intNumberSegments1Based[2], 1);
    // The arguments are line, then segment. 11.5 has an exact float value, so plain equality
    // works.
    EXPECT_EQ(c.sngRefLineValueAtStartOfSegment(2, 1), 11.5f);
    EXPECT_EQ(c.sngRefLineValueAtEndOfSegment(2, 1), 11.5f);
    EXPECT_EQ(c.lngRefLineColour(2, 1), RGB(0, 0, 255));
    EXPECT_EQ(c.strRefLineText[2], "Nominal");
    // The stored part is the list position, 1 for "Range".
    EXPECT_EQ(c.intRefLineGroupGType[2], 1);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Reference Lines"});
}

TEST_F(LineDialogsTest, AChosenFontReachesTheChartOnlyThroughOk) {
    WorkingChart& c = measurements();
    c.ReferenceFName = "Liberation Sans";
    c.ReferenceFSize = 10;
    // Underline starts on so that the chooser's effect on it shows: it survives Cancel and is
    // cleared once a chosen font goes through OK.
    c.ReferenceFUnder = kTrue;
    const auto chooseFont = [](QWidget* w) {
        // 30 lies above the largest size allowed, and 16 is what reaches the chart.
        find<QDoubleSpinBox>(w, "txtFontSize")->setValue(30);
        find<QAbstractButton>(w, "chkBold")->click();
        // The three controls have different classes, so they are looked up as plain QWidget.
        for (const char* effect : {"chkUnderline", "chkStrikethrough", "cmdColour"})
            EXPECT_TRUE(find<QWidget>(w, effect)->isHidden()) << effect << ": the chooser offers no effects";
        static_cast<QDialog*>(w)->accept();
    };
    {
        // The block destroys this cancelled dialog before the second is built, so the second
        // starts from the chart's font and not from the dropped choice.
        frmRefLines dialog(true);
        showActive(dialog);
        whenShown("FontChooser", chooseFont);
        click(&dialog, "cmdFont");
        click(&dialog, "cmdCancel");
    }
    EXPECT_EQ(c.ReferenceFSize, 10);
    EXPECT_EQ(c.ReferenceFUnder, kTrue) << "Cancel leaves the chart's font as it was";

    frmRefLines dialog(true);
    showActive(dialog);
    whenShown("FontChooser", chooseFont);
    click(&dialog, "cmdFont");
    click(&dialog, "cmdOK");
    EXPECT_EQ(c.ReferenceFSize, 16) << "sizes stop at 16";
    EXPECT_EQ(c.ReferenceFBold, kTrue);
    EXPECT_EQ(c.ReferenceFUnder, kFalse);
    EXPECT_EQ(c.ReferenceFName, "Liberation Sans");
}

TEST_F(LineDialogsTest, ALineEndOutOfOrderShowsItsLineAndSegment) {
    measurements();
    frmRefLines dialog(true);
    showActive(dialog);
    find<QTabBar>(&dialog, "tsRefLines")->setCurrentIndex(2);
    type(&dialog, "txtStartValue", "12");
    // Segment 1 ends at L6 (position 5). The added segment 2 gets L2 (position 1) below, which
    // puts the ends out of order.
    chooseEnd(&dialog, 5);
    click(&dialog, "cmdAdd");
    type(&dialog, "txtStartValue", "13");
    chooseEnd(&dialog, 1);
    // Leaves the faulty line, so OK has to bring back both the third line's tab and its first
    // segment.
    find<QTabBar>(&dialog, "tsRefLines")->setCurrentIndex(0);
    click(&dialog, "cmdOK");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(windows.prompts(),
              std::vector<std::string>{"The 'End Label/Date' positions must be in ascending order."});
    EXPECT_EQ(find<QTabBar>(&dialog, "tsRefLines")->currentIndex(), 2);
    EXPECT_EQ(find<QTabBar>(&dialog, "tsSegments")->currentIndex(), 0);
    EXPECT_EQ(text(&dialog, "txtStartValue"), "12");
}

// Saves both dialogs as a user sees them, for a person to look at.
TEST_F(LineDialogsTest, ScreenshotsOfBothDialogs) {
    const char* folder = std::getenv("VG_SCREENSHOT_DIR");
    // GTEST_SKIP leaves the test here, so an ordinary run writes no files.
    if (!folder) GTEST_SKIP() << "VG_SCREENSHOT_DIR names the folder for the pictures";
    QDir().mkpath(QString::fromLocal8Bit(folder));
    const auto save = [folder](QWidget& w, const char* file) {
        w.show();
        // The window must be on screen and its pending events handled before grab(), or the
        // picture could miss late layout and painting.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        QApplication::processEvents();
        EXPECT_TRUE(
            w.grab().save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(folder), QString::fromLatin1(file))));
    };
    WorkingChart& c = measurements();
    // The chart is filled directly, before the dialogs are built from it. Segment 1 has both
    // tolerances and ends at L5, while segment 2 has an upper one alone and runs to the end.
    c.intNumberTolerancePairs1Based = 2;
    c.blnUppTolSet[1] = c.blnLowTolSet[1] = c.blnUppTolSet[2] = true;
    c.sngUppTol[1] = 14;
    c.sngLowTol[1] = 8;
    c.sngUppTol[2] = 15;
    c.lngUppTolColour[1] = c.lngLowTolColour[1] = c.lngUppTolColour[2] = RGB(128, 0, 128);
    c.intTolUntilHaxL[1] = 4;
    c.intTolUntilHaxL[2] = kEndAtChartEnd;
    c.strRefLineText[1] = "Nominal";
    c.intNumberSegments1Based[1] = 1;
    c.blnSegmentUsed(1, 1) = true;
    c.sngRefLineValueAtStartOfSegment(1, 1) = 11;
    c.sngRefLineValueAtEndOfSegment(1, 1) = 12;
    c.lngRefLineColour(1, 1) = RGB(128, 0, 0);
    c.intRefLineSegmentUntilHaxL(1, 1) = kEndAtChartEnd;
    frmTolerances tolerances(true);
    save(tolerances, "tolerances");
    find<QTabBar>(&tolerances, "tabStrip")->setCurrentIndex(0);
    save(tolerances, "tolerances_first_segment");
    frmRefLines lines(true);
    save(lines, "reference_lines");

    // Now the first of two segments already runs to the end, a state the dialog's own Add refuses
    // to create. A new dialog is built to show how such a chart is displayed.
    c.intTolUntilHaxL[1] = kEndAtChartEnd;
    frmTolerances afterUntilEnd(true);
    save(afterUntilEnd, "tolerances_after_until_end");
    c.intNumberTolerancePairs1Based = 0;
    // Target mode is pictured with no tolerance pairs stored.
    c.blnTargetWithin = true;
    frmTolerances target(true);
    save(target, "tolerances_target_mode");
    // Closing the chooser after the picture lets ChooseFont return. Capturing save by reference is
    // fine because it outlives that call.
    whenShown("FontChooser", [&save](QWidget* chooser) {
        save(*chooser, "reference_lines_font");
        chooser->close();
    });
    ChooseFont(&lines, {"Liberation Sans", 10, true, false}, kRefLineFontSmallest, kRefLineFontLargest,
               FontEffects::none);
}

}  // namespace
}  // namespace vg
