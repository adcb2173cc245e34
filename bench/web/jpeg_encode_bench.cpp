// How long a web picture takes to encode as JPEG: a chart drawn as a batch run draws it, 755 x 613
// pixels (the picture of a page for an 800 x 600 screen), at quality 100 (the web builder's
// default). The cost is Qt's JPEG writer's: once as the program runs it (EncodeJpeg, straight
// into the file's bytes), once into a buffer of Qt's own, the writer's plain figure. The
// program's bytes must decode to a picture of the chart's size before they are timed.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings/user_settings.h"
#include "tests/varigram/drawing/chart_to_draw.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"
#include "varigram/web/jpeg_encoding.h"
#include "varigram/web/jpeg_picture.h"

namespace {

using namespace vg;

constexpr int kWidth = 755;
constexpr int kHeight = 613;
constexpr Long kQuality = 100;

// Fill weights about 50 with a slow wave and noise: 100 points, both parts of the chart.
QImage drawnChart() {
    std::vector<Single> weights;
    unsigned state = 12345;
    for (int i = 0; i < 100; ++i) {
        state = state * 1103515245u + 12345u;
        const double noise = double((state >> 8) % 1000) / 1000.0 - 0.5;
        weights.push_back(Single(50 + 2 * std::sin(i / 15.0) + 3 * noise));
    }
    workingChart() = vg::testing::chartToDraw(chart_type::kSingleMeasurements, weights, "Day ", "Fill weight, line 1");
    static JpegPicture picture;
    DrawingTarget& target = picture.Prepare(kWidth, kHeight, 0xFFFFFF);
    DrawChartRequest request;
    request.bothChartParts = true;
    Integer first = 0, last = -1;
    DrawChart(target, first, last, request);
    return picture.image();
}

struct World {
    World() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "jpeg_encode_bench";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
        installUserSettings(std::make_shared<MemoryUserSettings>());
        installWindowPorts(windows.ports());
        chart = drawnChart();
    }
    std::unique_ptr<QGuiApplication> app;
    HeadlessWindows windows;
    QImage chart;
};

World& world() {
    static World w;
    return w;
}

// Qt's JPEG writer into a buffer of its own, with room for a byte a pixel.
std::string qtWriterBytes(const QImage& image) {
    QByteArray bytes;
    bytes.reserve(qsizetype(image.width()) * image.height());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(int(kQuality));
    writer.write(image);
    return bytes.toStdString();
}

void reportSize(benchmark::State& state, const std::string& bytes) {
    state.counters["jpegBytes"] = double(bytes.size());
    state.SetItemsProcessed(state.iterations());
}

void qtJpegWriter(benchmark::State& state) {
    const QImage& image = world().chart;
    std::string bytes;
    for (auto _ : state) {
        bytes = qtWriterBytes(image);
        benchmark::DoNotOptimize(bytes.data());
    }
    reportSize(state, bytes);
}

void encodeJpeg(benchmark::State& state) {
    const QImage& image = world().chart;
    const std::string encoded = EncodeJpeg(image, kQuality);
    const QImage back = QImage::fromData(reinterpret_cast<const uchar*>(encoded.data()), int(encoded.size()), "JPEG");
    if (back.size() != image.size()) {
        state.SkipWithError("EncodeJpeg's bytes do not decode to a picture of the chart's size");
        return;
    }
    std::string bytes;
    for (auto _ : state) {
        bytes = EncodeJpeg(image, kQuality);
        benchmark::DoNotOptimize(bytes.data());
    }
    reportSize(state, bytes);
}

BENCHMARK(qtJpegWriter)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(encodeJpeg)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
