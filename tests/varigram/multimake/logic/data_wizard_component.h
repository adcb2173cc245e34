// The build's own data wizard component for the life of a test: the program's component folder,
// with the wizard alone installed.
#pragma once

#include <libgen.h>

#include <string>
#include <vector>

#include "platform/components/component_registry.h"
#include "tests/support/build_paths.h"

namespace vg::testing {

class DataWizardComponent {
public:
    DataWizardComponent() {
        std::string program = test::ProgramPath();
        SetComponentFolder(ComponentFolderOfProgram(std::string(::dirname(program.data())) + "/"));
        SetComponentListing([] { return std::vector<std::string>{"Tapline"}; });
    }
    ~DataWizardComponent() {
        SetComponentListing({});
        SetComponentFolder("");
    }
    DataWizardComponent(const DataWizardComponent&) = delete;
    DataWizardComponent& operator=(const DataWizardComponent&) = delete;
};

}  // namespace vg::testing
