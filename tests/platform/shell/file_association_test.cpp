#include "platform/shell/file_association.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/platform/shell/shell_test_folder.h"

namespace vg {
namespace {

class FileAssociationTest : public ::testing::Test {
protected:
    void SetUp() override {
        places.dataHome = folder / "data";
        places.configHome = folder / "config";
        places.dataDirs = {folder / "system"};
        places.programPath = "/opt/vari gram/bin/varigram";
        places.refreshDatabases = false;
    }
    void writeFile(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path) << text;
    }
    testing::TestFolder folder;
    AssociationPlaces places;
};

TEST_F(FileAssociationTest, AnExtensionNobodyClaimsIsNotSet) { EXPECT_EQ(CheckFileAssociation("vgc", places).code, 0); }

TEST_F(FileAssociationTest, AfterWritingTheExtensionOpensWithThisProgramWithOrWithoutTheDot) {
    ASSERT_EQ(WriteFileAssociation("Vgc", places), "");
    EXPECT_EQ(CheckFileAssociation("vgc", places).code, -1);
    EXPECT_EQ(CheckFileAssociation(".vgc", places).code, -1);
    std::ifstream entry(folder / "data/applications/varigram.desktop");
    std::string text((std::istreambuf_iterator<char>(entry)), {});
    EXPECT_NE(text.find("Exec=\"/opt/vari gram/bin/varigram\" %f\n"), std::string::npos) << text;
    EXPECT_NE(text.find("MimeType=application/x-varigram-spc;"), std::string::npos);
}

TEST_F(FileAssociationTest, TheTypeOpeningWithAnotherCopyGivesTwo) {
    ASSERT_EQ(WriteFileAssociation("vgc", places), "");
    AssociationPlaces other = places;
    other.programPath = "/usr/bin/varigram";
    EXPECT_EQ(CheckFileAssociation("vgc", other).code, 2);
    // Paths are compared exactly: another letter case is another program here.
    other.programPath = "/opt/Vari gram/bin/varigram";
    EXPECT_EQ(CheckFileAssociation("vgc", other).code, 2);
}

TEST_F(FileAssociationTest, AnExtensionOfAnotherTypeGivesOne) {
    writeFile(folder / "system/mime/globs2", "# comment\n50:text/x-other:*.vgc\n50:text/plain:*.txt\n");
    EXPECT_EQ(CheckFileAssociation("VGC", places).code, 1);
    EXPECT_EQ(CheckFileAssociation("txt", places).code, 1);
    EXPECT_EQ(CheckFileAssociation("spc", places).code, 0);
    // This program's own type, once written, comes before the system's claim.
    ASSERT_EQ(WriteFileAssociation("vgc", places), "");
    EXPECT_EQ(CheckFileAssociation("vgc", places).code, -1);
}

TEST_F(FileAssociationTest, AnUnreadableTypeFileIsReported) {
    std::filesystem::create_directories(folder / "data/mime/packages/varigram-vgc.xml");
    AssociationCheck check = CheckFileAssociation("vgc", places);
    EXPECT_EQ(check.code, 0);
    EXPECT_TRUE(check.unreadable);
}

TEST_F(FileAssociationTest, TheDefaultChoiceKeepsTheUsersOtherChoices) {
    writeFile(folder / "config/mimeapps.list",
              "[Added Associations]\ntext/plain=gedit.desktop;\n[Default Applications]\n"
              "application/x-varigram-spc=other.desktop;\nimage/png=eog.desktop;\n");
    ASSERT_EQ(WriteFileAssociation("vgc", places), "");
    std::ifstream list(folder / "config/mimeapps.list");
    std::string text((std::istreambuf_iterator<char>(list)), {});
    EXPECT_EQ(text,
              "[Added Associations]\ntext/plain=gedit.desktop;\n[Default Applications]\n"
              "application/x-varigram-spc=varigram.desktop;\nimage/png=eog.desktop;\n");
}

TEST_F(FileAssociationTest, AFolderThatCannotBeMadeNamesTheFailedStep) {
    writeFile(folder / "data", "a file where the folder should be");
    EXPECT_EQ(WriteFileAssociation("vgc", places), "Create mime folder");
}

// The program that opens another program's files: the type must claim the extension, and the
// user's default choice comes before the system's.
TEST_F(FileAssociationTest, TheProgramOpeningAFileTypeIsTheDefaultEntrysProgram) {
    const std::string type = "application/x-board";
    EXPECT_EQ(ProgramOpeningFileType(".Tly", type, places), "") << "nothing registered";
    writeFile(folder / "system/mime/globs2", "50:application/x-board:*.tly\n");
    EXPECT_EQ(ProgramOpeningFileType(".Tly", type, places), "") << "no entry opens the type";
    writeFile(folder / "system/applications/board.desktop",
              "[Desktop Entry]\nName=Board\nExec=\"/opt/the board/board\" %f\n");
    writeFile(folder / "system/applications/mimeapps.list",
              "[Default Applications]\napplication/x-board=board.desktop;\n");
    EXPECT_EQ(ProgramOpeningFileType("Tly", type, places), "/opt/the board/board");
    writeFile(folder / "data/applications/mine.desktop", "[Desktop Entry]\nExec=/usr/bin/myboard %f\n");
    writeFile(folder / "config/mimeapps.list", "[Default Applications]\napplication/x-board=mine.desktop;\n");
    EXPECT_EQ(ProgramOpeningFileType(".tly", type, places), "/usr/bin/myboard");
    EXPECT_EQ(ProgramOpeningFileType(".tly", "application/x-other", places), "") << "another type claims it";
}

TEST(DesktopExecLine, QuotingRoundTrips) {
    for (std::string path : {"/usr/bin/varigram", "/opt/a b/varigram", "/opt/$x `y` \"z\" \\w/varigram"})
        EXPECT_EQ(FirstExecArgument(DesktopExecLine(path)), path) << DesktopExecLine(path);
}

}  // namespace
}  // namespace vg
