// What a skinned command button shows, and graphical check and option buttons, which look like
// buttons: the state it is drawn in, the pieces of its face, where its picture and caption go,
// and the marks laid over the finished face (tint, focus rectangle, default border, corners).
// The caption and the picture themselves are drawn by the windows' side between BuildButtonFace
// and FinishButton.
#pragma once

#include <string>

#include "controls/lacquer/logic/skin_picture.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::lacquer {

enum class ButtonKind { commandButton, checkBox, optionButton };

// The control as the painter sees it.
struct ButtonControl {
    ButtonKind kind = ButtonKind::commandButton;
    bool enabled = true;
    // A mouse button held on the control while it has the mouse, or Space held while it is the
    // active control.
    bool mouseOrKeyPressed = false;
    // A check box: 0 clear, 1 ticked, 2 greyed; an option button: 1 set, 0 not.
    int value = 0;
    bool active = false;  // the window's active control
    bool isDefault = false;
    // The window's active control is a command button (another one, or this one).
    bool activeIsCommandButton = false;
    Long ownColour = 0;        // the control's back colour (a system colour may be named)
    Long containerColour = 0;  // the back colour of what it sits on
};

// "normal", "down", "selected" or "disabled", with the pieces that go with it.
struct ButtonLook {
    std::string stateWord;
    bool pressed = false;
    // Picture and caption move 1 pixel right and down: pressed, or a check or option button
    // whose value is not 0.
    Long offset = 0;
    const SkinPicture* left = nullptr;
    const SkinPicture* right = nullptr;
    Long captionColour = 0;  // the system's button text, or grey text when disabled
};
ButtonLook DecideButtonLook(const ButtonControl& control);

// The key of a button's built face: the handle of the picture it shows ("X" when it shows none),
// ",", the control's key, "?", the picture state ("normal", "down", "disabled" or "none"), "@",
// width, ",", height, ";", the state word, "!" and the caption as it stands, access-key
// ampersands included: "X,cmdok?none@81,25;down!OK".
std::string ButtonPictureKey(const std::string& pictureHandle, const std::string& controlKey,
                             const std::string& pictureState, Long width, Long height, const std::string& stateWord,
                             const std::string& caption);

// The face of width x height for the look, before picture and caption.
SkinPicture BuildButtonFace(const ButtonLook& look, Long width, Long height);

// Where the caption and the picture go on a width x height button: the caption wrapped in the
// inner width, captionHeight high; the picture (0 x 0 when there is none) above it, both
// centred together, or, when they do not fit, the picture from the top, cut, and the caption at
// the bottom.
struct ButtonContents {
    SkinRect caption;
    SkinRect picture;
};
ButtonContents LayoutButtonContents(Long width, Long height, Long offset, Long captionHeight, Long pictureWidth,
                                    Long pictureHeight);
// Whether a picture pictureHeight high fits above a caption captionHeight high inside a button
// height high (less 2 pixels all round).
bool PictureFitsAboveCaption(Long height, Long captionHeight, Long pictureHeight);
// The picture left of the caption, the two side by side with 4 pixels between them, centred
// together across and each centred up and down: the layout for a picture that does not fit above
// its caption, as Qt windows give such buttons the height of a caption alone.
ButtonContents LayoutPictureBesideCaption(Long width, Long height, Long offset, Long captionWidth, Long captionHeight,
                                          Long pictureWidth, Long pictureHeight);
// The rectangle in which the caption's height is measured: the button less 2 pixels all round,
// moved by the offset.
SkinRect CaptionMeasureRect(Long width, Long height, Long offset);

// Lays a layer over the face: every pixel of the layer that is not its back colour covers the
// face's pixel.
void LayOverFace(SkinPicture& face, const SkinPicture& layer, Long layerBackColour);

// Whether the control's own colour tints the face: when it is none of the skin's button face,
// the skin's back colour and the system button face.
bool ButtonIsTinted(Long ownColour);
// Every pixel combined by exclusive or with (system button face xor the control's colour), so
// that the system's button face becomes the control's colour.
void TintButton(SkinPicture& face, Long ownColour);

// A dotted rectangle, every other pixel of its outline inverted; right and bottom exclusive.
void DrawFocusRect(SkinPicture& picture, Long left, Long top, Long right, Long bottom);

// A default command button shows its border while it is the active control, or while the active
// control is no command button (or there is none).
bool ShowsDefaultBorder(const ButtonControl& control);
// Two black rings at the edge, dark grey one pixel inside each corner, light grey beside the
// corners.
void DrawDefaultBorder(SkinPicture& picture);

// The marks over the finished face: the tint, the focus rectangle of the active control, the
// default border, and the corners in the container's colour.
void FinishButton(SkinPicture& face, const ButtonControl& control);

}  // namespace vg::lacquer

#pragma GCC visibility pop
