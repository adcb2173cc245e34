// Names made from external data stay plain file names inside the target folder and never take
// the name of a file that exists.
#include "varigram/multimake/logic/made_file_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/platform/shell/shell_test_folder.h"

namespace vg {
namespace {

namespace fs = std::filesystem;

TEST(PlainFileName, KeepsNoSeparatorsDotsOrControlCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"Line 4 Width", "Line 4 Width"},
        {"../../etc/passwd", "------etc-passwd"},
        {"a\\b:c", "a-b-c"},
        {"..", "--"},
        {"Tab\there\r\nnext", "Tabherenext"},
        {"  ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PlainFileName(c.first), c.second) << c.first;
}

class FolderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(folder_.empty()); }
    testing::TestFolder temporary_;
    std::string folder_ = temporary_.path();
};

TEST_F(FolderTest, FreeNamesCountOnPastFilesThatExist) {
    EXPECT_EQ(FreeFileName(folder_, "Width", ".Vgc"), folder_ + "/Width.Vgc");
    std::ofstream(folder_ + "/Width.Vgc") << "1";
    std::ofstream(folder_ + "/Width1.Vgc") << "2";
    EXPECT_EQ(FreeFileName(folder_, "Width", ".Vgc"), folder_ + "/Width2.Vgc");
    fs::create_directory(folder_ + "/Sub.Vgc");
    EXPECT_EQ(FreeFileName(folder_, "Sub", ".Vgc"), folder_ + "/Sub1.Vgc") << "a folder holds its name";
}

TEST_F(FolderTest, AReservedNameIsMadeAtOnceSoTheNextReservationPassesIt) {
    std::ofstream(folder_ + "/Width.Vgc") << "kept";
    const std::optional<std::string> first = ReserveFreeFileName(folder_, "Width", ".Vgc");
    ASSERT_EQ(first, folder_ + "/Width1.Vgc");
    EXPECT_TRUE(fs::is_regular_file(*first));
    EXPECT_EQ(fs::file_size(*first), 0u);
    // Nothing has been written under the first name yet; a second chart of the same name still
    // passes it, and the file that stood there first keeps its bytes.
    EXPECT_EQ(ReserveFreeFileName(folder_, "Width", ".Vgc"), folder_ + "/Width2.Vgc");
    EXPECT_EQ(fs::file_size(folder_ + "/Width.Vgc"), 4u);
    EXPECT_FALSE(ReserveFreeFileName(folder_, "../Width", ".Vgc"));
    EXPECT_FALSE(ReserveFreeFileName(folder_ + "/missing", "Width", ".Vgc")) << "a folder that is not there";
}

TEST_F(FolderTest, ANameThatWouldLeaveTheFolderIsRefused) {
    for (const char* stem : {"../out", "a/b", ".", ".."}) EXPECT_FALSE(FreeFileName(folder_, stem, "")) << stem;
    EXPECT_TRUE(IsDirectlyInsideFolder(folder_, folder_ + "/a.Vgc"));
    EXPECT_TRUE(IsDirectlyInsideFolder(folder_ + "/", folder_ + "/./a.Vgc"));
    EXPECT_FALSE(IsDirectlyInsideFolder(folder_, folder_ + "/../a.Vgc"));
    EXPECT_FALSE(IsDirectlyInsideFolder(folder_, folder_ + "/sub/a.Vgc"));
    // A folder link inside the folder leads elsewhere.
    fs::create_directory_symlink("/tmp", folder_ + "/elsewhere");
    EXPECT_FALSE(IsDirectlyInsideFolder(folder_, folder_ + "/elsewhere/a.Vgc"));
}

}  // namespace
}  // namespace vg
