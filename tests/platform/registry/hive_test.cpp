// The hive's tree, its file text, and two hives on one file (as two processes see it).
#include "platform/registry/hive.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/platform/registry/temp_hives.h"
#include "tests/support/whole_file.h"

namespace vg {
namespace {

using vg::testing::ReadWholeFile;

// Binary mode keeps the line ends and odd bytes exactly as given. The stream closes on return, so
// the whole text is in the file before a hive reads it.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A string value is stored with its terminating NUL, so the data expected for "1" is two bytes
// long.
std::string str(std::string_view text) { return std::string(text) + '\0'; }

// The expected text shows the order: a parent's line comes before its children's, and each branch
// is finished before the next, so StartUp and Empty precede Machine although all hang below
// Software. An equals sign in a name is escaped because the first plain one ends the name, and a
// line feed because a value must stay on one line. A string's own NUL is not written, while the
// bytes of the other type all are.
TEST(HiveText, WritesTheDocumentedFormat) {
    HiveKey root;
    HiveKey& startUp = root.subKey("Software").subKey("Varigram").subKey("StartUp");
    startUp.setValue("SaveChanges", 1, str("Yes"));
    startUp.setValue("Odd=name", 1, str("50% off\nnext"));
    root.subKey("Software").subKey("Varigram").subKey("Empty");
    // The length is given because a string built from the literal alone would stop at the first
    // NUL and hold one byte instead of four.
    root.subKey("Software").subKey("Machine").setValue("Count", 4, std::string("\x05\0\0\0", 4));
    EXPECT_EQ(formatHive(root),
              "varigram-hive 1\n"
              "[Software]\n"
              "[Software\\Varigram]\n"
              "[Software\\Varigram\\StartUp]\n"
              "s SaveChanges=Yes\n"
              "s Odd%3Dname=50%25 off%0Anext\n"
              "[Software\\Varigram\\Empty]\n"
              "[Software\\Machine]\n"
              "4 Count=%05%00%00%00\n");
}

TEST(HiveText, EveryValueComesBackExactlyAndInOrder) {
    HiveKey root;
    // The root has no name and so no path of its own, yet a value set directly on it must survive
    // the round trip too.
    root.setValue("", 1, str("root default"));
    HiveKey& k = root.subKey("Ké y").subKey("Sub");
    k.setValue("z first", 1, str("ünïcode"));
    // Has the string type but no NUL at its end. A reader that simply added one to every string
    // would hand back one byte too many.
    k.setValue("a second", 1, "no terminating NUL");
    k.setValue("bytes", 3, std::string("\0%=\r\n\x7f\xff", 7));
    k.setValue("", 1, str(""));
    // The opposite case: one NUL is the terminator and the other is data, so taking off or adding
    // just one must still give back all four bytes.
    k.setValue("two nuls", 1, std::string("ab\0\0", 4));
    root.subKey("Ké y").subKey("Empty").subKey("Deeper");

    // Starts at a value no count can have, so the 0 below proves that parseHive sets it even when
    // nothing is damaged.
    int bad = -1;
    std::unique_ptr<HiveKey> back = parseHive(formatHive(root), &bad);
    EXPECT_EQ(bad, 0);
    EXPECT_EQ(formatHive(*back), formatHive(root));
    const HiveKey* sub = back->findPath({"Ké y", "Sub"});
    ASSERT_NE(sub, nullptr);
    ASSERT_EQ(sub->values().size(), 5u);
    const char* order[] = {"z first", "a second", "bytes", "", "two nuls"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(sub->values()[i].name, order[i]);
        EXPECT_EQ(sub->values()[i].type, k.values()[i].type);
        EXPECT_EQ(sub->values()[i].data, k.values()[i].data);
    }
    EXPECT_NE(back->findPath({"Ké y", "Empty", "Deeper"}), nullptr);
    EXPECT_EQ(back->findValue("")->data, str("root default"));
}

// Names are compared without case, but the spelling and position of the first set stay. Deleting
// Top moves Width from index 2 to 1, so a lookup that still relied on the old positions would miss
// it or find the wrong value.
TEST(HiveKeys, NamesMatchWithoutCaseAndKeepTheirPlaceAndSpelling) {
    HiveKey k;
    k.setValue("Left", 1, str("1"));
    k.setValue("Top", 1, str("2"));
    k.setValue("Width", 1, str("3"));
    k.setValue("LEFT", 1, str("10"));  // replaces, keeps its place and its first spelling
    ASSERT_EQ(k.values().size(), 3u);
    EXPECT_EQ(k.values()[0].name, "Left");
    EXPECT_EQ(k.values()[0].data, str("10"));

    // After a delete, the names behind it must still find their own values.
    EXPECT_TRUE(k.deleteValue("top"));
    EXPECT_FALSE(k.deleteValue("top"));
    ASSERT_NE(k.findValue("width"), nullptr);
    EXPECT_EQ(k.findValue("width")->data, str("3"));
    EXPECT_EQ(k.findValue("Top"), nullptr);

    k.subKey("One");
    k.subKey("Two");
    k.subKey("Three");
    // Compares addresses: asking for an existing key in another case must return that same key,
    // not make a second one beside it.
    EXPECT_EQ(&k.subKey("ONE"), k.findSubKey("one"));
    // One is the first of the three, so its removal shifts both keys behind it.
    EXPECT_TRUE(k.deleteSubKey("one"));
    ASSERT_NE(k.findSubKey("three"), nullptr);
    EXPECT_EQ(k.findSubKey("three")->name(), "Three");
}

TEST(HiveText, DamagedLinesAreSkippedAndCounted) {
    const char* text =
        "varigram-hive 1\r\n"
        "[A]\r\n"
        "s good=1\r\n"
        "no tag or equals\r\n"
        "s bad escape=%G1\r\n"
        "[B%ZZ]\r\n"
        "s lost=belongs to no key\r\n"
        "[A\\C]\r\n"
        "x2 wrong tag=1\r\n"
        "# a comment\r\n"
        "\r\n"
        "s after=2";  // no final line end
    int bad = 0;
    std::unique_ptr<HiveKey> root = parseHive(text, &bad);
    // The five are the line without tag or equals, the bad escape %G1, the key line with %ZZ, the
    // value after it and the unknown tag x2. The value "lost" counts as damaged because its key
    // line could not be read; putting it under the last good key, A, would file it in the wrong
    // place. The comment and the blank line are not counted.
    EXPECT_EQ(bad, 5);
    const HiveKey* a = root->findPath({"A"});
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->values().size(), 1u);
    EXPECT_EQ(a->values()[0].name, "good");
    const HiveKey* c = root->findPath({"A", "C"});
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->values().size(), 1u);
    EXPECT_EQ(c->values()[0].data, str("2"));
}

TEST(HiveText, SplitsKeyPathsDroppingEmptyNames) {
    // The doubled separator and the one at the end each yield an empty name; both are dropped,
    // which leaves three.
    EXPECT_EQ(splitKeyPath("SOFTWARE\\SELVO Kelmor\\\\Varigram\\"),
              (std::vector<std::string>{"SOFTWARE", "SELVO Kelmor", "Varigram"}));
    EXPECT_TRUE(splitKeyPath("").empty());
    // The letter outside ASCII is left as it is, while the letters before it are lowered.
    EXPECT_EQ(foldKeyName("StartUp Ä"), "startup Ä");
}

using HiveFile = testing::TempHives;

// Returns modify's code, 0 on success. The callback must set changed itself to have its edit
// written, and its own 0 tells modify that the edit succeeded.
long setString(Hive& hive, const std::string& key, const std::string& name, const std::string& value) {
    return hive.modify([&](HiveKey& root, bool& changed) {
        root.subKey(key).setValue(name, 1, value + '\0');
        changed = true;
        return 0L;
    });
}

// Looks the key up from the root on each call, so it shows the tree as it is now. The marker for a
// missing value keeps it apart from one that is stored but empty.
std::string getString(Hive& hive, const std::string& key, const std::string& name) {
    const HiveKey* k = hive.root().findPath({key});
    const HiveValue* v = k ? k->findValue(name) : nullptr;
    return v ? v->data.substr(0, v->data.size() - 1) : "<missing>";
}

TEST_F(HiveFile, TwoHivesOnOneFileSeeEachOthersWritesAndLoseNone) {
    std::string path = folder_ + "/shared/x.hive";
    Hive a(path), b(path);
    EXPECT_EQ(getString(b, "K", "one"), "<missing>");  // b has read the (missing) file
    ASSERT_EQ(setString(a, "K", "one", "1"), 0);
    // b writes without having seen a's change: its write starts from the file, not its copy.
    ASSERT_EQ(setString(b, "K", "two", "2"), 0);
    // No refresh is needed here: b's own write has just taken in the file as a left it.
    EXPECT_EQ(getString(b, "K", "one"), "1");
    // Makes a look at the file at once instead of waiting for the re-check interval.
    a.refresh();
    EXPECT_EQ(getString(a, "K", "two"), "2");

    // A read sees another writer's change once the re-check interval has passed.
    ASSERT_EQ(setString(b, "K", "one", "changed"), 0);
    // Twice the interval leaves a margin, so the next read is certain to be due for a check.
    std::this_thread::sleep_for(std::chrono::nanoseconds(Hive::kRecheckIntervalNs * 2));
    EXPECT_EQ(getString(a, "K", "one"), "changed");
}

TEST_F(HiveFile, AHiveFileReplacedByHandIsReadAgain) {
    std::string path = folder_ + "/x.hive";
    Hive hive(path);
    ASSERT_EQ(setString(hive, "K", "v", "old"), 0);
    writeFile(path, "varigram-hive 1\n[K]\ns v=edited\n");
    hive.refresh();
    EXPECT_EQ(getString(hive, "K", "v"), "edited");
}

// Regression: a second damage overwrote the copy kept of the first.
TEST_F(HiveFile, ADamagedFileIsKeptAsACopyBeforeTheFirstWriteAndNoKeptCopyIsOverwritten) {
    std::string path = folder_ + "/x.hive";
    std::string damaged = "varigram-hive 1\n[K]\ns v=1\nthis line is damaged\n";
    writeFile(path, damaged);
    Hive hive(path);
    EXPECT_EQ(getString(hive, "K", "v"), "1");
    EXPECT_EQ(hive.damagedLines(), 1);
    ASSERT_EQ(setString(hive, "K", "w", "2"), 0);
    // The copy holds the file's exact bytes, damaged line included, so it has to be taken before
    // the write replaces the file with only the lines that could be read.
    EXPECT_EQ(ReadWholeFile(path + ".damaged"), damaged);
    EXPECT_EQ(ReadWholeFile(path), "varigram-hive 1\n[K]\ns v=1\ns w=2\n");
    EXPECT_EQ(hive.damagedLines(), 0);

    const std::string again = "varigram-hive 1\n[K]\ns v=3\nanother damaged line\n";
    writeFile(path, again);
    hive.refresh();
    ASSERT_EQ(setString(hive, "K", "w", "4"), 0);
    // The first copy must still hold the first damage; the second goes to the next free name,
    // which ends in .2.
    EXPECT_EQ(ReadWholeFile(path + ".damaged"), damaged);
    EXPECT_EQ(ReadWholeFile(path + ".damaged.2"), again);
    // The value w=2 from the earlier write is gone because the file put in its place did not have
    // it. The write adds w=4 to what that file holds, not to the older tree.
    EXPECT_EQ(ReadWholeFile(path), "varigram-hive 1\n[K]\ns v=3\ns w=4\n");
}

TEST_F(HiveFile, AWriteThatFailsLeavesTheTreeAsTheFileHasIt) {
    // A plain file stands where the hive's folder would have to be, so the folder can be neither
    // made nor entered.
    writeFile(folder_ + "/not-a-folder", "x");
    Hive hive(folder_ + "/not-a-folder/x.hive");
    EXPECT_NE(setString(hive, "K", "v", "1"), 0);
    EXPECT_EQ(getString(hive, "K", "v"), "<missing>");

    std::string path = folder_ + "/ok.hive";
    Hive ok(path);
    ASSERT_EQ(setString(ok, "K", "v", "1"), 0);
    // A folder under that name cannot be opened for writing even by root, so this failure does not
    // depend on who runs the test.
    std::filesystem::create_directory(path + ".tmp");  // the temporary file cannot be made
    EXPECT_NE(setString(ok, "K", "v", "2"), 0);
    // The callback had already put "2" into the tree when the write failed, so reading "1" shows
    // that the edit was undone.
    EXPECT_EQ(getString(ok, "K", "v"), "1");
}

// A code other than 0 outweighs changed: the callback asks for a write and still fails, so modify
// passes on the 2, makes no file and drops the key K that the callback had added.
TEST_F(HiveFile, AChangeThatFailsWritesNothingAndLeavesNoTrace) {
    std::string path = folder_ + "/x.hive";
    Hive hive(path);
    long code = hive.modify([](HiveKey& root, bool& changed) {
        root.subKey("K");
        changed = true;
        return 2L;
    });
    EXPECT_EQ(code, 2);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(hive.root().findSubKey("K"), nullptr);
}

}  // namespace
}  // namespace vg
