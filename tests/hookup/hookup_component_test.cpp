// The connection wizard as the data wizard meets it: the component library of the program's
// component folder, whose object is made by class name, set and read by name, and shown (the
// census of its seams, loaded into the program: tests/varigram/app/program_seams_test.cpp).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <string>

#include "platform/components/component_registry.h"
#include "tests/support/installed_component.h"
#include "tests/support/value_printing.h"
#include "tests/support/when_shown.h"

namespace vg {
namespace {

class HookupComponent : public ::testing::Test {
    testing::InstalledComponent hookup_{"Hookup"};
};

TEST_F(HookupComponent, TheObjectMadeByNameShowsTheWizardOnWhatItWasGiven) {
    const ComponentObjectPtr conn = CreateObject("Hookup.clsConn");
    ASSERT_TRUE(conn);
    EXPECT_EQ(conn->get("Cancel"), Value(false));
    EXPECT_EQ(conn->get("blnUseSlicingForDB"), Value(false));
    conn->set("blnEnterAtEnd", Value(true));
    conn->set("ExDataFileType", Value(Integer(2)));
    conn->set("ExDataFileName", Value("/d/Lines.xlsx"));
    conn->set("strCaption", Value("Attach External Data"));

    // A spreadsheet opens at its source panel, its kind chosen; Cancel leaves it cancelled.
    bool seen = false;
    testing::whenShown("frmConnWizard", [&seen](QWidget* window) {
        QApplication::processEvents();
        seen = true;
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Attach External Data"));
        auto* excel = window->findChild<QAbstractButton*>(QStringLiteral("optLinkToExcelFile"));
        EXPECT_TRUE(excel != nullptr && excel->isChecked());
        QTest::mouseClick(window->findChild<QAbstractButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    });
    conn->call("Show");
    EXPECT_TRUE(seen);
    EXPECT_EQ(conn->get("Cancel"), Value(true));
    EXPECT_EQ(conn->get("exdatafilename"), Value("/d/Lines.xlsx"));
    EXPECT_EQ(conn->get("blnDataWasInBefore"), Value(true));
}

}  // namespace
}  // namespace vg
