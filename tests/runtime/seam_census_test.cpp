// The census of the seams that registered: a hook or a services struct is counted from its
// definition alone, as its library loads, every member of a struct too, one added later as well;
// a note explains one seam, never a whole struct.
#include "runtime/seam_census.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vg {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// A services struct as it first was, and after a member was added to it.
namespace first {
struct FixtureServices {
    std::function<void()> openWindow;
    int retries = 0;  // no seam
    std::shared_ptr<int> store;
};
}  // namespace first
namespace grown {
// Both versions keep the same struct name because a seam is named without its namespace: a note
// for "FixtureServices::store" has to fit either one.
struct FixtureServices {
    std::function<void()> openWindow;
    int retries = 0;
    std::shared_ptr<int> store;
    std::function<bool(const std::string&)> askUser;
};
}  // namespace grown

// The census of the seams that the fixtures define (whose names say "Fixture"), leaving out
// those of the libraries the test links.
std::vector<SeamState> fixtureCensus() {
    // The match is case-sensitive and the census order is kept, which the ElementsAre checks rely
    // on. A hook defined in a test without "Fixture" in its name would be dropped here and its
    // checks would see nothing.
    std::vector<SeamState> fixtures;
    for (const SeamState& seam : TakeSeamCensus())
        if (seam.name.find("Fixture") != std::string::npos) fixtures.push_back(seam);
    return fixtures;
}

std::vector<std::string> namesOf(const std::vector<SeamState>& census) {
    std::vector<std::string> names;
    for (const SeamState& seam : census) names.push_back(seam.name);
    return names;
}

// The fixture library, loaded for the life of the object.
class LoadedLibrary {
public:
    // The library's static objects are constructed inside dlopen, and that is when its seams
    // register. RTLD_NOW resolves the symbols at once, so an unresolved function makes the load
    // fail here instead of at its first call.
    explicit LoadedLibrary(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {}
    ~LoadedLibrary() {
        // The handle is null when the load failed. Closing the last handle lets the library's
        // static objects be destroyed, which takes their seams out of the census.
        if (handle_ != nullptr) dlclose(handle_);
    }
    // A copy would close the same handle a second time.
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;
    bool loaded() const { return handle_ != nullptr; }
    // Call it only after loaded() has returned true. The plain name is found because the library
    // exports the function as extern "C" with default visibility.
    void start() { reinterpret_cast<void (*)()>(dlsym(handle_, "seam_fixture_start"))(); }

private:
    void* handle_;
};

TEST(SeamCensusTest, ANewHookAndServicesStructOfALibraryAreNamedFromItsLoadToItsUnload) {
    const std::string file = VG_SEAM_FIXTURE_LIBRARY;
    // Cuts the directory off the path. Without a slash rfind gives npos, and npos + 1 wraps to 0,
    // so the whole text is kept.
    const std::string library = file.substr(file.rfind('/') + 1);
    EXPECT_THAT(namesOf(fixtureCensus()), IsEmpty()) << "nothing registered before the library loads";
    {
        // The inner block ends the life of this object, and so unloads the library, before the
        // last check of the test.
        LoadedLibrary fixture(file.c_str());
        ASSERT_TRUE(fixture.loaded()) << dlerror();
        const std::vector<SeamState> census = fixtureCensus();
        EXPECT_THAT(EmptyWithoutNote(census, {}),
                    ElementsAre("setFixtureLibraryHook", "FixtureLibraryServices::openWindow",
                                "FixtureLibraryServices::store"));
        for (const SeamState& seam : census) EXPECT_EQ(seam.library, library) << seam.name;
        EXPECT_THAT(SeamCensusFaults(census, {}, {}),
                    Contains("empty without a note: setFixtureLibraryHook (" + library + ")"));

        fixture.start();
        EXPECT_THAT(EmptyWithoutNote(fixtureCensus(), {}), IsEmpty()) << "filled by the library's start-up";
    }
    EXPECT_THAT(namesOf(fixtureCensus()), IsEmpty()) << "taken out as the library unloads";
}

TEST(SeamCensusTest, AMemberAddedToAStructIsNamedUntilItIsFilledOrNoted) {
    const std::vector<SeamNote> notes = {{"FixtureServices::store", "the process's own stands in"}};
    {
        // This store needs a block of its own: if it were still alive when the grown one
        // registers, openWindow and store would stand in the census twice.
        ServicesStore<first::FixtureServices> before;
        before.get().openWindow = [] {};
        EXPECT_THAT(EmptyWithoutNote(fixtureCensus(), notes), IsEmpty());
    }
    ServicesStore<grown::FixtureServices> after;
    after.get().openWindow = [] {};
    // Of the three seams openWindow is filled and store is excused by its note, which leaves the
    // added member.
    EXPECT_THAT(EmptyWithoutNote(fixtureCensus(), notes), ElementsAre("FixtureServices::askUser"));
    after.get().askUser = [](const std::string&) { return true; };
    EXPECT_THAT(EmptyWithoutNote(fixtureCensus(), notes), IsEmpty());
    EXPECT_THAT(namesOf(fixtureCensus()),
                ElementsAre("FixtureServices::openWindow", "FixtureServices::store", "FixtureServices::askUser"))
        << "a member that is no seam is passed over";
}

TEST(SeamCensusTest, ANoteOfAWholeStructExplainsNothing) {
    const ServicesStore<grown::FixtureServices> empty;
    const std::vector<SeamNote> notes = {{"FixtureServices", "tests put fakes here"}};
    const std::vector<SeamState> census = fixtureCensus();
    EXPECT_THAT(EmptyWithoutNote(census, notes),
                ElementsAre("FixtureServices::openWindow", "FixtureServices::store", "FixtureServices::askUser"));
    // A note has to carry the full name of a seam. "FixtureServices" equals none of the three
    // names, so it excuses none of them and is itself reported.
    EXPECT_THAT(NotesOfNoSeam(census, notes), ElementsAre("FixtureServices"));
}

TEST(SeamCensusTest, AHookCountsFromItsDefinitionAndANoteOfItFilledIsStale) {
    Hook<std::function<int()>> hook("setFixtureHook");
    EXPECT_THAT(EmptyWithoutNote(fixtureCensus(), {}), ElementsAre("setFixtureHook"));
    // The hook was empty until now, and an empty std::function converts to false.
    EXPECT_FALSE(hook.install([] { return 1; })) << "installing gives back the empty one it replaced";
    const std::vector<SeamNote> notes = {{"setFixtureHook", "left to the tests"}};
    EXPECT_THAT(FilledThoughNotedEmpty(fixtureCensus(), notes), ElementsAre("setFixtureHook"));
    // Installing an empty function hands back the one installed above, whose call gives 1. The
    // hook is empty again afterwards, so its note is no longer stale.
    EXPECT_EQ(hook.install({})(), 1);
    EXPECT_THAT(FilledThoughNotedEmpty(fixtureCensus(), notes), IsEmpty());

    // One that holds what stands in until one is installed counts as filled; a text, when it
    // holds one.
    const Hook<std::shared_ptr<int>> standIn("setFixtureStandIn", std::make_shared<int>(3));
    Hook<std::string> folder("SetFixtureFolder");
    EXPECT_THAT(EmptyWithoutNote(fixtureCensus(), {}), ElementsAre("setFixtureHook", "SetFixtureFolder"));
    folder.install("/opt");
    EXPECT_THAT(EmptyWithoutNote(fixtureCensus(), {}), ElementsAre("setFixtureHook"));
}

TEST(SeamCensusTest, AStructThatCallersBuildCountsAsTheyBuildIt) {
    // No services object is stored here, just the function that builds one. The census therefore
    // judges what that function returns, in which store is left null.
    const BuiltServices<grown::FixtureServices> built([] {
        grown::FixtureServices services;
        services.openWindow = [] {};
        services.askUser = [](const std::string&) { return false; };
        return services;
    });
    EXPECT_THAT(EmptyWithoutNote(fixtureCensus(), {}), ElementsAre("FixtureServices::store"));
}

TEST(SeamCensusTest, TwoSeamsOfOneNameAreFound) {
    const ServicesStore<first::FixtureServices> one;
    const ServicesStore<first::FixtureServices> other;
    const Hook<std::function<void()>> hook("setFixtureHook");
    // Two stores of one struct register both of its seams twice, yet each repeated name is listed
    // once.
    EXPECT_THAT(NamedMoreThanOnce(fixtureCensus()),
                ElementsAre("FixtureServices::openWindow", "FixtureServices::store"));
    // Empty notes for all three names keep the missing fillings from being the point here. The
    // match is on the start of the fault because more text may follow the name.
    EXPECT_THAT(SeamCensusFaults(
                    fixtureCensus(),
                    {{"FixtureServices::openWindow", ""}, {"FixtureServices::store", ""}, {"setFixtureHook", ""}}, {}),
                Contains(::testing::StartsWith("the name of more than one seam: FixtureServices::store")));
    EXPECT_THAT(NamedMoreThanOnce(fixtureCensus()), Not(Contains("setFixtureHook")));
}

}  // namespace
}  // namespace vg
