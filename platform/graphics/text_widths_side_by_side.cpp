#include "platform/graphics/text_widths_side_by_side.h"

#include <QString>
#include <algorithm>
#include <system_error>
#include <thread>

#include "platform/graphics/painter_drawing.h"

namespace vg {

namespace {

// Below this many lines a thread's own font (its engine and face loaded anew, about a millisecond)
// costs more than it saves.
constexpr std::size_t kLinesPerThread = 2048;
// More threads contend for Qt's font database, which each measurement looks its engine up in.
constexpr unsigned kMostThreads = 8;

void measure(const QFontMetricsF& metrics, const std::vector<const std::string*>& lines, std::size_t from,
             std::size_t to, std::vector<double>& widths) {
    for (std::size_t k = from; k < to; ++k) widths[k] = metrics.horizontalAdvance(QString::fromStdString(*lines[k]));
}

}  // namespace

unsigned SideBySideThreads(std::size_t lines, unsigned cores) {
    const std::size_t byWork = lines / kLinesPerThread;
    return static_cast<unsigned>(std::clamp<std::size_t>(byWork, 1, std::clamp(cores, 1u, kMostThreads)));
}

std::vector<double> MeasureSideBySide(const TargetFont& font, const QFontMetricsF& metrics, QPaintDevice* device,
                                      const std::vector<const std::string*>& lines) {
    std::vector<double> widths(lines.size());
    if (lines.empty()) return widths;
    // The first line is shaped here before any helper starts: the shaping library makes its
    // process-wide state (the default language) with the first text it shapes, and the helpers
    // then find it made.
    measure(metrics, lines, 0, 1, widths);
    const unsigned threads = SideBySideThreads(lines.size(), std::thread::hardware_concurrency());
    const std::size_t share = (lines.size() + threads - 1) / threads;
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threads; ++t) {
        const std::size_t from = t * share;
        const std::size_t to = std::min(lines.size(), from + share);
        if (from >= to) break;
        try {
            helpers.emplace_back([&font, device, &lines, &widths, from, to] {
                const QFontMetricsF own(ToQFont(font), device);
                measure(own, lines, from, to, widths);
            });
        } catch (const std::system_error&) {
            // No thread to be had: this one measures that share too.
            measure(metrics, lines, from, to, widths);
        }
    }
    measure(metrics, lines, 1, std::min(lines.size(), share), widths);
    for (std::thread& helper : helpers) helper.join();
    return widths;
}

}  // namespace vg
