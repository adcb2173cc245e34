// The add-on side of the contract: the data object's fixed and replaceable arrays and error 9
// outside them, its handshake members and NewChart, and the information object's constants.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/errors.h"
#include "shared/addon_contract/addon_data_object.h"
#include "shared/addon_contract/addon_info_object.h"
#include "shared/addon_contract/addon_messages.h"
#include "tests/support/basic_error_testing.h"
#include "tests/support/value_printing.h"

namespace vg {
namespace {

// The two add-ons' contracts as the package has them.
AddOnContract sleuthContract() { return {"Sleuth", "0003.0006.0120", "You need varigram version ", {}}; }
// The message text ends in a blank because the minimum version is appended to it directly.
AddOnContract pinpointContract() { return {"Pinpoint", "0003.0003.0780", "You probably need varigram version ", {}}; }

// Puts a recorder in place of the add-on message box, so that a test can read which boxes were
// asked for and no answer from a user is needed.
class AddOnObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetAddOnMessageBox([this](const std::string& prompt, int buttons, const std::string& title) {
            boxes.push_back({prompt, buttons, title});
            return kAddOnAnswerOk;
        });
    }
    // The recorder captures this fixture by pointer, so it has to be taken out before the fixture
    // is destroyed; a later message would otherwise write into a dead vector.
    void TearDown() override { SetAddOnMessageBox({}); }

    struct Box {
        std::string prompt;
        int buttons;
        std::string title;
    };
    std::vector<Box> boxes;
    AddOnDataObject data{sleuthContract()};
};

TEST_F(AddOnObjectsTest, IndexedMembersAnswerWithinTheirRangesAndRaiseError9Outside) {
    struct Case {
        const char* member;
        std::vector<Long> indices;
        int error;
    };
    // An error of 0 means that the access must succeed. Rows come in pairs around a bound where it
    // matters: XData takes 5000 and refuses 5001, and the second index of Ucl takes 1 and refuses
    // 2.
    const std::vector<Case> cases = {
        {"Title", {2}, errnum::kSubscriptOutOfRange},
        {"Title", {0}, 0},
        {"Split", {101}, errnum::kSubscriptOutOfRange},
        {"Split", {0}, 0},
        {"ReferenceText", {0}, errnum::kSubscriptOutOfRange},
        {"ReferenceText", {5}, errnum::kSubscriptOutOfRange},
        {"HAxlD", {0}, errnum::kSubscriptOutOfRange},
        {"Mr", {0}, errnum::kSubscriptOutOfRange},
        {"LTGrad", {0}, 0},
        {"Ucl", {100, 1}, 0},
        {"Ucl", {101, 0}, errnum::kSubscriptOutOfRange},
        {"Ucl", {1, 2}, errnum::kSubscriptOutOfRange},
        {"Lcl", {1, -1}, errnum::kSubscriptOutOfRange},
        {"XData", {5000}, 0},
        {"XData", {5001}, errnum::kSubscriptOutOfRange},
        {"RData", {1001}, 0},
        {"RDataI", {501}, errnum::kSubscriptOutOfRange},
        {"PointStatsUcl", {500, 1}, 0},
        {"PointStatsblnLclVisible", {500, 2}, errnum::kSubscriptOutOfRange},
    };
    // A fresh object answers 0 within its arrays.
    EXPECT_EQ(data.get("XData", Value(Integer(5000))), Value(0.0f));
    // The reads of fresh elements have to come before the loop, which stores 1 at these same two
    // indices.
    EXPECT_EQ(data.get("RData", Value(Integer(1001))), Value(0.0f));
    for (const Case& c : cases) {
        // The member takes a list of indices, so rows with one index and rows with two go through
        // the same call.
        std::vector<Value> indices(c.indices.begin(), c.indices.end());
        EXPECT_EQ(testing::errorNumberOf([&] { data.get(c.member, Indices(indices)); }), c.error)
            << c.member << " " << c.indices[0];
        // Writing must obey the same bounds as reading.
        EXPECT_EQ(testing::errorNumberOf([&] { data.set(c.member, Indices(indices), Value(Integer(1))); }), c.error)
            << c.member;
    }
}

TEST_F(AddOnObjectsTest, AWholeArrayReplacesTheElementsBounds) {
    // Ten Singles at 1 to 10 holding 1.5 times their index, so element 10 is 15. Once stored, the
    // array's own bounds decide: index 11, far inside the 5000 allowed before, now raises error 9.
    ValueArray values(ValueType::vbSingle, 1, 10);
    for (Long i = 1; i <= 10; ++i) values.set(i, Value(Single(i) * 1.5f));
    data.set("QuickXData", Value(values));
    EXPECT_EQ(testing::errorNumberOf([&] { data.get("XData", Value(Integer(0))); }), errnum::kSubscriptOutOfRange);
    EXPECT_EQ(testing::errorNumberOf([&] { data.get("XData", Value(Integer(11))); }), errnum::kSubscriptOutOfRange);
    // Member names are matched without regard to case.
    EXPECT_EQ(data.get("xdata", Value(Integer(10))), Value(15.0f));
    // The program's spelling of the whole-array member reaches the same array.
    EXPECT_EQ(data.get("QuickXdata").array().upper(), 10);
    // An element stored is converted to the element type and stays where the index out of range
    // left nothing.
    data.set("XData", Value(Integer(2)), Value("4.25"));
    // The text "4.25" was converted to a Single on storing. The value is exact in binary, so it
    // can be compared for equality.
    EXPECT_EQ(data.XData.array().at(2), Value(4.25f));
}

TEST_F(AddOnObjectsTest, FieldsHoldWhatWasStoredAsTheirType) {
    // The values are deliberately given in types other than the fields' own where a conversion is
    // to be seen: the Integer 5 becomes the text "5", -1 becomes True, and the Double 2.5 becomes
    // a Single.
    data.set("CType", Value(Integer(-3)));
    data.set("NextBlankHaxl", Value(Integer(5)));  // a text field
    data.set("Capability", Value(Integer(-1)));    // a Boolean field
    data.set("UppTol", Value(2.5));
    data.set("TitleCol", Value(Long(255)));
    EXPECT_EQ(data.CType, -3);
    EXPECT_EQ(data.NextBlankHaxl, "5");
    EXPECT_TRUE(data.Capability);
    EXPECT_EQ(data.get("capability"), Value(true));
    EXPECT_EQ(data.UppTol, 2.5f);
    // A number field that was not stored to answers 0 in its own type, not an empty value.
    EXPECT_EQ(data.get("Splitp"), Value(Integer(0)));
    EXPECT_EQ(testing::errorNumberOf([&] { data.get("NoSuchField"); }), errnum::kMemberNotFound);
}

TEST_F(AddOnObjectsTest, TheHandshakeMembers) {
    // The text is compared to the last character, the spelling "ingorelimitsblns" and the closing
    // semicolon included.
    EXPECT_EQ(data.get("DataTransmitVersion").toText(),
              "2;pucoldescriptions;splitsinfo;limitsinfo;ingorelimitsblns;nexthaxltodiagnose;filename;symbols;"
              "coloursfonts;newtrendinfo;clforced;scalereversed;pointstats;");
    EXPECT_EQ(data.get("QuickDataTransmit"), Value(true));
    EXPECT_EQ(data.get("Cancel"), Value(false));
    // Using a member in the direction it does not support raises the same error as a name that
    // does not exist.
    EXPECT_EQ(testing::errorNumberOf([&] { data.get("VarigramVersion"); }), errnum::kMemberNotFound);      // write only
    EXPECT_EQ(testing::errorNumberOf([&] { data.set("Cancel", Value(true)); }), errnum::kMemberNotFound);  // read only
}

TEST_F(AddOnObjectsTest, AnOlderProgramGetsTheAddOnsMessageAndTheCallGoesOn) {
    struct Case {
        AddOnContract contract;
        std::string version;
        bool message;
    };
    // A version equal to the minimum is enough, and an empty one counts as older. The parts have a
    // fixed width with leading zeros, so 0003.0004.0000 is later than 0003.0003.0780 whether they
    // are compared as text or as numbers.
    const std::vector<Case> cases = {
        {pinpointContract(), "0003.0003.0779", true},  {pinpointContract(), "0003.0003.0780", false},
        {pinpointContract(), "0003.0004.0000", false}, {pinpointContract(), "", true},
        {sleuthContract(), "0003.0006.0119", true},    {sleuthContract(), "0003.0006.0120", false},
    };
    for (const Case& c : cases) {
        // The recorder keeps adding to the same list, so the boxes of the previous row have to go
        // before this row is counted.
        boxes.clear();
        AddOnDataObject object(c.contract);
        // Being too old is no error: the version is kept in either case and at most a message
        // appears.
        EXPECT_NO_THROW(object.set("VarigramVersion", Value(c.version)));
        EXPECT_EQ(object.varigramVersion(), c.version);
        // An assertion that stops the test is needed here, since boxes[0] is read next.
        ASSERT_EQ(boxes.size(), c.message ? 1u : 0u) << c.contract.name << " " << c.version;
        if (c.message) {
            EXPECT_EQ(boxes[0].prompt,
                      c.contract.versionMessage + c.contract.minimumVersion + " or later for best results.");
            EXPECT_EQ(boxes[0].buttons, kAddOnBoxInformation);
        }
    }
    EXPECT_EQ(cases[0].contract.versionMessage + cases[0].contract.minimumVersion,
              "You probably need varigram version 0003.0003.0780");
}

TEST_F(AddOnObjectsTest, GetArrayGivesAnArrayWithoutElementsAndClearsTheCancelFlag) {
    // NewChart sets the cancel flag, so the first False read in the loop shows that GetArray has
    // cleared it.
    data.call("NewChart");
    for (const auto& [base, offset] : std::vector<std::pair<std::string, Integer>>{{"x", 5}, {"", 0}}) {
        const Value block = data.get("GetArray", Value(base), Value(offset));
        ASSERT_TRUE(block.isArray());
        // The result is still an array, with Variant as its element type, but it has no elements
        // to read.
        EXPECT_EQ(block.array().count(), 0);
        EXPECT_EQ(block.array().elementType(), ValueType::vbVariant);
        EXPECT_EQ(data.get("Cancel"), Value(false));
    }
}

TEST_F(AddOnObjectsTest, NewChartIsNotSupportedAndCancelsTheCall) {
    // Set beforehand so that the check below can show NewChart turning it off.
    data.blnReadOnly = true;
    data.call("newchart");
    EXPECT_EQ(data.get("Cancel"), Value(true));
    EXPECT_FALSE(data.blnReadOnly);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, "New Chart not implemented  - contact Selvo");
    EXPECT_EQ(boxes[0].buttons, kAddOnBoxOk);
    EXPECT_EQ(boxes[0].title, "Sleuth");
}

TEST_F(AddOnObjectsTest, ShowRunsTheAddOnsOwnWork) {
    AddOnContract contract = sleuthContract();
    // Show hands the data object itself to this function, which reads and writes its fields
    // directly: GVMax 24 gives 25. The sum is an int and has to be cast back to Integer.
    contract.show = [](AddOnDataObject& d) { d.NextHAxLToDiagnose = static_cast<Integer>(d.GVMax + 1); };
    // The function is put into the contract before the object is made from it.
    AddOnDataObject object(contract);
    object.set("GVMax", Value(Integer(24)));
    object.call("Show");
    EXPECT_EQ(object.get("NextHAxLToDiagnose"), Value(Integer(25)));
}

TEST_F(AddOnObjectsTest, TheInformationObjectAnswersItsConstants) {
    AddOnInfoObject info({"&Diagnose ...", "Diagnostic Program"});
    // The second round shows that reading leaves the answers as they were.
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(info.get("LinkType"), Value(Integer(LTAddOn)));
        EXPECT_EQ(info.get("MenuName"), Value("&Diagnose ..."));
        EXPECT_EQ(info.get("Description"), Value("Diagnostic Program"));
        EXPECT_EQ(info.get("ProvidePictureBoxReference"), Value(false));
        EXPECT_EQ(info.get("NumberOfDataSets"), Value(Integer(1)));
        // A Boolean, not a number.
        EXPECT_EQ(info.get("DLLInfoStringRelatedToNumberOfData").type(), ValueType::vbBoolean);
    }
    // Storing to one of the constants is refused as if the member did not exist.
    EXPECT_EQ(testing::errorNumberOf([&] { info.set("MenuName", Value("x")); }), errnum::kMemberNotFound);
}

}  // namespace
}  // namespace vg
