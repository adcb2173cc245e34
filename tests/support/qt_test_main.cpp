// Entry of the window and control tests: a QApplication on the offscreen
// platform unless the run asks for another one (Xvfb runs set QT_QPA_PLATFORM), with the
// skin that the program gives every window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <clocale>
#include <cstdlib>

#include "controls/lacquer/skin.h"

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    vg::lacquer::StartSkinning(app);
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    return RUN_ALL_TESTS();
}
