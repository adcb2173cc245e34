#include "platform/shell/open_document.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/platform/shell/shell_test_folder.h"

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

}  // namespace
}  // namespace vg
