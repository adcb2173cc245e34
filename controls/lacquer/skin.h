// The skin of every window of the program: started once on the application, unless "NeverSkin"
// asks for the desktop's own style, and the services that windows call: the skin's colours,
// whether skinning runs, a repaint now, and a drawn picture turned into a skinned button face.
// The skin's colours are the logic's BackColor and ButtonBackColor (ToQColor makes them Qt's).
#pragma once

#include <QColor>
#include <QImage>
#include <optional>
#include <string>

#include "controls/lacquer/logic/button_state.h"

class QApplication;
class QWidget;

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::lacquer {

// Notes the desktop's colours as the system colours and, unless "NeverSkin" is on, makes the
// skin the application's style, so that every window, open or opened later, is drawn in it.
// True when the skin is the style afterwards.
bool StartSkinning(QApplication& app);
// Gives the application the desktop's style back.
void EndSkinning(QApplication& app);
// Whether the skin draws the application's windows.
bool IsSkinEnabled();
// Unless "NeverSkin" is on, draws the window and everything in it again at once.
void SkinNow(QWidget& window);

// What a window says of its own skin, kept on the window as properties of the same names, so
// that a window may also set them itself while it is built.
struct WindowSkinProperties {
    // "DoNotSkinOnFormLoad": kept and given back; the skin does not act on it.
    bool doNotSkinOnFormLoad = false;
    // "AvoidControls_CommaSeparated": the window's controls that keep the desktop's style, by
    // name (IsAvoidedControl of the logic); a named control's parts go with it.
    std::string avoidControls;
    // "StoreSkins": the pictures built for the window's buttons and combo boxes are kept for
    // their next paint (unless the test switch "IgnoreStored" is on); false, they are built at
    // every paint.
    bool storeSkins = true;
};
// Sets the window's properties and draws the window again in their light.
void SetWindowSkinProperties(QWidget& window, const WindowSkinProperties& properties);
WindowSkinProperties WindowSkinPropertiesOf(const QWidget& window);

// The picture box's image as a skinned button face (SuperimposeButtonState of the logic): its
// pixels of its back colour take the face for the state, and its corners the container's colour.
void SuperimposeButtonState(QImage& picbox, const QColor& picboxBackColour,
                            const std::optional<QColor>& containerBackColour, PUSHBUTTONSTATES state, bool commandType);

}  // namespace vg::lacquer

#pragma GCC visibility pop
