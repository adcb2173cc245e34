// The census of a seam table: every member of a services struct counts, one added later too,
// and a note explains one seam, never a whole struct.
#include "runtime/seam_census.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vg {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A services struct as it first was, and after a member was added to it.
namespace first {
struct FixtureServices {
    std::function<void()> openWindow;
    int retries = 0;  // no seam
    std::shared_ptr<int> store;
};
}  // namespace first
namespace grown {
struct FixtureServices {
    std::function<void()> openWindow;
    int retries = 0;
    std::shared_ptr<int> store;
    std::function<bool(const std::string&)> askUser;
};
}  // namespace grown

std::function<int()>& fixtureHook() {
    static std::function<int()> hook;
    return hook;
}
std::function<int()> setFixtureHook(std::function<int()> hook) { return std::exchange(fixtureHook(), std::move(hook)); }

template <class Services>
SeamTable tableOf(const Services& services, std::vector<SeamNote> leftEmpty) {
    return {.seams = {StructRow([&services]() -> const Services& { return services; }),
                      HookRow("setFixtureHook", [] { return HookFilled(setFixtureHook); })},
            .filledByWindows = {},
            .leftEmpty = std::move(leftEmpty)};
}

class SeamCensusTest : public ::testing::Test {
protected:
    void SetUp() override {
        setFixtureHook([] { return 1; });
    }
    void TearDown() override { setFixtureHook({}); }
};

TEST_F(SeamCensusTest, AMemberAddedToAStructIsNamedUntilItIsFilledOrNoted) {
    first::FixtureServices before;
    before.openWindow = [] {};
    const std::vector<SeamNote> notes = {{"FixtureServices::store", "the process's own stands in"}};
    EXPECT_THAT(EmptyWithoutNote(TakeSeamCensus(tableOf(before, notes)), notes), IsEmpty());

    grown::FixtureServices after;
    after.openWindow = [] {};
    const std::vector<SeamState> census = TakeSeamCensus(tableOf(after, notes));
    EXPECT_THAT(EmptyWithoutNote(census, notes), ElementsAre("FixtureServices::askUser"));
    after.askUser = [](const std::string&) { return true; };
    EXPECT_THAT(EmptyWithoutNote(TakeSeamCensus(tableOf(after, notes)), notes), IsEmpty());
}

TEST_F(SeamCensusTest, ANoteOfAWholeStructExplainsNothing) {
    const grown::FixtureServices empty;
    const std::vector<SeamNote> notes = {{"FixtureServices", "tests put fakes here"}};
    const std::vector<SeamState> census = TakeSeamCensus(tableOf(empty, notes));
    EXPECT_THAT(EmptyWithoutNote(census, notes),
                ElementsAre("FixtureServices::openWindow", "FixtureServices::store", "FixtureServices::askUser"));
    EXPECT_THAT(NotesOfNoSeam(census, notes), ElementsAre("FixtureServices"));
}

TEST_F(SeamCensusTest, HooksCountAndANoteOfAFilledSeamIsStale) {
    grown::FixtureServices services;
    services.openWindow = [] {};
    services.store = std::make_shared<int>(1);
    services.askUser = [](const std::string&) { return false; };
    const std::vector<SeamNote> notes = {{"setFixtureHook", "left to the tests"}};
    EXPECT_THAT(FilledThoughNotedEmpty(TakeSeamCensus(tableOf(services, notes)), notes), ElementsAre("setFixtureHook"));
    setFixtureHook({});
    EXPECT_THAT(EmptyWithoutNote(TakeSeamCensus(tableOf(services, {})), {}), ElementsAre("setFixtureHook"));
    EXPECT_TRUE(HookFilled(setFixtureHook) == false) << "asking put the empty hook back";
}

TEST_F(SeamCensusTest, AStructsRowIsNamedAfterItsTypeAndPassesOverWhatIsNoSeam) {
    const grown::FixtureServices services;
    const SeamRow row = StructRow([&services]() -> const grown::FixtureServices& { return services; });
    EXPECT_EQ(row.name, "FixtureServices");
    std::vector<std::string> names;
    for (const SeamState& state : row.states()) names.push_back(state.name);
    EXPECT_THAT(names,
                ElementsAre("FixtureServices::openWindow", "FixtureServices::store", "FixtureServices::askUser"));
}

}  // namespace
}  // namespace vg
