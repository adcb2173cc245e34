// The state is process-wide and lives in this library only, so every deliverable that
// shows its boxes through it shares one queue.
#include "promptkit/preset_answers.h"

#include <deque>
#include <utility>

namespace vg::promptkit {

namespace {

// Nothing here is locked, so all calls must come from one thread or be serialised by the callers.
struct PresetState {
    std::deque<PresetAnswer> queue;
    std::vector<ShownBox> journal;
    std::optional<int> timeout;
    bool unattended = false;
};

PresetState& state() {
    static PresetState s;
    return s;
}

// Fields that a factory does not set afterwards keep their defaults from the header, such as
// button 0 and no checkBoxValue.
PresetAnswer make(PresetAnswer::Action action) {
    PresetAnswer answer;
    answer.action = action;
    return answer;
}

}  // namespace

PresetAnswer PresetAnswer::pressButton(int button, bool tickDontShowAgain) {
    PresetAnswer answer = make(Action::PressButton);
    answer.button = button;
    answer.tickDontShowAgain = tickDontShowAgain;
    return answer;
}

PresetAnswer PresetAnswer::pressDefault() { return make(Action::PressDefault); }

PresetAnswer PresetAnswer::closeBox() { return make(Action::CloseBox); }

PresetAnswer PresetAnswer::enterText(std::string text) {
    PresetAnswer answer = make(Action::EnterText);
    answer.text = std::move(text);
    return answer;
}

PresetAnswer PresetAnswer::cancelInput() {
    PresetAnswer answer = make(Action::PressButton);
    // 2 means Cancel only for input boxes; a message window would take the same answer as its
    // second button.
    answer.button = 2;
    return answer;
}

PresetAnswer PresetAnswer::letTimeRun() { return make(Action::LetTimeRun); }

PresetAnswer PresetAnswer::inspectOnly(std::function<void(QWidget&)> inspect) {
    PresetAnswer answer = make(Action::InspectOnly);
    answer.inspect = std::move(inspect);
    return answer;
}

void queuePresetAnswer(PresetAnswer answer) { state().queue.push_back(std::move(answer)); }

// First in, first out: with A and B queued, the call returns A and leaves one pending. An empty
// queue gives nullopt, which differs from a default PresetAnswer, since that presses the default
// button.
std::optional<PresetAnswer> takePresetAnswer() {
    auto& queue = state().queue;
    if (queue.empty()) {
        return std::nullopt;
    }
    // The answer is moved out before pop_front() destroys the element it came from.
    PresetAnswer answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}

size_t pendingPresetAnswers() { return state().queue.size(); }

// Drops the queued answers only; journal, timeout and unattended mode stay as they are.
void clearPresetAnswers() { state().queue.clear(); }

void setUnattended(bool unattended) { state().unattended = unattended; }

bool unattended() { return state().unattended; }

// nullopt removes the override, while 0 is an interval like any other.
void setTimeoutOverride(std::optional<int> milliseconds) { state().timeout = milliseconds; }

std::optional<int> timeoutOverride() { return state().timeout; }

void recordShownBox(ShownBox box) { state().journal.push_back(std::move(box)); }

// This is the live journal, not a copy: a later recordShownBox may reallocate it and invalidate
// references to its entries, so copy what must outlast the next box.
const std::vector<ShownBox>& shownBoxes() { return state().journal; }

void clearShownBoxes() { state().journal.clear(); }

// Resets each field by hand, so a field added to PresetState needs its line here too, or its value
// leaks into the next test.
void resetPresetAnswers() {
    PresetState& s = state();
    s.queue.clear();
    s.journal.clear();
    s.timeout.reset();
    s.unattended = false;
}

}  // namespace vg::promptkit
