// The table of open keys and the machine-wide readers, against hives in a temporary folder.
#include "shared/settings/registry_routines.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "runtime/locale.h"
#include "tests/platform/registry/temp_hives.h"

namespace vg {
namespace {

class RegistryRoutines : public testing::TempHives {
protected:
    void SetUp() override {
        TempHives::SetUp();
        previous_ = installUserSettings(std::make_shared<MemoryUserSettings>());
        CloseRegKeysFrom(1);
    }
    void TearDown() override {
        CloseRegKeysFrom(1);
        installUserSettings(previous_);
        TempHives::TearDown();
    }

    // Machine-wide values are made by installers; the programs only read them.
    void machineValue(const std::string& path, const std::string& name, const std::string& text) {
        RegKey k = 0;
        ASSERT_EQ(regCreateKey(HKEY_LOCAL_MACHINE, path, k), 0);
        ASSERT_EQ(regSetStringValue(k, name, text), 0);
        regCloseKey(k);
    }
    void machineKey(const std::string& path) {
        RegKey k = 0;
        ASSERT_EQ(regCreateKey(HKEY_LOCAL_MACHINE, path, k), 0);
        regCloseKey(k);
    }

    std::shared_ptr<UserSettings> previous_;
};

const std::string kStartUp = "SOFTWARE\\SELVO Kelmor\\Varigram\\StartUp";

TEST_F(RegistryRoutines, AFullTableOpensNothingAndLeavesTheHandle) {
    machineKey("SOFTWARE\\SELVO Kelmor");
    for (int i = 1; i <= 50; ++i) {
        RegKey h = 0;
        ASSERT_EQ(OpenRegKey(HKEY_LOCAL_MACHINE, "SOFTWARE", h), 0);
        EXPECT_EQ(openKeyTable().entry(static_cast<Integer>(i)), h);
    }
    EXPECT_EQ(openKeyTable().count(), 50);
    RegKey kept = 777;
    EXPECT_EQ(OpenRegKey(HKEY_LOCAL_MACHINE, "SOFTWARE", kept), -1);
    EXPECT_EQ(kept, 777u);
    EXPECT_EQ(CreateRegKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\New", kept), -1);
    EXPECT_EQ(kept, 777u);
    EXPECT_EQ(openKeyTable().count(), 50);
    RegKey probe = 0;
    EXPECT_EQ(regOpenKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\New", probe), regcode::kFileNotFound);  // nothing made

    // The readers fall back like for a missing key, and leave the table as it was.
    SaveSetting("Varigram", "StartUp", "ForceBitmapPrintScreen", "Yes");
    EXPECT_EQ(GetMachineSetting("Varigram", "StartUp", "ForceBitmapPrintScreen", "No"), "Yes");
    EXPECT_FALSE(EnumerateMachineValues("Varigram", "StartUp"));
    EXPECT_EQ(openKeyTable().count(), 50);
    EXPECT_THROW(openKeyTable().entry(51), BasicError);
}

TEST_F(RegistryRoutines, ClosingSingleKeysAndClosingFromAMark) {
    machineKey("SOFTWARE");
    RegKey h[6] = {};
    for (int i = 1; i <= 5; ++i) ASSERT_EQ(OpenRegKey(HKEY_LOCAL_MACHINE, "SOFTWARE", h[i]), 0);
    CloseRegKey(h[3]);
    EXPECT_EQ(openKeyTable().count(), 5);
    EXPECT_EQ(openKeyTable().entry(3), OpenKeyTable::kFreeMark);
    CloseRegKeysFrom(2);
    EXPECT_EQ(openKeyTable().count(), 1);
    for (int i : {2, 3, 4, 5}) {
        EXPECT_EQ(openKeyTable().entry(static_cast<Integer>(i)), OpenKeyTable::kFreeMark);
        EXPECT_EQ(regCloseKey(h[i]), regcode::kInvalidHandle) << "entry " << i << " was not closed";
    }
    EXPECT_EQ(openKeyTable().entry(1), h[1]);

    // The last entry's close lowers the count by one; a free entry below stays free.
    RegKey a = 0, b = 0;
    ASSERT_EQ(OpenRegKey(HKEY_LOCAL_MACHINE, "SOFTWARE", a), 0);
    ASSERT_EQ(OpenRegKey(HKEY_LOCAL_MACHINE, "SOFTWARE", b), 0);
    CloseRegKey(a);
    CloseRegKey(b);
    EXPECT_EQ(openKeyTable().count(), 2);
    // A handle that is not in the table is closed and the table stays as it is.
    RegKey outside = 0;
    ASSERT_EQ(regOpenKey(HKEY_LOCAL_MACHINE, "SOFTWARE", outside), 0);
    CloseRegKey(outside);
    EXPECT_EQ(regCloseKey(outside), regcode::kInvalidHandle);
    EXPECT_EQ(openKeyTable().count(), 2);
    // A mark above the count does not raise it; a mark below 1 counts as 1.
    CloseRegKeysFrom(9);
    EXPECT_EQ(openKeyTable().count(), 2);
    CloseRegKeysFrom(-4);
    EXPECT_EQ(openKeyTable().count(), 0);
    EXPECT_EQ(regCloseKey(h[1]), regcode::kInvalidHandle);
}

TEST_F(RegistryRoutines, AMarkClosesItsKeysOnEveryWayOut) {
    machineKey("SOFTWARE");
    RegKey outer = 0;
    ASSERT_EQ(OpenRegKey(HKEY_LOCAL_MACHINE, "SOFTWARE", outer), 0);
    try {
        OpenKeyMark mark;
        EXPECT_EQ(mark.value(), 2);
        RegKey h = 0;
        ASSERT_EQ(OpenRegKey(HKEY_LOCAL_MACHINE, "SOFTWARE", h), 0);
        ASSERT_EQ(CreateRegKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Made", h), 0);
        throw std::runtime_error("a way out in the middle");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(openKeyTable().count(), 1);
    EXPECT_EQ(openKeyTable().entry(1), outer);
}

TEST_F(RegistryRoutines, OpenAndQueryGiveTheCodesAndLeaveTextOnFailure) {
    RegKey h = 55;
    EXPECT_EQ(OpenRegKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Nothing", h), 2);
    EXPECT_EQ(h, 0u);  // a failed open writes 0
    EXPECT_EQ(openKeyTable().count(), 0);
    h = 55;
    EXPECT_EQ(CreateRegKey(HKEY_CLASSES_ROOT, "Varigram_SPC_identify", h), regcode::kInvalidHandle);
    EXPECT_EQ(h, 55u);  // a failed create leaves it

    ASSERT_EQ(CreateRegKey(HKEY_LOCAL_MACHINE, kStartUp, h), 0);
    ASSERT_EQ(SetRegValue(h, "Fits", std::string(2047, 'f')), 0);
    ASSERT_EQ(SetRegValue(h, "TooLong", std::string(2048, 't')), 0);
    RegKey raw = 0;
    ASSERT_EQ(regOpenKey(HKEY_LOCAL_MACHINE, kStartUp, raw), 0);
    ASSERT_EQ(regSetValue(raw, "Nul", RegData{regtype::kBinary, std::string("ab\0cd", 5)}), 0);
    regCloseKey(raw);

    std::string text = "as given";
    EXPECT_EQ(QueryRegValue(h, "Fits", text), 0);
    EXPECT_EQ(text, std::string(2047, 'f'));
    text = "as given";
    EXPECT_EQ(QueryRegValue(h, "TooLong", text), 234);
    EXPECT_EQ(text, "as given");
    EXPECT_EQ(QueryRegValue(h, "Missing", text), 2);
    EXPECT_EQ(text, "as given");
    EXPECT_EQ(QueryRegValue(h, "Nul", text), 0);  // any type, read up to the first NUL
    EXPECT_EQ(text, "ab");
    CloseRegKeysFrom(1);
}

TEST_F(RegistryRoutines, MachineSettingFallsBackToTheUserValueOfTheSameNames) {
    // No maker key at all: the user's value, else the default.
    EXPECT_EQ(GetMachineSetting("Varigram", "StartUp", "ForceBitmapPrintScreen", "No"), "No");
    SaveSetting("Varigram", "StartUp", "ForceBitmapPrintScreen", "Yes");
    EXPECT_EQ(GetMachineSetting("Varigram", "StartUp", "ForceBitmapPrintScreen", "No"), "Yes");

    SaveSetting("Varigram", "StartUp", "VGFileDirectory", "/home/u/mine");
    SaveSetting("Varigram", "StartUp", "VerticalPrintingOption", "user");
    SaveSetting("Varigram", "AttachLinks", "AutoLink", "user link");
    machineValue(kStartUp, "VGFileDirectory", "");                             // exists and empty: returned as it is
    machineValue(kStartUp, "VerticalPrintingOption", std::string(2049, 'x'));  // over 2048 bytes
    machineKey("SOFTWARE\\SELVO Kelmor\\Varigram\\AttachLinks");
    EXPECT_EQ(GetMachineSetting("Varigram", "StartUp", "VGFileDirectory", "default"), "");
    EXPECT_EQ(GetMachineSetting("Varigram", "StartUp", "VerticalPrintingOption", ""), "user");
    EXPECT_EQ(GetMachineSetting("Varigram", "AttachLinks", "AutoLink", ""), "user link");  // value missing
    EXPECT_EQ(GetMachineSetting("Varigram", "AttachLinks", "Default", "dflt"), "dflt");
    machineValue("SOFTWARE\\SELVO Kelmor\\Varigram\\AttachLinks", "AutoLink", "machine link");
    EXPECT_EQ(GetMachineSetting("Varigram", "AttachLinks", "AutoLink", ""), "machine link");
    EXPECT_EQ(openKeyTable().count(), 0);

    // With keys already open, the readers leave the count where they found it.
    RegKey h = 0;
    for (int i = 0; i < 47; ++i) ASSERT_EQ(OpenRegKey(HKEY_LOCAL_MACHINE, "SOFTWARE", h), 0);
    // Four levels need four entries; only three are left, so the user value comes back.
    EXPECT_EQ(GetMachineSetting("Varigram", "AttachLinks", "AutoLink", ""), "user link");
    EXPECT_EQ(openKeyTable().count(), 47);
    CloseRegKeysFrom(47);
    EXPECT_EQ(GetMachineSetting("Varigram", "AttachLinks", "AutoLink", ""), "machine link");
    EXPECT_EQ(openKeyTable().count(), 46);
}

TEST_F(RegistryRoutines, ALibraryReadsThroughATableOfItsOwn) {
    machineValue("SOFTWARE\\SELVO Kelmor\\Tapline\\Database", "ConnectionWizard", "Hookup.clsConn");
    OpenKeyTable own;
    RegKey h = 0;
    for (int i = 0; i < 50; ++i) ASSERT_EQ(own.openKey(HKEY_LOCAL_MACHINE, "SOFTWARE", h), 0);
    SaveSetting("Tapline", "Database", "ConnectionWizard", "user choice");
    // Its own table is full; the main program's table is not touched either way.
    EXPECT_EQ(GetMachineSetting("Tapline", "Database", "ConnectionWizard", "", own), "user choice");
    EXPECT_EQ(openKeyTable().count(), 0);
    own.closeKeysFrom(1);
    EXPECT_EQ(GetMachineSetting("Tapline", "Database", "ConnectionWizard", "", own), "Hookup.clsConn");
    EXPECT_EQ(own.count(), 0);
    EXPECT_EQ(openKeyTable().count(), 0);
}

TEST_F(RegistryRoutines, EnumeratesTheValuesOfAMachineSection) {
    const std::string addOns = "SOFTWARE\\SELVO Kelmor\\Varigram\\AddOns";
    EXPECT_FALSE(EnumerateMachineValues("Varigram", "AddOns"));  // no such section
    machineKey(addOns);
    EXPECT_FALSE(EnumerateMachineValues("Varigram", "AddOns"));  // a section without values: nothing
    machineValue(addOns, "A", "x");
    machineValue(addOns, "B", "");
    machineValue(addOns, "C", "yz");
    auto rows = EnumerateMachineValues("Varigram", "AddOns");
    ASSERT_TRUE(rows);
    EXPECT_EQ(*rows, (SettingPairs{{"A", "x"}, {"B", ""}, {"C", "yz"}}));

    // Counting stops at the first value that cannot be read: later values are not listed.
    machineValue(addOns, "D", std::string(3000, 'd'));
    machineValue(addOns, "E", "after");
    rows = EnumerateMachineValues("Varigram", "AddOns");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 3u);

    // Bytes 0 are dropped from the data, whatever the type.
    const std::string links = "SOFTWARE\\SELVO Kelmor\\Varigram\\AttachLinks";
    machineKey(links);
    RegKey k = 0;
    ASSERT_EQ(regOpenKey(HKEY_LOCAL_MACHINE, links, k), 0);
    ASSERT_EQ(regSetValue(k, "Bin", RegData{regtype::kBinary, std::string("a\0b\0", 4)}), 0);
    regCloseKey(k);
    rows = EnumerateMachineValues("Varigram", "AttachLinks");
    ASSERT_TRUE(rows);
    EXPECT_EQ(*rows, (SettingPairs{{"Bin", "ab"}}));
    EXPECT_EQ(openKeyTable().count(), 0);
}

TEST_F(RegistryRoutines, InstalledVersionIsTheHighestNumberedSubKey) {
    const std::string product = "SOFTWARE\\SELVO Kelmor\\Varigram";
    EXPECT_EQ(GetInstalledVersion("Varigram"), "");  // no product key
    machineKey(product);
    EXPECT_EQ(GetInstalledVersion("Varigram"), "");  // no sub-keys
    EXPECT_FALSE(EnumerateSubKeys("Varigram"));
    for (const char* v : {"3.5", "4.01", "Setup"}) machineKey(product + "\\" + v);
    EXPECT_EQ(GetInstalledVersion("Varigram"), "4.01");
    EXPECT_EQ(*EnumerateSubKeys("Varigram"), (std::vector<std::string>{"3.5", "4.01", "Setup"}));

    for (const char* v : {"4.1", "4.10"}) machineKey("SOFTWARE\\SELVO Kelmor\\VGCombinedAddons\\" + std::string(v));
    EXPECT_EQ(GetInstalledVersion("VGCombinedAddons"), "4.1");  // equal values: the first listed

    for (const char* v : {"-3", "-1", "Beta", "1E999"}) machineKey("SOFTWARE\\SELVO Kelmor\\Odd\\" + std::string(v));
    EXPECT_EQ(GetInstalledVersion("Odd"), "");

    // Version names carry a period whatever the user's decimal separator is.
    NumberLocale comma;
    comma.decimalSeparator = ',';
    comma.thousandsSeparator = '.';
    ScopedUserLocale scope(comma);
    EXPECT_EQ(GetInstalledVersion("Varigram"), "4.01");
    EXPECT_EQ(openKeyTable().count(), 0);
}

}  // namespace
}  // namespace vg
