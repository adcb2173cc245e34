// JPEG encoding with libjpeg-turbo, set up step by step as Qt's JPEG writer sets it up (Qt 6.4's
// plugin, over the same libjpeg), so that the files stay byte for byte what they were. Where Qt's
// writer copies every line of 32-bit pixels to 24 bits in a loop of its own, libjpeg-turbo reads
// the image's scanlines as they are through its extended input colour spaces.
#include "varigram/web/jpeg_encoding.h"

#include <QColorSpace>
#include <QList>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <csetjmp>
#include <exception>
#include <string>
#include <vector>

#include "runtime/errors.h"

// libjpeg's headers in the order they need: jpeglib.h uses FILE and size_t without declaring them,
// and jerror.h uses jpeglib.h's types.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace vg {

namespace {

// The lines that libjpeg reads, in one of its input colour spaces.
struct JpegInput {
    QImage pixels;  // the caller's image itself (shared, not copied) or its conversion
    J_COLOR_SPACE colourSpace = JCS_UNKNOWN;
    int components = 0;
};

// A QRgb pixel's bytes in memory: blue, green, red and the unread fourth byte on a little-endian
// machine, the other way round on a big-endian one.
constexpr J_COLOR_SPACE kQRgbColourSpace = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// A converted image that Qt could not make: it had no memory for it.
QImage made(QImage image) {
    if (image.isNull()) raiseError(errnum::kOutOfMemory, "There is no memory to convert the image to encode as JPEG");
    return image;
}

QImage converted(const QImage& image, QImage::Format format) { return made(image.convertToFormat(format)); }

bool hasGreyColourTable(const QImage& image) {
    const QList<QRgb> table = image.colorTable();
    return std::all_of(table.cbegin(), table.cend(), [](QRgb colour) { return qIsGray(colour); });
}

// The red level of each pixel's colour-table entry, which Qt's writer takes for the grey level of
// an image whose table is all grey; an index beyond the table reads as black.
QImage greyLevelsOf(const QImage& image) {
    const QImage indexes = converted(image, QImage::Format_Indexed8);
    std::array<uchar, 256> levels{};
    const QList<QRgb> table = indexes.colorTable();
    for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), 256); ++i)
        levels[std::size_t(i)] = uchar(qRed(table[i]));
    QImage grey = made(QImage(indexes.size(), QImage::Format_Grayscale8));
    for (int y = 0; y < indexes.height(); ++y) {
        const uchar* from = indexes.constScanLine(y);
        uchar* to = grey.scanLine(y);
        for (int x = 0; x < indexes.width(); ++x) to[x] = levels[from[x]];
    }
    return grey;
}

// The image as Qt's writer hands it to libjpeg: the formats it reads directly go as they are, a
// colour table of grey as grey levels, every other format as 32-bit pixels, to which Qt's writer
// converts it line by line.
JpegInput inputOf(const QImage& image) {
    switch (image.format()) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied: return {image, kQRgbColourSpace, 4};
        case QImage::Format_RGB888: return {image, JCS_RGB, 3};
        case QImage::Format_Grayscale8: return {image, JCS_GRAYSCALE, 1};
        case QImage::Format_Mono:
        case QImage::Format_MonoLSB:
        case QImage::Format_Indexed8:
            if (hasGreyColourTable(image)) return {greyLevelsOf(image), JCS_GRAYSCALE, 1};
            return {converted(image, QImage::Format_RGB32), kQRgbColourSpace, 4};
        default: return {converted(image, QImage::Format_RGB32), kQRgbColourSpace, 4};
    }
}

// The JFIF header's density: in dots per inch or per centimetre, whichever holds the image's dots
// per metre with the smaller rounding, as Qt's writer chooses.
struct JfifDensity {
    UINT8 unit;
    UINT16 x;
    UINT16 y;
};

JfifDensity densityOf(const QImage& image) {
    const int x = image.dotsPerMeterX();
    const int y = image.dotsPerMeterY();
    const qreal offInches =
        qAbs(x * 2.54 / 100. - qRound(x * 2.54 / 100.)) + qAbs(y * 2.54 / 100. - qRound(y * 2.54 / 100.));
    const qreal offCentimetres = (qAbs(x / 100. - qRound(x / 100.)) + qAbs(y / 100. - qRound(y / 100.))) * 2.54;
    if (offInches < offCentimetres) return {1, UINT16(qRound(x * 2.54 / 100.)), UINT16(qRound(y * 2.54 / 100.))};
    return {2, UINT16((x + 50) / 100), UINT16((y + 50) / 100)};
}

// A marker written after the header, before the tables.
struct JpegMarker {
    int code;
    QByteArray data;
};

constexpr qsizetype kMaximumMarkerBytes = 65533;

// A comment "key: text" for each of the image's texts, in the order of their keys, cut at the
// length a marker holds.
void addTextMarkers(const QImage& image, std::vector<JpegMarker>& markers) {
    QStringList keys = image.textKeys();
    keys.removeAll(QString());
    keys.sort();
    for (const QString& key : keys) {
        QByteArray comment = key.toUtf8() + ": " + image.text(key).toUtf8();
        if (comment.size() > kMaximumMarkerBytes) comment.truncate(kMaximumMarkerBytes);
        markers.push_back({JPEG_COM, comment});
    }
}

// The image's colour profile in numbered chunks of the largest size a marker holds.
void addColourProfileMarkers(const QImage& image, std::vector<JpegMarker>& markers) {
    const QByteArray profile = image.colorSpace().iccProfile();
    if (profile.isEmpty()) return;
    const QByteArray signature("ICC_PROFILE", 12);  // with its closing zero
    const qsizetype chunkBytes = kMaximumMarkerBytes - (signature.size() + 2);
    const qsizetype chunks = (profile.size() + chunkBytes - 1) / chunkBytes;
    for (qsizetype chunk = 0; chunk < chunks; ++chunk) {
        const QByteArray header = signature + char(chunk + 1) + char(chunks);
        markers.push_back({JPEG_APP0 + 2, header + profile.mid(chunk * chunkBytes, chunkBytes)});
    }
}

// Everything libjpeg is told, worked out before it starts, so that the steps of the encoding
// that libjpeg may leave by a long jump make and destroy no C++ object.
struct JpegSettings {
    const JpegInput* input;
    const JSAMPROW* rows;
    const JpegMarker* markers;
    std::size_t markerCount;
    JfifDensity density;
    int quality;
};

// libjpeg's errors end the encoding by a long jump back to where it began, with the message.
struct JpegErrors {
    jpeg_error_mgr manager;  // first: libjpeg's pointer to it points to the whole
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg writes straight into the bytes to be returned; when they are full they grow by half.
struct BytesDestination {
    jpeg_destination_mgr manager;  // first: libjpeg's pointer to it points to the whole
    std::string* bytes;
    bool outOfMemory;
};

BytesDestination& destinationOf(j_compress_ptr info) { return *reinterpret_cast<BytesDestination*>(info->dest); }

void pointPastWritten(BytesDestination& destination, std::size_t written) {
    destination.manager.next_output_byte = reinterpret_cast<JOCTET*>(destination.bytes->data()) + written;
    destination.manager.free_in_buffer = destination.bytes->size() - written;
}

bool growByHalf(std::string& bytes) noexcept {
    try {
        bytes.resize(bytes.size() + bytes.size() / 2 + 4096);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// libjpeg's calls back, which raise no C++ exception through its C frames.
extern "C" {

static void leaveWithMessage(j_common_ptr info) {
    JpegErrors& errors = *reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors.message);
    std::longjmp(errors.escape, 1);
}

// Warnings (compression has hardly any) leave the encoding going and are not shown.
static void ignoreMessage(j_common_ptr) {}

static void startAtTheBeginning(j_compress_ptr info) { pointPastWritten(destinationOf(info), 0); }

static boolean growWhenFull(j_compress_ptr info) {
    BytesDestination& destination = destinationOf(info);
    // The whole of the bytes has been written, whatever free_in_buffer says.
    const std::size_t written = destination.bytes->size();
    if (!growByHalf(*destination.bytes)) {
        destination.outOfMemory = true;
        info->err->msg_code = JERR_OUT_OF_MEMORY;
        (*info->err->error_exit)(reinterpret_cast<j_common_ptr>(info));
    }
    pointPastWritten(destination, written);
    return TRUE;
}

static void keepWhatIsWritten(j_compress_ptr info) {
    BytesDestination& destination = destinationOf(info);
    destination.bytes->resize(destination.bytes->size() - destination.manager.free_in_buffer);
}

}  // extern "C"

namespace {

// libjpeg's steps as Qt's writer takes them; false when libjpeg raised an error. No object on
// this frame has a destructor for the long jump to skip, and nothing set after setjmp is read
// after the jump.
bool compress(jpeg_compress_struct& info, JpegErrors& errors, BytesDestination& destination,
              const JpegSettings& settings) {
    if (setjmp(errors.escape)) return false;
    jpeg_create_compress(&info);
    info.dest = &destination.manager;
    info.image_width = JDIMENSION(settings.input->pixels.width());
    info.image_height = JDIMENSION(settings.input->pixels.height());
    info.input_components = settings.input->components;
    info.in_color_space = settings.input->colourSpace;
    jpeg_set_defaults(&info);
    info.density_unit = settings.density.unit;
    info.X_density = settings.density.x;
    info.Y_density = settings.density.y;
    jpeg_set_quality(&info, settings.quality, TRUE);  // with baseline tables, as Qt's writer asks
    jpeg_start_compress(&info, TRUE);
    for (std::size_t i = 0; i < settings.markerCount; ++i) {
        const JpegMarker& marker = settings.markers[i];
        jpeg_write_marker(&info, marker.code, reinterpret_cast<const JOCTET*>(marker.data.constData()),
                          unsigned(marker.data.size()));
    }
    while (info.next_scanline < info.image_height)
        jpeg_write_scanlines(&info, const_cast<JSAMPARRAY>(settings.rows + info.next_scanline),
                             info.image_height - info.next_scanline);
    jpeg_finish_compress(&info);
    return true;
}

[[noreturn]] void raiseNotEncoded(const std::string& reason) {
    raiseError(errnum::kDeviceIoError, "The JPEG image could not be encoded: " + reason);
}

}  // namespace

std::string EncodeJpeg(const QImage& image, Long quality) {
    if (image.isNull()) raiseNotEncoded("the image is empty");
    if (image.format() == QImage::Format_Alpha8) raiseNotEncoded("an image of alpha alone has no colours");

    const JpegInput input = inputOf(image);
    // libjpeg only reads the lines; the pointers are not const because its interface has none.
    std::vector<JSAMPROW> rows(std::size_t(input.pixels.height()));
    for (int y = 0; y < input.pixels.height(); ++y)
        rows[std::size_t(y)] = const_cast<uchar*>(input.pixels.constScanLine(y));
    std::vector<JpegMarker> markers;
    addTextMarkers(image, markers);
    if (input.colourSpace != JCS_GRAYSCALE) addColourProfileMarkers(image, markers);
    const JpegSettings settings{&input,         rows.data(),      markers.data(),
                                markers.size(), densityOf(image), quality < 0 ? 75 : int(std::min<Long>(quality, 100))};

    // Room for a byte a pixel from the start (a chart's image takes about half of that at the
    // highest quality) and the tables, so that the bytes seldom grow.
    std::string bytes(std::size_t(image.width()) * std::size_t(image.height()) + 1024, '\0');
    BytesDestination destination{};
    destination.manager.init_destination = startAtTheBeginning;
    destination.manager.empty_output_buffer = growWhenFull;
    destination.manager.term_destination = keepWhatIsWritten;
    destination.bytes = &bytes;
    JpegErrors errors{};
    jpeg_compress_struct info{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leaveWithMessage;
    errors.manager.output_message = ignoreMessage;

    const bool compressed = compress(info, errors, destination, settings);
    jpeg_destroy_compress(&info);
    if (destination.outOfMemory) raiseError(errnum::kOutOfMemory, "There is no memory for the JPEG image's bytes");
    if (!compressed) raiseNotEncoded(std::string("libjpeg: ") + errors.message);
    return bytes;
}

}  // namespace vg
