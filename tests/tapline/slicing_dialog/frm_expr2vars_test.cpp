/*
 * Checks the window that sets up a percentage from two variables, taken either from one column
 * split by an entry or from two columns. The tests build it from the fixture's field lists and a
 * set of starting choices, which the constructor either loads or refuses with a box. They then
 * fill the controls by name, press OK and read the result from the window's vars. blnCancelled is
 * true from the start and turns false when OK accepts the choices, so a caller has to look at it
 * before using vars. The window is not shown by the tests that fill it in; the last test hands a
 * factory to the shared key check.
 */
#include "tapline/slicing_dialog/frm_expr2vars.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <memory>

#include "promptkit/preset_answers.h"
#include "tests/support/dialog_keys.h"
#include "tests/tapline/slicing_dialog/dialog_test_support.h"

namespace vg::tapline {
namespace {

class FrmExpr2VarsTest : public testing::DialogTest {
protected:
    void SetUp() override {
        // The base setup comes first, as it empties the boxes that these tests count.
        DialogTest::SetUp();
        s.vstrAllFieldsForTable = {"Line", "Defects", "Made", "Day"};
        // Goes with the field names by position. Defects (number) and Made (currency) are thus the
        // numeric fields, while Line and Day must stay out of the data lists.
        s.vstrAllFieldsType = {"text", "number", "currency", "date"};
    }
};

TEST_F(FrmExpr2VarsTest, CountingOnOneColumnStoresCountAndNoDataField) {
    frmExpr2Vars window(s, {});
    ASSERT_TRUE(window.loaded());
    // Empty starting choices are filled with defaults: a sum, and two opposite criteria.
    EXPECT_EQ(window.vars.functions[0], "sum");
    EXPECT_EQ(window.vars.criteria[0], "=");
    EXPECT_EQ(window.vars.criteria[1], "<>");
    auto* data = child<QComboBox>(window, "cmb1ColDataField");
    // The data list offers counting and the numeric fields only.
    QStringList items;
    for (int i = 0; i < data->count(); ++i) items << data->itemText(i);
    EXPECT_EQ(items,
              (QStringList{QString::fromLatin1(kCountRecordsItem), QStringLiteral("Defects"), QStringLiteral("Made")}));
    // OK with nothing chosen gives one box and leaves the window cancelled. It can be filled in
    // and accepted afterwards, as the second OkClick shows.
    window.OkClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"Please fill in all the required boxes"});
    EXPECT_TRUE(window.blnCancelled);
    child<QComboBox>(window, "cmb1ColEntryField")->setEditText(QStringLiteral("Line"));
    child<QComboBox>(window, "cmb1ColEntryText")->setEditText(QStringLiteral("North"));
    // Entry 1 is "not equal to", so the first variable becomes the records whose Line is not
    // North.
    child<QComboBox>(window, "cmb1ColCriteria")->setCurrentIndex(1);
    // Entry 0 is counting the records, which needs no data field; that is why fields[1] stays
    // empty below.
    data->setCurrentIndex(0);
    window.OkClick();
    EXPECT_FALSE(window.blnCancelled);
    const Expr2VarsSettings& v = window.vars;
    // On one column both variables share the function and the entry and differ in the criterion
    // alone: "<>" for the first, so "=" for the second. Their formula is 1, the two parts added up
    // as the total.
    EXPECT_TRUE(v.oneColumn);
    EXPECT_EQ(v.fields[0], "Line");
    EXPECT_EQ(v.fields[1], "");
    EXPECT_EQ(v.functions[0], "count");
    EXPECT_EQ(v.functions[1], "count");
    EXPECT_EQ(v.entries[0], "North");
    EXPECT_EQ(v.entries[1], "North");
    EXPECT_EQ(v.criteria[0], "<>");
    EXPECT_EQ(v.criteria[1], "=");
    EXPECT_EQ(v.formula, 1);
}

TEST_F(FrmExpr2VarsTest, TwoColumnsCountOnlyTheVariableThatCounts) {
    Expr2VarsSettings start;
    start.oneColumn = false;
    // Capitals on purpose: the function is recognised whatever its case and comes back as "sum"
    // after OK.
    start.functions[0] = "SUM";
    start.fields[0] = "Defects";
    start.functions[1] = "count";
    start.formula = 0;
    frmExpr2Vars window(s, start);
    ASSERT_TRUE(window.loaded());
    EXPECT_EQ(child<QTabWidget>(window, "ssTabVariables")->currentIndex(), 1);
    // Formula 0 takes the second variable as the total, formula 1 as the remainder. Choosing the
    // other button below therefore turns the stored 0 into 1.
    EXPECT_TRUE(child<QRadioButton>(window, "opt2ColsTotal")->isChecked());
    EXPECT_EQ(child<QComboBox>(window, "cmb1ColCriteria")->currentIndex(), 1);
    EXPECT_EQ(child<QComboBox>(window, "cmb2ColsYData")->currentText(), QString::fromLatin1(kCountRecordsItem));
    child<QRadioButton>(window, "opt2ColsRemainder")->setChecked(true);
    window.OkClick();
    EXPECT_FALSE(window.blnCancelled);
    // Each variable keeps its own function here: the summed one has its field, the counted one an
    // empty field.
    EXPECT_EQ(window.vars.fields[0], "Defects");
    EXPECT_EQ(window.vars.functions[0], "sum");
    EXPECT_EQ(window.vars.fields[1], "");
    EXPECT_EQ(window.vars.functions[1], "count");
    EXPECT_EQ(window.vars.formula, 1);
}

TEST_F(FrmExpr2VarsTest, ChoicesOfALaterVersionAreRefused) {
    // A set of choices the window accepts. Each refused case starts from a fresh copy and breaks
    // one rule, so the refusal can be put down to that rule.
    auto oneColumn = [] {
        Expr2VarsSettings c;
        c.fields[0] = "Line";
        c.entries[0] = c.entries[1] = "North";
        c.criteria[0] = "=";
        c.criteria[1] = "<>";
        c.functions[0] = c.functions[1] = "Count";
        return c;
    };
    struct Case {
        const char* what;
        std::function<void(Expr2VarsSettings&)> change;
        bool refused;
    };
    const Case cases[] = {
        {"as made", [](Expr2VarsSettings&) {}, false},
        {"formula 0 on one column", [](Expr2VarsSettings& c) { c.formula = 0; }, true},
        {"entries differ", [](Expr2VarsSettings& c) { c.entries[1] = "South"; }, true},
        {"criteria equal", [](Expr2VarsSettings& c) { c.criteria[1] = "="; }, true},
        {"unknown function", [](Expr2VarsSettings& c) { c.functions[0] = c.functions[1] = "avg"; }, true},
        {"two columns, formula 2",
         [](Expr2VarsSettings& c) {
             // Two columns know the formulas 0 and 1, so 2 is refused. On one column even 0 is
             // refused, as the case above shows.
             c.oneColumn = false;
             c.formula = 2;
         },
         true},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the count below belongs to that case alone. The message
        // checked after the loop is the one left by the last case, which has to be a refused one.
        promptkit::clearShownBoxes();
        Expr2VarsSettings choices = oneColumn();
        c.change(choices);
        frmExpr2Vars window(s, choices);
        EXPECT_EQ(window.loaded(), !c.refused) << c.what;
        EXPECT_EQ(messages().size(), c.refused ? 1u : 0u) << c.what;
        // Holds for the accepted case too: loading choices is not yet accepting them.
        EXPECT_TRUE(window.blnCancelled);
    }
    EXPECT_EQ(messages(), std::vector<std::string>{"The slicing information was made by a later version of the "
                                                   "software, and will be corrupted if opened."});
}

// The example's figures and colours for each arrangement, and nothing while a choice is missing.
TEST_F(FrmExpr2VarsTest, TheExampleFollowsTheChoices) {
    struct Case {
        const char* name;
        bool oneColumn;
        const char* functions[2];
        int criterion;  // one column: 0 equal to, 1 not equal to
        int formula;    // two columns: 0 total, 1 remainder
        std::vector<std::pair<const char*, const char*>> texts;
        std::vector<const char*> magenta;
    };
    // The numerator and its source share the colour. With "equal to" that source is the chosen
    // entry: 2 of 2 + 4. With "not equal to" it is the remainder: 18 of 3 + 18. For two columns, Y
    // as the total stands alone in the centre label (3 of 15), while Y as the remainder needs all
    // three denominator labels (6 of 6 + 15).
    const Case cases[] = {
        {"one column counted, equal to",
         true,
         {"count", "count"},
         0,
         1,
         {{"lbl1FieldIllustrationAAA", "2"},
          {"lbl1FieldIllustrationRemainder", "4"},
          {"lbl1FieldIllustrationNumerator", "2"},
          {"lbl1FieldIllustrationDenominator", "2 + 4"}},
         {"lbl1FieldIllustrationAAA", "lbl1FieldIllustrationNumerator"}},
        {"one column summed, not equal to",
         true,
         {"sum", "sum"},
         1,
         1,
         {{"lbl1FieldIllustrationAAA", "3"},
          {"lbl1FieldIllustrationRemainder", "18"},
          {"lbl1FieldIllustrationNumerator", "18"},
          {"lbl1FieldIllustrationDenominator", "3 + 18"}},
         {"lbl1FieldIllustrationRemainder", "lbl1FieldIllustrationNumerator"}},
        {"two columns, Y the total",
         false,
         {"count", "sum"},
         0,
         0,
         {{"lbl2FieldsIllustrationAAA", "3"},
          {"lbl2FieldsIllustrationBBB", "15"},
          {"lbl2FieldsIllustrationNumerator", "3"},
          {"lbl2FieldsIllustrationDenominatorX", ""},
          {"lbl2FieldsIllustrationDenominatorCentre", "15"},
          {"lbl2FieldsIllustrationDenominatorY", ""}},
         {"lbl2FieldsIllustrationAAA", "lbl2FieldsIllustrationNumerator"}},
        {"two columns, Y the remainder",
         false,
         {"sum", "sum"},
         0,
         1,
         {{"lbl2FieldsIllustrationAAA", "6"},
          {"lbl2FieldsIllustrationBBB", "15"},
          {"lbl2FieldsIllustrationDenominatorX", "  6"},
          {"lbl2FieldsIllustrationDenominatorCentre", "+"},
          {"lbl2FieldsIllustrationDenominatorY", "15"}},
         {"lbl2FieldsIllustrationAAA", "lbl2FieldsIllustrationDenominatorX"}},
    };
    const QColor magenta(255, 0, 255);
    for (const Case& c : cases) {
        frmExpr2Vars window(s, {});
        // The window has no separate choice of function. Picking the counting entry means count
        // and picking a numeric field means sum, so the function is turned into the text to enter.
        const auto data = [](const char* function) {
            return std::string(function) == "count" ? QString::fromLatin1(kCountRecordsItem)
                                                    : QStringLiteral("Defects");
        };
        if (c.oneColumn) {
            child<QComboBox>(window, "cmb1ColEntryField")->setEditText(QStringLiteral("Line"));
            child<QComboBox>(window, "cmb1ColEntryText")->setEditText(QStringLiteral("North"));
            child<QComboBox>(window, "cmb1ColCriteria")->setCurrentIndex(c.criterion);
            child<QComboBox>(window, "cmb1ColDataField")->setEditText(data(c.functions[0]));
        } else {
            // The tab decides between one column and two, so it is changed before the boxes on it
            // are filled.
            child<QTabWidget>(window, "ssTabVariables")->setCurrentIndex(1);
            child<QComboBox>(window, "cmb2ColsXData")->setEditText(data(c.functions[0]));
            child<QComboBox>(window, "cmb2ColsYData")->setEditText(data(c.functions[1]));
            // click() also sends the clicked signal, which setChecked() does not, and on a button
            // that is already chosen it leaves the choice as it is.
            child<QRadioButton>(window, c.formula == 0 ? "opt2ColsTotal" : "opt2ColsRemainder")->click();
        }
        EXPECT_FALSE(window.GetDescription(true, false, true).empty()) << c.name;
        for (const auto& [name, text] : c.texts)
            EXPECT_EQ(child<QLabel>(window, name)->text(), QString::fromLatin1(text)) << c.name << " " << name;
        for (const char* name : c.magenta)
            EXPECT_EQ(child<QLabel>(window, name)->palette().color(QPalette::WindowText), magenta) << c.name << name;
        EXPECT_EQ(child<QLabel>(window, "lblDescription")->text().toStdString(),
                  window.GetDescription(true, false, false))
            << "the live description";
    }
    // A new window, as the ones in the loop were filled in. With no field or entry chosen, the
    // description and the figures stay blank and show no half-made example.
    frmExpr2Vars incomplete(s, {});
    EXPECT_EQ(incomplete.GetDescription(true, false, true), "");
    EXPECT_EQ(child<QLabel>(incomplete, "lbl1FieldIllustrationNumerator")->text(), QString());
    EXPECT_EQ(child<QLabel>(incomplete, "lblDescription")->text(), QString());
}

TEST_F(FrmExpr2VarsTest, EnterPressesOkAndEscCancels) {
    // The check gets a function that makes the dialog, so it can build its own. The two names are
    // the buttons that Enter and Esc have to press, in that order.
    vg::testing::ExpectKeysOfEveryDialog({{"frmExpr2Vars",
                                           [this] { return std::make_unique<frmExpr2Vars>(s, Expr2VarsSettings{}); },
                                           {"OKButton", "CancelButton"}}});
}

}  // namespace
}  // namespace vg::tapline
