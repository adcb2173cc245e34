// The data wizard as the program meets it: the component library of the program's component
// folder, whose objects are made by class name and answer by name.
#include <gtest/gtest.h>
#include <libgen.h>

#include <string>

#include "platform/components/component_registry.h"
#include "runtime/errors.h"
#include "tests/support/build_paths.h"
#include "tests/support/value_printing.h"

namespace vg {
namespace {

class TaplineComponent : public ::testing::Test {
protected:
    void SetUp() override {
        std::string program = test::ProgramPath();
        SetComponentFolder(ComponentFolderOfProgram(std::string(::dirname(program.data())) + "/"));
        SetComponentListing([] { return std::vector<std::string>{"Tapline"}; });
    }
    void TearDown() override {
        SetComponentListing({});
        SetComponentFolder("");
    }
};

TEST_F(TaplineComponent, TheDataObjectMadeByNameGivesTheAccessConnectionString) {
    const ComponentObjectPtr data = CreateObject("Tapline.clsData");
    ASSERT_TRUE(data);
    data->set("ExDataFileType", Value(Integer(1)));
    data->set("ExDataFileName", Value("/d/x.accdb"));
    EXPECT_EQ(data->call("GetADOOpenString"),
              Value("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=/d/x.accdb;Persist Security Info=False;"));
    EXPECT_EQ(data->get("exdataotherbeforefilename"), Value("Provider=Microsoft.ACE.OLEDB.12.0;Data Source="));
}

TEST_F(TaplineComponent, TheDescriptionObjectMadeByNameInAnyCase) {
    const ComponentObjectPtr info = CreateObject("TAPLINE.clsinfo");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->get("MenuName"), Value("A&ttach External Data ..."));
    EXPECT_EQ(info->get("LinkType"), Value(Integer(0)));
}

}  // namespace
}  // namespace vg
