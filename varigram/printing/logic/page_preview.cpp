/*
 * Fits a small picture of the page into a square frame and draws the unprintable border and the
 * margins on it. PlacePagePreview gives the picture the page's proportions; DrawPagePreview then
 * scales twips to the picture's pixels.
 */
#include "varigram/printing/logic/page_preview.h"

namespace vg {

namespace {

// The 16-colour palette's dark grey.
constexpr Long kDarkGrey = RGBColour(128, 128, 128);

}  // namespace

// A square page counts as wide.
bool PageIsWide(const PageSize& page) { return page.height <= page.width; }

PreviewPlace PlacePagePreview(Single frameWidth, const PageSize& page) {
    const Single side = frameWidth - 180;
    PreviewPlace place;
    // Returns the default place before the divisions below could divide by zero.
    if (page.width <= 0 || page.height <= 0) return place;
    if (PageIsWide(page)) {
        place.width = side;
        // The longer side fills the square and the other shrinks in proportion: with side 3000, a
        // page of 12000 by 6000 gets height 1500 and top 750 + 165 = 915.
        place.height = side * page.height / page.width;
        place.left = 90;
        place.top = (side - place.height) / 2 + 165;
    } else {
        place.height = side;
        place.width = side * page.width / page.height;
        place.left = (side - place.width) / 2 + 90;
        place.top = 165;
    }
    return place;
}

void DrawPagePreview(DrawingTarget& picture, const PagePreview& p) {
    picture.SetScaleMode(kScalePixels);
    picture.Cls();
    if (p.page.width <= 0 || p.page.height <= 0) return;
    // The pixel scale mode must be set by now, as these factors turn twips into the picture's
    // current units.
    const double across = picture.ScaleWidth() / p.page.width;
    const double down = picture.ScaleHeight() / p.page.height;
    auto box = [&](Single left, Single top, Single right, Single bottom, Long colour) {
        picture.Line(Single(left * across), Single(top * down), Single(right * across), Single(bottom * down), colour,
                     LineShape::Box);
    };
    const PageMargins& u = p.unprintable;
    const PageMargins& m = p.margins;
    box(u[kLeftMargin], u[kTopMargin], p.page.width - u[kRightMargin], p.page.height - u[kBottomMargin], kDarkGrey);
    box(m[kLeftMargin], m[kTopMargin], p.page.width - m[kRightMargin], p.page.height - m[kBottomMargin],
        picture.ForeColor());
    if (!p.twoDrawings) return;
    // Halfway down the graph area, not the page: height 12000 with margins 1000 and 2000 gives
    // 1000 + 4500 = 5500.
    const Single middle = m[kTopMargin] + (p.page.height - m[kTopMargin] - m[kBottomMargin]) / 2;
    picture.Line(Single(m[kLeftMargin] * across), Single(middle * down),
                 Single((p.page.width - m[kRightMargin]) * across), Single(middle * down), picture.ForeColor());
}

}  // namespace vg
