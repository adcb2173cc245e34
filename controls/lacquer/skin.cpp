/*
 * Switches the application between the desktop's look and the skin. No flag records which is on:
 * IsSkinEnabled asks whether the current style is a SkinStyle. StartSkinning therefore notes the
 * desktop's style name and colours before it installs the skin, and EndSkinning builds the
 * desktop's style anew from that name.
 */
#include "controls/lacquer/skin.h"

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

#include "controls/lacquer/logic/skin_colours.h"
#include "controls/lacquer/skin_images.h"
#include "controls/lacquer/skin_style.h"

namespace vg::lacquer {

namespace {

// The style the application had before the skin, given back by EndSkinning.
QString& desktopStyleName() {
    static QString name;
    return name;
}

// The desktop's colours by system colour index, as its palette gives them.
SystemColours DesktopSystemColours(const QPalette& p) {
    SystemColours s;
    auto set = [&s](int index, const QColor& colour) {
        s.colours[static_cast<std::size_t>(index)] = ToColourValue(colour);
    };
    set(syscolour::kWindow, p.color(QPalette::Base));
    set(syscolour::kWindowText, p.color(QPalette::Text));
    set(syscolour::kHighlight, p.color(QPalette::Highlight));
    set(syscolour::kHighlightText, p.color(QPalette::HighlightedText));
    set(syscolour::kButtonFace, p.color(QPalette::Button));
    set(syscolour::kButtonShadow, p.color(QPalette::Dark));
    set(syscolour::kGreyText, p.color(QPalette::Disabled, QPalette::ButtonText));
    set(syscolour::kButtonText, p.color(QPalette::ButtonText));
    set(syscolour::kButtonHighlight, p.color(QPalette::Light));
    set(syscolour::kDarkShadow3D, p.color(QPalette::Shadow));
    set(syscolour::kLight3D, p.color(QPalette::Midlight));
    return s;
}

}  // namespace

bool StartSkinning(QApplication& app) {
    // Runs even when NeverSkin holds, but not while the skin is on: a second call would otherwise
    // record the skin's name and palette as the desktop's.
    if (!IsSkinEnabled()) {
        desktopStyleName() = QApplication::style()->name();
        InstallSystemColours(DesktopSystemColours(QApplication::palette()));
    }
    if (NeverSkin()) return IsSkinEnabled();
    if (IsSkinEnabled()) return true;
    // The application owns the new style and deletes the one it replaces, which is why only the
    // old style's name is kept.
    app.setStyle(new SkinStyle);
    // The application's own palette, so that every window takes the skin's colours whatever the
    // desktop's theme says; palettes that windows and menus set for themselves stay theirs.
    QPalette palette = QApplication::palette();
    ApplySkinColours(palette);
    QApplication::setPalette(palette);
    return true;
}

void EndSkinning(QApplication& app) {
    if (!IsSkinEnabled()) return;
    // The factory returns null for a name it doesn't know, and Fusion, which comes with Qt, then
    // stands in.
    QStyle* desktop = QStyleFactory::create(desktopStyleName());
    app.setStyle(desktop ? desktop : QStyleFactory::create(QStringLiteral("Fusion")));
    // A default palette withdraws the one StartSkinning set.
    QApplication::setPalette(QPalette());
}

bool IsSkinEnabled() { return qobject_cast<SkinStyle*>(QApplication::style()) != nullptr; }

void SkinNow(QWidget& window) {
    if (NeverSkin()) return;
    // Unlike update(), repaint() paints before it returns.
    window.repaint();
}

void SuperimposeButtonState(QImage& picbox, const QColor& picboxBackColour,
                            const std::optional<QColor>& containerBackColour, PUSHBUTTONSTATES state,
                            bool commandType) {
    SkinPicture picture = ToSkinPicture(picbox);
    // Stays empty when the caller gives no container colour, so the logic can tell that from a
    // real colour.
    std::optional<Long> container;
    if (containerBackColour) container = ToColourValue(*containerBackColour);
    SuperimposeButtonState(picture, ToColourValue(picboxBackColour), container, state, commandType);
    picbox = ToQImage(picture);
}

}  // namespace vg::lacquer
