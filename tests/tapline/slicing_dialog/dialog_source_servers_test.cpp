// The slicing dialogs reading their source on real databases: the table list and the field
// lists, the first and last date of the date-range field, the entries that "&Read Available
// Values" offers on the drill-down panel and in the percentage window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "shared/database/qt_database.h"
#include "tapline/slicing/drill_down.h"
#include "tapline/slicing/slicing_sql.h"
#include "tapline/slicing/source_schema.h"
#include "tapline/slicing_dialog/frm_expr2vars.h"
#include "tapline/slicing_dialog/frm_slicing.h"
#include "tests/support/scratch_databases.h"
#include "tests/support/screenshots.h"
#include "tests/support/when_shown.h"
#include "tests/tapline/attachment/tapline_test_support.h"
#include "tests/tapline/slicing_dialog/slicing_dialog_driving.h"

namespace vg::tapline {
namespace {

using testing::clickEntry;
using testing::clickOn;
using testing::pickWithMouse;
using testing::typeInto;

class DialogOnDatabase : public testing::TaplineTest, public ::testing::WithParamInterface<test::DatabaseKind> {
protected:
    void SetUp() override {
        TaplineTest::SetUp();
        // Answers and boxes left by an earlier test would be taken for this one's, so both are
        // emptied. Unattended mode keeps a box from waiting for a user.
        promptkit::resetPresetAnswers();
        promptkit::setUnattended(true);
        promptkit::clearShownBoxes();
        db::InstallQtDatabaseBackend();
        InstallSourceSchema();
        db_ = std::make_unique<test::ScratchDatabase>(GetParam());
        // The expected values below come from these five rows: days from 5 January to 16 March in
        // three different months, North twice, one empty region, and two quantities above 2 (North
        // with 3, East with 5).
        db_->execute({"CREATE TABLE orders (orderdate DATE, region VARCHAR(20), qty INTEGER)",
                      "INSERT INTO orders VALUES ('2009-01-05', 'North', 3)",
                      "INSERT INTO orders VALUES ('2009-01-20', 'South', 1)",
                      "INSERT INTO orders VALUES ('2009-02-03', 'North', 2)",
                      "INSERT INTO orders VALUES ('2009-03-15', 'East', 5)",
                      "INSERT INTO orders VALUES ('2009-03-16', NULL, 1)"});
        s.strConnectionString = db_->connectionString();
        // The dialect is chosen from the settings, so the connection string has to be in them
        // first.
        s.dialect = ChooseSliceDialect(s);
    }
    void TearDown() override {
        // The dialogs are locals of the test bodies and are gone by now, so the database can be
        // dropped before the base fixture takes down the rest.
        db_.reset();
        promptkit::resetPresetAnswers();
        TaplineTest::TearDown();
    }

    template <class W>
    static W* child(QWidget& w, const char* name) {
        // findChild searches nested children as well, so a control is found by its object name
        // whatever panel or tab it sits in.
        W* found = w.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QStringList itemsOf(QComboBox* c) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
        return items;
    }
    static QStringList sortedItemsOf(QListWidget* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
        // Sorted because the order in which the entries arrive is not what these tests check.
        items.sort();
        return items;
    }
    // The dialog on the screen, for the mouse and the keys.
    static void showOnScreen(frmSlicing& dialog) {
        dialog.show();
        // ASSERT needs a function returning void. When it fails it leaves this helper alone, and
        // the calling test runs on with the failure recorded.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    static std::vector<std::string> promptkitMessages() {
        std::vector<std::string> texts;
        for (const auto& box : promptkit::shownBoxes()) texts.push_back(box.text);
        return texts;
    }

    std::unique_ptr<test::ScratchDatabase> db_;
    // The dialogs work on this object itself: tests read the chosen dates back from it, and a
    // change made here while a dialog is open takes effect at its next read.
    SlicingSettings s;
};

TEST_P(DialogOnDatabase, TheTableListComesFromTheSourceAndEnterOnATableFillsTheFieldLists) {
    s.blnReadFieldTypeFromDB = true;
    SaveSetting("Tapline", "Slicing", "ToldSheetDollarSign", "-1");  // the table list's notice was read
    frmSlicing dialog(s, 31);
    showOnScreen(dialog);
    QComboBox* table = child<QComboBox>(dialog, "cmbTable");
    // A server may list further tables, so the test asks whether the table is among them and not
    // for an exact list.
    EXPECT_TRUE(itemsOf(table).contains(QStringLiteral("orders"))) << itemsOf(table).join(u',').toStdString();
    EXPECT_EQ(table->currentIndex(), -1) << "nothing chosen yet";
    typeInto(table, QStringLiteral("orders"));
    // Return in the edit part makes the dialog read the typed table's fields, which fill the lists
    // checked below.
    QTest::keyClick(table->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(table->currentText(), QStringLiteral("orders")) << "Enter keeps the typed name";
    const QStringList labels = itemsOf(child<QComboBox>(dialog, "cmbLabelsField"));
    for (const char* field : {"orderdate", "region", "qty"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(field))) << field;
    // The lists are filtered by field type. orderdate is the table's one date column, so this list
    // is exact; the calculation list takes the numeric qty and leaves out the text column region.
    EXPECT_EQ(itemsOf(child<QComboBox>(dialog, "cmbDateRangeDateField")), QStringList{QStringLiteral("orderdate")});
    EXPECT_TRUE(itemsOf(child<QComboBox>(dialog, "cmbCalcField")).contains(QStringLiteral("qty")));
    EXPECT_FALSE(itemsOf(child<QComboBox>(dialog, "cmbCalcField")).contains(QStringLiteral("region")));
}

TEST_P(DialogOnDatabase, TheDateLabelsReadTheFieldsFirstAndLastDayAndApplyThemOnALaterClick) {
    s.strTable = "orders";
    SaveSetting("Tapline", "Slicing", "ToldSheetDollarSign", "-1");
    frmSlicing dialog(s, 31);
    showOnScreen(dialog);
    pickWithMouse(dialog, "cmbDateRangeDateField", "orderdate");
    QLabel* first = child<QLabel>(dialog, "lblDateRangeFirstDate");
    QLabel* last = child<QLabel>(dialog, "lblDateRangeLastDate");
    // Until the dates are read, the two labels together form one prompt, and its second half
    // stands in the last-day label.
    EXPECT_EQ(first->text(), QStringLiteral("(Click to show first"));
    // One click on either half is enough to read both ends: this click on the first label also
    // fills the last-day label.
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_EQ(first->text(), QStringLiteral("First Day: Mon 05 Jan 2009"));
    EXPECT_EQ(last->text(), QStringLiteral("Last Day: Mon 16 Mar 2009"));
    EXPECT_EQ(first->toolTip(), QStringLiteral("Click to set start day"));
    auto* from = child<NullableDateEdit>(dialog, "dtpDateRangeFrom");
    auto* to = child<NullableDateEdit>(dialog, "dtpDateRangeTo");
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_TRUE(from->isNull()) << "a click just after the read does nothing";
    // The labels ignore clicks for a short time after a read, so that a double click doesn't set
    // the date unseen. By 2100 ms that time is over and the same click sets the start day.
    QTest::qWait(2100);
    QTest::mouseClick(first, Qt::LeftButton);
    QTest::mouseClick(last, Qt::LeftButton);
    EXPECT_EQ(from->date(), QDate(2009, 1, 5));
    EXPECT_EQ(to->date(), QDate(2009, 3, 16));
    // An end day picked from the label is a fixed date, so the range no longer follows the current
    // day.
    EXPECT_FALSE(dialog.endsAtCurrentDate());
    // The statement can be built once there is a labels field and a calculation. Counting needs no
    // data field, so these two choices complete the settings.
    pickWithMouse(dialog, "cmbLabelsField", "region");
    clickOn(dialog, "optCount");
    // Cleared so that the single box counted below is the one with the statement.
    promptkit::clearShownBoxes();
    clickOn(dialog, "cmdViewSQL");
    ASSERT_EQ(promptkitMessages().size(), 1u) << "the settings pass and the statement is shown";
    // Viewing the statement also stores the dialog's choices in the settings, where the days are
    // kept as year, month and day without separators.
    EXPECT_EQ(s.strDateRangeFrom, "20090105");
    EXPECT_EQ(s.strDateRangeTo, "20090316");
}

TEST_P(DialogOnDatabase, AFieldWithoutDatesIsRefusedAsTheDateRangeField) {
    s.strTable = "orders";
    SaveSetting("Tapline", "Slicing", "ToldSheetDollarSign", "-1");
    frmSlicing dialog(s, 31);
    showOnScreen(dialog);
    QComboBox* field = child<QComboBox>(dialog, "cmbDateRangeDateField");
    // The list offers just the date column, so region can get into the field by typing but not by
    // picking.
    typeInto(field, QStringLiteral("region"));
    // A click on the first-day label reads the field's first and last day.
    QTest::mouseClick(child<QLabel>(dialog, "lblDateRangeFirstDate"), Qt::LeftButton);
    EXPECT_EQ(promptkitMessages(), std::vector<std::string>{"The selected field does not contain dates"});
    // The refusal empties the field and puts both labels back to their state before a read: the
    // prompt text, no tooltip and no first date held.
    EXPECT_EQ(field->currentText(), QString());
    EXPECT_FALSE(dialog.editor().firstDate().has_value());
    EXPECT_EQ(child<QLabel>(dialog, "lblDateRangeLastDate")->text(), QStringLiteral("  and last dates)"));
    EXPECT_EQ(child<QLabel>(dialog, "lblDateRangeFirstDate")->toolTip(), QString());
}

// Monthly labels on a text column propose it as the date-range field. Its texts are no dates:
// the user is told once as the focus leaves it, and it is not proposed again, so the next click
// elsewhere takes the focus there. The boxes take the focus from the dialog and give it back, as
// only a real display does (Xvfb).
TEST_P(DialogOnDatabase, ATextColumnAsTheDateRangeFieldIsToldOnceAndNotProposedAgain) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs an X server (Xvfb)";
    // The two text columns fail in different ways: "n/a" has nothing of a date, while "31/02/2024"
    // has the shape of one but names a day that doesn't exist. Both must lead to the same message.
    db_->execute({"CREATE TABLE shipments (shipped VARCHAR(20), promised VARCHAR(20), qty INTEGER)",
                  "INSERT INTO shipments VALUES ('n/a', '31/02/2024', 1)",
                  "INSERT INTO shipments VALUES ('n/a', '31/02/2024', 2)"});
    SaveSetting("Tapline", "Slicing", "ToldSheetDollarSign", "-1");  // the table list's notice was read
    for (const char* column : {"shipped", "promised"}) {
        promptkit::clearShownBoxes();
        s.strTable = "shipments";
        s.strLabelsField = column;
        s.strLabelsFreq = "m";
        frmSlicing dialog(s, 31);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QComboBox* field = child<QComboBox>(dialog, "cmbDateRangeDateField");
        auto* from = child<NullableDateEdit>(dialog, "dtpDateRangeFrom");
        // QTest hands the click to the widget it is given, without looking for a child under the
        // pointer. An editable combo box or a date edit has its editor as a child, so the target
        // is looked up here and the point mapped to it. The point is near the left edge, away from
        // the arrows on the right.
        const auto clickOn = [](QWidget* w) {
            const QPoint at(8, w->height() / 2);
            QWidget* under = w->childAt(at);
            QWidget* target = under ? under : w;
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(w, at));
        };
        clickOn(field);
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); })) << column;
        EXPECT_EQ(field->currentText(), QLatin1String(column)) << "the labels field is proposed";
        // The first click moves the focus away and brings the box. The two further ones would
        // bring it again if the column were still in the field or were proposed once more.
        for (int click = 0; click < 3; ++click) {
            clickOn(from);
            // Lets the event loop run, so that the box and the focus changes it causes are over
            // before the next click.
            QTest::qWait(200);
        }
        EXPECT_EQ(promptkitMessages(), std::vector<std::string>{"The selected field does not contain dates"}) << column;
        EXPECT_EQ(field->currentText(), QString()) << column;
        // The display reports focus changes with a delay, so the test waits for the focus instead
        // of reading it once.
        EXPECT_TRUE(QTest::qWaitFor([from] { return from->hasFocus(); })) << column << ": the focus goes on";
        EXPECT_FALSE(dialog.editor().firstDate().has_value());
        vg::testing::SaveScreenshot(dialog, (std::string("slicing_text_date_field_") + column).c_str());
    }
}

TEST_P(DialogOnDatabase, TheFirstDateReadBecomesTheStartOfANewRange) {
    s.strTable = "orders";
    SaveSetting("Tapline", "Slicing", "ToldSheetDollarSign", "-1");
    frmSlicing dialog(s, 31);
    showOnScreen(dialog);
    QComboBox* field = child<QComboBox>(dialog, "cmbDateRangeDateField");
    typeInto(field, QStringLiteral("orderdate"));
    // The focus leaving the field with Tab reads its dates.
    QTest::keyClick(field->lineEdit(), Qt::Key_Tab);
    EXPECT_TRUE(promptkitMessages().empty()) << ::testing::PrintToString(promptkitMessages());
    // The start of the range was still empty, so the first day read is put there without a click
    // on the label.
    EXPECT_EQ(child<NullableDateEdit>(dialog, "dtpDateRangeFrom")->date(), QDate(2009, 1, 5));
    // The start periods are whole ones. 5 January 2009 is a Monday, so its week is complete and
    // ends on the 11th, but January had already begun, which makes February the first full month.
    EXPECT_EQ(child<QLabel>(dialog, "lblDateRangeStartPeriods")->text(),
              QStringLiteral("Start month: Feb 2009\r\nStart Week: w/e 11 Jan 2009"));
}

TEST_P(DialogOnDatabase, ReadAvailableValuesListsTheEntriesUnderTheChosenDrillDowns) {
    s.strTable = "orders";
    // The condition keeps quantities above 2, without 2 itself. Of the five orders the ones with 3
    // (North) and 5 (East) remain, so South and the empty region must not be offered.
    ASSERT_TRUE(AddWhere(s, "qty", std::string("2") + kValueSeparator, "r*", "", -1));
    frmSlicing dialog(s, kDrillDownPanelAlone);
    showOnScreen(dialog);
    QListWidget* fields = child<QListWidget>(dialog, "lstDrillDown");
    QListWidget* values = child<QListWidget>(dialog, "lstValues");
    QPushButton* read = child<QPushButton>(dialog, "cmdFillList");
    // Nothing is selected in the drill-down list yet, so the button asks for a field and reads no
    // values.
    clickOn(read);
    EXPECT_EQ(promptkitMessages(), std::vector<std::string>{"Please select an item in the drill down list"});
    const auto region = fields->findItems(QStringLiteral("region"), Qt::MatchExactly);
    // An ASSERT, as front() below must not be called on an empty result.
    ASSERT_EQ(region.size(), 1);
    clickEntry(fields, fields->row(region.front()));
    clickOn(read);
    EXPECT_EQ(sortedItemsOf(values), (QStringList{QStringLiteral("East"), QStringLiteral("North")}))
        << "only the orders of more than 2";
    // Values that were read are offered unticked; which of them go into a condition is left to the
    // user.
    for (int i = 0; i < values->count(); ++i) EXPECT_EQ(values->item(i)->checkState(), Qt::Unchecked);

    // Without the condition the empty region is offered too.
    s.vstrWhereClauses.clear();
    clickOn(read);
    // The second read replaces the first list and doesn't add to it. North, found in two orders,
    // stands there once, and the missing region gets the entry "(NULL)".
    EXPECT_EQ(sortedItemsOf(values), (QStringList{QStringLiteral("(NULL)"), QStringLiteral("East"),
                                                  QStringLiteral("North"), QStringLiteral("South")}));
}

TEST_P(DialogOnDatabase, DoubleClickingADateFieldAsksTheFrequencyAndListsItsMonths) {
    s.strTable = "orders";
    frmSlicing dialog(s, kDrillDownPanelAlone);
    showOnScreen(dialog);
    QListWidget* fields = child<QListWidget>(dialog, "lstDrillDown");
    const auto date = fields->findItems(QStringLiteral("orderdate"), Qt::MatchExactly);
    ASSERT_EQ(date.size(), 1);
    // Queued before the double click, because the question comes up during that click and is
    // answered at once.
    promptkit::queuePresetAnswer(promptkit::PresetAnswer::pressButton(1));  // "&Monthly"
    testing::doubleClickEntry(fields, fields->row(date.front()));
    EXPECT_EQ(child<QComboBox>(dialog, "cmbDrillDownComparison")->currentIndex(), 0);
    EXPECT_EQ(child<QLabel>(dialog, "lblFreq")->text(), QStringLiteral("m"));
    // The five days fall into three months: two in January, one in February and two in March. Each
    // month is listed once.
    EXPECT_EQ(child<QListWidget>(dialog, "lstValues")->count(), 3) << "January, February and March";

    // Cancelling the question changes nothing.
    promptkit::queuePresetAnswer(promptkit::PresetAnswer::pressButton(5));
    // With a cancelled question the values and the frequency from the first answer must stay, even
    // though the comparison was changed and the button pressed again.
    pickWithMouse(dialog, "cmbDrillDownComparison", "is NOT EQUAL to");
    clickOn(dialog, "cmdFillList");
    EXPECT_EQ(child<QListWidget>(dialog, "lstValues")->count(), 3);
    EXPECT_EQ(child<QLabel>(dialog, "lblFreq")->text(), QStringLiteral("m"));
}

TEST_P(DialogOnDatabase, ThePercentageWindowReadsTheEntriesOfItsIdentifyingField) {
    s.strTable = "orders";
    // Comes before the window is made, so that the settings already hold the table's fields.
    FillFieldsCombo(s, "orders");
    frmExpr2Vars window(s, {});
    // click() needs no visible window, so this one is never shown on the screen.
    child<QPushButton>(window, "cmd1ColFillList")->click();
    EXPECT_EQ(promptkitMessages(), std::vector<std::string>{"Please select a field/column for the variables."});
    // Set as text, the way a typed name arrives. The first press, with this box still empty, was
    // answered with the request for a field.
    child<QComboBox>(window, "cmb1ColEntryField")->setEditText(QStringLiteral("region"));
    child<QPushButton>(window, "cmd1ColFillList")->click();
    QStringList entries = itemsOf(child<QComboBox>(window, "cmb1ColEntryText"));
    entries.sort();
    EXPECT_EQ(entries, (QStringList{QStringLiteral("East"), QStringLiteral("North"), QStringLiteral("South")}))
        << "the empty entry is left out";
}

// Each test above runs once for every database kind, with the kind's name at the end of the test's
// name. GoogleTest accepts letters, digits and underscores there and needs the names to be
// distinct.
INSTANTIATE_TEST_SUITE_P(Kinds, DialogOnDatabase, ::testing::ValuesIn(test::AllDatabaseKinds()),
                         [](const auto& info) { return test::KindName(info.param); });

}  // namespace
}  // namespace vg::tapline
