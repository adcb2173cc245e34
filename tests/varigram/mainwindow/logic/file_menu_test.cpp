// The File menu's commands on real chart files: new charts with and without a template, opening
// several files, closing with the save question, saving under a new name, and the save that
// fails, after which nothing is closed.
#include "varigram/mainwindow/logic/file_menu.h"

#include "tests/varigram/mainwindow/logic/file_menu_fixture.h"
#include "varigram/mainwindow/logic/open_files.h"
#include "varigram/model/chart_services.h"
#include "varigram/undo/undo_restore.h"
#include "varigram/undo/undo_steps.h"

namespace vg::testing {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

TEST_F(FileMenuTest, NewChartsTakeTheNextNumberAndATemplatesDataButNotItsName) {
    click(file_item::kNew);
    EXPECT_EQ(openCharts(), (Names{"Chart1", "Chart2"}));
    EXPECT_EQ(coreState().intCurrentChartSlot, 1);
    EXPECT_EQ(window.chartInfos, 1);

    const std::string templ = chartFile("template.vgc", {4, 5, 6}, "Line template");
    chartFileSettings().strTemplate = templ;
    click(-4);  // the toolbar's New
    const WorkingChart& c = workingChart();
    EXPECT_EQ(c.strVarigramFileName, "Chart3");
    EXPECT_FALSE(c.blnVarigramFileNameSetByUser);
    EXPECT_EQ(c.TNVal, 2);
    EXPECT_EQ(c.Title[0], "Line template");
    EXPECT_FALSE(c.blnDataLocked);
    EXPECT_EQ(chartFileSettings().strTemplate, templ);
    EXPECT_TRUE(RecentFiles().files().empty()) << "a template is no file the user opened";
    EXPECT_EQ(recorder.prompts(), Names{});
    EXPECT_EQ(coreState().BusyState, 0);
}

TEST_F(FileMenuTest, AMissingTemplateIsReportedOnceAndNotTriedAgain) {
    const std::string missing = folder + "/gone.vgc";
    chartFileSettings().strTemplate = missing;
    click(file_item::kNew);
    EXPECT_EQ(recorder.prompts(), (Names{"File not found", "Unable to load in template:\n" + missing}));
    EXPECT_EQ(workingChart().strVarigramFileName, "Chart2");
    EXPECT_EQ(workingChart().TNVal, 24) << "an empty chart of the defaults";
    EXPECT_EQ(chartFileSettings().strTemplate, "");
    EXPECT_EQ(coreState().lngErrorCode, 0);
    click(file_item::kNew);
    EXPECT_EQ(recorder.boxes.size(), 2u);

    // A template that is no chart file: the reader's message, then the same one.
    fs::path bad = folder + "/notes.vgc";
    std::ofstream(bad) << "shopping list\r\n";
    chartFileSettings().strTemplate = bad.string();
    click(file_item::kNew);
    ASSERT_EQ(recorder.boxes.size(), 4u);
    EXPECT_EQ(recorder.boxes[3].prompt, "Unable to load in template:\n" + bad.string());
    EXPECT_EQ(workingChart().strVarigramFileName, "Chart4");
    EXPECT_EQ(chartFileSettings().strTemplate, "");
}

TEST_F(FileMenuTest, OpenTakesSeveralFilesInTheDialogsOrderAndTheUntouchedChartGivesWay) {
    const std::string a = chartFile("sub/a.vgc", {1, 2}), b = chartFile("sub/b.Vgc", {3, 4, 5});
    const std::string c = chartFile("sub/c.VGC", {6});
    window.openChoice = {b, folder + "/sub/missing.vgc", a, c};
    click(file_item::kOpen);
    ASSERT_EQ(window.requests.size(), 1u);
    EXPECT_EQ(window.requests[0].title, "Open Varigram Files");
    EXPECT_EQ(window.requests[0].filter, "Varigram Files|*.Vgc;*.Spc;*.VSpc|All Files|*.*");
    EXPECT_EQ(window.requests[0].folder, folder);
    // The missing file is reported and does not stop the others; Chart1 made room for the first.
    EXPECT_EQ(openCharts(), (Names{b, a, c}));
    EXPECT_EQ(workingChart().strVarigramFileName, c);
    EXPECT_EQ(recorder.setups.size(), 1u);
    EXPECT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(options.CurrentFileDialogFolder, folder + "/sub/");
    EXPECT_EQ(RecentFiles().files(), (Names{c, a, b}));

    // Cancel changes nothing.
    click(file_item::kOpen);
    EXPECT_EQ(openCharts().size(), 3u);
}

TEST_F(FileMenuTest, OpenAndCloseAsksAboutTheChangedChartAndPutsTheNewOneInItsPlace) {
    const std::string a = chartFile("a.vgc", {1, 2}), b = chartFile("b.vgc", {3, 4, 5});
    OpenChartFileByName(a, true);
    change(9);
    answers = {kAnswerCancel};
    click(file_item::kOpenAndClose);
    EXPECT_EQ(openCharts(), Names{a});
    EXPECT_TRUE(workingChart().blnChartChanged);
    EXPECT_TRUE(window.requests.empty()) << "cancelled before the dialog";

    answers = {kAnswerYes};
    window.choices = {b};
    click(file_item::kOpenAndClose);
    EXPECT_EQ(recorder.boxes.back().prompt, SaveChangesQuestion("a.vgc"));
    EXPECT_EQ(recorder.boxes.back().buttons, 35);
    EXPECT_EQ(openCharts(), Names{b});
    EXPECT_EQ(window.closeEvents, Names{a + " (changed)"});
    EXPECT_EQ(firstValue(a), 9.0f) << "the change was saved first";
    EXPECT_EQ(window.requests.back().title, "Open");

    // Cancel in the dialog leaves a new empty chart in place of the closed one.
    click(file_item::kOpenAndClose);
    EXPECT_EQ(openCharts(), Names{"Chart2"});
}

TEST_F(FileMenuTest, CloseShowsTheFirstOpenChartOrANewOneAndTheHistoryGoesWithTheChart) {
    const std::string a = chartFile("a.vgc", {1, 2}), b = chartFile("b.vgc", {3, 4});
    OpenChartFileByName(a, false);
    OpenChartFileByName(b, true);
    AddUndoStep("Titles", 7);
    ASSERT_TRUE(CanUndo());
    click(file_item::kClose);
    EXPECT_EQ(openCharts(), Names{a});
    EXPECT_EQ(workingChart().strVarigramFileName, a);
    EXPECT_FALSE(CanUndo()) << "the closed chart's steps must not be undone on another chart";
    click(-5);
    EXPECT_EQ(openCharts(), Names{"Chart2"});
    EXPECT_EQ(window.closeEvents, (Names{b, a}));
}

TEST_F(FileMenuTest, CloseAllAsksAboutEachChangedChartAndCancelKeepsTheRest) {
    const std::string a = chartFile("a.vgc", {1, 2}), b = chartFile("b.vgc", {3, 4});
    const std::string c = chartFile("c.vgc", {5, 6});
    for (const std::string& f : {a, b, c}) OpenChartFileByName(f, false);
    LoadChartFromSlot(0);
    change(7);
    StoreChartInSlot(0);
    LoadChartFromSlot(2);
    change(8);
    const std::string cBefore = readFile(c);

    answers = {kAnswerYes, kAnswerCancel};
    click(file_item::kCloseAll);
    EXPECT_EQ(recorder.prompts(), (Names{SaveChangesQuestion("a.vgc"), SaveChangesQuestion("c.vgc")}));
    EXPECT_EQ(openCharts(), (Names{a, b, c})) << "cancel closes nothing";
    EXPECT_EQ(workingChart().strVarigramFileName, c) << "the chart shown before is shown again";
    EXPECT_EQ(firstValue(a), 7.0f) << "what was saved stays saved";
    // The charts before the cancelled one have had their close events.
    EXPECT_EQ(window.closeEvents, (Names{a + " (changed)", b}));

    answers = {kAnswerNo};
    click(file_item::kCloseAll);
    EXPECT_EQ(recorder.boxes.size(), 3u) << "only c is still changed";
    EXPECT_EQ(readFile(c), cBefore);
    EXPECT_EQ(openCharts(), Names{"Chart2"});
    EXPECT_EQ(window.closeEvents, (Names{a + " (changed)", b, a, b, c}));
}

// Regression: an error part-way through opening a file left the file's chart in the working chart
// while the slot of the chart shown before stayed current; the next store put it into that slot,
// and the unsaved change of the chart shown was lost without a question.
TEST_F(FileMenuTest, AnErrorWhileAFileOpensLeavesTheChartShownWithItsChange) {
    const std::string a = chartFile("a.vgc", {1, 2}), b = chartFile("b.vgc", {3, 4, 5});
    OpenChartFileByName(a, true);
    change(9);
    const auto before = setRecentFilesMenuUpdater([] { raiseError(errnum::kPermissionDenied, "The menu is gone"); });
    window.openChoice = {b};
    click(file_item::kOpen);
    setRecentFilesMenuUpdater(before);
    EXPECT_EQ(recorder.prompts(), Names{"The menu is gone"});
    EXPECT_EQ(workingChart().strVarigramFileName, a);
    EXPECT_EQ(workingChart().XData[0], 9.0f);
    EXPECT_TRUE(workingChart().blnChartChanged);
    answers = {kAnswerNo};
    click(file_item::kCloseAll);
    EXPECT_EQ(recorder.prompts().back(), SaveChangesQuestion("a.vgc"));
}

TEST_F(FileMenuTest, SaveAsOfferedAName) {
    struct Case {
        const char* name;
        bool named;
        const char* title;
        std::string proposed;
    };
    const Case cases[] = {
        {"Chart3", false, "Line 4: \"pH\" <5%>", "Line 4- 'pH' L5pcG.Vgc"},
        {"Chart3", false, "", "Chart3.Vgc"},
        {"Weekly.", false, "Title", "Weekly-.Vgc"},
        {"/data/line.vgc", true, "Title", "/data/line.vgc"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        WorkingChart& c = workingChart();
        c.strVarigramFileName = k.name;
        c.blnVarigramFileNameSetByUser = k.named;
        c.Title[0] = k.title;
        click(file_item::kSaveAs);
        ASSERT_FALSE(window.requests.empty());
        EXPECT_EQ(window.requests.back().fileName, k.proposed);
        EXPECT_EQ(window.requests.back().filter, "Varigram Files (*.Vgc)|*.Vgc;*.Spc;*.VSpc|All Files|*.*");
        EXPECT_EQ(coreState().lngErrorCode, kFileDialogCancelled);
    }
}

TEST_F(FileMenuTest, SaveAsToAnotherFolderAsksAboutRelativeLinks) {
    const std::string a = chartFile("one/a.vgc", {1, 2});
    OpenChartFileByName(a, true);
    WorkingChart& c = workingChart();
    c.ExDataFileType = 2;
    c.ExDataFileName = "data.csv";
    fs::create_directories(folder + "/two");

    answers = {kAnswerCancel};
    window.choices = {folder + "/two/b.vgc"};
    click(file_item::kSaveAs);
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].title, "Relative links");
    EXPECT_EQ(recorder.boxes[0].buttons, 307);
    EXPECT_EQ(recorder.boxes[0].prompt, "There are some links which are relative to the current folder:\r\n" + folder +
                                            "/one/\r\n\r\nAs the current folder will change to\r\n" + folder +
                                            "/two/\r\n\r\ndo you want to change the relative links so that they "
                                            "will still point to the same place?\r\n\r\nSelect No to preserve the "
                                            "links unchanged.");
    EXPECT_FALSE(fs::exists(folder + "/two/b.vgc")) << "cancel saves nothing";
    EXPECT_EQ(c.strVarigramFileName, a);

    answers = {kAnswerYes};
    window.choices = {folder + "/two/b.vgc"};
    click(file_item::kSaveAs);
    EXPECT_EQ(c.strVarigramFileName, folder + "/two/b.vgc");
    EXPECT_EQ(c.ExDataFileName, "..\\one\\data.csv");
    EXPECT_EQ(window.sorts, 1);

    answers = {kAnswerNo};
    window.choices = {folder + "/one/c.vgc"};
    click(file_item::kSaveAs);
    EXPECT_EQ(c.ExDataFileName, "..\\one\\data.csv") << "No writes the links unchanged";

    // The same folder asks nothing; a chart without relative links never asks.
    window.choices = {folder + "/one/d.vgc"};
    click(file_item::kSaveAs);
    c.ExDataFileType = 0;
    window.choices = {folder + "/two/e.vgc"};
    click(file_item::kSaveAs);
    EXPECT_EQ(recorder.boxes.size(), 3u);
    EXPECT_TRUE(fs::exists(folder + "/two/e.vgc"));
}

// Regression: a failed save marked the chart saved (so Close asked nothing more) and Close after
// a failed or cancelled save closed the chart all the same and deleted its autosave copy.
TEST_F(FileMenuTest, AChartWhoseSaveFailsStaysOpenChangedAndKeepsItsAutosaveCopy) {
    // A folder stands where the chart's file would be written (a read-only folder would not stop
    // root).
    OpenChartFileByName(chartFile("a.vgc", {1, 2}), true);
    const std::string name = folder + "/in the way.vgc";
    fs::create_directory(name);
    workingChart().strVarigramFileName = name;
    change(5);
    StoreChartInSlot(0);
    const std::string copy = GetTempFileNameFor(0);
    std::ofstream(copy) << "autosave";
    click(file_item::kSave);
    EXPECT_NE(coreState().lngErrorCode, 0);
    EXPECT_TRUE(workingChart().blnChartChanged);

    answers = {kAnswerYes};
    click(file_item::kClose);
    EXPECT_EQ(openCharts(), Names{name});
    EXPECT_TRUE(workingChart().blnChartChanged);
    EXPECT_TRUE(fs::exists(copy));
    EXPECT_TRUE(window.closeEvents.empty());

    // A chart that never had a name: Cancel in Save As keeps it open too.
    click(file_item::kNew);
    change(3);
    answers = {kAnswerYes};
    click(file_item::kClose);
    EXPECT_EQ(workingChart().strVarigramFileName, "Chart2");
    EXPECT_EQ(openCharts().size(), 2u);
    EXPECT_EQ(coreState().BusyState, 0);
}

TEST_F(FileMenuTest, SaveAllSavesInSlotOrderAndStopsAtACancelledSaveAs) {
    const std::string a = chartFile("a.vgc", {1, 2});
    OpenChartFileByName(a, false);
    change(4);
    StoreChartInSlot(0);
    click(file_item::kNew);
    change(5);
    StoreChartInSlot(1);
    const std::string b = chartFile("b.vgc", {1, 2});
    OpenChartFileByName(b, true);
    change(6);

    click(file_item::kSaveAll);  // Save As for Chart2 is cancelled
    EXPECT_EQ(firstValue(a), 4.0f);
    EXPECT_EQ(firstValue(b), 1.0f) << "later charts are not saved";
    EXPECT_EQ(workingChart().strVarigramFileName, b) << "the chart shown before is shown again";
    EXPECT_EQ(ChartSlots()(0).ChangeData, 0);

    window.choices = {folder + "/new.vgc"};
    click(-2);
    EXPECT_EQ(openCharts(), (Names{a, folder + "/new.vgc", b}));
    EXPECT_EQ(firstValue(b), 6.0f);
    EXPECT_FALSE(workingChart().blnChartChanged);
}

// Regression: undo after Save As brought back the name the chart had before, and the next Save
// wrote to the old file.
TEST_F(FileMenuTest, UndoAfterSaveAsKeepsTheNewName) {
    const std::string a = chartFile("a.vgc", {1, 2});
    OpenChartFileByName(a, true);
    AddUndoStep("Titles", 0);
    workingChart().Title[0] = "Changed";
    window.choices = {folder + "/b.vgc"};
    click(file_item::kSaveAs);
    UndoActions(1);
    EXPECT_EQ(workingChart().Title[0], "");
    EXPECT_EQ(workingChart().strVarigramFileName, folder + "/b.vgc");
    EXPECT_TRUE(workingChart().blnVarigramFileNameSetByUser);
}

TEST_F(FileMenuTest, DroppedChartFilesOpenAndTheOthersAreNamedInOneMessage) {
    const std::string a = chartFile("a.VGC", {1, 2});
    const std::string notes = folder + "/notes.txt";
    std::ofstream(notes) << "x";
    OpenDroppedFiles({notes, a, folder + "/gone.spc"});
    EXPECT_EQ(openCharts(), Names{a});
    ASSERT_EQ(recorder.boxes.size(), 2u);  // the missing file's reason, then the list
    EXPECT_EQ(recorder.boxes[1].prompt,
              "I was unable to open the following files:\r\n\r\n" + notes + "\r\n" + folder + "/gone.spc\r\n");
    EXPECT_EQ(recorder.boxes[1].buttons, kBoxExclamation);
    EXPECT_EQ(recorder.setups.size(), 1u);
}

TEST_F(FileMenuTest, ARecentFileOpensAndOneThatFailsLeavesTheChartShown) {
    const std::string a = chartFile("a.vgc", {1, 2});
    RecentFiles().setEntry(1, folder + "/gone.vgc");
    RecentFiles().setEntry(2, a);
    click(file_item::kRecentFirst + 1);
    EXPECT_EQ(openCharts(), Names{a});
    click(file_item::kRecentFirst + 1);  // now gone.vgc is second: a moved to the top
    EXPECT_EQ(openCharts(), Names{a});
    EXPECT_EQ(workingChart().strVarigramFileName, a);
    EXPECT_EQ(recorder.boxes.size(), 1u);
}

TEST_F(FileMenuTest, ExitLeavesTheQuestionsToTheWindowsClosing) {
    click(file_item::kExit);
    EXPECT_EQ(window.unloads, 1);
    EXPECT_EQ(window.chartInfos, 0);
    EXPECT_TRUE(commands.ApplyToAllCharts(true)) << "nothing changed: nothing to ask";
    change(2);
    answers = {kAnswerCancel};
    EXPECT_FALSE(commands.ApplyToAllCharts(true));
    EXPECT_EQ(recorder.prompts(), Names{SaveChangesQuestion("Chart1")});
}

}  // namespace
}  // namespace vg::testing
