#include "varigram/multiview/tool_box_sample_chart.h"

#include <QPainter>

#include "varigram/multiview/tool_box_pictures.h"

namespace vg {

namespace {

const QColor kMarkRed(255, 0, 0);
const QColor kHoverFill(24, 24, 24);
constexpr int kMarkBorder = kSampleMarkBorder;

Qt::BrushStyle brushOf(RegionMark look) {
    switch (look) {
        case RegionMark::horizontalLines: return Qt::HorPattern;
        case RegionMark::diagonalCross: return Qt::DiagCrossPattern;
        case RegionMark::solid: return Qt::SolidPattern;
        case RegionMark::none: break;
    }
    return Qt::NoBrush;
}

QRect markRect(Integer region) {
    const SampleRegion& r = SampleChartRegions()[std::size_t(region)];
    return QRect(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1);
}

// A rectangle with its border drawn inside it, as a shape with a wide border is; border and fill
// do not overlap, so that each pixel is drawn once.
void drawMark(QPainter& p, const QRect& r, const QColor& border, const QBrush& fill) {
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRect(r.adjusted(kMarkBorder, kMarkBorder, -kMarkBorder, -kMarkBorder));
    p.setBrush(border);
    p.drawRect(QRect(r.left(), r.top(), r.width(), kMarkBorder));
    p.drawRect(QRect(r.left(), r.bottom() - kMarkBorder + 1, r.width(), kMarkBorder));
    p.drawRect(QRect(r.left(), r.top() + kMarkBorder, kMarkBorder, r.height() - 2 * kMarkBorder));
    p.drawRect(QRect(r.right() - kMarkBorder + 1, r.top() + kMarkBorder, kMarkBorder, r.height() - 2 * kMarkBorder));
}

}  // namespace

ToolBoxSampleChart::ToolBoxSampleChart(QWidget* parent) : QWidget(parent), sample_(SampleChartPicture()) {
    setObjectName(QStringLiteral("picChart"));
    setMouseTracking(true);
    hover_.fill(RegionMark::none);
    compose();
}

void ToolBoxSampleChart::setHatched(Integer region, bool on) {
    if (chosen_[std::size_t(region)] == on) return;
    chosen_[std::size_t(region)] = on;
    compose();
}

void ToolBoxSampleChart::showHover(Integer region, RegionMark look) {
    if (hover_[std::size_t(region)] == look) return;
    hover_[std::size_t(region)] = look;
    compose();
}

void ToolBoxSampleChart::HideRegionHighlights() {
    bool any = false;
    for (RegionMark& look : hover_) {
        any = any || look != RegionMark::none;
        look = RegionMark::none;
    }
    if (any) compose();
}

void ToolBoxSampleChart::compose() {
    composed_ = sample_.copy();
    QPainter p(&composed_);
    for (Integer i = 0; i < kChartPositions; ++i) {
        const RegionMark look = chosen_[std::size_t(i)] ? ChosenRegionMark(i) : RegionMark::none;
        drawMark(p, markRect(i), kMarkRed, QBrush(kMarkRed, brushOf(look)));
    }
    // The hover marks are drawn by exclusive-or over the picture, so they show on any colour.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (Integer i = 0; i < kChartPositions; ++i) {
        const RegionMark look = hover_[std::size_t(i)];
        if (look != RegionMark::none) drawMark(p, markRect(i), kMarkRed, QBrush(kHoverFill, brushOf(look)));
    }
    p.end();
    update();
}

void ToolBoxSampleChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, composed_);
}

}  // namespace vg
