// The attachment object as the program reaches it by name: every member, the arrays and their
// bounds, the connection strings, the reset of a link, Show on the data wizard's dialog, the
// file-date test and the slicing members.
#include "tapline/attachment/cls_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/components/value_array.h"
#include "platform/secrets/logic/secret_store.h"
#include "platform/settings/user_settings.h"
#include "runtime/dates.h"
#include "runtime/errors.h"
#include "shared/passwords/connection_passwords.h"
#include "shared/passwords/password_scrambling.h"
#include "tapline/attachment/advanced_info.h"
#include "tapline/attachment/attachment_services.h"
#include "tapline/attachment/cls_info.h"
#include "tapline/attachment/file_dates.h"
#include "tests/support/basic_error_testing.h"
#include "tests/support/value_printing.h"
#include "tests/tapline/attachment/tapline_test_support.h"

namespace vg::tapline {
namespace {

// The public variables in the order of the interface.
const std::vector<std::string> kVariables = {
    "blnUseForMultipleMake",
    "blnMultiGettingInfoAfterInitial",
    "vMultiMakeFields",
    "vMultiCurrentSheet",
    "vMultiCurrentSheetInfo",
    "vMultiFieldNames",
    "vMultiHeadings",
    "ExDataFileType",
    "ExDataFileName",
    "ExDataTable",
    "ExDataIndexField",
    "ExDataLabelField",
    "ExDataSymbolField",
    "ExDataLastIndex",
    "ExDataLastHAxLPosition",
    "ExDataSQL",
    "ExDataUserSQL",
    "ExDataUpdateOnStartup",
    "ExDataLabelFilter",
    "ExDataSortByFieldNumber",
    "ExDataZeroIsX",
    "ExDataIsPercentage",
    "ExDataRowsAreFields",
    "ExDataOtherBeforeFileName",
    "ExDataOtherAfterFileName",
    "ExDataFirstRecordInSheetIsNames",
    "ExDataFieldNamesIndexInSheet",
    "ExDataEndIndex",
    "ExDataStartIndex",
    "ExDataStartHaxlPosition",
    "ExDataBlnUseAdvancedDLLHandling",
    "ExDataStrCreateObjectName",
    "ExDataStrAdvancedDetails1",
    "ExDataStrAdvancedDetails2",
    "CType",
    "ParetoNumber",
    "SubGroupSampeSize",
    "Capability",
    "UppTol",
    "LowTol",
    "UseRealSDCapab",
    "blnZFactor",
    "blnTargetWithin",
    "SubGpSd",
    "SubGpLinearTrend",
    "CusumTarget",
    "Percent",
    "MedFlag",
    "GVMax",
    "QuickHaxL",
    "HAxLT",
    "HAxlV",
    "HAxLNew",
    "Omissions",
    "HaxlSelectionFrom",
    "HaxlSelectionTo",
    "NextHaxl",
    "NextBlankHaxl",
    "HAxis",
    "LogNosTitle",
    "NegLcl",
    "DPFlag",
    "TitleFName",
    "TitleFSize",
    "TitleFBold",
    "TitleFItalic",
    "TitleFUnder",
    "TitleFStrike",
    "TitleBox",
    "ZeroLine",
    "AddDataToLabels",
    "AlignLabels",
    "DecimalPlaces",
    "OnlyImport",
    "IsDataIn",
    "Template",
    "ExDatablnUpdateFROM1stInExternalData",
    "ExDatablnUpdateINTO1stInVG",
    "ExDatalngUpdateOptions",
    "ExDataNEWBlanksAreZero",
    "ExDatablnTrueUserSQLDoNotChange",
    "ExDatablnStoredProcInSQLClause",
    "ExDatastrFilterInformation",
    "ExDataDateOfExternalDataFileWhenChecked",
    "strMultiMakeFixedTitle",
    "strMultiMakeVariableTitle_PartsTABSeparated",
    "intNumberOfIncompletePointsFromEnd",
    "strSubTitle",
};

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A slicing object that answers what the test gives it.
class FakeSlice : public SliceQueries {
public:
    bool AreLabelsDates() override { return dates; }
    LabelsFrequencies GetLabelsFrequencies() override { return labels; }
    DateRangeSettings GetDateRangeSettings() override { return range; }
    std::string GetDateFieldAlias(bool abbreviated) override { return abbreviated ? "Dt" : "Date"; }
    std::string GetSliceMainTitle(bool abbreviated) override { return abbreviated ? "Main" : "Main title"; }
    std::string GetSliceDataTitle(bool abbreviated) override { return abbreviated ? "Data" : "Data title"; }
    std::string GetSliceLabelsTitle(bool abbreviated, bool second) override {
        return std::string(abbreviated ? "Lab" : "Labels") + (second ? "2" : "");
    }
    bool IsDataToBeCollated() override { return false; }
    void CollateDataIfRequired(Value&, std::vector<std::string>&) override {}
    bool dates = true;
    LabelsFrequencies labels{"W", "MTWTF", "Shipped"};
    DateRangeSettings range{"Ordered", "20200301", "20200331"};
};

class ClsData : public testing::TaplineTest {
protected:
    void TearDown() override {
        attachmentServices() = {};
        TaplineTest::TearDown();
    }
    clsData data;
};

TEST_F(ClsData, AFreshObjectHoldsTheStartingValues) {
    EXPECT_EQ(data.get("Cancel"), Value(false));
    EXPECT_EQ(data.get("NoMoreDataToGet"), Value(false));
    EXPECT_EQ(data.get("QuickDataTransmit"), Value(true));
    EXPECT_EQ(data.call("UBoundclsDExDataChartFields"), Value(Long(19)));
    EXPECT_EQ(data.call("UBoundclsDExDataLogFields"), Value(Long(19)));
    const Value labels = data.get("QuickHaxL");
    ASSERT_TRUE(labels.isArray());
    EXPECT_EQ(labels.array().lower(), 0);
    EXPECT_EQ(labels.array().upper(), 500);
    EXPECT_EQ(data.get("HAxL", Value(Integer(500))), Value(""));
    EXPECT_TRUE(data.get("ExDataDateOfExternalDataFileWhenChecked").isEmpty());
}

TEST_F(ClsData, EveryVariableIsWrittenAndReadByNameInAnyLetterCase) {
    ASSERT_EQ(kVariables.size(), 88u);
    for (std::size_t i = 0; i < kVariables.size(); ++i) {
        const std::string& name = kVariables[i];
        const ValueType type = data.get(name).type();
        Value v;
        switch (type) {
            case ValueType::vbString: v = Value("text " + name); break;
            case ValueType::vbInteger: v = Value(Integer(i + 1)); break;
            case ValueType::vbLong: v = Value(Long(100000 + i)); break;
            case ValueType::vbSingle: v = Value(Single(i + 0.5f)); break;
            case ValueType::vbBoolean: v = Value(true); break;
            default: v = Value(ValueArray(ValueType::vbString, 1, 3)); break;  // a variant keeps what it gets
        }
        data.set(upper(name), v);
        EXPECT_EQ(data.get(name), v) << name;
    }
    EXPECT_EQ(vg::testing::errorNumberOf([&] { data.get("NoSuchMember"); }), errnum::kMemberNotFound);
    EXPECT_EQ(vg::testing::errorNumberOf([&] { data.set("Cancel", Value(true)); }), errnum::kMemberNotFound);
}

TEST_F(ClsData, IndexedMembersAnswerWithinTheirBoundsAndRaiseError9Outside) {
    struct Case {
        const char* member;
        Integer index;
        int error;
    };
    const std::vector<Case> cases = {
        {"ParetoNames", 0, 9},
        {"ParetoNames", 18, 0},
        {"ParetoNames", 19, 9},
        {"ParetoAbbr", 1, 0},
        {"Title", 0, 0},
        {"Title", 2, 9},
        {"VAxis", 1, 0},
        {"HAxlD", 0, 9},
        {"HAxlD", 10, 0},
        {"ReferenceText", 4, 0},
        {"Reference", 5, 9},
        {"RefLine", 1, 0},
        {"RefGType", 0, 9},
        {"ExDataChartFields", 19, 0},
        {"ExDataChartFields", 20, 9},
        {"ExDataQuestionFields", -1, 9},
        {"ExDataCommentsFields", 0, 0},
        {"ExDataLogFields", 19, 0},
        {"HAxL", 500, 0},
        {"HAxL", 501, 9},
    };
    for (const Case& c : cases) {
        const Value index(c.index);
        EXPECT_EQ(vg::testing::errorNumberOf([&] { data.set(c.member, index, Value(Integer(3))); }), c.error)
            << c.member << "(" << c.index << ")";
        if (c.error == 0) {
            EXPECT_EQ(data.get(c.member, index).toInteger(), std::string(c.member) == "RefLine" ? -1 : 3) << c.member;
        }
    }
    // HAxL follows the array that QuickHaxL holds, and stores its values as text.
    data.set("QuickHaxL", Value(ValueArray(ValueType::vbVariant, 1, 2)));
    EXPECT_EQ(vg::testing::errorNumberOf([&] { data.get("HAxL", Value(Integer(0))); }), 9);
    data.set("HAxL", Value(Integer(2)), Value(Single(2.5f)));
    EXPECT_EQ(data.get("HAxL", Value(Integer(2))), Value("2.5"));
    data.set("QuickHaxL", Value("not an array"));
    EXPECT_EQ(vg::testing::errorNumberOf([&] { data.get("HAxL", Value(Integer(1))); }), 9);
}

TEST_F(ClsData, AccessLinksGetTheDefaultConnectionStringsOfTheirKind) {
    data.set("ExDataFileType", Value(Integer(1)));
    data.set("ExDataFileName", Value("/d/x.accdb"));
    EXPECT_EQ(data.call("GetADOOpenString"),
              Value("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=/d/x.accdb;Persist Security Info=False;"));
    EXPECT_EQ(data.ExDataOtherBeforeFileName, "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=");

    clsData mdb;
    mdb.ExDataFileType = 1;
    EXPECT_EQ(mdb.GetADOOpenString("/d/OLD.MDB"),
              "Provider=MSDASQL;Driver={Microsoft Access Driver (*.mdb)};DBQ=/d/OLD.MDB;Persist Security Info=False");

    clsData parts;
    parts.ExDataFileType = 1;
    parts.ExDataFileName = "/d/x.accdb";
    parts.ExDataOtherAfterFileName = ";Mode=Read";
    EXPECT_EQ(parts.GetADOOpenString(), "/d/x.accdb;Mode=Read");
    EXPECT_EQ(parts.ExDataOtherBeforeFileName, "");
}

TEST_F(ClsData, PasswordsReachTheDriverWhetherScrambledOrKept) {
    data.ExDataFileType = 4;
    data.ExDataOtherBeforeFileName = "Driver={PostgreSQL};Server=db;Uid=ann;PASSWORD=";
    data.ExDataFileName = ScramblePassword("Secret1");
    EXPECT_EQ(data.GetADOOpenString(), "Driver={PostgreSQL};Server=db;Uid=ann;PASSWORD=Secret1");
    data.ExDataOtherBeforeFileName = "Driver={PostgreSQL};Server=db;";
    data.ExDataFileName = "";
    data.ExDataOtherAfterFileName = ";Uid=ann;pwd=" + ScramblePassword("Secret1") + ";Port=5432";
    EXPECT_EQ(data.GetADOOpenString(), "Driver={PostgreSQL};Server=db;;Uid=ann;pwd=Secret1;Port=5432");
    data.ExDataOtherAfterFileName = ";Uid=ann;Password=plain^";
    EXPECT_EQ(data.GetADOOpenString(), "Driver={PostgreSQL};Server=db;;Uid=ann;Password=plain^");

    // A kept password, a ";" in it too, comes from the store.
    const KeptPasswords kept = KeepConnectionPasswords(";Uid=ann;Pwd={Se;cret};Port=5432");
    ASSERT_TRUE(kept.changed) << kept.failure;
    data.ExDataOtherAfterFileName = kept.text;
    EXPECT_EQ(data.GetADOOpenString(), "Driver={PostgreSQL};Server=db;;Uid=ann;Pwd={Se;cret};Port=5432");

    // A reference that this user's store does not know fails with what to do.
    data.ExDataOtherAfterFileName = ";Pwd=@secret:conn-unknown";
    EXPECT_EQ(vg::testing::errorNumberOf([&] { data.GetADOOpenString(); }), errnum::kPermissionDenied);
}

TEST_F(ClsData, TheOlderConnectionStringUsesTheSettingAndLeavesTheMembers) {
    data.ExDataFileType = 1;
    data.ExDataFileName = "/d/x.mdb";
    EXPECT_EQ(data.GetADOOpenStringOld(),
              "Provider=MSDASQL;Driver={Microsoft Access Driver (*.mdb)};DBQ=/d/x.mdb;Persist Security Info=False");
    SaveSetting("Tapline", "Defaults", "AccessConnString", "Driver={MDBTools};DBQ=");
    EXPECT_EQ(data.GetADOOpenStringOld("/e/y.accdb"), "Driver={MDBTools};DBQ=/e/y.accdb;Persist Security Info=False");
    EXPECT_EQ(data.ExDataOtherBeforeFileName, "");
    data.ExDataFileType = 4;
    data.ExDataOtherAfterFileName = ";Pwd=" + ScramblePassword("Secret1");
    EXPECT_EQ(data.GetADOOpenStringOld(), "/d/x.mdb;Pwd=" + ScramblePassword("Secret1"));  // "pwd=^" unknown to it
}

TEST_F(ClsData, ResettingTheLinkReadsTheDefaultsAndKeepsTheHandler) {
    data.ExDataFileType = 4;
    data.ExDataFileName = "f";
    data.ExDataChartFields[19] = "Weight";
    data.ExDataSortByFieldNumber = 2;
    data.ExDataStrCreateObjectName = "Tapline";
    data.ExDataStrAdvancedDetails1 = "1;;storedproc;\t";
    data.ExDataBlnUseAdvancedDLLHandling = true;
    data.CType = -3;
    SaveSetting("Tapline", "Defaults", "ZeroIsX", "-1");
    SaveSetting("Tapline", "Defaults", "UpdateOptions", "0");
    data.call("Init_External_References");
    EXPECT_EQ(data.ExDataFileType, 0);
    EXPECT_EQ(data.ExDataFileName, "");
    EXPECT_EQ(data.ExDataChartFields[19], "");
    EXPECT_EQ(data.ExDataSortByFieldNumber, -1);
    EXPECT_EQ(data.ExDataUpdateOnStartup, -1);
    EXPECT_EQ(data.ExDataZeroIsX, -1);
    EXPECT_EQ(data.ExDataIsPercentage, 0);
    EXPECT_TRUE(data.ExDatablnUpdateFROM1stInExternalData);
    EXPECT_EQ(data.ExDatalngUpdateOptions, 0);
    EXPECT_FALSE(data.ExDataBlnUseAdvancedDLLHandling);
    EXPECT_FALSE(data.ExDatablnStoredProcInSQLClause);
    EXPECT_EQ(data.ExDataStrAdvancedDetails1, "");
    EXPECT_EQ(data.ExDataStrCreateObjectName, "Tapline");
    EXPECT_EQ(data.CType, -3);  // the chart's settings are not the link's

    SaveSetting("Tapline", "Defaults", "Percentage", "lots");
    EXPECT_EQ(vg::testing::errorNumberOf([&] { data.Init_External_References(); }), errnum::kTypeMismatch);
}

TEST_F(ClsData, ShowRunsTheDialogAndTakesTheLinkOnlyWhenTheUserFinished) {
    int runs = 0;
    bool finish = false, finishOnly = false;
    attachmentServices().runDialog = [&](clsData& link, bool onlyFinish) {
        ++runs;
        finishOnly = onlyFinish;
        link.ExDatalngUpdateOptions = 0;
        link.ExDatablnUpdateINTO1stInVG = false;
        return finish;
    };
    data.Show();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(data.get("Cancel"), Value(true));
    EXPECT_EQ(GetSetting("Tapline", "Defaults", "UpdateOptions", "none"), "none");

    finish = true;
    data.ExDatablnUpdateFROM1stInExternalData = true;
    data.call("Show");
    EXPECT_EQ(data.get("Cancel"), Value(false));
    EXPECT_FALSE(finishOnly);
    EXPECT_EQ(GetSetting("Tapline", "Defaults", "UpdateFROM1stInExternalData"), "-1");
    EXPECT_EQ(GetSetting("Tapline", "Defaults", "UpdateINTO1stInVG"), "0");
    EXPECT_EQ(GetSetting("Tapline", "Defaults", "UpdateOptions"), "0");
    EXPECT_TRUE(boxes.empty());

    // A string of another version that the user will not go on with: no dialog, still cancelled.
    answers = {7};
    data.ExDataBlnUseAdvancedDLLHandling = true;
    data.ExDataStrAdvancedDetails1 = "2;\t";
    data.Show();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(data.get("Cancel"), Value(true));
}

TEST_F(ClsData, TheFirstChartOfAMultipleRunWidensTheFieldListsAndTheLaterOnesOnlyFinish) {
    bool finishOnly = true;
    attachmentServices().runDialog = [&](clsData&, bool onlyFinish) {
        finishOnly = onlyFinish;
        return true;
    };
    data.ExDataChartFields[3] = "Earlier";
    data.blnUseForMultipleMake = true;
    data.IsDataIn = true;
    data.Show();
    EXPECT_FALSE(finishOnly);
    EXPECT_FALSE(data.IsDataIn);
    EXPECT_EQ(data.call("UBoundclsDExDataChartFields"), Value(Long(4999)));
    EXPECT_EQ(data.call("UBoundclsDExDataCommentsFields"), Value(Long(4999)));
    EXPECT_EQ(data.ExDataChartFields[3], "");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Making Multiple Charts");
    EXPECT_EQ(boxes[0].buttons, 64);
    EXPECT_EQ(boxes[0].prompt.rfind("How to use the 'multimaker':\r\n\r\nSelect the settings as usual. ", 0), 0u);

    data.blnMultiGettingInfoAfterInitial = true;
    data.ExDataChartFields[4000] = "Kept";
    data.Show();
    EXPECT_TRUE(finishOnly);
    EXPECT_EQ(data.ExDataChartFields[4000], "Kept");
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(ClsData, MembersWhosePartIsNotInstalledSayWhichPartIsMissing) {
    const BasicError show = vg::testing::raisedError([&] { data.Show(); });
    EXPECT_EQ(show.number(), errnum::kCannotCreateObject);
    EXPECT_NE(show.description().find("dialog"), std::string::npos);
    EXPECT_EQ(data.get("Cancel"), Value(true));
    EXPECT_EQ(vg::testing::errorNumberOf([&] { data.get("GetArray", Value("5"), Value(Integer(0))); }),
              errnum::kCannotCreateObject);
    data.ExDataStrAdvancedDetails2 = "slice";
    EXPECT_EQ(vg::testing::errorNumberOf([&] { data.call("Slicing_AreLabelsDates"); }), errnum::kCannotCreateObject);
}

TEST_F(ClsData, GetArrayIsOneCallOfTheBlockReader) {
    attachmentServices().readBlock = [](clsData& link, const std::string& base, Integer offset) {
        link.setNoMoreDataToGet(true);
        return Value(base + ":" + std::to_string(offset));
    };
    EXPECT_EQ(data.get("GetArray", Value("17"), Value(Integer(3))), Value("17:3"));
    EXPECT_EQ(data.get("NoMoreDataToGet"), Value(true));
}

TEST_F(ClsData, TheQuickUpdateTestTellsOnlyWhatItCanKnow) {
    const std::string file = folder_ + "/data.xls";
    EXPECT_EQ(data.call("QuickTestForUpdate"), Value(Integer(1)));  // no file name (a connection string)
    data.ExDataFileName = folder_ + "/missing.xls";
    EXPECT_EQ(data.QuickTestForUpdate(), 1);
    std::ofstream(file) << "x";
    data.ExDataFileName = file;
    EXPECT_EQ(data.QuickTestForUpdate(), 1);  // never read: no date
    data.ExDataDateOfExternalDataFileWhenChecked = GetDataFileDate(file);
    data.ExDataBlnUseAdvancedDLLHandling = true;
    WriteAdvancedInfoString(data);
    EXPECT_EQ(data.QuickTestForUpdate(), 0);
    data.ExDataDateOfExternalDataFileWhenChecked = Value::FromDate(GetDataFileDate(file).toDate() - 1);
    WriteAdvancedInfoString(data);
    EXPECT_EQ(data.QuickTestForUpdate(), -1);
    SaveSetting("Varigram", "Database", "CheckFileDate", "0");
    EXPECT_EQ(data.QuickTestForUpdate(), 1);
}

TEST_F(ClsData, ExcelNamesAndSlicedLinks) {
    struct Case {
        std::string argument, fileName;
        bool excel;
    };
    const std::vector<Case> cases = {
        {"  /d/Book.XLSX  ", "", true}, {"", "", false},         {"/d/a.xl", "", false},  {"", "/d/b.xls", true},
        {"/d/c.xlw", "", true},         {"/d/d.xlsm", "", true}, {"/d/e.ods", "", false}, {"/d/xls/f.csv", "", false},
    };
    for (const Case& c : cases) {
        data.ExDataFileName = c.fileName;
        EXPECT_EQ(data.call("IsFileNameExcel", {Value(c.argument)}), Value(c.excel)) << c.argument << c.fileName;
    }
    for (const auto& [text, sliced] : std::vector<std::pair<std::string, bool>>{
             {"SLICE;1;", true}, {"slice", true}, {"", false}, {" slice", false}, {"slic", false}}) {
        data.ExDataStrAdvancedDetails2 = text;
        EXPECT_EQ(data.IsSlicingUsed(), sliced) << text;
    }
}

TEST_F(ClsData, TheSlicingMembersAskASlicingObjectOfTheLink) {
    FakeSlice slice;
    const clsData* sliceOf = nullptr;
    attachmentServices().makeSlice = [&](clsData& link) {
        sliceOf = &link;
        return std::make_unique<FakeSlice>(slice);
    };
    EXPECT_EQ(data.AbbreviatedSampleFileName(), "");  // not sliced: no slicing object either
    EXPECT_FALSE(data.Slicing_AreLabelsDates());
    EXPECT_EQ(sliceOf, nullptr);

    data.ExDataStrAdvancedDetails2 = "slice...";
    EXPECT_TRUE(data.Slicing_AreLabelsDates());
    EXPECT_EQ(sliceOf, &data);
    EXPECT_EQ(data.Slicing_strLabelsFreq(), "w");
    EXPECT_EQ(data.Slicing_strLabelsDailyFreq(), "mtwtf");
    EXPECT_EQ(data.AbbreviatedSampleFileName(), "Main_Data_Lab_Dt_2020-03-01_2020-03-31");

    slice.range.field = "SHIPPED";  // the labels field itself: no date range in the name
    EXPECT_EQ(data.AbbreviatedSampleFileName(), "Main_Data_Lab");
    slice.dates = false;
    EXPECT_EQ(data.Slicing_strLabelsFreq(), "");
}

TEST(ClsInfo, TheDescriptionObjectAnswersItsConstants) {
    clsInfo info;
    EXPECT_EQ(info.get("CanBeUsedForMultipleMake"), Value(true));
    EXPECT_EQ(info.get("linktype"), Value(Integer(0)));
    EXPECT_EQ(info.get("MenuName"), Value("A&ttach External Data ..."));
    EXPECT_EQ(info.get("Description"), Value("Default Link to Databases and Spreadsheets (v3.2-147)"));
}

}  // namespace
}  // namespace vg::tapline
