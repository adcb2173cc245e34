// A library with a hook and a services struct of its own that nothing lists anywhere: they make
// themselves known as the library loads. Its entry fills them, as a start-up would.
#include <functional>
#include <memory>
#include <string>

#include "runtime/seams.h"

namespace {

struct FixtureLibraryServices {
    std::function<void()> openWindow;
    int retries = 0;  // no seam
    std::shared_ptr<int> store;
};

vg::Hook<std::function<int()>> fixtureHook("setFixtureLibraryHook");
vg::ServicesStore<FixtureLibraryServices> fixtureServices;

}  // namespace

extern "C" __attribute__((visibility("default"))) void seam_fixture_start() {
    fixtureHook.install([] { return 1; });
    fixtureServices.get().openWindow = [] {};
    fixtureServices.get().store = std::make_shared<int>(2);
}
