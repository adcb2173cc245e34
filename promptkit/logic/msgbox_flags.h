// The standard message-box flag word and answer codes, and how the skinned message
// box turns a flag word into its window's buttons, picture and answers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::promptkit {

// Button sets (flag word AND 7).
inline constexpr int32_t vbOKOnly = 0;
inline constexpr int32_t vbOKCancel = 1;
inline constexpr int32_t vbAbortRetryIgnore = 2;
inline constexpr int32_t vbYesNoCancel = 3;
inline constexpr int32_t vbYesNo = 4;
inline constexpr int32_t vbRetryCancel = 5;

// Icons.
inline constexpr int32_t vbCritical = 16;
inline constexpr int32_t vbQuestion = 32;
inline constexpr int32_t vbExclamation = 48;
inline constexpr int32_t vbInformation = 64;

// Default buttons.
inline constexpr int32_t vbDefaultButton1 = 0;
inline constexpr int32_t vbDefaultButton2 = 256;
inline constexpr int32_t vbDefaultButton3 = 512;
inline constexpr int32_t vbDefaultButton4 = 768;

// Flags only the system message box can honour.
inline constexpr int32_t vbSystemModal = 4096;
inline constexpr int32_t vbMsgBoxHelpButton = 16384;
inline constexpr int32_t vbMsgBoxSetForeground = 65536;
inline constexpr int32_t vbMsgBoxRight = 524288;
inline constexpr int32_t vbMsgBoxRtlReading = 1048576;

// Answers.
inline constexpr int16_t vbOK = 1;
inline constexpr int16_t vbCancel = 2;
inline constexpr int16_t vbAbort = 3;
inline constexpr int16_t vbRetry = 4;
inline constexpr int16_t vbIgnore = 5;
inline constexpr int16_t vbYes = 6;
inline constexpr int16_t vbNo = 7;

// Pictures of the message window (its intImageToUse).
inline constexpr int32_t kImageNone = 0;
inline constexpr int32_t kImageExclamation = 1;
inline constexpr int32_t kImageInformation = 2;
inline constexpr int32_t kImageQuestion = 3;
inline constexpr int32_t kImageStop = 4;

// Button sets of the message window (its intButtonsToUse).
inline constexpr int32_t kWindowOK = 0;
inline constexpr int32_t kWindowOKCancel = 1;
inline constexpr int32_t kWindowYesNo = 2;
inline constexpr int32_t kWindowYesNoCancel = 3;
inline constexpr int32_t kWindowOwnTexts = 4;

// True when the flag word asks for something only the system message box offers.
bool needsSystemMessageBox(int32_t flags);

// The message window's settings for a flag word.
struct MsgBoxPlan {
    int32_t windowSet = kWindowOK;
    std::vector<std::string> texts;  // button texts from button 1 on
    int16_t defaultButton = 1;
    int16_t cancelButton = 0;  // 0: Escape and the close box have no answer
    int32_t image = kImageNone;
    std::vector<int16_t> answers;  // answers[i - 1]: the answer code of button i
};
MsgBoxPlan planMessageBox(int32_t flags);

// The answer code for the pressed window button; 0 when the button has no meaning in the set.
int16_t answerForButton(const MsgBoxPlan& plan, int32_t buttonPressed);

}  // namespace vg::promptkit

#pragma GCC visibility pop
