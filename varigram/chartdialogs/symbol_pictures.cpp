#include "varigram/chartdialogs/symbol_pictures.h"

#include <utility>

#include "platform/graphics/image_target.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/plot_symbols.h"

namespace vg {

namespace {

constexpr int kWidth = 15;
constexpr int kHeight = 11;
constexpr Integer kHalfSize = 4;

}  // namespace

std::array<QPixmap, 12> SpecialSymbolPictures() {
    std::array<QPixmap, 12> pictures;
    // Each symbol stands alone in its picture, not in a chart's area.
    const Single chartLeft = std::exchange(drawingState().sngGraphLeft, 0.0f);
    for (int k = 1; k <= 12; ++k) {
        ImageTarget target(kWidth, kHeight);
        target.SetScaleMode(kScalePixels);
        DrawSymbol(target, Integer(k), kWidth / 2, kHeight / 2, kBlack, kHalfSize, kHalfSize, true, false);
        pictures[std::size_t(k - 1)] = QPixmap::fromImage(target.image());
    }
    drawingState().sngGraphLeft = chartLeft;
    return pictures;
}

}  // namespace vg
