/*
 * Drives the slicing dialog with simulated mouse and keyboard input, then checks the settings
 * object, the message boxes and the widgets afterwards. A request number passed to the dialog
 * chooses which sections it shows, and the choices travel from the settings into the controls when
 * it is built and back into the settings when a finishing button is pressed. The settings object
 * outlives the dialogs opened on it, so what one dialog stores is what the next one loads. The
 * path is therefore to fill the settings, build the dialog, show it if real input is needed, act,
 * and compare. Tests that replace process-wide state, such as the skin, the user settings or the
 * add-on message box, put it back at their end.
 */
#include "tapline/slicing_dialog/frm_slicing.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "controls/lacquer/skin.h"
#include "platform/settings/user_settings.h"
#include "platform/shell/file_association.h"
#include "platform/shell/open_document.h"
#include "promptkit/preset_answers.h"
#include "runtime/dates.h"
#include "shared/addon_contract/addon_messages.h"
#include "shared/windows/design_layout.h"
#include "tapline/slicing/collation.h"
#include "tapline/slicing/drill_down.h"
#include "tapline/slicing/slicing_sql.h"
#include "tests/support/build_paths.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/label_shown_whole.h"
#include "tests/support/screenshots.h"
#include "tests/support/when_shown.h"
#include "tests/tapline/slicing_dialog/dialog_test_support.h"
#include "tests/tapline/slicing_dialog/slicing_dialog_driving.h"

namespace vg::tapline {
namespace {

using testing::chooseFromMenu;
using testing::chooseFromSubmenu;
using testing::clickEntry;
using testing::clickOn;
using testing::menuItemTicked;
using testing::pickWithMouse;
using testing::typeInto;

// GoogleTest builds a new fixture object for each test, so settings do not leak from one test to
// another. Inside one test they do: a loop over cases works on the same settings, and has to reset
// whatever the previous case could have left behind.
class FrmSlicingTest : public testing::DialogTest {
protected:
    // A click in the text of a picker, on the control the mouse finds there.
    static void clickIn(QWidget* picker) {
        // The point lies 8 pixels from the left edge at half height, where the text is and well
        // away from the drop-down arrow at the right. childAt gives null where no child covers the
        // point, and the picker itself then takes the click, with the point converted to the
        // target's own coordinates.
        const QPoint at(8, picker->height() / 2);
        QWidget* under = picker->childAt(at);
        QWidget* target = under ? under : picker;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(picker, at));
    }
    // Names and types are parallel lists: position 1 of both says that Qty is a number. Tests rely
    // on this order when they choose a field by its row, and on OrderDate being the one date
    // field.
    void SetUp() override {
        DialogTest::SetUp();
        s.vstrAllFieldsForTable = {"Region", "Qty", "OrderDate"};
        s.vstrAllFieldsType = {"text", "number", "date"};
    }
    // The dialog on the screen, for the mouse and the keys.
    static void showOnScreen(frmSlicing& dialog) {
        dialog.show();
        // ASSERT_TRUE needs a function returning void and leaves only this helper when it fails,
        // so the calling test would still go on. The wait matters because a window not yet exposed
        // may not handle mouse and key events as a user's window would.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
};

// Request 31 is 1 + 2 + 4 + 8 + 16, five sections at once. The drill-down panel belongs to request
// 128 and so is absent here.
TEST_F(FrmSlicingTest, AllSettingsStackTheFiveFramesAndTheButtonsBelowThem) {
    frmSlicing dialog(s, 31);
    // Tops are in twips and follow each other without gaps: fraLabels starts at 675 where fraTable
    // ends, and fraDateRange at 2250, which makes fraLabels 1575 high. From the top of fraWheres
    // at 5700 to the button row at 7155 there are 1455 twips left.
    const std::pair<const char*, int> tops[] = {
        {"fraTable", 0}, {"fraLabels", 675}, {"fraDateRange", 2250}, {"fraData", 4125}, {"fraWheres", 5700}};
    for (const auto& [name, top] : tops) {
        EXPECT_EQ(dialog.sectionTopTwips(QString::fromLatin1(name)), top) << name;
        EXPECT_EQ(child<QGroupBox>(dialog, name)->y(), twipsToPixels(top)) << name;
        EXPECT_EQ(child<QGroupBox>(dialog, name)->x(), twipsToPixels(120)) << name;
    }
    // A section that the request does not show reports -1, which cannot be confused with 0, the
    // top of the first section.
    EXPECT_EQ(dialog.sectionTopTwips(QStringLiteral("fraDrillDown")), -1);
    EXPECT_EQ(child<QPushButton>(dialog, "cmdOK")->y(), twipsToPixels(7155) + 2);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select Drill Down"));
}

TEST_F(FrmSlicingTest, EachRequestShowsItsSections) {
    // The field named after is the request as DisplayScreen returns it, which can differ from the
    // one passed in. Request 2 comes back as 18, that is 2 + 16, because the date range joins the
    // labels unless it is hidden by the setting; with blnHideDateRange set it stays 2.
    struct Case {
        Integer request;
        bool hideDateRange;
        Integer after;
        std::vector<const char*> shown;
    };
    const Case cases[] = {
        {2, false, 18, {"fraLabels", "fraDateRange"}},
        {2, true, 2, {"fraLabels"}},
        {4, false, 4, {"fraData"}},
        {128, false, 128, {"fraDrillDown"}},
    };
    for (const Case& c : cases) {
        s.blnHideDateRange = c.hideDateRange;
        frmSlicing dialog(s, c.request);
        EXPECT_EQ(dialog.DisplayScreen(), c.after);
        // The expected top is the sum of the design heights of the sections before it. For request
        // 2 with the date range, fraLabels must be at 0 and fraDateRange at the height of
        // fraLabels.
        int top = 0;
        for (const char* name : c.shown) {
            EXPECT_EQ(dialog.sectionTopTwips(QString::fromLatin1(name)), top) << c.request << name;
            top += child<QGroupBox>(dialog, name)->property("designHeight").toInt();
        }
        // The drill-down panel finishes with its own button, cmdDrillDown, so OK is hidden for
        // request 128 and for no other request tried here.
        EXPECT_EQ(child<QPushButton>(dialog, "cmdOK")->isHidden(), c.request == 128);
    }
}

// OK checks the choices in a fixed order and stops at the first one missing, so three incomplete
// attempts give three different messages. The fourth click finds nothing missing, stores the
// choices and accepts the dialog.
TEST_F(FrmSlicingTest, OkReportsTheFirstMissingChoiceAndStoresTheRest) {
    frmSlicing dialog(s, 31);
    showOnScreen(dialog);
    clickOn(dialog, "cmdOK");
    typeInto(child<QComboBox>(dialog, "cmbTable"), QStringLiteral("Orders"));
    clickOn(dialog, "cmdOK");
    typeInto(child<QComboBox>(dialog, "cmbLabelsField"), QStringLiteral("OrderDate"));
    clickOn(dialog, "optMonthly");
    clickOn(dialog, "optCalculate");
    clickOn(dialog, "cmdOK");
    typeInto(child<QComboBox>(dialog, "cmbCalcType"), QStringLiteral("Average"));
    typeInto(child<QComboBox>(dialog, "cmbCalcField"), QStringLiteral("Qty"));
    // A value other than 0 is planted first, so that the 0 found afterwards proves that OK wrote
    // it and was not simply there from the start.
    s.Bug = 5;
    clickOn(dialog, "cmdOK");
    EXPECT_EQ(messages(), (std::vector<std::string>{"Please select a table", "Please select a field",
                                                    "Please select calculation type and field"}));
    EXPECT_EQ(s.Bug, 0);
    EXPECT_EQ(s.strTable, "Orders");
    EXPECT_EQ(s.strLabelsField, "OrderDate");
    // The settings hold codes, not the texts on the screen: the monthly option becomes "m", and
    // "Average" becomes "Avg".
    EXPECT_EQ(s.strLabelsFreq, "m");
    EXPECT_EQ(s.strCalcType, "Avg");
    EXPECT_EQ(s.strCalcField, "Qty");
    // No date was picked, and an empty picker is stored as an empty string.
    EXPECT_EQ(s.strDateRangeFrom, "");
    EXPECT_EQ(s.strDateRangeTo, "");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(FrmSlicingTest, BetweenWithBothBoundsIncludedStoresItsRangeCode) {
    frmSlicing dialog(s, 128);
    showOnScreen(dialog);
    // Row 1 of the list is Qty, the second of the fixture's fields, which is the field the stored
    // clause has to name.
    clickEntry(child<QListWidget>(dialog, "lstDrillDown"), 1);
    pickWithMouse(dialog, "cmbDrillDownComparison", "is BETWEEN");
    // The second bound is needed by BETWEEN, so its field has to be out of hiding once that
    // comparison is chosen.
    EXPECT_FALSE(child<QLineEdit>(dialog, "txtFromTo_1")->isHidden());
    typeInto(child<QLineEdit>(dialog, "txtFromTo_0"), QStringLiteral("3"));
    typeInto(child<QLineEdit>(dialog, "txtFromTo_1"), QStringLiteral("9"));
    clickOn(dialog, "cmdDrillDown");
    ASSERT_EQ(s.vstrWhereClauses.size(), 1u);
    EXPECT_EQ(s.vstrWhereClauses[0].field, "Qty");
    EXPECT_EQ(s.vstrWhereClauses[0].comparison, "er*e");
    // The two bounds are joined by the character 0x7f. The literal is split in two because a hex
    // escape takes in all hex digits that follow: written together, \x7f9 would be read as one
    // escape instead of the separator and the digit 9.
    EXPECT_EQ(s.vstrWhereClauses[0].values,
              "3\x7f"
              "9");
    EXPECT_EQ(s.Bug, 0);

    // A second dialog on the same settings shows that the clause was really stored: its list
    // writes the field, the comparison code and the values in one row, separated by spaces.
    frmSlicing all(s, 31);
    auto* list = child<QListWidget>(all, "lstWhereDetails");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text().toStdString(),
              "Qty er*e 3\x7f"
              "9");
}

TEST_F(FrmSlicingTest, RangeComparisonsNeedTheirBounds) {
    // Position is the row in the comparison list. A case with a message expects a refusal and
    // leaves code and values empty; a case without one expects a stored clause.
    struct Case {
        int position;
        const char* lower;
        const char* upper;
        const char* message;
        const char* code;
        const char* values;
    };
    // The separator keeps its place even when one bound is unused, which tells the bounds apart.
    // Position 5 stores "5" before the separator and nothing after it, position 6 stores nothing
    // before it and "7" after it, although both cases put text in both fields.
    const Case cases[] = {
        {4, "", "7", "Please enter the lower range value.", "", ""},
        {3, "5", "", "Please enter the upper range value.", "", ""},
        {5, "5", "7", "", "er*", "5\x7f"},
        {6, "5", "7", "", "r*",
         "\x7f"
         "7"},
    };
    for (const Case& c : cases) {
        // Clauses and recorded boxes are emptied for each case. A clause left from position 5
        // would make two at position 6, where exactly one is expected.
        s.vstrWhereClauses.clear();
        promptkit::clearShownBoxes();
        frmSlicing dialog(s, 128);
        showOnScreen(dialog);
        clickEntry(child<QListWidget>(dialog, "lstDrillDown"), 0);
        auto* comparison = child<QComboBox>(dialog, "cmbDrillDownComparison");
        pickWithMouse(comparison, comparison->itemText(c.position));
        // A bound that the comparison does not show may still hold text from before.
        for (int b = 0; b < 2; ++b) {
            auto* bound = child<QLineEdit>(dialog, b == 0 ? "txtFromTo_0" : "txtFromTo_1");
            const QString text = QString::fromLatin1(b == 0 ? c.lower : c.upper);
            // Keys can only be typed into a field that is on the screen, so a hidden bound gets
            // its text directly. This is how position 5 has "7" waiting in the upper field and
            // checks that it is not stored.
            if (bound->isVisible())
                typeInto(bound, text);
            else
                bound->setText(text);
        }
        clickOn(dialog, "cmdDrillDown");
        if (*c.message) {
            EXPECT_EQ(messages(), std::vector<std::string>{c.message}) << c.position;
            EXPECT_TRUE(s.vstrWhereClauses.empty());
        } else {
            // The size is checked with ASSERT because the next lines read element 0, which an
            // empty list does not have.
            ASSERT_EQ(s.vstrWhereClauses.size(), 1u) << c.position;
            EXPECT_EQ(s.vstrWhereClauses[0].comparison, c.code);
            EXPECT_EQ(s.vstrWhereClauses[0].values, c.values);
        }
    }
}

TEST_F(FrmSlicingTest, ViewSqlPutsTheStatementOnTheClipboard) {
    s.strTable = "Orders";
    s.strLabelsField = "Region";
    s.strCalcType = "Count";
    s.dialect = db::Dialect::PostgreSQL;
    frmSlicing dialog(s, 31);
    showOnScreen(dialog);
    clickOn(dialog, "optNotDate");
    clickOn(dialog, "cmdViewSQL");
    // The statement is built from the settings as the click left them, so it includes what the
    // dialog stored on the way. It has to equal the clipboard text exactly, line breaks included.
    const std::string sql = SliceSql(s).MakeSQL();
    EXPECT_FALSE(sql.empty());
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), sql);
    // The box shows line breaks as line feeds.
    std::string shown = sql + "\n\n(The SQL has already been copied to the clipboard.)";
    // Erasing one character at the place found removes the carriage return and keeps the line
    // feed: "a\r\nb" becomes "a\nb". The search goes on from the same position, which now holds
    // the line feed, so it moves forward to the next pair.
    for (size_t at = shown.find("\r\n"); at != std::string::npos; at = shown.find("\r\n", at)) shown.erase(at, 1);
    EXPECT_EQ(messages(), std::vector<std::string>{shown});
    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
}

TEST_F(FrmSlicingTest, DatePickersNameTheWholeMonthsAndWeeksOfTheRange) {
    struct Case {
        int day;
        const char* start;
        const char* end;
    };
    // Weeks end on Sunday, and 1 February 2009 was a Sunday. A range ending on Saturday 14
    // contains no whole February, so January is its last month, and its last whole week ended on
    // the 8th. A range ending on the 28th completes February, but its last week is cut short,
    // leaving the 22nd. A start on the 1st keeps February whole, a start on the 2nd makes March
    // the first whole month, and both have Monday 2 to Sunday 8 as first whole week.
    const Case cases[] = {
        {14, nullptr, "End month: Jan 2009\r\nEnd Week: w/e 08 Feb 2009"},
        {28, nullptr, "End month: Feb 2009\r\nEnd Week: w/e 22 Feb 2009"},
        {1, "Start month: Feb 2009\r\nStart Week: w/e 08 Feb 2009", nullptr},
        {2, "Start month: Mar 2009\r\nStart Week: w/e 08 Feb 2009", nullptr},
    };
    for (const Case& c : cases) {
        // A null text means that the day is tried only as the other end of a range.
        if (c.end) EXPECT_EQ(EndPeriodsText(DateSerial(2009, 2, c.day)), c.end);
        if (c.start) EXPECT_EQ(StartPeriodsText(DateSerial(2009, 2, c.day)), c.start);
    }
    frmSlicing dialog(s, 31);
    showOnScreen(dialog);
    auto* to = child<NullableDateEdit>(dialog, "dtpDateRangeTo");
    EXPECT_TRUE(to->isNull());
    // Setting the date in code is enough to refresh the label beneath the picker, which must show
    // the same text that EndPeriodsText gives for that day.
    to->setDate(QDate(2009, 2, 14));
    auto* label = child<QLabel>(dialog, "lblDateRangeEndPeriods");
    EXPECT_EQ(label->text(), QStringLiteral("End month: Jan 2009\r\nEnd Week: w/e 08 Feb 2009"));
    EXPECT_FALSE(label->isHidden());
    typeInto(child<QComboBox>(dialog, "cmbTable"), QStringLiteral("Orders"));
    typeInto(child<QComboBox>(dialog, "cmbLabelsField"), QStringLiteral("Region"));
    clickOn(dialog, "optNotDate");
    clickOn(dialog, "optCount");
    clickOn(dialog, "cmdOK");
    // Dates are stored as year, month and day without separators, so 14 February 2009 becomes
    // "20090214". Only the end was given, and the start stays empty instead of being filled in to
    // match.
    EXPECT_EQ(s.strDateRangeTo, "20090214");
    EXPECT_EQ(s.strDateRangeFrom, "");
}

// The pickers are emptied from the keyboard, their whole dates selected: From's with Ctrl+A and
// deleted, To's with Shift+Home from its end and taken back; the range then restricts nothing.
TEST_F(FrmSlicingTest, EmptiedDatePickersHoldNoDate) {
    // Both dates are stored beforehand, so the pickers open filled and the emptying has something
    // to remove. Request 18 shows just the labels and the date range.
    s.strLabelsField = "OrderDate";
    s.strLabelsFreq = "m";
    s.strDateRangeField = "OrderDate";
    s.strDateRangeFrom = "20090201";
    s.strDateRangeTo = "20090214";
    frmSlicing dialog(s, 18);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* from = child<NullableDateEdit>(dialog, "dtpDateRangeFrom");
    auto* to = child<NullableDateEdit>(dialog, "dtpDateRangeTo");
    clickIn(from);
    QTest::keyClick(from, Qt::Key_A, Qt::ControlModifier);
    // Deleting the whole text has to leave the picker null, not return it to the previous or
    // earliest date. The label naming the whole periods goes as well, since without a date there
    // are none to name.
    QTest::keyClick(from, Qt::Key_Delete);
    EXPECT_TRUE(from->isNull()) << from->text().toStdString();
    EXPECT_TRUE(child<QLabel>(dialog, "lblDateRangeStartPeriods")->isHidden());
    clickIn(to);
    // End puts the cursor behind the last character, and Home with Shift then selects back to the
    // first, so Backspace takes away the whole date and not one part of it.
    QTest::keyClick(to, Qt::Key_End);
    QTest::keyClick(to, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(to, Qt::Key_Backspace);
    EXPECT_TRUE(to->isNull()) << to->text().toStdString();
    EXPECT_TRUE(child<QLabel>(dialog, "lblDateRangeEndPeriods")->isHidden());
    // Leaving a date editor is the moment when Qt completes or corrects unfinished text, and so
    // the moment when an empty picker could get a date back.
    QTest::keyClick(to, Qt::Key_Tab);
    EXPECT_TRUE(from->isNull() && to->isNull()) << "the focus leaving keeps them empty";
    vg::testing::SaveScreenshot(dialog, "slicing_emptied_dates");
    QTest::mouseClick(child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(s.Bug, 0);
    EXPECT_EQ(s.strDateRangeFrom, "");
    EXPECT_EQ(s.strDateRangeTo, "");
    // With both ends empty no condition is produced, even though a date field was named in the
    // settings at the start.
    EXPECT_EQ(MakeWhereClause(s), "");
}

// A picker without a date starts from today, never from the earliest day it can hold.
TEST_F(FrmSlicingTest, AnEmptyDatePickerStartsFromToday) {
    const QDate today = QDate::currentDate();
    struct Case {
        const char* how;
        std::function<void(NullableDateEdit*)> act;
        QDate after;  // null: the picker stays empty
    };
    // The first press of an arrow key only brings in today; a step from today would give tomorrow
    // or yesterday and fail. Typing 15 fills in the day and takes the month and year from today.
    // Opening the calendar and leaving it with Esc chooses nothing, so the picker has to stay
    // empty.
    const Case cases[] = {
        {"up arrow", [](NullableDateEdit* p) { QTest::keyClick(p, Qt::Key_Up); }, today},
        {"down arrow", [](NullableDateEdit* p) { QTest::keyClick(p, Qt::Key_Down); }, today},
        {"typed day", [](NullableDateEdit* p) { QTest::keyClicks(p, QStringLiteral("15")); },
         QDate(today.year(), today.month(), 15)},
        {"calendar",
         [today](NullableDateEdit* p) {
             // Six pixels from the right edge lies the drop-down arrow, which opens the calendar.
             // The calendar has to open on today's month even though the picker holds no date.
             QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(p->width() - 6, p->height() / 2));
             QCalendarWidget* calendar = p->calendarWidget();
             ASSERT_TRUE(QTest::qWaitFor([calendar] { return calendar->isVisible(); }));
             EXPECT_EQ(calendar->yearShown(), today.year());
             EXPECT_EQ(calendar->monthShown(), today.month());
             vg::testing::SaveScreenshot(*calendar->window(), "slicing_empty_date_calendar");
             QTest::keyClick(calendar, Qt::Key_Escape);
         },
         QDate()},
    };
    for (const Case& c : cases) {
        frmSlicing dialog(s, 18);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* from = child<NullableDateEdit>(dialog, "dtpDateRangeFrom");
        // The case means something only if the picker starts empty, so the test stops here
        // otherwise.
        ASSERT_TRUE(from->isNull());
        clickIn(from);
        c.act(from);
        if (c.after.isNull()) {
            EXPECT_TRUE(from->isNull()) << c.how;
        } else {
            EXPECT_EQ(from->date().toString(Qt::ISODate), c.after.toString(Qt::ISODate)) << c.how;
        }
    }
}

TEST_F(FrmSlicingTest, AStoredRelativeEndLoadsAsTheCurrentDate) {
    // The end is stored as the marker "(current)" and not as a date, with the days needed beside
    // it. The stored number is one higher than the one shown: 3 appears as 2 days before the
    // current date.
    s.strDateRangeTo = "(current)";
    s.intDateRangeTo_DaysNeededForCompleteData = 3;
    s.blnDateRangeTo_IncludeCurrentPeriod = true;
    s.strTable = "Orders";
    frmSlicing dialog(s, 18);
    showOnScreen(dialog);
    EXPECT_EQ(child<QComboBox>(dialog, "cmbDateRangeEndClipInterval")->currentText(),
              QStringLiteral("  2 days before current date"));
    EXPECT_EQ(child<QComboBox>(dialog, "cmbDateRangeIgnoreOrIncomplete")->currentIndex(), 1);
    EXPECT_EQ(child<NullableDateEdit>(dialog, "dtpDateRangeTo")->date(), QDate::currentDate());
    typeInto(child<QComboBox>(dialog, "cmbLabelsField"), QStringLiteral("Region"));
    clickOn(dialog, "optNotDate");
    clickOn(dialog, "cmdOK");
    // OK must give back the marker and not the date that the picker displayed, otherwise the range
    // would stop moving with the calendar. The 3 has to survive its trip through the text that
    // says 2.
    EXPECT_EQ(s.strDateRangeTo, "(current)");
    EXPECT_EQ(s.intDateRangeTo_DaysNeededForCompleteData, 3);
    EXPECT_TRUE(s.blnDateRangeTo_IncludeCurrentPeriod);
}

TEST_F(FrmSlicingTest, DoubleClickingTheToPickerSwitchesItsEnd) {
    // A double-click on the picker's middle, on whatever the mouse finds there.
    const auto doubleClick = [](frmSlicing& dialog) {
        auto* picker = child<NullableDateEdit>(dialog, "dtpDateRangeTo");
        const QPoint centre = picker->mapTo(&dialog, picker->rect().center());
        QWidget* under = dialog.childAt(centre);
        ASSERT_NE(under, nullptr);
        QTest::mouseDClick(under, Qt::LeftButton, {}, under->mapFrom(&dialog, centre));
        QApplication::processEvents();
    };
    s.strDateRangeTo = "20090214";
    frmSlicing dialog(s, 18);
    showOnScreen(dialog);
    auto* to = child<NullableDateEdit>(dialog, "dtpDateRangeTo");
    EXPECT_FALSE(dialog.endsAtCurrentDate());
    EXPECT_FALSE(child<QLabel>(dialog, "lblDateRangeToFixed")->isHidden());
    doubleClick(dialog);
    EXPECT_TRUE(dialog.endsAtCurrentDate());
    // The switch replaces the stored 14 February with today. The second double-click fixes the end
    // again but does not bring 14 February back: the picker keeps today's date, now as an ordinary
    // fixed end, and the label with the whole periods returns.
    EXPECT_EQ(to->date(), QDate::currentDate());
    EXPECT_TRUE(child<QLabel>(dialog, "lblDateRangeToFixed")->isHidden());
    EXPECT_TRUE(child<QLabel>(dialog, "lblDateRangeEndPeriods")->isHidden());
    EXPECT_EQ(to->toolTip(), QStringLiteral("Double click to clear the current date setting"));
    doubleClick(dialog);
    EXPECT_FALSE(dialog.endsAtCurrentDate());
    EXPECT_EQ(to->toolTip(), QStringLiteral("Double click to set the end date to be the current date"));
    EXPECT_EQ(to->date(), QDate::currentDate());
    EXPECT_FALSE(child<QLabel>(dialog, "lblDateRangeEndPeriods")->isHidden());

    // A relative end shows "(Current date)" over the picker's text: a double-click there, where
    // the mouse finds it, switches back to a fixed end.
    s.strDateRangeTo = "(current)";
    // A new dialog is built because the settings changed after the first one had loaded them.
    frmSlicing relative(s, 18);
    showOnScreen(relative);
    ASSERT_TRUE(relative.endsAtCurrentDate());
    doubleClick(relative);
    EXPECT_FALSE(relative.endsAtCurrentDate());
}

TEST_F(FrmSlicingTest, PercentageDetailsCancelledLeavesNoDataOptionSelected) {
    s.strTable = "Orders";
    s.strCalcType = "Count";
    frmSlicing dialog(s, 4);
    showOnScreen(dialog);
    // The handler has to be in place before the click, so that it is waiting when the details
    // window appears. Esc then closes that window without a choice.
    vg::testing::whenShown("frmExpr2Vars", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    clickOn(dialog, "cmdExprDetails");
    // Cancelling does not return to Count, which was selected through the settings: neither option
    // stays chosen. OK therefore has nothing to store and asks how to aggregate.
    EXPECT_FALSE(child<QRadioButton>(dialog, "optExpr2Vars")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(dialog, "optCount")->isChecked());
    clickOn(dialog, "cmdOK");
    EXPECT_EQ(messages(), std::vector<std::string>{"Please select how the data is to be aggregated"});
}

TEST_F(FrmSlicingTest, DeletingChosenDrillDownsAsksAndKeepsTheOthers) {
    struct Case {
        std::vector<int> selected;
        int button;  // 1 Yes, 2 No
        const char* question;
        std::vector<std::string> kept;
    };
    // The wording depends on how many rows are selected: none, one, several or all three.
    // Selecting rows 0 and 2 and answering Yes removes A and C and leaves B; answering No leaves
    // the three as they were. Button 0 stands for the case where no question is asked.
    const Case cases[] = {
        {{}, 0, "No drill downs are selected.", {"A", "B", "C"}},
        {{1}, 1, "Do you wish to delete the drill down?", {"A", "C"}},
        {{0, 2}, 1, "Do you wish to delete the drill downs?", {"B"}},
        {{0, 1, 2}, 1, "Do you wish to delete all the drill downs?", {}},
        {{0}, 2, "Do you wish to delete the drill down?", {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        promptkit::clearShownBoxes();
        s.vstrWhereClauses = {{"A", "=", "1", ""}, {"B", "=", "2", ""}, {"C", "=", "3", ""}};
        frmSlicing dialog(s, 31);
        showOnScreen(dialog);
        auto* list = child<QListWidget>(dialog, "lstWhereDetails");
        // With Ctrl held, a click adds its row to the selection. A plain click would drop the row
        // chosen before it, and the cases with several rows would delete only the last.
        for (int row : c.selected) clickEntry(list, row, Qt::ControlModifier);
        // The answer is queued before the click that raises the question. Without a selection the
        // box only informs, so no answer is prepared for it.
        if (!c.selected.empty()) promptkit::queuePresetAnswer(promptkit::PresetAnswer::pressButton(c.button));
        clickOn(dialog, "cmdDeleteDrillDowns");
        EXPECT_EQ(messages(), std::vector<std::string>{c.question});
        std::vector<std::string> kept;
        // The clauses are read straight after the deletion, without pressing OK: removing drill
        // downs changes the settings at once.
        for (const auto& w : s.vstrWhereClauses) kept.push_back(w.field);
        EXPECT_EQ(kept, c.kept) << c.question;
        EXPECT_EQ(list->count(), int(c.kept.size()));
    }
}

// Under Xvfb each layout is saved as a picture to look at.
TEST_F(FrmSlicingTest, ADatedGroupingBringsTheFirstDateFieldAsLabels) {
    struct Case {
        const char* typed;
        std::vector<std::string> types;
        const char* option;
        const char* after;
    };
    // A dated grouping needs a date field. Weekly on Region therefore switches the labels to
    // OrderDate, the first field of type date. In the third case no field is a date, so Qty stays.
    // The option for no date never needs one and leaves Region alone.
    const Case cases[] = {
        {"Region", {"text", "number", "date"}, "optWeekly", "OrderDate"},
        // Typed in other letters, the list completes the field's name.
        {"orderdate", {"text", "number", "date"}, "optMonthly", "OrderDate"},
        {"Qty", {"text", "number", "text"}, "optDaily", "Qty"},
        {"Region", {"text", "number", "date"}, "optNotDate", "Region"},
    };
    for (const Case& c : cases) {
        s.vstrAllFieldsType = c.types;
        frmSlicing dialog(s, 31);
        showOnScreen(dialog);
        typeInto(child<QComboBox>(dialog, "cmbLabelsField"), QString::fromLatin1(c.typed));
        clickOn(dialog, c.option);
        EXPECT_EQ(child<QComboBox>(dialog, "cmbLabelsField")->currentText(), QString::fromLatin1(c.after))
            << c.typed << " " << c.option;
    }
}

// The labels field's list changes the grouping only when the field chosen is of another kind:
// the list opened and closed with Esc, or a date field chosen while weekly, keep weekly.
TEST_F(FrmSlicingTest, TheLabelsFieldListChangesTheGroupingOnlyForAFieldOfAnotherKind) {
    frmSlicing dialog(s, 31);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* labels = child<QComboBox>(dialog, "cmbLabelsField");
    auto* weekly = child<QRadioButton>(dialog, "optWeekly");
    // Opens the list and either picks a row or leaves with Esc, in which case the row is not used.
    // It waits until the list has closed and then runs the pending events, so that the checks
    // after it see the dialog's finished reaction.
    const auto choose = [labels](int row, bool escape) {
        labels->showPopup();
        QAbstractItemView* popup = labels->view();
        ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }));
        if (escape) {
            QTest::keyClick(popup, Qt::Key_Escape);
        } else {
            const QModelIndex item = popup->model()->index(row, 0);
            // An item view takes its mouse input on the viewport, and visualRect gives positions
            // in the viewport's coordinates, so the click has to go there and not to the view.
            QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(item).center());
        }
        ASSERT_TRUE(QTest::qWaitFor([popup] { return !popup->isVisible(); }));
        QApplication::processEvents();
    };
    choose(labels->findText(QStringLiteral("OrderDate")), false);
    // The click falls 5 pixels from the left, on the button's round mark. The middle of a wide
    // radio button can lie beyond its text, where a click does not count.
    QTest::mouseClick(weekly, Qt::LeftButton, {}, QPoint(5, weekly->height() / 2));
    ASSERT_TRUE(weekly->isChecked());
    choose(-1, true);
    EXPECT_TRUE(weekly->isChecked()) << "Esc on the list";
    choose(labels->findText(QStringLiteral("OrderDate")), false);
    EXPECT_TRUE(weekly->isChecked()) << "the same date field chosen again";
    choose(labels->findText(QStringLiteral("Region")), false);
    // Region is text, so the grouping falls back to the option for no date. Going on to OrderDate
    // gives monthly, not the weekly of before: the earlier grouping is not remembered across a
    // change of kind.
    EXPECT_TRUE(child<QRadioButton>(dialog, "optNotDate")->isChecked());
    choose(labels->findText(QStringLiteral("OrderDate")), false);
    EXPECT_TRUE(child<QRadioButton>(dialog, "optMonthly")->isChecked());
}

TEST_F(FrmSlicingTest, TheOptionsMenuShowsAndTogglesTheSlicingsOptions) {
    frmSlicing dialog(s, 31);
    showOnScreen(dialog);
    const auto item = [&dialog](const char* name) { return dialog.findChild<QAction*>(QString::fromLatin1(name)); };
    EXPECT_FALSE(menuItemTicked(dialog, "mnuOptions", "mnuOptionsUseAliasesForFields"));
    EXPECT_FALSE(item("mnuOptionsDuplicates")->isEnabled()) << "no aliases in use";
    // DISTINCT and GROUP BY are two menu items for one boolean, so exactly one of them is ticked
    // at a time.
    EXPECT_EQ(item("mnuOptionsReadFieldEntriesDistinct")->isChecked(), s.blnSelectDisctinctTRUE_GroupByFALSE);
    EXPECT_NE(item("mnuOptionsReadFieldEntriesGroupBy")->isChecked(), s.blnSelectDisctinctTRUE_GroupByFALSE);

    struct Case {
        const char* item;
        bool inSubmenu;  // "To read field entries"
        // A function and not a value, because the setting has to be read again after the click.
        std::function<bool()> setting;
        bool after;  // the setting after the click, which the item shows (GROUP BY its opposite)
    };
    // The expected values are worked out here, before the first click, so the negations refer to
    // the starting state. The two submenu items set a fixed value instead of toggling: GROUP BY
    // makes the setting false, and DISTINCT after it must turn it true, which is a real change
    // whatever the start was.
    const Case cases[] = {
        {"mnuOptionsUseAliasesForFields", false, [this] { return s.blnUseAliasesForFields; },
         !s.blnUseAliasesForFields},
        {"mnuOptionsReadFieldType", false, [this] { return s.blnReadFieldTypeFromDB; }, !s.blnReadFieldTypeFromDB},
        {"mnuOptionsAliases", false, [this] { return s.blnGroupByAndOrderByMustUseAliases; },
         !s.blnGroupByAndOrderByMustUseAliases},
        {"mnuOptionsReadFieldEntriesGroupBy", true, [this] { return s.blnSelectDisctinctTRUE_GroupByFALSE; }, false},
        {"mnuOptionsReadFieldEntriesDistinct", true, [this] { return s.blnSelectDisctinctTRUE_GroupByFALSE; }, true},
    };
    for (const Case& c : cases) {
        if (c.inSubmenu)
            chooseFromSubmenu(dialog, "mnuOptions", "mnuOptionsReadFieldEntries", c.item);
        else
            chooseFromMenu(dialog, "mnuOptions", c.item);
        EXPECT_EQ(c.setting(), c.after) << c.item;
        const bool groupBy = std::string(c.item) == "mnuOptionsReadFieldEntriesGroupBy";
        // The tick on GROUP BY shows the opposite of the setting: false in the setting means
        // ticked in the menu.
        EXPECT_EQ(menuItemTicked(dialog, "mnuOptions", c.item), groupBy ? !c.after : c.after) << c.item;
    }
    EXPECT_TRUE(item("mnuOptionsDuplicates")->isEnabled()) << "aliases now in use";
}

// The arrow beside OK opens the list of the ways to finish; the way chosen acts once the list has
// closed, a moment later.
TEST_F(FrmSlicingTest, TheCreateOptionsActAfterTheListClosed) {
    struct Case {
        int position;
        bool newChart;
    };
    s.strTable = "Orders";
    s.strLabelsField = "Region";
    // The first entry finishes into a new chart, the second into the existing one. A fresh dialog
    // is used for each, since the first has been accepted and closed.
    for (const Case& c : {Case{0, true}, Case{1, false}}) {
        frmSlicing dialog(s, 4);
        showOnScreen(dialog);
        clickOn(dialog, "optCount");
        // The 7 marks that nothing has been done yet. It has to be there still right after the
        // click on the entry, and turns into 0 only when the timer has ticked, which happens while
        // qWaitFor runs the event loop.
        s.Bug = 7;
        QTest::mouseClick(child<QLabel>(dialog, "picCreateOptions"), Qt::LeftButton);
        QAbstractItemView* popup = child<QComboBox>(dialog, "cmbCreateOptions")->view();
        ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); })) << "the arrow opens the list";
        const QPoint at = popup->visualRect(popup->model()->index(c.position, 0)).center();
        QTest::mouseMove(popup->viewport(), at);
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(s.Bug, 7) << "nothing happens before the timer's tick";
        EXPECT_TRUE(QTest::qWaitFor([this] { return s.Bug == 0; })) << c.position;
        EXPECT_EQ(s.blnOpenInNewChartTRUE_ExistingChartFALSE, c.newChart) << c.position;
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.position;
    }
}

TEST_F(FrmSlicingTest, TheArrowBesideOkLooksPressedOnlyWhileHeldOverIt) {
    frmSlicing dialog(s, 31);
    dialog.show();
    auto* arrow = child<QLabel>(dialog, "picCreateOptions");
    auto* ok = child<QPushButton>(dialog, "cmdOK");
    EXPECT_EQ(arrow->x(), ok->x() + ok->width() - 3) << "it overlaps the button's right end";
    EXPECT_EQ(arrow->y(), ok->y());
    // The picture in the released state is kept for comparison: it must differ while the arrow is
    // pressed and be the same again at the end.
    const QImage released = arrow->pixmap().toImage();
    QTest::mousePress(arrow, Qt::LeftButton);
    EXPECT_TRUE(dialog.arrowPressed());
    EXPECT_NE(arrow->pixmap().toImage(), released);
    // The event is built by hand so that it says the left button is still down during the move: a
    // move has no button of its own, and the held one goes into the next argument. The point is
    // past the arrow's right edge, which must release the look although the button is not let go.
    QMouseEvent away(QEvent::MouseMove, QPointF(arrow->width() + 5, 2),
                     arrow->mapToGlobal(QPointF(arrow->width() + 5, 2)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(arrow, &away);
    EXPECT_FALSE(dialog.arrowPressed()) << "dragged off the arrow";
    QTest::mouseRelease(arrow, Qt::LeftButton, {}, QPoint(arrow->width() + 5, 2));
    EXPECT_FALSE(dialog.arrowPressed());
    EXPECT_EQ(arrow->pixmap().toImage(), released);
}

// Without the skin the arrow's border follows the OK button's focus; with it the right line is
// hidden and the focus changes nothing.
TEST_F(FrmSlicingTest, TheArrowsBorderFollowsTheOkButtonsFocusOnlyWithoutTheSkin) {
    auto& app = *static_cast<QApplication*>(QCoreApplication::instance());
    // The skin applies to the whole application, so its state is remembered here and restored
    // after the loop for the tests that follow.
    const bool skinnedAtStart = lacquer::IsSkinEnabled();
    for (const bool skinned : {false, true}) {
        if (skinned)
            lacquer::StartSkinning(app);
        else
            lacquer::EndSkinning(app);
        if (lacquer::IsSkinEnabled() != skinned) continue;  // a setting keeps the skin off
        frmSlicing dialog(s, 31);
        auto* ok = child<QPushButton>(dialog, "cmdOK");
        // The border is made of small widgets numbered from 0, and the colour of a line is the
        // window colour in its widget's palette.
        const auto colour = [&dialog](int line) {
            return dialog.findChild<QWidget*>(QStringLiteral("linpicOptions_%1").arg(line))
                ->palette()
                .color(QPalette::Window);
        };
        EXPECT_EQ(dialog.findChild<QWidget*>(QStringLiteral("linpicOptions_1"))->isHidden(), skinned);
        const QColor before = colour(0);
        QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
        // The focus events are sent straight to the button, so its handling can be tested without
        // showing the dialog or moving the real focus.
        QApplication::sendEvent(ok, &in);
        if (skinned) {
            EXPECT_EQ(colour(0), before);
            continue;
        }
        for (int line = 0; line < 3; ++line) EXPECT_EQ(colour(line), QColor(Qt::black)) << line;
        QApplication::sendEvent(ok, &out);
        EXPECT_EQ(colour(0), dialog.palette().color(QPalette::Light));
        EXPECT_EQ(colour(1), dialog.palette().color(QPalette::Shadow));
        EXPECT_EQ(colour(2), dialog.palette().color(QPalette::Shadow));
    }
    if (skinnedAtStart)
        lacquer::StartSkinning(app);
    else
        lacquer::EndSkinning(app);
}

TEST_F(FrmSlicingTest, TheWorksheetNoticeIsShownOnceWhileTheStoredValueIsZero) {
    struct Case {
        const char* stored;
        bool shown;
    };
    // An empty store in memory replaces the user's settings, so the outcome does not depend on
    // what was stored before and the real settings are not changed. The previous store is put back
    // at the end.
    const auto previous = installUserSettings(std::make_shared<MemoryUserSettings>());
    // The case without a stored value has to come first, because later cases leave one in the
    // store. Missing and "0" both mean that the notice is still due, while "3" silences it just as
    // "-1" does.
    for (const Case& c : {Case{nullptr, true}, Case{"-1", false}, Case{"3", false}, Case{"0", true}}) {
        if (c.stored) SaveSetting("Tapline", "Slicing", "ToldSheetDollarSign", c.stored);
        promptkit::clearShownBoxes();
        frmSlicing dialog(s, 31);
        QFocusEvent focus(QEvent::FocusIn);
        QApplication::sendEvent(child<QComboBox>(dialog, "cmbTable"), &focus);
        // The focus comes twice on purpose. The first time shows the notice and stores "-1", and
        // the second must then stay silent, so a single message is expected.
        QApplication::sendEvent(child<QComboBox>(dialog, "cmbTable"), &focus);
        const std::vector<std::string> expected =
            c.shown ? std::vector<std::string>{"In the table selection box, the worksheets have a dollar sign ('$') at "
                                               "the end."}
                    : std::vector<std::string>{};
        EXPECT_EQ(messages(), expected) << (c.stored ? c.stored : "none");
        if (c.shown) EXPECT_EQ(GetSetting("Tapline", "Slicing", "ToldSheetDollarSign", ""), "-1");
    }
    installUserSettings(previous);
}

TEST_F(FrmSlicingTest, AStoredEqualsConditionListsItsValuesTickedWithTheNullLast) {
    // Each value ends with the separator 0x7f. The literal is cut before B because B is also a hex
    // digit and would be drawn into the escape; the bracket of "(null)" is not, and needs no cut.
    s.vstrWhereClauses = {{"Region", "=",
                           "A\x7f(null)\x7f"
                           "B\x7f",
                           ""}};
    // The index names the stored clause that the panel opens for editing; -1 stands for a new one.
    s.intWhereIndexToEdit = 0;
    frmSlicing dialog(s, 128);
    auto* values = child<QListWidget>(dialog, "lstValues");
    QStringList texts;
    for (int i = 0; i < values->count(); ++i) {
        texts << values->item(i)->text();
        EXPECT_EQ(values->item(i)->checkState(), Qt::Checked) << i;
    }
    // The null was stored between A and B but is listed after them, and is written in capitals on
    // the screen.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("(NULL)")}));
    EXPECT_EQ(child<QComboBox>(dialog, "cmbDrillDownComparison")->currentIndex(), 0);
}

// The value list of the panel alone starts under its caption just below the comparison, and
// reaches down to the typed-value caption: six entries show whole.
TEST_F(FrmSlicingTest, TheDrillDownValueListFillsItsRoom) {
    s.vstrWhereClauses = {{"Region", "=",
                           "North\x7fSouth\x7f"
                           "East\x7fWest\x7f"
                           "Centre\x7fIslands\x7f",
                           ""}};
    s.intWhereIndexToEdit = 0;
    frmSlicing dialog(s, 128);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* caption = child<QLabel>(dialog, "lblDrillDownValueInfo");
    auto* values = child<QListWidget>(dialog, "lstValues");
    auto* below = child<QLabel>(dialog, "lblDrillDownInfo2");
    EXPECT_EQ(caption->y(), child<QLineEdit>(dialog, "txtFromTo_0")->y()) << "no gap above the caption";
    EXPECT_EQ(values->y(), caption->y() + caption->height()) << "the list right under its caption";
    EXPECT_EQ(values->y() + values->height(), below->y());
    ASSERT_EQ(values->count(), 6);
    // The viewport's rectangle and the items' rectangles use the same coordinates, so an entry
    // that is cut off or needs scrolling would stick out and fail the check.
    const QRect room = values->viewport()->rect();
    for (int i = 0; i < values->count(); ++i)
        EXPECT_TRUE(room.contains(values->visualItemRect(values->item(i)))) << "entry " << i << " shows whole";
    vg::testing::SaveScreenshot(dialog, "slicing_drilldown_six_values");
}

// Each text of the drill-down panel shows whole and over no other control, in the wording of a
// drill-down and of a multiple make's categories, with each kind of comparison's controls shown.
TEST_F(FrmSlicingTest, ThePanelsTextsShowWholeInEachWording) {
    const auto expectTextsWhole = [](frmSlicing& dialog, const std::string& when) {
        int shown = 0;
        for (QLabel* label : child<QWidget>(dialog, "fraDrillDown")->findChildren<QLabel*>())
            if (label->isVisible()) {
                ++shown;
                EXPECT_TRUE(vg::testing::labelShownWhole(label)) << when;
            }
        // Without this count the check would pass with no visible label at all, having compared
        // nothing.
        EXPECT_GE(shown, 1) << when;
    };
    for (const bool categories : {false, true}) {
        s.blnMultimake = s.blnMultiMake_SelectingCategories = categories;
        // No stored clause is edited, so the panel starts with a new condition and the field is
        // chosen by a click.
        s.intWhereIndexToEdit = -1;
        frmSlicing dialog(s, 128);
        showOnScreen(dialog);
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "the dialog has one size";
        clickEntry(child<QListWidget>(dialog, "lstDrillDown"), 0);
        const std::string wording = categories ? "categories" : "drill-down";
        expectTextsWhole(dialog, wording);
        vg::testing::SaveScreenshot(dialog, categories ? "slicing_panel_categories" : "slicing_panel_drill_down");
        if (categories) continue;  // the comparison is fixed at "is EQUAL to"
        for (const char* comparison : {"is EQUAL to", "is BETWEEN", "is GREATER THAN or EQUAL to", "CONTAINS text"}) {
            pickWithMouse(dialog, "cmbDrillDownComparison", comparison);
            expectTextsWhole(dialog, wording + ", " + comparison);
            // Turning one side into std::string compares the characters. Two plain character
            // pointers would only compare addresses.
            if (comparison == std::string("is BETWEEN")) vg::testing::SaveScreenshot(dialog, "slicing_panel_between");
        }
    }
}

TEST_F(FrmSlicingTest, PercentageDetailsTakeAndGiveBackTheCalculationField) {
    // For the type "expr2vars" the calculation field does not hold a field name but the whole set
    // of percentage choices, packed into one string by WriteExprSettings and unpacked by
    // ReadExprSettings.
    const Expr2VarsSettings stored{
        .oneColumn = false, .fields = {"Qty", ""}, .functions = {"sum", "count"}, .formula = 0};
    s.strTable = "Orders";
    s.strCalcType = "expr2vars";
    s.strCalcField = WriteExprSettings(stored);
    frmSlicing dialog(s, 4);
    showOnScreen(dialog);
    // The handler writes into this variable while the details window is open, and the test reads
    // it after the window has closed. It shows that the stored choices reached the window before
    // the handler changed one of them.
    QString shownX;
    vg::testing::whenShown("frmExpr2Vars", [&shownX](QWidget* window) {
        shownX = child<QComboBox>(*window, "cmb2ColsXData")->currentText();
        clickOn(*window, "opt2ColsRemainder");
        clickOn(*window, "OKButton");
    });
    clickOn(dialog, "cmdExprDetails");
    EXPECT_EQ(shownX, QStringLiteral("Qty"));
    // The settings are read although OK was not pressed in the slicing dialog itself: closing the
    // details window with its own OK is enough to store them. Only the formula moved, from 0 to 1.
    const Expr2VarsSettings back = ReadExprSettings(s.strCalcField);
    EXPECT_FALSE(back.oneColumn);
    EXPECT_EQ(back.fields[0], "Qty");
    EXPECT_EQ(back.functions[1], "count");
    EXPECT_EQ(back.formula, 1) << "the remainder chosen in the window";
    EXPECT_EQ(s.strCalcType, "expr2vars");
}

TEST_F(FrmSlicingTest, TheHelpMenuOpensTheDocumentsOfTheChartProgram) {
    // This has to be a writable array, because mkdtemp replaces the six X characters in place with
    // the name it chose.
    char pattern[] = "/tmp/vg-slicing-help-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    ::setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    ::setenv("XDG_DATA_DIRS", (folder + "/system").c_str(), 1);
    std::vector<std::string> prompts;
    // The function keeps a reference to the local list of prompts, so it has to be taken out again
    // before the test ends. It records each prompt and answers OK, which lets the menu action
    // finish without a user.
    SetAddOnMessageBox([&prompts](const std::string& prompt, int, const std::string&) {
        prompts.push_back(prompt);
        return kAddOnAnswerOk;
    });
    frmSlicing dialog(s, 31);
    showOnScreen(dialog);
    const std::pair<const char*, const char*> items[] = {{"mnuHelpDicingSlicing", kSlicingHelpDocument},
                                                         {"mnuHelpAliases", kAliasesHelpDocument}};
    // Where the desktop names no program for chart files: the documents of the running program.
    for (const auto& [item, document] : items) {
        // Emptied before each menu choice, so that exactly one prompt can be expected and element
        // 0 belongs to this item.
        prompts.clear();
        chooseFromMenu(dialog, "mnuHelp", item);
        ASSERT_EQ(prompts.size(), 1u) << item;
        EXPECT_NE(prompts[0].find(DocumentsFolderOfProgram(RunningProgramFolder()) + document), std::string::npos)
            << prompts[0];
    }
    // By now the XDG variables point into the temporary folder. Once chart files are associated
    // with a program, the documents are looked for relative to that program: one in folder/bin
    // leads to folder/share, and no longer to the folder of the running program.
    AssociationPlaces places = DefaultAssociationPlaces(folder + "/bin/varigram");
    places.refreshDatabases = false;
    // An empty string reports success; otherwise the text returned appears in the failure message.
    ASSERT_EQ(WriteFileAssociation("vgc", places), "");
    for (const auto& [item, document] : items) {
        prompts.clear();
        chooseFromMenu(dialog, "mnuHelp", item);
        ASSERT_EQ(prompts.size(), 1u) << item;
        EXPECT_NE(prompts[0].find(folder + "/share/varigram/Documents/" + document), std::string::npos) << prompts[0];
    }
    // The build holds both documents beside its program.
    const std::string buildProgram = std::filesystem::path(test::ProgramPath()).parent_path().string();
    for (const auto& [item, document] : items)
        EXPECT_TRUE(std::filesystem::exists(DocumentsFolderOfProgram(buildProgram) + document)) << document;
    SetAddOnMessageBox({});
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_DATA_DIRS");
    std::filesystem::remove_all(folder);
}

TEST_F(FrmSlicingTest, ScreenshotsOfEachLayout) {
    const QString folder = qEnvironmentVariable("VG_SCREENSHOT_DIR");
    // Skipping ends the test here, so nothing is drawn or written unless a folder has been named.
    if (folder.isEmpty()) GTEST_SKIP() << "VG_SCREENSHOT_DIR is not set";
    QDir().mkpath(folder);
    s.strTable = "Orders";
    s.strLabelsField = "OrderDate";
    s.strLabelsFreq = "m";
    s.strCalcType = "Count";
    s.strDateRangeField = "OrderDate";
    s.strDateRangeFrom = "20090201";
    s.strDateRangeTo = "20090214";
    s.vstrWhereClauses = {{"Qty", "er*e",
                           "3\x7f"
                           "9",
                           ""}};
    const std::pair<Integer, const char*> layouts[] = {{31, "all"}, {4, "data"}, {128, "drilldown"}};
    for (const auto& [request, name] : layouts) {
        // The drill-down layout opens the stored range on Qty for editing, so its picture has
        // filled fields. The other layouts edit no clause.
        s.intWhereIndexToEdit = request == 128 ? 0 : -1;
        frmSlicing dialog(s, request);
        dialog.show();
        QApplication::processEvents();
        // grab has the widget draw itself into a picture, so the window need not have been exposed
        // first.
        EXPECT_TRUE(dialog.grab().save(folder + QStringLiteral("/slicing_%1.png").arg(QString::fromLatin1(name))));
    }
    Expr2VarsSettings choices;
    choices.fields[0] = "Region";
    choices.entries[0] = choices.entries[1] = "North";
    choices.functions[0] = choices.functions[1] = "count";
    frmExpr2Vars percentages(s, choices);
    percentages.show();
    QApplication::processEvents();
    EXPECT_TRUE(percentages.grab().save(folder + QStringLiteral("/expr2vars.png")));
    // The same choices are turned into the two-column form: a field of numbers that is summed, and
    // formula 1, the remainder.
    choices.oneColumn = false;
    choices.fields[0] = "Qty";
    choices.functions[0] = "sum";
    choices.formula = 1;
    frmExpr2Vars twoColumns(s, choices);
    twoColumns.show();
    QApplication::processEvents();
    EXPECT_TRUE(twoColumns.grab().save(folder + QStringLiteral("/expr2vars_two_columns.png")));
}

// The window has no default button, so Enter presses nothing; Esc presses Cancel
// whatever has the focus, a date picker's included.
TEST_F(FrmSlicingTest, EscPressesCancelWhateverHasTheFocus) {
    // The table list's notice, once, as it first takes the focus, told already.
    SaveSetting("Tapline", "Slicing", "ToldSheetDollarSign", "-1");
    vg::testing::ExpectKeysOfEveryDialog({{"frmSlicing",
                                           [this] { return std::make_unique<frmSlicing>(s, 31); },
                                           // The table list takes Enter for a typed choice, and presses Cancel itself.
                                           {"", "cmdCancel", {"cmbTable"}, {"cmbTable"}}}});
    frmSlicing dialog(s, 31);
    dialog.show();
    // Only the active window passes the focus on to its widgets, so it is activated before
    // setFocus.
    QApplication::setActiveWindow(&dialog);
    auto* table = child<QComboBox>(dialog, "cmbTable");
    table->setFocus();
    QSignalSpy cancelled(child<QPushButton>(dialog, "cmdCancel"), &QAbstractButton::clicked);
    QTest::keyClick(table, Qt::Key_Escape);
    // Exactly one click is expected. The table list presses Cancel itself, so the key must not
    // also travel on and press it a second time.
    EXPECT_EQ(cancelled.count(), 1) << "Esc in the table list";
}

}  // namespace
}  // namespace vg::tapline
