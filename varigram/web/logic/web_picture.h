// The picture that the web images and micro charts are drawn on and written from as JPEG files.
// The program's picture draws through the image target and writes through Qt's JPEG writer;
// tests give a recording one.
#pragma once

#include <functional>
#include <string>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"

namespace vg {

class WebPicture {
public:
    virtual ~WebPicture() = default;

    // A fresh picture of the size in pixels, filled with the colour, scaled in pixels; the
    // target to draw it on. Raises error 5 for a size that no picture can have.
    virtual DrawingTarget& Prepare(Long widthPixels, Long heightPixels, Long background) = 0;

    // Writes what has been drawn as a JPEG file of the quality (0 to 100; above 100 is 100, below
    // 0 the writer's default), whole or not at all: an older file of that name stays until the
    // new one replaces it. Raises the BasicError that stopped it.
    virtual void ExportJpeg(const std::string& path, Long quality) = 0;

    // The end of a write that StartExportJpeg began: it waits for it and raises what
    // ExportJpeg would have raised.
    using ExportWait = std::function<void()>;

    // Writes what has been drawn as ExportJpeg does, while the caller goes on; the write has
    // ended once the wait has been called or dropped. The write keeps the pixels it began with:
    // the picture may be prepared and drawn again meanwhile. Two writes of one file must not
    // overlap. This one writes at once.
    virtual ExportWait StartExportJpeg(const std::string& path, Long quality) {
        ExportJpeg(path, quality);
        return [] {};
    }
};

// The largest width or height of a picture, in pixels.
inline constexpr Long kWebPictureMaximumPixels = 10000;

}  // namespace vg
