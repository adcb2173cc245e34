/*
 * Drives the hand-over client against a scripted running copy, a scripted window and a clock that
 * moves only when the client waits, so retries of more than a minute and a half take no real time.
 * The fake copy logs the requests and pokes it gets, the window keeps messages and counts event
 * rounds, and the recorded boxes show what the user was told. The tests compare these traces with
 * the returned outcome. The last test checks on its own how command-line arguments become the text
 * that is handed over.
 */
#include "varigram/handover/logic/handover_client.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "promptkit/logic/msgbox_flags.h"
#include "tests/support/recording_windows.h"

namespace vg {
namespace {

// The running copy as the client meets it: each connect takes or refuses a conversation, and
// Status answers from a script.
struct FakeRunningCopy : TopicConnector {
    struct Conversation : TopicConversation {
        explicit Conversation(FakeRunningCopy& copy) : copy_(copy) {}
        std::optional<std::string> Request(const std::string& item) override {
            copy_.log.push_back("request " + item);
            if (copy_.statuses.empty()) return std::nullopt;
            std::string s = copy_.statuses.front();
            // The last status is never removed, so it repeats for good: {"Busy"} stays busy, while
            // {"Busy", "READY"} is busy once and ready from then on. An empty script gives no
            // answer at all.
            if (copy_.statuses.size() > 1) copy_.statuses.pop_front();
            return s;
        }
        bool Poke(const std::string& item, const std::string& text) override {
            // Logged before the result is known, so a refused poke shows in the log too.
            copy_.log.push_back("poke " + item + " " + text);
            return copy_.pokesWork;
        }
        FakeRunningCopy& copy_;
    };
    std::unique_ptr<TopicConversation> Connect() override {
        // Refused attempts count as well, which lets a test prove that there was no retry.
        ++connects;
        if (refuseConnects > 0) {
            --refuseConnects;
            return nullptr;
        }
        return std::make_unique<Conversation>(*this);
    }
    std::deque<std::string> statuses{"Ready"};
    int refuseConnects = 0;
    bool pokesWork = true;
    int connects = 0;
    std::vector<std::string> log;
};

struct FakeWindow : HandOverWindow {
    void SetMessage(const std::string& text) override { messages.push_back(text); }
    // With -1 Cancel is never pressed. With 3 it reads as pressed once ProcessEvents has run three
    // times, so the client has to keep processing events to see it.
    bool CancelPressed() override { return cancelAfterRounds >= 0 && rounds >= cancelAfterRounds; }
    void ProcessEvents() override { ++rounds; }
    std::vector<std::string> messages;
    int rounds = 0;
    int cancelAfterRounds = -1;
};

class HandOverClientTest : public ::testing::Test {
protected:
    HandOverClientTest() {
        timing.now = [this] { return clock; };
        // Waiting moves the clock forward by the seconds asked for, without sleeping; a retry loop
        // that did not wait would never reach its time limit here.
        timing.wait = [this](double s) { clock += s; };
    }
    HandOverOutcome run(const std::string& text) { return RunHandOverClient(text, copy, window, timing); }

    testing::RecordingWindows boxes;
    FakeRunningCopy copy;
    FakeWindow window;
    double clock = 0;
    HandOverTiming timing;
};

TEST_F(HandOverClientTest, WithNothingToOpenTheRunningCopyIsAskedToComeToTheFrontOnce) {
    copy.refuseConnects = 1;  // no retry: the one attempt fails and the start ends
    EXPECT_EQ(run(""), HandOverOutcome::activated);
    EXPECT_EQ(window.messages, std::vector<std::string>{"Switching to Varigram"});
    EXPECT_EQ(copy.connects, 1);
    EXPECT_TRUE(copy.log.empty());
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(HandOverClientTest, AReadyCopyIsAskedToOpenTheWholeHandOverText) {
    // The capitals check that the status is compared without regard to letter case.
    copy.statuses = {"Busy", "READY"};
    EXPECT_EQ(run("/m /data/x.vgc"), HandOverOutcome::openSent);
    EXPECT_EQ(window.messages, (std::vector<std::string>{"Checking if Varigram is busy for /m /data/x.vgc",
                                                         "Asking Varigram to open file: /m /data/x.vgc"}));
    EXPECT_EQ(copy.log,
              (std::vector<std::string>{"request Status", "request Status", "poke Command Open>/m /data/x.vgc"}));
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(HandOverClientTest, AConnectThatKeepsFailingIsRetriedForTwentySecondsAtEachTry) {
    copy.refuseConnects = 100000;  // never taken
    // The clock should end near 5 * 20.1 + 5 * 0.5 = 103 seconds, give or take one.
    run("/data/x.vgc");
    // Five tries of about 20 s of connecting each, 0.5 s apart, then the message.
    EXPECT_NEAR(clock, 5 * 20.1 + 5 * 0.5, 1.0);
    ASSERT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(HandOverClientTest, ACopyThatStaysBusyGetsTheMessageAndIsBroughtToTheFront) {
    copy.statuses = {"Busy"};
    EXPECT_EQ(run("/data/x.vgc"), HandOverOutcome::stayedBusy);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].prompt, "Varigram is busy at the moment and can not open the file:\n/data/x.vgc");
    // Above every other window and brought to the front, where the user sees it.
    EXPECT_EQ(boxes.boxes[0].buttons, kBoxExclamation + promptkit::vbSystemModal + promptkit::vbMsgBoxSetForeground);
    // Five status requests, one for each try, and the closing activate poke, which goes out
    // although the copy still says it is busy.
    EXPECT_EQ(copy.log.size(), 6u);
    EXPECT_EQ(copy.log.back(), "poke Command activate");
    EXPECT_EQ(window.messages.size(), 1u);  // the message line stays
}

TEST_F(HandOverClientTest, ARefusedOpenSaysTheCopyIsTooBusy) {
    // Status still answers Ready, so the client gets as far as the open command and only that
    // fails.
    copy.pokesWork = false;
    EXPECT_EQ(run("/data/x.vgc"), HandOverOutcome::commandFailed);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].prompt, "Varigram is too busy to open /data/x.vgc");
}

TEST_F(HandOverClientTest, CancelEndsTheHandOverWithoutAMessage) {
    copy.refuseConnects = 1000;
    // Cancel comes while connects are still being refused. The clock limit below shows that it
    // ends the wait there, not after the twenty seconds of a try.
    window.cancelAfterRounds = 3;
    EXPECT_EQ(run("/data/x.vgc"), HandOverOutcome::cancelled);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_LT(clock, 2.0);
}

TEST(BuildHandOverText, TheFileNameGoesOverAbsoluteWithTheMaximiseMark) {
    struct Case {
        std::vector<std::string> arguments;
        std::string text;
    };
    // A relative name is joined to the given folder, an absolute one is kept, surrounding quotes
    // go, and /M is handed over as a lower-case "/m " in front. With /ignore the text is empty
    // even though a file is named.
    const Case cases[] = {
        {{}, ""},
        {{"/ignore", "x.vgc"}, ""},
        {{"x.vgc"}, "/home/u/work/x.vgc"},
        {{"/data/my chart.vgc"}, "/data/my chart.vgc"},
        {{"/M", "sub/x.vgc"}, "/m /home/u/work/sub/x.vgc"},
        {{"\"/data/quoted name.vgc\""}, "/data/quoted name.vgc"},
    };
    for (const Case& c : cases) EXPECT_EQ(BuildHandOverText(c.arguments, "/home/u/work"), c.text);
}

}  // namespace
}  // namespace vg
