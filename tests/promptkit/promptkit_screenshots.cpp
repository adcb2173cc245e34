// Shows each kind of box once and saves a picture of it into the folder given (default
// /tmp/promptkit-shots), for a look by eye: xvfb-run -a ./promptkit_screenshots
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/settings/user_settings.h"
#include "promptkit/frm_dont_show_again.h"
#include "promptkit/frm_multi_line.h"
#include "promptkit/logic/msgbox_flags.h"
#include "promptkit/logic/version_info.h"
#include "promptkit/preset_answers.h"
#include "promptkit/procs.h"
#include "promptkit/system_boxes.h"

using namespace vg::promptkit;

namespace {

// Set once in main before the first call of shoot, which builds its file names from it.
QString g_folder;

// The next box is saved as name.png and then answered with its default.
void shoot(const char* name) {
    const QString file = g_folder + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png");
    // The file name is captured by value because the handler runs when the next box opens, after
    // shoot has returned.
    queuePresetAnswer(PresetAnswer::inspectOnly([file](QWidget& box) {
        // Pending layout and paint events are handled first, so that the picture shows the
        // finished box.
        QApplication::processEvents();
        // A picture that cannot be saved is reported on stderr and the run goes on with the next
        // box.
        if (!box.grab().save(file)) {
            std::fprintf(stderr, "could not save %s\n", file.toLocal8Bit().constData());
        }
    }));
}

}  // namespace

// Each shoot call queues one handler, and the next box takes it. The two must therefore stay in
// pairs and in this order, or a picture gets the name of another box.
int main(int argc, char** argv) {
    // Qt needs the application object before any widget or pixmap is made.
    QApplication app(argc, argv);
    g_folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/promptkit-shots");
    // Creates parent folders as well and succeeds if the folder is already there.
    QDir().mkpath(g_folder);
    // Settings are kept in memory, so nothing a box stores here outlasts the run.
    vg::installUserSettings(std::make_shared<vg::MemoryUserSettings>());
    setProgramInternalName("Varigram");
    // Handlers only look at the boxes, so unattended mode has to answer each one; otherwise the
    // program would wait for a user.
    setUnattended(true);

    shoot("01-ok-information");
    Procs().ShowMsgBox("The chart file has been saved.", vbInformation);

    shoot("02-yes-no-cancel-question-wrapped");
    Procs().ShowMsgBox(
        "The chart \"Line 3 - fill weights\" has been changed since it was last saved. "
        "Do you want to save the changes before closing it? If you choose No, the changes "
        "made since the last save are lost.",
        vbYesNoCancel | vbQuestion | vbDefaultButton3, "Close Chart");

    shoot("03-abort-retry-ignore-exclamation");
    Procs().ShowMsgBox("Unable to read the data file:\r\n/home/user/data/line3.csv", vbAbortRetryIgnore | vbExclamation,
                       "Data File");

    shoot("04-yes-no-plain");
    Procs().ShowMsgBox("Recalculate the limits?", vbYesNo);

    {
        // The form is used directly, without Procs, and the block ends its life before the next
        // box is shown.
        shoot("05-dont-show-again-timed");
        FrmDontShowAgain notice;
        // 65535 milliseconds are about 65.5 seconds, which matches the minute named in the text.
        notice.lngTimerInMilliseconds_Max65535 = 65535;
        notice.ShowMessageBoxUsingDefaults(
            "The date column contains null entries; these will be removed.\r\n\r\n"
            "(This message box will hide itself after 1 minute.)",
            1, 1, "Null Entries", "NullEntriesNotice", 1);
    }

    shoot("06-input-one-line");
    Procs().ShowInputBox("Please enter the name of the new chart:", "", "Line 3");

    {
        shoot("07-input-multi-line-check-font");
        FrmMultiLine multi;
        multi.mblnShowFontButton = true;
        bool cancelled = false;
        int16_t check = 1;
        multi.MultiLineInputBox("Type the comment for this point. Press Enter for a new line.", cancelled,
                                "Point Comment", "Machine 2 restarted|after the break", -1, -1, "|", false,
                                "Show the comment on the chart", check, "Shown beside the point", false);
    }

    shoot("08-long-path-retry-cancel");
    Procs().ShowMsgBox(
        "The data file could not be found:\r\n/home/user/Documents/Quality/Reports/2024/Line3_fill_weights_"
        "export_from_the_laboratory_database.csv\r\n\r\nPlease check the folder and try again.",
        vbRetryCancel | vbExclamation, "Update Data");

    shoot("09-unbreakable-name-ok");
    // The long name has no space to wrap at, unlike the texts above, so this shows how the box
    // copes with one very long word.
    Procs().ShowMsgBox("Name: Line3_fill_weights_export_from_the_laboratory_database_with_a_very_long_name_2024.csv",
                       vbOKOnly);

    shoot("10-system-input-help-file");
    // The help file makes this the system input box instead of the skinned one.
    Procs().ShowInputBox("Please enter the number of points to show:", "Points", "50", -1, -1, std::string("help.hlp"));

    shoot("11-system-stop");
    // The stop icon leads to the system message box.
    Procs().ShowMsgBox("The program could not create its temporary file.", vbCritical, "Varigram");

    shoot("12-input-one-line-long-text");
    Procs().ShowInputBox("Please enter the name of the new chart:", "",
                         "Line 3 fill weights of the morning shift measured at the laboratory scale");

    // The number comes from the record of boxes and not from the saved files, so a failed save
    // does not lower it.
    std::printf("%zu boxes shown; pictures in %s\n", shownBoxes().size(), g_folder.toLocal8Bit().constData());
    return 0;
}
