/*
 * Checks how one message-box flags value is turned into a plan, without opening a window. One
 * table covers which flags need the system box. A second table runs planMessageBox for each button
 * set and feeds the resulting plan to answerForButton. The last tests cover button numbers outside
 * a set and the choice of picture.
 */
#include <gtest/gtest.h>

#include "promptkit/logic/msgbox_flags.h"

namespace vg::promptkit {
namespace {

// The stop icon is bit 16, but vbExclamation is 48 and contains that bit too. The icon therefore
// has to be compared as a whole field: a plain test of bit 16 would send exclamation boxes to the
// system box.
TEST(SystemMessageBoxChoice, FlagsOnlyTheSystemBoxHonours) {
    const struct {
        int32_t flags;
        bool system;
    } cases[] = {
        {0, false},
        {vbCritical, true},  // stop icon alone
        {vbCritical | vbYesNo, true},
        {vbExclamation, false},  // 16 + 32: exclamation, skinned
        {vbQuestion, false},
        {vbInformation, false},
        {vbSystemModal, true},
        {vbMsgBoxHelpButton, true},
        {vbMsgBoxSetForeground, true},
        {vbMsgBoxRight, true},
        {vbMsgBoxRtlReading, true},
        {8192, false},  // task modal: ignored
        {vbYesNoCancel | vbDefaultButton3 | vbQuestion, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(needsSystemMessageBox(c.flags), c.system) << "flags " << c.flags;
    }
}

struct PlanCase {
    int32_t flags;
    int32_t windowSet;
    std::vector<std::string> texts;
    // Button numbers count from 1.
    int16_t defaultButton;
    // 0 means that the set has no button to stand for Escape or the close box, as with Yes/No.
    int16_t cancelButton;
    std::vector<int16_t> answers;  // of buttons 1..n
};

class MessageBoxPlan : public ::testing::TestWithParam<PlanCase> {};

TEST_P(MessageBoxPlan, ButtonsDefaultCancelAndAnswers) {
    const PlanCase& c = GetParam();
    const MsgBoxPlan plan = planMessageBox(c.flags);
    EXPECT_EQ(plan.windowSet, c.windowSet);
    EXPECT_EQ(plan.texts, c.texts);
    EXPECT_EQ(plan.defaultButton, c.defaultButton);
    EXPECT_EQ(plan.cancelButton, c.cancelButton);
    // Button numbers start at 1 while the answers are indexed from 0, hence the i + 1.
    for (size_t i = 0; i < c.answers.size(); ++i) {
        EXPECT_EQ(answerForButton(plan, static_cast<int32_t>(i + 1)), c.answers[i]) << "button " << i + 1;
    }
}

// The flags form the test's name, for example 4 + 256 gives "flags260", so two cases with equal
// flags would clash. Values 6 and 7 name no button set and are planned as a plain OK box.
INSTANTIATE_TEST_SUITE_P(
    EveryButtonSet, MessageBoxPlan,
    ::testing::Values(
        PlanCase{vbOKOnly, kWindowOK, {"OK"}, 1, 1, {vbOK}},
        PlanCase{vbOKCancel, kWindowOKCancel, {"OK", "Cancel"}, 1, 2, {vbOK, vbCancel}},
        PlanCase{vbOKCancel | vbDefaultButton2, kWindowOKCancel, {"OK", "Cancel"}, 2, 2, {vbOK, vbCancel}},
        // Abort/Retry/Ignore ignores the default-button bits.
        PlanCase{vbAbortRetryIgnore | vbDefaultButton3,
                 kWindowOwnTexts,
                 {"&Abort", "&Retry", "&Ignore"},
                 1,
                 0,
                 {vbAbort, vbRetry, vbIgnore}},
        PlanCase{vbYesNoCancel | vbDefaultButton3,
                 kWindowYesNoCancel,
                 {"&Yes", "&No", "Cancel"},
                 3,
                 3,
                 {vbYes, vbNo, vbCancel}},
        PlanCase{vbYesNo | vbDefaultButton2, kWindowYesNo, {"&Yes", "&No"}, 2, 0, {vbYes, vbNo}},
        // 768: bit 256 is tested first, so the second button is the default.
        PlanCase{vbYesNo | vbDefaultButton4, kWindowYesNo, {"&Yes", "&No"}, 2, 0, {vbYes, vbNo}},
        PlanCase{vbRetryCancel | vbDefaultButton2, kWindowOwnTexts, {"&Retry", "Cancel"}, 1, 2, {vbRetry, vbCancel}},
        PlanCase{6, kWindowOK, {"OK"}, 1, 1, {vbOK}}, PlanCase{7, kWindowOK, {"OK"}, 1, 1, {vbOK}}),
    [](const ::testing::TestParamInfo<PlanCase>& testInfo) { return "flags" + std::to_string(testInfo.param.flags); });

// With OK alone the button number does not matter, even 0 or 2. Yes/No has buttons 1 and 2, so 0
// and 3 give 0, which is none of the answer codes.
TEST(MessageBoxPlanAnswers, OkAloneAnswersOkForAnyButtonAndOthersZeroOutsideTheSet) {
    EXPECT_EQ(answerForButton(planMessageBox(vbOKOnly), 0), vbOK);
    EXPECT_EQ(answerForButton(planMessageBox(vbOKOnly), 2), vbOK);
    EXPECT_EQ(answerForButton(planMessageBox(vbYesNo), 0), 0);
    EXPECT_EQ(answerForButton(planMessageBox(vbYesNo), 3), 0);
}

TEST(MessageBoxPlanPicture, IconBitsInTheirOrder) {
    EXPECT_EQ(planMessageBox(0).image, kImageNone);
    EXPECT_EQ(planMessageBox(vbExclamation).image, kImageExclamation);
    EXPECT_EQ(planMessageBox(vbInformation).image, kImageInformation);
    EXPECT_EQ(planMessageBox(vbQuestion).image, kImageQuestion);
    // 32 + 64 sets both icon bits, and information wins over question.
    EXPECT_EQ(planMessageBox(vbQuestion | vbInformation).image, kImageInformation);
}

}  // namespace
}  // namespace vg::promptkit
