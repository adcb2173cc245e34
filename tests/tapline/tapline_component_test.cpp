// The data wizard as the program meets it: the component library of the program's component
// folder, whose objects are made by class name and answer by name, and whose start-up fills the
// services of the wizard's parts (the census of its seams, loaded into the program:
// tests/varigram/app/program_seams_test.cpp).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>

#include "platform/components/component_registry.h"
#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "runtime/errors.h"
#include "shared/addon_contract/addon_messages.h"
#include "shared/database/logic/database_backend.h"
#include "tapline/attachment/attachment_services.h"
#include "tapline/attachment/cls_data.h"
#include "tapline/readers/block_reader.h"
#include "tapline/readers/workbook_source.h"
#include "tapline/slicing/slicing_services.h"
#include "tapline/slicing/slicing_string.h"
#include "tapline/wizard/logic/connection_step.h"
#include "tests/support/installed_component.h"
#include "tests/support/scratch_databases.h"
#include "tests/support/screenshots.h"
#include "tests/support/value_printing.h"
#include "tests/support/wait_until.h"
#include "tests/support/when_shown.h"

namespace vg {
namespace {

class TaplineComponent : public ::testing::Test {
protected:
    void TearDown() override { promptkit::resetPresetAnswers(); }

private:
    testing::SettingsInMemory settings_;
    testing::InstalledComponent tapline_{"Tapline"};
};

TEST_F(TaplineComponent, TheDataObjectMadeByNameGivesTheAccessConnectionString) {
    const ComponentObjectPtr data = CreateObject("Tapline.clsData");
    ASSERT_TRUE(data);
    data->set("ExDataFileType", Value(Integer(1)));
    data->set("ExDataFileName", Value("/d/x.accdb"));
    EXPECT_EQ(data->call("GetADOOpenString"),
              Value("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=/d/x.accdb;Persist Security Info=False;"));
    EXPECT_EQ(data->get("exdataotherbeforefilename"), Value("Provider=Microsoft.ACE.OLEDB.12.0;Data Source="));
}

TEST_F(TaplineComponent, TheDescriptionObjectMadeByNameInAnyCase) {
    const ComponentObjectPtr info = CreateObject("TAPLINE.clsinfo");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->get("MenuName"), Value("A&ttach External Data ..."));
    EXPECT_EQ(info->get("LinkType"), Value(Integer(0)));
}

// A reader's failure, as the program shows it once the library is loaded: the message window
// with the exclamation mark and OK alone, which answers OK by itself when nobody does.
TEST_F(TaplineComponent, AReadersFailureShowsInATimedBoxThatClosesItself) {
    ASSERT_TRUE(CreateObject("Tapline.clsInfo"));
    promptkit::clearShownBoxes();
    promptkit::setTimeoutOverride(300);
    QStringList buttons;
    testing::whenShown("frmDontShowAgain", [&buttons](QWidget* box) {
        for (auto* button : box->findChildren<QPushButton*>())
            if (button->isVisible()) buttons << button->text();
        testing::SaveScreenshot(*box, "tapline_timed_box");
    });
    tapline::ShowTimedMessage("ReadFieldsDatabase:\r\n3021: No current record", "Error connecting to data");
    promptkit::setTimeoutOverride(std::nullopt);
    ASSERT_EQ(promptkit::shownBoxes().size(), 1u);
    const promptkit::ShownBox& box = promptkit::shownBoxes().front();
    EXPECT_EQ(box.caption, "Error connecting to data");
    EXPECT_TRUE(box.timedOut);
    EXPECT_EQ(box.answer, 1);
    EXPECT_EQ(buttons, QStringList{QStringLiteral("OK")});
}

// The slicing dialog of a link to an SQLite table with an alias table, shown through the
// slicing object that the program makes by name: Options, "Check Aliases for Duplicates" gives
// its result in the program's message box, not on the error stream.
TEST_F(TaplineComponent, CheckingTheAliasesForDuplicatesShowsItsResultInABox) {
    test::ScratchDatabase db(test::DatabaseKind::SQLite);
    db.execute({"CREATE TABLE Orders (Region VARCHAR(20), Qty INTEGER)", "INSERT INTO Orders VALUES ('N', 3)",
                "CREATE TABLE VarigramAliases_Orders (OriginalName VARCHAR(40), DisplayName VARCHAR(40), "
                "AbbreviatedName VARCHAR(40), LookupTable VARCHAR(40), EntriesSelfExplanatory INTEGER)",
                "INSERT INTO VarigramAliases_Orders VALUES ('Region', 'Sales Region', 'SR', NULL, 1)"});
    const ComponentObjectPtr slice = CreateObject("Tapline.clsSlice");
    ASSERT_TRUE(slice);
    auto link = std::make_shared<tapline::clsData>();
    link->ExDataFileType = tapline::kSourceConnectionString;
    link->ExDataOtherBeforeFileName = db.connectionString();
    tapline::SlicingSettings s;
    s.strTable = "Orders";
    s.strLabelsField = "Region";
    s.strCalcType = "count";
    s.blnUseAliasesForFields = true;
    tapline::SaveSlicingFromForm(s, *link);
    // The notice on worksheet names was seen before.
    SaveSetting("Tapline", "Slicing", "ToldSheetDollarSign", "-1");
    slice->set("clsD", Value(std::static_pointer_cast<ComponentObject>(link)));

    promptkit::clearShownBoxes();
    bool checked = false;
    testing::whenShown("frmSlicing", [&checked](QWidget* dialog) {
        auto* bar = dialog->findChild<QMenuBar*>(QStringLiteral("mnuBar"));
        auto* options = dialog->findChild<QMenu*>(QStringLiteral("mnuOptions"));
        auto* duplicates = dialog->findChild<QAction*>(QStringLiteral("mnuOptionsDuplicates"));
        ASSERT_TRUE(bar && options && duplicates);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(options->menuAction()).center());
        ASSERT_TRUE(testing::WaitUntil([options] { return options->isVisible(); }));
        ASSERT_TRUE(duplicates->isEnabled());
        testing::whenShown("frmDontShowAgain", [](QWidget* box) {
            testing::SaveScreenshot(*box, "tapline_aliases_checked_box");
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::mouseClick(options, Qt::LeftButton, {}, options->actionGeometry(duplicates).center());
        checked = testing::WaitUntil([] { return !promptkit::shownBoxes().empty(); });
        testing::SaveScreenshot(*dialog, "tapline_aliases_checked_dialog");
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    });
    EXPECT_EQ(slice->call("ShowDetails"), Value(false));
    ASSERT_TRUE(checked);
    const promptkit::ShownBox& box = promptkit::shownBoxes().front();
    EXPECT_THAT(box.text, ::testing::HasSubstr("The aliases seem ok to use.")) << box.text;
}

}  // namespace
}  // namespace vg
