// Check boxes and option buttons: the 13 x 13 glyph for the value and pressed state, at the
// control's left edge (its right edge when the box stands right of the caption), centred in its
// height; the control draws its caption and focus itself.
#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOption>

#include "controls/lacquer/logic/check_painter.h"
#include "controls/lacquer/skin_images.h"
#include "controls/lacquer/skin_painters.h"

namespace vg::lacquer {

namespace {

// The glyphs stand for the controls that the skin knows; an item view's check marks, for one,
// keep the desktop's.
bool isSkinnedOwner(const QWidget* widget) {
    return qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget) ||
           qobject_cast<const QGroupBox*>(widget);
}

int valueOf(const QStyleOption& option) {
    if (option.state & QStyle::State_On) return 1;
    if (option.state & QStyle::State_NoChange) return 2;
    return 0;
}

}  // namespace

bool DrawSkinnedCheckGlyph(const QStyleOption& option, QPainter* painter, const QWidget* widget, bool optionButton) {
    if (!isSkinnedOwner(widget)) return false;
    if (!CheckGlyphIsSkinned(false, option.state & QStyle::State_Enabled)) return false;
    const bool pressed = option.state & QStyle::State_Sunken;
    const Long around = ToColourValue(option.palette.color(QPalette::Window));
    const SkinPicture glyph = CheckGlyphOnBackground(optionButton, valueOf(option), pressed, around);
    painter->drawImage(option.rect.topLeft(), ToQImage(glyph));
    return true;
}

QRect SkinnedCheckGlyphRect(const QStyleOption& option) {
    const QRect r = option.rect;
    const GlyphPlace place =
        PlaceCheckGlyph(r.width(), r.height(), kCheckGlyphSize, kCheckGlyphSize, option.direction == Qt::RightToLeft);
    return QRect(r.left() + place.left, r.top() + place.top, kCheckGlyphSize, kCheckGlyphSize);
}

}  // namespace vg::lacquer
