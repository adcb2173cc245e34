// The entry's decision in this process: which starts claim the socket that later starts find.
#include "varigram/handover/handover_entry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings/user_settings.h"
#include "varigram/handover/topic_socket.h"

namespace vg {
namespace {

namespace fs = std::filesystem;

// Each test runs against a runtime folder and settings of its own, put back afterwards, so a
// socket or setting left by a real copy on the machine plays no part in the result.
class HandOverEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vgentryXXXXXX").string();
        folder = mkdtemp(pattern.data());
        fs::permissions(folder, fs::perms::owner_all);
        // The old value is copied into a string before setenv runs, which may invalidate the
        // pointer from getenv. If the variable was unset, the optional stays empty and TearDown
        // unsets it again instead of leaving an empty value.
        if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) previousRuntime = runtime;
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        previousSettings = installUserSettings(std::make_shared<MemoryUserSettings>());
    }
    void TearDown() override {
        installUserSettings(previousSettings);
        if (previousRuntime)
            setenv("XDG_RUNTIME_DIR", previousRuntime->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        fs::remove_all(folder);
    }
    std::string folder;
    std::optional<std::string> previousRuntime;
    std::shared_ptr<UserSettings> previousSettings;
};

TEST_F(HandOverEntryTest, OnlyAStartWithAWindowToServeItClaimsTheSocket) {
    struct Case {
        std::vector<std::string> arguments;
        bool unattended;
        bool claims;
    };
    const Case cases[] = {
        {{"x.vgc"}, false, true},
        {{}, false, true},
        // Without a display nothing would ever serve the socket: a later start must not wait on it.
        {{"x.vgc"}, true, false},
        {{"/save", "x.vgc"}, false, false},
        {{"/dde", "x.vgc"}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments) + (c.unattended ? " unattended" : ""));
        // The rows share one socket path, so start is local to the round: the second row can
        // claim, and the third find nobody listening, only once the server of the row before is
        // gone.
        HandOverStart start = StartOrHandOver(ScanCommandLine(c.arguments), folder, c.unattended);
        EXPECT_FALSE(start.handedOver);
        EXPECT_EQ(start.server != nullptr, c.claims) << start.why;
        EXPECT_EQ(CopyListensOn(HandOverSocketPath(folder)), c.claims);
    }
}

}  // namespace
}  // namespace vg
