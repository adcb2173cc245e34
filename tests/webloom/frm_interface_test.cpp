// The multiple web page builder's window with a stand-in main program that logs its arguments:
// the choices it keeps, the clipboard section, and the runs it starts.
#include "webloom/frm_interface.h"

#include <gmock/gmock.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "platform/registry/settings_files.h"
#include "promptkit/logic/msgbox_flags.h"
#include "runtime/seam_census.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/unwritable_settings.h"
#include "tests/webloom/webloom_window_test.h"
#include "webloom/logic/chart_file_run.h"

namespace vg::testing {
namespace {

class FrmInterfaceTest : public WebloomWindowTest {
protected:
    void typeClipboardNames(frmInterface& w, const char* start, const char* end, const char* names) {
        find<QLineEdit>(w, "txtAdd_StartEndFileName(0)")->setText(QString::fromLatin1(start));
        find<QLineEdit>(w, "txtAdd_StartEndFileName(1)")->setText(QString::fromLatin1(end));
        find<QPlainTextEdit>(w, "txtAdd_PartFileNames")->setPlainText(QString::fromLatin1(names));
    }
    static void click(frmInterface& w, const char* name) { find<QAbstractButton>(w, name)->click(); }
    static bool ticked(frmInterface& w, const char* name) { return find<QCheckBox>(w, name)->isChecked(); }
};

// The program starts its window as it is made: every service the runs reach is the desktop's.
TEST_F(FrmInterfaceTest, TheWindowAsTheProgramMakesItHasEveryServiceOfItsRuns) {
    const frmInterface shown;
    EXPECT_THAT(vg::EmptySeams(shown.runServices), ::testing::IsEmpty());
    const frmVarigramHTML run;
    EXPECT_THAT(vg::EmptySeams(run.services), ::testing::IsEmpty());
}

TEST_F(FrmInterfaceTest, TheFirstStartShowsItsDefaultsAndTheInformationAndCloseKeepsTheChoices) {
    auto w = openWindow();
    EXPECT_EQ(boxesShown(), std::vector<std::string>{asShown(kWebloomLoadMessage)});
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Multiple Web Builder for Varigram"));
    EXPECT_TRUE(ticked(*w, "chkUpdateAndSave"));
    EXPECT_FALSE(ticked(*w, "chkAddToClipboard"));
    EXPECT_FALSE(ticked(*w, "chkOnlyAddToClipbaord"));
    EXPECT_TRUE(ticked(*w, "chkSearchSubFolders"));
    EXPECT_TRUE(find<QWidget>(*w, "File1")->isVisible());
    EXPECT_FALSE(find<QWidget>(*w, "txtAdd_PartFileNames")->isVisible());
    EXPECT_FALSE(find<QWidget>(*w, "chkOnlyAddToClipbaord")->isVisible());

    w->GoToFolder(folder + "/charts");
    click(*w, "chkUpdateAndSave");
    click(*w, "chkAddToClipboard");
    click(*w, "chkOnlyAddToClipbaord");
    w->close();
    EXPECT_EQ(setting("Webloom", "Default", "UpdateAndSaveVarigram"), "0");
    EXPECT_EQ(setting("Webloom", "Default", "AddToClipboard"), "1");
    EXPECT_EQ(setting("Webloom", "Default", "OnlyAddToClipbaord"), "1");
    EXPECT_EQ(setting("Webloom", "Default", "Path"), folder + "/charts");
    EXPECT_EQ(setting("Webloom", "Default", "ClipboardEnabled"), "(absent)") << "only ever read";

    // The next start comes back to them.
    boxesShown();
    auto again = openWindow();
    EXPECT_EQ(again->Folder(), folder + "/charts");
    EXPECT_FALSE(ticked(*again, "chkUpdateAndSave"));
    EXPECT_TRUE(ticked(*again, "chkAddToClipboard"));
    EXPECT_TRUE(find<QWidget>(*again, "chkOnlyAddToClipbaord")->isVisible());
    EXPECT_EQ(boxesShown(), std::vector<std::string>{asShown(kWebloomLoadMessage)})
        << "no message about the subfolders at load";
}

// Regression: with the settings folder read-only or its disk full, the choices kept on closing
// were lost without a word. The program says so once, where and why, as it closes.
TEST_F(FrmInterfaceTest, SettingsThatCannotBeWrittenAreToldOnceWhereAndWhy) {
    InstallWebloomSettingsWriteTeller();
    const std::string settings = folder + "/config/varigram";
    const auto storeNote = [](const std::string& note) { SaveSetting("Webloom", "Notes", "Long", note); };
    for (const testing::UnwritableSettings& c : testing::UnwritableSettingsCases(settings, storeNote)) {
        SCOPED_TRACE(c.name);
        if (!c.bindsRoot && ::geteuid() == 0) continue;
        ForgetToldSettingsProblems();
        c.spoil();
        auto w = openWindow();
        boxesShown();
        click(*w, "chkUpdateAndSave");
        {
            const testing::FileSizeLimit limit(testing::kUnwritableSettingsLimit);
            QTest::mouseClick(find<QPushButton>(*w, "cmdClose"), Qt::LeftButton);
        }
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(boxesShown(), std::vector<std::string>{asShown(testing::SettingsNotWrittenMessage(settings, c))});
        c.mend();
        EXPECT_EQ(setting("Webloom", "Default", "UpdateAndSaveVarigram"), "(absent)");
    }
}

TEST_F(FrmInterfaceTest, WithTheClipboardDisabledItsOptionNeverShows) {
    SaveSetting("Webloom", "Default", "ClipboardEnabled", "0");
    SaveSetting("Webloom", "Default", "AddToClipboard", "1");
    auto w = openWindow();
    EXPECT_FALSE(ticked(*w, "chkAddToClipboard"));
    EXPECT_FALSE(find<QWidget>(*w, "chkAddToClipboard")->isVisible());
    EXPECT_TRUE(find<QWidget>(*w, "File1")->isVisible());
}

TEST_F(FrmInterfaceTest, TheClipboardOptionTakesThePlaceOfTheFileListAndClearsTheSubfolderSearch) {
    auto w = openWindow();
    boxesShown();
    click(*w, "chkAddToClipboard");
    EXPECT_EQ(boxesShown(),
              std::vector<std::string>{"Only the selected path can be used for adding to the clipboard."});
    EXPECT_FALSE(ticked(*w, "chkSearchSubFolders"));
    EXPECT_FALSE(find<QWidget>(*w, "chkSearchSubFolders")->isEnabled());
    QWidget* names = find<QWidget>(*w, "txtAdd_PartFileNames");
    QWidget* files = find<QWidget>(*w, "File1");
    EXPECT_FALSE(files->isVisible());
    EXPECT_TRUE(names->isVisible());
    EXPECT_EQ(names->geometry().topLeft(), files->geometry().topLeft());
    EXPECT_EQ(names->width(), files->width());
    // The start and end boxes share the file list's foot, the middle between them.
    QWidget* startBox = find<QWidget>(*w, "txtAdd_StartEndFileName(0)");
    QWidget* endBox = find<QWidget>(*w, "txtAdd_StartEndFileName(1)");
    EXPECT_EQ(startBox->geometry().bottom(), files->geometry().bottom());
    EXPECT_GT(names->geometry().bottom(), files->geometry().top());
    EXPECT_LT(names->geometry().bottom(), startBox->geometry().top());
    EXPECT_LT(startBox->geometry().right(), files->geometry().center().x());
    EXPECT_GT(find<QWidget>(*w, "lblAdd_StartEndFileName(1)")->x(), files->geometry().center().x());
    EXPECT_EQ(endBox->geometry().right(), files->geometry().right());

    std::ofstream(folder + "/charts/A2.vgc") << "x";
    w->GoToFolder(folder + "/charts");
    typeClipboardNames(*w, "A", ".vgc", "1\n2");
    QLabel* sample = find<QLabel>(*w, "lblAdd_Sample");
    EXPECT_EQ(sample->text(), QStringLiteral("Sample: \nA1.vgc\n\nFile does not exist"));
    find<QPlainTextEdit>(*w, "txtAdd_PartFileNames")->setPlainText(QStringLiteral("2\n1"));
    EXPECT_EQ(sample->text(), QStringLiteral("Sample: \nA2.vgc\n\nFile exists"));

    // Taken off again: the subfolder search can be chosen, but is not chosen again by itself.
    click(*w, "chkAddToClipboard");
    EXPECT_TRUE(find<QWidget>(*w, "chkSearchSubFolders")->isEnabled());
    EXPECT_FALSE(ticked(*w, "chkSearchSubFolders"));
    EXPECT_TRUE(files->isVisible());
    EXPECT_FALSE(names->isVisible());
    EXPECT_TRUE(boxesShown().empty());
}

TEST_F(FrmInterfaceTest, AClipboardRunStartsTheMainProgramForEachTypedNameInTurn) {
    associateWith(VG_LOGGING_MAIN_PROGRAM);
    SaveSetting("Varigram", "StartUp", "MultiInstanceUse", "1");
    auto w = openWindow();
    w->GoToFolder(folder + "/charts");
    click(*w, "chkAddToClipboard");
    typeClipboardNames(*w, "A", ".vgc", "1\n2");
    boxesShown();
    watchProgress();
    clickMakeWebPages(*w);
    const std::string charts = folder + "/charts/";
    EXPECT_EQ(logLines(), (std::vector<std::string>{
                              "/addtoclipboard\t/htm\t/save\t" + charts + "A1.vgc\tMultiInstanceUse=0",
                              "/addtoclipboard\t/htm\t/save\t" + charts + "A2.vgc\tMultiInstanceUse=0",
                          }));
    EXPECT_EQ(progress, (std::vector<std::string>{"File 1 out of 2", "File 2 out of 2"}));
    EXPECT_EQ(setting("Varigram", "StartUp", "MultiInstanceUse"), "1");
    EXPECT_EQ(clipboardClears, 1);
    EXPECT_TRUE(boxesShown().empty());
    QPushButton* make = find<QPushButton>(*w, "cmdMakeJPegs");
    EXPECT_EQ(make->text(), QStringLiteral("&Make Web Pages"));
    EXPECT_TRUE(make->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Only to the clipboard: no web pages, and without the update nothing is saved.
    fs::remove(log());
    click(*w, "chkOnlyAddToClipbaord");
    click(*w, "chkUpdateAndSave");
    clickMakeWebPages(*w);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"/addtoclipboard\t" + charts + "A1.vgc\tMultiInstanceUse=0",
                                                    "/addtoclipboard\t" + charts + "A2.vgc\tMultiInstanceUse=0"}));
}

TEST_F(FrmInterfaceTest, TheSearchFindsTheChartFilesOfTheFolderAndItsSubfoldersOrSaysThereAreNone) {
    associateWith(VG_LOGGING_MAIN_PROGRAM);
    auto w = openWindow();
    w->GoToFolder(folder + "/charts");
    boxesShown();
    clickMakeWebPages(*w);
    EXPECT_EQ(boxesShown(), std::vector<std::string>{kNoFilesFoundMessage});
    EXPECT_FALSE(fs::exists(log()));

    for (const char* name : {"b.vgc", "a.SPC", "notes.txt", "sub/c.vgc"}) {
        fs::create_directories(fs::path(folder + "/charts/" + name).parent_path());
        std::ofstream(folder + "/charts/" + name) << "x";
    }
    w->GoToFolder(folder + "/charts");
    EXPECT_EQ(find<QListWidget>(*w, "File1")->count(), 2);
    watchProgress();
    clickMakeWebPages(*w);
    const std::string charts = folder + "/charts/";
    EXPECT_EQ(logLines(), (std::vector<std::string>{"/htm\t/save\t" + charts + "a.SPC\tMultiInstanceUse=0",
                                                    "/htm\t/save\t" + charts + "b.vgc\tMultiInstanceUse=0",
                                                    "/htm\t/save\t" + charts + "sub/c.vgc\tMultiInstanceUse=0"}));
    EXPECT_EQ(progress, (std::vector<std::string>{"File 1 out of 3", "File 2 out of 3", "File 3 out of 3"}));
    EXPECT_EQ(clipboardClears, 0);
}

TEST_F(FrmInterfaceTest, WithoutTheAssociationNothingRuns) {
    auto w = openWindow();
    boxesShown();
    clickMakeWebPages(*w);
    EXPECT_EQ(boxesShown(), std::vector<std::string>{kNotAssociatedMessage});
    fs::create_directories(folder + "/data/mime/packages/varigram-vgc.xml");  // a type file that cannot be read
    clickMakeWebPages(*w);
    EXPECT_EQ(boxesShown(), (std::vector<std::string>{"Unable to check SPC file association.", kNotAssociatedMessage}));
    EXPECT_FALSE(fs::exists(log()));
}

// Regression: the first run that failed stopped the list, and the files after it got no pages.
TEST_F(FrmInterfaceTest, FailedRunsAreToldTogetherAfterTheRestAndCancelLetsTheRunInHandFinish) {
    associateWith(VG_LOGGING_MAIN_PROGRAM);
    for (const char* name : {"a.vgc", "b.vgc", "c.vgc"}) std::ofstream(folder + "/charts/" + name) << "x";
    SaveSetting("Varigram", "StartUp", "MultiInstanceUse", "1");
    auto w = openWindow();
    w->GoToFolder(folder + "/charts");
    setenv("VG_STUB_EXIT", "1", 1);
    boxesShown();
    clickMakeWebPages(*w);
    EXPECT_EQ(logLines().size(), 3u);
    EXPECT_EQ(boxesShown(),
              std::vector<std::string>{"Error Making HTML for Varigram Files\n\n3 of the 3 Varigram files "
                                       "were not made:\n\n" +
                                       folder + "/charts/a.vgc\nVarigram ended with the exit code 1.\n\n" + folder +
                                       "/charts/b.vgc\nVarigram ended with the exit code 1.\n\n" + folder +
                                       "/charts/c.vgc\nVarigram ended with the exit code 1."});
    EXPECT_EQ(setting("Varigram", "StartUp", "MultiInstanceUse"), "1");

    fs::remove(log());
    setenv("VG_STUB_EXIT", "0", 1);
    // The first run works until the press has landed, however late a loaded machine shows the window;
    // the press waits until that run has started, so that it is the run in hand.
    const std::string pressed = folder + "/cancel-pressed";
    setenv("VG_STUB_SECONDS", "60", 1);
    setenv("VG_STUB_WAIT_FOR", pressed.c_str(), 1);
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        if (readFile(log()).empty()) return;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("frmVarigramHTML") && top->isVisible()) {
                auto* cancel = top->findChild<QPushButton*>(QStringLiteral("CancelButton"));
                // The keys of the running window: Cancel alone, which Esc presses.
                auto& running = static_cast<QDialog&>(*top);
                ExpectDialogKeys("frmVarigramHTML", running, {"", "CancelButton"});
                EXPECT_TRUE(EscapePressesCancel(running, {"", "CancelButton"}));
                EXPECT_EQ(cancel->text(), QStringLiteral("Cancel Pressed"));
                std::ofstream(pressed) << "";
                press.stop();
            }
    });
    press.start(50);
    clickMakeWebPages(*w);
    EXPECT_EQ(readFile(log()), "/htm\t/save\t" + folder + "/charts/a.vgc\tMultiInstanceUse=0\ndone\n");
    EXPECT_TRUE(boxesShown().empty());
}

TEST_F(FrmInterfaceTest, ARunOfFortySecondsIsAskedAboutAtFifteenAndThirty) {
    associateWith(VG_LOGGING_MAIN_PROGRAM);
    std::ofstream(folder + "/charts/a.vgc") << "x";
    // The runs' clock is the test's: each look at it moves it on by a second, and the run ends
    // when it reaches 40, however late a loaded machine shows a box or ends the run.
    constexpr double kLook = 1;
    const std::string runEnds = folder + "/run-ends";
    setenv("VG_STUB_WAIT_FOR", runEnds.c_str(), 1);
    setenv("VG_STUB_SECONDS", "120", 1);  // the longest wait, for a test that goes wrong
    double now = 0;
    auto w = openWindow();
    w->runServices.clock = [&] {
        if (now < 40 && (now += kLook) >= 40) std::ofstream(runEnds) << "";
        return now;
    };
    w->GoToFolder(folder + "/charts");
    boxesShown();
    std::vector<double> askedAt;
    for (int i = 0; i < 2; ++i) {
        promptkit::PresetAnswer yes = promptkit::PresetAnswer::pressButton(1);
        yes.inspect = [&](QWidget&) { askedAt.push_back(now); };
        promptkit::queuePresetAnswer(yes);
    }
    clickMakeWebPages(*w);
    EXPECT_EQ(boxesShown(), (std::vector<std::string>{kStillWaitingQuestion, kStillWaitingQuestion}));
    ASSERT_EQ(askedAt.size(), 2u);
    // Never before its time, and within the few looks around a wait's end (the one that finds the
    // time up, and the one that sees it is time to ask): 15 s after the first look, then 15 s
    // after the look that follows the Yes.
    const double lateness = 3 * kLook;
    EXPECT_GT(askedAt[0], kLook + 15);
    EXPECT_LE(askedAt[0], kLook + 15 + lateness);
    EXPECT_GT(askedAt[1], askedAt[0] + kLook + 15);
    EXPECT_LE(askedAt[1], askedAt[0] + kLook + 15 + lateness);
    EXPECT_EQ(readFile(log()), "/htm\t/save\t" + folder + "/charts/a.vgc\tMultiInstanceUse=0\ndone\n");
}

// No to the question whether to go on waiting stops the list there: the run in hand is ended
// (regression: it went on by itself, still writing once the list had stopped), the file is told
// as not made, and the next one is not started.
TEST_F(FrmInterfaceTest, StoppingTheWaitForARunStopsTheList) {
    associateWith(VG_LOGGING_MAIN_PROGRAM);
    for (const char* name : {"a.vgc", "b.vgc"}) std::ofstream(folder + "/charts/" + name) << "x";
    setenv("VG_STUB_WAIT_FOR", (folder + "/run-ends").c_str(), 1);  // never made: the run waits
    setenv("VG_STUB_SECONDS", "120", 1);
    setenv("VG_STUB_PID_FILE", (folder + "/run.pid").c_str(), 1);
    double now = 0;
    auto w = openWindow();
    // The clock runs once the run has begun its work, so the question comes while it works.
    w->runServices.clock = [&] { return logLines().empty() ? now : now += 1; };
    w->GoToFolder(folder + "/charts");
    boxesShown();
    promptkit::queuePresetAnswer(promptkit::PresetAnswer::pressButton(2));
    clickMakeWebPages(*w);
    EXPECT_EQ(boxesShown(),
              (std::vector<std::string>{kStillWaitingQuestion,
                                        "Error Making HTML for Varigram Files\n\n" + folder + "/charts/a.vgc"}));
    pid_t run = 0;
    std::ifstream(folder + "/run.pid") >> run;
    ASSERT_GT(run, 0);
    EXPECT_FALSE(ProcessRunning(run)) << "the run given up on still works";
    EXPECT_EQ(readFile(log()).find("done"), std::string::npos) << "it never finished";
    EXPECT_EQ(logLines().size(), 1u) << readFile(log());
}

// Under Xvfb the windows are drawn as a user sees them and saved for a person to look at.
TEST_F(FrmInterfaceTest, ScreenshotsOfBothWindows) {
    const char* pictures = std::getenv("VG_SCREENSHOT_DIR");
    if (pictures == nullptr) GTEST_SKIP() << "VG_SCREENSHOT_DIR names the folder for the pictures";
    fs::create_directories(pictures);
    const auto save = [&](QWidget& window, const char* name) {
        QTest::qWait(300);  // the folder list reads its folders meanwhile
        EXPECT_TRUE(window.grab().save(
            QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(pictures), QString::fromLatin1(name))));
    };
    associateWith(VG_LOGGING_MAIN_PROGRAM);
    for (const char* name : {"Line 1.vgc", "Line 2.vgc", "Oven.spc", "sub/Line 3.vgc"}) {
        fs::create_directories(fs::path(folder + "/charts/" + name).parent_path());
        std::ofstream(folder + "/charts/" + name) << "x";
    }
    auto w = openWindow();
    w->GoToFolder(folder + "/charts");
    save(*w, "webloom_window");
    click(*w, "chkAddToClipboard");
    typeClipboardNames(*w, "Line ", ".vgc", "1\n2\n4");
    save(*w, "webloom_window_clipboard");
    click(*w, "chkAddToClipboard");

    setenv("VG_STUB_SECONDS", "0.6", 1);
    QTimer grabRun;
    bool grabbed = false;
    QObject::connect(&grabRun, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (!grabbed && top->objectName() == QLatin1String("frmVarigramHTML") && top->isVisible() &&
                !top->findChild<QLabel*>(QStringLiteral("lblProgress"))->text().isEmpty()) {
                grabbed = true;
                save(*top, "webloom_run_window");
            }
    });
    grabRun.start(100);
    clickMakeWebPages(*w);
    EXPECT_TRUE(grabbed);

    // The message that stops the list at a chart that could not be made, as the user sees it.
    setenv("VG_STUB_SECONDS", "0", 1);
    setenv("VG_STUB_EXIT", "1", 1);
    setenv(
        "VG_STUB_ERRORS",
        ("varigram: " + folder + "/charts/Line 1.vgc:\nInput past end of file (reading the header, line 3)\n").c_str(),
        1);
    promptkit::setUnattended(false);
    bool boxGrabbed = false;
    QTimer grabBox;
    QObject::connect(&grabBox, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr || box->objectName() != QLatin1String("frmDontShowAgain") || boxGrabbed) return;
        boxGrabbed = true;
        save(*box, "webloom_run_failed");
        QTest::keyClick(box, Qt::Key_Return);
    });
    grabBox.start(100);
    clickMakeWebPages(*w);
    promptkit::setUnattended(true);
    unsetenv("VG_STUB_ERRORS");
    setenv("VG_STUB_EXIT", "0", 1);
    EXPECT_TRUE(boxGrabbed);
}

}  // namespace
}  // namespace vg::testing
