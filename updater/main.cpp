// The update checker: started by the user or the main program's Help menu it shows its
// options; started with "/autorun" at the main program's start it checks, minimised, when a
// check is due, and otherwise ends at once.
#include <QApplication>
#include <string>
#include <vector>

#include "controls/lacquer/skin.h"
#include "platform/registry/registry_user_settings.h"
#include "promptkit/logic/version_info.h"
#include "updater/form1.h"
#include "updater/logic/update_options.h"

int main(int argc, char** argv) {
    vg::installRegistryUserSettings();
    vg::promptkit::setProgramInternalName("Updater");
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    // A scheduled start that is not due ends before any window, with or without a display.
    if (vg::AutomaticStartEndsAtOnce(arguments, vg::LocalDateTimeNow())) return 0;
    QApplication app(argc, argv);
    // Every window takes the skin, unless "NeverSkin" asks for the desktop's style.
    vg::lacquer::StartSkinning(app);
    vg::Form1 window(arguments);
    if (!window.FormLoad()) return 0;
    if (window.AutoRun())
        window.showMinimized();
    else
        window.show();
    return window.Ended() ? 0 : app.exec();
}
