// The components that the program may load, as the machine-wide settings list them, and an
// add-on loaded that way from the component folder beside the program: it gets a chart, changes
// it and gives it back.
#include "varigram/addons/installed_components.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/components/component_registry.h"
#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "tests/platform/registry/temp_hives.h"
#include "tests/support/basic_error_testing.h"
#include "tests/support/build_paths.h"
#include "tests/support/mapped_files.h"
#include "tests/support/recording_windows.h"
#include "tests/support/value_printing.h"
#include "varigram/addons/chart_transmission.h"
#include "varigram/model/chart_arrays.h"

namespace vg {
namespace {

namespace fs = std::filesystem;

const std::string kAddOns = "SOFTWARE\\SELVO Kelmor\\Varigram\\AddOns";
const std::string kAttachLinks = "SOFTWARE\\SELVO Kelmor\\Varigram\\AttachLinks";

class InstalledComponentsTest : public testing::TempHives {
protected:
    void SetUp() override {
        TempHives::SetUp();
        previous_ = installUserSettings(std::make_shared<MemoryUserSettings>());
        // An install: the program in bin (its folder as the program knows it, with the last
        // "/"), the components in lib/varigram/components.
        program_ = folder_ + "/install/bin/";
        components_ = folder_ + "/install/lib/varigram/components";
        fs::create_directories(program_);
        fs::create_directories(components_);
        fs::copy_file(fs::path(test::TestComponentsDir()) / "probe.so", fs::path(components_) / "probe.so");
        InstallComponentListing(program_);
    }
    void TearDown() override {
        SetComponentListing({});
        SetComponentFolder("");
        installUserSettings(previous_);
        TempHives::TearDown();
    }

    // Machine-wide values are made by installers; the programs only read them.
    void machineValue(const std::string& path, const std::string& name, const std::string& text = "") {
        RegKey k = 0;
        ASSERT_EQ(regCreateKey(HKEY_LOCAL_MACHINE, path, k), 0);
        ASSERT_EQ(regSetStringValue(k, name, text), 0);
        regCloseKey(k);
    }

    // The error that creating the class raises; none (number 0) when it is made.
    static BasicError refusal(const std::string& className) {
        return testing::raisedError([&] { CreateObject(className); });
    }

    std::shared_ptr<UserSettings> previous_;
    std::string program_;
    std::string components_;
};

TEST_F(InstalledComponentsTest, ThePackagesOwnComeFirstThenTheAddOnsThenTheDataLinksInTheirOrder) {
    const std::vector<std::string> own(std::begin(kPackageComponents), std::end(kPackageComponents));
    EXPECT_EQ(InstalledComponentNames(), own);  // nothing installed

    machineValue(kAttachLinks, "AutoLink", "Gauge.clsLink");  // the link chosen, not a component
    machineValue(kAttachLinks, "Gauge");
    machineValue(kAttachLinks, "Default", "Gauge");
    machineValue(kAttachLinks, "Bench");
    machineValue(kAddOns, "  Zeta ");
    machineValue(kAddOns, "Alpha", "0");
    machineValue(kAddOns, "BENCH");   // listed again, in another case
    machineValue(kAddOns, "sleuth");  // the package's own, installed as an add-on
    std::vector<std::string> expected = own;
    for (const char* name : {"Zeta", "Alpha", "BENCH", "Gauge"}) expected.emplace_back(name);
    EXPECT_EQ(InstalledComponentNames(), expected);
}

TEST_F(InstalledComponentsTest, AListedAddOnIsLoadedFromBesideTheProgramAndTakesAndGivesBackTheChart) {
    EXPECT_EQ(ComponentFolder(), components_);
    machineValue(kAddOns, "Probe");
    const ComponentObjectPtr data = CreateObject("pRoBe.CLSDATA");
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(testing::IsMapped(fs::canonical(components_ + "/probe.so").string()));

    testing::RecordingWindows windows;
    WorkingChart chart;
    chart.CType = -1;
    chart.TNVal = 9;
    chart.GVMax = 9;
    ResizeChartArrays(chart);
    for (Integer i = 0; i <= 9; ++i) {
        chart.XData[i] = float(i) * 2;
        chart.XDataI[i] = kTrue;
    }
    SendChartGroups(chart, *data, {0, 9});
    EXPECT_EQ(data->get("TNVal"), Value(Integer(9)));
    data->call("Show");
    EXPECT_EQ(data->get("dllinfostring"), Value("probed"));
    ReadChartGroups(chart, *data);
    for (Integer i = 0; i <= 9; ++i) EXPECT_EQ(chart.XData[i], float(i) * 2 + 1) << i;
    EXPECT_EQ(chart.TNVal, 9);
}

TEST_F(InstalledComponentsTest, AComponentThatIsNotListedIsNeverLoaded) {
    // The library is in the component folder, but no setting lists it: a chart file or a setting
    // that names its class makes nothing, and nothing of it is loaded.
    machineValue(kAddOns, "Other");
    const BasicError e = refusal("Probe.clsData");
    EXPECT_EQ(e.number(), errnum::kCannotCreateObject);
    EXPECT_NE(e.description().find("Probe"), std::string::npos) << e.description();
    EXPECT_FALSE(testing::IsMapped(fs::canonical(components_ + "/probe.so").string()));
}

}  // namespace
}  // namespace vg
