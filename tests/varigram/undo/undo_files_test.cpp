// The two history files: their header, the chain of step records, making them anew, and
// what a failed write or read leaves behind.

#include <cstring>
#include <functional>

#include "tests/support/file_size_limit.h"
#include "tests/varigram/undo/undo_test_support.h"
#include "varigram/undo/step_descriptions.h"
#include "varigram/undo/undo_payloads.h"

namespace vg::testing {
namespace {

Integer int16At(const std::string& bytes, std::size_t position) {
    Integer v;
    std::memcpy(&v, bytes.data() + position - 1, 2);
    return v;
}

Long int32At(const std::string& bytes, std::size_t position) {
    Long v;
    std::memcpy(&v, bytes.data() + position - 1, 4);
    return v;
}

const std::string kHeader = std::string("\x00\x00\x0F\x00\x00\x00\xFF\xFF\xFF\xFF\xFF\xFF\x00\x00", 14);

using UndoFiles = UndoTest;

TEST_F(UndoFiles, FreshFilesHoldTheFourteenByteHeaderOnly) {
    EXPECT_EQ(undoBytes(), kHeader);
    EXPECT_EQ(redoBytes(), kHeader);
    EXPECT_EQ(undoRedoFiles().strUndoFileName.rfind(folder + "/vgu", 0), 0u);
    EXPECT_EQ(undoRedoFiles().strRedoFileName.rfind(folder + "/vgr", 0), 0u);
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
    EXPECT_EQ(history().lngUndoCurrentPos, 1);
    EXPECT_EQ(history().lngUndoNextPos, 15);
}

TEST_F(UndoFiles, StepRecordsChainFromPosition15AndEndInAZero) {
    AddUndoStep("Dot Plot", kUndoDotPlot);
    AddUndoStep("Titles", kUndoTitles);
    const std::string bytes = undoBytes();

    // First record: step 1 at 15, previous the header, kind 9, its description and a bool.
    EXPECT_EQ(int16At(bytes, 15), 1);
    EXPECT_EQ(int32At(bytes, 15 + 6), 1);
    EXPECT_EQ(int16At(bytes, 15 + 10), kUndoDotPlot);
    EXPECT_EQ(int16At(bytes, 15 + 12), 8);
    EXPECT_EQ(bytes.substr(15 + 14 - 1, 8), "Dot Plot");
    const Long second = int32At(bytes, 15 + 2);
    EXPECT_EQ(second, 15 + 14 + 8 + 2);

    // Second record: step 2, pointing back at the first; its next position holds the 0.
    EXPECT_EQ(int16At(bytes, second), 2);
    EXPECT_EQ(int32At(bytes, second + 6), 15);
    const Long end = int32At(bytes, second + 2);
    EXPECT_EQ(Long(bytes.size()), end + 1);
    EXPECT_EQ(int16At(bytes, end), 0);

    EXPECT_EQ(history().lngUndoCurrentPos, second);
    EXPECT_EQ(history().lngUndoPreviousPos, 15);
    EXPECT_EQ(history().lngUndoNextPos, end);
    EXPECT_TRUE(CanUndo());
}

TEST_F(UndoFiles, TheStepsAreNamedNextFirstWithTheirRecordsPlaces) {
    EXPECT_FALSE(NextStepDescription(0));
    EXPECT_TRUE(StepDescriptions(1).empty());
    AddUndoStep("Dot Plot", kUndoDotPlot);
    AddUndoStep("Titles", kUndoTitles);
    const std::vector<StepDescription> steps = StepDescriptions(0);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].description, "Titles");
    EXPECT_EQ(steps[0].position, history().lngUndoCurrentPos);
    EXPECT_EQ(steps[1].description, "Dot Plot");
    EXPECT_EQ(steps[1].position, 15);
    UndoActions(1);
    EXPECT_EQ(NextStepDescription(0)->description, "Dot Plot");
    EXPECT_EQ(NextStepDescription(1)->description, "Titles");
}

TEST_F(UndoFiles, NewChangeEndsTheRedoHistory) {
    AddUndoStep("Dot Plot", kUndoDotPlot);
    chart().DPFlag = -1;
    UndoActions(1);
    ASSERT_TRUE(CanRedo());
    const std::string oldRedo = undoRedoFiles().strRedoFileName;

    AddUndoStep("LCL Negative", kUndoNegativeLcl);
    EXPECT_FALSE(CanRedo());
    EXPECT_EQ(redoBytes(), kHeader);
    EXPECT_NE(undoRedoFiles().strRedoFileName, oldRedo);
    EXPECT_FALSE(std::filesystem::exists(oldRedo));
}

TEST_F(UndoFiles, RedoFileKeepsCountingAsHoldingRecordsAfterEveryRedo) {
    AddUndoStep("Dot Plot", kUndoDotPlot);
    UndoActions(1);
    RedoActions(1);
    EXPECT_FALSE(CanRedo());
    EXPECT_TRUE(RedoFileHoldsRecords());
}

TEST_F(UndoFiles, SwitchingChartsMakesBothFilesAgain) {
    AddUndoStep("Dot Plot", kUndoDotPlot);
    const std::string oldUndo = undoRedoFiles().strUndoFileName;
    coreState().intCurrentChartSlot = 3;
    OpenUndoRedoFiles(0);
    EXPECT_EQ(history().intUndoChartSlot, 3);
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(undoBytes(), kHeader);
    EXPECT_FALSE(std::filesystem::exists(oldUndo));
}

// A step held ahead of a change is written in front of the first step the change records, or
// when the change is kept; a change that ends before either leaves the history untouched, its
// redo steps included.
TEST_F(UndoFiles, AStepHeldAheadGoesInFrontOfTheChangesOwnStepsOrNowhere) {
    const auto names = [] {
        std::vector<std::string> out;
        for (const StepDescription& step : StepDescriptions(0)) out.push_back(step.description);
        return out;
    };
    AddUndoStep("Dot Plot", kUndoDotPlot);
    chart().DPFlag = -1;
    UndoActions(1);
    ASSERT_TRUE(CanRedo());
    const std::string undoBefore = undoBytes(), redoBefore = redoBytes();
    {
        const UndoStepAhead ahead("Modify Data Slicing", kUndoWholeChart);
        chart().Title[0] = "changed";
        chart().Title[0] = "Run chart";  // and put back by the change, which failed
    }
    EXPECT_EQ(undoBytes(), undoBefore);
    EXPECT_EQ(redoBytes(), redoBefore);
    EXPECT_TRUE(CanRedo()) << "nothing recorded: the redo history stays";

    {
        const UndoStepAhead ahead("Modify Data Slicing", kUndoWholeChart);
        chart().Title[0] = "Sliced";
        AddUndoStep("Retrieving External Data Information (internal)", kUndoWholeChart);
        AddUndoStep("Updating External Data", kUndoWholeChart);
    }
    EXPECT_EQ(names(),
              (std::vector<std::string>{"Updating External Data", "Retrieving External Data Information (internal)",
                                        "Modify Data Slicing"}));
    UndoActions(3);
    EXPECT_EQ(chart().Title[0], "Run chart") << "the held step holds the chart from before the change";

    UndoStepAhead kept("Titles", kUndoTitles);
    kept.Keep();
    kept.Keep();
    EXPECT_EQ(names(), std::vector<std::string>{"Titles"});
}

// The history set aside while another chart is tried comes back whole, and the other's files go;
// kept aside to the end, its own files go, as a fresh start would have taken them.
TEST_F(UndoFiles, AHistorySetAsideComesBackWholeOrIsDeleted) {
    AddUndoStep("Dot Plot", kUndoDotPlot);
    const std::string undo = undoRedoFiles().strUndoFileName, bytes = undoBytes();
    const UndoHistory before = history();
    for (const bool restore : {true, false}) {
        std::string tried;
        {
            coreState().intCurrentChartSlot = 1;
            UndoHistoryAside aside;
            EXPECT_FALSE(CanUndo()) << "the tried chart starts afresh";
            EXPECT_EQ(history().intUndoChartSlot, 1);
            AddUndoStep("Retrieving External Data Information (internal)", kUndoWholeChart);
            tried = undoRedoFiles().strUndoFileName;
            EXPECT_NE(tried, undo);
            coreState().intCurrentChartSlot = 0;
            if (restore) aside.Restore();
        }
        if (restore) {
            EXPECT_EQ(undoRedoFiles().strUndoFileName, undo);
            EXPECT_EQ(undoBytes(), bytes);
            EXPECT_EQ(history().lngUndoCurrentPos, before.lngUndoCurrentPos);
            EXPECT_EQ(history().intUndoChartSlot, 0);
            EXPECT_TRUE(CanUndo());
            EXPECT_FALSE(std::filesystem::exists(tried));
        } else {
            EXPECT_EQ(undoRedoFiles().strUndoFileName, tried);
            EXPECT_FALSE(std::filesystem::exists(undo));
        }
    }
}

// A batch run opens chart after chart, each with a new history: files that hold no step yet
// are emptied and kept rather than removed and made again for every chart.
TEST_F(UndoFiles, AHistoryWithoutStepsStartsAgainInTheSameFilesEmptied) {
    const std::string undo = undoRedoFiles().strUndoFileName, redo = undoRedoFiles().strRedoFileName;
    coreState().intCurrentChartSlot = 2;
    OpenUndoRedoFiles(0);
    EXPECT_EQ(undoRedoFiles().strUndoFileName, undo);
    EXPECT_EQ(undoRedoFiles().strRedoFileName, redo);
    EXPECT_EQ(undoBytes(), kHeader);
    EXPECT_EQ(redoBytes(), kHeader);
    EXPECT_EQ(history().intUndoChartSlot, 2);
    EXPECT_EQ(history().lngUndoNextPos, 15);

    // A file of the header's length is left alone only when it holds the header.
    const std::string other(kHeader.size(), 'x');
    undoRedoFiles().undo.writeAt(1, other.data(), other.size());
    undoRedoFiles().redo.writeAt(1, other.data(), other.size());
    OpenUndoRedoFiles(0);
    EXPECT_EQ(undoRedoFiles().strUndoFileName, undo);
    EXPECT_EQ(undoBytes(), kHeader);
    EXPECT_EQ(redoBytes(), kHeader);

    // The emptied files take steps as new ones do.
    AddUndoStep("Dot Plot", kUndoDotPlot);
    EXPECT_TRUE(CanUndo());
    UndoActions(1);
    EXPECT_TRUE(CanRedo());
    // Once they held a step, they are given up for new files.
    OpenUndoRedoFiles(0);
    EXPECT_NE(undoRedoFiles().strUndoFileName, undo);
    EXPECT_NE(undoRedoFiles().strRedoFileName, redo);
    EXPECT_FALSE(std::filesystem::exists(undo));
    EXPECT_FALSE(std::filesystem::exists(redo));
    EXPECT_EQ(undoBytes(), kHeader);
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
}

TEST_F(UndoFiles, ServiceCommandKeepsTheOldFilesOnDisk) {
    AddUndoStep("Dot Plot", kUndoDotPlot);
    const std::string oldUndo = undoRedoFiles().strUndoFileName;
    const std::string oldRedo = undoRedoFiles().strRedoFileName;
    const std::string oldBytes = undoBytes();
    KeepUndoRedoFilesAndMakeNew();
    EXPECT_EQ(fileBytes(oldUndo), oldBytes);
    EXPECT_TRUE(std::filesystem::exists(oldRedo));
    EXPECT_NE(undoRedoFiles().strUndoFileName, oldUndo);
    EXPECT_EQ(undoBytes(), kHeader);
    EXPECT_FALSE(CanUndo());
}

TEST_F(UndoFiles, EndOfProgramDeletesBothFiles) {
    const std::string undo = undoRedoFiles().strUndoFileName, redo = undoRedoFiles().strRedoFileName;
    CloseAndDeleteUndoRedoFiles();
    EXPECT_FALSE(std::filesystem::exists(undo));
    EXPECT_FALSE(std::filesystem::exists(redo));
}

TEST_F(UndoFiles, WriteErrorReportHasTheFixedText) {
    const std::string m = UndoRedoWriteErrorMessage("Disk full");
    EXPECT_EQ(m.substr(0, 18), "Error: Disk full\r\n");
    EXPECT_NE(m.find("\r\n\r\nThere has been an error writing the undo/redo data to your hard disk. IT IS STRONGLY "
                     "RECOMMENDED THAT YOU DO NOT CONTINUE TO USE THE UNDO OR REDO FEATURE for this session of "
                     "Varigram.\r\n\r\nWe recommend you to make a copy of Varigram's undo and redo files by doing the "
                     "following: From the input box (where you type in the data), type in 'UNDOREDO' (without the "
                     "quotes) and press enter. A box should appear giving you the names of the undo and redo files. "
                     "Copy everything down on paper in that box. Select Yes to create new undo and redo files while "
                     "preserving the old ones on disk. \r\n\r\nWe also recommend you to save the current chart in a "
                     "new file, even though your data should be unaffected by all this. However, if you find that "
                     "there has been some corruption, send the undo and redo files to SELVO Kelmor. There is a very "
                     "good chance that your data can be perfectly recovered."),
              std::string::npos);
    const std::string r = UndoRedoReadErrorMessage("Disk full");
    EXPECT_NE(r.find("an error reading the undo/redo data from your hard disk. IT IS STRONGLY "), std::string::npos);
    EXPECT_EQ(r.size(), m.size() + 2);  // "reading ... from" against "writing ... to"
}

TEST_F(UndoFiles, FileThatCannotBeMadeFailsAtItsFirstWrite) {
    failNames = true;
    resetUndoHistory();
    OpenUndoRedoFiles(0);  // reports nothing
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(undoRedoFiles().undo.isOpen());

    const WorkingChart before = chart();
    AddUndoStep("Titles", kUndoTitles);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].buttons, 16);
    EXPECT_EQ(host.messages[0].title, "Undo/Redo File Error");
    EXPECT_EQ(host.messages[0].prompt.rfind("Error: Bad file name or number", 0), 0u);
    EXPECT_TRUE(history().blnUndoRedoFileError);
    EXPECT_FALSE(host.hourglass);
    EXPECT_SAME_CHART(chart(), before);
    EXPECT_FALSE(CanUndo());
}

// When no new file could be made, the deleted file's name was opened again, which made a file
// under a name that anyone could have taken in the shared temporary folder meanwhile.
TEST_F(UndoFiles, DeletedFileIsNotMadeAgainWhenNoNewNameCanBeMade) {
    AddUndoStep("Titles", kUndoTitles);
    const std::string oldUndo = undoRedoFiles().strUndoFileName;
    const std::string oldRedo = undoRedoFiles().strRedoFileName;
    failNames = true;
    OpenUndoRedoFiles(0);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(oldUndo));
    EXPECT_FALSE(std::filesystem::exists(oldRedo));
    EXPECT_FALSE(undoRedoFiles().undo.isOpen());
    EXPECT_FALSE(undoRedoFiles().redo.isOpen());
    EXPECT_EQ(undoRedoFiles().strUndoFileName, "");
    EXPECT_FALSE(CanUndo());

    AddUndoStep("Titles", kUndoTitles);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, "Undo/Redo File Error");
    EXPECT_FALSE(std::filesystem::exists(oldUndo));
}

TEST_F(UndoFiles, FailedWriteKeepsTheChartAndTheStepsBeforeIt) {
    const WorkingChart original = chart();
    AddUndoStep("Titles", kUndoTitles);
    chart().Title[0] = "Second";
    AddUndoStep("Symbols", kUndoSymbols);
    chart().Symb = "o";
    const UndoHistory positions = history();
    const WorkingChart changed = chart();
    {
        FileSizeLimit limit(static_cast<rlim_t>(undoBytes().size() + 40));
        AddUndoStep("Clear", kUndoWholeChart);
    }
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].prompt.rfind("Error: Cannot write to '", 0), 0u) << host.messages[0].prompt;
    EXPECT_SAME_CHART(chart(), changed);
    EXPECT_EQ(history().lngUndoCurrentPos, positions.lngUndoCurrentPos);
    EXPECT_EQ(history().lngUndoNextPos, positions.lngUndoNextPos);
    EXPECT_EQ(history().intUndoStepCounter, positions.intUndoStepCounter);

    // The two steps before the failure still undo, newest first.
    UndoActions(2);
    WorkingChart expected = original;
    expected.blnChartChanged = true;
    EXPECT_SAME_CHART(chart(), expected);
    EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(UndoFiles, FailedWriteOfTypedValuesKeepsThemWaiting) {
    type(1, 1, "5");
    type(2, 1, "7");
    {
        FileSizeLimit limit(static_cast<rlim_t>(undoBytes().size() + 10));
        AddUndoStep("Clear", kUndoWholeChart);
    }
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(history().intTypingCount, 2);
    UndoActions(2);
    EXPECT_EQ(chart().XData[0], 1);
    EXPECT_EQ(chart().XData[1], 2);
}

// When the full buffer cannot be written, the 21st value was written past the buffer's end.
TEST_F(UndoFiles, FullTypingBufferThatCannotBeWrittenDoesNotOverrun) {
    for (int i = 1; i <= 20; ++i) type(Integer((i - 1) % 5 + 1), 1, std::to_string(i));
    {
        FileSizeLimit limit(static_cast<rlim_t>(undoBytes().size() + 10));
        type(1, 1, "99");
    }
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(history().intTypingCount, 20);
    EXPECT_EQ(chart().XData[0], 99.0f) << "the value itself is stored";
    UndoActions(1);
    EXPECT_EQ(chart().XData[4], 15.0f) << "the waiting values still undo, newest first";
}

// The step counter and the positions are int16 and int32: past their largest values they
// wrapped round, so a step was written with a negative number (no longer an undoable step)
// or a record end wrapped to a negative position.
TEST_F(UndoFiles, HistoryAtItsNumberLimitsFailsTheStepInsteadOfWrapping) {
    const struct {
        const char* what;
        Integer counter;
        Long nextPosition;
    } cases[] = {
        {"step number 32767 reached", 32767, 15},
        {"record would end beyond 2 GB", 0, 0x7FFFFFF0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenUndoRedoFiles(0);
        host.messages.clear();
        history().intUndoStepCounter = c.counter;
        history().lngUndoNextPos = c.nextPosition;
        const UndoHistory positions = history();
        AddUndoStep("Titles", kUndoTitles);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].prompt.rfind("Error: Overflow", 0), 0u) << host.messages[0].prompt;
        EXPECT_EQ(history().intUndoStepCounter, positions.intUndoStepCounter);
        EXPECT_EQ(history().lngUndoCurrentPos, 1);
        EXPECT_EQ(history().lngUndoNextPos, c.nextPosition);
        EXPECT_EQ(undoBytes().size(), 14u) << "nothing of the refused record is written";
    }
}

// A damaged history file: a whole-chart record cut short at every byte, and every pair of
// bytes of it overwritten with a count or length that cannot be (negative, or far beyond the
// data), once in the undo file under Undo and once in the redo file under Redo. Each command
// either applies what it read or fails with the report, and a failure leaves the chart and
// the history as the command found them; none may crash or read past an array. The chart is
// compared by what it holds up to its counts (its whole-chart payload): entries beyond a count
// are no part of the chart, and a chart slot does not keep them either.
TEST_F(UndoFiles, DamagedRecordIsReportedAndLeavesChartAndHistoryAsTheyWere) {
    struct Damage {
        const char* what;
        std::function<void(UndoFile&, Long position)> apply;
    };
    const Integer extremes[] = {-32768, -2, 32767};
    const Damage damages[] = {
        {"cut short", [](UndoFile& f, Long p) { f.truncate(p - 1); }},
        {"int16 overwritten", [&extremes](UndoFile& f, Long p) { f.writeInteger(p, extremes[p % 3]); }},
    };
    struct Target {
        const char* what;
        bool redo;
    };
    const Target targets[] = {{"undo record", false}, {"redo record", true}};
    const auto payload = [](const WorkingChart& c) {
        RecordWriter w;
        WritePayload(w, c, kUndoWholeChart);
        return w.bytes();
    };
    const auto putBack = [](UndoFile& file, const std::string& bytes) {
        file.writeAt(1, bytes.data(), bytes.size());
        file.truncate(Long(bytes.size()));
    };

    for (const Target& target : targets) {
        OpenUndoRedoFiles(0);
        resetWorkingChart();
        fillRunChart(chart(), 4);
        chart().Comments[2] = "before";
        AddUndoStep("Clear", kUndoWholeChart);
        chart().XData[3] = 99;
        chart().Comments[2] = "after";
        if (target.redo) UndoActions(1);
        const WorkingChart found = chart();
        // Every undo command ends by marking the chart changed, also one that fails.
        WorkingChart foundAfterCommand = found;
        foundAfterCommand.blnChartChanged = true;
        const std::vector<char> foundPayload = payload(foundAfterCommand);
        const UndoHistory noted = history();
        const std::string undoFile = undoBytes(), redoFile = redoBytes();
        const Long start = target.redo ? noted.lngRedoCurrentPos : noted.lngUndoCurrentPos;
        const Long end = target.redo ? Long(redoFile.size()) - 1 : noted.lngUndoNextPos;

        for (const Damage& damage : damages) {
            int failures = 0;
            for (Long p = start; p < end; ++p) {
                SCOPED_TRACE(std::string(damage.what) + " at byte " + std::to_string(p - start) + " of the " +
                             target.what);
                workingChart() = found;
                history() = noted;
                putBack(undoRedoFiles().undo, undoFile);
                putBack(undoRedoFiles().redo, redoFile);
                damage.apply(target.redo ? undoRedoFiles().redo : undoRedoFiles().undo, p);
                const Long damagedRedoLength = undoRedoFiles().redo.length();
                host.messages.clear();

                if (target.redo)
                    RedoActions(1);
                else
                    UndoActions(1);
                if (host.messages.empty()) continue;  // the damage gave values that can be read
                ++failures;
                // A slot count above 30 is noticed before the record runs out.
                ASSERT_LE(host.messages.size(), 2u);
                if (host.messages.size() == 2) {
                    EXPECT_EQ(host.messages[0].prompt, "DLL info sring data lost");
                }
                EXPECT_EQ(host.messages.back().title, "Undo/Redo File Error");
                EXPECT_TRUE(payload(chart()) == foundPayload) << chartDifference(chart(), foundAfterCommand);
                EXPECT_EQ(history().lngUndoCurrentPos, noted.lngUndoCurrentPos);
                EXPECT_EQ(history().lngUndoNextPos, noted.lngUndoNextPos);
                EXPECT_EQ(history().lngRedoCurrentPos, noted.lngRedoCurrentPos);
                EXPECT_EQ(history().lngRedoNextPos, noted.lngRedoNextPos);
                EXPECT_EQ(history().lngUndoPreviousPos, noted.lngUndoPreviousPos);
                EXPECT_EQ(history().lngRedoPreviousPos, noted.lngRedoPreviousPos);
                EXPECT_EQ(history().intCurrentStepNumber, noted.intCurrentStepNumber);
                EXPECT_EQ(undoRedoFiles().redo.length(), damagedRedoLength);
                EXPECT_FALSE(history().blnUndoRedoFileError);
            }
            EXPECT_GT(failures, 0) << damage.what << " of the " << target.what;
        }
    }
}

// A read failure puts back the chart and the history as they were when the command began,
// also the actions of the command that had worked: the history must describe that chart.
TEST_F(UndoFiles, FailedReadPutsBackChartAndHistory) {
    AddUndoStep("Titles", kUndoTitles);  // record at 15: 14 bytes, "Titles", then the payload
    chart().Title[0] = "Changed title";
    AddUndoStep("Comments", kUndoComments);
    chart().Comments[2] = "late";
    chart().blnChartChanged = false;
    WorkingChart before = chart();
    before.blnChartChanged = true;  // the end step of every undo command marks the chart changed
    const UndoHistory positions = history();
    const Long redoLength = undoRedoFiles().redo.length();

    // The older record's first title gets a text length that cannot be: the first of the
    // two actions works, the second fails while its record is read.
    undoRedoFiles().undo.writeInteger(15 + 14 + 6, -5);
    UndoActions(2);

    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].prompt.find("an error reading the undo/redo data"), std::string::npos);
    EXPECT_EQ(host.messages[0].title, "Undo/Redo File Error");
    EXPECT_EQ(chart().Comments[2], "late") << "the chart is what the command stored in its slot";
    EXPECT_EQ(chart().Title[0], "Changed title");
    EXPECT_SAME_CHART(chart(), before);
    EXPECT_EQ(history().lngUndoCurrentPos, positions.lngUndoCurrentPos);
    EXPECT_EQ(history().lngRedoCurrentPos, positions.lngRedoCurrentPos);
    EXPECT_EQ(undoRedoFiles().redo.length(), redoLength);
    EXPECT_FALSE(CanRedo());
    EXPECT_FALSE(history().blnUndoRedoFileError);
    EXPECT_EQ(host.setups, 1);

    // The newer step is still the next one to undo.
    UndoActions(1);
    EXPECT_EQ(chart().Comments[2], "");
    EXPECT_EQ(host.messages.size(), 1u);
}

}  // namespace
}  // namespace vg::testing
