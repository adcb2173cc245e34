// The diagnosis add-on as the program meets it: the component library of the program's
// component folder, whose objects are made by class name and answer by name (the census of its
// seams, loaded into the program: tests/varigram/app/program_seams_test.cpp).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/components/component_registry.h"
#include "tests/support/installed_component.h"

namespace vg {
namespace {

class SleuthComponent : public ::testing::Test {
    testing::InstalledComponent sleuth_{"Sleuth"};
};

TEST_F(SleuthComponent, ItsObjectsAreMadeByNameAndDescribeTheAddOn) {
    EXPECT_TRUE(IsClassRegistered("sleuth.CLSDATA"));
    const ComponentObjectPtr data = CreateObject("Sleuth.clsData");
    const ComponentObjectPtr info = CreateObject("Sleuth.clsInfo");
    EXPECT_EQ(info->get("MenuName").toText(), "&Diagnose ...");
    EXPECT_EQ(info->get("Description").toText(), "Diagnostic Program");
    EXPECT_EQ(data->get("DataTransmitVersion").toText().rfind("2;", 0), 0u);
    data->set("NextHAxLToDiagnose", Value(Integer(4)));
    EXPECT_EQ(data->get("nexthaxltodiagnose").toInteger(), 4);
    EXPECT_FALSE(data->get("Cancel").toBoolean());
}

TEST_F(SleuthComponent, AClassIsNotRegisteredWithoutItsLibrary) {
    SetComponentFolder("/nonexistent/components");
    EXPECT_FALSE(IsClassRegistered("Sleuth.clsData"));
    SetComponentListing({});
    EXPECT_FALSE(IsClassRegistered("Sleuth.clsData"));
    RegisterComponentClass("Sleuth.clsData", [] { return std::unique_ptr<ComponentObject>(); });
    EXPECT_TRUE(IsClassRegistered("SLEUTH.clsData")) << "one the program makes itself";
    RegisterComponentClass("Sleuth.clsData", {});
}

}  // namespace
}  // namespace vg
