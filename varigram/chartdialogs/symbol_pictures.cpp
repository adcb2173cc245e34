/*
 * Draws each special symbol with DrawSymbol into its own small image and returns the twelve as
 * pixmaps, with the shared drawing state's left edge set to zero meanwhile.
 */
#include "varigram/chartdialogs/symbol_pictures.h"

#include <utility>

#include "platform/graphics/image_target.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/plot_symbols.h"

namespace vg {

namespace {

constexpr int kSymbolWidth = 15;
constexpr int kSymbolHeight = 11;
constexpr Integer kHalfSize = 4;

}  // namespace

std::array<QPixmap, 12> SpecialSymbolPictures() {
    std::array<QPixmap, 12> pictures;
    // Each symbol stands alone in its picture, not in a chart's area.
    const Single chartLeft = std::exchange(drawingState().sngGraphLeft, 0.0f);
    for (int k = 1; k <= 12; ++k) {
        ImageTarget target(kSymbolWidth, kSymbolHeight);
        target.SetScaleMode(kScalePixels);
        // Integer division puts the centre at 7, 5, the middle pixel of 15 by 11.
        DrawSymbol(target, Integer(k), kSymbolWidth / 2, kSymbolHeight / 2, kBlack, kHalfSize, kHalfSize, true, false);
        pictures[std::size_t(k - 1)] = QPixmap::fromImage(target.image());
    }
    // Without this, later chart drawing would keep the zero edge.
    drawingState().sngGraphLeft = chartLeft;
    return pictures;
}

}  // namespace vg
