// The multiple make on a PostgreSQL table through the data wizard's attachment object, its window
// answered by the test: the wizard's showings write the link record as the wizard's Finish does,
// the rows come through the wizard's own block reader, and every chart file is read back.
#include "varigram/multimake/logic/multi_make.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/components/component_registry.h"
#include "promptkit/preset_answers.h"
#include "runtime/errors.h"
#include "tapline/attachment/advanced_info.h"
#include "tapline/attachment/attachment_services.h"
#include "tapline/attachment/cls_data.h"
#include "tests/platform/shell/shell_test_folder.h"
#include "tests/support/data_wizard_component.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scratch_databases.h"
#include "tests/varigram/externaldata/external_data_test_support.h"
#include "varigram/files/open_chart.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"

namespace vg {
namespace {

namespace fs = std::filesystem;

// Each call from the run is recorded in the order it arrives, so a test can check the steps and
// titles afterwards. ChooseFolder returns whatever the test has put in folder, and std::nullopt
// there plays the user cancelling the dialog.
class AnsweredWindow : public MultiMakeWindow {
public:
    std::optional<std::string> ChooseFolder(const std::string& title, const std::string& prompt,
                                            const std::string& start) override {
        folderDialogs.push_back(title + "|" + prompt + "|" + start);
        return folder;
    }
    void ShowCurrentExec(const std::string& text) override { steps.push_back(text); }
    void ShowChartTitle(const std::string& text) override { titles.push_back(text); }

    std::optional<std::string> folder;
    std::vector<std::string> folderDialogs, steps, titles;
};

// What the wizard's Finish leaves in the link: the source and the fields chosen at the first
// showing, the statement and titles of one field at each later showing.
struct WizardScript {
    std::string connection;
    std::vector<std::string> fields;
    // A plain function pointer, so a test can only assign a lambda that captures nothing. With the
    // default, the field width gets the title "Line width", which becomes the file name "Line
    // width.Vgc".
    std::string (*titleOf)(const std::string& field) = [](const std::string& f) { return "Line " + f; };
    // Compared with showings before that counter moves on, so -1 matches no showing and the wizard
    // is not cancelled. With three fields, 2 cancels at the second field, after the first field's
    // chart has been made.
    int cancelAtShowing = -1;  // 0 the first showing, 1 the first field's ...
    bool percentage = false;
    // Counts on through all runs of one test. A test that calls run() more than once sets it back
    // to 0 before each run, or cancelAtShowing would no longer count from that run's first
    // showing.
    int showings = 0;
};

// Runs the real MultiMakeRun over a real table, with three parts replaced: the progress window,
// the wizard's dialog and the start of the dashboard program. Slot 0 holds a chart titled "The
// chart before", which the tests look for after a run to see that the user's own chart came back.
class MultiMakeTest : public testing::ExternalDataTest {
protected:
    void SetUp() override {
        ExternalDataTest::SetUp();
        // Has to exist before CreateObject below, because it sets the component folder and the
        // listing through which the data wizard is found.
        wizard_ = std::make_unique<testing::DataWizardComponent>();
        // Loads the data wizard (its readers install themselves), then puts the script in place
        // of its window.
        ASSERT_TRUE(CreateObject(tapline::kDataClassName));
        // Taken after the wizard has been loaded, so that TearDown puts back the dialog belonging
        // to the loaded wizard. The replacement captures this fixture and must not stay installed
        // after the test.
        keptDialog_ = tapline::attachmentServices().runDialog;
        tapline::attachmentServices().runDialog = [this](tapline::clsData& link, bool finishOnly) {
            return showWizard(link, finishOnly);
        };
        db_ = std::make_unique<test::ScratchDatabase>(test::DatabaseKind::PostgreSQL);
        // Row g holds g, 100 + g and 200 + g for g from 1 to 12. The three columns share no value,
        // so a chart's first point (1, 101 or 201) shows which column it was read from.
        db_->execute(
            {"CREATE TABLE line_readings (width DOUBLE PRECISION, weight DOUBLE PRECISION, "
             "height DOUBLE PRECISION)",
             "INSERT INTO line_readings SELECT g, 100 + g, 200 + g FROM generate_series(1, 12) AS g"});
        script_.connection = db_->connectionString();
        script_.fields = {"width", "weight", "height"};

        ASSERT_FALSE(folder_.empty());
        window_.folder = folder_;
        // The slots are shared by the whole program, so they are emptied first. The chart is then
        // filled in the working chart and stored in slot 0, where the run has to find it again
        // when it ends.
        resetChartSlots();
        WorkingChart& before = workingChart();
        SetNewChartDefaults(before);
        before.Title.at(0) = "The chart before";
        before.strVarigramFileName = "Chart1";
        StoreChartInSlot(0);

        dashboard_.dashboardProgram = [] { return std::string("/opt/board/board"); };
        // Starts nothing: the program and then its arguments are appended to started_, and true
        // reports a successful start. An empty started_ therefore means that no dashboard was
        // launched.
        dashboard_.startProgram = [this](const std::string& board, const std::vector<std::string>& arguments) {
            started_.push_back(board);
            for (const std::string& a : arguments) started_.push_back(a);
            return true;
        };
        // The test on the title comes first and declines the group name on the dials. The prompt
        // that begins "Do you want to make" gets Yes, so a dashboard is built, and all other boxes
        // get OK.
        windows.answerWith = [](const testing::RecordedBox& box) {
            if (box.title == "Objective Name with Dial") return kAnswerNo;
            return box.prompt.rfind("Do you want to make", 0) == 0 ? kAnswerYes : kAnswerOk;
        };
    }
    // Undoes SetUp from the outside in: the dialog that captures this fixture goes first, then the
    // database, the slots and the wizard component, and the base class last.
    void TearDown() override {
        tapline::attachmentServices().runDialog = keptDialog_;
        db_.reset();
        resetChartSlots();
        wizard_.reset();
        ExternalDataTest::TearDown();
    }

    // Plays one showing and returns false for a cancel, leaving the link untouched in that case.
    // With finishOnly false it fills in the source and the list of fields; with finishOnly true it
    // writes the titles for the one field that the run has already placed in the link.
    bool showWizard(tapline::clsData& link, bool finishOnly) {
        const int showing = script_.showings++;
        if (showing == script_.cancelAtShowing) return false;
        // A multiple make selects every field of the table, and the reader picks the chart's by name.
        link.ExDataSQL = "SELECT width, weight, height FROM line_readings";
        link.ExDatablnTrueUserSQLDoNotChange = true;
        tapline::WriteAdvancedInfoString(link);
        if (!finishOnly) {
            link.ExDataFileType = tapline::kSourceConnectionString;
            link.ExDataOtherBeforeFileName = script_.connection;
            link.ExDataTable = "line_readings";
            link.CType = -1;
            // The bounds are inclusive and start at 0, so three fields give an array from 0 to 2.
            ValueArray fields(ValueType::vbString, 0, static_cast<Long>(script_.fields.size()) - 1);
            for (std::size_t i = 0; i < script_.fields.size(); ++i) fields.set(static_cast<Long>(i), script_.fields[i]);
            link.vMultiMakeFields = Value(fields);
            return true;
        }
        // The run must have put the current field in the first place before this showing, since
        // the script keeps no count of its own of which field is due.
        const std::string field = link.ExDataChartFields.at(0);
        link.ExDataIsPercentage = script_.percentage ? -1 : 0;
        link.Title.at(0) = script_.titleOf(field);
        link.strMultiMakeFixedTitle = "Plant";
        // The tab separates the group from the dial: "Line\twidth" appears in the dashboard file
        // as a dial "width" in the group "Line". All fields share the first part, which is why
        // they end up in one group.
        link.strMultiMakeVariableTitle_PartsTABSeparated = "Line\t" + field;
        return true;
    }

    // Sorted, because a directory iterator gives no fixed order. The filter on the extension keeps
    // the dashboard's .Tly file out of the list.
    std::vector<std::string> chartFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            if (entry.path().extension() == ".Vgc") names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The run keeps working with the fixture's window and dashboard services, and the finished
    // object is returned so that tests can read its flags, charts and closing warning.
    MultiMakeRun run() {
        MultiMakeRun made(window_, dashboard_);
        made.MultiMakeFromAttachment();
        return made;
    }

    std::unique_ptr<testing::DataWizardComponent> wizard_;
    std::unique_ptr<test::ScratchDatabase> db_;
    std::function<bool(tapline::clsData&, bool)> keptDialog_;
    WizardScript script_;
    testing::TestFolder temporary_;
    // Initialised from temporary_, so it has to stay declared after it: members are initialised in
    // the order of their declaration.
    std::string folder_ = temporary_.path();
    AnsweredWindow window_;
    DashboardServices dashboard_;
    std::vector<std::string> started_;
};

TEST_F(MultiMakeTest, ThreeFieldsMakeThreeLinkedChartFilesEachOpeningWithItsDataAndADashboardOverThem) {
    const MultiMakeRun made = run();
    EXPECT_TRUE(made.blnFinished);
    EXPECT_FALSE(made.blnCancel);
    std::vector<std::string> openings;
    // Some prompts go on with the folder's path after a line break. Cutting at the first '\r'
    // leaves the fixed opening, and a prompt without a break is kept whole, because substr accepts
    // npos as a length.
    for (const std::string& prompt : windows.prompts()) openings.push_back(prompt.substr(0, prompt.find('\r')));
    EXPECT_EQ(openings, (std::vector<std::string>{"The folder is:", "Varigram files will be created in the folder",
                                                  "Finished making Varigram files in folder:",
                                                  "Do you want to make a Tallyboard of the newly created Varigram "
                                                  "files?",
                                                  "Do you want the objective group name to be inserted along with the "
                                                  "dial?"}));
    // In alphabetical order from chartFiles(), not in the order of making, which starts with
    // width.
    ASSERT_EQ(chartFiles(), (std::vector<std::string>{"Line height.Vgc", "Line weight.Vgc", "Line width.Vgc"}));
    EXPECT_NE(std::find(window_.steps.begin(), window_.steps.end(), "Processing 1 out of 3 Field Name: width"),
              window_.steps.end());

    const std::pair<const char*, double> firsts[] = {{"width", 1}, {"weight", 101}, {"height", 201}};
    for (const auto& [field, first] : firsts) {
        SCOPED_TRACE(field);
        WorkingChart chart;
        Integer warnings = 0;
        // The code is shared state. Clearing it before each read ties the value checked below to
        // this file alone.
        coreState().lngErrorCode = 0;
        ReadChartFile(chart, folder_ + "/Line " + field + ".Vgc", warnings);
        ASSERT_EQ(coreState().lngErrorCode, 0);
        EXPECT_EQ(chart.ExDataChartFields.at(0), field);
        EXPECT_EQ(chart.ExDataSQL, "SELECT width, weight, height FROM line_readings");
        EXPECT_EQ(chart.ExDataFileType, tapline::kSourceConnectionString);
        EXPECT_EQ(chart.ExDataTable, "line_readings");
        // The last index, counted from 0: twelve rows give 11. ExDataLastIndex below holds "12"
        // for the same rows, as text.
        EXPECT_EQ(chart.TNVal, 11);
        EXPECT_FLOAT_EQ(chart.XData.at(0), first);
        EXPECT_FLOAT_EQ(chart.XData.at(11), first + 11);
        EXPECT_EQ(chart.ExDataLastIndex, "12");
        EXPECT_EQ(chart.Title.at(0), std::string("Line ") + field);
    }

    // The chart that was current before is current again, as it was.
    EXPECT_EQ(coreState().intCurrentChartSlot, 0);
    EXPECT_EQ(workingChart().Title.at(0), "The chart before");
    // The link data that the wizard wrote during the run must not remain in the user's chart,
    // which had no external source.
    EXPECT_EQ(workingChart().ExDataFileType, 0);

    // The dashboard: one group "Line" of three dials, started with the program and the file.
    ASSERT_EQ(made.dashboard().file, folder_ + "/Plant.Tly");
    EXPECT_EQ(started_, (std::vector<std::string>{"/opt/board/board", folder_ + "/Plant.Tly"}));
    std::ifstream in(made.dashboard().file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // One search covers the group's name, its count of three dials and the first dial with its
    // chart file. The file is named without a folder, although the dashboard itself was started
    // with a full path.
    EXPECT_NE(text.find("\r\nLine\r\n8388608\r\n3\r\nLine width.Vgc\r\n0,0\r\n\"\",\"width\",1\r\n"),
              std::string::npos);
}

// Names from the data stay inside the folder and never take the name of a file there or of a
// chart made before them in the same run.
TEST_F(MultiMakeTest, ChartNamesFromTheDataArePlainUniqueAndNeverOverwriteAFile) {
    // Takes the plain name before the run starts, with contents that would show an overwrite.
    std::ofstream(folder_ + "/Line.Vgc") << "kept";
    script_.fields = {"width", "weight", "height"};
    script_.titleOf = [](const std::string& field) {
        return field == "height" ? std::string("../../Line") : std::string("Line");
    };
    run();
    // Width and weight both ask for "Line", which is taken, so they become Line1 and Line2. In
    // "../../Line" each dot and slash turns into a dash, six in all, giving "------Line".
    EXPECT_EQ(chartFiles(), (std::vector<std::string>{"------Line.Vgc", "Line.Vgc", "Line1.Vgc", "Line2.Vgc"}));
    std::ifstream kept(folder_ + "/Line.Vgc");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), "kept");
    // This is where "../../Line" would have landed if the title had been used as a path: two
    // levels above the target folder.
    EXPECT_FALSE(fs::exists(fs::path(folder_).parent_path().parent_path() / "Line.Vgc"));
}

// The number formats of percentages, in the format codes' places of the chart file.
TEST_F(MultiMakeTest, APercentageAttachmentSavesItsChartsInThePercentageFormat) {
    script_.fields = {"width"};
    for (bool percentage : {true, false}) {
        SCOPED_TRACE(percentage);
        script_.percentage = percentage;
        // Both passes share one script, and the counter has to start again for the second run.
        script_.showings = 0;
        const MultiMakeRun made = run();
        ASSERT_EQ(made.madeCharts().size(), 1u);
        WorkingChart chart;
        Integer warnings = 0;
        // The path comes from the run and is not spelled out, because the second pass finds "Line
        // width.Vgc" already there and has to save under another name.
        ReadChartFile(chart, made.madeCharts()[0].chartFile, warnings);
        EXPECT_EQ(chart.DecPl.at(3), percentage ? 9 : 1);
        EXPECT_EQ(chart.DecPl.at(4), percentage ? 9 : 1);
    }
}

TEST_F(MultiMakeTest, AFieldWithNoRecordsIsToldAndItsChartIsStillSaved) {
    // The table stays and only its rows go, so the fetch succeeds and finds nothing. Dropping the
    // table would be a failed fetch, which ends the run instead.
    db_->execute({"DELETE FROM line_readings"});
    script_.fields = {"width"};
    const MultiMakeRun made = run();
    EXPECT_TRUE(made.blnFinished);
    EXPECT_EQ(chartFiles(), std::vector<std::string>{"Line width.Vgc"});
    const std::vector<std::string> prompts = windows.prompts();
    EXPECT_NE(std::find(prompts.begin(), prompts.end(), "End of file reached"), prompts.end());
}

// "Finished making Varigram files" came after every save had failed, and a folder that takes no
// file was told as a name that could not be made: the run says what failed and how many charts
// it made.
TEST_F(MultiMakeTest, TheRunSaysWhatFailedAndHowManyChartsItMade) {
    {
        // A folder that takes no file, even from root: the first chart ends the run.
        window_.folder = "/sys/kernel";
        const MultiMakeRun made = run();
        EXPECT_TRUE(made.madeCharts().empty());
        const std::vector<std::string> prompts = windows.prompts();
        ASSERT_GE(prompts.size(), 2u);
        // Three fields are waiting, so a count of one shows that the run stopped at the first
        // chart and did not repeat the message for the others.
        EXPECT_EQ(std::count_if(prompts.begin(), prompts.end(),
                                [](const std::string& p) { return p.rfind("Unable to make the chart file", 0) == 0; }),
                  1)
            << "told once, not once per chart";
        EXPECT_NE(std::find(prompts.begin(), prompts.end(),
                            "Unable to make the chart file Line width.Vgc\r\nin the folder\r\n/sys/kernel\r\n\r\n" +
                                std::string(std::strerror(EACCES))),
                  prompts.end());
        // The total is the number of fields chosen, including the two that were not tried after
        // the first failure.
        EXPECT_EQ(
            prompts.back(),
            "No Varigram file was made in the folder:\r\n/sys/kernel\r\n\r\nNone of the 3 charts could be saved.");
        EXPECT_TRUE(started_.empty()) << "no dashboard over no chart";
    }
    {
        // Every save fails part-way, as on a full disk.
        windows.boxes.clear();
        // Starts over with a folder that does accept new files, so here the failure comes while
        // the contents are written, not when the name is reserved.
        window_.folder = folder_;
        script_.showings = 0;
        // Empty until the inner block fills it, so that the run's result outlives the size limit.
        // The limit has to be lifted before the checks, and the run has to happen while it is in
        // force.
        std::optional<MultiMakeRun> made;
        {
            const testing::FileSizeLimit full(64);
            made.emplace(run());
        }
        EXPECT_TRUE(made->madeCharts().empty());
        EXPECT_TRUE(chartFiles().empty()) << "no part-written chart file is left";
        const std::vector<std::string> prompts = windows.prompts();
        ASSERT_FALSE(prompts.empty());
        EXPECT_EQ(prompts.back(), "No Varigram file was made in the folder:\r\n" + folder_ +
                                      "\r\n\r\nNone of the 3 charts could be saved.");
        // rfind with position 0 looks only at the start of the text and returns 0 when the prompt
        // begins with these words.
        for (const std::string& p : prompts) EXPECT_NE(p.rfind("Finished making", 0), 0u) << p;
    }
}

TEST_F(MultiMakeTest, ACancelInAFieldsShowingEndsTheRunWithoutADashboard) {
    script_.cancelAtShowing = 2;  // the second field
    const MultiMakeRun made = run();
    EXPECT_TRUE(made.blnCancel);
    EXPECT_FALSE(made.blnFinished);
    // The chart finished before the cancel is kept. Showing 0 chose the source, showing 1
    // completed width, and showing 2 was the cancel at weight.
    EXPECT_EQ(chartFiles(), std::vector<std::string>{"Line width.Vgc"});
    EXPECT_TRUE(made.dashboard().file.empty());
    for (const std::string& prompt : windows.prompts()) EXPECT_EQ(prompt.find("Tallyboard"), std::string::npos);
    EXPECT_EQ(made.ClosingWarning(), std::nullopt) << "a cancel ends quietly";
    EXPECT_EQ(workingChart().Title.at(0), "The chart before");
    // Slot 0 holds the chart from SetUp, so slot 1 is the one the run borrowed.
    EXPECT_TRUE(IsChartSlotFree(1)) << "the temporary slot is given back";
}

TEST_F(MultiMakeTest, TheEarlyEndsLeaveEverythingAsItWas) {
    struct Case {
        const char* what;
        bool folderChosen;
        int confirmAnswer;
        int cancelAtShowing;
        const char* lastStep;
    };
    // Ordered by how far the run gets. The first two end within the same step, since choosing the
    // folder and confirming it both belong to it; the third is cancelled at showing 0, before any
    // field is known.
    const Case cases[] = {
        {"folder dialog cancelled", false, kAnswerOk, -1, "Getting initial folder information ..."},
        {"folder not confirmed", true, kAnswerCancel, -1, "Getting initial folder information ..."},
        {"wizard cancelled", true, kAnswerOk, 0, "Getting initial information from attachment..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        windows.boxes.clear();
        script_.showings = 0;
        script_.cancelAtShowing = c.cancelAtShowing;
        window_.folder = c.folderChosen ? std::optional<std::string>(folder_) : std::nullopt;
        const int confirm = c.confirmAnswer;
        // The answer is captured by value because the function stays in windows after the loop,
        // when the table of cases is gone.
        windows.answerWith = [confirm](const testing::RecordedBox& box) {
            return box.prompt.rfind("The folder is:", 0) == 0 ? confirm : kAnswerOk;
        };
        const MultiMakeRun made = run();
        EXPECT_FALSE(made.blnFinished);
        EXPECT_EQ(made.CurrentExec(), c.lastStep);
        EXPECT_EQ(made.ClosingWarning(), std::nullopt) << "the user's cancel ends the run quietly";
        EXPECT_TRUE(chartFiles().empty());
        EXPECT_EQ(workingChart().Title.at(0), "The chart before");
        EXPECT_EQ(coreState().intCurrentChartSlot, 0);
        for (const std::string& prompt : windows.prompts()) EXPECT_EQ(prompt.find("Tallyboard"), std::string::npos);
    }
}

// A fetch that fails ends the run, told once. When the data wizard has told the failure in the
// source's words (the table dropped), the window closes saying no more; else the warning as it
// closes gives the run's account with the step it reached.
TEST_F(MultiMakeTest, ARunWhoseFetchFailsIsToldOnce) {
    struct Case {
        const char* what;
        bool dropTable;
        // Null when no box is expected at all; otherwise a piece of the text that the one box must
        // contain.
        const char* told;  // by a box during the run
        std::optional<std::string> closingWarning;
    };
    const Case cases[] = {
        {"the table dropped", true, "relation \"line_readings\" does not exist", std::nullopt},
        {"the block reader raising", false, nullptr,
         "Unexpected error occured while reading in data.\r\n\r\n"
         "The application did not finish properly. Last known executed part was:\r\n"
         "Processing 1 out of 3 Field Name: width"},
    };
    // Kept before the loop, because the second case replaces it. It is put back right after each
    // run, ahead of the checks, so a failed check cannot leave the raising reader installed.
    const auto keptReader = tapline::attachmentServices().readBlock;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        script_.showings = 0;
        if (c.dropTable)
            db_->execute({"DROP TABLE line_readings"});
        else
            tapline::attachmentServices().readBlock = [](tapline::clsData&, const std::string&, Integer) -> Value {
                // Raises before touching its arguments, so it makes no difference that the first
                // case has already dropped the table.
                raiseError(errnum::kInvalidProcedureCall, "the block reader gave up");
            };
        windows.boxes.clear();
        // The wizard and the run record their boxes in separate lists. Both are emptied, since the
        // check for exactly one message adds them together.
        promptkit::clearShownBoxes();
        const MultiMakeRun made = run();
        tapline::attachmentServices().readBlock = keptReader;
        EXPECT_FALSE(made.blnFinished);
        EXPECT_TRUE(chartFiles().empty());
        // The boxes of the wizard and of the run, but for the notices every run shows.
        std::vector<std::string> told;
        // Drops a text that begins with one of the three notices and keeps the rest, so what
        // remains in told is about the failure.
        const auto keep = [&told](const std::string& text) {
            for (const char* notice :
                 {"The folder is:", "Varigram files will be created", "How to use the 'multimaker'"})
                if (text.rfind(notice, 0) == 0) return;
            told.push_back(text);
        };
        for (const promptkit::ShownBox& box : promptkit::shownBoxes()) keep(box.text);
        for (const std::string& prompt : windows.prompts()) keep(prompt);
        // The two ways of telling exclude each other: when a box has told the failure the closing
        // warning is empty, and when no box did the warning carries the account.
        EXPECT_EQ(made.ClosingWarning(), c.closingWarning);
        if (c.told) {
            ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
            EXPECT_NE(told[0].find(c.told), std::string::npos) << told[0];
        } else {
            EXPECT_EQ(told, std::vector<std::string>{});
        }
        EXPECT_TRUE(made.dashboard().file.empty());
        EXPECT_EQ(workingChart().Title.at(0), "The chart before");
        EXPECT_TRUE(IsChartSlotFree(1)) << "the temporary slot is given back";
    }
}

}  // namespace
}  // namespace vg
