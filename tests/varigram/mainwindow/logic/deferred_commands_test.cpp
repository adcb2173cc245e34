/*
 * Deferred commands are words posted to a queue, taken out one at a time and classified by name.
 * The tests cover the classifying, the message for an unknown word and the queue's order.
 */
#include "varigram/mainwindow/logic/deferred_commands.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

TEST(DeferredCommands, WordsAreKnownWithoutRegardToLetterCase) {
    EXPECT_EQ(ClassifyDeferredWord("EXIT"), DeferredWord::exit);
    EXPECT_EQ(ClassifyDeferredWord("gp3d"), DeferredWord::manualLimits);
    EXPECT_EQ(ClassifyDeferredWord("CmdMax"), DeferredWord::openChartWindow);
    EXPECT_EQ(ClassifyDeferredWord("cmdmaxwait"), DeferredWord::openChartWindowLater);
    EXPECT_EQ(ClassifyDeferredWord("onreshoweventfromfrmgraph"), DeferredWord::chartWindowClosed);
    EXPECT_EQ(ClassifyDeferredWord(""), DeferredWord::unknown);
    // Letter case is ignored but blanks are not trimmed, so a trailing blank makes the word
    // unknown.
    EXPECT_EQ(ClassifyDeferredWord("exit "), DeferredWord::unknown);
}

TEST(DeferredCommands, AnEmptyWordIsNamedAsItIs) {
    EXPECT_EQ(UnknownDeferredWordMessage(""), "Unknown DoNow command: ");
    EXPECT_EQ(UnknownDeferredWordMessage("paint"), "Unknown DoNow command: paint");
}

// A second word posted before the first has run is kept: both run, first posted first.
TEST(DeferredCommands, WordsPostedBeforeATickAreAllKeptInOrder) {
    DeferredCommandQueue queue;
    queue.post("exit");
    queue.post("OnReShowEventFromfrmgraph");
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue.take(), "exit");
    EXPECT_EQ(queue.take(), "OnReShowEventFromfrmgraph");
    EXPECT_TRUE(queue.empty());
    // An empty queue gives no value rather than an empty string, which keeps it apart from a
    // posted empty word.
    EXPECT_FALSE(queue.take().has_value());
}

}  // namespace
}  // namespace vg
