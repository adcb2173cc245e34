/*
 * Checks when a queue of image writes waits for its entries and how it hands on what failed.
 * LoggedWrites stands in for the exports: its write() gives a function that notes a name and may
 * raise an error, and ImageWrites::add takes it together with the file's path. The queue calls
 * that function when its limit is passed, when settle() names the file, in finish(), or when the
 * queue is destroyed. The order of names in the log therefore shows the order of the waits.
 */
#include "varigram/web/logic/image_writes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/errors.h"

namespace vg::testing {
namespace {

// Writes that say when they are waited for, and fail where asked.
class LoggedWrites {
public:
    // Nothing is logged until the returned function is called. It holds a pointer to this log, so
    // each test declares the log before its ImageWrites: the queue is destroyed first and may
    // still call it then.
    WebPicture::ExportWait write(const std::string& path, bool fails = false) {
        return [this, path, fails] {
            waited.push_back(path);
            if (fails) raiseError(errnum::kPathFileAccessError, "Path/File access error");
        };
    }
    std::vector<std::string> waited;
};

// With a limit of 2 the third add has to make room, so it waits for a.jpg and leaves b and c
// pending.
TEST(ImageWritesTest, WritesAreWaitedForOldestFirstOnlyWhenTooManyArePending) {
    LoggedWrites log;
    ImageWrites writes(2);
    writes.add("a.jpg", log.write("a.jpg"));
    writes.add("b.jpg", log.write("b.jpg"));
    EXPECT_TRUE(log.waited.empty());
    writes.add("c.jpg", log.write("c.jpg"));
    EXPECT_EQ(log.waited, std::vector<std::string>{"a.jpg"});
    EXPECT_EQ(writes.pending(), 2u);
    EXPECT_TRUE(writes.finish().empty());
    // The extra parentheses keep the preprocessor from splitting the list at its commas into more
    // macro arguments.
    EXPECT_EQ(log.waited, (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(writes.pending(), 0u);
}

// Settling b.jpg takes it out of turn, ahead of the older a.jpg, and removes it, so finish() does
// not wait for it again. Settling a path with nothing pending does nothing. The second b.jpg is a
// new entry and queues behind a.jpg.
TEST(ImageWritesTest, AFileIsSettledBeforeItsNextWriteAndOnlyOnce) {
    LoggedWrites log;
    ImageWrites writes(8);
    writes.add("a.jpg", log.write("a.jpg"));
    writes.add("b.jpg", log.write("b.jpg"));
    writes.settle("b.jpg");
    EXPECT_EQ(log.waited, std::vector<std::string>{"b.jpg"});
    writes.settle("c.jpg");
    writes.add("b.jpg", log.write("b.jpg again"));
    writes.finish();
    EXPECT_EQ(log.waited, (std::vector<std::string>{"b.jpg", "a.jpg", "b.jpg again"}));
}

// An error raised while add() waits does not leave add(); it is held until finish() returns it,
// and that empties the list. The text is built from the path, the error's number and its message.
TEST(ImageWritesTest, FailuresAreToldOnceInTheOrderTheWritesBegan) {
    LoggedWrites log;
    ImageWrites writes(1);
    writes.add("/web/a.jpg", log.write("a", true));
    writes.add("/web/b.jpg", log.write("b"));  // waits for a: its failure is kept
    writes.add("/web/c.jpg", log.write("c", true));
    const std::vector<ImageWriteFailure> failures = writes.finish();
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].path, "/web/a.jpg");
    EXPECT_EQ(failures[0].text, "Unable to make jpeg file:\r\n/web/a.jpg\r\n\r\n75: Path/File access error");
    EXPECT_EQ(failures[1].path, "/web/c.jpg");
    EXPECT_TRUE(writes.finish().empty()) << "told once";
}

// The failing a.jpg does not stop the wait for b.jpg, and its error stays inside the destructor,
// where an escaping exception would end the program.
TEST(ImageWritesTest, WhatIsPendingIsWaitedForWhenTheWritesGo) {
    LoggedWrites log;
    {
        ImageWrites writes(4);
        writes.add("a.jpg", log.write("a.jpg", true));
        writes.add("b.jpg", log.write("b.jpg"));
    }
    EXPECT_EQ(log.waited, (std::vector<std::string>{"a.jpg", "b.jpg"}));
}

// A limit of 0 acts as 1: the first write stays pending, and the second pushes it out.
TEST(ImageWritesTest, AtLeastOneWriteIsKeptGoing) {
    EXPECT_GE(DefaultPendingImageWrites(), 1u);
    EXPECT_LE(DefaultPendingImageWrites(), 3u);
    LoggedWrites log;
    ImageWrites writes(0);
    writes.add("a.jpg", log.write("a.jpg"));
    EXPECT_TRUE(log.waited.empty());
    writes.add("b.jpg", log.write("b.jpg"));
    EXPECT_EQ(log.waited, std::vector<std::string>{"a.jpg"});
}

}  // namespace
}  // namespace vg::testing
