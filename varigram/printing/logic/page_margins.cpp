/*
 * Works out the graph's height from page and margins, and moves the graph by rewriting the
 * margins. There is no stored graph position: the four margins are the only state, so each
 * function that must keep the height measures it before changing the top or bottom margin.
 */
#include "varigram/printing/logic/page_margins.h"

#include <cmath>

namespace vg {

Single GraphHeight(const PageSize& page, const PageMargins& m, GraphShape shape) {
    if (!shape.sized) return page.height - m[kTopMargin] - m[kBottomMargin];
    const double width = double(page.width) - m[kRightMargin] - m[kLeftMargin];
    // Width 10000 gives 20000 / 3.236, about 6180 twips.
    const double height = 2 * width / (std::sqrt(5.0) + 1);
    return Single(shape.twoDrawings ? 2 * height : height);
}

void SetBottomFromGraph(const PageSize& page, PageMargins& m, GraphShape shape) {
    // For an unsized graph this gives back the bottom margin it already had, because its height
    // was derived from that margin.
    m[kBottomMargin] = page.height - m[kTopMargin] - GraphHeight(page, m, shape);
}

void MoveGraphToTop(const PageSize& page, PageMargins& m, const PageMargins& defaults, GraphShape shape) {
    // Measured first: an unsized graph's height depends on the top margin replaced next.
    const Single graph = GraphHeight(page, m, shape);
    m[kTopMargin] = defaults[kTopMargin];
    m[kBottomMargin] = page.height - m[kTopMargin] - graph;
}

void MoveGraphToBottom(const PageSize& page, PageMargins& m, const PageMargins& defaults, GraphShape shape) {
    const Single graph = GraphHeight(page, m, shape);
    m[kBottomMargin] = defaults[kBottomMargin];
    m[kTopMargin] = page.height - m[kBottomMargin] - graph;
}

void CentreGraph(const PageSize& page, PageMargins& m, GraphShape shape) {
    // The printable width stays the same.
    m[kLeftMargin] = m[kRightMargin] = (m[kLeftMargin] + m[kRightMargin]) / 2;
    // Taken after the side margins are evened out, which leaves their sum, and so a sized graph's
    // height, as it was.
    const Single graph = GraphHeight(page, m, shape);
    m[kTopMargin] = (page.height - graph) / 2;
    // Unsized, the graph's height came from the two margins: both become their mean.
    m[kBottomMargin] = shape.sized ? page.height - m[kTopMargin] - graph : m[kTopMargin];
}

void TakeDefaultMargins(const PageSize& page, PageMargins& m, const PageMargins& defaults, GraphShape shape) {
    m = defaults;
    // Replaces the default bottom margin just copied, as a sized graph's height follows from its
    // width.
    if (shape.sized) SetBottomFromGraph(page, m, shape);
}

void RaiseToPrinterOffsets(PageMargins& m, const PageMargins& offsets) {
    for (std::size_t i = 0; i < m.size(); ++i)
        if (m[i] < offsets[i]) m[i] = offsets[i];
}

bool MarginsLeaveRoom(const PageSize& page, const PageMargins& m) {
    // The comparisons are strict: margins that exactly meet leave no room.
    return page.width - m[kLeftMargin] - m[kRightMargin] > 0 && page.height - m[kTopMargin] - m[kBottomMargin] > 0;
}

}  // namespace vg
