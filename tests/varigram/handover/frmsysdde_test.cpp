// The hand-over window of a second start: Esc presses its Cancel, as a click does, from the
// window as from the button.
#include "varigram/handover/frmsysdde.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace vg {
namespace {

TEST(HandOverWindowTest, EscPressesCancel) {
    for (const bool onTheButton : {false, true}) {
        FrmSysDde window;
        window.SetMessage("Checking if Varigram is busy for /tmp/a.vgc");
        window.show();
        QApplication::setActiveWindow(&window);
        auto* cancel = window.findChild<QPushButton*>(QStringLiteral("cmdCancel"));
        ASSERT_NE(cancel, nullptr);
        QSignalSpy pressed(cancel, &QAbstractButton::clicked);
        QTest::keyClick(onTheButton ? static_cast<QWidget*>(cancel) : &window, Qt::Key_Escape);
        EXPECT_EQ(pressed.count(), 1) << onTheButton;
        EXPECT_TRUE(window.CancelPressed()) << onTheButton;
    }
}

}  // namespace
}  // namespace vg
