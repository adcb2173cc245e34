/*
 * Reads the stored image quality, puts at most one message box to the user, and writes the outcome
 * and a marker back to the settings.
 */
#include "varigram/mainwindow/logic/web_quality_question.h"

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {
constexpr const char* kQuestion =
    "The quality of the web page images is set at less than 100%. For improved and crisper images it is "
    "recommended to set the quality to 100%. This will, however, increase the size of the Jpeg files.\r\n\r\n"
    "Do you want to set the web page quality to 100%?";
}  // namespace

void AskForFullWebQualityOnce() {
    const Long quality = ReadLongSetting(kMainApplication, "Jpeg", "Quality", 100);
    if (quality < 100 && ReadLongSetting(kMainApplication, "DontShowAgain", "JpegQuality100", 0) == 0) {
        // No and Cancel both leave the quality unchanged.
        if (ShowMessageBox(kQuestion, kBoxYesNoCancel + kBoxExclamation, "Web Page Quality") == kAnswerYes)
            SaveSetting(kMainApplication, "Jpeg", "Quality", "100");
    }
    // Stands outside the condition, so a first call at quality 100 uses up the question too, and
    // lowering the quality later brings no box.
    SaveSetting(kMainApplication, "DontShowAgain", "JpegQuality100", "-1");
}

}  // namespace vg
