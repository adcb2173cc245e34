// The build's own data wizard component for the life of a test, loaded from the program's
// component folder as the program loads it (its start-up fills its seams), with the wizard alone
// installed. Its boxes are the program's own; they answer themselves as in a run that nobody
// watches, and promptkit's journal of shown boxes keeps what they said.
#pragma once

#include <libgen.h>

#include <string>
#include <vector>

#include "platform/components/component_registry.h"
#include "promptkit/preset_answers.h"
#include "tests/support/build_paths.h"

namespace vg::testing {

class DataWizardComponent {
public:
    DataWizardComponent() {
        std::string program = test::ProgramPath();
        SetComponentFolder(ComponentFolderOfProgram(std::string(::dirname(program.data())) + "/"));
        SetComponentListing([] { return std::vector<std::string>{"Tapline"}; });
        promptkit::setUnattended(true);
        promptkit::clearShownBoxes();
    }
    ~DataWizardComponent() {
        promptkit::setUnattended(false);
        SetComponentListing({});
        SetComponentFolder("");
    }
    DataWizardComponent(const DataWizardComponent&) = delete;
    DataWizardComponent& operator=(const DataWizardComponent&) = delete;
};

}  // namespace vg::testing
