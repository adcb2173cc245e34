// The recent-files list: order, de-duplication, trimming, the menu captions and the settings.
#include "varigram/files/recent_files.h"

#include <gtest/gtest.h>

#include "files_fixture.h"
#include "platform/settings/user_settings.h"

namespace vg::test {
namespace {

using Files = std::vector<std::string>;

// Adds names to the recent-files list and compares the order it gives back, newest first. The
// tests of order, names and captions use a local RecentFileList, while the last one works on the
// shared list, which LoadRecentFiles fills from the StartUp settings and SaveRecentFiles writes
// back. There the menu updater must be set before the load, because the load is counted too.
class RecentFilesTest : public FilesTest {};

TEST_F(RecentFilesTest, NewFilesPushTheOthersDownAndAKnownOneMovesToTheTop) {
    RecentFileList list;
    // Six names go into a list that holds five, so the oldest, A, drops out.
    for (const char* f : {"/c/A.vgc", "/c/B.vgc", "/c/C.vgc", "/c/D.vgc", "/c/E.vgc", "/c/F.vgc"}) list.add(f);
    EXPECT_EQ(list.files(), (Files{"/c/F.vgc", "/c/E.vgc", "/c/D.vgc", "/c/C.vgc", "/c/B.vgc"}));
    list.add("/c/C.vgc");
    EXPECT_EQ(list.files(), (Files{"/c/C.vgc", "/c/F.vgc", "/c/E.vgc", "/c/D.vgc", "/c/B.vgc"}));
    list.add("/c/B.vgc");  // the last entry moves up and nothing is lost
    EXPECT_EQ(list.files(), (Files{"/c/B.vgc", "/c/C.vgc", "/c/F.vgc", "/c/E.vgc", "/c/D.vgc"}));
}

TEST_F(RecentFilesTest, NamesAreTrimmedAndComparedAsTheFileSystemDoes) {
    RecentFileList list;
    list.add("  /c/Line.vgc  ");
    EXPECT_EQ(list.entry(1), "/c/Line.vgc");
    list.add("/c/line.vgc");  // another file on Linux
    EXPECT_EQ(list.files(), (Files{"/c/line.vgc", "/c/Line.vgc"}));
    list.add("/c/Line.vgc");
    EXPECT_EQ(list.files(), (Files{"/c/Line.vgc", "/c/line.vgc"}));

    // Windows names taken over from an older installation still fold letter case.
    list.add("C:\\Charts\\Old.vgc");
    // Counts as the same file as the line before, and the newer spelling replaces the older.
    list.add("c:\\charts\\OLD.VGC");
    EXPECT_EQ(list.files(), (Files{"c:\\charts\\OLD.VGC", "/c/Line.vgc", "/c/line.vgc"}));
}

TEST_F(RecentFilesTest, CaptionsShowFilesBelowTheDocumentsFolderFromItsOwnName) {
    RecentFileList list;
    EXPECT_TRUE(RecentFilesMenuCaptions(list, "/home/u/Documents").empty());  // items and separator hidden

    list.add("/srv/plant/Line 4.vgc");
    list.add("/home/u/Documents/press/P2.vgc");
    list.add("/home/u/documents/x.vgc");  // another folder: case counts
    // The folder is given with a trailing slash here, and the caption still starts from
    // "Documents".
    EXPECT_EQ(RecentFilesMenuCaptions(list, "/home/u/Documents/"),
              (Files{"&1 /home/u/documents/x.vgc", "&2 ../Documents/press/P2.vgc", "&3 /srv/plant/Line 4.vgc"}));
    EXPECT_EQ(RecentFilesMenuCaptions(list, ""),
              (Files{"&1 /home/u/documents/x.vgc", "&2 /home/u/Documents/press/P2.vgc", "&3 /srv/plant/Line 4.vgc"}));
}

TEST_F(RecentFilesTest, TheListComesFromAndGoesBackToTheStartUpKeysAndRebuildsTheMenu) {
    SaveSetting("Varigram", "StartUp", "RecentFile1", "/a.vgc");
    SaveSetting("Varigram", "StartUp", "RecentFile2", "/b.vgc");
    int rebuilt = 0;
    setRecentFilesMenuUpdater([&rebuilt] { ++rebuilt; });
    LoadRecentFiles();
    EXPECT_EQ(RecentFiles().files(), (Files{"/a.vgc", "/b.vgc"}));
    AddToRecentFiles("/c.vgc");
    // One rebuild comes from the load and one from the added file.
    EXPECT_EQ(rebuilt, 2);
    SaveRecentFiles();
    EXPECT_EQ(GetSetting("Varigram", "StartUp", "RecentFile1"), "/c.vgc");
    EXPECT_EQ(GetSetting("Varigram", "StartUp", "RecentFile3"), "/b.vgc");
    // The default "none" would come back for a missing key, so the empty text shows that the key
    // past the list's end was written empty.
    EXPECT_EQ(GetSetting("Varigram", "StartUp", "RecentFile4", "none"), "");
}

}  // namespace
}  // namespace vg::test
