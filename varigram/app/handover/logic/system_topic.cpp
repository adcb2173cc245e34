/*
 * Serves one conversation at a time. The two state items are sampled when it opens, so Request
 * answers from that moment and not from the present state. Command texts arrive by Poke or Execute
 * and meet in setCommandText, which runs one only while arming_ is set. A file to open is only
 * queued there; QueueTimerTick opens at most one per tick.
 */
#include "varigram/app/handover/logic/system_topic.h"

#include "runtime/strings.h"
#include "varigram/app/handover/logic/topic_protocol.h"
#include "varigram/model/busy_state.h"

namespace vg {

namespace {

const char* readyOrBusy(bool busy) { return busy ? "Busy" : "Ready"; }

bool sameItem(const std::string& a, const char* b) { return LCase(a) == LCase(b); }

}  // namespace

// Only the first mark splits: "Open>a>B.spc" gives the verb "open" and the argument "a>B.spc",
// whose case is kept.
TopicCommand SplitTopicCommand(const std::string& text) {
    const std::size_t mark = text.find('>');
    if (mark == std::string::npos) return {LCase(text), {}};
    return {LCase(text.substr(0, mark)), text.substr(mark + 1)};
}

bool SystemTopic::OpenConversation() {
    if (openLinks_ > 0) return false;
    ++openLinks_;
    status_ = readyOrBusy(HandOverHeldOff());
    statusForAdd_ = readyOrBusy(ExternalDataUpdateHeldOff());
    arming_ = Arming::none;
    command_.clear();
    arming_ = Arming::link;
    return true;
}

void SystemTopic::CloseConversation() {
    if (openLinks_ > 0) --openLinks_;
    arming_ = Arming::none;
}

std::optional<std::string> SystemTopic::Request(const std::string& item) const {
    if (sameItem(item, kItemStatus)) return status_;
    if (sameItem(item, kItemStatusForAdd)) return statusForAdd_;
    if (sameItem(item, kItemCommand)) return command_;
    return std::nullopt;
}

bool SystemTopic::Poke(const std::string& item, const std::string& text) {
    if (!sameItem(item, kItemCommand)) return false;
    setCommandText(text);
    return true;
}

void SystemTopic::Execute(const std::string& text) {
    arming_ = Arming::execute;
    setCommandText(text);
    arming_ = Arming::none;
    command_.clear();
}

// A command that has run disarms the topic, so a second poke in the same conversation is stored
// and readable but does not run. An empty text leaves the arming in place.
void SystemTopic::setCommandText(const std::string& text) {
    command_ = text;
    if (text.empty() || arming_ == Arming::none) return;
    runCommand(text);
    arming_ = Arming::none;
    command_.clear();
}

void SystemTopic::runCommand(const std::string& text) {
    const TopicCommand command = SplitTopicCommand(text);
    if (command.verb == "activate") {
        host_.ActivateMainWindow();
    } else if (command.verb == "open") {
        openQueue_.push_back(command.argument);
        host_.EnableQueueTimer(true);
    }
}

void SystemTopic::QueueTimerTick() {
    if (openQueue_.empty()) {
        host_.EnableQueueTimer(false);
        host_.ActivateMainWindow();
        return;
    }
    if (opening_ || HandOverHeldOff()) return;
    // Copied and removed before the opening, so an entry whose opening throws is not tried again.
    const std::string entry = openQueue_.front();
    openQueue_.pop_front();
    // The opener stays taken while the main window opens the file, also while it lets window
    // messages run, so that a tick in between waits.
    opening_ = true;
    struct Free {
        bool& flag;
        ~Free() { flag = false; }
    } free{opening_};
    host_.OpenHandedFile(entry);
}

}  // namespace vg
