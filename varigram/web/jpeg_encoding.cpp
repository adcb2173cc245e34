#include "varigram/web/jpeg_encoding.h"

#include <QIODevice>
#include <QImageWriter>
#include <algorithm>

#include "runtime/errors.h"

namespace vg {

namespace {

// The encoder writes straight into the bytes that go to the file. They have room for a byte a
// pixel from the start (a chart's image takes about half of that at the highest quality), so
// that they are seldom moved as they grow and never copied at the end.
class BytesSink : public QIODevice {
public:
    BytesSink(std::string& bytes, const QImage& image) : bytes_(bytes) {
        bytes_.reserve(std::size_t(std::max(image.width(), 0)) * std::size_t(std::max(image.height(), 0)));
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
    if (image.isNull() || !writer.write(image))
        raiseError(errnum::kDeviceIoError,
                   "The JPEG image could not be encoded: " +
                       (image.isNull() ? std::string("the image is empty") : writer.errorString().toStdString()));
    return bytes;
}

}  // namespace vg
