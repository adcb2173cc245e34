// The update checker's window against a download page that the test serves on the loopback,
// with installed versions in a machine hive of the test's own.
#include "updater/form1.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "platform/registry/registry.h"
#include "platform/registry/registry_user_settings.h"
#include "platform/registry/settings_files.h"
#include "platform/settings/user_settings.h"
#include "platform/shell/program_start.h"
#include "promptkit/logic/version_info.h"
#include "promptkit/preset_answers.h"
#include "runtime/dates.h"
#include "runtime/seam_census.h"
#include "shared/windows/opener_watch.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/stand_in_opener.h"
#include "tests/support/unwritable_settings.h"
#include "tests/support/whole_file.h"
#include "tests/updater/loopback_page.h"
#include "tests/varigram/web/chromium.h"
#include "updater/logic/installer_search.h"
#include "updater/logic/update_options.h"
#include "varigram/updates/update_schedule.h"

namespace vg::testing {
namespace {

namespace fs = std::filesystem;

// Three relative installer links, one of a product that SetUp does not install, and a link from
// the host's root. With 3.50 and 4.00 installed, 4.01 is the one newer version, so a check of this
// page should mark one link. The tests that use it count on that.
const char* const kFiveLinks =
    "<!DOCTYPE html><html><head><title>Downloads</title></head><body><h1>Downloads</h1><ul>\n"
    "<li><a href=\"varigram4-01.exe\">Varigram 4.01</a></li>\n"
    "<li><a href=\"varigram4-00.exe\">Varigram 4.00</a></li>\n"
    "<li><a href=\"varigram3-50.exe\">Varigram 3.50</a></li>\n"
    "<li><a href=\"tbrd2-00.exe\">The Tallyboard 2.00</a></li>\n"
    "<li><a href=\"/index.htm\">Home</a></li>\n"
    "</ul></body></html>\n";

// Saves the window under Xvfb runs, for a look by eye.
void SaveScreenshotFor(QWidget& window, const char* name) {
    // Without the variable the helper does nothing and the test goes on, so a test can call it in
    // the middle of its steps.
    const char* pictures = std::getenv("VG_SCREENSHOT_DIR");
    if (pictures == nullptr) return;
    std::filesystem::create_directories(pictures);
    // Runs the event loop for a moment so that pending layout and painting are done before the
    // window is grabbed.
    QTest::qWait(200);
    window.grab().save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(pictures), QString::fromLatin1(name)));
}

// A message as its box shows it, with plain line ends.
std::string asShown(std::string text) {
    // Each round takes out the carriage return of the first pair left, so "a\r\nb" becomes "a\nb"
    // and the loop ends when no pair remains. A carriage return with no line feed after it stays.
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
    return text;
}

using vg::testing::ReadWholeFile;

// Gives each test its own settings folder, a page server, a fixed date and a list of opened files.
// The hive folders, the installed settings and the preset answers are shared by the whole process,
// so what SetUp changes there TearDown must put back.
class Form1Test : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's real name over the six X's, so it needs a buffer it may
        // change.
        std::string pattern = (fs::temp_directory_path() / "vgupdXXXXXX").string();
        folder = mkdtemp(pattern.data());
        // Both hives are moved into the test's folder before anything is written. The installed()
        // and store() calls below would otherwise write to the hives in use before.
        setHiveFolder(HKEY_CURRENT_USER, folder + "/user");
        setHiveFolder(HKEY_LOCAL_MACHINE, folder + "/machine");
        // The settings in use before are kept here so that TearDown can install them again.
        previous = installUserSettings(std::make_shared<RegistryUserSettings>());
        promptkit::resetPresetAnswers();
        promptkit::setUnattended(true);
        promptkit::setProgramInternalName("Updater");
        // "Setup" is a key beside the versions that does not read as a version. The highest
        // version installed is 4.00, which is what the page's links are measured against.
        for (const char* version : {"3.50", "4.00", "Setup"}) installed("Varigram", version);
        // The host is stored with its port and without a scheme; the window then reads the page
        // over http, as the addresses in the reports show. A test that wants https stores the
        // scheme as well.
        store("DownloadPageHost", server.host());
        server.page = kFiveLinks;
    }
    void TearDown() override {
        // The test of the unwritable schedule installs a teller and leaves it in place; it is
        // taken out here, with the record of what was told, so that the next test starts with
        // neither.
        SetSettingsWriteFailureTeller({});
        ForgetToldSettingsProblems();
        promptkit::resetPresetAnswers();
        promptkit::setProgramInternalName({});
        installUserSettings(previous);
        setHiveFolder(HKEY_CURRENT_USER, "");
        setHiveFolder(HKEY_LOCAL_MACHINE, "");
        // Goes last, when the settings and both hives no longer point into the folder.
        fs::remove_all(folder);
    }
    // A version counts as installed by its key alone, since no value is written. The ASSERT
    // returns from this helper and not from the test that called it, though the failure is still
    // recorded.
    void installed(const char* product, const char* version) {
        RegKey key = 0;
        ASSERT_EQ(
            regCreateKey(HKEY_LOCAL_MACHINE, std::string("SOFTWARE\\Selvo Kelmor\\") + product + "\\" + version, key),
            0);
        regCloseKey(key);
    }
    static void store(const char* key, const std::string& value) {
        SaveSetting(kUpdaterApplication, kUpdaterSection, key, value);
    }
    static std::string stored(const char* key) {
        // The default tells a value that was never written from one stored empty: a check that
        // succeeds leaves UpdateFailed as "", while a start that checks nothing leaves it
        // "(absent)".
        return GetSetting(kUpdaterApplication, kUpdaterSection, key, "(absent)");
    }
    // The window as the program opens it, with a clock that runs faster than the real one.
    std::unique_ptr<Form1> window(std::vector<std::string> arguments = {}, double speed = 1) {
        // The services are replaced between making the window and FormLoad, which the caller runs,
        // so that loading already sees the test's date.
        auto w = std::make_unique<Form1>(std::move(arguments));
        const auto started = std::chrono::steady_clock::now();
        // Counts seconds from the making of the window, times the speed: at speed 10, half a real
        // second reads as 5, so the window's waits pass ten times sooner.
        w->services.clock = [started, speed] {
            return speed * std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        };
        // Reads the fixture's date at each call, so a change of today reaches a window that is
        // already open. The window must not outlive the fixture.
        w->services.now = [this] { return today; };
        // Records the path and reports success, so no browser starts and the test can read the
        // file that would have been shown.
        w->services.opener = [this](const std::string& path) {
            opened.push_back(path);
            return true;
        };
        // Does nothing, so the test process lives on when the window ends the program; the tests
        // ask Ended() instead.
        w->services.endProgram = [] {};
        return w;
    }
    template <class W>
    static W* find(QWidget& window, const char* name) {
        // The name is the control's object name, index included, as in "optFreq(0)". A miss is
        // recorded as a failure under that name and null is returned.
        W* w = window.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static std::string report(QWidget& w) {
        return find<QPlainTextEdit>(w, "txtReporting")->toPlainText().toStdString();
    }
    static bool endsWith(const std::string& text, const std::string& end) {
        // The length is compared first because the subtraction is unsigned: a text of 3 characters
        // and an end of 5 would give a huge position, and compare would throw.
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }

    std::string folder;
    std::shared_ptr<UserSettings> previous;
    // Made before SetUp runs and gone after TearDown, so its host can be stored in the settings,
    // and a test may change its page or status between two checks.
    LoopbackPage server;
    // A Friday at 10:00. The reports show it as "15 Mar 2024 10:00" and the settings keep it as
    // "2024/03/15".
    Date today = DateSerial(2024, 3, 15) + TimeSerial(10, 0, 0);
    std::vector<std::string> opened;
};

// The program starts its window as it is made: every service it reaches is the desktop's.
TEST(Form1Services, TheWindowAsTheProgramMakesItHasEveryService) {
    // Made directly and not through window(), which would put the test's own services in place of
    // those being looked at.
    const Form1 shown({});
    EXPECT_THAT(vg::EmptySeams(shown.services), ::testing::IsEmpty());
}

// Follows one window through its three schedules and looks at the stored settings after each OK,
// to show that a refused OK writes nothing and an accepted one writes just what the schedule uses.
TEST_F(Form1Test, TheFirstStartShowsTheDefaultScheduleAndTheOptionsAreCheckedBeforeTheyAreSaved) {
    auto w = window();
    ASSERT_TRUE(w->FormLoad());
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Web Update Information"));
    EXPECT_TRUE(find<QCheckBox>(*w, "chkAutoUpdate")->isChecked());
    EXPECT_TRUE(find<QRadioButton>(*w, "optFreq(0)")->isChecked());
    QComboBox* day = find<QComboBox>(*w, "cmbDay");
    QComboBox* hour = find<QComboBox>(*w, "cmbHour");
    // The monthly list stops at 28, a day that each month has. The 48 hours are half-hour steps
    // from 00:00.
    EXPECT_EQ(day->count(), 28);
    EXPECT_EQ(day->currentText(), QStringLiteral("1 st"));
    EXPECT_EQ(hour->count(), 48);
    EXPECT_EQ(hour->currentText(), QStringLiteral("00:00"));
    EXPECT_EQ(find<QLabel>(*w, "lblLastRun")->text(), QStringLiteral("(Updates have never been checked for)"));
    EXPECT_FALSE(find<QWidget>(*w, "txtReporting")->isVisible());
    EXPECT_FALSE(find<QWidget>(*w, "cmdShowUpdates")->isVisible());

    // Weekly: the days are rebuilt with none chosen, and OK asks for one.
    QTest::mouseClick(find<QRadioButton>(*w, "optFreq(1)"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(day->count(), 7);
    EXPECT_EQ(day->currentIndex(), -1);
    // The entry's data, and not its place in the list, is the day number: Monday is 1, as in Qt.
    // The weekly case of the automatic start stores DayStart "1" for the same day.
    EXPECT_EQ(day->itemData(0).toInt(), 1);
    EXPECT_EQ(day->itemText(0), QLocale::system().dayName(1));  // Monday
    find<QPushButton>(*w, "cmdOK")->click();
    // The missing day is found before anything is saved: one box appears, the window stays open
    // and the frequency just clicked is still absent from the settings.
    ASSERT_EQ(promptkit::shownBoxes().size(), 1u);
    EXPECT_EQ(promptkit::shownBoxes()[0].text, kChooseDayMessage);
    EXPECT_FALSE(w->Ended());
    EXPECT_EQ(stored("Freq_0Monthly_1Weekly_2Daily"), "(absent)");

    // Daily needs no day.
    QTest::mouseClick(find<QRadioButton>(*w, "optFreq(2)"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(day->isEnabled());
    // The time is chosen by its text, so the test does not depend on its place in the list. It is
    // stored as hours times 100 plus minutes: 9 * 100 + 30 gives "930".
    hour->setCurrentIndex(hour->findText(QStringLiteral("09:30")));
    find<QCheckBox>(*w, "chkAutoUpdate")->setChecked(false);
    find<QPushButton>(*w, "cmdOK")->click();
    EXPECT_TRUE(w->Ended());
    EXPECT_EQ(stored("AutoUpdate"), "0");
    EXPECT_EQ(stored("Freq_0Monthly_1Weekly_2Daily"), "2");
    EXPECT_EQ(stored("HourStart"), "930");
    // A daily schedule has no day, so DayStart is not written at all, not even as an empty value.
    EXPECT_EQ(stored("DayStart"), "(absent)");
}

TEST_F(Form1Test, ACheckOfTheDownloadPageMarksOnlyTheNewerInstallerAndShowsItInTheBrowser) {
    auto w = window();
    ASSERT_TRUE(w->FormLoad());
    w->show();
    // click() returns when the check is over, since the check handles events itself while it
    // waits. The report can therefore be read on the next line.
    find<QPushButton>(*w, "cmdCheckNow")->click();
    const std::string text = report(*w);
    // rfind from position 0 asks whether the text begins with this. The comparison stops after the
    // first dot of "Checking connection", and the end is compared on its own, so what comes
    // between is left open.
    EXPECT_EQ(text.rfind("Start looking for updates 15 Mar 2024 10:00\nAccessing the internet - done.\n"
                         "Web page containing possible updates:\nhttp://" +
                             server.host() + "/software/downloads.htm\nChecking connection .",
                         0),
              0u)
        << text;
    EXPECT_TRUE(endsWith(text, "UPDATES FOUND.\nClick on the 'Show Updates' button to view.\n")) << text;
    EXPECT_NE(server.lastRequest.find("GET /software/downloads.htm HTTP/1.1"), std::string::npos);
    EXPECT_EQ(stored("UpdateRun"), "2024/03/15");
    // Stored as an empty value, not left absent: a check that succeeds clears the record of a
    // failed one.
    EXPECT_EQ(stored("UpdateFailed"), "");
    EXPECT_FALSE(find<QWidget>(*w, "cmdCheckNow")->isVisible());
    QWidget* show = find<QWidget>(*w, "cmdShowUpdates");
    EXPECT_TRUE(show->isVisible());
    // Show Updates takes the exact place of the button it replaces.
    EXPECT_EQ(show->geometry(), find<QWidget>(*w, "cmdCheckNow")->geometry());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Looking for updates"));
    EXPECT_TRUE(opened.empty()) << "nothing is opened before the user asks";

    // Enter shows them: a page of the links opens in the browser, the newer one marked; then the program ends.
    QTest::keyClick(w.get(), Qt::Key_Return);
    EXPECT_TRUE(w->Ended());
    ASSERT_EQ(opened.size(), 1u);
    const std::string page = ReadWholeFile(opened[0]);
    // The page is opened from a local file, so its relative links must have been made absolute.
    // "varigram4-01.exe" is resolved against /software/, while "/index.htm" below is resolved
    // against the host's root.
    const std::string address = "http://" + server.host() + "/software/";
    EXPECT_NE(page.find("<li><a href=\"" + address + "varigram4-01.exe\">Varigram 4.01</a>" + kNewMarker + "</li>"),
              std::string::npos)
        << page;
    // Counts the marks, going on one character after each find. Exactly one shows that the
    // installed versions, and the product that is not installed, stay unmarked.
    std::size_t markers = 0;
    for (std::size_t at = page.find("***NEW***"); at != std::string::npos; at = page.find("***NEW***", at + 1))
        ++markers;
    EXPECT_EQ(markers, 1u);
    EXPECT_NE(page.find("<li><a href=\"http://" + server.host() + "/index.htm\">Home</a></li>"), std::string::npos);

    // The page as the browser shows it.
    const QString browser = chromium();
    // The skip comes after the checks of the file itself, so those still count on a machine
    // without the browser.
    if (browser.isEmpty()) GTEST_SKIP() << "Chromium is not installed (Debian's chromium package)";
    // The browser gets a profile inside the test's folder, which TearDown removes; the picture
    // below uses a second one, so the two runs share nothing.
    const BrowserRun dom = documentAfterScripts(browser, opened[0], folder + "/profile", 800, 600);
    ASSERT_EQ(dom.failure, "");
    EXPECT_NE(dom.output.find("Varigram 4.01</a> <big><big><font color=\"#FF0000\"><b>***NEW***</b>"),
              std::string::npos)
        << dom.output;
    const char* pictures = std::getenv("VG_PICTURE_DIR");
    // With VG_PICTURE_DIR set the picture is kept there; otherwise it goes into the test's folder
    // and is removed with it.
    const std::string png = std::string(pictures != nullptr ? pictures : folder.c_str()) + "/updater-updates-page.png";
    EXPECT_EQ(screenshot(browser, opened[0], png, folder + "/profile2"), "");
}

// Regression: with no browser on the desktop, "Show Updates" ended the program and the page was
// never seen: the opener's failure went only to the error stream. The program tells it, with the
// page's path, before it ends.
TEST_F(Form1Test, APageOfUpdatesThatNoProgramCanOpenIsToldBeforeTheProgramEnds) {
    // Stands in for the desktop's opener and records what it is asked to open. It has to live
    // until opened() is read below.
    const testing::StandInOpener opener(folder);
    InstallUpdaterOpenerWatch();
    auto w = window();
    // Replaces the recording opener of window(), which reports success, with the one that really
    // starts a program, so that the failure can come back through the watch.
    w->services.opener = OpenWithDesktop;
    ASSERT_TRUE(w->FormLoad());
    w->show();
    QTest::mouseClick(find<QPushButton>(*w, "cmdCheckNow"), Qt::LeftButton);
    ASSERT_NE(report(*w).find("UPDATES FOUND."), std::string::npos) << report(*w);
    // Drops boxes shown so far, so that the single box counted below can only come from Show
    // Updates.
    promptkit::clearShownBoxes();
    QTest::mouseClick(find<QPushButton>(*w, "cmdShowUpdates"), Qt::LeftButton);
    // Removed before the assertions that follow, since a failing ASSERT returns from the test and
    // would leave the watch installed.
    RemoveOpenerWatch();
    EXPECT_TRUE(w->Ended());
    ASSERT_EQ(opener.opened().size(), 1u);
    const std::string page = opener.opened()[0];
    ASSERT_EQ(promptkit::shownBoxes().size(), 1u);
    EXPECT_EQ(promptkit::shownBoxes()[0].text,
              asShown(OpenerEndMessage(page, testing::StandInOpener::kNoMethod,
                                       "xdg-open: no method available for opening '" + page + "'")));
}

// Regression: with the settings folder read-only or its disk full, OK ended the program as if the
// schedule chosen had been kept. The program says once, where and why, that it was not.
TEST_F(Form1Test, AScheduleThatCannotBeWrittenIsToldOnceWhereAndWhy) {
    InstallUpdaterSettingsWriteTeller();
    const std::string settings = folder + "/user";
    for (const UnwritableSettings& c :
         UnwritableSettingsCases(settings, [](const std::string& note) { store("Notes", note); })) {
        SCOPED_TRACE(c.name);
        // Root is not held back by file permissions, so a case that relies on them would write its
        // settings after all; such cases are passed over for root.
        if (!c.bindsRoot && ::geteuid() == 0) continue;
        // A problem is told once, so what the previous case told must be forgotten or this one
        // would show no box.
        ForgetToldSettingsProblems();
        c.spoil();
        auto w = window();
        ASSERT_TRUE(w->FormLoad());
        w->show();
        promptkit::clearShownBoxes();
        QTest::mouseClick(find<QRadioButton>(*w, "optFreq(2)"), Qt::LeftButton, {}, QPoint(5, 5));
        {
            // The limit holds for the click alone, through this inner scope, so that the mending
            // and the checks afterwards can write files again.
            const FileSizeLimit limit(kUnwritableSettingsLimit);
            QTest::mouseClick(find<QPushButton>(*w, "cmdOK"), Qt::LeftButton);
        }
        EXPECT_TRUE(w->Ended());
        ASSERT_EQ(promptkit::shownBoxes().size(), 1u);
        EXPECT_EQ(promptkit::shownBoxes()[0].text, asShown(SettingsNotWrittenMessage(settings, c)));
        // The folder is mended before the value is read, so "(absent)" means that the schedule was
        // not kept and not that it could not be read.
        c.mend();
        EXPECT_EQ(stored("Freq_0Monthly_1Weekly_2Daily"), "(absent)");
    }
}

TEST_F(Form1Test, APageWithThreeLinksIsAFailedCheckThatTheNextStartTells) {
    // Version 9.00 would be newer than the installed 4.00, yet with three links the page is not
    // taken for the download page, and no update is reported.
    server.page = "<a href='a.exe'>a</a><a href='varigram9-00.exe'>Varigram 9</a><a href='c.htm'>c</a>";
    store("UpdateRun", "2024/02/01");
    auto w = window();
    ASSERT_TRUE(w->FormLoad());
    w->show();
    find<QPushButton>(*w, "cmdCheckNow")->click();
    const std::string text = report(*w);
    EXPECT_TRUE(endsWith(text,
                         "Checking web page contents . done.\n\nUnable to read the required web page -\n"
                         "perhaps there is a problem with the internet connection?\n"))
        << text;
    EXPECT_EQ(w->lngErrorNumber, 53);
    // The run stored before the check is emptied and the failure's date is stored, so the next
    // start speaks of the failure and not of the older run.
    EXPECT_EQ(stored("UpdateRun"), "");
    EXPECT_EQ(stored("UpdateFailed"), "2024/03/15");
    // After a failed check the user may try again, but the options can no longer be saved from
    // this window.
    EXPECT_TRUE(find<QWidget>(*w, "cmdCheckNow")->isEnabled());
    EXPECT_FALSE(find<QWidget>(*w, "cmdOK")->isEnabled());
    EXPECT_FALSE(w->Ended());

    // A second window, which knows of the failure only through the stored settings, as the next
    // start of the program does.
    auto next = window();
    ASSERT_TRUE(next->FormLoad());
    EXPECT_EQ(find<QLabel>(*next, "lblLastRun")->text(),
              QStringLiteral("FAILED to check for updates on 15 Mar 2024 (will try daily)"));
}

TEST_F(Form1Test, APageThatIsNotThereOrHasNothingNewerEndsTheCheckAsTheCaseIs) {
    // The body still holds the five links, so it is the status alone that fails the check. The
    // report ends its connection line and has no line about the page's contents.
    server.status = "404 Not Found";
    auto w = window();
    ASSERT_TRUE(w->FormLoad());
    w->show();
    find<QPushButton>(*w, "cmdCheckNow")->click();
    EXPECT_TRUE(endsWith(report(*w),
                         "Checking connection . done.\n\nUnable to read the required web page -\n"
                         "perhaps there is a problem with the internet connection?\n"
                         "(the server answered 404 Not Found)\n"))
        << report(*w);

    server.status = "200 OK";
    // Installed after the window was loaded and has checked once: the second check finds nothing
    // newer, so it reads the installed versions afresh.
    installed("Varigram", "4.01");
    find<QPushButton>(*w, "cmdCheckNow")->click();
    EXPECT_TRUE(endsWith(report(*w), "No updates found.\n\n")) << report(*w);
    EXPECT_EQ(stored("UpdateRun"), "2024/03/15");
    // Clears the failure that the first check of this same window recorded.
    EXPECT_EQ(stored("UpdateFailed"), "");
    EXPECT_TRUE(find<QWidget>(*w, "cmdCheckNow")->isEnabled());
    EXPECT_FALSE(find<QWidget>(*w, "cmdOK")->isEnabled());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Looking for updates"));
}

TEST_F(Form1Test, CancelWhileThePageIsAwaitedStopsTheCheckAndASecondCancelCloses) {
    server.silent = true;
    auto w = window();
    ASSERT_TRUE(w->FormLoad());
    w->show();
    // Must be set before the click, which does not return until the check is over. The timer fires
    // inside it because the waiting check handles events.
    QTimer::singleShot(400, w.get(), [&] { find<QPushButton>(*w, "cmdCancel")->click(); });
    find<QPushButton>(*w, "cmdCheckNow")->click();
    EXPECT_TRUE(endsWith(report(*w), "\nCancelled looking for updates.\n")) << report(*w);
    // A check that the user cancels is recorded as a failed one.
    EXPECT_EQ(stored("UpdateFailed"), "2024/03/15");
    EXPECT_FALSE(w->Ended());
    // Esc presses Cancel. With no check running any more, this closes the window, where the first
    // press only stopped the check.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(w->Ended());
}

// Each case gives the stored schedule, the present time and whether an automatic start should
// check. FormLoad returns that decision, and AutoRun must agree with it.
TEST_F(Form1Test, AnAutomaticStartChecksOnlyWhenTheScheduleIsDue) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> settings;
        Date now;
        bool checks;
    };
    // Due on the 15th from 9:30, with the last run on 20 February. The three cases that use it
    // stand at noon on 14 March, at 9:29 on the 15th and at 9:30 on the 15th; the start time
    // itself already counts as due.
    const std::vector<std::pair<const char*, const char*>> monthly15 = {
        {"Freq_0Monthly_1Weekly_2Daily", "0"}, {"DayStart", "15"}, {"HourStart", "930"}, {"UpdateRun", "2024/02/20"}};
    // The last two cases differ by one day: a failure of today is not tried again today, while one
    // of yesterday is. The weekly case is already due on Sunday 10 March, six days after its run
    // on Monday 4 March.
    const Case cases[] = {
        {"automatic checks off", {{"AutoUpdate", "0"}}, DateSerial(2024, 3, 15) + TimeSerial(12, 0, 0), false},
        {"monthly, the day before", monthly15, DateSerial(2024, 3, 14) + TimeSerial(12, 0, 0), false},
        {"monthly, the start day at 9:29", monthly15, DateSerial(2024, 3, 15) + TimeSerial(9, 29, 0), false},
        {"monthly, the start day at 9:30", monthly15, DateSerial(2024, 3, 15) + TimeSerial(9, 30, 0), true},
        {"weekly from Monday, run on Monday, the Sunday after",
         {{"Freq_0Monthly_1Weekly_2Daily", "1"}, {"DayStart", "1"}, {"UpdateRun", "2024/03/04"}},
         DateSerial(2024, 3, 10),
         true},
        {"failed today", {{"UpdateFailed", "2024/03/15"}}, DateSerial(2024, 3, 15) + TimeSerial(12, 0, 0), false},
        {"failed yesterday", {{"UpdateFailed", "2024/03/14"}}, DateSerial(2024, 3, 15) + TimeSerial(12, 0, 0), true},
    };
    for (const Case& c : cases) {
        // Clears what the previous case stored. That takes the page's host too, so it is stored
        // again: without it no automatic check would run and the cases that expect one would fail.
        DeleteSetting(kUpdaterApplication, kUpdaterSection);
        store("DownloadPageHost", server.host());
        for (const auto& [key, value] : c.settings) store(key, value);
        today = c.now;
        // Written in capitals here and in small letters in the other tests: the argument is taken
        // either way.
        auto w = window({"/AUTORUN"});
        EXPECT_EQ(w->FormLoad(), c.checks) << c.what;
        EXPECT_EQ(w->AutoRun(), c.checks) << c.what;
    }
}

TEST_F(Form1Test, AnAutomaticCheckThatFindsNothingClosesAfterItsCountDown) {
    // Equals the newest version on the page, so there is nothing left to mark.
    installed("Varigram", "4.01");
    auto w = window({"/autorun"}, 10);  // the waits run ten times faster
    ASSERT_TRUE(w->FormLoad());
    w->showMinimized();
    // Nothing is clicked: showing the window starts the check. The loop waits at most 100 times 50
    // ms, 5 real seconds, which is 50 seconds on the window's faster clock.
    for (int i = 0; i < 100 && !w->Ended(); ++i) QTest::qWait(50);
    EXPECT_TRUE(w->Ended());
    const std::string text = report(*w);
    EXPECT_NE(text.find("(Waiting.)\nAccessing the internet - "), std::string::npos) << text;
    EXPECT_TRUE(endsWith(text, "No updates found.\n\nWaiting to close down - 5 4 3 2 1 \n")) << text;
    EXPECT_EQ(w->windowTitle(), QStringLiteral("(no updates)"));
    EXPECT_EQ(stored("UpdateRun"), "2024/03/15");
}

TEST_F(Form1Test, AnAutomaticCheckThatFindsUpdatesWaitsMinimisedForTheUser) {
    auto w = window({"/autorun"}, 10);
    ASSERT_TRUE(w->FormLoad());
    w->showMinimized();
    // Ends at the caption and not at Ended(), because a window that has found updates does not
    // count down and stays for the user.
    for (int i = 0; i < 100 && w->windowTitle() != QStringLiteral("UPDATES FOUND"); ++i) QTest::qWait(50);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("UPDATES FOUND"));
    EXPECT_FALSE(w->Ended());
    EXPECT_TRUE(w->isMinimized());
    EXPECT_TRUE(opened.empty());
    // Restored by the user, the window is no longer automatic.
    w->showNormal();
    // Lets the window handle its change of state before AutoRun is asked.
    QApplication::processEvents();
    EXPECT_FALSE(w->AutoRun());
}

// Regression: with no download page set, a placeholder host was read, the check failed and the
// automatic one left its window every day.
TEST_F(Form1Test, WithoutADownloadPageTheWindowSaysWhereToSetItAndNothingIsRead) {
    // An empty host counts as none set. It replaces the one that SetUp stored, while the server
    // goes on running, so a request made by mistake would be counted.
    store("DownloadPageHost", "");
    EXPECT_FALSE(window({"/autorun"})->FormLoad()) << "no automatic check";
    auto w = window();
    ASSERT_TRUE(w->FormLoad());
    w->show();
    EXPECT_EQ(find<QLabel>(*w, "lblLastRun")->text(),
              QStringLiteral("No download page is set: Check Now says where to set it."));
    SaveScreenshotFor(*w, "updater_no_download_page_options");
    QTest::mouseClick(find<QPushButton>(*w, "cmdCheckNow"), Qt::LeftButton);
    const std::string text = report(*w);
    EXPECT_NE(text.find("\nNo download page is set, so there is nothing to check.\n"), std::string::npos) << text;
    // The report names the real files of both hives, for the machine and for the user, so the
    // paths must follow the folders set in SetUp.
    EXPECT_NE(text.find("for every user in " + folder + "/machine/machine.hive, section [SOFTWARE\\SELVO Kelmor"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("for yourself in " + folder + "/user/user.hive"), std::string::npos) << text;
    EXPECT_EQ(server.requests, 0);
    // Neither a run nor a failure is recorded, since no check took place; the next start therefore
    // has no failure to tell.
    EXPECT_EQ(stored("UpdateRun"), "(absent)");
    EXPECT_EQ(stored("UpdateFailed"), "(absent)");
    EXPECT_TRUE(find<QWidget>(*w, "cmdCheckNow")->isEnabled());
    // Unlike after a check that ran, OK stays enabled and the caption is still that of the
    // options.
    EXPECT_TRUE(find<QWidget>(*w, "cmdOK")->isEnabled());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Web Update Information"));
    EXPECT_FALSE(w->Ended());
    SaveScreenshotFor(*w, "updater_no_download_page");
}

// Regression: a page of any size was read whole (100 MB took 2.8 GB of memory).
TEST_F(Form1Test, APageLargerThanADownloadPageCanBeIsNotRead) {
    // The two cases meet the limit in different ways. The first sends some 2000 bytes but claims
    // 104,857,600, so the claim alone must refuse it; the second claims nothing, so the 5,242,880
    // bytes of padding must be noticed as they arrive.
    const struct {
        const char* what;
        bool sendLength;
        std::optional<long long> claimed;
        std::size_t bytes;
    } cases[] = {{"a page that says it is 100 MB", true, 100LL * 1024 * 1024, 2000},
                 {"5 MB that do not say their length", false, std::nullopt, 5 * 1024 * 1024}};
    for (const auto& c : cases) {
        server.sendLength = c.sendLength;
        server.claimedLength = c.claimed;
        // The page begins with the five good links, so if it were read in spite of its size the
        // report would say that updates were found.
        server.page = std::string(kFiveLinks) + std::string(c.bytes, ' ');
        auto w = window();
        ASSERT_TRUE(w->FormLoad());
        w->show();
        QTest::mouseClick(find<QPushButton>(*w, "cmdCheckNow"), Qt::LeftButton);
        const std::string text = report(*w);
        EXPECT_NE(text.find("An error occured while looking for updates:\n7   the web page http://" + server.host() +
                            "/software/downloads.htm is "),
                  std::string::npos)
            << c.what << "\n"
            << text;
        EXPECT_NE(text.find("larger than"), std::string::npos) << c.what;
        EXPECT_EQ(text.find("UPDATES FOUND"), std::string::npos) << c.what;
        EXPECT_EQ(stored("UpdateFailed"), "2024/03/15") << c.what;
    }
}

// Regression: links of any host, and script and file links, were marked as new installers; then
// links to the page's host at another port (a second server on the loopback) or over another scheme.
TEST_F(Form1Test, OnlyInstallersOfTheDownloadPagesOwnSchemeHostAndPortAreMarked) {
    // A second server on the same loopback address, so that its link differs from the page's own
    // host by the port alone.
    LoopbackPage otherPort;
    // The links numbered 9 are all newer than the installed 4.00, so their version cannot be what
    // rules them out: they differ in port, scheme or host, or are script or file links. In 9.03
    // the page's host stands before the "@", where it is a user name, and the real host follows.
    // The relative 4.01 link is the one to be marked.
    server.page =
        "<html><body>\n"
        "<a href=\"http://" +
        otherPort.host() +
        "/software/varigram9-04.exe\">Varigram 9.04</a>\n"
        "<a href=\"https://" +
        server.host() +
        "/software/varigram9-05.exe\">Varigram 9.05</a>\n"
        "<a href=\"http://elsewhere.example/software/varigram9-00.exe\">Varigram 9.00</a>\n"
        "<a href=\"javascript:go()//varigram9-01.exe\">Varigram 9.01</a>\n"
        "<a href=\"file:///tmp/varigram9-02.exe\">Varigram 9.02</a>\n"
        "<a href=\"http://" +
        server.host() +
        "@elsewhere.example/varigram9-03.exe\">Varigram 9.03</a>\n"
        "<a href=\"varigram4-01.exe\">Varigram 4.01</a>\n"
        "<a href=\"/index.htm\">Home</a>\n"
        "</body></html>\n";
    auto w = window();
    ASSERT_TRUE(w->FormLoad());
    w->show();
    QTest::mouseClick(find<QPushButton>(*w, "cmdCheckNow"), Qt::LeftButton);
    ASSERT_NE(report(*w).find("UPDATES FOUND."), std::string::npos) << report(*w);
    QTest::mouseClick(find<QPushButton>(*w, "cmdShowUpdates"), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    const std::string page = ReadWholeFile(opened[0]);
    std::size_t markers = 0;
    for (std::size_t at = page.find("***NEW***"); at != std::string::npos; at = page.find("***NEW***", at + 1))
        ++markers;
    EXPECT_EQ(markers, 1u) << page;
    EXPECT_NE(page.find("Varigram 4.01</a>" + std::string(kNewMarker)), std::string::npos) << page;
}

// The page over HTTPS is read only with a certificate that the system trusts, and the report names
// the address read.
TEST_F(Form1Test, AnHttpsPageIsReadOnlyWithACertificateTheSystemTrusts) {
    const std::optional<std::string> openssl = FindProgram("openssl");
    if (!openssl) GTEST_SKIP() << "openssl is not installed; no certificate can be made";
    const std::string key = folder + "/key.pem", certificate = folder + "/certificate.pem";
    // Makes a certificate signed by itself for the loopback address, named as an IP in its
    // alternative names, because that is what the client compares with the address it reads.
    // "-nodes" leaves the key without a passphrase, so that it can be loaded below.
    const ProgramRun made = RunProgram(
        *openssl,
        {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key, "-out",
         certificate, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"},
        {}, 20000, false);
    ASSERT_EQ(made.exitCode, 0);
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(QString::fromStdString(certificate));
    ASSERT_EQ(certificates.size(), 1);
    QFile keyFile(QString::fromStdString(key));
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificates[0]);
    // The algorithm must be the one the key was made with, an elliptic curve; read as another kind
    // the key would be null.
    tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec));
    LoopbackPage secure(tls);
    secure.page = kFiveLinks;
    // Replaces the plain server's host. The scheme given here is kept, as the address in the
    // report shows.
    store("DownloadPageHost", "https://" + secure.host());
    const std::string address = "https://" + secure.host() + "/software/downloads.htm";

    auto w = window();
    ASSERT_TRUE(w->FormLoad());
    w->show();
    QTest::mouseClick(find<QPushButton>(*w, "cmdCheckNow"), Qt::LeftButton);
    std::string text = report(*w);
    EXPECT_NE(text.find("Web page containing possible updates:\n" + address + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Unable to read the required web page -\n"
                        "perhaps there is a problem with the internet connection?\n(SSL handshake failed"),
              std::string::npos)
        << "the test's own certificate is refused\n"
        << text;
    // The refused certificate ends with the same error number as a page that has too few links.
    EXPECT_EQ(w->lngErrorNumber, 53);

    // The default configuration belongs to the whole process, so it is kept here and set again as
    // soon as the second report has been taken.
    const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = before;
    trusting.addCaCertificate(certificates[0]);
    QSslConfiguration::setDefaultConfiguration(trusting);
    // A new window, made after the certificate became trusted. The server and its page are
    // unchanged, so trust alone turns the failure into updates found.
    auto again = window();
    ASSERT_TRUE(again->FormLoad());
    again->show();
    QTest::mouseClick(find<QPushButton>(*again, "cmdCheckNow"), Qt::LeftButton);
    text = report(*again);
    QSslConfiguration::setDefaultConfiguration(before);
    EXPECT_NE(text.find(address), std::string::npos) << text;
    EXPECT_TRUE(endsWith(text, "UPDATES FOUND.\nClick on the 'Show Updates' button to view.\n")) << text;
    EXPECT_GE(secure.requests, 1);
}

// Regression: an automatic check that failed stayed as a window captioned "Error" until closed.
TEST_F(Form1Test, AnAutomaticCheckThatFailsSaysSoInOneLineAndClosesByItself) {
    // The page and status are those of the failed check by hand, but an automatic one reports in a
    // single line, counts down from 5 and closes, where the other advises the user and stays open.
    server.status = "404 Not Found";
    auto w = window({"/autorun"}, 10);
    ASSERT_TRUE(w->FormLoad());
    w->showMinimized();
    for (int i = 0; i < 100 && !w->Ended(); ++i) QTest::qWait(50);
    EXPECT_TRUE(w->Ended());
    EXPECT_TRUE(endsWith(report(*w), " done.\n\nThe check for updates failed: the web page http://" + server.host() +
                                         "/software/downloads.htm could not be read (the server answered 404 Not "
                                         "Found).\nWaiting to close down - 5 4 3 2 1 \n"))
        << report(*w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Error"));
    // Closing by itself does not lose the failure: its date is stored for the next start to tell.
    EXPECT_EQ(stored("UpdateFailed"), "2024/03/15");
}

// Under Xvfb the window is drawn as a user sees it and saved for a person to look at.
TEST_F(Form1Test, ScreenshotsOfTheWindow) {
    const char* pictures = std::getenv("VG_SCREENSHOT_DIR");
    if (pictures == nullptr) GTEST_SKIP() << "VG_SCREENSHOT_DIR names the folder for the pictures";
    fs::create_directories(pictures);
    // Unlike SaveScreenshotFor, a picture that cannot be saved fails the test, since the pictures
    // are all that this test is for.
    const auto save = [&](QWidget& window, const char* name) {
        QTest::qWait(200);
        EXPECT_TRUE(window.grab().save(
            QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(pictures), QString::fromLatin1(name))));
    };
    // Gives the first picture a last run to show in place of the text for updates that were never
    // checked for.
    store("UpdateRun", "2024/02/20");
    auto w = window();
    ASSERT_TRUE(w->FormLoad());
    w->show();
    save(*w, "updater_options");
    find<QPushButton>(*w, "cmdCheckNow")->click();
    save(*w, "updater_updates_found");
}

// The default button, Show Updates, is hidden until a check has found updates, so
// Enter presses nothing at first; Esc presses Cancel.
TEST_F(Form1Test, EscPressesCancel) {
    ExpectKeysOfEveryDialog({{"Form1",
                              [this] {
                                  // Builds a loaded window on request. The pointer is handed on as
                                  // one to QDialog, whose virtual destructor still destroys the
                                  // whole window.
                                  std::unique_ptr<Form1> shown = window();
                                  EXPECT_TRUE(shown->FormLoad());
                                  return std::unique_ptr<QDialog>(std::move(shown));
                              },
                              {"", "cmdCancel"}}});
}

}  // namespace
}  // namespace vg::testing
