// The "System" topic that a running copy serves to a second start: the items "Status",
// "StatusForAdd" and "Command", one conversation at a time, one command per conversation, and
// the open queue that hands the requested files to the main window one at a time while the
// program is idle and no box or dialog is up. A file already waiting is queued once, and the
// queue holds at most kMostQueuedOpens files: a request past that is refused, and the second
// start says that the program is too busy.
#pragma once

#include <deque>
#include <optional>
#include <string>

namespace vg {

// What the topic asks of the running copy's main window.
class SystemTopicHost {
public:
    virtual ~SystemTopicHost() = default;
    // Brings the main window to the front (restored when it is minimised).
    virtual void ActivateMainWindow() = 0;
    // Switches the 500 ms queue timer on or off.
    virtual void EnableQueueTimer(bool enabled) = 0;
    // Opens one queued entry (a file name, possibly with "/m " in front), or switches to the
    // chart when it is already open; returns when that is done.
    virtual void OpenHandedFile(const std::string& entry) = 0;
    // A box, a dialog or a menu is up: its window may be one that the open closes, so the queue
    // waits until it has gone.
    virtual bool ModalWindowUp() = 0;
};

// The timer's interval.
inline constexpr int kOpenQueueIntervalMs = 500;
// The most files the queue holds.
inline constexpr std::size_t kMostQueuedOpens = 100;

// What a poke or an execute request came to: taken, or refused and why.
struct TopicAnswer {
    bool taken = true;
    std::string why;
    explicit operator bool() const { return taken; }
};

class SystemTopic {
public:
    explicit SystemTopic(SystemTopicHost& host) : host_(host) {}

    // ---- Conversations ----
    // A client asks for a conversation: refused while one is open. Accepting it samples the busy
    // word into "Status" (busy only while a command runs with no box or dialog up) and
    // "StatusForAdd", and arms "Command" for one poke.
    bool OpenConversation();
    void CloseConversation();
    int openLinks() const { return openLinks_; }

    // The value of an item ("Status", "StatusForAdd", "Command", in any letter case); nothing
    // for an item the topic does not have.
    std::optional<std::string> Request(const std::string& item) const;
    // A poke: only "Command" takes one; the first poke of a conversation runs its text, later
    // ones do nothing. Refused for an item that cannot be poked, and for an open that the full
    // queue cannot take.
    TopicAnswer Poke(const std::string& item, const std::string& text);
    // An execute request runs its text every time; refused as a poke is.
    TopicAnswer Execute(const std::string& text);

    // ---- The open queue ----
    // The queue timer's tick: with the queue empty it switches the timer off and brings the
    // main window to the front; else, when the opener is free, the busy word lets a hand-over
    // through and no box or dialog is up, it hands the oldest entry to the main window.
    void QueueTimerTick();
    const std::deque<std::string>& openQueue() const { return openQueue_; }
    // An entry is being opened (the opener is taken).
    bool opening() const { return opening_; }

private:
    enum class Arming { none, link, execute };

    // The text of "Command" changes: runs it when armed, then disarms and empties it.
    TopicAnswer setCommandText(const std::string& text);
    TopicAnswer runCommand(const std::string& text);
    // Queues the entry unless its file waits already (an entry with "/m " then takes the place
    // of one without); refused when the queue is full.
    TopicAnswer queueOpen(const std::string& entry);

    SystemTopicHost& host_;
    int openLinks_ = 0;
    Arming arming_ = Arming::none;
    std::string status_;
    std::string statusForAdd_;
    std::string command_;
    // Oldest first. Each entry stands alone, so a name holding a TAB stays whole.
    std::deque<std::string> openQueue_;
    bool opening_ = false;
};

// A command text split at its first ">": the verb in lower case and the argument after it.
struct TopicCommand {
    std::string verb;
    std::string argument;
};
TopicCommand SplitTopicCommand(const std::string& text);

}  // namespace vg
