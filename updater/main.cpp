// The update checker: started by the user or the main program's Help menu it shows its
// options; started with "/autorun" at the main program's start it checks, minimised, when a
// check is due, and otherwise ends at once.
#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "controls/lacquer/skin.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_user_settings.h"
#include "promptkit/logic/version_info.h"
#include "updater/form1.h"
#include "updater/logic/update_options.h"

// The program's start-up: the settings store with the teller of a failed write, its name in its
// boxes, the skin and the watch of the desktop's opener; the window reaches the world through the
// services it is made with (DesktopUpdaterServices). No other seam is reached from this program.
int main(int argc, char** argv) {
    // The machine-wide settings are the machine's, else those that came with this installation.
    vg::UseMachineSettingsOfThisProgram();
    vg::installRegistryUserSettings();
    vg::InstallUpdaterSettingsWriteTeller();
    vg::promptkit::setProgramInternalName("Updater");
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    // A scheduled start that is not due, or has no download page to read, ends before any
    // window, with or without a display; one whose schedule cannot be read says why.
    const vg::AutomaticStartDecision start = vg::DecideAutomaticStart(arguments, vg::LocalDateTimeNow());
    if (start.what == vg::AutomaticStart::scheduleUnreadable) {
        std::fprintf(stderr, "updater: %s\n", start.why.c_str());
        return 1;
    }
    if (start.what != vg::AutomaticStart::notAutomatic && start.what != vg::AutomaticStart::check) return 0;
    QApplication app(argc, argv);
    // Every window takes the skin, unless "NeverSkin" asks for the desktop's style.
    vg::lacquer::StartSkinning(app);
    vg::InstallUpdaterOpenerWatch();
    vg::Form1 window(arguments);
    if (!window.FormLoad()) return 0;
    if (window.AutoRun())
        window.showMinimized();
    else
        window.show();
    return window.Ended() ? 0 : app.exec();
}
