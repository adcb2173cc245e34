#include "varigram/handover/logic/system_topic.h"

#include "runtime/strings.h"
#include "varigram/handover/logic/dde_open.h"
#include "varigram/handover/logic/topic_protocol.h"
#include "varigram/model/busy_state.h"

namespace vg {

namespace {

const char* readyOrBusy(bool busy) { return busy ? "Busy" : "Ready"; }

bool sameItem(const std::string& a, const char* b) { return LCase(a) == LCase(b); }

}  // namespace

TopicCommand SplitTopicCommand(const std::string& text) {
    const std::size_t mark = text.find('>');
    if (mark == std::string::npos) return {LCase(text), {}};
    return {LCase(text.substr(0, mark)), text.substr(mark + 1)};
}

bool SystemTopic::OpenConversation() {
    if (openLinks_ > 0) return false;
    ++openLinks_;
    // A command that waits on a box or a dialog is waiting for the user: the queue takes the file
    // and holds it until the box has gone, so the copy is ready for it. Busy is for a command at
    // work, which would keep the file waiting for as long as it runs.
    status_ = readyOrBusy(HandOverHeldOff() && !host_.ModalWindowUp());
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

TopicAnswer SystemTopic::Poke(const std::string& item, const std::string& text) {
    if (!sameItem(item, kItemCommand)) return {false, "item " + item + " takes no poke"};
    return setCommandText(text);
}

TopicAnswer SystemTopic::Execute(const std::string& text) {
    arming_ = Arming::execute;
    const TopicAnswer answer = setCommandText(text);
    arming_ = Arming::none;
    command_.clear();
    return answer;
}

TopicAnswer SystemTopic::setCommandText(const std::string& text) {
    command_ = text;
    if (text.empty() || arming_ == Arming::none) return {};
    const TopicAnswer answer = runCommand(text);
    arming_ = Arming::none;
    command_.clear();
    return answer;
}

TopicAnswer SystemTopic::runCommand(const std::string& text) {
    const TopicCommand command = SplitTopicCommand(text);
    if (command.verb == "activate") {
        host_.ActivateMainWindow();
    } else if (command.verb == "open") {
        const TopicAnswer answer = queueOpen(command.argument);
        if (!answer) return answer;
        host_.EnableQueueTimer(true);
    }
    return {};
}

TopicAnswer SystemTopic::queueOpen(const std::string& entry) {
    const HandedEntry asked = SplitHandedEntry(entry);
    for (std::string& queued : openQueue_) {
        const HandedEntry waiting = SplitHandedEntry(queued);
        if (waiting.fileName != asked.fileName) continue;
        if (asked.maximise && !waiting.maximise) queued = entry;
        return {};
    }
    if (openQueue_.size() >= kMostQueuedOpens)
        return {false, "the open queue is full (" + std::to_string(kMostQueuedOpens) + " files wait)"};
    openQueue_.push_back(entry);
    return {};
}

void SystemTopic::QueueTimerTick() {
    if (openQueue_.empty()) {
        host_.EnableQueueTimer(false);
        host_.ActivateMainWindow();
        return;
    }
    if (opening_ || HandOverHeldOff() || host_.ModalWindowUp()) return;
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
