#include "varigram/handover/logic/system_topic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"

namespace vg {
namespace {

// The main window as the topic sees it: what it was asked, in order.
class RecordingHost : public SystemTopicHost {
public:
    void ActivateMainWindow() override { calls.push_back("activate"); }
    void EnableQueueTimer(bool enabled) override {
        timer = enabled;
        calls.push_back(enabled ? "timer on" : "timer off");
    }
    void OpenHandedFile(const std::string& entry) override {
        calls.push_back("open " + entry);
        if (whileOpening) whileOpening();
    }
    bool ModalWindowUp() override { return modalWindowUp; }
    std::vector<std::string> calls;
    bool timer = false;
    bool modalWindowUp = false;
    std::function<void()> whileOpening;
};

class SystemTopicTest : public ::testing::Test {
protected:
    void SetUp() override { resetCoreState(); }
    // One conversation with one poke, as a second start sends it.
    void send(const std::string& command) {
        ASSERT_TRUE(topic.OpenConversation());
        topic.Poke("Command", command);
        topic.CloseConversation();
    }
    RecordingHost host;
    SystemTopic topic{host};
};

TEST_F(SystemTopicTest, StatusIsSampledWhenTheConversationIsAcceptedAndIsEmptyBeforeTheFirst) {
    EXPECT_EQ(topic.Request("Status"), "");
    EXPECT_EQ(topic.Request("StatusForAdd"), "");

    SetBusyAll();  // a command runs
    ASSERT_TRUE(topic.OpenConversation());
    SetNotBusy();  // it ends while the conversation is open: the answer stays as sampled
    EXPECT_EQ(topic.Request("Status"), "Busy");
    EXPECT_EQ(topic.Request("statusforadd"), "Busy");
    topic.CloseConversation();

    SetBusyPartly();  // the chart window is open and idle
    ASSERT_TRUE(topic.OpenConversation());
    EXPECT_EQ(topic.Request("Status"), "Ready");
    EXPECT_EQ(topic.Request("StatusForAdd"), "Ready");
    topic.CloseConversation();

    coreState().BusyState = kBusyHoldsExternalDataUpdate;
    ASSERT_TRUE(topic.OpenConversation());
    EXPECT_EQ(topic.Request("Status"), "Ready");
    EXPECT_EQ(topic.Request("StatusForAdd"), "Busy");
    EXPECT_FALSE(topic.Request("Colour"));
}

// Regression: a command that waits on a box or a dialog (File > Open's, the About box) answered
// "Busy", and the second start gave up. The queue takes the file and holds it until the box has
// gone, so the copy is ready for it; a command that runs with no box up is still busy.
TEST_F(SystemTopicTest, ACommandWaitingOnABoxOrADialogIsReadyForAFile) {
    SetBusyAll();
    host.modalWindowUp = true;
    ASSERT_TRUE(topic.OpenConversation());
    EXPECT_EQ(topic.Request("Status"), "Ready");
    EXPECT_TRUE(topic.Poke("Command", "Open>/data/a.vgc"));
    topic.CloseConversation();
    EXPECT_EQ(topic.openQueue().size(), 1u);
    host.modalWindowUp = false;
    ASSERT_TRUE(topic.OpenConversation());
    EXPECT_EQ(topic.Request("Status"), "Busy");
    topic.CloseConversation();
}

TEST_F(SystemTopicTest, OneConversationAtATimeAndOneCommandPerConversation) {
    ASSERT_TRUE(topic.OpenConversation());
    EXPECT_FALSE(topic.OpenConversation());
    EXPECT_EQ(topic.openLinks(), 1);
    EXPECT_TRUE(topic.Poke("Command", "Open>/data/a.vgc"));
    EXPECT_TRUE(topic.Poke("Command", "Open>/data/b.vgc"));  // taken, and ignored
    EXPECT_FALSE(topic.Poke("Status", "Ready"));
    topic.CloseConversation();
    EXPECT_EQ(topic.openLinks(), 0);
    EXPECT_EQ(topic.openQueue(), std::deque<std::string>{"/data/a.vgc"});
    EXPECT_TRUE(topic.OpenConversation());
}

TEST_F(SystemTopicTest, VerbsInAnyCaseRunOthersAreIgnoredAndExecuteRunsEveryTime) {
    send("ACTIVATE");
    send("oPeN>/m /data/x.vgc");
    send("close>/data/x.vgc");
    send("");
    EXPECT_EQ(host.calls, (std::vector<std::string>{"activate", "timer on"}));
    EXPECT_EQ(topic.openQueue(), std::deque<std::string>{"/m /data/x.vgc"});

    topic.Execute("activate");
    topic.Execute("Activate>");
    EXPECT_EQ(host.calls.size(), 4u);
    // A poke outside a conversation runs nothing.
    topic.Poke("Command", "activate");
    EXPECT_EQ(host.calls.size(), 4u);
}

TEST_F(SystemTopicTest, TwoQuickRequestsOpenInOrderOneAtATimeOnlyWhileIdleThenTheWindowComesToTheFront) {
    send("Open>/data/first.vgc");
    send("Open>/data/name\twith a tab.vgc");
    host.calls.clear();

    SetBusyAll();
    topic.QueueTimerTick();  // a command runs: the queue waits
    EXPECT_TRUE(host.calls.empty());
    SetBusyPartly();  // the chart window is open and idle: bit 2 is clear
    // A tick while the first file is being opened (its window messages run) waits for it.
    host.whileOpening = [this] {
        EXPECT_TRUE(topic.opening());
        topic.QueueTimerTick();
    };
    topic.QueueTimerTick();
    host.whileOpening = nullptr;
    EXPECT_EQ(host.calls, std::vector<std::string>{"open /data/first.vgc"});
    EXPECT_FALSE(topic.opening());
    topic.QueueTimerTick();
    topic.QueueTimerTick();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"open /data/first.vgc", "open /data/name\twith a tab.vgc",
                                                    "timer off", "activate"}));
    EXPECT_FALSE(host.timer);
}

// Regression: a handed file opened while a box was up on the window that the open closed.
TEST_F(SystemTopicTest, TheQueueWaitsWhileABoxOrADialogIsUp) {
    send("Open>/data/a.vgc");
    host.calls.clear();
    host.modalWindowUp = true;
    topic.QueueTimerTick();
    topic.QueueTimerTick();
    EXPECT_TRUE(host.calls.empty());
    host.modalWindowUp = false;
    topic.QueueTimerTick();
    EXPECT_EQ(host.calls, std::vector<std::string>{"open /data/a.vgc"});
}

// Regression: every request was queued, so ten thousand of three files were opened one every half
// second. A file that waits already is queued once, a "/m " asked for it later is kept, and past
// the bound a request is refused with the reason, for poke and execute alike.
TEST_F(SystemTopicTest, AFileThatWaitsIsQueuedOnceAndAFullQueueRefusesTheRequest) {
    for (int i = 0; i < 1000; ++i) send(i % 2 == 0 ? "Open>/data/a.vgc" : "Open> /data/b.vgc ");
    send("Open>/M /data/a.vgc");
    send("Open>/data/a.vgc");
    EXPECT_EQ(topic.openQueue(), (std::deque<std::string>{"/M /data/a.vgc", " /data/b.vgc "}));

    for (std::size_t i = topic.openQueue().size(); i < kMostQueuedOpens; ++i)
        send("Open>/data/c" + std::to_string(i) + ".vgc");
    ASSERT_EQ(topic.openQueue().size(), kMostQueuedOpens);
    ASSERT_TRUE(topic.OpenConversation());
    const TopicAnswer refused = topic.Poke("Command", "Open>/data/one too many.vgc");
    topic.CloseConversation();
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.why.find("queue is full"), std::string::npos) << refused.why;
    EXPECT_FALSE(topic.Execute("open>/data/one too many.vgc"));
    // A file that waits is still taken, and so is anything else than an open.
    EXPECT_TRUE(topic.Execute("open>/data/b.vgc"));
    EXPECT_TRUE(topic.Execute("activate"));
    EXPECT_EQ(topic.openQueue().size(), kMostQueuedOpens);
    // Once one has been opened there is room again.
    topic.QueueTimerTick();
    EXPECT_TRUE(topic.Execute("open>/data/one too many.vgc"));
    EXPECT_EQ(topic.openQueue().back(), "/data/one too many.vgc");
}

TEST(SplitTopicCommand, SplitsAtTheFirstMarkAndLowersOnlyTheVerb) {
    EXPECT_EQ(SplitTopicCommand("Open>/m A>B.vgc").verb, "open");
    EXPECT_EQ(SplitTopicCommand("Open>/m A>B.vgc").argument, "/m A>B.vgc");
    EXPECT_EQ(SplitTopicCommand("Activate").verb, "activate");
    EXPECT_EQ(SplitTopicCommand("Activate").argument, "");
}

}  // namespace
}  // namespace vg
