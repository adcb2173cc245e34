// The data wizard walked as a user walks it: File > Attach External Data ... in the main window,
// the connection wizard answered with a database table or a workbook sheet, then every step of
// the data wizard's window by mouse clicks and keys, to Finish and the chart; the chart's values
// are the source's.
#include "tests/tapline/wizard/attach_walk.h"

#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <filesystem>

#include "platform/settings/user_settings.h"
#include "tests/support/label_shown_whole.h"
#include "tests/tapline/wizard/password_file.h"

namespace vg::testing {
namespace {

using namespace attach_walk;

std::vector<double> values(const BoundedArray<Single>& data, Long first, Long last) {
    std::vector<double> v;
    for (Long i = first; i <= last; ++i) v.push_back(data.at(i));
    return v;
}

std::vector<Step> then(std::vector<Step> steps, const std::vector<Step>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

const std::vector<std::string> kSingleHeadings = {"day", "width"};
const std::vector<std::vector<std::string>> kSingleRows = {{"1", "10.5"}, {"2", "11.25"}, {"3", "9.75"}, {"4", "12"}};
const std::vector<std::string> kSubGroupHeadings = {"id", "x1", "x2", "x3", "note"};
const std::vector<std::vector<std::string>> kSubGroupRows = {
    {"1", "5", "6", "7", "first"}, {"2", "8", "9", "10", "second"}, {"3", "11", "12", "13", "third"}};
const std::vector<std::string> kProportionHeadings = {"id", "defectives", "inspected"};
const std::vector<std::vector<std::string>> kProportionRows = {{"1", "3", "50"}, {"2", "5", "60"}, {"3", "2", "40"}};
const std::vector<std::string> kParetoHeadings = {"id", "scratches", "dents", "chips", "total"};
const std::vector<std::vector<std::string>> kParetoRows = {{"1", "4", "2", "1", "20"}, {"2", "6", "3", "0", "30"}};

void isSingleValues(const WorkingChart& c) {
    EXPECT_EQ(c.CType, -1);
    EXPECT_EQ(values(c.XData, 0, c.TNVal), (std::vector<double>{10.5, 11.25, 9.75, 12}));
}
void isSubGroups(const WorkingChart& c) {
    EXPECT_EQ(c.CType, -3);
    EXPECT_EQ(c.NSam, 2);
    EXPECT_EQ(values(c.XData, 0, c.TNVal), (std::vector<double>{5, 6, 7, 8, 9, 10, 11, 12, 13}));
}
// A p chart holds its sample sizes in the first data field, a u chart its interval lengths in
// the second.
void isProportions(const WorkingChart& c, Integer type) {
    EXPECT_EQ(c.CType, type);
    ASSERT_EQ(c.TNVal, 2);
    const std::vector<double> counts = {3, 5, 2}, sizes = {50, 60, 40};
    EXPECT_EQ(values(c.XData, 0, 2), type == -4 ? sizes : counts);
    EXPECT_EQ(values(c.RData, 0, 2), type == -4 ? counts : sizes);
}
void isPareto(const WorkingChart& c, bool sampleSize) {
    EXPECT_EQ(c.ParetoNumber, 3);
    ASSERT_EQ(c.TNVal, 1);
    EXPECT_EQ(values(c.XData, 500, 505), (std::vector<double>{4, 2, 1, 6, 3, 0}));
    if (sampleSize) {
        EXPECT_EQ(c.XDataI.at(500), 20);
        EXPECT_EQ(c.XDataI.at(501), 30);
    } else {
        EXPECT_EQ(values(c.XData, 0, 1), (std::vector<double>{7, 9}));
    }
}

std::vector<Road> roads() {
    std::vector<Road> r;
    // ---- a database table
    r.push_back({"SqliteSingleValuesWithNoOptionalStep", Source::SQLite, kSingleHeadings, kSingleRows,
                 toReady({mark("index", {"day"}), pass("labels"), mark("data", {"width"})}, false),
                 [](const WorkingChart& c) {
                     isSingleValues(c);
                     EXPECT_EQ(c.ExDataChartFields.at(0), "width");
                 }});
    r.push_back({"PostgresSubGroupsWithEveryOptionalStepByKeys", Source::PostgreSQL, kSubGroupHeadings, kSubGroupRows,
                 then(toReady({mark("index", {"id"}, Press::AltN), mark("labels", {"note"}, Press::AltN),
                               mark("data", {"x1", "x2", "x3"}, Press::AltN),
                               option("chart type", {"optChartType(0)"}, Press::AltN)},
                              false, Press::AltN),
                      {pass("question marks", Press::AltN), pass("comments", Press::AltN), pass("symbols", Press::AltN),
                       pass("log numbers", Press::AltN), pass("sql")}),
                 [](const WorkingChart& c) {
                     isSubGroups(c);
                     EXPECT_EQ(c.HAxL.at(0), "first");
                 }});
    r.push_back({"MariaDbPChartWithItsSampleSizeAndBackAndNext", Source::MariaDB, kProportionHeadings, kProportionRows,
                 toReady({mark("index", {"id"}, Press::Enter), pass("labels", Press::Enter),
                          mark("data", {"defectives", "inspected"}, Press::Enter),
                          option("chart type", {"optChartType(1)"}, Press::Back), pass("data", Press::Enter),
                          pass("chart type", Press::Enter), mark("sample size", {"inspected"}, Press::Enter)},
                         false, Press::Enter),
                 [](const WorkingChart& c) { isProportions(c, -4); }});
    r.push_back({"SqliteUChartWithItsIntervalLength", Source::SQLite, kProportionHeadings, kProportionRows,
                 toReady({mark("index", {"id"}), pass("labels"), mark("data", {"defectives", "inspected"}),
                          option("chart type", {"optChartType(2)"}), mark("sample size", {"inspected"})},
                         false),
                 [](const WorkingChart& c) { isProportions(c, -5); }});
    r.push_back({"PostgresParetoWithASampleSize", Source::PostgreSQL, kParetoHeadings, kParetoRows,
                 toReady({mark("index", {"id"}), pass("labels"), mark("data", {"scratches", "dents", "chips", "total"}),
                          option("chart type", {"optChartType(3)"}),
                          option("pareto sample size", {"optParetoSamSize(1)"}), mark("sample size", {"total"})},
                         false),
                 [](const WorkingChart& c) { isPareto(c, true); }});
    // ---- a workbook sheet, its headings in row 1
    r.push_back(
        {"XlsxSingleValuesWithHeadingsAndLabels", Source::Xlsx, kSingleHeadings, kSingleRows,
         toReady({pass("direction"), markRows("headings", {"1"}), mark("labels", {"A"}), mark("data", {"B"})}, true),
         isSingleValues});
    r.push_back({"OdsSubGroupsWithTheOptionalStepsPassedByKeys", Source::Ods, kSubGroupHeadings, kSubGroupRows,
                 then(toReady({pass("direction", Press::AltN), markRows("headings", {"1"}, Press::AltN),
                               pass("labels", Press::AltN), mark("data", {"B", "C", "D"}, Press::AltN),
                               option("chart type", {"optChartType(0)"}, Press::AltN)},
                              true, Press::AltN),
                      {pass("question marks", Press::AltN), pass("comments", Press::AltN), pass("symbols", Press::AltN),
                       pass("log numbers")}),
                 isSubGroups});
    r.push_back({"XlsxPChartWithItsSampleSize", Source::Xlsx, kProportionHeadings, kProportionRows,
                 toReady({pass("direction"), markRows("headings", {"1"}), pass("labels"), mark("data", {"B", "C"}),
                          option("chart type", {"optChartType(1)"}), mark("sample size", {"C"})},
                         true),
                 [](const WorkingChart& c) { isProportions(c, -4); }});
    r.push_back({"OdsUChartWithBackAndNext", Source::Ods, kProportionHeadings, kProportionRows,
                 toReady({pass("direction"), markRows("headings", {"1"}), pass("labels", Press::Back), pass("headings"),
                          pass("labels"), mark("data", {"B", "C"}), option("chart type", {"optChartType(2)"}),
                          mark("sample size", {"C"})},
                         true),
                 [](const WorkingChart& c) { isProportions(c, -5); }});
    r.push_back(
        {"XlsxParetoWithoutASampleSize", Source::Xlsx, kParetoHeadings, kParetoRows,
         toReady({pass("direction"), markRows("headings", {"1"}), pass("labels"), mark("data", {"B", "C", "D"}),
                  option("chart type", {"optChartType(3)"}), option("pareto sample size", {"optParetoSamSize(0)"})},
                 true),
         [](const WorkingChart& c) { isPareto(c, false); }});
    return r;
}

class AttachWalkTest : public AttachWalkFixture, public ::testing::WithParamInterface<Road> {
protected:
    void slice(const Road& road, const std::function<void(QWidget&)>& fillPercentageWindow);
};

TEST_P(AttachWalkTest, TheRoadEndsWithTheSourcesValuesInTheChart) {
    start();
    // Under Xvfb every step of the road is kept as a picture.
    walk(GetParam(), GetParam().name);
    if (HasFatalFailure()) return;
    GetParam().check(workingChart());
}

// Multiple make from the File menu over a chart shown of 25 points, making two charts of 40
// records: the main window shows the chart shown again, whole, and the run says what it made.
TEST_F(AttachWalkTest, AMultipleMakeFromTheFileMenuShowsTheChartShownAgainAfterwards) {
    const std::string before = chart("before.vgc", -1, 25, 1, "Before");
    start({before});
    ASSERT_EQ(window->statusPanel(QStringLiteral("numdata"))->text(), QStringLiteral("Number of Data = 25"));
    const std::string made = folder + "/made";
    std::filesystem::create_directory(made);
    answerFolderChoice(made);
    Road road{"MultipleMake", Source::SQLite, {"id", "width", "height"}, {}, {}, {}};
    for (int i = 1; i <= 40; ++i)
        road.rows.push_back({std::to_string(i), std::to_string(i) + ".5", std::to_string(100 + i)});
    // A run ends at the ready step; its titles must name the field, which the step ticks for the
    // user the first time.
    road.steps = {mark("index", {"id"}), pass("labels"), mark("data", {"width", "height"}),
                  pass("first"),         pass("last"),   option("updating", {"optUpdating(0)"}),
                  pass("titles"),        pass("titles"), pass("ready")};
    walk(road, "", "mnufileitem_12");
    if (HasFatalFailure()) return;
    EXPECT_EQ(workingChart().Title.at(0), "Before");
    EXPECT_EQ(window->statusPanel(QStringLiteral("numdata"))->text().toStdString(), "Number of Data = 25")
        << "the chart shown, not the last one made";
    EXPECT_EQ(window->statusPanel(QStringLiteral("attachment"))->text().toStdString(), "No Attachment");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(made)) files += entry.path().extension() == ".Vgc";
    EXPECT_EQ(files, 2);
    EXPECT_TRUE(host.sawText("Finished making Varigram files in folder:\r\n" + made));
}

// File > Make Multiple Charts from External Data with a sliced link: the slicing dialog's panel of
// categories, as the user reaches it, cut its two longer instructions off at their old widths.
// Every text of the panel shows whole, over no other control, at the dialog's one size.
TEST_F(AttachWalkTest, TheCategoryPanelOfAMultipleMakeShowsItsTextsWhole) {
    using tapline::testing::controlOf;
    using tapline::testing::doubleClickEntry;
    start();
    SaveSetting("Tapline", "Slicing", "ToldSheetDollarSign", "-1");
    const std::string made = folder + "/made";
    std::filesystem::create_directory(made);
    answerFolderChoice(made);
    const std::string server = makeSource({"CategoryPanel",
                                           Source::PostgreSQL,
                                           {"line", "shift", "width"},
                                           {{"A", "day", "10.5"}, {"A", "night", "11"}, {"B", "day", "9.5"}},
                                           {},
                                           {}});
    onTheCategoryPanel(server, "shift", "walk_multiple_make_slicing", [&](QWidget& panel) {
        EXPECT_EQ(panel.minimumSize(), panel.maximumSize()) << "the dialog has one size";
        auto* fields = controlOf<QListWidget>(panel, "lstDrillDown");
        const QList<QListWidgetItem*> line = fields->findItems(QStringLiteral("line"), Qt::MatchExactly);
        ASSERT_EQ(line.size(), 1);
        doubleClickEntry(fields, fields->row(line.front()));
        EXPECT_EQ(controlOf<QListWidget>(panel, "lstValues")->count(), 2);
        SaveScreenshot(panel, "walk_multiple_make_categories");
        const std::vector<std::pair<const char*, const char*>> texts = {
            {"lblDrillDownDescription",
             "Please select the field which contains the categories for the different charts to make:"},
            {"lblDrillDownValueInfo", "The categories for the charts are listed below:"},
            {"lblDrillDownInfo2", "Other categories can be entered below."}};
        for (const auto& [name, text] : texts) {
            auto* label = controlOf<QLabel>(panel, name);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text().toStdString(), text);
            EXPECT_TRUE(labelShownWhole(label));
        }
        for (QLabel* label : controlOf(panel, "fraDrillDown")->findChildren<QLabel*>()) {
            if (label->isVisible()) {
                EXPECT_TRUE(labelShownWhole(label));
            }
        }
        // The panel has no Cancel, so Esc does nothing: its close box ends it.
        panel.close();
    });
    EXPECT_TRUE(std::filesystem::is_empty(made)) << "nothing made once the categories were not chosen";
}

// The password typed in the connection step of a new attach reaches the user's store only when
// the attach is finished: the data wizard cancelled at its table step, or the slicing dialog at
// the end of a sliced attach left with Esc, leave the store as it was.
TEST_F(AttachWalkTest, ACancelledAttachLeavesNoPasswordInTheStore) {
    const PasswordFile passwords(folder + "/passwords");
    start();
    Road road{"PasswordKept",
              Source::PostgreSQL,
              kSingleHeadings,
              kSingleRows,
              toReady({mark("index", {"day"}), pass("labels"), mark("data", {"width"})}, false),
              isSingleValues};
    const std::string source = makeSource(road);
    ASSERT_NE(source.find("Pwd="), std::string::npos) << "the road types a password";

    whenShown("frmConnWizard", [source](QWidget* conn) { connectTo(*conn, Source::PostgreSQL, source); });
    bool cancelled = false;
    whenTrue(
        [] {
            QWidget* w = shownWindow("frmTapline");
            return w != nullptr && stepOnScreen(*w) == "table";
        },
        [&cancelled] {
            click(control(*shownWindow("frmTapline"), "cmdCancel"));
            cancelled = true;
        },
        "the table step");
    choose("mnuFile", "mnufileitem_10");
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(passwords.entries(), 0u) << "the data wizard cancelled at its table step";

    whenShown("frmConnWizard", [source](QWidget* conn) { connectTo(*conn, Source::PostgreSQL, source, true); });
    bool escaped = false;
    whenShown("frmSlicing", [&escaped](QWidget* slicing) {
        QTest::keyClick(slicing, Qt::Key_Escape);
        escaped = true;
    });
    choose("mnuFile", "mnufileitem_10");
    EXPECT_TRUE(escaped);
    EXPECT_EQ(passwords.entries(), 0u) << "the slicing dialog left with Esc";

    // Finished, the attach keeps the password, once.
    walk(road);
    EXPECT_EQ(passwords.entries(), 1u);
}

// The slicing road to the percentage window: the connection wizard's "Cut, Dice, and Slice the
// data ...", the slicing dialog's table and labels field "line", the percentage details filled by
// the given hand, and the chart the dialog makes.
void AttachWalkTest::slice(const Road& road, const std::function<void(QWidget&)>& fillPercentageWindow) {
    start();
    const std::string source = makeSource(road);
    const Source kind = road.source;
    whenShown("frmConnWizard", [kind, source](QWidget* conn) { connectTo(*conn, kind, source, true); });
    bool sliced = false;
    const std::string name = road.name;
    whenShown("frmSlicing", [&sliced, name, fillPercentageWindow](QWidget* slicing) {
        pick(*slicing, "cmbTable", "plant");
        pick(*slicing, "cmbLabelsField", "line");
        whenShown("frmExpr2Vars", [name, fillPercentageWindow](QWidget* percentage) {
            fillPercentageWindow(*percentage);
            SaveScreenshot(*percentage, (name + "_2_percentage_window").c_str());
            click(control(*percentage, "OKButton"));
        });
        click(control(*slicing, "cmdExprDetails"));
        EXPECT_TRUE(control<QRadioButton>(*slicing, "optExpr2Vars")->isChecked());
        SaveScreenshot(*slicing, (name + "_1_slicing").c_str());
        sliced = true;
        click(control(*slicing, "cmdOK"));
    });
    choose("mnuFile", "mnufileitem_10");
    EXPECT_TRUE(sliced);
}

// The chart of each line's share, largest first (the labels are no dates); a chart drawn as bars
// keeps its size, the points after the lines' empty.
void isSharesOfLines(const WorkingChart& c, const std::vector<double>& shares, const std::vector<std::string>& lines) {
    ASSERT_GE(c.TNVal, static_cast<Integer>(shares.size()));
    const auto last = static_cast<Integer>(shares.size() - 1);
    EXPECT_EQ(values(c.XData, 0, last), shares);
    EXPECT_EQ(c.XDataI.at(last + 1), 0);
    for (std::size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(c.HAxL.at(k), lines[k]) << k;
}

// The data in two columns: each line's failures over the total made.
TEST_F(AttachWalkTest, ASlicedTableGivesAChartOfPercentagesFromThePercentageWindow) {
    slice({"Percentages",
           Source::SQLite,
           {"line", "made", "failed"},
           {{"A", "6", "1"}, {"B", "8", "4"}, {"A", "4", "1"}, {"C", "20", "1"}},
           {},
           {}},
          [](QWidget& percentage) {
              auto* tabs = control<QTabWidget>(percentage, "ssTabVariables");
              QTabBar* bar = tabs->tabBar();
              QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());  // two columns
              pick(percentage, "cmb2ColsXData", "failed");
              pick(percentage, "cmb2ColsYData", "made");
              click(control(percentage, "opt2ColsTotal"));
          });
    if (HasFatalFailure()) return;
    isSharesOfLines(workingChart(), {50, 20, 5}, {"B", "A", "C"});
}

// The data in one column, the entries that identify it in another: each line's units that
// failed over all its units, the entries read from the server by the window's button.
TEST_F(AttachWalkTest, ASlicedTableCollatesTheEntriesOfOneColumnIntoPercentages) {
    slice({"PercentagesOfOneColumn",
           Source::PostgreSQL,
           {"line", "result", "units"},
           {{"A", "fail", "1"},
            {"A", "pass", "3"},
            {"B", "fail", "2"},
            {"A", "fail", "4"},
            {"B", "pass", "2"},
            {"C", "pass", "9"},
            {"C", "fail", "1"},
            {"C", "Fail", "5"}},
           {},
           {}},
          [](QWidget& percentage) {
              pick(percentage, "cmb1ColEntryField", "result");
              click(control(percentage, "cmd1ColFillList"));
              pick(percentage, "cmb1ColCriteria", "equal to");
              pick(percentage, "cmb1ColEntryText", "fail");
              pick(percentage, "cmb1ColDataField", "units");
          });
    if (HasFatalFailure()) return;
    // A: 5 of 8; B: 2 of 4; C: 1 of 15, an entry in other letters being another entry.
    isSharesOfLines(workingChart(), {62.5, 50, static_cast<Single>(100.0 / 15)}, {"A", "B", "C"});
}

INSTANTIATE_TEST_SUITE_P(Roads, AttachWalkTest, ::testing::ValuesIn(roads()),
                         [](const ::testing::TestParamInfo<Road>& road) { return road.param.name; });

}  // namespace
}  // namespace vg::testing
