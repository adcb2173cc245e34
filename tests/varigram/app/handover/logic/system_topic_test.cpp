#include "varigram/app/handover/logic/system_topic.h"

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
    std::vector<std::string> calls;
    bool timer = false;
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

TEST(SplitTopicCommand, SplitsAtTheFirstMarkAndLowersOnlyTheVerb) {
    EXPECT_EQ(SplitTopicCommand("Open>/m A>B.vgc").verb, "open");
    EXPECT_EQ(SplitTopicCommand("Open>/m A>B.vgc").argument, "/m A>B.vgc");
    EXPECT_EQ(SplitTopicCommand("Activate").verb, "activate");
    EXPECT_EQ(SplitTopicCommand("Activate").argument, "");
}

}  // namespace
}  // namespace vg
