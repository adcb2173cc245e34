// JPEG files are encoded in memory and then put in place whole through a temporary file and a
// rename, so that a page or a dashboard that reloads an image never reads half of one, and a
// failed write leaves the old image.
#include "varigram/web/jpeg_picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <algorithm>

#include "runtime/errors.h"
#include "varigram/chartfile/chart_file_replace.h"

namespace vg {

DrawingTarget& JpegPicture::Prepare(Long widthPixels, Long heightPixels, Long background) {
    const auto fits = [](Long n) { return n >= 1 && n <= kWebPictureMaximumPixels; };
    if (!fits(widthPixels) || !fits(heightPixels))
        raiseError(errnum::kInvalidProcedureCall, "A picture of " + std::to_string(widthPixels) + " by " +
                                                      std::to_string(heightPixels) + " pixels cannot be made");
    target_ = std::make_unique<ImageTarget>(int(widthPixels), int(heightPixels));
    target_->SetScaleMode(kScalePixels);
    target_->SetBackColor(background);
    target_->Cls();
    return *target_;
}

QImage JpegPicture::image() { return target_ ? target_->image() : QImage(); }

void JpegPicture::ExportJpeg(const std::string& path, Long quality) {
    if (!target_) raiseError(errnum::kInvalidProcedureCall, "Nothing has been drawn to write as " + path);
    ReplaceOutputFile(path, EncodeJpeg(target_->image(), quality));
}

std::string EncodeJpeg(const QImage& image, Long quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality < 0 ? -1 : int(std::min<Long>(quality, 100)));
    if (!QImageWriter::supportedImageFormats().contains("jpeg"))
        raiseError(errnum::kCannotCreateObject, "JPEG images cannot be written: Qt's JPEG image plugin is missing");
    if (!writer.write(image))
        raiseError(errnum::kDeviceIoError,
                   "The JPEG image could not be encoded: " + writer.errorString().toStdString());
    return bytes.toStdString();
}

}  // namespace vg
