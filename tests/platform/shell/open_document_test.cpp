#include "platform/shell/open_document.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/shell/program_start.h"
#include "tests/platform/shell/shell_test_folder.h"
#include "tests/support/stand_in_opener.h"

namespace vg {
namespace {

TEST(OpenDocument, ChecksTheLocalPathBeforeHandingItOn) {
    testing::TestFolder folder;
    std::ofstream(folder / "guide.pdf") << "x";
    std::string handed;
    auto opener = [&](const std::string& p) {
        handed = p;
        return true;
    };
    EXPECT_EQ(OpenDocument(folder / "guide.pdf", opener), kShellOpened);
    EXPECT_EQ(handed, folder / "guide.pdf");
    EXPECT_EQ(OpenDocument(folder / "missing.pdf", opener), 2);
    EXPECT_EQ(OpenDocument(folder / "no folder/missing.pdf", opener), 3);
    EXPECT_EQ(OpenDocument("https://example.invalid/page", opener), kShellOpened);
    EXPECT_EQ(OpenDocument(folder / "guide.pdf", [](const std::string&) { return false; }), 31);
}

TEST(OpenDocument, FailureTexts) {
    EXPECT_EQ(ShellErrorText(31), "No association for file extension");
    EXPECT_EQ(ShellErrorText(2), "File not found");
    EXPECT_EQ(ShellErrorText(0), "Unknown error");
    EXPECT_EQ(ShellErrorText(4), "Unknown error");
    EXPECT_EQ(OpenFailureMessage("/x/a.pdf", 3),
              "I was unable to open\r\n\r\n/x/a.pdf\r\n\r\nThe error message is: Path not found");
}

// What a failed opener says: that nothing could open the document, its path, and the opener's own
// last words; an opener that ended well says nothing.
TEST(OpenerEndMessage, NamesTheDocumentAndWhatTheOpenerSaidLast) {
    EXPECT_EQ(OpenerEndMessage("/x/Guide.html", 0, "a warning\n"), "");
    EXPECT_EQ(OpenerEndMessage("/x/Guide.html", 3, "a warning\nxdg-open: no method available for opening\n\n"),
              "I was unable to open\r\n\r\n/x/Guide.html\r\n\r\nThe error message is: No program could open it.\r\n"
              "xdg-open: no method available for opening");
    EXPECT_EQ(OpenerEndMessage("/x/Guide.html", -1, ""),
              "I was unable to open\r\n\r\n/x/Guide.html\r\n\r\nThe error message is: No program could open it.");
}

// Regression: the desktop's opener was counted as having opened the document once it started; its
// failure went only to the error stream. With a watch installed, the opener is handed to it, and
// its end tells how it went; without one it runs by itself, as before.
TEST(OpenWithDesktop, HandsTheStartedOpenerToTheWatch) {
    testing::TestFolder folder;
    const std::string document = folder / "Guide.html";
    std::ofstream(document) << "<html></html>";
    const testing::StandInOpener opener(folder.path());
    std::optional<WatchedProgram> watched;
    std::string watchedPath;
    const OpenerWatch before = SetOpenerWatch([&](const WatchedProgram& program, const std::string& path) {
        watched = program;
        watchedPath = path;
    });
    EXPECT_EQ(OpenDocument(document, OpenWithDesktop), kShellOpened);
    SetOpenerWatch(before);
    ASSERT_TRUE(watched.has_value());
    EXPECT_EQ(watchedPath, document);
    EXPECT_TRUE(ProgramEndNotice(*watched).Wait(20));
    EXPECT_FALSE(CheckWatchedProgram(*watched));
    EXPECT_EQ(watched->exitCode, testing::StandInOpener::kNoMethod);
    EXPECT_EQ(TakeWatchedProgramErrors(*watched, 4096),
              "xdg-open: no method available for opening '" + document + "'\n");

    // No watch: the opener is started all the same, and nobody waits for it.
    EXPECT_TRUE(OpenWithDesktop(document));
    for (int i = 0; i < 2000 && opener.opened().size() < 2; ++i) usleep(1000);
    EXPECT_EQ(opener.opened(), (std::vector<std::string>{document, document}));
}

}  // namespace
}  // namespace vg
