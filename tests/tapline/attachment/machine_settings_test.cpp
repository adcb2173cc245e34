// The installation-wide setting reader on the data wizard's own table of open keys.
#include "tapline/attachment/machine_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/settings/user_settings.h"
#include "tests/tapline/attachment/tapline_test_support.h"

namespace vg::tapline {
namespace {

// The tests write a value machine-wide, for the user, or both, then check which one
// GetMachineOrUserSetting returns. machineValue writes under HKEY_LOCAL_MACHINE, SaveSetting
// writes the user's value, and wizard() reads with "Hookup" as the default. The table of open keys
// outlives a single test, so it is emptied once the base fixture has set up and again before the
// base takes the hives down; the key counts rely on starting from zero.
class MachineSettings : public testing::TaplineTest {
protected:
    void SetUp() override {
        TaplineTest::SetUp();
        CloseCachedRegistryKeys(0);
    }
    void TearDown() override {
        CloseCachedRegistryKeys(0);
        TaplineTest::TearDown();
    }
    void machineValue(const std::string& text) {
        RegKey k = 0;
        ASSERT_EQ(regCreateKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\SELVO Kelmor\\Varigram\\Database", k), 0);
        ASSERT_EQ(regSetValue(k, "ConnectionWizard", {regtype::kString, text}), 0);
        regCloseKey(k);
    }
    std::string wizard() { return GetMachineOrUserSetting("Varigram", "Database", "ConnectionWizard", "Hookup"); }
};

TEST_F(MachineSettings, TheMachineValueComesFirstEvenWhenEmpty) {
    SaveSetting("Varigram", "Database", "ConnectionWizard", "Mine");
    EXPECT_EQ(wizard(), "Mine");
    // This is one character, a NUL: a value that exists but reads as empty. It still hides "Mine".
    machineValue(std::string("", 1));
    EXPECT_EQ(wizard(), "");
    // The length 14 is 6 letters, a NUL and 7 letters, so the bytes after the NUL are really
    // stored and the reader must stop before them.
    machineValue(std::string("Hookup\0garbage", 14));
    EXPECT_EQ(wizard(), "Hookup");
    EXPECT_EQ(taplineKeyTable().count(), 0);
}

TEST_F(MachineSettings, WithFortyNineKeysHeldNothingMoreOpensAndTheUsersValueServes) {
    machineValue(std::string("Machine", 8));
    SaveSetting("Varigram", "Database", "ConnectionWizard", "Mine");
    for (int i = 0; i < 49; ++i) {
        RegKey k = 0;
        ASSERT_EQ(OpenRegistryKey(HKEY_LOCAL_MACHINE, "SOFTWARE", k), 0) << i;
    }
    RegKey more = 5;
    EXPECT_EQ(OpenRegistryKey(HKEY_LOCAL_MACHINE, "SOFTWARE", more), -1);
    EXPECT_EQ(wizard(), "Mine");
    EXPECT_EQ(taplineKeyTable().count(), 49);
    CloseCachedRegistryKeys(0);
    EXPECT_EQ(wizard(), "Machine");
}

TEST_F(MachineSettings, KeysOfTheCallersStayOpenAndTheReadersCloseTheirOwn) {
    machineValue(std::string("Machine", 8));
    RegKey software = 0;
    ASSERT_EQ(OpenRegistryKey(HKEY_LOCAL_MACHINE, "SOFTWARE", software), 0);
    // One key is held, so mark is 2, the position the next key takes. Closing from mark drops
    // maker and keeps software.
    const Integer mark = static_cast<Integer>(taplineKeyTable().count() + 1);
    RegKey maker = 0;
    ASSERT_EQ(OpenRegistryKey(software, "SELVO Kelmor", maker), 0);
    std::string text = "kept";
    EXPECT_NE(QueryRegistryValue(maker, "none", text), 0);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(wizard(), "Machine");
    EXPECT_EQ(taplineKeyTable().count(), 2);
    CloseCachedRegistryKeys(mark);
    EXPECT_EQ(taplineKeyTable().count(), 1);
}

}  // namespace
}  // namespace vg::tapline
