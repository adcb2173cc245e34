// The not-attached external-data link of a new chart.
#include "varigram/model/external_data_defaults.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/settings/user_settings.h"
#include "varigram/model/model_services.h"
#include "varigram/model/new_chart_defaults.h"

namespace vg {
namespace {

// Gives each test an empty settings store in memory, so defaults stored by one test, or by the
// user, cannot reach another. The working chart and the services are shared by the whole process,
// which is why they are reset here as well.
class ExternalDataDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The call returns the store that it replaces; it has to be kept so that TearDown can put
        // it back.
        previous_ = installUserSettings(std::make_shared<MemoryUserSettings>());
        resetModelServices();
        resetWorkingChart();
    }
    void TearDown() override {
        installUserSettings(previous_);
        resetWorkingChart();
    }

    // A chart attached to a database, with every field of the link and its companions set.
    static void attach(WorkingChart& c) {
        // Apart from ExDataStrCreateObjectName, which is kept, each value differs from the one
        // expected after the defaults are loaded, so a field that the loading skips shows up.
        c.ExDataFileType = 4;
        c.ExDataFileName = "../data/plant.db";
        c.ExDataTable = "readings";
        c.ExDataIndexField = "id";
        c.ExDataLabelField = "day";
        c.ExDataSymbolField = "symbol";
        c.ExDataLastIndex = "417";
        c.ExDataLastHAxLPosition = 24;
        c.ExDataSQL = "SELECT * FROM readings";
        c.ExDataUserSQL = -1;
        c.ExDataUpdateOnStartup = 0;
        c.ExDataLabelFilter = "day > 3";
        c.ExDataSortByFieldNumber = 2;
        c.ExDataZeroIsX = -1;
        c.ExDataIsPercentage = -1;
        c.ExDataRowsAreFields = -1;
        c.ExDataOtherBeforeFileName = "Driver=x;";
        c.ExDataOtherAfterFileName = ";ro";
        c.ExDataFirstRecordInSheetIsNames = -1;
        c.ExDataFieldNamesIndexInSheet = "1";
        c.ExDataEndIndex = "900";
        c.ExDataStartIndex = "1";
        c.ExDataStartHaxlPosition = 3;
        c.ExDataBlnUseAdvancedDLLHandling = true;
        c.ExDataStrCreateObjectName = "Tapline";
        c.ExDataStrAdvancedDetails1 = "advanced";
        c.ExDataStrAdvancedDetails2 = "slice by week";
        c.ExDatablnUpdateFROM1stInExternalData = false;
        c.ExDatablnUpdateINTO1stInVG = false;
        c.ExDatalngUpdateOptions = 0;
        c.ExDataFileNameLastKnownAbsolute = "/home/u/data/plant.db";
        c.blnExDataLastKnownPath_DontAskAgain = true;
        c.lngExDataShiftedAlongTotal = 12;
        for (Long i = 0; i <= 19; ++i) {
            c.ExDataChartFields[i] = "value";
            c.ExDataQuestionFields[i] = "doubt";
            c.ExDataCommentsFields[i] = "note";
            c.ExDataLogFields[i] = "log";
        }
    }

    // Covers the fields that must come out the same whatever settings are stored. The update
    // options, ExDataZeroIsX and ExDataIsPercentage are left out because they follow the settings,
    // and ExDataStrCreateObjectName because it is kept; tests that care about those check them
    // separately.
    static void expectNotAttached(const WorkingChart& c) {
        EXPECT_EQ(c.ExDataFileType, 0);
        // The loop goes through pointers to the strings, so nothing is copied, but a failure shows
        // the text found and not which field held it.
        for (const std::string* text :
             {&c.ExDataFileName, &c.ExDataTable, &c.ExDataIndexField, &c.ExDataLabelField, &c.ExDataSymbolField,
              &c.ExDataLastIndex, &c.ExDataSQL, &c.ExDataLabelFilter, &c.ExDataOtherBeforeFileName,
              &c.ExDataOtherAfterFileName, &c.ExDataFieldNamesIndexInSheet, &c.ExDataEndIndex, &c.ExDataStartIndex,
              &c.ExDataStrAdvancedDetails1, &c.ExDataStrAdvancedDetails2, &c.ExDataFileNameLastKnownAbsolute})
            EXPECT_EQ(*text, "");
        // The four field lists hold entries 0 to 19, the same range that attach fills.
        for (Long i = 0; i <= 19; ++i) {
            EXPECT_EQ(c.ExDataChartFields[i], "");
            EXPECT_EQ(c.ExDataQuestionFields[i], "");
            EXPECT_EQ(c.ExDataCommentsFields[i], "");
            EXPECT_EQ(c.ExDataLogFields[i], "");
        }
        EXPECT_EQ(c.ExDataLastHAxLPosition, 0);
        EXPECT_EQ(c.ExDataUserSQL, 0);
        // No sort field is -1 here, unlike the other numbers of the link, which go back to 0.
        EXPECT_EQ(c.ExDataSortByFieldNumber, -1);
        EXPECT_EQ(c.ExDataRowsAreFields, 0);
        EXPECT_EQ(c.ExDataFirstRecordInSheetIsNames, 0);
        EXPECT_EQ(c.ExDataStartHaxlPosition, 0);
        EXPECT_FALSE(c.ExDataBlnUseAdvancedDLLHandling);
        EXPECT_FALSE(c.blnExDataLastKnownPath_DontAskAgain);
        EXPECT_EQ(c.lngExDataShiftedAlongTotal, 0);
    }

    std::shared_ptr<UserSettings> previous_;
};

TEST_F(ExternalDataDefaultsTest, TheLinkGoesAndTheUpdateOptionsTakeTheWizardsDefaults) {
    WorkingChart c;
    attach(c);
    // The settings store is still empty at this point, so the options checked below are the
    // built-in defaults.
    LoadExternalDataDefaults(c);
    expectNotAttached(c);
    EXPECT_EQ(c.ExDataStrCreateObjectName, "Tapline");  // kept
    EXPECT_EQ(c.ExDataUpdateOnStartup, -1);
    EXPECT_EQ(c.ExDataZeroIsX, 0);
    EXPECT_EQ(c.ExDataIsPercentage, 0);
    EXPECT_TRUE(c.ExDatablnUpdateFROM1stInExternalData);
    EXPECT_TRUE(c.ExDatablnUpdateINTO1stInVG);
    EXPECT_EQ(c.ExDatalngUpdateOptions, 1);
}

TEST_F(ExternalDataDefaultsTest, TheDefaultsAreReadUnderTheDataWizardsName) {
    // This entry names the application whose Defaults section is read. With Plantlink stored here,
    // UpdateOptions comes out as 70000, and the 5 kept under Tapline is ignored.
    SaveSetting("Varigram", "StartUp", "TaplineDLL", "Plantlink");
    SaveSetting("Plantlink", "Defaults", "UpdateOnStartup", "0");
    SaveSetting("Plantlink", "Defaults", "ZeroIsX", "-1");
    SaveSetting("Plantlink", "Defaults", "Percentage", "1");
    SaveSetting("Plantlink", "Defaults", "UpdateFROM1stInExternalData", "0");
    SaveSetting("Plantlink", "Defaults", "UpdateINTO1stInVG", "0");
    SaveSetting("Plantlink", "Defaults", "UpdateOptions", "70000");
    SaveSetting("Tapline", "Defaults", "UpdateOptions", "5");  // not the wizard in use
    WorkingChart c;
    LoadExternalDataDefaults(c);
    EXPECT_EQ(c.ExDataUpdateOnStartup, 0);
    // Numeric flags keep the stored number: "-1" gives -1 and "1" below gives 1, with no change to
    // a common true value. The bool fields turn "0" into false.
    EXPECT_EQ(c.ExDataZeroIsX, -1);
    EXPECT_EQ(c.ExDataIsPercentage, 1);
    EXPECT_FALSE(c.ExDatablnUpdateFROM1stInExternalData);
    EXPECT_FALSE(c.ExDatablnUpdateINTO1stInVG);
    // 70000 does not fit a 16-bit Integer, so this also shows that the option is read and kept in
    // a wider type.
    EXPECT_EQ(c.ExDatalngUpdateOptions, 70000);
}

TEST_F(ExternalDataDefaultsTest, AStoredValueThatIsNoNumberGivesTheBuiltInDefault) {
    SaveSetting("Tapline", "Defaults", "UpdateOnStartup", "always");
    // This text is all digits, but 3000000000 is above 2147483647, the largest signed 32-bit
    // value. It must give the default 1 and not a wrapped number.
    SaveSetting("Tapline", "Defaults", "UpdateOptions", "3000000000");
    // An empty stored text counts as no number too, so the flag falls back to true and does not
    // become false.
    SaveSetting("Tapline", "Defaults", "UpdateINTO1stInVG", "");
    WorkingChart c;
    LoadExternalDataDefaults(c);
    EXPECT_EQ(c.ExDataUpdateOnStartup, -1);
    EXPECT_EQ(c.ExDatalngUpdateOptions, 1);
    EXPECT_TRUE(c.ExDatablnUpdateINTO1stInVG);
}

// Regression: with no external-data service installed a new chart kept the link of the chart
// worked on before, so updating it would have read another chart's data source.
TEST_F(ExternalDataDefaultsTest, ANewChartIsNotAttached) {
    attach(workingChart());
    // The fixture has merely reset the services and this test supplies none of its own, so the
    // link has to be cleared without the test's help.
    SetNewChartDefaults();
    expectNotAttached(workingChart());

    WorkingChart other;  // a chart that is not the working chart is made new as well
    attach(other);
    // The chart is passed explicitly here; the call above without an argument works on the working
    // chart.
    SetNewChartDefaults(other);
    expectNotAttached(other);
}

}  // namespace
}  // namespace vg
