// A picture's JPEG bytes, made by libjpeg from the picture's own scanlines: the bytes that Qt's
// JPEG writer makes of it, without its copy of every line.
#pragma once

#include <QImage>
#include <string>

#include "runtime/basic_types.h"

namespace vg {

// The JPEG bytes of the image at the quality (below 0 the writer's default of 75, above 100 the
// same as 100). Raises error 57 when the image cannot be encoded (a null image, an image of alpha
// alone, one too large for JPEG) and error 7 when there is no memory for its bytes.
std::string EncodeJpeg(const QImage& image, Long quality);

}  // namespace vg
