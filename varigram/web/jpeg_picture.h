// The web picture of the program: drawn through the image target (screen pixels, 15 twips a
// pixel) and written through Qt's JPEG writer.
#pragma once

#include <QImage>
#include <memory>

#include "platform/graphics/image_target.h"
#include "varigram/web/logic/web_picture.h"

namespace vg {

class JpegPicture : public WebPicture {
public:
    DrawingTarget& Prepare(Long widthPixels, Long heightPixels, Long background) override;
    void ExportJpeg(const std::string& path, Long quality) override;
    // Encodes and writes the image on a thread of its own.
    ExportWait StartExportJpeg(const std::string& path, Long quality) override;

    // The picture as drawn so far; a null image before the first Prepare.
    QImage image();

private:
    std::unique_ptr<ImageTarget> target_;
};

}  // namespace vg
