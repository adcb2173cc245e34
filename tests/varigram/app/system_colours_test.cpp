#include "varigram/app/system_colours.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPalette>

namespace vg {
namespace {

TEST(SetSystemColours, ChangesOnlyThisProgramsPaletteAndKeepsTheMenuColour) {
    const QPalette before = QApplication::palette();
    SetSystemColours("#syscol 4,15,");
    SetSystemColours("syscol 15,7,8");
    const QPalette after = QApplication::palette();
    EXPECT_EQ(after.color(QPalette::Light), QColor(255, 255, 255));
    EXPECT_EQ(after.color(QPalette::Button), QColor(192, 192, 192));
    EXPECT_EQ(after.color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(after.color(QPalette::Dark), QColor(128, 128, 128));
    // The menus keep the white of the first command through the second.
    QMenu menu;
    menu.ensurePolished();  // a widget takes its class's palette when it is polished
    EXPECT_EQ(menu.palette().color(QPalette::Window), QColor(255, 255, 255));
    QApplication::setPalette(before);
}

}  // namespace
}  // namespace vg
