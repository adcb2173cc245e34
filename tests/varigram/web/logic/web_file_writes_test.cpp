/*
 * Checks the queue of pending file writes: when it waits for a write, in which order, and how it
 * tells failures. A write goes in as a path and a function that waits for it; LoggedWrites makes
 * such functions and notes each wait, so a test can compare the order. Adding an image beyond the
 * limit waits for the oldest one, settle() waits for one path, and finish() or the destructor
 * waits for the rest. Failures met on the way are kept until finish() returns them. A page added
 * with its images starts only once they have been written.
 */
#include "varigram/web/logic/web_file_writes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/errors.h"

namespace vg::testing {
namespace {

// Writes that say when they are waited for, and fail where asked.
class LoggedWrites {
public:
    // The function keeps a pointer to this log, so the log must outlive the queue; the tests
    // declare it first for that reason. The name logged is the one given here and may differ from
    // the path queued.
    WebPicture::ExportWait write(const std::string& path, bool fails = false) {
        return [this, path, fails] {
            // Noted before the error is raised, so a failed write still shows up as waited for.
            waited.push_back(path);
            if (fails) raiseError(errnum::kPathFileAccessError, "Path/File access error");
        };
    }
    std::vector<std::string> waited;
};

TEST(WebFileWritesTest, WritesAreWaitedForOldestFirstOnlyWhenTooManyArePending) {
    LoggedWrites log;
    WebFileWrites writes(2);
    writes.add("a.jpg", log.write("a.jpg"));
    writes.add("b.jpg", log.write("b.jpg"));
    EXPECT_TRUE(log.waited.empty());
    // The third write would make three pending where two are allowed, so the oldest is waited for,
    // leaving b and c.
    writes.add("c.jpg", log.write("c.jpg"));
    EXPECT_EQ(log.waited, std::vector<std::string>{"a.jpg"});
    EXPECT_EQ(writes.pending(), 2u);
    EXPECT_TRUE(writes.finish().empty());
    EXPECT_EQ(log.waited, (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(writes.pending(), 0u);
}

TEST(WebFileWritesTest, AFileIsSettledBeforeItsNextWriteAndOnlyOnce) {
    LoggedWrites log;
    // The limit is never reached here, so waits come only from settle() and finish().
    WebFileWrites writes(8);
    writes.add("a.jpg", log.write("a.jpg"));
    writes.add("b.jpg", log.write("b.jpg"));
    writes.settle("b.jpg");
    EXPECT_EQ(log.waited, std::vector<std::string>{"b.jpg"});
    // A path with nothing pending is simply passed over.
    writes.settle("c.jpg");
    // Same path, different log name, so the second write can be told from the one already settled.
    writes.add("b.jpg", log.write("b.jpg again"));
    writes.finish();
    EXPECT_EQ(log.waited, (std::vector<std::string>{"b.jpg", "a.jpg", "b.jpg again"}));
}

TEST(WebFileWritesTest, FailuresAreToldOnceInTheOrderTheWritesBegan) {
    LoggedWrites log;
    WebFileWrites writes(1);
    writes.add("/web/a.jpg", log.write("a", true));
    writes.add("/web/b.jpg", log.write("b"));  // waits for a: its failure is kept
    writes.add("/web/c.jpg", log.write("c", true));
    const std::vector<WebFileWriteFailure> failures = writes.finish();
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].path, "/web/a.jpg");
    // 75 is the number of the raised error, placed before its text.
    EXPECT_EQ(failures[0].text, "Unable to make jpeg file:\r\n/web/a.jpg\r\n\r\n75: Path/File access error");
    EXPECT_EQ(failures[1].path, "/web/c.jpg");
    EXPECT_TRUE(writes.finish().empty()) << "told once";
}

// A page holds little while it is written: only images count towards the most pending.
TEST(WebFileWritesTest, PagesAreNotCountedAndTheirFailuresAreToldAsPages) {
    LoggedWrites log;
    WebFileWrites writes(1);
    writes.add("/web/a.jpg", log.write("a.jpg"));
    writes.add("/web/a.htm", log.write("a.htm", true), WrittenFile::page);
    writes.add("/web/b.htm", log.write("b.htm"), WrittenFile::page);
    EXPECT_TRUE(log.waited.empty());
    // The pages did not use up the limit of one, but a second image does.
    writes.add("/web/b.jpg", log.write("b.jpg"));
    EXPECT_EQ(log.waited, std::vector<std::string>{"a.jpg"}) << "the oldest image, not the pages behind it";
    const std::vector<WebFileWriteFailure> failures = writes.finish();
    EXPECT_EQ(log.waited, (std::vector<std::string>{"a.jpg", "a.htm", "b.htm", "b.jpg"}));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].path, "/web/a.htm");
    EXPECT_EQ(failures[0].text, "An error occured making html file:\r\n/web/a.htm\r\n\r\n75: Path/File access error");
}

// A write that ends in another exception than the program's own errors (memory running out
// while the file was made) is told as a failed write, and the others still end.
TEST(WebFileWritesTest, AWriteThatThrowsSomethingElseIsToldAsAFailedWrite) {
    LoggedWrites log;
    WebFileWrites writes(4);
    // This exception carries no error number of the program's own; it is told under 57 with its
    // own text.
    writes.add(
        "/web/a.htm", [] { throw std::runtime_error("out of room"); }, WrittenFile::page);
    writes.add("/web/b.jpg", log.write("b.jpg"));
    std::vector<WebFileWriteFailure> failures;
    ASSERT_NO_THROW(failures = writes.finish());
    EXPECT_EQ(log.waited, std::vector<std::string>{"b.jpg"});
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].text, "An error occured making html file:\r\n/web/a.htm\r\n\r\n57: out of room");
}

// Regression: on a full disk a page was written that pointed at its images that had failed. A
// page begins only once the images it shows have been written, and not at all when one failed.
TEST(WebFileWritesTest, APageIsBegunOnlyAfterItsImagesAndOnlyWhenAllWereWritten) {
    LoggedWrites log;
    WebFileWrites writes(4);
    std::vector<std::string> begun;
    // A page has two stages: calling this function begins it and returns the function that waits
    // for it. `begun` records the first stage and the log the second.
    auto page = [&](const std::string& path) {
        return [&begun, &log, path] {
            begun.push_back(path);
            return log.write(path);
        };
    };
    writes.add("/web/a.jpg", log.write("/web/a.jpg"));
    writes.add("/web/a_GTR.jpg", log.write("/web/a_GTR.jpg"));
    writes.addPage("/web/a.htm", {"/web/a.jpg", "/web/a_GTR.jpg"}, page("/web/a.htm"));
    writes.add("/web/b.jpg", log.write("/web/b.jpg", true));
    writes.add("/web/b_GTR.jpg", log.write("/web/b_GTR.jpg"));
    writes.addPage("/web/b.htm", {"/web/b.jpg", "/web/b_GTR.jpg"}, page("/web/b.htm"));
    EXPECT_TRUE(begun.empty()) << "a page waits for its turn";
    const std::vector<WebFileWriteFailure> failures = writes.finish();
    EXPECT_EQ(begun, std::vector<std::string>{"/web/a.htm"});
    // b.htm is missing, as it was never begun, while a.htm comes straight after its images.
    EXPECT_EQ(log.waited,
              (std::vector<std::string>{"/web/a.jpg", "/web/a_GTR.jpg", "/web/a.htm", "/web/b.jpg", "/web/b_GTR.jpg"}));
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].path, "/web/b.jpg");
    EXPECT_EQ(failures[1].path, "/web/b.htm");
    EXPECT_EQ(failures[1].text,
              "Unable to make HTML file:\r\n/web/b.htm\r\n\r\nAn image it shows could not be written.");
    // Once its image is written again, the page is written too.
    writes.add("/web/b.jpg", log.write("/web/b.jpg"));
    // Only b.jpg is written again. b_GTR.jpg succeeded the first time, and that still counts.
    writes.addPage("/web/b.htm", {"/web/b.jpg", "/web/b_GTR.jpg"}, page("/web/b.htm"));
    // The answer has to come from the new write, not from the earlier failure of the same path.
    EXPECT_TRUE(writes.written({"/web/b.jpg"}));
    EXPECT_TRUE(writes.finish().empty());
    EXPECT_EQ(begun.back(), "/web/b.htm");
}

TEST(WebFileWritesTest, WhatIsPendingIsWaitedForWhenTheWritesGo) {
    LoggedWrites log;
    {
        // The block ends without finish(), so the destructor does the waiting. The failure of
        // a.jpg must neither escape from it nor keep b.jpg from being waited for.
        WebFileWrites writes(4);
        writes.add("a.jpg", log.write("a.jpg", true));
        writes.add("b.jpg", log.write("b.jpg"));
    }
    EXPECT_EQ(log.waited, (std::vector<std::string>{"a.jpg", "b.jpg"}));
}

TEST(WebFileWritesTest, AtLeastOneWriteIsKeptGoing) {
    EXPECT_GE(DefaultPendingFileWrites(), 1u);
    EXPECT_LE(DefaultPendingFileWrites(), 3u);
    LoggedWrites log;
    // A limit of 0 acts as 1: the first write stays pending and the second makes the queue wait
    // for it.
    WebFileWrites writes(0);
    writes.add("a.jpg", log.write("a.jpg"));
    EXPECT_TRUE(log.waited.empty());
    writes.add("b.jpg", log.write("b.jpg"));
    EXPECT_EQ(log.waited, std::vector<std::string>{"a.jpg"});
}

}  // namespace
}  // namespace vg::testing
