// The symbols add-on as the program meets it: the component library of the program's component
// folder, whose objects are made by class name and answer by name (the census of its seams,
// loaded into the program: tests/varigram/app/program_seams_test.cpp).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include "platform/components/component_registry.h"
#include "tests/support/installed_component.h"
#include "tests/support/when_shown.h"

namespace vg {
namespace {

class PinpointComponent : public ::testing::Test {
    testing::SettingsInMemory settings_;
    testing::InstalledComponent pinpoint_{"Pinpoint"};
};

// Show without a silent request of the program's opens the options window, which the library's
// start-up installed; its Cancel leaves the chart as it was.
TEST_F(PinpointComponent, ItsObjectsAreMadeByNameAndItsShowOpensTheOptionsWindow) {
    const ComponentObjectPtr info = CreateObject("Pinpoint.clsInfo");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->get("MenuName").toText(), "The Tallyboard &Symbols ...");
    EXPECT_EQ(info->get("description").toText(), "The Tallyboard Symbols");
    const ComponentObjectPtr data = CreateObject("PINPOINT.clsData");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->get("DataTransmitVersion").toText().rfind("2;", 0), 0u);

    bool seen = false;
    testing::whenShown("frmShow", [&seen](QWidget* window) {
        QApplication::processEvents();
        seen = true;
        EXPECT_EQ(window->windowTitle(), QStringLiteral("The Tallyboard Options"));
        QTest::mouseClick(window->findChild<QAbstractButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    });
    data->call("Show");
    EXPECT_TRUE(seen);
    EXPECT_TRUE(data->get("Cancel").toBoolean());
    EXPECT_TRUE(data->get("blnReadOnly").toBoolean());
}

}  // namespace
}  // namespace vg
