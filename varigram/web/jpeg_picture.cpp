// JPEG files are encoded in memory and then put in place whole through a temporary file and a
// rename, so that a page or a dashboard that reloads an image never reads half of one, and a
// failed write leaves the old image.
#include "varigram/web/jpeg_picture.h"

#include <memory>
#include <string>
#include <utility>

#include "runtime/errors.h"
#include "varigram/chartfile/chart_file_replace.h"
#include "varigram/web/jpeg_encoding.h"
#include "varigram/web/logic/writer_threads.h"

namespace vg {

DrawingTarget& JpegPicture::Prepare(Long widthPixels, Long heightPixels, Long background) {
    const auto fits = [](Long n) { return n >= 1 && n <= kWebPictureMaximumPixels; };
    if (!fits(widthPixels) || !fits(heightPixels))
        raiseError(errnum::kInvalidProcedureCall, "A picture of " + std::to_string(widthPixels) + " by " +
                                                      std::to_string(heightPixels) + " pixels cannot be made");
    // The last picture goes first, so that the new one can take its memory.
    target_.reset();
    // Made in the background colour: what clearing a white one to it would give.
    target_ = std::make_unique<ImageTarget>(int(widthPixels), int(heightPixels), background);
    target_->SetScaleMode(kScalePixels);
    return *target_;
}

QImage JpegPicture::image() { return target_ ? target_->image() : QImage(); }

void JpegPicture::ExportJpeg(const std::string& path, Long quality) {
    if (!target_) raiseError(errnum::kInvalidProcedureCall, "Nothing has been drawn to write as " + path);
    ReplaceOutputFile(path, EncodeJpeg(target_->image(), quality));
}

WebPicture::ExportWait JpegPicture::StartExportJpeg(const std::string& path, Long quality) {
    if (!target_) raiseError(errnum::kInvalidProcedureCall, "Nothing has been drawn to write as " + path);
    // The encoder shares the pixels and only reads them: the next Prepare makes a new image
    // rather than drawing on these.
    return StartReplacingOutputFile(path, [image = target_->image(), quality] { return EncodeJpeg(image, quality); });
}

}  // namespace vg
