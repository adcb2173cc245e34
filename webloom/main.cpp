// The multiple web page builder: one window, no command-line arguments; closing the window
// ends the program.
#include <QApplication>

#include "controls/lacquer/skin.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_user_settings.h"
#include "promptkit/logic/version_info.h"
#include "webloom/frm_interface.h"

// The program's start-up: the settings store with the teller of a failed write, its name in its
// boxes and the skin; the window's runs reach the desktop through the services it is made with
// (DesktopRunServices). No other seam is reached from this program.
int main(int argc, char** argv) {
    // The machine-wide settings are the machine's, else those that came with this installation.
    vg::UseMachineSettingsOfThisProgram();
    vg::installRegistryUserSettings();
    vg::InstallWebloomSettingsWriteTeller();
    vg::promptkit::setProgramInternalName("Webloom");
    QApplication app(argc, argv);
    // Every window takes the skin, unless "NeverSkin" asks for the desktop's style.
    vg::lacquer::StartSkinning(app);
    vg::frmInterface window;
    window.FormLoad();
    window.show();
    return app.exec();
}
