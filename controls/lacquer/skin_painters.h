// The style's painters, one per kind of control. Each draws its control in the skin and says
// true, or says false and draws nothing where the skin leaves the control to the desktop's
// style (a flat button, a disabled check box, a checkable frame, a grip outside a status bar).
#pragma once

#include <QRect>
#include <QSize>

class QEvent;
class QObject;
class QPainter;
class QStyle;
class QStyleOption;
class QStyleOptionButton;
class QStyleOptionComplex;
class QWidget;

namespace vg::lacquer {

// A control that its window names among those it leaves unskinned, or a part of one: the style
// draws it as the desktop's style does.
bool LeftUnskinned(const QWidget* widget);
// Whether the control's window keeps the pictures built for its controls ("StoreSkins").
bool WindowStoresSkins(const QWidget* widget);

// Command buttons, and checkable push buttons as graphical check and option buttons.
bool DrawSkinnedPushButton(const QStyle& style, const QStyleOptionButton& option, QPainter* painter,
                           const QWidget* widget);

// The glyph of a check box or option button, or of a checkable frame's check box.
bool DrawSkinnedCheckGlyph(const QStyleOption& option, QPainter* painter, const QWidget* widget, bool optionButton);
// The glyph's place inside a check box or option button.
QRect SkinnedCheckGlyphRect(const QStyleOption& option);
inline constexpr int kCheckGlyphSize = 13;

// Frames: the etched border with the caption's gap, and the caption; their parts' rectangles.
bool DrawSkinnedFrame(const QStyle& style, const QStyleOptionComplex& option, QPainter* painter);
bool SkinnedFrameRect(const QStyleOptionComplex& option, int subControl, QRect& rect);

// A pop-up menu's panel in the skin's back colour, as the menu bar: the drop-down menus take
// the colour that the skin gives the menu bar, with a plain border a shade darker.
void DrawSkinnedMenuPanel(const QStyleOption& option, QPainter* painter);

// The size grip of a status bar.
bool DrawSkinnedSizeGrip(QPainter* painter, const QWidget* widget);
bool SkinnedSizeGripSize(const QWidget* widget, QSize& size);

// Scroll bars, and the buttons of spin boxes, are as thick as the skin's bar pieces.
inline constexpr int kSkinScrollBarExtent = 17;

// Scroll bars: the picture with its thumb and pressed part, and the rectangles of its parts.
bool DrawSkinnedScrollBar(const QStyleOptionComplex& option, QPainter* painter, const QWidget* widget);
bool SkinnedScrollBarRect(const QStyleOptionComplex& option, int subControl, QRect& rect, const QWidget* widget);
// Follows a scroll bar's press for its painter; true when the event is to go no further (a
// dragged thumb that springs back while the pointer is too far from the bar).
bool TrackSkinnedScrollBar(QObject* watched, QEvent* event);
void ForgetSkinnedScrollBar(const QObject* bar);

// Spin boxes: the two buttons as a small scroll bar, and the rectangles of the buttons and the
// edit field; a date picker with spin buttons keeps the desktop's.
bool DrawSkinnedSpinButtons(const QStyleOptionComplex& option, QPainter* painter, const QWidget* widget);
bool SkinnedSpinBoxRect(const QStyleOptionComplex& option, int subControl, QRect& rect, const QWidget* widget);

// Combo boxes and date pickers with a drop-down: the border and the button, and the rectangles
// of the button and the edit field.
bool DrawSkinnedCombo(const QStyleOptionComplex& option, QPainter* painter, const QWidget* widget);
// The text of a drop-down list with the focus, in the highlighted text's colour (drawn by base).
bool DrawSkinnedComboLabel(const QStyle& base, const QStyleOption& option, QPainter* painter, const QWidget* widget);
bool SkinnedComboRect(const QStyleOptionComplex& option, int subControl, QRect& rect, const QWidget* widget);

// Tabs of a tab bar, the line under the row, and the page of a tabbed window.
bool DrawSkinnedTab(const QStyleOption& option, QPainter* painter, const QWidget* widget);
bool DrawSkinnedTabBarBase(const QStyleOption& option, QPainter* painter, const QWidget* widget);
bool DrawSkinnedTabPage(const QStyleOption& option, QPainter* painter);
// A tabbed window shows its current tab's caption bold; its tabs have room for a bold caption.
bool DrawSkinnedTabCaption(const QStyle& style, const QStyleOption& option, QPainter* painter, const QWidget* widget);
bool SkinnedTabSize(const QStyleOption& option, const QWidget* widget, QSize& size);
// A tabbed window's tab bar, moved in from the page's left edge by the selected tab's lift.
bool SkinnedTabBarPlace(const QStyleOption& option, QRect& rect);
// The arrows with which a tab bar scrolls tabs that do not fit, as the halves of an up-down control.
bool DrawSkinnedTabScrollArrow(const QStyleOptionComplex& option, QPainter* painter, const QWidget* widget);

}  // namespace vg::lacquer
