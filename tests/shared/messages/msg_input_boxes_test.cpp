
/*
 * Scripts the user's answers, calls the message and input routines, then reads the list of boxes
 * that were shown. Answers are queued ahead of the call, one for each box expected and in the
 * order the boxes appear. Behaviour is chosen by settings saved under "Varigram", "Defaults" and
 * by the ending flag, so both are set before the routine runs. The fixture swaps the program's end
 * for a counter, which lets a test go on after a message that ends the program and check that it
 * did.
 */
#include "shared/messages/msg_input_boxes.h"

#include "promptkit/logic/msgbox_flags.h"
#include "tests/promptkit/box_test_support.h"

namespace vg {
namespace {

using promptkit::BoxKind;
using promptkit::PresetAnswer;
using promptkit::queuePresetAnswer;
using promptkit::shownBoxes;

class MessageRoutinesTest : public promptkit::testing::BoxTest {
protected:
    // The base class sets up first. The ending flag and the list of shown boxes outlive a single
    // test, so both are reset here.
    void SetUp() override {
        BoxTest::SetUp();
        SetEndCalledForDebug(false);
        SetEndProgramAtOnce([this] { ++programEnds_; });
        promptkit::clearShownBoxes();
    }
    // The end hook holds a pointer to this fixture, so it is taken out before the fixture goes;
    // left in, a later end would count into a destroyed object.
    void TearDown() override {
        SetEndCalledForDebug(false);
        SetEndProgramAtOnce(nullptr);
        BoxTest::TearDown();
    }

    // Tests that loop over cases set this back to 0 for each case.
    int programEnds_ = 0;

    // Texts in the order shown, so that one comparison checks the number of boxes, their order and
    // their words.
    static std::vector<std::string> shownTexts() {
        std::vector<std::string> texts;
        for (const auto& box : shownBoxes()) {
            texts.push_back(box.text);
        }
        return texts;
    }
};

TEST_F(MessageRoutinesTest, OrdinaryMessageShowsTheSkinnedBoxAndReturnsItsAnswer) {
    // The answer is the button's position, not its value: in a Yes, No, Cancel box the second
    // button is No, and the call returns vbNo.
    queuePresetAnswer(PresetAnswer::pressButton(2));
    EXPECT_EQ(ShowMessage("Save changes?", promptkit::vbYesNoCancel), promptkit::vbNo);
    // An assertion that stops the test, because the next lines index the first box.
    ASSERT_EQ(shownBoxes().size(), 1u);
    EXPECT_EQ(shownBoxes()[0].kind, BoxKind::Message);
    EXPECT_EQ(shownBoxes()[0].caption, "Varigram");  // empty title: the program's internal name
}

TEST_F(MessageRoutinesTest, CalleeAutomationErrorIsShownAndTheProgramGoesOn) {
    // These messages used to end the program at once with the default settings, without
    // showing anything and without the shut-down chain: unsaved charts were lost.
    for (const std::string prompt :
         {"Automation error: the CALLEE (server) has failed", "Method failed. Callee rejected... Automation Error"}) {
        promptkit::clearShownBoxes();
        queuePresetAnswer(PresetAnswer::pressButton(1));
        EXPECT_EQ(ShowMessage(prompt, promptkit::vbOKCancel), promptkit::vbOK);
        EXPECT_EQ(shownTexts(), std::vector<std::string>{prompt});
    }
    // Neither a set END setting nor an unreadable value in the other one suppresses the box: the
    // second button, Cancel, still comes back. The count of ends below covers all three calls.
    SaveSetting("Varigram", "Defaults", "CalleeErrorShowMsgbox_END", "-1");
    SaveSetting("Varigram", "Defaults", "CalleeErrorShowMsgbox", "not a number");
    queuePresetAnswer(PresetAnswer::pressButton(2));
    EXPECT_EQ(ShowMessage("callee automation error", promptkit::vbOKCancel), promptkit::vbCancel);
    EXPECT_EQ(programEnds_, 0);
}

TEST_F(MessageRoutinesTest, TestFlagAddsPlainBoxesBeforeAndAfter) {
    SaveSetting("Varigram", "Defaults", "gblnTest_UnloadMsgBoxes", "-1");
    // Three answers for three boxes: the plain one before, the message itself, the plain one
    // after. Only the middle answer becomes the result.
    queuePresetAnswer(PresetAnswer::pressDefault());
    queuePresetAnswer(PresetAnswer::pressButton(1));
    queuePresetAnswer(PresetAnswer::pressDefault());
    EXPECT_EQ(ShowMessage("The message", promptkit::vbYesNo), promptkit::vbYes);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Calling msgbox", "The message", "End msgbox"}));
    EXPECT_EQ(shownBoxes()[0].kind, BoxKind::SystemMessage);
    EXPECT_EQ(shownBoxes()[1].kind, BoxKind::Message);
    EXPECT_EQ(shownBoxes()[2].kind, BoxKind::SystemMessage);
}

TEST_F(MessageRoutinesTest, WhileEndingNothingIsShownAndTheProgramEndsUnlessTheSettingSaysNo) {
    SetEndCalledForDebug(true);
    // Only "0" keeps the program running; a value that is not a number counts as yes, like "-1".
    const struct {
        const char* endSetting;
        bool ends;
    } cases[] = {{"-1", true}, {"not a number", true}, {"0", false}};
    for (const auto& c : cases) {
        SaveSetting("Varigram", "Defaults", "CalleeErrorShowMsgbox_END", c.endSetting);
        programEnds_ = 0;
        promptkit::clearShownBoxes();
        // With no box there is no answer to give back, and 0 is the value of no button, since vbOK
        // is 1.
        EXPECT_EQ(ShowMessage("Late message"), 0) << c.endSetting;
        EXPECT_TRUE(shownBoxes().empty());
        EXPECT_EQ(programEnds_, c.ends ? 1 : 0) << c.endSetting;
    }
}

TEST_F(MessageRoutinesTest, WhileEndingTheTestFlagShowsTheMessageInAPlainBox) {
    SetEndCalledForDebug(true);
    SaveSetting("Varigram", "Defaults", "gblnTest_UnloadMsgBoxes", "1");
    const std::vector<std::string> beforeTheEnd{"Calling msgbox", "blnEndCalledForDebug is true", "Late message"};
    for (const bool ends : {false, true}) {
        SaveSetting("Varigram", "Defaults", "CalleeErrorShowMsgbox_END", ends ? "-1" : "0");
        programEnds_ = 0;
        promptkit::clearShownBoxes();
        queuePresetAnswer(PresetAnswer::pressDefault());
        queuePresetAnswer(PresetAnswer::pressDefault());
        // vbCancel is 2, and Cancel is also the second button of an OK/Cancel box, so the constant
        // serves as the position.
        queuePresetAnswer(PresetAnswer::pressButton(promptkit::vbCancel));
        // The fourth answer is queued only for the run that shows a fourth box, so none is left
        // over.
        if (!ends) {
            queuePresetAnswer(PresetAnswer::pressDefault());
        }
        EXPECT_EQ(ShowMessage("Late message", promptkit::vbOKCancel), promptkit::vbCancel);
        std::vector<std::string> expected = beforeTheEnd;
        if (!ends) {
            expected.push_back("End msgbox");  // a program that ends shows no box after the message
        }
        EXPECT_EQ(shownTexts(), expected);
        EXPECT_EQ(programEnds_, ends ? 1 : 0);
        // The message itself is a plain box here too, unlike the same flag's run when the program
        // is not ending.
        for (const auto& box : shownBoxes()) {
            EXPECT_EQ(box.kind, BoxKind::SystemMessage);
        }
    }
}

TEST_F(MessageRoutinesTest, EachDeliverableKeepsItsOwnRules) {
    SaveSetting("Varigram", "Defaults", "gblnTest_UnloadMsgBoxes", "-1");
    SetEndCalledForDebug(true);
    // Both flags are on for each rule set, so the differences in the boxes come from the rules
    // alone.
    const struct {
        MessageRuleSet rules;
        std::vector<std::string> shown;
    } cases[] = {
        {MessageRuleSet::WebloomUpdater, {"Calling msgbox", "m", "End msgbox"}},  // no ending rule
        {MessageRuleSet::Tapline, {"m"}},                                         // box alone
        {MessageRuleSet::Hookup, {"m"}},
    };
    for (const auto& c : cases) {
        promptkit::clearShownBoxes();
        // No answer is queued; vbExclamation alone gives a box with just an OK button.
        EXPECT_EQ(MessageRoutines(c.rules).ShowMessage("m", promptkit::vbExclamation), promptkit::vbOK);
        EXPECT_EQ(shownTexts(), c.shown);
    }
}

TEST_F(MessageRoutinesTest, TestFlagReadsAfterANumberTest) {
    // Blanks around a number are accepted, while text and an empty value read as off. Being a
    // number other than zero is not enough: 70000 reads as off as well.
    const struct {
        const char* stored;
        bool on;
    } cases[] = {{"-1", true}, {"1", true}, {"0", false}, {"yes", false}, {"", false}, {"70000", false}, {" 2 ", true}};
    for (const auto& c : cases) {
        SaveSetting("Varigram", "Defaults", "gblnTest_UnloadMsgBoxes", c.stored);
        EXPECT_EQ(GetMsgBoxTestFlag(), c.on) << '"' << c.stored << '"';
    }
    DeleteSetting("Varigram", "Defaults", "gblnTest_UnloadMsgBoxes");
    EXPECT_FALSE(GetMsgBoxTestFlag());
    // The setter writes the number as text into the same setting that the getter reads.
    SetMsgBoxTestFlag(-1);
    EXPECT_EQ(GetSetting("Varigram", "Defaults", "gblnTest_UnloadMsgBoxes"), "-1");
    SetMsgBoxTestFlag(0);
    EXPECT_EQ(GetSetting("Varigram", "Defaults", "gblnTest_UnloadMsgBoxes"), "0");
}

TEST_F(MessageRoutinesTest, ShowInputReturnsTheTextOrEmptyWhenCancelled) {
    queuePresetAnswer(PresetAnswer::enterText("Line 3"));
    EXPECT_EQ(ShowInput("Name of the line:", "", "Line 1"), "Line 3");
    queuePresetAnswer(PresetAnswer::cancelInput());
    EXPECT_EQ(MessageRoutines(MessageRuleSet::Tapline).ShowInput("Name:", "Tapline", "x"), "");
    // Both inputs are in the list, and the first one, called with an empty title, got the
    // program's name.
    EXPECT_EQ(shownBoxes().front().caption, "Varigram");
}

}  // namespace
}  // namespace vg
