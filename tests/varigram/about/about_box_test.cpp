// The About box on the offscreen platform: its lines, "Contact us" with the splash window's Close
// button, and the system-information button on a machine without one. Under Xvfb the screenshot
// test saves both windows as pictures.
#include "varigram/about/about_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/registry/registry.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/recording_windows.h"
#include "varigram/splash/splash_window.h"

namespace vg {
namespace {

// Gives each test an empty folder as the machine hive, so the box finds no installed programs or
// system tools, whatever the computer running the test has. The folder carries the test's name,
// which keeps tests of this fixture apart when they run at the same time.
class AboutBox : public ::testing::Test {
protected:
    void SetUp() override {
        machine_ = std::filesystem::temp_directory_path() /
                   ("vg_about_box_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left; TearDown does not run if the process dies.
        std::filesystem::remove_all(machine_);
        std::filesystem::create_directories(machine_);
        setHiveFolder(HKEY_LOCAL_MACHINE, machine_.string());
    }
    void TearDown() override {
        setHiveFolder(HKEY_LOCAL_MACHINE, "");
        std::filesystem::remove_all(machine_);
    }
    // ASSERT_NE returns from the function it stands in, so this must be void. A missing button
    // ends click but not the calling test, which runs on with the failure recorded.
    static void click(QWidget& w, const char* name) {
        QPushButton* b = w.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    std::filesystem::path machine_;
    testing::RecordingWindows windows;
};

TEST_F(AboutBox, ShowsTheVersionsAndTheDescription) {
    frmAbout box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Varigram"));
    const QString version = box.findChild<QLabel*>(QStringLiteral("lblVersion"))->text();
    // The start and the end of the line are compared; the build version between them is free to
    // change.
    EXPECT_TRUE(version.startsWith(QStringLiteral("Install Version:           Build Version ")))
        << version.toStdString();
    EXPECT_TRUE(version.endsWith(QStringLiteral("(Add-Ons install version: not installed)")));
    EXPECT_TRUE(
        box.findChild<QLabel*>(QStringLiteral("lblDescription"))->text().contains(QStringLiteral("Trademarks:")));
    EXPECT_FALSE(box.findChild<QLabel*>(QStringLiteral("lblDisclaimer"))->text().isEmpty());
    EXPECT_TRUE(windows.boxes.empty());
}

TEST_F(AboutBox, ContactUsOpensTheSplashWithItsCloseButtonAndReturnsToTheBox) {
    frmAbout box;
    box.show();
    bool closeShown = false, modal = false, found = false;
    // Queued before the click because the click does not return while the splash is open. The
    // timer fires in the splash's own event loop, and pressing Close there is what lets the test
    // go on.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* splash = qobject_cast<frmSplash*>(w);
            // The list holds every top-level window, the About box among them, and hidden ones
            // too.
            if (!splash || !splash->isVisible()) continue;
            found = true;
            modal = splash->isModal();
            QPushButton* close = splash->findChild<QPushButton*>(QStringLiteral("cmdclose"));
            // Read before the click, since the button is no longer visible once the splash has
            // closed.
            closeShown = close->isVisible();
            QTest::mouseClick(close, Qt::LeftButton);
        }
    });
    click(box, "cmdSplash");
    // Tells a splash that never appeared from one that appeared without its button or was not
    // modal.
    EXPECT_TRUE(found);
    EXPECT_TRUE(closeShown);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(box.isVisible());
}

TEST_F(AboutBox, SystemInfoOnAMachineWithoutOneSaysSo) {
    frmAbout box;
    click(box, "cmdSysInfo");
    // Ends the test here if no message was recorded, because boxes[0] is read next.
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].prompt, "System Information Is Unavailable At This Time");
    // Starts with a text, so the failed lookup must be seen to overwrite it and not just to return
    // false.
    std::string value = "x";
    EXPECT_FALSE(box.GetKeyValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Nothing", "PATH", value));
    EXPECT_EQ(value, "");
}

TEST_F(AboutBox, ScreenshotsOfTheAboutBoxAndTheSplash) {
    const char* folder = std::getenv("VG_SCREENSHOT_DIR");
    // The pictures are made on request; without the variable the test counts as skipped, not
    // failed.
    if (!folder) GTEST_SKIP() << "VG_SCREENSHOT_DIR names the folder for the pictures";
    QDir().mkpath(QString::fromLocal8Bit(folder));
    const auto save = [folder](QWidget& w, const char* file) {
        w.show();
        // Lets the pending show and layout events run, so that the picture has the window as it
        // finally stands.
        QApplication::processEvents();
        EXPECT_TRUE(
            w.grab().save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(folder), QString::fromLatin1(file))));
    };
    frmAbout box;
    save(box, "about");
    frmSplash startup;
    save(startup, "splash_startup");
    frmSplash contact;
    // Set before save shows the window; the startup splash above keeps the default.
    contact.blnShowCloseButton = true;
    save(contact, "splash_contact");
}

// OK is the default; the box has no Cancel, and Esc closes it.
TEST_F(AboutBox, EnterPressesOkAndEscClosesTheBox) {
    testing::ExpectKeysOfEveryDialog({{"frmAbout", [] { return std::make_unique<frmAbout>(); }, {"cmdOK", ""}}});
}

}  // namespace
}  // namespace vg
