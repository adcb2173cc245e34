/*
 * Sends topic messages through EncodeTopicMessage and back through DecodeTopicMessage, and gives
 * the decoder lines it has to reject. No socket is involved.
 */
#include "varigram/handover/logic/topic_protocol.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

TEST(TopicProtocol, EveryMessageComesBackFromItsLineWithLineBreaksAndBackslashesInItsText) {
    const TopicMessage messages[] = {
        {TopicVerb::topic, "System", ""},
        {TopicVerb::link, "", ""},
        {TopicVerb::refused, "", "busy"},
        {TopicVerb::request, "Status", ""},
        {TopicVerb::poke, "Command", "Open>/m /home/u/odd\nname\\with \r breaks.vgc"},
        {TopicVerb::execute, "", "activate"},
        {TopicVerb::ok, "", ""},
        {TopicVerb::ok, "", "Ready"},
        {TopicVerb::no, "", "no item Foo"},
    };
    for (const TopicMessage& m : messages) {
        const std::string line = EncodeTopicMessage(m);
        // The first line feed found has to be the last character, so one inside the text must
        // travel escaped; a raw one would end the message early.
        ASSERT_EQ(line.find('\n'), line.size() - 1) << line;
        std::optional<TopicMessage> back = DecodeTopicMessage(line.substr(0, line.size() - 1));
        ASSERT_TRUE(back) << line;
        EXPECT_EQ(back->verb, m.verb) << line;
        EXPECT_EQ(back->item, m.item) << line;
        EXPECT_EQ(back->text, m.text) << line;
    }
}

TEST(TopicProtocol, LinesThatAreNoMessageAreRefused) {
    // Among these are a verb in lower case, a LINK with something after it, and a backslash that
    // ends the line or stands before a letter that is no escape.
    for (const char* line :
         {"", "HELLO", "REQUEST", "LINK extra", "POKE Command bad\\escape", "OK trailing\\", "request Status"}) {
        EXPECT_FALSE(DecodeTopicMessage(line)) << line;
    }
    // A carriage return before the line feed is the sender's line end, not part of the text.
    std::optional<TopicMessage> m = DecodeTopicMessage("OK Ready\r");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->text, "Ready");
}

}  // namespace
}  // namespace vg
