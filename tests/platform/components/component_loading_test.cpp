// Component libraries loaded by class name from a component folder: the tests' own library
// Probe answers by name in any letter case, and every library that is wrong is refused with a
// message that names its file and the reason, while the program goes on.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/components/component_registry.h"
#include "platform/components/member_table.h"
#include "runtime/errors.h"
#include "tests/support/basic_error_testing.h"
#include "tests/support/build_paths.h"
#include "tests/support/value_printing.h"

namespace vg {
namespace {

namespace fs = std::filesystem;

// A class that the program makes itself.
class BuiltIn : public DispatchObject<BuiltIn> {
public:
    static MemberTable<BuiltIn> DeclareMembers() { return {}; }
};

class ComponentLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vg-components-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        SetComponentFolder(folder_);
        SetComponentListing([this] { return listed_; });
        install("probe");
    }
    void TearDown() override {
        SetComponentListing({});
        SetComponentFolder("");
        RegisterComponentClass("Shadow.clsData", nullptr);
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    // Puts the tests' library of that name into the component folder and lists its component.
    void install(const std::string& library, const std::string& component = "") {
        fs::copy_file(fs::path(test::TestComponentsDir()) / (library + ".so"), fs::path(folder_) / (library + ".so"));
        list(component.empty() ? library : component);
    }
    void list(const std::string& component) { listed_.push_back(component); }
    std::string file(const std::string& library) const { return folder_ + "/" + library + ".so"; }

    // The error that creating the class raises; none (number 0) when it is made.
    static BasicError refusal(const std::string& className) {
        return testing::raisedError([&] { CreateObject(className); });
    }

    std::string folder_;
    std::vector<std::string> listed_;
};

TEST_F(ComponentLoadingTest, AListedComponentIsMadeByClassNameInAnyCaseAndAnswersByName) {
    list("PROBE");  // listed again in another case: the same component
    const ComponentObjectPtr counter = CreateObject("pRoBe.ClsCounter");
    ASSERT_NE(counter, nullptr);
    counter->set("count", Value(Long(5)));
    Value addends[] = {Value(Integer(2)), Value(std::string("3"))};
    EXPECT_EQ(counter->call("ADD", Arguments(addends)), Value(Long(10)));
    EXPECT_EQ(counter->get("Count"), Value(Long(10)));
    counter->set("Name", Value("gauge 7"));
    EXPECT_EQ(counter->get("name"), Value("gauge 7"));
    counter->set("Items", Value(Integer(3)), Value("third"));
    EXPECT_EQ(counter->get("items", Value(Integer(3))), Value("third"));

    Value doubled[] = {Value(Long(21))};
    counter->call("Double", Arguments(doubled));
    EXPECT_EQ(doubled[0], Value(Long(42)));

    ValueArray numbers(ValueType::vbSingle, 1, 2);
    numbers.set(2, Value(7.5f));
    counter->set("QuickNumbers", Value(numbers));
    EXPECT_EQ(counter->get("Numbers", Value(Integer(2))), Value(7.5f));

    // Two objects of one class are apart.
    EXPECT_EQ(CreateObject("Probe.clsCounter")->get("Count"), Value(Long(0)));
}

TEST_F(ComponentLoadingTest, WhatTheComponentThrowsComesBackAsABasicError) {
    const ComponentObjectPtr counter = CreateObject("Probe.clsCounter");
    const std::vector<std::pair<std::string, int>> cases = {
        {"Fail", errnum::kSubscriptOutOfRange},  // its own Basic error, as it is
        {"Throw", errnum::kAutomationError},
        {"ThrowOther", errnum::kAutomationError},
        {"NoSuchMember", errnum::kMemberNotFound},
    };
    for (const auto& [member, number] : cases) {
        try {
            counter->call(member);
            ADD_FAILURE() << member << " raised nothing";
        } catch (const BasicError& e) {
            EXPECT_EQ(e.number(), number) << member;
        }
    }
    try {
        counter->call("Throw");
    } catch (const BasicError& e) {
        EXPECT_NE(e.description().find("the counter broke"), std::string::npos) << e.description();
    }
    // An object that a member gives back is guarded as well.
    const ComponentObjectPtr child = counter->call("Child").object();
    EXPECT_THROW(child->call("ThrowOther"), BasicError);
}

// The chart window's slicing failed: the slicing object refused the link object that the
// program had made from the same library, since it was handed the guard and not the link.
TEST_F(ComponentLoadingTest, AnObjectHandedBackToItsLibraryIsTheOneItMadeAndStaysGuardedOutside) {
    const ComponentObjectPtr counter = CreateObject("Probe.clsCounter");
    const ComponentObjectPtr other = CreateObject("Probe.clsCounter");
    other->set("Count", Value(Long(4)));
    counter->set("Partner", Value(other));
    EXPECT_EQ(counter->call("CountOf", {Value(other)}), Value(Long(4)));
    const ComponentObjectPtr partner = counter->get("Partner").object();
    EXPECT_EQ(partner->get("Count"), Value(Long(4)));
    EXPECT_THROW(partner->call("ThrowOther"), BasicError);

    // An argument the member fills with an object comes back guarded, even after an error.
    Value replaced[] = {Value(other)};
    counter->call("Replace", Arguments(replaced));
    EXPECT_THROW(replaced[0].object()->call("ThrowOther"), BasicError);
    Value kept[] = {Value(other)};
    EXPECT_THROW(counter->call("Fail", Arguments(kept)), BasicError);
    EXPECT_THROW(kept[0].object()->call("ThrowOther"), BasicError);
}

TEST_F(ComponentLoadingTest, EveryRefusalNamesTheFileAndTheReasonAndTheProgramGoesOn) {
    install("noentry", "NoEntry");
    install("oldversion", "OldVersion");
    install("thrower", "Thrower");
    install("foreign", "Foreign");
    install("twice", "Twice");
    install("shadow", "Shadow");
    list("Missing");
    list("Broken");
    std::ofstream(file("broken")) << "this is no library\n";
    RegisterComponentClass("Shadow.clsData", [] { return std::make_unique<BuiltIn>(); });

    struct Case {
        std::string className;
        std::string file;  // the library the message names ("" for none)
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"Stranger.clsData", "", "no installed component is called Stranger"},
        {"Missing.clsData", "missing", "is missing"},
        {"Broken.clsData", "broken", "could not be loaded"},
        {"NoEntry.clsData", "noentry", "has no entry vg_create_object"},
        {"OldVersion.clsData", "oldversion", "was built for version 2 of the component interface"},
        {"Thrower.clsData", "thrower",
         "failed while it made an object of the class Thrower.clsData: the maker ran out"},
        {"Foreign.clsData", "foreign", "offers the class Probe.clsData, which is not one of the component Foreign"},
        {"Twice.clsData", "twice", "offers the class twice.CLSDATA twice"},
        {"Shadow.clsOther", "shadow", "offers the class Shadow.clsData, which the program makes itself"},
        {"Probe.clsUnknown", "probe", "does not offer it"},
        {"Probe.clsNothing", "probe", "made no object of the class Probe.clsNothing"},
        {"../probe.clsCounter", "", "it is not a class name"},
        {"Probe", "", "it is not a class name"},
        {" Probe.clsCounter", "", "it is not a class name"},  // the name is taken as it is given
    };
    // Each one twice: a refused library stays refused for the same reason.
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            const BasicError e = refusal(c.className);
            EXPECT_EQ(e.number(), errnum::kCannotCreateObject) << c.className;
            EXPECT_NE(e.description().find(c.reason), std::string::npos) << e.description();
            if (!c.file.empty()) {
                EXPECT_NE(e.description().find(file(c.file)), std::string::npos) << e.description();
            }
        }
    // The program goes on: the class it makes itself and the good library are still made.
    EXPECT_NE(CreateObject("shadow.clsdata"), nullptr);
    EXPECT_NE(CreateObject("Probe.clsCounter"), nullptr);
}

TEST_F(ComponentLoadingTest, NothingIsLoadedWithoutAnAbsoluteComponentFolder) {
    for (const std::string& folder : {std::string(), std::string("relative/components")}) {
        SetComponentFolder(folder);
        const BasicError e = refusal("Probe.clsCounter");
        EXPECT_EQ(e.number(), errnum::kCannotCreateObject);
        EXPECT_NE(e.description().find("no component folder"), std::string::npos) << e.description();
    }
    EXPECT_EQ(ComponentFolderOfProgram("/opt/vg/bin/"), "/opt/vg/lib/varigram/components");
}

}  // namespace
}  // namespace vg
