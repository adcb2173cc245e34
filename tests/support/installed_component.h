// One of the build's own component libraries for the life of a test, loaded from the program's
// component folder as the program loads it (its start-up fills its seams), with that component
// alone installed, or those named (the data wizard with the connection wizard that it runs); and a
// store of the user's settings of the test's own beside it.
#pragma once

#include <libgen.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/components/component_registry.h"
#include "platform/settings/user_settings.h"
#include "tests/support/build_paths.h"

namespace vg::testing {

class InstalledComponent {
public:
    explicit InstalledComponent(const std::string& component)
        : InstalledComponent(std::vector<std::string>{component}) {}
    explicit InstalledComponent(std::vector<std::string> components) {
        std::string program = test::ProgramPath();
        SetComponentFolder(ComponentFolderOfProgram(std::string(::dirname(program.data())) + "/"));
        SetComponentListing([components] { return components; });
    }
    ~InstalledComponent() {
        SetComponentListing({});
        SetComponentFolder("");
    }
    InstalledComponent(const InstalledComponent&) = delete;
    InstalledComponent& operator=(const InstalledComponent&) = delete;
};

// The user's settings in memory, put back as they were after.
class SettingsInMemory {
public:
    SettingsInMemory() : previous_(installUserSettings(std::make_shared<MemoryUserSettings>())) {}
    ~SettingsInMemory() { installUserSettings(previous_); }
    SettingsInMemory(const SettingsInMemory&) = delete;
    SettingsInMemory& operator=(const SettingsInMemory&) = delete;

private:
    std::shared_ptr<UserSettings> previous_;
};

}  // namespace vg::testing
