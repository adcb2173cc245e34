/*
 * Carries one request from a second start to the running copy. With empty text it makes a single
 * attempt to activate that copy. Otherwise it polls "Status" over short conversations until the
 * word is "Ready", then opens another conversation to poke "Open>" and the text. Client does the
 * connecting and remembers a cancel, which RunHandOverClient must check after each connect,
 * because a null conversation can also mean that time ran out.
 */
#include "varigram/handover/logic/handover_client.h"

#include <chrono>

#include "promptkit/logic/msgbox_flags.h"
#include "runtime/strings.h"
#include "varigram/handover/logic/topic_protocol.h"
#include "varigram/options/command_line.h"
#include "varigram/ports/wait.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

// Holds references, so the connector, window and timing must outlive it. cancelled_ is not reset,
// so one object serves one hand-over.
class Client {
public:
    Client(TopicConnector& connector, HandOverWindow& window, const HandOverTiming& timing)
        : connector_(connector), window_(window), timing_(timing) {}

    // Connects for up to the given seconds; nothing when cancelled (cancelled_ is then set)
    // or when no conversation could be made in time.
    std::unique_ptr<TopicConversation> connect(double seconds) {
        const double started = timing_.now();
        for (;;) {
            if (window_.CancelPressed()) {
                cancelled_ = true;
                return nullptr;
            }
            std::unique_ptr<TopicConversation> conversation = connector_.Connect();
            timing_.wait(timing_.pauseAfterConnect);
            if (conversation) return conversation;
            window_.ProcessEvents();
            // Checked after an attempt, so even a limit of 0 seconds gives one try, and the last
            // try may run past the limit.
            if (timing_.now() - started > seconds) return nullptr;
        }
    }

    // A conversation of one poke of "activate".
    void activate() {
        // One attempt without a retry; a failed connection or poke is not reported to the caller.
        std::unique_ptr<TopicConversation> conversation = connector_.Connect();
        window_.ProcessEvents();
        if (conversation) conversation->Poke(kItemCommand, "activate");
        window_.ProcessEvents();
    }

    bool cancelled() const { return cancelled_; }

private:
    TopicConnector& connector_;
    HandOverWindow& window_;
    const HandOverTiming& timing_;
    bool cancelled_ = false;
};

// The second start's boxes stand above every other window and come to the front: the running
// copy's windows would otherwise cover a box that its start never brought up in front of them.
void showExclamation(const std::string& text) {
    windows().messages.ShowMessage(text, kBoxExclamation + promptkit::vbSystemModal + promptkit::vbMsgBoxSetForeground,
                                   "");
}

}  // namespace

HandOverTiming DefaultHandOverTiming() {
    HandOverTiming t;
    t.now = [] {
        using Clock = std::chrono::steady_clock;
        // The clock's starting point is arbitrary, so only differences between two readings mean
        // anything.
        return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    };
    t.wait = [](double seconds) { Wait(static_cast<Single>(seconds)); };
    return t;
}

HandOverOutcome RunHandOverClient(const std::string& handOverText, TopicConnector& connector, HandOverWindow& window,
                                  const HandOverTiming& timing) {
    Client client(connector, window, timing);
    if (handOverText.empty()) {
        window.SetMessage(kSwitchingMessage);
        client.activate();
        return HandOverOutcome::activated;
    }

    window.SetMessage(kCheckingBusyMessage + handOverText);
    std::string status;
    bool ready = false;
    // With the default timing, five tries of about 20 seconds connecting plus 0.5 seconds pause
    // take some 102 seconds before the copy counts as busy.
    for (int attempt = 0; attempt < timing.readyTries && !ready; ++attempt) {
        if (window.CancelPressed()) return HandOverOutcome::cancelled;
        std::unique_ptr<TopicConversation> conversation = client.connect(timing.statusConnectSeconds);
        if (client.cancelled()) return HandOverOutcome::cancelled;
        window.ProcessEvents();
        if (conversation) {
            // A failed request leaves the earlier word, which cannot be "ready" or the loop would
            // have ended, so it counts as busy.
            if (std::optional<std::string> value = conversation->Request(kItemStatus)) status = *value;
        }
        window.ProcessEvents();
        // Closed before the pause: the topic samples its status when a conversation opens and
        // refuses a second one meanwhile, so holding this one would block the next try and keep
        // showing the old word.
        conversation.reset();
        ready = LCase(status) == "ready";
        if (!ready) timing.wait(timing.pauseAfterBusy);
    }
    if (!ready) {
        showExclamation(std::string(kBusyCannotOpenMessage) + "\n" + handOverText);
        client.activate();
        return HandOverOutcome::stayedBusy;
    }

    window.SetMessage(kAskingToOpenMessage + handOverText);
    std::unique_ptr<TopicConversation> conversation = client.connect(timing.commandConnectSeconds);
    if (client.cancelled()) return HandOverOutcome::cancelled;
    window.ProcessEvents();
    // A poke is also refused when the open queue is full. Success means that the entry was queued
    // or its file was waiting already; the opening itself comes later, on a queue timer tick.
    const bool sent = conversation && conversation->Poke(kItemCommand, "Open>" + handOverText);
    if (!sent) showExclamation(kTooBusyMessage + handOverText);
    window.ProcessEvents();
    return sent ? HandOverOutcome::openSent : HandOverOutcome::commandFailed;
}

std::string BuildHandOverText(const std::vector<std::string>& arguments, const std::string& workingFolder) {
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    switch (parsed.outcome) {
        case ParsedCommandLine::Outcome::startTemplate: return {};
        case ParsedCommandLine::Outcome::fileName: {
            const std::string name = AbsoluteCommandLineName(parsed.fileName, workingFolder);
            // For example, "a.dat" started in "/work" with maximise set becomes "/m /work/a.dat",
            // the form that SplitHandedEntry takes apart.
            return Trim((parsed.maximise ? "/m " : "") + name);
        }
        default: break;
    }
    // The arguments "x" and "y" become "x y"; an empty list gives an empty text, which
    // RunHandOverClient treats as a plain activation.
    std::string joined;
    for (const std::string& a : arguments) joined += (joined.empty() ? "" : " ") + a;
    return Trim(joined);
}

}  // namespace vg
