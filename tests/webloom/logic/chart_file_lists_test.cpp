/*
 * Checks how typed name lists and folder searches become lists of chart file paths. The splitting
 * and pattern tests run over plain strings, while the tests on ChartFolder make real files in a
 * temporary folder that is new for each test. Results are compared as whole vectors, so their
 * order is tested along with their content.
 */
#include "webloom/logic/chart_file_lists.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace vg {
namespace {

namespace fs = std::filesystem;

class ChartFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vgloomXXXXXX").string();
        // mkdtemp writes the folder's final name over the six X's, so it needs the string's own
        // writable buffer; root then takes a copy.
        root = mkdtemp(pattern.data());
    }
    // remove_all deletes a symbolic link itself and does not follow it, so the looping link of one
    // test does no harm here.
    void TearDown() override { fs::remove_all(root); }
    void file(const std::string& name) {
        fs::create_directories(fs::path(root + "/" + name).parent_path());
        std::ofstream(root + "/" + name) << "x";
    }
    std::vector<std::string> relative(const std::vector<std::string>& paths) {
        std::vector<std::string> out;
        // The extra 1 drops the slash after root. A path equal to root would make substr throw, so
        // root itself must not be passed in.
        for (const std::string& p : paths) out.push_back(p.substr(root.size() + 1));
        return out;
    }
    std::string root;
};

TEST(ListItems, ItemsEndAtATabACarriageReturnOrALineFeed) {
    struct Case {
        const char* list;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"1\r\n2", {"1", "2"}},
        {"1\r\n2\r\n", {"1", "2"}},  // the separator after the last item gives no empty
                                     // item
        {"1\n2\n", {"1", "2"}},      // as a text box on this system gives it
        {"a\tb\t", {"a", "b"}},
        {"1\r\r\n2", {"1", "", "2"}},  // a line feed goes with the carriage return right
                                       // before it only
        {"1\n\n2", {"1", "", "2"}},
        {"only", {"only"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ListItems(c.list), c.items) << c.list;
}

TEST_F(ChartFolder, TypedNamesGiveTheirFilesInTheOrderTypedWhetherTheyExistOrNot) {
    file("A2.vgc");
    EXPECT_EQ(TypedChartFiles(root, "A", ".vgc", "1\n2"),
              (std::vector<std::string>{root + "/A1.vgc", root + "/A2.vgc"}));
    // A slash already at the folder's end is not doubled, and blanks and quotes inside a name stay
    // as typed.
    EXPECT_EQ(TypedChartFiles(root + "/", "", "", "x y\n\"q\""),
              (std::vector<std::string>{root + "/x y", root + "/\"q\""}));
    // Only the first item counts: A1.vgc is missing although A2.vgc exists, and turning the list
    // round gives the opposite answer.
    EXPECT_EQ(SampleText(root, "A", ".vgc", "1\n2"), "Sample: \nA1.vgc\n\nFile does not exist");
    EXPECT_EQ(SampleText(root, "A", ".vgc", "2\n1"), "Sample: \nA2.vgc\n\nFile exists");
    // A blank name is never looked for, and a folder is no file.
    fs::create_directory(root + "/dir.vgc");
    EXPECT_EQ(SampleText(root, "dir", ".vgc", ""), "Sample: \ndir.vgc\n\nFile does not exist");
    bool asked = false;
    // The lambda sets the flag and answers true, so a lookup would show both in the text and in
    // asked.
    EXPECT_EQ(SampleText(root, " ", "", "", [&](const std::string&) { return asked = true; }),
              "Sample: \n \n\nFile does not exist");
    EXPECT_FALSE(asked);
}

TEST(MatchesFilePatterns, AnyPatternOfTheListMatchesWithoutRegardToLetterCase) {
    struct Case {
        const char* name;
        bool matches;
    };
    const Case cases[] = {{"a.vgc", true}, {"B.VGC", true}, {"c.Spc", true},   {"d.vgc.bak", false},
                          {".vgc", true},  {"vgc", false},  {"e.vgcx", false}, {"f.txt", false}};
    for (const Case& c : cases) EXPECT_EQ(MatchesFilePatterns(c.name, kChartFilePatterns), c.matches) << c.name;
    EXPECT_TRUE(MatchesFilePatterns("Line 4.vgc", "Line ?.vgc"));
    EXPECT_FALSE(MatchesFilePatterns("Line 42.vgc", "Line ?.vgc"));
    // A star in the name is an ordinary character; the pattern's star covers "*b*" here.
    EXPECT_TRUE(MatchesFilePatterns("a*b*c", "a*c"));
}

TEST_F(ChartFolder, TheSearchWalksFoldersBreadthFirstInNameOrder) {
    for (const char* name :
         {"b.vgc", "A.SPC", "c.txt", "sub2/z.vgc", "Sub1/y.vgc", "Sub1/deeper/x.vgc", ".hidden/h.vgc", ".h.vgc"})
        file(name);
    EXPECT_EQ(relative(SearchThisAndSubFolders(root, kChartFilePatterns, false, false)),
              (std::vector<std::string>{"A.SPC", "b.vgc"}));
    // Sub1/deeper/x.vgc comes after sub2/z.vgc because a whole level is finished before the next;
    // a depth-first walk would swap them. Hidden files and folders stay out.
    EXPECT_EQ(relative(SearchThisAndSubFolders(root + "/", kChartFilePatterns, true, false)),
              (std::vector<std::string>{"A.SPC", "b.vgc", "Sub1/y.vgc", "sub2/z.vgc", "Sub1/deeper/x.vgc"}));
    const std::vector<std::string> folders = SearchThisAndSubFolders(root, kChartFilePatterns, true, true);
    // Stops the test before folders[0] and begin() + 1 could reach past a shorter list.
    ASSERT_EQ(folders.size(), 4u);
    EXPECT_EQ(folders[0], root);
    EXPECT_EQ(relative({folders.begin() + 1, folders.end()}),
              (std::vector<std::string>{"Sub1", "sub2", "Sub1/deeper"}));
}

// Regression: a link back to a folder above made the walk go round for ever.
TEST_F(ChartFolder, ALinkToAFolderIsNotWalked) {
    file("sub/a.vgc");
    fs::create_directory_symlink(root, root + "/sub/loop");
    // A link to a file is still listed, unlike the linked folder, which is not entered.
    fs::create_symlink(root + "/sub/a.vgc", root + "/linked.vgc");
    EXPECT_EQ(relative(SearchThisAndSubFolders(root, kChartFilePatterns, true, false)),
              (std::vector<std::string>{"linked.vgc", "sub/a.vgc"}));
}

TEST_F(ChartFolder, AFolderThatIsNotThereGivesNothing) {
    EXPECT_TRUE(SearchThisAndSubFolders(root + "/missing", kChartFilePatterns, true, false).empty());
    EXPECT_TRUE(SearchThisAndSubFolders(root, kChartFilePatterns, true, false).empty());
}

}  // namespace
}  // namespace vg
