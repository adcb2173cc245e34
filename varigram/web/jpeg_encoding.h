// A picture's JPEG bytes, made in memory by Qt's JPEG writer.
#pragma once

#include <QImage>
#include <string>

#include "runtime/basic_types.h"

namespace vg {

// The JPEG bytes of the image at the quality (below 0 the writer's default of 75, above 100 the
// same as 100). Raises error 429 when this Qt has no JPEG writer and error 57 when the image
// cannot be encoded (a null image, one too large for JPEG).
std::string EncodeJpeg(const QImage& image, Long quality);

}  // namespace vg
