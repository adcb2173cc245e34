#include "controls/tabrail/logic/tab_strip_places.h"

#include <algorithm>

namespace vg::tabrail {

void ArrangeOnResize(TabStripPlaces& p, Single width, bool panelShown, bool abbreviateOn, Single twipsPerPixelX,
                     Single twipsPerPixelY) {
    p.chkTabsTrim.left = width - p.chkTabsTrim.width;
    p.chkTabsAbbreviate.left = p.chkTabsTrim.left - p.chkTabsAbbreviate.width;
    // The tabs and list choices end where the trim button ends; the drop-down choice, which is
    // never shown, keeps its place.
    p.optTabsListCombo[1].left = p.chkTabsTrim.right() - p.optTabsListCombo[2].width;
    p.optTabsListCombo[0].left = p.optTabsListCombo[1].left - p.optTabsListCombo[0].width;
    p.lblDisplayStyle.left = p.optTabsListCombo[0].left - 60 - p.lblDisplayStyle.width;
    p.fraChartNames.left = p.chkTabsTrim.right() - p.fraChartNames.width;
    p.lblChartNames.left = p.optChartNames[0].left - 60 - p.lblChartNames.width;
    PlaceLettersBox(p, abbreviateOn, twipsPerPixelX, twipsPerPixelY);
    p.chkTabsLineSlider.left =
        panelShown ? p.chkTabsAbbreviate.left - p.chkTabsLineSlider.width : width - p.chkTabsLineSlider.width;
    p.tabStrip.width = p.chkTabsLineSlider.left;
}

void PlaceLettersBox(TabStripPlaces& p, bool pressedLook, Single twipsPerPixelX, Single twipsPerPixelY) {
    const Single in = pressedLook ? 2 : 3;
    const Single down = pressedLook ? 3 : 2;
    // Placed by its narrow width, whatever its width now: placed while it was wide (a choice of
    // letters switches abbreviation on while the list is open) it kept that left edge once narrow
    // again and covered the button's caption.
    p.cmbTabsAbbrNumber.left = p.chkTabsAbbreviate.right() - kLettersBoxIdleWidth - in * twipsPerPixelX;
    p.cmbTabsAbbrNumber.top = p.chkTabsAbbreviate.top + down * twipsPerPixelY;
}

Single ListLineHeight(Single textHeight, Single twipsPerPixelY) { return std::max(textHeight, 16 * twipsPerPixelY); }

void PlaceList(TabStripPlaces& p, Integer lines, Single textHeight, Single twipsPerPixelY) {
    p.picSlider = {0, 0, p.tabStrip.width, p.picSlider.height};
    p.TreeView1 = {0, p.picSlider.height, p.tabStrip.width,
                   Single(lines) * ListLineHeight(textHeight, twipsPerPixelY) + 4 * twipsPerPixelY};
}

Single SuggestedHeight(const TabStripPlaces& p, bool listShown, bool trimRowShown, bool panelShown) {
    Single h = listShown ? p.picSlider.height + p.TreeView1.height : p.tabStrip.height;
    if (trimRowShown) h += p.imgTabs.height;
    if (panelShown && p.fraChartNames.bottom() > h) return p.fraChartNames.bottom();
    return h;
}

TrimRow PlaceTrimRow(const TabStripPlaces& p, bool listShown, Single leftTextWidth, Single middleWidth) {
    TrimRow row;
    row.top = listShown ? p.picSlider.height + p.TreeView1.height : p.tabStrip.height;
    row.middleLeft = row.leftTextLeft + leftTextWidth;
    row.rightTextLeft = row.middleLeft + middleWidth;
    row.pictureLeft = row.middleLeft + (middleWidth - p.imgTabs.width) / 2;
    return row;
}

}  // namespace vg::tabrail
