// Pictures of windows for the Xvfb runs: written as PNG files into the folder that
// VG_SCREENSHOT_DIR names, and not at all when it names none.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cstdlib>

namespace vg::testing {

inline void SaveScreenshot(QWidget& window, const char* file) {
    const char* folder = std::getenv("VG_SCREENSHOT_DIR");
    if (!folder) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    QApplication::processEvents();
    EXPECT_TRUE(
        window.grab().save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(folder), QString::fromLatin1(file))));
}

// What the display shows, whole: under Xvfb, the windows as the X server has them drawn (a window
// that has not painted shows as it was).
inline void SaveScreen(const char* file) {
    const char* folder = std::getenv("VG_SCREENSHOT_DIR");
    if (!folder) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->grabWindow(0).save(
        QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(folder), QString::fromLatin1(file))));
}

}  // namespace vg::testing
