/*
 * Creates real temporary files to check their names, their folder and the order of fallbacks, and
 * reads sample user-dirs texts for the documents folder.
 */
#include "platform/shell/temp_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/platform/shell/shell_test_folder.h"

namespace vg {
namespace {

TEST(MakeUniqueTempFile, TwoCallsGiveTwoEmptyFilesWithThePrefix) {
    std::optional<std::string> a = MakeUniqueTempFile("vgu");
    std::optional<std::string> b = MakeUniqueTempFile("vgu");
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    for (const std::string& p : {*a, *b}) {
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for the prefix.
        EXPECT_EQ(std::filesystem::path(p).filename().string().rfind("vgu", 0), 0u) << p;
        EXPECT_EQ(std::filesystem::path(p).parent_path().string(), TempFolder());
        EXPECT_EQ(std::filesystem::file_size(p), 0u);
        std::filesystem::remove(p);
    }
}

TEST(MakeUniqueTempFile, FallsBackToTheNextFolderThatWorks) {
    testing::TestFolder folder;
    // The first folder was never created, so making a file there fails and the second one is used.
    // With no folder left to try, the result is empty.
    std::optional<std::string> made = MakeUniqueTempFileIn({folder / "missing", folder.path()}, "vgr");
    ASSERT_TRUE(made);
    EXPECT_EQ(std::filesystem::path(*made).parent_path().string(), folder.path());
    EXPECT_FALSE(MakeUniqueTempFileIn({folder / "missing"}, "vgr").has_value());
}

TEST(DocumentsFolder, ReadsTheUserDirsFile) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", "/home/u/Dokumente"},
        {"XDG_DOCUMENTS_DIR=\"/data/docs/\"\r\n", "/data/docs"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", ""},  // the home folder itself means "not set"
        {"XDG_DOCUMENTS_DIR=relative\n", ""},
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", ""},
    };
    // $HOME is replaced by the home folder passed in, so "$HOME/Dokumente" gives
    // "/home/u/Dokumente". A closing slash and a carriage return are dropped, and a relative path
    // counts as not set.
    for (const Case& c : cases) EXPECT_EQ(DocumentsFolderFromUserDirs(c.text, "/home/u"), c.expected) << c.text;
}

TEST(UserInfo, GivesTheUserNameAndAFolderUnderHome) {
    EXPECT_FALSE(CurrentUserName().empty());
    if (!HomeFolder().empty()) {
        EXPECT_FALSE(GetMyDocumentsFolder().empty());
    }
}

}  // namespace
}  // namespace vg
