// JPEG files are encoded in memory and then put in place whole through a temporary file and a
// rename, so that a page or a dashboard that reloads an image never reads half of one, and a
// failed write leaves the old image.
#include "varigram/web/jpeg_picture.h"

#include <QIODevice>
#include <QImageWriter>
#include <algorithm>
#include <future>
#include <memory>
#include <system_error>
#include <utility>

#include "runtime/errors.h"
#include "varigram/chartfile/chart_file_replace.h"

namespace vg {

DrawingTarget& JpegPicture::Prepare(Long widthPixels, Long heightPixels, Long background) {
    const auto fits = [](Long n) { return n >= 1 && n <= kWebPictureMaximumPixels; };
    if (!fits(widthPixels) || !fits(heightPixels))
        raiseError(errnum::kInvalidProcedureCall, "A picture of " + std::to_string(widthPixels) + " by " +
                                                      std::to_string(heightPixels) + " pixels cannot be made");
    // The last picture goes first, so that the new one can take its memory.
    target_.reset();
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

WebPicture::ExportWait JpegPicture::StartExportJpeg(const std::string& path, Long quality) {
    if (!target_) raiseError(errnum::kInvalidProcedureCall, "Nothing has been drawn to write as " + path);
    // The folder's record of leftovers is kept by this thread alone: it is looked at here, and
    // the writer only puts its file in place.
    RemoveLeftoversBesideChart(path);
    // The encoder shares the pixels and only reads them: the next Prepare makes a new image
    // rather than drawing on these.
    auto write = [image = target_->image(), path, quality] { PutOutputFileInPlace(path, EncodeJpeg(image, quality)); };
    std::shared_ptr<std::future<void>> written;
    try {
        written = std::make_shared<std::future<void>>(std::async(std::launch::async, std::move(write)));
    } catch (const std::system_error&) {
        ExportJpeg(path, quality);  // no thread to be had: written at once
        return [] {};
    }
    return [written] { written->get(); };
}

namespace {

// The encoder writes straight into the bytes that go to the file. They have room for a byte a
// pixel from the start (a chart's image takes about half of that at the highest quality), so
// that they are seldom moved as they grow and never copied at the end.
class BytesSink : public QIODevice {
public:
    BytesSink(std::string& bytes, const QImage& image) : bytes_(bytes) {
        bytes_.reserve(std::size_t(image.width()) * std::size_t(image.height()));
        open(QIODevice::WriteOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        bytes_.append(data, std::size_t(size));
        return size;
    }

private:
    std::string& bytes_;
};

}  // namespace

std::string EncodeJpeg(const QImage& image, Long quality) {
    std::string bytes;
    BytesSink sink(bytes, image);
    QImageWriter writer(&sink, "jpeg");
    // The writer's own look-up of its plugin: the list of every format Qt writes costs more.
    if (!writer.canWrite() && writer.error() == QImageWriter::UnsupportedFormatError)
        raiseError(errnum::kCannotCreateObject, "JPEG images cannot be written: Qt's JPEG image plugin is missing");
    writer.setQuality(quality < 0 ? -1 : int(std::min<Long>(quality, 100)));
    if (!writer.write(image))
        raiseError(errnum::kDeviceIoError,
                   "The JPEG image could not be encoded: " + writer.errorString().toStdString());
    return bytes;
}

}  // namespace vg
