// The build's own data wizard component for the life of a test, loaded from the program's
// component folder as the program loads it (its start-up fills its seams), with the wizard alone
// installed. Its boxes are the program's own; they answer themselves as in a run that nobody
// watches, and promptkit's journal of shown boxes keeps what they said.
#pragma once

#include "promptkit/preset_answers.h"
#include "tests/support/installed_component.h"

namespace vg::testing {

class DataWizardComponent {
public:
    DataWizardComponent() {
        promptkit::setUnattended(true);
        promptkit::clearShownBoxes();
    }
    ~DataWizardComponent() { promptkit::setUnattended(false); }
    DataWizardComponent(const DataWizardComponent&) = delete;
    DataWizardComponent& operator=(const DataWizardComponent&) = delete;

private:
    InstalledComponent tapline_{"Tapline"};
};

}  // namespace vg::testing
