// The slicing dialog without its window: a window that records what it is told and answers as
// the test says, field lists from a service of the test's own, and first and last days read from
// a driver layer that knows two columns.
#include "tapline/slicing_dialog/logic/slicing_editor.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "promptkit/logic/msgbox_flags.h"
#include "runtime/dates.h"
#include "runtime/errors.h"
#include "shared/database/logic/database_backend.h"
#include "tapline/slicing/slicing_services.h"
#include "tests/tapline/attachment/tapline_test_support.h"

namespace vg::tapline {
namespace {

class RecordingWindow : public SlicingEditorWindow {
public:
    std::vector<std::string> told;
    std::vector<std::string> titles;
    std::deque<Integer> answers;  // the buttons pressed, in turn; 1 when none is left
    std::string clipboard;
    std::vector<std::string> percentageTables;  // the table of each percentage window shown
    std::optional<Expr2VarsSettings> percentageAnswer;
    Integer dateFrequency = 1;
    bool closed = false;
    int busy = 0, busiest = 0;

    void showForm() override {}
    Integer message(const std::string& prompt, Integer, const std::string& title) override {
        told.push_back(prompt);
        titles.push_back(title);
        if (answers.empty()) return 1;
        const Integer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void setBusy(bool on) override {
        busy += on ? 1 : -1;
        busiest = std::max(busiest, busy);
    }
    void copyToClipboard(const std::string& text) override { clipboard = text; }
    std::optional<Expr2VarsSettings> choosePercentages(const Expr2VarsSettings&, const std::string& table) override {
        percentageTables.push_back(table);
        return percentageAnswer;
    }
    Integer askDateFrequency() override { return dateFrequency; }
    void close() override { closed = true; }
};

// A driver layer of one table "orders" that answers the list of tables and the first-and-last-day
// statement for two of its columns: the dates of Shipped, the texts of Product.
class FirstAndLastDays : public db::Backend {
public:
    std::vector<std::string> statements;  // the first-and-last-day statements sent
    std::unique_ptr<db::Session> open(const db::DriverTarget&) override { return std::make_unique<Session>(*this); }

private:
    class Rows : public db::RowSource {
    public:
        Rows(std::vector<std::string> names, std::vector<Value> row) : names_(std::move(names)), row_(std::move(row)) {}
        const std::vector<std::string>& columnNames() const override { return names_; }
        bool fetch(std::vector<Value>& row) override {
            if (done_) return false;
            done_ = true;
            row = row_;
            return true;
        }

    private:
        std::vector<std::string> names_;
        std::vector<Value> row_;
        bool done_ = false;
    };
    class Session : public db::Session {
    public:
        explicit Session(FirstAndLastDays& owner) : owner_(owner) {}
        std::unique_ptr<db::RowSource> query(const std::string& sql, const std::vector<Value>&) override {
            if (sql.find("sqlite_master") != std::string::npos)
                return std::make_unique<Rows>(std::vector<std::string>{"name"},
                                              std::vector<Value>{Value(std::string("orders"))});
            if (sql.find("min(") == std::string::npos) raiseError(db::kCommandFailed, "not a statement of the test");
            owner_.statements.push_back(sql);
            const std::vector<std::string> names{"first", "last"};
            if (sql.find("Shipped") != std::string::npos)
                return std::make_unique<Rows>(names, std::vector<Value>{Value::FromDate(DateSerial(2023, 1, 5)),
                                                                        Value::FromDate(DateSerial(2023, 3, 9))});
            return std::make_unique<Rows>(
                names, std::vector<Value>{Value(std::string("Bolts")), Value(std::string("Washers"))});
        }
        std::vector<std::string> driverTables(db::TableKind) override { return {}; }

    private:
        FirstAndLastDays& owner_;
    };
};

class SlicingEditorTest : public testing::TaplineTest {
protected:
    void SetUp() override {
        TaplineTest::SetUp();
        previousBackend_ = db::installBackend(days);
        s.strConnectionString = "Driver={SQLite3 ODBC Driver};Database=/nonexistent/orders.db;";
        s.dialect = db::Dialect::SQLite;
        // The test's field lists: those of "orders"; any other table has none, and says so.
        slicingServices().fillFields = [this](SlicingSettings& settings, const std::string& table) {
            fieldsRead.push_back(table);
            if (table != "orders") {
                window.message("No valid table or field names to read.", promptkit::vbExclamation, "");
                settings.Bug = -1;
                return;
            }
            settings.vstrAllFieldsForTable = {"Region", "Product", "Qty", "Shipped"};
            settings.vstrAllFieldsType = {"other", "other", "number", "date"};
        };
    }
    void TearDown() override {
        slicingServices() = {};
        db::installBackend(previousBackend_);
        TaplineTest::TearDown();
    }

    // The dialog loaded for the sections, as the window opens it.
    SlicingEditor& open(Integer sections) {
        editor_ = std::make_unique<SlicingEditor>(s, sections, window);
        editor_->Load();
        return *editor_;
    }

    SlicingSettings s;
    RecordingWindow window;
    std::vector<std::string> fieldsRead;
    std::shared_ptr<FirstAndLastDays> days = std::make_shared<FirstAndLastDays>();

private:
    std::unique_ptr<SlicingEditor> editor_;
    std::shared_ptr<db::Backend> previousBackend_;
};

using Told = std::vector<std::string>;

TEST_F(SlicingEditorTest, EachRequestShowsItsSectionsAndCaptions) {
    struct Case {
        Integer request;
        bool hideDateRange, multimake, categories;
        Integer whereIndex;
        Integer sections, whereIndexAfter;
        const char* ok;
        const char* drillDown;
        bool createOptions;
    };
    const Case cases[] = {
        {31, false, false, false, -1, 31, -1, "Create &New Chart", "&Drill Down && Create New Chart", true},
        {2, false, false, false, -1, 18, -1, "Create &New Chart", "&Drill Down && Create New Chart", true},
        {2, true, false, false, -1, 2, -1, "Create &New Chart", "&Drill Down && Create New Chart", true},
        {128, false, false, false, -2, 128, -1, "Create &New Chart", "Add &Drill Down", false},
        {128, false, false, false, 0, 128, 0, "Create &New Chart", "Modify &Drill Down", false},
        {31, false, true, false, -1, 31, -1, "Select Multimake Categories", "Add &Drill Down", false},
        {128, false, true, true, 0, 128, -1, "Select Multimake Categories", "Make &Charts from categories", false},
    };
    for (const Case& c : cases) {
        s.blnHideDateRange = c.hideDateRange;
        s.blnMultimake = c.multimake;
        s.blnMultiMake_SelectingCategories = c.categories;
        s.intWhereIndexToEdit = c.whereIndex;
        s.vstrWhereClauses = {{"Region", "=", "North", ""}};
        SlicingEditor& e = open(c.request);
        EXPECT_EQ(e.sections(), c.sections) << c.request;
        EXPECT_EQ(s.intWhereIndexToEdit, c.whereIndexAfter) << c.request;
        EXPECT_EQ(e.form.okCaption, c.ok) << c.request;
        EXPECT_EQ(e.form.drillDownCaption, c.drillDown) << c.request;
        EXPECT_EQ(e.form.createOptionsShown, c.createOptions) << c.request;
    }
    // A point's drill-down after its date range was removed starts from no labels field.
    s.strLabelsField = "Region";
    s.blnHideDateRange = true;
    EXPECT_EQ(open(2).form.labelsField, "");
    EXPECT_EQ(open(2).form.grouping, LabelsGrouping::Pareto);
}

// Before a table is chosen, each command that needs one says so once and changes nothing.
TEST_F(SlicingEditorTest, CommandsThatNeedATableSaySoOnceWithoutOne) {
    s.blnUseAliasesForFields = true;
    s.strCalcType = "Count";
    SlicingEditor& e = open(kAllSections);
    ASSERT_TRUE(window.told.empty());
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"Percentage Details", [&] { e.PercentageDetails(); }},
        {"Check Aliases for Duplicates", [&] { e.CheckAliasesClicked(); }},
        {"a first-day click",
         [&] {
             e.form.dateField = "Shipped";
             e.FirstDayClicked();
         }},
    };
    for (const auto& [what, command] : commands) {
        window.told.clear();
        command();
        EXPECT_EQ(window.told, Told{"Please select a table"}) << what;
    }
    EXPECT_TRUE(window.percentageTables.empty()) << "no percentage window";
    EXPECT_TRUE(s.blnUseAliasesForFields) << "the aliases stay in use";
    EXPECT_TRUE(e.form.useAliases);
    EXPECT_EQ(e.form.data, DataChoice::Count);
    EXPECT_TRUE(days->statements.empty()) << "nothing read";
    // An empty table chosen, and a date field left, read nothing and say nothing.
    window.told.clear();
    e.form.table.clear();
    e.TableChosen();
    EXPECT_TRUE(e.DateFieldLeaving());
    EXPECT_TRUE(window.told.empty());
    EXPECT_TRUE(fieldsRead.empty());
}

// A table typed and not yet taken with Enter is the table the commands work on.
TEST_F(SlicingEditorTest, CommandsWorkOnTheTableTheControlsShow) {
    s.strCalcType = "Count";
    SlicingEditor& e = open(kAllSections);
    e.form.table = "orders";
    e.PercentageDetails();
    EXPECT_EQ(fieldsRead, std::vector<std::string>{"orders"}) << "its fields read first";
    EXPECT_EQ(window.percentageTables, std::vector<std::string>{"orders"});
    EXPECT_EQ(s.strTable, "orders");
    EXPECT_EQ(e.form.labelsFields.size(), 4u);
    EXPECT_TRUE(window.told.empty());
    EXPECT_EQ(e.form.data, DataChoice::None) << "cancelled: no data option stays chosen";

    // Chosen, the percentages take the window's answer; the fields are read once.
    window.percentageAnswer = Expr2VarsSettings{.oneColumn = true,
                                                .fields = {"Region", ""},
                                                .entries = {"North", "North"},
                                                .criteria = {"=", "<>"},
                                                .functions = {"count", "count"},
                                                .formula = 1};
    e.PercentageDetails();
    EXPECT_EQ(fieldsRead.size(), 1u);
    EXPECT_EQ(e.form.data, DataChoice::Percentages);
    EXPECT_EQ(s.strCalcType, "expr2vars");
    EXPECT_EQ(ReadExprSettings(s.strCalcField).entries[0], "North");

    // A table that gives no fields is told by its read, once, and stops the command.
    window.told.clear();
    e.form.table = "ordres";
    e.PercentageDetails();
    EXPECT_EQ(window.told, Told{"No valid table or field names to read."});
    EXPECT_EQ(window.percentageTables.size(), 2u);
}

// Confirming refuses a slicing of a field the table does not have, in one box, and keeps the
// dialog open; with the fields the table has, it closes with the answer.
TEST_F(SlicingEditorTest, ConfirmingRefusesAFieldTheTableLacks) {
    struct Case {
        const char* what;
        std::function<void(SlicingEditor&)> confirm;
        const char* labels;
        DataChoice data;
        const char* calcField;
        const char* refused;  // the field refused, or none
    };
    const Case cases[] = {
        {"Create New Chart", [](SlicingEditor& e) { e.Ok(); }, "Regoin", DataChoice::Count, "", "Regoin"},
        {"Modify Existing Chart",
         [](SlicingEditor& e) {
             e.form.createOption = 1;
             e.CreateOptionChosen();
         },
         "Region", DataChoice::Calculate, "Qtty", "Qtty"},
        {"Add ...", [](SlicingEditor& e) { e.AddDrillDown(); }, "Regions", DataChoice::Count, "", "Regions"},
        {"Create New Chart", [](SlicingEditor& e) { e.Ok(); }, "Region", DataChoice::Calculate, "Qty", nullptr},
    };
    for (const Case& c : cases) {
        s = SlicingSettings{};
        s.strConnectionString = "Driver={SQLite3 ODBC Driver};Database=/nonexistent/orders.db;";
        s.dialect = db::Dialect::SQLite;
        window = RecordingWindow{};
        SlicingEditor& e = open(kAllSections);
        e.form.table = "orders";
        e.form.labelsField = c.labels;
        e.form.grouping = LabelsGrouping::Pareto;
        e.form.data = c.data;
        e.form.calcType = "Sum";
        e.form.calcField = c.calcField;
        c.confirm(e);
        if (c.refused) {
            EXPECT_EQ(window.told, Told{UnknownFieldMessage(c.refused, "orders")}) << c.what;
            EXPECT_FALSE(window.closed) << c.what;
            EXPECT_FALSE(e.closed()) << c.what;
        } else {
            EXPECT_TRUE(window.told.empty()) << c.what;
            EXPECT_TRUE(window.closed) << c.what;
            EXPECT_EQ(s.Bug, 0) << c.what;
            EXPECT_EQ(s.strCalcType, "Sum");
        }
    }
}

// A text field given as the date field is refused and emptied; the focus it keeps comes back as
// no new entry, so the labels field is not proposed again and no date range is left behind.
TEST_F(SlicingEditorTest, ARefusedDateFieldLeavesNothingBehind) {
    s.strTable = "orders";
    s.strCalcType = "Count";
    SlicingEditor& e = open(kAllSections);
    e.form.labelsField = "Shipped";
    e.LabelsFieldChosen(3);
    ASSERT_EQ(e.form.grouping, LabelsGrouping::Monthly);
    e.DateFieldEntered();
    EXPECT_EQ(e.form.dateField, "Shipped") << "dated labels propose their field";
    e.form.dateField = "Product";
    EXPECT_FALSE(e.DateFieldLeaving());
    EXPECT_EQ(window.told, Told{"The selected field does not contain dates"});
    EXPECT_EQ(e.form.dateField, "");
    EXPECT_EQ(e.form.focus, "cmbDateRangeDateField");
    EXPECT_EQ(e.form.firstDay, kNoFirstDayText);
    e.form.focus.clear();
    e.DateFieldEntered();  // the focus given back
    EXPECT_EQ(e.form.dateField, "") << "the refused entry brings nothing back";
    e.form.labelsField = "Region";
    e.LabelsFieldChosen(0);
    EXPECT_EQ(e.form.grouping, LabelsGrouping::Pareto);
    EXPECT_TRUE(e.DateFieldLeaving());
    EXPECT_FALSE(e.form.from.has_value());
    e.Ok();
    ASSERT_TRUE(window.closed);
    EXPECT_EQ(s.strDateRangeField, "");
    EXPECT_EQ(s.strDateRangeFrom, "");
    EXPECT_EQ(window.told.size(), 1u);
}

TEST_F(SlicingEditorTest, ADateFieldLeftReadsItsDaysAndStartsANewRangeOnTheFirst) {
    s.strTable = "orders";
    SlicingEditor& e = open(kAllSections);
    e.form.dateField = "Shipped";
    EXPECT_TRUE(e.DateFieldLeaving());
    EXPECT_EQ(e.firstDate(), DateSerial(2023, 1, 5));
    EXPECT_EQ(e.lastDate(), DateSerial(2023, 3, 9));
    EXPECT_EQ(e.form.firstDay, "First Day: Thu 05 Jan 2023");
    EXPECT_EQ(e.form.lastDay, "Last Day: Thu 09 Mar 2023");
    EXPECT_EQ(e.form.firstDayTip, "Click to set start day");
    EXPECT_EQ(e.form.from, DateSerial(2023, 1, 5));
    EXPECT_EQ(e.form.startPeriods, "Start month: Feb 2023\r\nStart Week: w/e 15 Jan 2023");
    EXPECT_TRUE(e.form.startPeriodsShown);
    EXPECT_GE(window.busiest, 1);
    EXPECT_EQ(window.busy, 0) << "the hourglass ends with the read";
    // The days just read are not read again; a click at once on the last-day label does nothing.
    const std::size_t reads = days->statements.size();
    EXPECT_TRUE(e.DateFieldLeaving());
    e.LastDayClicked();
    EXPECT_EQ(days->statements.size(), reads);
    EXPECT_FALSE(e.form.to.has_value() && *e.form.to == DateSerial(2023, 3, 9));
}

// A dated grouping needs a date field: the first of the table stands in for a field of another
// kind, and a date field named in other letters stays.
TEST_F(SlicingEditorTest, ADatedGroupingBringsTheFirstDateFieldAsLabels) {
    s.strTable = "orders";
    const std::pair<const char*, const char*> cases[] = {
        {"Region", "Shipped"}, {"shipped", "shipped"}, {"", "Shipped"}};
    for (const auto& [typed, after] : cases) {
        SlicingEditor& e = open(kAllSections);
        e.form.labelsField = typed;
        e.form.grouping = LabelsGrouping::Weekly;
        e.DatedGroupingClicked();
        EXPECT_EQ(e.form.labelsField, after) << typed;
    }
    s.vstrAllFieldsType = {"other", "other", "number", "other"};
    slicingServices().fillFields = {};
    SlicingEditor& e = open(kAllSections);
    e.form.labelsField = "Qty";
    e.DatedGroupingClicked();
    EXPECT_EQ(e.form.labelsField, "Qty") << "a table without a date field";
}

// Edit checks the chosen drill-downs in its fixed order; Delete asks and keeps the others.
TEST_F(SlicingEditorTest, EditAndDeleteActOnTheChosenDrillDowns) {
    struct Case {
        std::vector<bool> selected;
        int current;
        const char* told;  // nullptr: no box
        bool edits;
    };
    const Case cases[] = {
        {{false, false}, -1, nullptr, false},
        {{false, false}, 0, "Please select a drill down to modify.", false},
        {{true, true}, 0, "Only one drill down can be modified at a time.", false},
        {{false, true},
         0,
         "The selection is ambiguous. Please have the current item (with the dotted box) highlighted.",
         false},
        {{false, true}, 1, nullptr, true},
    };
    for (const Case& c : cases) {
        s = SlicingSettings{};
        s.strTable = "orders";
        s.strLabelsField = "Region";
        s.strCalcType = "Count";
        s.vstrWhereClauses = {{"Region", "=", "North", ""}, {"Qty", "er*", std::string("2") + kValueSeparator, ""}};
        window = RecordingWindow{};
        SlicingEditor& e = open(kAllSections);
        ASSERT_EQ(e.form.whereLines, (std::vector<std::string>{"Region = North", "Qty er* 2\x7f"}));
        e.form.whereSelected = c.selected;
        e.form.whereCurrent = c.current;
        e.EditDrillDown();
        EXPECT_EQ(window.told, c.told ? Told{c.told} : Told{}) << c.current;
        EXPECT_EQ(window.closed, c.edits);
        if (c.edits) {
            EXPECT_EQ(s.intWhereIndexToEdit, 1);
            EXPECT_TRUE(s.blnAddOrEditDrillDown_SeeWhereIndex);
        }
    }
    window = RecordingWindow{};
    SlicingEditor& e = open(kAllSections);
    e.form.whereSelected = {true, false};
    window.answers = {promptkit::vbYes};
    e.DeleteDrillDowns();
    EXPECT_EQ(window.told, Told{"Do you wish to delete the drill down?"});
    EXPECT_EQ(e.form.whereLines, std::vector<std::string>{"Qty er* 2\x7f"});
    ASSERT_EQ(s.vstrWhereClauses.size(), 1u);
    EXPECT_EQ(s.vstrWhereClauses[0].field, "Qty");
}

// The panel's confirmation: a text searched with blanks at its ends is asked about; the category
// mode takes the ticked entries.
TEST_F(SlicingEditorTest, ThePanelConfirmsItsComparisonOrCategories) {
    s.strTable = "orders";
    FillFieldsCombo(s, "orders");
    struct Case {
        Integer answer;
        bool stored;
    };
    for (const Case c : {Case{promptkit::vbNo, false}, Case{promptkit::vbYes, true}}) {
        s.vstrWhereClauses.clear();
        window = RecordingWindow{};
        window.answers = {c.answer};
        SlicingEditor& e = open(kDrillDownPanelAlone);
        ASSERT_EQ(e.form.panelFields.size(), 4u);
        e.form.panelField = 1;
        e.form.comparison = 8;
        e.ComparisonChosen();
        EXPECT_TRUE(e.form.customShown && e.form.customWide);
        EXPECT_FALSE(e.form.valueListShown);
        e.form.customText = " Bolt";
        e.DrillDown();
        ASSERT_EQ(window.titles, std::vector<std::string>{"Spaces at ends"});
        EXPECT_EQ(window.closed, c.stored);
        EXPECT_EQ(s.vstrWhereClauses.size(), c.stored ? 1u : 0u);
        if (c.stored) EXPECT_EQ(s.vstrWhereClauses[0].values, " Bolt");
    }

    s.blnMultimake = s.blnMultiMake_SelectingCategories = true;
    window = RecordingWindow{};
    SlicingEditor& e = open(kDrillDownPanelAlone);
    EXPECT_EQ(e.form.comparison, 0);
    EXPECT_FALSE(e.form.comparisonEnabled);
    e.form.panelField = 0;
    e.DrillDown();
    EXPECT_EQ(window.told, Told{"There are no categories to make charts for. Please select another field, or click "
                                "the 'Read Available Values' button."});
    e.form.values = {{"North", true}, {"South", false}, {"East", true}};
    e.DrillDown();
    ASSERT_TRUE(window.closed);
    EXPECT_EQ(s.strMultiMakeField, "Region\t");
    EXPECT_EQ(s.vstrMultiMakeEntries, (std::vector<std::string>{"North", "East"}));
}

}  // namespace
}  // namespace vg::tapline
