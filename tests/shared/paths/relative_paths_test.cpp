// Relative paths: the chart files' own cases (drive letters, "/" in web links) and the
// native paths of this system.
#include "shared/paths/relative_paths.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

struct PathCase {
    const char* folder;
    const char* file;
    const char* relative;
};

// Each row: MakeRelativePath(folder, file) gives relative.
const PathCase kRelative[] = {
    // Windows form, as old chart files hold them.
    {"C:\\Charts\\", "c:\\charts\\data\\x.vgc", "data\\x.vgc"},  // case ignored, the file keeps its letters
    {"C:\\Charts\\2004", "C:\\Charts\\Data\\x.xls", "..\\Data\\x.xls"},
    {"C:\\Chart\\", "C:\\Charts\\x.vgc", "..\\Charts\\x.vgc"},  // the shared part ends at a shared "\"
    {"C:\\Charts\\", "D:\\x.vgc", "D:\\x.vgc"},                 // another drive
    {"C:\\Charts\\", "x.vgc", "x.vgc"},                         // not absolute
    {"Charts", "C:\\x.vgc", "C:\\x.vgc"},
    {"C:/Charts/2004/", "C:/Charts/Data/page.htm", "../Data/page.htm"},  // keeps "/"
    {"C:\\Charts\\", "C:\\Charts\\", ""},
    {"\\\\server\\share\\charts", "\\\\server\\share\\data\\x.xls", "..\\data\\x.xls"},
    // Native paths: exact comparison, the stored form with "\".
    {"/home/u/charts", "/home/u/data/x.xls", "..\\data\\x.xls"},
    {"/home/u/charts/", "/home/u/charts/2004/x.vgc", "2004\\x.vgc"},
    {"/home/u/charts/", "/home/u/charts/", ""},
    {"/home/u/chart", "/home/u/charts/x.vgc", "..\\charts\\x.vgc"},
    {"/home/u/Charts", "/home/u/charts/x.vgc", "..\\charts\\x.vgc"},  // another folder on this system
    {"/home/u/charts", "/srv/data/x.xls", "..\\..\\..\\srv\\data\\x.xls"},
    {"/home/u/charts", "data/x.xls", "data/x.xls"},  // not absolute: unchanged
    {"/home/u/charts", "C:\\Data\\x.xls", "C:\\Data\\x.xls"},
    {"C:\\Charts", "/home/u/x.vgc", "/home/u/x.vgc"},
};

TEST(RelativePaths, MakeRelativePathTable) {
    for (const PathCase& c : kRelative)
        EXPECT_EQ(MakeRelativePath(c.folder, c.file), c.relative) << "folder " << c.folder << ", file " << c.file;
}

// Each row: MakeAbsolutePath(folder, path) gives absolute.
const PathCase kAbsolute[] = {
    {"C:\\Charts\\2004", "..\\Data\\x.xls", "C:\\Charts\\Data\\x.xls"},
    {"C:\\Charts", "..\\..\\x.vgc", "C:\\x.vgc"},  // more levels than the folder has: its root
    {"C:\\Charts\\", "data\\x.vgc", "C:\\Charts\\data\\x.vgc"},
    {"", "x.vgc", "\\x.vgc"},
    {"C:/Charts/2004/", "../Data/page.htm", "C:/Charts/Data/page.htm"},
    {"C:/Charts", "../../x.htm", "x.htm"},  // with "/" and too few levels nothing of the folder stays
    {"\\\\server\\share", "..\\..\\..\\..\\x.vgc", "\\\\server\\x.vgc"},  // a server's root
    {"C:\\Charts", "D:\\x.vgc", "D:\\x.vgc"},
    // Native folders: the stored form resolves to a native path.
    {"/home/u/charts", "..\\data\\x.xls", "/home/u/data/x.xls"},
    {"/home/u/charts/", "2004\\x.vgc", "/home/u/charts/2004/x.vgc"},
    {"/home/u/charts", "../img/a.jpg", "/home/u/img/a.jpg"},
    {"/charts", "..\\..\\x.vgc", "/x.vgc"},
    {"/", "..\\x.vgc", "/x.vgc"},
    {"/", "x.vgc", "/x.vgc"},
    {"/home/u/charts", "/srv/x.xls", "/srv/x.xls"},
    // A Windows absolute path from an old file is kept, so it names no file here.
    {"/home/u/charts", "C:\\Data\\x.xls", "C:\\Data\\x.xls"},
    {"/home/u/charts", "\\\\server\\share\\x.xls", "\\\\server\\share\\x.xls"},
};

TEST(RelativePaths, MakeAbsolutePathTable) {
    for (const PathCase& c : kAbsolute)
        EXPECT_EQ(MakeAbsolutePath(c.folder, c.file), c.relative) << "folder " << c.folder << ", path " << c.file;
}

TEST(RelativePaths, NativePathsComeBackAfterTheRoundTrip) {
    const char* folders[] = {"/home/u/charts", "/home/u/charts/", "/a", "/home/u/chart"};
    const char* files[] = {"/home/u/data/x.xls", "/home/u/charts/x.vgc", "/home/u/charts/sub/y.vgc", "/x",
                           "/home/u/charts.old/z.vgc"};
    for (const char* folder : folders) {
        for (const char* file : files) {
            std::string stored = MakeRelativePath(folder, file);
            EXPECT_FALSE(HasForwardSlash(stored)) << stored;
            EXPECT_EQ(MakeAbsolutePath(folder, stored), file) << "folder " << folder << ", stored " << stored;
        }
    }
    // A chart folder and a data folder side by side, both ways.
    EXPECT_EQ(MakeRelativePath("/home/u/charts", "/home/u/data/x.xls"), "..\\data\\x.xls");
    EXPECT_EQ(MakeAbsolutePath("/home/u/charts", "..\\data\\x.xls"), "/home/u/data/x.xls");
}

// A native name with ":", a backslash or a trailing ".." was stored relative and resolved elsewhere.
TEST(RelativePaths, NativeNamesTheStoredFormCannotHoldStayAbsolute) {
    const char* folder = "/home/u/charts";
    const char* files[] = {"/home/u/charts/run 10:30.csv", "/home/u/charts/a\\b.xls", "/home/u/charts/old../x.vgc",
                           "/home/u/data:2004/x.xls"};
    for (const char* file : files) {
        EXPECT_EQ(MakeRelativePath(folder, file), file) << file;
        EXPECT_EQ(MakeAbsolutePath(folder, MakeRelativePath(folder, file)), file) << file;
    }
    // Names that merely look alike are still stored relative.
    EXPECT_EQ(MakeRelativePath(folder, "/home/u/charts/..x/y.vgc"), "..x\\y.vgc");
    EXPECT_EQ(MakeRelativePath(folder, "/home/u/charts/a.b/c.vgc"), "a.b\\c.vgc");
}

TEST(RelativePaths, PartsOfAPath) {
    EXPECT_EQ(GetFolderPart("C:\\Charts\\x.vgc"), "C:\\Charts\\");
    EXPECT_EQ(GetFolderPart("x.vgc"), "x.vgc");
    EXPECT_EQ(GetFolderPart("C:x.vgc"), "C:x.vgc");
    EXPECT_EQ(GetFolderPart("http://host/web/page.htm"), "http://host/web/");
    EXPECT_EQ(GetFolderPart("/home/u/x.vgc"), "/home/u/");

    EXPECT_EQ(PathWithoutFileName("C:\\Charts\\x.vgc"), "C:\\Charts\\");
    EXPECT_EQ(PathWithoutFileName("C:/Charts/x.vgc"), "C:/Charts/x.vgc");  // "/" is no separator here
    EXPECT_EQ(PathWithoutFileName("/home/u/x.vgc"), "/home/u/");           // but it is in a native path

    EXPECT_EQ(GetFileNamePart("C:x.vgc"), "x.vgc");
    EXPECT_EQ(GetFileNamePart("C:\\Charts\\x.vgc"), "x.vgc");
    EXPECT_EQ(GetFileNamePart("../web/p.htm"), "p.htm");
    EXPECT_EQ(GetFileNamePart("x.vgc"), "x.vgc");
    EXPECT_EQ(GetFileNamePart("/home/u/run 10:30.vgc"), "run 10:30.vgc");  // ":" belongs to the name
}

TEST(RelativePaths, AbsoluteTestAndSeparators) {
    struct {
        const char* path;
        bool absolute;
    } cases[] = {{"C:\\x", true},      {"C:x", true},          {"\\\\server\\x", true},
                 {"//server/x", true}, {"\\Charts\\x", false}, {"x.vgc", false},
                 {"..\\x", false},     {"/home/u", true},      {"/", true},
                 {"", false},          {"http://host/x", true}};
    for (const auto& c : cases) EXPECT_EQ(IsAbsolutePath(c.path), c.absolute) << c.path;

    EXPECT_TRUE(HasForwardSlash("a/b"));
    EXPECT_FALSE(HasForwardSlash("a\\b"));
    EXPECT_EQ(ToForwardSlashes("..\\a\\b/c"), "../a/b/c");
    EXPECT_EQ(ToBackslashes("../a/b\\c"), "..\\a\\b\\c");
}

}  // namespace
}  // namespace vg
