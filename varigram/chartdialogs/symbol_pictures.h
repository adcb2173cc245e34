// The pictures of the twelve special symbols, 15 by 11 pixels, drawn as the chart draws them.
#pragma once

#include <QPixmap>
#include <array>

namespace vg {

// Special symbol k (1 to 12) at index k - 1.
std::array<QPixmap, 12> SpecialSymbolPictures();

}  // namespace vg
