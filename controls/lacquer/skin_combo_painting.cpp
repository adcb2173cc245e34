// Combo boxes and date pickers with a drop-down calendar: a border of two rings and the skinned
// drop-down button with its arrow at the right; the edit or display area between them stays the
// control's own. The button looks pressed while the mouse holds it down, and its rectangle is
// where the control takes a press for its list. A drop-down list with the focus shows its text
// highlighted inside a dotted rectangle, as the desktop shows a focused list; a combo box that
// can be typed into, and a date picker, show the focus in their edit field.
#include <QComboBox>
#include <QDateTimeEdit>
#include <QPainter>
#include <QRegion>
#include <QStyleOptionComboBox>

#include "controls/lacquer/logic/button_painter.h"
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
    c.name = widget != nullptr ? SkinControlKey(widget->objectName().toStdString()) : std::string();
    c.width = option.rect.width();
    c.height = option.rect.height();
    c.buttonWidth = kSkinScrollBarExtent;
    c.backColour = ToColourValue(option.palette.color(QPalette::Base));
    c.enabled = option.state & QStyle::State_Enabled;
    c.pressed = (option.state & QStyle::State_Sunken) && (option.activeSubControls & QStyle::SC_ComboBoxArrow);
    c.windowStoresSkins = WindowStoresSkins(widget);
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

// A drop-down list with the focus, which shows its text highlighted.
bool showsFocusedText(const QStyleOptionComboBox& option) {
    return (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_Enabled) && !option.editable;
}

// The edit field of a drop-down list with the focus: the highlight colour with a dotted
// rectangle one pixel inside it.
void drawFocusedField(const QStyleOptionComboBox& option, const QRect& field, QPainter* painter) {
    if (field.width() < 3 || field.height() < 3) return;
    const QColor highlight = option.palette.color(QPalette::Highlight);
    SkinPicture marked(field.width(), field.height(), ToColourValue(highlight));
    DrawFocusRect(marked, 1, 1, marked.width - 1, marked.height - 1);
    painter->drawImage(field.topLeft(), ToQImage(marked));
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
    if (showsFocusedText(*option)) {
        const SkinRect button = ComboButtonRect(c);
        drawFocusedField(*option, QRect(r.left() + 3, r.top() + 3, button.left - 4, r.height() - 6), painter);
    }
    return true;
}

bool DrawSkinnedComboLabel(const QStyle& base, const QStyleOption& label, QPainter* painter, const QWidget* widget) {
    const auto* option = qstyleoption_cast<const QStyleOptionComboBox*>(&label);
    if (option == nullptr || !showsFocusedText(*option) || skinnedCombo(*option, widget) == nullptr) return false;
    QStyleOptionComboBox highlighted = *option;
    highlighted.palette.setColor(QPalette::ButtonText, option->palette.color(QPalette::HighlightedText));
    highlighted.palette.setColor(QPalette::Text, option->palette.color(QPalette::HighlightedText));
    base.drawControl(QStyle::CE_ComboBoxLabel, &highlighted, painter, widget);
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
