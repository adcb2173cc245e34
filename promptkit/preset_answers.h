// Answers given to boxes in advance, so that tests and unattended runs never wait on a
// box. Every box of this library (skinned or system) takes the next preset answer when it
// is shown; it is shown all the same and then answered at the next turn of the event loop,
// so everything the window does on showing and closing runs as with a user.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The library exports what this header declares.
#pragma GCC visibility push(default)

class QWidget;

namespace vg::promptkit {

enum class BoxKind { Message, Input, SystemMessage, SystemInput };

struct PresetAnswer {
    enum class Action {
        PressButton,   // message window: button number `button` (from 1); system message box: the
                       // button whose answer code is `button`; input boxes: 1 OK, 2 Cancel
        PressDefault,  // the default button (OK for input boxes)
        CloseBox,      // the window's close box
        EnterText,     // input boxes: replace the text by `text`, then OK
        LetTimeRun,    // nothing: the window's own timer answers (the default button when it has none)
        InspectOnly,   // only `inspect`; a window it leaves open gets its default button
    };
    Action action = Action::PressDefault;
    int button = 0;
    std::string text;
    bool tickDontShowAgain = false;    // message window: tick "&Don't Show This Screen Again" first
    std::optional<int> checkBoxValue;  // input window: set the check box first
    // Runs on the shown window before the answer (tests click and type here).
    std::function<void(QWidget&)> inspect;

    static PresetAnswer pressButton(int button, bool tickDontShowAgain = false);
    static PresetAnswer pressDefault();
    static PresetAnswer closeBox();
    static PresetAnswer enterText(std::string text);
    static PresetAnswer cancelInput();
    static PresetAnswer letTimeRun();
    static PresetAnswer inspectOnly(std::function<void(QWidget&)> inspect);
};

// What a box showed and how it was answered, in the order the boxes closed.
struct ShownBox {
    BoxKind kind = BoxKind::Message;
    std::string caption;
    std::string text;                  // the message or prompt, as shown
    std::vector<std::string> buttons;  // button captions
    int answer = 0;                    // message boxes: the window button or the answer code
    std::string answerText;            // input boxes: the text returned
    bool cancelled = false;            // input boxes
    bool timedOut = false;             // the box answered by its own timer
};

// Queue of answers: each box shown takes the first one.
void queuePresetAnswer(PresetAnswer answer);
std::optional<PresetAnswer> takePresetAnswer();
size_t pendingPresetAnswers();
void clearPresetAnswers();

// Unattended runs: a box without a preset answer answers at once as nobody would: a
// message box with its timed answer or its default button, an input box with Cancel.
void setUnattended(bool unattended);
bool unattended();

// Boxes that close themselves use this interval (milliseconds) instead of their own,
// while it is set; tests shorten the wait with it.
void setTimeoutOverride(std::optional<int> milliseconds);
std::optional<int> timeoutOverride();

// The journal of boxes shown.
void recordShownBox(ShownBox box);
const std::vector<ShownBox>& shownBoxes();
void clearShownBoxes();

// Back to attended use with nothing queued and an empty journal.
void resetPresetAnswers();

}  // namespace vg::promptkit

#pragma GCC visibility pop
