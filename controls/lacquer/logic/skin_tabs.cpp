/*
 * Paints a tab row and its page frame, turning control coordinates into picture ones by
 * subtracting x0 and y0. DrawSkinTabs relies on its painting order: base line, unselected tabs,
 * then the selected one, which reads back what lies beneath it. Caption cells go on afterwards,
 * since LayCaptionCell takes its background from the picture as painted so far.
 */
#include "controls/lacquer/logic/skin_tabs.h"

#include "controls/lacquer/logic/skin_pictures.h"
#include "controls/lacquer/logic/skin_primitives.h"
#include "controls/lacquer/logic/status_frame_painters.h"

namespace vg::lacquer {

namespace {

bool insideControl(const SkinTabInfo& t, Long x0, Long y0, Long x1, Long y1) {
    // Sideways a tab only has to overlap the control, so one cut off at the edge is still drawn;
    // vertically it must fit completely.
    return x0 <= t.right && t.left <= x1 && y0 <= t.top && t.bottom <= y1;
}

void drawTab(SkinPicture& picture, const SkinTabInfo& t, Long x0, Long y0, bool smallLift) {
    const SkinPictures& s = TheSkinPictures();
    const Long g = t.selected ? (smallLift ? 1 : 2) : 0;
    const SkinPicture *left = &s.picSkinTabUnselectedLeft, *right = &s.picSkinTabUnselectedRight;
    if (t.selected)
        left = &s.picSkinTabSelectedLeft, right = &s.picSkinTabSelectedRight;
    else if (t.highlighted)
        left = &s.picSkinTabUnselectedHighlightedLeft, right = &s.picSkinTabUnselectedHighlightedRight;
    // Growth goes left, right and up only: with x0 and y0 at 0 and g = 2, a tab of columns 10 to
    // 59 and rows 2 to 21 becomes 54 x 22 at (8, 0), its last row still 21.
    const Long w = (t.right - t.left + 1) + 2 * g, h = (t.bottom - t.top + 1) + g;
    const Long x = t.left - x0 - g, y = t.top - y0 - g;
    SkinPicture tab = StretchSkinPiece(*left, *right, w, h);
    if (t.selected) {
        SkinPicture beneath(w, h, 0);
        CopyPixels(picture, x, y, w, h, beneath, 0, 0);
        BuildMaskedImage(tab, &beneath, kSkinKeyColour, 0);
    }
    CopyPixels(tab, 0, 0, w, h, picture, x, y);
}

}  // namespace

void DrawSkinTabs(SkinPicture& picture, Long x0, Long y0, Long x1, Long y1, const std::vector<SkinTabInfo>& tabs,
                  bool smallLift) {
    if (tabs.empty()) return;
    const Long dark = TheSkinPictures().picDarkSkinShaddow;
    const Long base = tabs.front().bottom - y0;
    PaintSpans(picture, PolylineSpans({{0, base}, {x1 - x0 + 2, base}}, dark));
    for (const bool selectedPass : {false, true})
        for (const SkinTabInfo& t : tabs) {
            if (t.selected != selectedPass || !t.visible) continue;
            if (insideControl(t, x0, y0, x1, y1)) drawTab(picture, t, x0, y0, smallLift);
            // drawTab has covered the base line along an unselected tab, so it is drawn again;
            // under the selected tab it stays covered.
            if (!t.selected)
                PaintSpans(picture,
                           PolylineSpans({{t.left - x0, t.bottom - y0}, {t.right - x0 + 1, t.bottom - y0}}, dark));
        }
}

void DrawTabBodyFrame(SkinPicture& picture, Long placement, Long x0, Long y0, Long x1, Long y1, Long bodyTop,
                      Long innerColour) {
    if (placement != 0) return;
    const Long X = x1 - x0, Y = y1 - y0, T = bodyTop - y0;
    const SkinPictures& s = TheSkinPictures();
    const SkinPicture& foot = s.picSkinTabSelectedRight;
    PaintSpans(picture, PolylineSpans({{0, T}, {0, Y}, {X, Y}, {X, T - 1}}, s.picDarkSkinShaddow));
    PaintSpans(picture, PolylineSpans({{0, T + 1}, {X, T + 1}}, s.picDarkSkinShaddow));
    PaintSpans(picture, PolylineSpans({{1, T}, {X, T}}, foot.at(0, foot.height - 1)));
    // The last segment leaves out its end point in row T + 1, so the dark line there stays whole.
    PaintSpans(picture, PolylineSpans({{1, T + 2}, {1, Y - 1}, {X - 1, Y - 1}, {X - 1, T + 1}}, innerColour));
}

SkinRect CaptionCell(const SkinTabInfo& t, Long x0, Long y0) {
    return {t.left - x0 + 2, t.top - y0 + 2, (t.right - t.left + 1) - 4 + (t.selected ? 2 : 0),
            (t.bottom - t.top + 1) - 3};
}

void LayCaptionCell(SkinPicture& picture, SkinPicture cell, const SkinTabInfo& t, Long x0, Long y0, Long faceColour,
                    Long lift) {
    const Long x = t.left - x0 + 2, y = t.top - y0 + 2;
    SkinPicture behind(cell.width, cell.height, 0);
    // Read before the cell is laid, and at the unlifted place: lift moves the cell but not the
    // background it shows.
    CopyPixels(picture, x, y, cell.width, cell.height, behind, 0, 0);
    BuildMaskedImage(cell, &behind, faceColour, 0);
    CopyPixels(cell, 0, 0, cell.width, cell.height, picture, x, y - lift);
}

}  // namespace vg::lacquer
