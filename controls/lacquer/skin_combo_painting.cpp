// Combo boxes and date pickers with a drop-down calendar: a border of two rings and the skinned
// drop-down button with its arrow at the right; the edit or display area between them stays the
// control's own. The button looks pressed while the mouse holds it down, and its rectangle is
// where the control takes a press for its list.
#include <QComboBox>
#include <QDateTimeEdit>
#include <QPainter>
#include <QRegion>
#include <QStyleOptionComboBox>

#include "controls/lacquer/logic/combo_skin.h"
#include "controls/lacquer/logic/skin_tokens.h"
#include "controls/lacquer/skin_images.h"
#include "controls/lacquer/skin_painters.h"

namespace vg::lacquer {

namespace {

ComboControl comboOf(const QStyleOptionComboBox& option, const QWidget* widget) {
    ComboControl c;
    c.kind = qobject_cast<const QDateTimeEdit*>(widget) != nullptr ? ComboKind::datePicker : ComboKind::comboBox;
    c.threeD = option.frame;
    c.name = widget != nullptr ? widget->objectName().toStdString() : std::string();
    c.width = option.rect.width();
    c.height = option.rect.height();
    c.buttonWidth = kSkinScrollBarExtent;
    c.backColour = ToColourValue(option.palette.color(QPalette::Base));
    c.enabled = option.state & QStyle::State_Enabled;
    c.pressed = (option.state & QStyle::State_Sunken) && (option.activeSubControls & QStyle::SC_ComboBoxArrow);
    return c;
}

const QStyleOptionComboBox* skinnedCombo(const QStyleOptionComplex& complex, const QWidget* widget) {
    const auto* option = qstyleoption_cast<const QStyleOptionComboBox*>(&complex);
    if (option == nullptr || !ComboIsSkinned(comboOf(*option, widget))) return nullptr;
    // Too small for the border and the button: the desktop's look.
    if (option->rect.width() < kSkinScrollBarExtent + 8 || option->rect.height() < 8) return nullptr;
    return option;
}

ComboPictureStore& builtPictures() {
    static ComboPictureStore store;
    return store;
}

}  // namespace

bool DrawSkinnedCombo(const QStyleOptionComplex& complex, QPainter* painter, const QWidget* widget) {
    const QStyleOptionComboBox* option = skinnedCombo(complex, widget);
    if (option == nullptr) return false;
    const ComboControl c = comboOf(*option, widget);
    const QRect r = option->rect;
    QRegion covered;
    for (const SkinRect& s : ParseSkinRectangleList(ComboMaskText(c) + "\t"))
        covered += QRect(r.left() + s.left, r.top() + s.top, s.width, s.height);
    painter->save();
    painter->fillRect(r.adjusted(2, 2, -2, -2), option->palette.brush(QPalette::Base));
    painter->setClipRegion(covered, painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter->drawImage(r.topLeft(), ToQImage(builtPictures().picture(c)));
    painter->restore();
    return true;
}

bool SkinnedComboRect(const QStyleOptionComplex& complex, int subControl, QRect& rect, const QWidget* widget) {
    const QStyleOptionComboBox* option = skinnedCombo(complex, widget);
    if (option == nullptr) return false;
    const ComboControl c = comboOf(*option, widget);
    const QRect r = option->rect;
    const SkinRect button = ComboButtonRect(c);
    switch (subControl) {
        case QStyle::SC_ComboBoxArrow:
            rect = QRect(r.left() + button.left, r.top() + button.top, button.width, button.height);
            return true;
        case QStyle::SC_ComboBoxEditField:
            // The part the border and the button leave uncovered, (2, 2) to (W - 3 - bw, H - 3).
            rect = QRect(r.left() + 2, r.top() + 2, button.left - 2, r.height() - 4);
            return true;
        case QStyle::SC_ComboBoxFrame: rect = r; return true;
        default: return false;
    }
}

}  // namespace vg::lacquer
