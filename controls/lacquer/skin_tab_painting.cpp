// Tab bars and the pages of tabbed windows. A tab along the top or the bottom of a single row is
// drawn from the skin's tab pieces, the selected one lifted and widened over its neighbours with
// its corners letting them show; tabs at the bottom are the mirror image of tabs along the top.
// The page under the tabs has the skin's frame, its inside the colour of the window around it.
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "controls/lacquer/logic/skin_pictures.h"
#include "controls/lacquer/logic/tab_row_skins.h"
#include "controls/lacquer/logic/up_down_skin.h"
#include "controls/lacquer/skin_images.h"
#include "controls/lacquer/skin_painters.h"

namespace vg::lacquer {

namespace {

// How much higher and wider on each side the selected tab is than its place in the row: 2 pixels
// in a bare tab bar, 1 in a tabbed window.
int liftOf(const QWidget* widget);

// The tab bar of a tabbed window (not a bare strip of tabs).
bool tabbedWindowBar(const QWidget* widget) {
    return qobject_cast<const QTabBar*>(widget) != nullptr && qobject_cast<const QTabWidget*>(widget->parentWidget());
}

int liftOf(const QWidget* widget) { return tabbedWindowBar(widget) ? 1 : 2; }

bool onTop(QTabBar::Shape shape) { return shape == QTabBar::RoundedNorth; }
bool atBottom(QTabBar::Shape shape) { return shape == QTabBar::RoundedSouth; }

bool skinnedRow(QTabBar::Shape shape, const QWidget* widget) {
    const Long placement = onTop(shape) ? 0 : atBottom(shape) ? 1 : 2;
    const auto* bar = qobject_cast<const QTabBar*>(widget);
    // A bar that shows its tabs as a document's tabs draws them flat, as buttons.
    const bool tabStyle = bar == nullptr || !bar->documentMode();
    return TabStripIsSkinned(placement, tabStyle, false);
}

// The picture's pixels of the key colour let what lies beneath show.
QImage withKeyTransparent(const SkinPicture& picture) {
    QImage image = ToQImage(picture).convertToFormat(QImage::Format_ARGB32);
    const QRgb key = qRgb(255, 0, 0);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
    }
    return image;
}

}  // namespace

bool DrawSkinnedTab(const QStyleOption& base, QPainter* painter, const QWidget* widget) {
    const auto* option = qstyleoption_cast<const QStyleOptionTab*>(&base);
    if (option == nullptr || !skinnedRow(option->shape, widget)) return false;
    const QRect r = option->rect;
    const bool selected = option->state & QStyle::State_Selected;
    const int lift = liftOf(widget);
    // The tab drawn alone, as if along the top, in a picture with room for the lift around it; the
    // row's dark base line runs along the tab's foot.
    const Long W = r.width() + 2 * lift, H = r.height();
    SkinPicture picture(W, H, kSkinKeyColour);
    SkinTabInfo tab;
    tab.left = lift;
    tab.right = lift + r.width() - 1;
    tab.top = lift;
    tab.bottom = H - 1;
    tab.selected = selected;
    // No tab is drawn in the hover look: the skin of tab strips and tabbed windows never shows it.
    tab.highlighted = false;
    DrawSkinTabs(picture, 0, 0, W - 1, H - 1, {tab}, lift == 1);
    QImage image = withKeyTransparent(picture);
    if (atBottom(option->shape)) image = image.mirrored(false, true);
    painter->drawImage(r.left() - lift, r.top(), image);
    return true;
}

bool DrawSkinnedTabBarBase(const QStyleOption& base, QPainter* painter, const QWidget* widget) {
    const auto* option = qstyleoption_cast<const QStyleOptionTabBarBase*>(&base);
    if (option == nullptr || !skinnedRow(option->shape, widget)) return false;
    const QRect r = option->rect;
    const QColor dark = ToQColor(TheSkinPictures().picDarkSkinShaddow);
    painter->fillRect(QRect(r.left(), onTop(option->shape) ? r.bottom() : r.top(), r.width(), 1), dark);
    return true;
}

bool DrawSkinnedTabPage(const QStyleOption& base, QPainter* painter) {
    const auto* option = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(&base);
    if (option == nullptr || !skinnedRow(option->shape, nullptr)) return false;
    const QRect r = option->rect;
    if (r.width() < 4 || r.height() < 4) return false;
    const Long page = ToColourValue(option->palette.color(QPalette::Window));
    SkinPicture picture(r.width(), r.height(), page);
    // The frame's top edge is the row the tabs stand on.
    DrawTabBodyFrame(picture, 0, 0, 0, r.width() - 1, r.height() - 1, 0, page);
    QImage image = ToQImage(picture);
    if (atBottom(option->shape)) image = image.mirrored(false, true);
    painter->drawImage(r.topLeft(), image);
    return true;
}

namespace {

QFont boldOf(QFont font) {
    font.setBold(true);
    return font;
}

}  // namespace

bool DrawSkinnedTabCaption(const QStyle& style, const QStyleOption& option, QPainter* painter, const QWidget* widget) {
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(&option);
    if (tab == nullptr || !tabbedWindowBar(widget) || !(tab->state & QStyle::State_Selected)) return false;
    if (!skinnedRow(tab->shape, widget)) return false;
    painter->save();
    painter->setFont(boldOf(painter->font()));
    QStyleOptionTab bold = *tab;
    bold.fontMetrics = QFontMetrics(painter->font());
    style.drawControl(QStyle::CE_TabBarTabLabel, &bold, painter, widget);
    painter->restore();
    return true;
}

bool SkinnedTabSize(const QStyleOption& option, const QWidget* widget, QSize& size) {
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(&option);
    if (tab == nullptr || !tabbedWindowBar(widget) || !skinnedRow(tab->shape, widget)) return false;
    const QFontMetrics normal(widget->font()), bold(boldOf(widget->font()));
    size.rwidth() += std::max(0, bold.horizontalAdvance(tab->text) - normal.horizontalAdvance(tab->text));
    return true;
}

bool SkinnedTabBarPlace(const QStyleOption& option, QRect& rect) {
    const auto* frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(&option);
    if (frame == nullptr || !skinnedRow(frame->shape, nullptr)) return false;
    // Room for the selected first tab to stand out to the left.
    constexpr int kRoom = 2;
    if (rect.right() + kRoom <= frame->rect.right())
        rect.translate(kRoom, 0);
    else
        rect.setLeft(rect.left() + kRoom);
    return true;
}

bool DrawSkinnedTabScrollArrow(const QStyleOptionComplex& option, QPainter* painter, const QWidget* widget) {
    const auto* button = qobject_cast<const QToolButton*>(widget);
    if (button == nullptr || qobject_cast<const QTabBar*>(button->parentWidget()) == nullptr) return false;
    const Qt::ArrowType arrow = button->arrowType();
    if (arrow != Qt::LeftArrow && arrow != Qt::RightArrow) return false;
    // The bar's two arrows are one horizontal up-down control; each button shows its half.
    const QRect r = option.rect;
    const bool first = arrow == Qt::LeftArrow;
    const bool pressed = option.state & QStyle::State_Sunken;
    const Long part = !pressed ? 0 : UpDownPressedPart(true, 2 * r.width(), first ? 0 : 2 * r.width() - 1, true);
    const SkinPicture pair =
        BuildUpDownSkin(true, 2 * r.width(), r.height(), part, option.state & QStyle::State_Enabled);
    const QImage image = ToQImage(pair);
    painter->drawImage(r.topLeft(), image, QRect(first ? 0 : r.width(), 0, r.width(), r.height()));
    return true;
}

}  // namespace vg::lacquer
