// Attaching a chart to external data through a data-link component: which component is used,
// the wizard's cancel, the fetch and its outcome, and the Unattach command.
#include "varigram/externaldata/attach_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/components/component_registry.h"
#include "platform/registry/registry.h"
#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "tests/varigram/addons/property_bag.h"
#include "tests/varigram/externaldata/external_data_test_support.h"
#include "varigram/commands/chart_commands.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"

namespace vg {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;
using Outcome = DataLinkChoice::Outcome;

// An advanced link decides first and must be listed. Otherwise AutoLink wins, then a sole listed
// component, and the user is asked only when several remain. The window is a callback here, so
// each case also shows whether it was opened.
TEST(DataLinkChoiceTest, TheComponentComesFromTheLinkTheSectionOrTheUser) {
    struct Case {
        const char* name;
        std::optional<Rows> rows;
        std::string autoLink, defaultName;
        bool advanced;  // the chart's link names its component
        int answer;     // the choice window's answer
        Outcome outcome;
        std::string stem;  // empty: the standard data wizard
        bool offered;
        int preselected;  // the entry selected when the window opened
    };
    // Default is a setting within the section and not a component, so two entries are offered.
    // Only the text before the tab is shown in the window.
    const Rows two = {{"Default", "Gauge"}, {"Gauge", "Gauge link\tAttach through Gauge"}, {"Bench", "Bench link"}};
    // In "the user chooses", answer 1 picks the second entry, Bench. The AutoLink value " Other "
    // is trimmed and need not be listed, while the advanced link's " bench" matches Bench despite
    // its blank and case and is handed on unchanged.
    const Case cases[] = {
        {"no section", std::nullopt, "", "", false, 0, Outcome::use, "", false, -1},
        {"one listed component is used", Rows{{"Default", ""}, {"AutoLink", ""}, {"Gauge", "g"}}, "", "", false, 0,
         Outcome::use, "Gauge", false, -1},
        {"AutoLink names one", two, " Other ", "", false, 0, Outcome::use, "Other", false, -1},
        {"the user chooses", two, "", "gauge", false, 1, Outcome::use, "Bench", true, 0},
        {"a Default naming none selects the first", two, "", "Nobody", false, 0, Outcome::use, "Gauge", true, 0},
        {"Cancel", two, "", "", false, -1, Outcome::cancelled, "", true, 0},
        {"an advanced link listed", two, "", "", true, 0, Outcome::use, " bench", false, -1},
        {"an advanced link not listed", Rows{{"Gauge", "g"}}, "", "", true, 0, Outcome::notListed, "", false, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        WorkingChart c;
        c.ExDataFileType = k.advanced ? 4 : 0;
        c.ExDataBlnUseAdvancedDLLHandling = k.advanced;
        // Set in every case, so the cases without an advanced link also show that this name is
        // then ignored.
        c.ExDataStrCreateObjectName = " bench";
        // Stays -1 when the window is never opened, which is what the cases that offer nothing
        // expect.
        int preselected = -1;
        std::vector<std::string> shown;
        const DataLinkChoice choice = ChooseDataLink(c, k.rows, k.autoLink, k.defaultName, "Tapline",
                                                     [&](const std::vector<std::string>& entries, int selected) {
                                                         shown = entries;
                                                         preselected = selected;
                                                         return k.answer;
                                                     });
        EXPECT_EQ(choice.outcome, k.outcome);
        EXPECT_EQ(choice.stem, k.stem);
        EXPECT_EQ(choice.offered, k.offered);
        EXPECT_EQ(preselected, k.preselected);
        if (k.offered) {
            EXPECT_EQ(shown, (std::vector<std::string>{"Gauge link", "Bench link"}));
        }
    }
}

// A data-link component of the test's own, "Gauge": its objects keep what is sent, its Show runs
// the test's step, and its fetch hands over the test's block.
class GaugeLink : public testing::PropertyBag {
public:
    using PropertyBag::get;
    // The block is handed over directly; all other members go to the bag, where the sent and
    // answered values are kept.
    Value get(std::string_view member, Indices indices) override {
        if (LCase(member) == "getarray") return block;
        return PropertyBag::get(member, indices);
    }
    Value call(std::string_view member, Arguments) override {
        const std::string name = LCase(member);
        if (name == "show") {
            // Cancel is set to False before the test's step runs, so a step that answers True
            // still has the last word.
            answer("Cancel", Value(false));
            if (onShow) onShow(*this);
            return Value();
        }
        if (name == "abbreviatedsamplefilename") return Value(std::string("Gauge sample"));
        if (name == "issliceused" || name == "isslicingused") return Value(false);
        // A method the attach calls beyond those above raises an error, so an unexpected call
        // shows up instead of passing as an empty answer.
        RaiseMemberNotFound(member);
    }
    Value block;
    std::function<void(GaugeLink&)> onShow;
};

class AttachDataTest : public testing::ExternalDataTest {
protected:
    // Gives each test settings in memory, registry hives in a folder of its own, the Gauge
    // component and a chart titled "Before" stored in slot 0. The process number in the folder's
    // name keeps test runs in parallel apart.
    void SetUp() override {
        ExternalDataTest::SetUp();
        previous_ = installUserSettings(std::make_shared<MemoryUserSettings>());
        hives_ = std::filesystem::temp_directory_path() / ("vg-attach-" + std::to_string(::getpid()));
        setHiveFolder(HKEY_LOCAL_MACHINE, (hives_ / "machine").string());
        setHiveFolder(HKEY_CURRENT_USER, (hives_ / "user").string());
        // Names the component that serves as the standard wizard when the AttachLinks section is
        // absent.
        SaveSetting(kMainApplication, "StartUp", "TaplineDLL", "Gauge");
        // A new object is made for each request and counted. onShow is copied at that moment, so a
        // test must set it before it calls AttachData.
        RegisterComponentClass("Gauge.clsData", [this] {
            auto link = std::make_unique<GaugeLink>();
            ++made;
            // Three values, 10, 11 and 12, which a successful fetch leaves as points 0 to 2.
            link->block = Value(testing::BlockOf({testing::NumbersFrom(10, 3)}));
            link->onShow = onShow;
            return link;
        });
        resetChartSlots();
        WorkingChart& c = workingChart();
        SetNewChartDefaults(c);
        c.CType = -1;
        c.Title.at(0) = "Before";
        // The stored copy is what a cancelled wizard reloads, so the chart must be complete before
        // this call.
        StoreChartInSlot(0);
        // The choice window records what it was offered and answers -1, a cancel.
        externalDataWindows().chooseDataLink = [this](const std::vector<std::string>& entries, int) {
            offered.push_back(entries);
            return -1;
        };
        windows.answerWith = [](const testing::RecordedBox&) { return kAnswerOk; };
    }
    // The window callbacks and the component's factory hold a pointer to this fixture, so both are
    // removed before it goes away. The base class is torn down last, the reverse of SetUp.
    void TearDown() override {
        externalDataWindows() = ExternalDataWindows();
        RegisterComponentClass("Gauge.clsData", {});
        setHiveFolder(HKEY_LOCAL_MACHINE, "");
        setHiveFolder(HKEY_CURRENT_USER, "");
        std::error_code ec;
        // The error code form is used so that a failed removal does not throw out of the teardown.
        std::filesystem::remove_all(hives_, ec);
        resetChartSlots();
        installUserSettings(previous_);
        ExternalDataTest::TearDown();
    }
    // Writes one entry to the machine's AttachLinks section; the first call creates the section. A
    // failed assertion here leaves only this helper, and the test itself goes on.
    static void machineValue(const std::string& name, const std::string& text) {
        RegKey k = 0;
        ASSERT_EQ(regCreateKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\SELVO Kelmor\\Varigram\\AttachLinks", k), 0);
        ASSERT_EQ(regSetStringValue(k, name, text), 0);
        regCloseKey(k);
    }
    // The wizard's Finish as a link component writes it: a connection-string link of one field.
    static void finishLink(GaugeLink& link) {
        link.answer("ExDataFileType", Value(Integer{4}));
        link.answer("ExDataOtherBeforeFileName", Value(std::string("Driver=none")));
        link.answer("ExDataChartFields", 0, Value(std::string("width")));
    }

    std::shared_ptr<UserSettings> previous_;
    std::filesystem::path hives_;
    // By default the wizard finishes with a link; a test replaces this to cancel or to change the
    // block.
    std::function<void(GaugeLink&)> onShow = finishLink;
    std::vector<std::vector<std::string>> offered;
    int made = 0;
};

TEST_F(AttachDataTest, WithoutASectionTheStandardWizardAttachesAndFetchesWithoutAChoice) {
    AttachData();
    const WorkingChart& c = workingChart();
    EXPECT_TRUE(offered.empty()) << "no choice window";
    // The component used is remembered as the default even though no choice was offered.
    EXPECT_EQ(GetSetting(kMainApplication, "AttachLinks", "Default", "unset"), "Gauge");
    EXPECT_EQ(made, 3) << "the wizard's, the slicing question's and the fetch's";
    EXPECT_EQ(c.ExDataFileType, 4);
    // TNVal is the index of the last point, so three fetched values give 2, and point 2 holds 12.
    EXPECT_EQ(c.TNVal, 2);
    EXPECT_FLOAT_EQ(c.XData.at(2), 12);
    EXPECT_EQ(c.strVarigramFileName, "Gauge sample") << "a chart never saved takes the sample name";
    const std::vector<std::string> steps = undoDescriptions();
    EXPECT_NE(std::find(steps.begin(), steps.end(), "External Data (Internal)"), steps.end());
    // Undo of the attach brings the chart back without its link.
    UndoCommand(static_cast<Long>(steps.size()));
    // The argument above is a number of steps, so passing the whole count takes back every step
    // the attach recorded, its fetch included.
    EXPECT_EQ(workingChart().ExDataFileType, 0);
}

TEST_F(AttachDataTest, AWizardCancelReloadsTheChartFromItsSlot) {
    // The title is changed while the wizard is open, so finding "Before" afterwards proves a
    // reload from the slot and not merely an untouched chart.
    onShow = [](GaugeLink& link) {
        workingChart().Title.at(0) = "Changed meanwhile";
        link.answer("Cancel", Value(true));
    };
    AttachData();
    EXPECT_EQ(workingChart().Title.at(0), "Before");
    EXPECT_EQ(workingChart().ExDataFileType, 0);
    EXPECT_EQ(made, 1) << "no fetch";
    EXPECT_TRUE(undoDescriptions().empty());
    EXPECT_TRUE(windows.boxes.empty()) << "a cancel is no error";
}

// Two entries make the choice necessary. The fixture's window cancels it, so no component is made
// and no default is remembered.
TEST_F(AttachDataTest, TwoListedComponentsAreOfferedAndCancellingTheChoiceChangesNothing) {
    machineValue("Gauge", "Gauge link");
    machineValue("Bench", "Bench link");
    AttachData();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0], (std::vector<std::string>{"Gauge link", "Bench link"}));
    EXPECT_EQ(made, 0);
    EXPECT_EQ(GetSetting(kMainApplication, "AttachLinks", "Default", "unset"), "unset");
}

TEST_F(AttachDataTest, AComponentThatCannotBeMadeIsToldAndChangesNothing) {
    // A single entry is used without asking, and no class is registered under this name, so making
    // the object fails.
    machineValue("Missing", "Not installed");
    AttachData();
    ASSERT_EQ(windows.boxes.size(), 1u);
    // rfind with position 0 tests only how the prompt begins; the error's own text follows and is
    // not checked.
    EXPECT_EQ(windows.boxes[0].prompt.rfind("Error trying to link to Missing\r\n\r\n", 0), 0u);
    EXPECT_EQ(workingChart().Title.at(0), "Before");
}

TEST_F(AttachDataTest, AFetchThatFailsIsToldAndTheAttachIsUndone) {
    onShow = [](GaugeLink& link) {
        finishLink(link);
        link.block = Value();  // nothing fetched
    };
    // Replaces the fixture's factory so that the objects can differ. The first is the wizard's and
    // must not cancel, or the attach would end there without a fetch.
    RegisterComponentClass("Gauge.clsData", [this] {
        auto link = std::make_unique<GaugeLink>();
        ++made;
        link->onShow = onShow;
        link->answer("Cancel", Value(made > 1));  // the fetch's object gives up
        return link;
    });
    AttachData();
    EXPECT_EQ(windows.prompts().back(), "Unexpected error occured while reading in data.");
    EXPECT_EQ(workingChart().ExDataFileType, 0) << "the link is undone";
}

// An attach that found no data at all left the chart with the link and without points; it is
// undone as a failed read is, and the user is told.
TEST_F(AttachDataTest, AnAttachThatReadsNoDataLeavesTheChartAsItWas) {
    RegisterComponentClass("Gauge.clsData", [this] {
        auto link = std::make_unique<GaugeLink>();
        link->onShow = onShow;
        // The same empty block as in the failing fetch, but with no Cancel answered, so it counts
        // as the end of the data and gets a different message.
        link->block = Value();  // the end of the data at once
        return link;
    });
    AttachData();
    ASSERT_FALSE(windows.prompts().empty());
    EXPECT_EQ(windows.prompts().back(),
              "End of file reached\r\n\r\nThere was no data to read: the chart is left as it was.");
    EXPECT_EQ(workingChart().ExDataFileType, 0) << "the link is undone";
    EXPECT_EQ(workingChart().Title.at(0), "Before");
}

// The data wizard refused the link's settings at the fetch (and said why): no word is added, and
// the attach alone is undone, since the refused fetch recorded no step of its own; the step the
// user took before it stays.
TEST_F(AttachDataTest, AFetchTheWizardRefusesUndoesTheAttachAloneAndSaysNoMore) {
    WorkingChart& c = workingChart();
    // Stands for a change the user made before the attach: one undo step, a new title, and the
    // chart stored in its slot.
    AddUndoStep("Title", 0);
    c.Title.at(0) = "Retitled";
    StoreChartInSlot(0);
    RegisterComponentClass("Gauge.clsData", [this] {
        auto link = std::make_unique<GaugeLink>();
        ++made;
        link->onShow = onShow;
        link->block = Value();
        // The count was raised above, so the first object, the wizard's, answers False and the
        // later ones True.
        link->answer("Refused", Value(made > 1));  // the fetch's object refuses
        return link;
    });
    AttachData();
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{});
    EXPECT_EQ(workingChart().ExDataFileType, 0) << "the link is undone";
    // Taking back one step too many would bring "Before" back here and leave no "Title" step in
    // the list below.
    EXPECT_EQ(workingChart().Title.at(0), "Retitled");
    EXPECT_EQ(undoDescriptions(), (std::vector<std::string>{"Title"}));
}

TEST_F(AttachDataTest, UnattachAsksAndIsOneUndoStep) {
    WorkingChart& c = workingChart();
    c.ExDataFileType = 4;
    c.ExDataSQL = "SELECT 1";
    // The first try is answered Cancel and must leave the link in place; the second is answered
    // OK.
    windows.answerWith = [](const testing::RecordedBox&) { return kAnswerCancel; };
    UnattachCommand();
    EXPECT_EQ(c.ExDataFileType, 4);
    windows.answerWith = [](const testing::RecordedBox&) { return kAnswerOk; };
    UnattachCommand();
    EXPECT_EQ(c.ExDataFileType, 0);
    // One entry after two tries shows that the cancelled one recorded no step.
    EXPECT_EQ(undoDescriptions(), (std::vector<std::string>{"Unattach"}));
    UndoCommand(1);
    EXPECT_EQ(workingChart().ExDataFileType, 4);
    // The query comes back with the type, so the single step restores the link's details too.
    EXPECT_EQ(workingChart().ExDataSQL, "SELECT 1");
}

}  // namespace
}  // namespace vg
