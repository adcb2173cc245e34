// A library loaded on first use says what failed in words naming it: a file that is not there,
// and a call that the library lacks.
#include "platform/components/library_on_first_use.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace vg
