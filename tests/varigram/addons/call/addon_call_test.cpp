// One add-on run from start to end: the handshake and its refusals, what the add-on is given,
// what is taken back and under which undo step, a new chart made for the results, a drawing's
// run that changes nothing, and failures that leave the chart as it was.
#include "varigram/addons/call/addon_call.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/components/component_registry.h"
#include "runtime/errors.h"
#include "tests/support/chart_field_compare.h"
#include "tests/varigram/addons/call/addon_test_objects.h"
#include "tests/varigram/commands/command_test_support.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/addons/call/addon_watch.h"
#include "varigram/model/axis_labels.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/small_routines.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"
#include "varigram/undo/undo_restore.h"

namespace vg::testing {
namespace {

// Runs CallAddOn against scripted add-on objects and checks what reaches the add-on and what comes
// back into the working chart, the undo history and the chart slots. A test scripts the data
// object's answers and its Show, calls the add-on, then reads the bag, the recorded boxes and the
// global state. The fixture's run() passes copies of the object references, so the scripted
// objects outlive the call and can be inspected. Tests with a table of cases put the shared state
// back before each row, because a call changes the busy state and may change the chart and its
// history.
const std::string kCrLf = "\r\n";

// Starts each test with a run chart titled "Before" that carries the data "abc" for the add-on
// "Fake" and is held both as the working chart and in slot 0. A changed title or slot text
// therefore shows what a call took back.
class AddOnCallTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        resetChartSlots();
        workingChart() = makeChart(chart_type::kRun, {3, 4, 2, 6, 7, 6});
        workingChart().Title[0] = "Before";
        MakeHAxisLabels(workingChart(), 0, true);  // the next label, which sending works out
        StoreAddOnData(workingChart(), "Fake", 0, "abc");
        // Stored last, so that slot 0 holds the chart with its title, labels and add-on data.
        StoreChartInSlot(0);
        coreState().BusyState = 1;  // the chart window is open and idle
    }
    void TearDown() override {
        // The slots are emptied before the base class takes down what it set up.
        resetChartSlots();
        CommandTest::TearDown();
    }

    // Runs the add-on "Fake" on the two objects; the test keeps its own references to them.
    void run(bool recordUndo = true, const std::string& special = "", const AddOnCallOptions& options = {}) {
        // CallAddOn may change the references it is given, so it gets copies; the members keep the
        // objects alive for the checks after the call.
        ComponentObjectPtr d = data;
        ComponentObjectPtr i = info;
        CallAddOn("Fake", recordUndo, special, d, i, options);
        EXPECT_EQ(d, data) << "the caller's data object is given back";
        EXPECT_EQ(i, nullptr) << "the info object is released";
    }

    // The chart that the slot holds, as a load into a fresh working chart gives it; the working
    // chart and the current slot stay as they are.
    static WorkingChart slotChart(Integer slot) {
        // Loading replaces the working chart and may move the current slot, so both are saved here
        // and put back below.
        const WorkingChart working = workingChart();
        const Integer current = coreState().intCurrentChartSlot;
        // Starts from an empty working chart, so a field that the load leaves out can't be
        // mistaken for one that the slot holds.
        resetWorkingChart();
        LoadChartFromSlot(slot);
        const WorkingChart held = workingChart();
        workingChart() = working;
        coreState().intCurrentChartSlot = current;
        return held;
    }

    // A Show that changes the chart's title on the add-on's side.
    static void changeTitle(ScriptedData& o) { o.answer("Title", 0, Value("After")); }

    // The default data object speaks version "2;", asks for no extras, and answers that it was
    // neither cancelled nor wants a new chart.
    std::shared_ptr<ScriptedData> data = std::make_shared<ScriptedData>();
    std::shared_ptr<ScriptedInfo> info = std::make_shared<ScriptedInfo>();
};

// Each refusal has to come before Show: the scripted Show would change the title, so an add-on run
// by mistake would appear in the calls as well as in the chart.
TEST_F(AddOnCallTest, AnAddOnOfAnotherContractIsRefusedBeforeItRuns) {
    struct Case {
        const char* name;
        std::string version;
        std::function<void(ScriptedInfo&)> tell;
        std::string message;
    };
    // The first two rows fail on the version and quote it in the message. The others pass the
    // version check, with "2;" or the older "1.0", and fail on one question to the info object.
    const std::vector<Case> cases = {
        {"version 3", "3;", {}, kTransmitVersionRefusal + kCrLf + "3;"},
        {"no version", "", {}, kTransmitVersionRefusal + kCrLf},
        {"two data sets", "2;", [](ScriptedInfo& i) { i.answer("NumberOfDataSets", Value(Integer(2))); },
         kNumberOfDataSetsRefusal},
        {"picture box", "1.0", [](ScriptedInfo& i) { i.answer("ProvidePictureBoxReference", Value(true)); },
         kPictureBoxReferenceRefusal},
        {"info per data set", "2;",
         [](ScriptedInfo& i) { i.answer("DLLInfoStringRelatedToNumberOfData", Value(true)); },
         kInfoStringRelatedRefusal},
    };
    const WorkingChart before = workingChart();
    for (const Case& k : cases) {
        data = std::make_shared<ScriptedData>(k.version);
        data->onShow = changeTitle;
        info = std::make_shared<ScriptedInfo>();
        // The version rows have no tell function, and calling an empty std::function would throw.
        if (k.tell) k.tell(*info);
        windows.boxes.clear();
        // A call ends with the state at 0, so each row has to begin at 1 again for the check after
        // it to mean something.
        coreState().BusyState = 1;
        run();
        EXPECT_EQ(windows.prompts(), std::vector<std::string>{k.message}) << k.name;
        EXPECT_TRUE(data->calls.empty()) << k.name;
        EXPECT_TRUE(undoDescriptions().empty()) << k.name;
        EXPECT_EQ(DifferingChartFields(workingChart(), before), std::vector<std::string>{}) << k.name;
        EXPECT_EQ(coreState().BusyState, 0) << k.name << ": idle after a refusal or a failure";
    }
    // A picture-box answer of Null counts as False.
    data = std::make_shared<ScriptedData>("2;");
    // A fresh info object keeps the answer of the last refused row from deciding this case.
    info = std::make_shared<ScriptedInfo>();
    info->answer("ProvidePictureBoxReference", Value::Null());
    windows.boxes.clear();
    run();
    EXPECT_TRUE(windows.boxes.empty());
    EXPECT_EQ(data->calls, std::vector<std::string>{"Show"});
}

TEST_F(AddOnCallTest, TheAddOnGetsItsSlotTheChartAndTheExtrasItAsksForAndItsChangesComeBackAsOneStep) {
    // After the protocol number the version text lists what the add-on asks for. The names
    // splitsinfo and newtrendinfo come back in strExtrasSent, while extrainfosent isn't repeated
    // there.
    data = std::make_shared<ScriptedData>("2;splitsinfo;newtrendinfo;extrainfosent;");
    std::vector<std::string> setsBeforeShow;
    Integer busyInShow = 0;
    data->onShow = [&](ScriptedData& o) {
        // Copied at the start of Show, so members set after it can't blur the order of sending.
        setsBeforeShow = o.sets;
        busyInShow = coreState().BusyState;
        changeTitle(o);
    };
    // Zeroed so that the later check for a value above 0 proves that this call set it.
    coreState().datLastActivity = 0;
    run();
    EXPECT_EQ(data->value("DLLInfoString"), Value("abc"));
    EXPECT_EQ(data->value("blnReadOnly"), Value(false));
    EXPECT_EQ(data->value("VarigramVersion"), Value(GetVersionText()));
    EXPECT_EQ(data->value("strExtrasSent"), Value(";splitsinfo;;newtrendinfo;"));
    EXPECT_EQ(data->value("Locked"), Value(kFalse));
    // The read-only flag is the first member set and Locked the last one before Show, so the
    // add-on has the chart complete once Locked arrives.
    EXPECT_EQ(setsBeforeShow.front(), "blnReadOnly");
    EXPECT_EQ(setsBeforeShow.back(), "Locked");
    EXPECT_EQ(busyInShow, 7);

    EXPECT_EQ(workingChart().Title[0], "After");
    EXPECT_TRUE(workingChart().blnChartChanged);
    // The step's name is "Calling " followed by the info object's Description, here "Test Work".
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Calling Test Work"});
    // Looked up in lower case although it was stored as "Fake": the name is matched without regard
    // to case.
    EXPECT_EQ(FindAddOnDataSlot(workingChart(), "fake").data, "abc");
    EXPECT_EQ(coreState().BusyState, 0) << "idle after the call, whatever it was before";
    EXPECT_GT(coreState().datLastActivity, 0);
    UndoActions(1);
    EXPECT_EQ(workingChart().Title[0], "Before");
}

TEST_F(AddOnCallTest, TheSpecialTextGoesInFrontOfTheSlotDataButNeverIntoTheSlot) {
    for (const std::string slotData : {"abc", ""}) {
        // Writes to the slot already holding the add-on's data, so the second round replaces "abc"
        // with an empty text instead of adding an entry.
        StoreAddOnData(workingChart(), "Fake", FindAddOnDataSlot(workingChart(), "Fake").slot, slotData);
        data = std::make_shared<ScriptedData>();
        data->answer("blnReadOnly", Value(true));
        // Given again during Show, because the program sets blnReadOnly itself before Show and
        // would overwrite the earlier answer.
        data->onShow = [](ScriptedData& o) { o.answer("blnReadOnly", Value(true)); };
        run(true, "symbols1");
        // The special text is closed by a tab and the slot data follows. With an empty slot the
        // tab still stands at the end.
        EXPECT_EQ(data->value("DLLInfoString"), Value("VGInfoSpecial=symbols1\t" + slotData));
    }
}

// Read-only keeps the chart's fields from being taken but lets changed slot data through, while
// Cancel blocks both. The scripted Show changes the title in each row, so the title tells whether
// fields were taken.
TEST_F(AddOnCallTest, AReadOnlyOrCancelledAddOnChangesOnlyWhatItMayChange) {
    struct Case {
        const char* name;
        const char* version;
        bool readOnlyBefore;  // the old protocol's info answer
        bool readOnlyAfter;   // the new protocol's answer after Show
        const char* slotAfter;
        bool cancel;
        bool recordUndo;
        bool stepRecorded;
        bool titleTaken;
    };
    // Where the read-only answer comes from depends on the protocol: "2;" is asked through
    // blnReadOnly after Show, "1.0" through the info object's ReadOnly. The old rows set the two
    // answers apart, so reading the wrong one would fail.
    const std::vector<Case> cases = {
        {"read-only, slot unchanged", "2;", false, true, "abc", false, true, false, false},
        {"read-only, slot changed", "2;", false, true, "xyz", false, true, true, false},
        {"old, read-only, slot unchanged", "1.0", true, false, "abc", false, true, false, false},
        {"old, read-only, slot changed", "1.0", true, false, "xyz", false, true, true, false},
        {"old, not read-only", "1.0", false, false, "abc", false, true, true, true},
        {"cancelled", "2;", false, false, "xyz", true, true, false, false},
        {"no undo asked", "2;", false, false, "xyz", false, false, false, true},
    };
    const WorkingChart before = workingChart();
    for (const Case& k : cases) {
        // Each row starts from the same chart and an empty, opened history, so a step counted
        // below belongs to this row.
        workingChart() = before;
        resetUndoHistory();
        OpenUndoRedoFiles(0);
        windows.setups.clear();
        data = std::make_shared<ScriptedData>(k.version);
        info = std::make_shared<ScriptedInfo>();
        info->answer("ReadOnly", Value(k.readOnlyBefore));
        data->onShow = [&](ScriptedData& o) {
            changeTitle(o);
            o.answer("DLLInfoString", Value(k.slotAfter));
            o.answer("blnReadOnly", Value(k.readOnlyAfter));
            o.answer("Cancel", Value(k.cancel));
        };
        run(k.recordUndo);
        // A recorded step or a taken title each mean that the chart changed. In "read-only, slot
        // changed" the step exists while the title stays "Before"; in "no undo asked" the title
        // changes without a step.
        const bool changed = k.stepRecorded || k.titleTaken;
        EXPECT_EQ(undoDescriptions().size(), k.stepRecorded ? 1u : 0u) << k.name;
        EXPECT_EQ(workingChart().Title[0], k.titleTaken ? "After" : "Before") << k.name;
        EXPECT_EQ(workingChart().blnChartChanged, changed) << k.name;
        // On a change the slot holds what the add-on returned; a cancelled run returns "xyz" and
        // the slot still reads "abc".
        EXPECT_EQ(FindAddOnDataSlot(workingChart(), "Fake").data, changed ? k.slotAfter : "abc") << k.name;
        EXPECT_EQ(windows.setups.empty(), !changed) << k.name;
        // An add-on of the old protocol must not be sent blnReadOnly; for the other version the
        // first half is true and nothing is checked.
        EXPECT_TRUE(std::string(k.version) != "1.0" || data->setsOf("blnReadOnly").empty()) << k.name;
    }
}

// NextHAxLToDiagnose is taken over but doesn't count as a change by itself: no undo step, no
// changed flag, no new window setup.
TEST_F(AddOnCallTest, AChartGivenBackAsItWasButForWhereTheNextDiagnosisStartsIsNoChange) {
    struct Case {
        const char* name;
        std::function<void(ScriptedData&)> show;
        bool changed;
    };
    const std::vector<Case> cases = {
        {"the chart as it was", [](ScriptedData&) {}, false},
        {"the next diagnosis moved on", [](ScriptedData& o) { o.answer("NextHAxLToDiagnose", Value(Integer(6))); },
         false},
        {"a title and the next diagnosis",
         [](ScriptedData& o) {
             o.answer("NextHAxLToDiagnose", Value(Integer(6)));
             changeTitle(o);
         },
         true},
    };
    const WorkingChart before = workingChart();
    for (const Case& k : cases) {
        workingChart() = before;
        resetUndoHistory();
        OpenUndoRedoFiles(0);
        windows.setups.clear();
        // The member is named in the version text because the add-on has to ask for it.
        data = std::make_shared<ScriptedData>("2;nexthaxltodiagnose;");
        data->onShow = [&](ScriptedData& o) { k.show(o); };
        run();
        EXPECT_EQ(undoDescriptions().size(), k.changed ? 1u : 0u) << k.name;
        EXPECT_EQ(workingChart().blnChartChanged, k.changed) << k.name;
        EXPECT_EQ(windows.setups.empty(), !k.changed) << k.name;
        // The new position 6 is kept even where no step was recorded. The expectation is picked by
        // the row's name, so renaming the first row would break it.
        EXPECT_EQ(workingChart().NextHAxLToDiagnose, std::string(k.name) == "the chart as it was" ? 0 : 6) << k.name;
        if (k.changed) {
            EXPECT_EQ(workingChart().Title[0], "After") << k.name;
            UndoActions(1);
            EXPECT_EQ(workingChart().Title[0], "Before") << k.name;
            // When a real change does record a step, undoing it takes the position back to 0 along
            // with the title.
            EXPECT_EQ(workingChart().NextHAxLToDiagnose, 0) << k.name;
        }
    }
}

TEST_F(AddOnCallTest, AFailureEndsTheCallWithItsMessageAndLeavesTheChartAsItWas) {
    // Builds the expected message: the add-on's name, then "number: description", then the hint
    // for the symbols where asked, then the closing line, with a blank line between the parts.
    const auto failure = [](int number, const std::string& description, bool symbolsHint) {
        std::string text = "There was an error calling the add-on/attachment Fake" + kCrLf + kCrLf +
                           std::to_string(number) + ": " + description;
        if (symbolsHint)
            text += kCrLf + kCrLf +
                    "Please turn off the option to set the symbols from this add-on,  and then turn this option back "
                    "on.";
        return text + kCrLf + kCrLf + "Please contact Selvo Kelmor for help or if this problem persists.";
    };
    struct Case {
        const char* name;
        std::function<void(ScriptedData&)> script;
        const char* special;
        std::string message;
    };
    // Covers an error raised by number, a C++ exception that is reported under the automation
    // error with its own text, a handshake member that doesn't exist, and a failure while results
    // are read back. The special text "symbols0" is what adds the hint in the third row.
    const std::vector<Case> cases = {
        {"an error in Show",
         [](ScriptedData& o) {
             o.onShow = [](ScriptedData& s) {
                 changeTitle(s);
                 raiseError(errnum::kSubscriptOutOfRange);
             };
         },
         "", failure(9, errorDescription(errnum::kSubscriptOutOfRange), false)},
        {"an exception in Show",
         [](ScriptedData& o) { o.onShow = [](ScriptedData&) { throw std::runtime_error("the add-on broke"); }; }, "",
         failure(errnum::kAutomationError, "the add-on broke", false)},
        {"no version, for the symbols", [](ScriptedData& o) { o.remove("DataTransmitVersion"); }, "symbols0",
         failure(errnum::kMemberNotFound, errorDescription(errnum::kMemberNotFound), true)},
        // The slot is stored before the bad count fails: the chart keeps neither.
        {"a bad count read back",
         [](ScriptedData& o) {
             o.onShow = [](ScriptedData& s) {
                 changeTitle(s);
                 s.answer("DLLInfoString", Value("xyz"));
                 s.answer("ParetoNumber", Value(Integer(999)));
             };
         },
         "", ""},
    };
    const WorkingChart before = workingChart();
    for (const Case& k : cases) {
        data = std::make_shared<ScriptedData>();
        k.script(*data);
        windows.boxes.clear();
        coreState().BusyState = 1;
        run(true, k.special);
        // An ASSERT, because the checks after it read the first box and would run past the end of
        // an empty list.
        ASSERT_EQ(windows.boxes.size(), 1u) << k.name;
        if (!k.message.empty()) {
            EXPECT_EQ(windows.boxes[0].prompt, k.message) << k.name;
        } else {
            // A row with an empty message pins just the error number, which stands after the first
            // blank line.
            EXPECT_NE(windows.boxes[0].prompt.find(kCrLf + kCrLf + "380: "), std::string::npos)
                << windows.boxes[0].prompt;
        }
        EXPECT_EQ(windows.boxes[0].buttons, kBoxExclamation) << k.name;
        // Two of the rows change the title before they fail, so equality here shows that nothing
        // half taken is left in the chart.
        EXPECT_EQ(DifferingChartFields(workingChart(), before), std::vector<std::string>{}) << k.name;
        EXPECT_TRUE(undoDescriptions().empty()) << k.name;
        EXPECT_EQ(coreState().BusyState, 0) << k.name << ": idle after a refusal or a failure";
    }
}

TEST_F(AddOnCallTest, ObjectsMadeForTheCallAreReleasedAndAMissingClassIsAFailure) {
    // Counted by the destructors of both objects; it has to outlive the registered makers, which
    // hold a reference to it.
    int released = 0;
    RegisterComponentClass("Made.clsData", [&] {
        auto o = std::make_unique<ScriptedData>();
        o->released = &released;
        o->onShow = changeTitle;
        return o;
    });
    RegisterComponentClass("Made.clsInfo", [&] {
        auto o = std::make_unique<ScriptedInfo>();
        o->released = &released;
        return o;
    });
    // No objects are passed, so the call creates them through the registered classes Made.clsData
    // and Made.clsInfo.
    CallAddOn("Made", true);
    EXPECT_EQ(released, 2);
    EXPECT_EQ(workingChart().Title[0], "After");
    // Empty makers take the classes away again. That sets up the missing-class case and drops the
    // lambdas that refer to this test's locals.
    RegisterComponentClass("Made.clsData", {});
    RegisterComponentClass("Made.clsInfo", {});

    windows.boxes.clear();
    CallAddOn("Made", true);
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_NE(windows.boxes[0].prompt.find(kCrLf + kCrLf + "429: "), std::string::npos) << windows.boxes[0].prompt;
}

// Both ways of making the chart are run: as a duplicate of the one shown, which receives the
// results of Show, or as a fresh one, which the add-on fills in NewChart.
TEST_F(AddOnCallTest, ANewChartForTheResultsHasANameOfItsOwnAndNoUndoStep) {
    for (const bool duplicate : {true, false}) {
        resetChartSlots();
        workingChart() = makeChart(chart_type::kRun, {3, 4, 2, 6, 7, 6});
        workingChart().Title[0] = "Before";
        workingChart().strVarigramFileName = "/charts/shown.vgc";
        workingChart().blnVarigramFileNameSetByUser = true;
        MakeHAxisLabels(workingChart(), 0, true);
        StoreChartInSlot(0);
        // Read through the slot rather than copied from the working chart, so both sides of the
        // later comparison have gone through the same store and load.
        const WorkingChart shown = slotChart(0);
        coreState().intCurrentChartSlot = 0;
        // The counter gives the name and then moves on: 4 makes "Chart4" and leaves 5 for the next
        // chart.
        coreState().intChartNameCounter = 4;
        resetUndoHistory();
        OpenUndoRedoFiles(0);
        data = std::make_shared<ScriptedData>();
        data->onShow = [&](ScriptedData& o) {
            o.answer("blnCreateNewChart", Value(true));
            o.answer("blnDuplicatePreviousChart", Value(duplicate));
            changeTitle(o);
        };
        data->onNewChart = [](ScriptedData& o) { o.answer("Title", 0, Value("Made")); };
        run();
        EXPECT_EQ(coreState().intCurrentChartSlot, 1) << duplicate;
        EXPECT_EQ(workingChart().strVarigramFileName, "Chart4") << duplicate;
        EXPECT_FALSE(workingChart().blnVarigramFileNameSetByUser);
        EXPECT_EQ(coreState().intChartNameCounter, 5);
        // For a fresh chart the title from Show is overwritten when that chart is sent, and
        // NewChart then answers "Made".
        EXPECT_EQ(workingChart().Title[0], duplicate ? "After" : "Made") << "the results go into the new chart";
        EXPECT_TRUE(undoDescriptions().empty()) << duplicate;
        EXPECT_EQ(undoHistory().intUndoChartSlot, 1) << "the new chart's own history";
        // The chart shown before is unchanged in its slot.
        EXPECT_EQ(DifferingChartFields(slotChart(0), shown), std::vector<std::string>{}) << duplicate;
        // A fresh chart is offered to the add-on: sent again, then NewChart.
        const auto sends = data->setsOf("TNVal").size();
        // TNVal is set once each time a chart is sent, so its count tells how often that happened:
        // once for a duplicate, twice for a fresh chart.
        EXPECT_EQ(sends, duplicate ? 1u : 2u);
        const std::vector<std::string> calls = {"Show", "NewChart"};
        EXPECT_EQ(data->calls, std::vector<std::string>(calls.begin(), calls.begin() + (duplicate ? 1 : 2)));
    }
}

// The script returns changed slot data and asks for a new chart, both of which would leave traces
// in an ordinary call. With forDrawing set, the results go to that function instead.
TEST_F(AddOnCallTest, ADrawingsRunHandsTheResultsOverAndChangesNothing) {
    data->onShow = [](ScriptedData& o) {
        changeTitle(o);
        o.answer("DLLInfoString", Value("xyz"));
        o.answer("blnCreateNewChart", Value(true));
    };
    const WorkingChart before = workingChart();
    std::string titleGiven;
    AddOnCallOptions drawing;
    drawing.forDrawing = [&](const WorkingChart& given) { titleGiven = given.Title[0]; };
    // Undo is asked for on purpose, so the empty history below shows that a drawing's run
    // overrides the request.
    run(true, "symbols0", drawing);
    EXPECT_EQ(titleGiven, "After");
    EXPECT_EQ(DifferingChartFields(workingChart(), before), std::vector<std::string>{});
    EXPECT_TRUE(undoDescriptions().empty());
    EXPECT_EQ(coreState().intCurrentChartSlot, 0);
    EXPECT_EQ(ChartSlots().upper(), 0) << "no chart was made";
    EXPECT_TRUE(windows.setups.empty());
}

}  // namespace
}  // namespace vg::testing

namespace vg::testing {
namespace {

// The changed charts are kept before each call; where they cannot be, the user is told once in
// the run, not at every call (a picture's or the symbols' add-on runs at every drawing).
TEST_F(AddOnCallTest, ChartsThatCannotBeKeptBeforeACallAreToldOnceInTheRun) {
    AddOnWatchServices& services = addOnWatchServices();
    // The services are shared by the whole program, so a copy is kept to put back afterwards.
    const AddOnWatchServices before = services;
    int keeps = 0;
    bool keptBeforeShow = false;
    services.keepChangedCharts = [&](const std::string&) {
        ++keeps;
        // A text that isn't empty is the reason why keeping failed, and it appears in the message.
        return std::string("the disk is full");
    };
    for (int call = 1; call <= 3; ++call) {
        data = std::make_shared<ScriptedData>();
        // In the third call, for instance, the count must already be 3 when Show runs. Keeping is
        // thus tried again each time although the user is told once.
        data->onShow = [&, call](ScriptedData&) { keptBeforeShow = keeps == call; };
        coreState().BusyState = 1;
        run(false);
        EXPECT_TRUE(keptBeforeShow) << "call " << call << ": the charts are kept before Show";
    }
    // Put back before the ASSERT, which could leave the test early; the replacement refers to
    // local variables that end with it.
    services = before;
    // The boxes aren't cleared between the three calls, so this is the total for the whole loop.
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].prompt,
              "The changed charts could not be kept before the add-on Fake runs:\r\nthe disk is full\r\n\r\n"
              "Should the add-on end Varigram, their changes are lost.");
}

}  // namespace
}  // namespace vg::testing
