// Frames, status bars and menus: a frame's etched border, dark in the skin's shadow colour and
// light in the desktop's highlight, shown only in its five border strips with a gap for the
// caption; the size grip in the bottom-right corner of a status bar at the bottom of its window;
// and the panel of a pop-up menu.
#include <qdrawutil.h>

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QSizeGrip>
#include <QStatusBar>
#include <QStyleOptionComplex>

#include "controls/lacquer/logic/skin_colours.h"
#include "controls/lacquer/logic/skin_pictures.h"
#include "controls/lacquer/logic/skin_tokens.h"
#include "controls/lacquer/logic/status_frame_painters.h"
#include "controls/lacquer/skin_images.h"
#include "controls/lacquer/skin_painters.h"

namespace vg::lacquer {

namespace {

// FrameSkinBorder isn't given this number, so changing it moves the caption but not the gap in the
// border.
constexpr int kCaptionLeft = 8;

// Decides for both drawing and measuring, so the two can't disagree on a frame. Null, for a flat
// frame, one with a check box or an option of another type, makes both return false.
const QStyleOptionGroupBox* skinnedFrame(const QStyleOptionComplex& option) {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(&option);
    if (box == nullptr || (box->subControls & QStyle::SC_GroupBoxCheckBox)) return nullptr;
    const bool threeD = !(box->features & QStyleOptionFrame::Flat);
    return FrameIsSkinned(threeD, true) ? box : nullptr;
}

// An empty caption has width 0 but keeps the font's height, so the frame's top edge lies equally
// low with or without text.
QSize captionSize(const QStyleOptionGroupBox& box) {
    const QFontMetrics& metrics = box.fontMetrics;
    const int width = box.text.isEmpty() ? 0 : metrics.size(Qt::TextShowMnemonic, box.text).width();
    return QSize(width, metrics.height());
}

// The status bar that the grip belongs to, when it is one that shows the skin's grip.
const QStatusBar* gripBar(const QWidget* widget) {
    // The grip must be a direct child of the status bar; DrawSkinnedSizeGrip relies on this when
    // it maps coordinates.
    if (qobject_cast<const QSizeGrip*>(widget) == nullptr) return nullptr;
    return qobject_cast<const QStatusBar*>(widget->parentWidget());
}

}  // namespace

bool DrawSkinnedFrame(const QStyle& style, const QStyleOptionComplex& option, QPainter* painter) {
    const QStyleOptionGroupBox* box = skinnedFrame(option);
    if (box == nullptr) return false;
    const QRect r = box->rect;
    const QSize caption = captionSize(*box);
    const FrameBorder border =
        FrameSkinBorder(r.width(), r.height(), caption.width(), caption.height(), TheSkinPictures().picDarkSkinShaddow,
                        GetSysColor(syscolour::kButtonHighlight));
    QRegion strips;
    for (const SkinRect& s : ParseSkinRectangleList(border.strips))
        if (s.width > 0 && s.height > 0) strips += QRect(r.left() + s.left, r.top() + s.top, s.width, s.height);
    painter->save();
    // Intersecting keeps a clip that the painter already has, so nothing outside it is painted;
    // without one the strips alone are the clip.
    painter->setClipRegion(strips, painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    // Covers the full rectangle, yet the clip lets only the strips change, and whatever lies
    // inside the frame stays as it is. It must precede the lines, which it would otherwise paint
    // over.
    painter->fillRect(r, box->palette.color(QPalette::Window));
    for (const ColourSpan& span : border.lines)
        painter->fillRect(QRect(r.left() + span.rect.left, r.top() + span.rect.top, span.rect.width, span.rect.height),
                          ToQColor(span.colour));
    // The strips' clip has to go before the caption is drawn, because the caption stands in the
    // gap between them.
    painter->restore();
    if (!box->text.isEmpty()) {
        QRect label;
        // The result needs no check: the same option has passed skinnedFrame above, and the label
        // is a part that this call answers for.
        SkinnedFrameRect(option, QStyle::SC_GroupBoxLabel, label);
        style.drawItemText(painter, label, Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignVCenter, box->palette,
                           box->state & QStyle::State_Enabled, box->text, QPalette::WindowText);
    }
    return true;
}

bool SkinnedFrameRect(const QStyleOptionComplex& option, int subControl, QRect& rect) {
    const QStyleOptionGroupBox* box = skinnedFrame(option);
    if (box == nullptr) return false;
    const QRect r = box->rect;
    const QSize caption = captionSize(*box);
    switch (subControl) {
        case QStyle::SC_GroupBoxLabel:
            rect = QRect(r.left() + kCaptionLeft, r.top(), caption.width(), caption.height());
            return true;
        // The border's top runs through the middle of the caption: a caption 15 high covers rows 0
        // to 14, and the frame starts at row 7.
        case QStyle::SC_GroupBoxFrame: rect = r.adjusted(0, caption.height() / 2, 0, 0); return true;
        // Other parts, such as the contents, are left to the caller, with rect unchanged.
        default: return false;
    }
}

bool DrawSkinnedSizeGrip(QPainter* painter, const QWidget* widget) {
    const QStatusBar* bar = gripBar(widget);
    if (bar == nullptr) return false;
    const QWidget* window = bar->window();
    const bool onWindow = bar->parentWidget() == window;
    // The bar's geometry is in its parent's coordinates, so it compares with the window's
    // rectangle only when the window is that parent. Both bottoms are inclusive: in a window 600
    // high, a bar 22 high at 578 ends at 599, as the window does.
    const bool atBottom = onWindow && bar->geometry().bottom() == window->rect().bottom();
    // True without painting means that the grip is dealt with and stays blank; false would hand it
    // back to the caller.
    if (!ShowsSizeGrip(onWindow, atBottom, window->isMaximized() || window->isFullScreen())) return true;
    const SkinPicture grip = SizeGripPicture(kSkinBackColour);
    const GripOffset offset = PlaceSizeGrip(bar->width(), bar->height(), grip.width, grip.height);
    // The offset counts from the bar's corner, but the painter works in the grip's coordinates.
    // With the grip at (296, 4) in the bar, an offset of (300, 6) becomes (4, 2).
    const QPoint place = widget->mapFrom(bar, QPoint(offset.dx, offset.dy));
    painter->drawImage(place, ToQImage(grip));
    return true;
}

bool SkinnedSizeGripSize(const QWidget* widget, QSize& size) {
    if (gripBar(widget) == nullptr) return false;
    // The size is the picture's own, so another picture changes the grip's size with it.
    const SkinPicture& grip = TheSkinPictures().picSkinStatuBarResizeLines;
    size = QSize(grip.width, grip.height);
    return true;
}

void DrawSkinnedMenuPanel(const QStyleOption& option, QPainter* painter) {
    const QColor back = option.palette.color(QPalette::Window);
    // The brush fills the inside of the one-pixel outline. A factor of 160 divides the outline
    // colour's brightness by 1.6, so 240 becomes 150.
    const QBrush fill(back);
    qDrawPlainRect(painter, option.rect, back.darker(160), 1, &fill);
}

}  // namespace vg::lacquer
