#include "platform/shell/file_association.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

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

// The user's MIME database is made again beside the program's work (the program itself reads the
// package it wrote, not the database), and the process waits for it as it ends: nothing is left
// writing in the user's folders once the program has gone.
TEST_F(FileAssociationTest, TheDatabaseIsRefreshedBesideTheWorkAndTheProcessEndsAfterIt) {
    // A stand-in for update-mime-database, first on PATH, that takes its time and then leaves a mark.
    const std::string bin = folder / "bin";
    writeFile(bin + "/update-mime-database",
              "#!/bin/sh\nsleep 0.4\necho \"$1\" > \"" + std::string(folder / "refreshed") + "\"\n");
    std::filesystem::permissions(bin + "/update-mime-database", std::filesystem::perms::owner_all);
    const std::string path = bin + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "");
    places.refreshDatabases = true;
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::setenv("PATH", path.c_str(), 1);
        const auto start = std::chrono::steady_clock::now();
        const bool written = WriteFileAssociation("vgc", places).empty();
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        const char answer = !written ? 'f' : took.count() < 300 ? 'y' : 'w';
        (void)!::write(report[1], &answer, 1);
        // Ends as the program does: the process's own end waits for the refresh.
        std::exit(0);
    }
    ::close(report[1]);
    char answer = 0;
    ASSERT_EQ(::read(report[0], &answer, 1), 1);
    ::close(report[0]);
    EXPECT_EQ(answer, 'y') << "f: the association was not written; w: writing it waited for the database";
    EXPECT_FALSE(std::filesystem::exists(folder / "refreshed"))
        << "the refresh had not ended when the writing returned";
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::ifstream mark(folder / "refreshed");
    std::string refreshed;
    std::getline(mark, refreshed);
    EXPECT_EQ(refreshed, std::string(folder / "data/mime"));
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

// The failed step is named, and, where asked, what could not be written and why.
TEST_F(FileAssociationTest, AFolderThatCannotBeMadeNamesTheFailedStepAndWhy) {
    writeFile(folder / "data", "a file where the folder should be");
    EXPECT_EQ(WriteFileAssociation("vgc", places), "Create mime folder");
    std::string why;
    EXPECT_EQ(WriteFileAssociation("vgc", places, &why), "Create mime folder");
    EXPECT_EQ(why, folder / "data/mime: Not a directory");
    // Regression: a settings folder that could not be written gave only "(Make Open default)".
    std::filesystem::remove(folder / "data");
    writeFile(folder / "config", "a file where the folder should be");
    EXPECT_EQ(WriteFileAssociation("vgc", places, &why), "Make Open default");
    EXPECT_EQ(why, folder / "config: Not a directory");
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

// What a package install leaves: the type in the system's MIME database, the package's entry
// naming the program without a folder, and the program in a folder of PATH.
class InstalledPackageTest : public FileAssociationTest {
protected:
    void SetUp() override {
        FileAssociationTest::SetUp();
        places.configDirs = {folder / "xdg"};
        places.programFolders = {folder / "elsewhere", folder / "usr/bin"};
        places.programPath = program(folder / "usr/bin/varigram");
        writeFile(folder / "system/mime/globs2", "# by update-mime-database\n50:application/x-varigram-spc:*.vgc\n");
        writeFile(folder / "system/applications/varigram.desktop",
                  "[Desktop Entry]\nType=Application\nName=Varigram\nExec=varigram %f\n"
                  "MimeType=application/x-varigram-spc;\n");
    }
    std::string program(const std::string& path) {
        writeFile(path, "#!/bin/sh\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path;
    }
};

// Regression: the first start after an install asked whether "another version" should give way:
// the user's mimeapps.list named no default, and the package's entry, which names the program as
// found on PATH, was never taken for this program's.
TEST_F(InstalledPackageTest, ThePackagesOwnEntryOpeningTheTypeIsThisProgram) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int code;
    };
    const std::string defaultIs = "[Default Applications]\napplication/x-varigram-spc=";
    const Case cases[] = {
        {"a fresh home, no mimeapps.list and no cache", [] {}, -1},
        {"the desktop's cache lists the entry",
         [&] {
             writeFile(folder / "system/applications/mimeinfo.cache",
                       "[MIME Cache]\napplication/x-varigram-spc=varigram.desktop;\n");
         },
         -1},
        {"the user's mimeapps.list names the entry",
         [&] { writeFile(folder / "config/mimeapps.list", defaultIs + "varigram.desktop;\n"); }, -1},
        {"the system's mimeapps.list names it",
         [&] { writeFile(folder / "xdg/mimeapps.list", defaultIs + "varigram.desktop;\n"); }, -1},
        {"a default that is not installed is passed over",
         [&] { writeFile(folder / "config/mimeapps.list", defaultIs + "gone.desktop;varigram.desktop;\n"); }, -1},
        {"the program reached through a link",
         [&] {
             std::filesystem::create_directories(folder / "elsewhere");
             std::filesystem::create_symlink(places.programPath, folder / "elsewhere/varigram");
         },
         -1},
        {"another copy comes first on PATH", [&] { program(folder / "elsewhere/varigram"); }, 2},
        {"the user chose another program's entry",
         [&] {
             writeFile(folder / "data/applications/old.desktop", "[Desktop Entry]\nExec=/opt/old/varigram %f\n");
             writeFile(folder / "config/mimeapps.list", defaultIs + "old.desktop;\n");
         },
         2},
        {"the cache lists another program's entry first",
         [&] {
             writeFile(folder / "system/applications/old.desktop", "[Desktop Entry]\nExec=/opt/old/varigram %f\n");
             writeFile(folder / "system/applications/mimeinfo.cache",
                       "[MIME Cache]\napplication/x-varigram-spc=old.desktop;varigram.desktop;\n");
         },
         2},
        {"no entry opens the type", [&] { std::filesystem::remove(folder / "system/applications/varigram.desktop"); },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* sub : {"config", "xdg", "elsewhere", "data"}) std::filesystem::remove_all(folder / sub);
        std::filesystem::remove(folder / "system/applications/mimeinfo.cache");
        std::filesystem::remove(folder / "system/applications/old.desktop");
        SetUp();
        c.arrange();
        const AssociationCheck check = CheckFileAssociation("vgc", places);
        EXPECT_EQ(check.code, c.code);
        EXPECT_FALSE(check.unreadable);
    }
}

TEST(DesktopExecLine, QuotingRoundTrips) {
    for (std::string path : {"/usr/bin/varigram", "/opt/a b/varigram", "/opt/$x `y` \"z\" \\w/varigram"})
        EXPECT_EQ(FirstExecArgument(DesktopExecLine(path)), path) << DesktopExecLine(path);
}

}  // namespace
}  // namespace vg
