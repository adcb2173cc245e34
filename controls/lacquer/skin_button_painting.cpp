// Command buttons: the face from the pieces for the button's state, its icon and caption laid
// over it, then the tint of a button with a colour of its own, the focus rectangle, the default
// border and the corners in the colour around the button. The face with its icon and caption is
// kept for the button's next paint in the same state, size and caption.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

#include "controls/lacquer/logic/button_painter.h"
#include "controls/lacquer/logic/skin_colours.h"
#include "controls/lacquer/logic/skin_picture_store.h"
#include "controls/lacquer/skin_images.h"
#include "controls/lacquer/skin_painters.h"

namespace vg::lacquer {

namespace {

// Measuring and drawing share these flags, so the caption wraps alike in both and the mnemonic's
// ampersand takes no room.
constexpr int kCaptionFlags = Qt::TextWordWrap | Qt::AlignHCenter | Qt::TextShowMnemonic;

// Without a button, or with one that can't be checked, the answer is a command button. A checkable
// one is an option button when it excludes its siblings, by itself or through its group.
ButtonKind kindOf(const QAbstractButton* button) {
    if (button == nullptr || !button->isCheckable()) return ButtonKind::commandButton;
    const bool exclusive = button->autoExclusive() || (button->group() && button->group()->exclusive());
    return exclusive ? ButtonKind::optionButton : ButtonKind::checkBox;
}

bool isCommandButton(const QWidget* widget) {
    const auto* button = qobject_cast<const QPushButton*>(widget);
    return button != nullptr && !button->isCheckable();
}

// What the button sits on: its parent's background, else the window colour of its own palette.
QColor containerColour(const QStyleOption& option, const QWidget* widget) {
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    if (parent == nullptr) return option.palette.color(QPalette::Window);
    return parent->palette().color(parent->backgroundRole());
}

ButtonControl describe(const QStyleOptionButton& option, const QWidget* widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    ButtonControl c;
    c.kind = kindOf(button);
    c.enabled = option.state & QStyle::State_Enabled;
    c.mouseOrKeyPressed = option.state & QStyle::State_Sunken;
    // The whole condition governs the choice of 1 or 0, so a command button has value 0 even when
    // its option says it is on.
    c.value = c.kind != ButtonKind::commandButton && (option.state & QStyle::State_On) ? 1 : 0;
    c.active = option.state & QStyle::State_HasFocus;
    c.isDefault = option.features & QStyleOptionButton::DefaultButton;
    // Qt remembers a window's focus widget even while the window is inactive. With no widget or no
    // focus the cast in isCommandButton gives null, and the answer is false.
    const QWidget* focus = widget ? widget->window()->focusWidget() : nullptr;
    c.activeIsCommandButton = isCommandButton(focus);
    c.ownColour = ToColourValue(option.palette.color(QPalette::Button));
    c.containerColour = ToColourValue(containerColour(option, widget));
    return c;
}

QRect toQRect(const SkinRect& r) { return QRect(r.left, r.top, r.width, r.height); }

// The face with the button's picture and caption on it, before the marks of FinishButton.
SkinPicture composeFace(const QStyleOptionButton& option, const ButtonLook& look, const QFont& font,
                        const QPixmap& picture) {
    const int w = option.rect.width(), h = option.rect.height();
    SkinPicture face = BuildButtonFace(look, w, h);
    const QFontMetrics metrics(font);
    const QRect measure = toQRect(CaptionMeasureRect(w, h, look.offset));
    // An empty caption gets a null rectangle of height 0, and that height is the test for "no
    // caption" from here on.
    const QRect captionBounds =
        option.text.isEmpty() ? QRect() : metrics.boundingRect(measure, kCaptionFlags, option.text);
    const int captionHeight = captionBounds.height();
    // Layout works in device-independent pixels: a pixmap 32 pixels wide at ratio 2 counts as 16.
    // Without a picture the size is -1 x -1, Qt's invalid size, and these numbers reach the
    // layout.
    const QSize pictureSize = picture.isNull() ? QSize() : picture.deviceIndependentSize().toSize();
    // The picture goes beside the caption only when both exist and the height can't hold one above
    // the other.
    const bool beside =
        !picture.isNull() && captionHeight > 0 && !PictureFitsAboveCaption(h, captionHeight, pictureSize.height());
    const ButtonContents contents =
        beside ? LayoutPictureBesideCaption(w, h, look.offset, captionBounds.width(), captionHeight,
                                            pictureSize.width(), pictureSize.height())
               : LayoutButtonContents(w, h, look.offset, captionHeight, pictureSize.width(), pictureSize.height());

    if (!picture.isNull()) {
        QImage image = ToQImage(face);
        QPainter onFace(&image);
        const QRect place = toQRect(contents.picture);
        // A picture larger than its place is cut at the right and bottom, not scaled.
        onFace.setClipRect(place);
        onFace.drawPixmap(place.topLeft(), picture);
        // The painter must let go of the image before it is read back into the face.
        onFace.end();
        face = ToSkinPicture(image);
    }
    if (captionHeight > 0) {
        QImage layer(w, h, QImage::Format_RGB32);
        // The fill must be the same colour that LayOverFace gets below, as it marks the pixels
        // that the caption left untouched.
        layer.fill(ToQColor(SkinButtonBackColour()));
        QPainter onLayer(&layer);
        onLayer.setFont(font);
        onLayer.setPen(ToQColor(look.captionColour));
        onLayer.drawText(toQRect(contents.caption), kCaptionFlags | Qt::TextDontClip, option.text);
        onLayer.end();
        LayOverFace(face, ToSkinPicture(layer), SkinButtonBackColour());
    }
    return face;
}

// One store serves every button of the program and lives until the program ends.
SkinPictureStore& builtFaces() {
    static SkinPictureStore store;
    return store;
}

}  // namespace

// A false return comes before anything is painted, so the caller can still draw the whole button
// another way.
bool DrawSkinnedPushButton(const QStyle& style, const QStyleOptionButton& option, QPainter* painter,
                           const QWidget* widget) {
    if (option.features & (QStyleOptionButton::Flat | QStyleOptionButton::CommandLinkButton)) return false;
    const int w = option.rect.width(), h = option.rect.height();
    if (w < 6 || h < 6) return false;
    const ButtonControl control = describe(option, widget);
    const ButtonLook look = DecideButtonLook(control);
    const QFont font = painter->font();
    const qreal ratio = painter->device()->devicePixelRatioF();
    QPixmap picture;
    std::string pictureHandle, pictureState = "none";
    if (!option.icon.isNull()) {
        const QIcon::Mode mode = control.enabled ? QIcon::Normal : QIcon::Disabled;
        const QIcon::State state = control.value != 0 ? QIcon::On : QIcon::Off;
        picture = option.icon.pixmap(option.iconSize, ratio, mode, state);
        // Copies of an icon share this number, and a changed icon gets a new one. The handle stays
        // empty without an icon.
        pictureHandle = std::to_string(option.icon.cacheKey());
        pictureState = !control.enabled ? "disabled" : control.value != 0 ? "down" : "normal";
    }
    // The built face is kept under the key of what it shows, with what else it is made of.
    const std::string key =
        ButtonPictureKey(pictureHandle, SkinControlKey(widget ? widget->objectName().toStdString() : std::string()),
                         pictureState, w, h, look.stateWord, option.text.toStdString());
    // Whatever composeFace reads that the key lacks must be listed here: font, caption offset and
    // colour, icon size and device ratio. If something were left out, a face kept from before its
    // change could be shown again.
    const std::string madeOf = font.toString().toStdString() + ";" + std::to_string(look.offset) + ";" +
                               std::to_string(look.captionColour) + ";" + std::to_string(option.iconSize.width()) +
                               "x" + std::to_string(option.iconSize.height()) + ";" + std::to_string(ratio);
    // The builder refers to this function's locals, so it may run only during this call.
    SkinPicture face = builtFaces().picture(key, madeOf, WindowStoresSkins(widget),
                                            [&] { return composeFace(option, look, font, picture); });
    // Tint, focus, default border and corners go on the local face at each paint, after the store
    // has handed it over. That is why the button's own colour, the container's colour and the
    // focus have no part in the key.
    FinishButton(face, control);
    painter->drawImage(option.rect.topLeft(), ToQImage(face));

    if (option.features & QStyleOptionButton::HasMenu) {
        // Copying into the base type keeps the state, palette and rectangle and drops the button's
        // own fields.
        QStyleOption arrow = option;
        const int size = style.pixelMetric(QStyle::PM_MenuButtonIndicator, &option, widget);
        // For a button from 0 to 79 and a size of 12 the arrow takes 65 to 76, which leaves three
        // pixels at its right.
        arrow.rect = QRect(option.rect.right() - size - 2, option.rect.top(), size, option.rect.height());
        style.drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, widget);
    }
    return true;
}

}  // namespace vg::lacquer
