/*
 * Checks that version strings are given for the running program's own file and are empty for other
 * paths.
 */
#include "promptkit/logic/version_info.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "varigram/version.h"

namespace vg::promptkit {
namespace {

class VersionInfo : public ::testing::Test {
protected:
    // The internal name is shared by the whole process, and the first test needs it empty at its
    // start to see the fallback to the file's stem.
    void TearDown() override { setProgramInternalName({}); }
};

TEST_F(VersionInfo, RunningProgramGivesItsInternalNameAndBuildVersion) {
    const std::string self = runningProgramFile();
    ASSERT_FALSE(self.empty());
    EXPECT_EQ(GetVersionInfoString(self, "InternalName"), std::filesystem::path(self).stem().string());
    setProgramInternalName("Varigram");
    EXPECT_EQ(GetVersionInfoString(self, "InternalName"), "Varigram");
    // Names of version strings are matched without regard to case.
    EXPECT_EQ(GetVersionInfoString(self, "internalname"), "Varigram");
    EXPECT_EQ(GetVersionInfoString(self, "FileVersion"), vg::build::kVersionText);
    EXPECT_EQ(GetVersionInfoString(self, "ProductVersion"), vg::build::kVersionText);
    EXPECT_EQ(GetVersionInfoString(self, "CompanyName"), "");
}

TEST_F(VersionInfo, OtherFilesAndMissingFilesHaveNone) {
    // With a name set, an empty result below can only come from the path.
    setProgramInternalName("Varigram");
    EXPECT_EQ(GetVersionInfoString("/bin/sh", "InternalName"), "");
    EXPECT_EQ(GetVersionInfoString("/no/such/file", "InternalName"), "");
    EXPECT_EQ(GetVersionInfoString("", "InternalName"), "");
}

}  // namespace
}  // namespace vg::promptkit
