// The table that maps a standard flag word onto the message window: which buttons it
// shows, which one is the default and which one Escape gives, the picture, and which
// answer code each button stands for.
#include "promptkit/logic/msgbox_flags.h"

namespace vg::promptkit {

bool needsSystemMessageBox(int32_t flags) {
    const bool stopIcon = (flags & 16) != 0 && (flags & 32) == 0;
    const int32_t systemOnly =
        vbSystemModal | vbMsgBoxHelpButton | vbMsgBoxSetForeground | vbMsgBoxRight | vbMsgBoxRtlReading;
    return stopIcon || (flags & systemOnly) != 0;
}

namespace {

// Bit 256 is tested before bit 512, so 768 makes the second button the default.
int16_t defaultButtonByFlags(int32_t flags) {
    if ((flags & 256) != 0) {
        return 2;
    }
    if ((flags & 512) != 0) {
        return 3;
    }
    return 1;
}

int32_t imageByFlags(int32_t flags) {
    if ((flags & 16) != 0 && (flags & 32) != 0) {
        return kImageExclamation;
    }
    if ((flags & 64) != 0) {
        return kImageInformation;
    }
    if ((flags & 32) != 0) {
        return kImageQuestion;
    }
    return kImageNone;
}

}  // namespace

MsgBoxPlan planMessageBox(int32_t flags) {
    MsgBoxPlan plan;
    plan.image = imageByFlags(flags);
    const int16_t byFlags = defaultButtonByFlags(flags);
    switch (flags & 7) {
        case vbOKCancel:
            plan.windowSet = kWindowOKCancel;
            plan.texts = {"OK", "Cancel"};
            plan.defaultButton = byFlags;
            plan.cancelButton = 2;
            plan.answers = {vbOK, vbCancel};
            break;
        case vbAbortRetryIgnore:
            plan.windowSet = kWindowOwnTexts;
            plan.texts = {"&Abort", "&Retry", "&Ignore"};
            plan.defaultButton = 1;
            plan.cancelButton = 0;
            plan.answers = {vbAbort, vbRetry, vbIgnore};
            break;
        case vbYesNoCancel:
            plan.windowSet = kWindowYesNoCancel;
            plan.texts = {"&Yes", "&No", "Cancel"};
            plan.defaultButton = byFlags;
            plan.cancelButton = 3;
            plan.answers = {vbYes, vbNo, vbCancel};
            break;
        case vbYesNo:
            plan.windowSet = kWindowYesNo;
            plan.texts = {"&Yes", "&No"};
            plan.defaultButton = byFlags;
            plan.cancelButton = 0;
            plan.answers = {vbYes, vbNo};
            break;
        case vbRetryCancel:
            plan.windowSet = kWindowOwnTexts;
            plan.texts = {"&Retry", "Cancel"};
            plan.defaultButton = 1;
            plan.cancelButton = 2;
            plan.answers = {vbRetry, vbCancel};
            break;
        default:  // 0, 6 and 7: OK alone
            plan.windowSet = kWindowOK;
            plan.texts = {"OK"};
            plan.defaultButton = byFlags;
            plan.cancelButton = 1;
            plan.answers = {vbOK};
            break;
    }
    return plan;
}

int16_t answerForButton(const MsgBoxPlan& plan, int32_t buttonPressed) {
    // OK alone answers OK whatever the window reports.
    if (plan.windowSet == kWindowOK) {
        return vbOK;
    }
    if (buttonPressed < 1 || buttonPressed > static_cast<int32_t>(plan.answers.size())) {
        return 0;
    }
    return plan.answers[static_cast<size_t>(buttonPressed - 1)];
}

}  // namespace vg::promptkit
