// The second start's side of the hand-over: it waits until the running copy reads "Ready",
// then asks it to open the file ("Open>" and the hand-over text) or, with nothing to open, to
// come to the front ("activate"), and reports a running copy that stays busy.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vg {

// One conversation with the running copy's "System" topic; closed when destroyed.
class TopicConversation {
public:
    virtual ~TopicConversation() = default;
    // The item's value; nothing when the request failed.
    virtual std::optional<std::string> Request(const std::string& item) = 0;
    // False when the poke failed or was refused.
    virtual bool Poke(const std::string& item, const std::string& text) = 0;
};

class TopicConnector {
public:
    virtual ~TopicConnector() = default;
    // A conversation, or nothing when none could be opened (no server, or it refused).
    virtual std::unique_ptr<TopicConversation> Connect() = 0;
};

// The hand-over window as the client sees it.
class HandOverWindow {
public:
    virtual ~HandOverWindow() = default;
    virtual void SetMessage(const std::string& text) = 0;  // shown and repainted at once
    virtual bool CancelPressed() = 0;                      // "Cancel", or the window closed
    virtual void ProcessEvents() = 0;                      // lets window messages run once
};

// The client's clock and pauses; tests run them on a clock of their own.
struct HandOverTiming {
    std::function<double()> now;        // seconds on a steady clock
    std::function<void(double)> wait;   // lets window messages run for the seconds
    int readyTries = 5;                 // tries to find the running copy ready
    double statusConnectSeconds = 20;   // each try's connecting
    double commandConnectSeconds = 60;  // connecting for the command
    double pauseAfterBusy = 0.5;        // between tries
    double pauseAfterConnect = 0.1;     // after each attempt to connect
};
// The steady clock and Wait.
HandOverTiming DefaultHandOverTiming();

// The texts of the hand-over window and its messages.
inline constexpr const char* kHandOverCaption = "Talking with Varigram ...";
inline constexpr const char* kSwitchingMessage = "Switching to Varigram";
inline constexpr const char* kCheckingBusyMessage = "Checking if Varigram is busy for ";
inline constexpr const char* kAskingToOpenMessage = "Asking Varigram to open file: ";
inline constexpr const char* kBusyCannotOpenMessage = "Varigram is busy at the moment and can not open the file:";
inline constexpr const char* kTooBusyMessage = "Varigram is too busy to open ";

enum class HandOverOutcome {
    activated,      // nothing to open: the running copy was asked to come to the front
    openSent,       // the running copy took the request
    stayedBusy,     // never ready: the message, then "activate"
    commandFailed,  // ready, but the "Open>" poke failed: the message
    cancelled,      // "Cancel" or the window closed
};

// Runs the hand-over of the text; the caller then ends the program.
HandOverOutcome RunHandOverClient(const std::string& handOverText, TopicConnector& connector, HandOverWindow& window,
                                  const HandOverTiming& timing);

// What the second start hands over, from its arguments: empty when there is nothing to open
// (no arguments, or "/ignore"); else "/m " when it was given, and the chart file's name made
// absolute against the folder the second start runs in, since the running copy has a folder
// of its own. Other lines go over as they were written, joined by blanks.
std::string BuildHandOverText(const std::vector<std::string>& arguments, const std::string& workingFolder);

}  // namespace vg
