// The layout a drawing of two chart parts leaves, written straight into the chart geometry:
// frame 0..600 by 0..500, upper part 50..200 (values 0 to 15), lower part 220..300 (0 to 8),
// labels to 330, comment marks to 350, axis title to 370, statistics to 420, footer to the
// frame; scale numbers 40..80, points 0 to 20 from x 100 every 20 up to 540, the dot plot right
// of it. Point 2 has a symbol 10 by 10 in both parts, at y 100 and at y 260.
#pragma once

#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"

namespace vg::testing {

inline void LayOutSyntheticChart() {
    ChartGeometry& g = chartGeometry();
    g.blnGeometryReady = true;
    g.intHalfCharHeight = 5;
    g.sngFrameRight = 600;
    g.sngFrameBottom = 500;
    g.sngPartTop[0] = 50;
    g.sngPartBottom[0] = 200;
    g.sngPartTop[1] = 220;
    g.sngPartBottom[1] = 300;
    g.sngScaleValueAtBottom[0] = 0;
    g.sngScaleValueAtTop[0] = 15;
    g.sngScaleValueAtBottom[1] = 0;
    g.sngScaleValueAtTop[1] = 8;
    g.sngChartTop = 50;
    g.sngChartBottom = 300;
    g.sngCommentRowTop = 330;
    g.sngHAxisTitleTop = 350;
    g.sngBelowHAxisTitle = 370;
    g.sngFooterTop = 420;
    g.sngScaleColumnLeft = 40;
    g.sngAxisX = 80;
    g.sngDataRight = 540;
    g.sngFirstPointX = 100;
    g.sngPointSpacing = 20;
    g.intFirstPointShown = 0;
    g.intLastPointShown = 20;
    g.varSymbolPositions.create(20);
    g.varSymbolPositions.entry(0, 2) = SymbolBox{140, 100, 10, 10};
    g.varSymbolPositions.entry(1, 2) = SymbolBox{140, 260, 10, 10};
}

// The superimposed view on, with two charts whose legend begins at y 450: the main chart's
// entry (0) from x 0 to 100 and chart 1's from x 300 to 400, both from y 460 to 480.
inline void ShowSuperimposedLegend() {
    SuperimposeChartsView& view = superimposeCharts();
    view.blnInUse = true;
    view.intNumCharts = 1;
    view.sngTopOfLegendOnGraph = 450;
    view.vLegendCoordsArray = BoundedArray2<Single>(0, 1, 0, 3);
    const Single lefts[] = {0, 300};
    for (Integer k = 0; k <= 1; ++k) {
        view.vLegendCoordsArray(k, 0) = 460;
        view.vLegendCoordsArray(k, 1) = lefts[k] + 100;
        view.vLegendCoordsArray(k, 2) = 480;
        view.vLegendCoordsArray(k, 3) = lefts[k];
    }
    view.intSymbolForAll = BoundedArray<Integer>(0, 1);
    view.lngLineColours = BoundedArray<Long>(0, 1);
}

}  // namespace vg::testing
