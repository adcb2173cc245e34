// A library loaded on first use says what failed in words naming it: a file that is not there,
// a call that the library lacks, and a table of calls that it does not hand out or hands out of
// another version.
#include "platform/components/library_on_first_use.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/components/test_table.h"

namespace vg {
namespace {

TEST(LibraryOnFirstUse, GivesItsCallsOrSaysWhichFileOrCallIsMissing) {
    LibraryOnFirstUse missing("libvarigram_not_there.so", "The test's library");
    EXPECT_FALSE(missing.opened());
    EXPECT_EQ(missing.call<void (*)()>("anything"), nullptr);
    EXPECT_EQ(missing.why().rfind("The test's library could not be loaded: ", 0), 0u) << missing.why();
    EXPECT_NE(missing.why().find("libvarigram_not_there.so"), std::string::npos) << missing.why();

    LibraryOnFirstUse c("libc.so.6", "The C library");
    ASSERT_TRUE(c.opened()) << c.why();
    using Length = std::size_t (*)(const char*);
    const Length length = c.call<Length>("strlen");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("four"), 4u);
    EXPECT_TRUE(c.why().empty());
    EXPECT_EQ(c.call<Length>("vg_no_such_call"), nullptr);
    EXPECT_EQ(c.why(), "The C library libc.so.6 has no vg_no_such_call.");
}

TEST(LibraryOnFirstUse, HandsOutATableOfCallsOnlyOfTheCallersVersion) {
    const std::string file = VG_TEST_TABLE_LIBRARY;
    LibraryOnFirstUse library(file, "The test's table library");
    ASSERT_TRUE(library.opened()) << library.why();
    const testing::TestTable* table = library.table<testing::TestTable>("vg_test_table", 3);
    ASSERT_NE(table, nullptr) << library.why();
    EXPECT_EQ(table->twice(21), 42);
    EXPECT_TRUE(library.why().empty());

    const struct {
        const char* entry;
        int version;
        std::string why;
    } refusals[] = {
        {"vg_test_table", 2, "The test's table library " + file + " is of version 3, not 2."},
        {"vg_test_no_table", 3, "The test's table library " + file + " gave no table from vg_test_no_table."},
        {"vg_no_such_table", 3, "The test's table library " + file + " has no vg_no_such_table."},
    };
    for (const auto& refusal : refusals) {
        LibraryOnFirstUse refused(file, "The test's table library");
        EXPECT_EQ(refused.table<testing::TestTable>(refusal.entry, refusal.version), nullptr) << refusal.entry;
        EXPECT_EQ(refused.why(), refusal.why);
    }
}

}  // namespace
}  // namespace vg
