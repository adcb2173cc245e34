/*
 * Works out the label and the two shapes that picture a chosen copy size.
 */
#include "varigram/printing/logic/copy_size.h"

namespace vg {

std::string CopySizePercentText(Integer percentX, Integer percentY) {
    return std::to_string(percentX) + "x" + std::to_string(percentY) + " %";
}

CopySizeShapes CopySizeShapesFor(const ShapePlace& big, Integer percentX, Integer percentY, double inset) {
    CopySizeShapes shapes;
    shapes.normal = {big.left + big.width / 4, big.top + big.height / 4, big.width / 2, big.height / 2};
    ShapePlace& chosen = shapes.chosen;
    // At 200 % the width is the big frame's less the inset. With a width of 1030, an inset of 30
    // and 100 %, it is 500, set 265 from the left.
    chosen.width = (big.width - inset) * percentX / 200;
    chosen.height = (big.height - inset) * percentY / 200;
    chosen.left = big.left + (big.width - chosen.width) / 2;
    chosen.top = big.top + (big.height - chosen.height) / 2;
    return shapes;
}

}  // namespace vg
