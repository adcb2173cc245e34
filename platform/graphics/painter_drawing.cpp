#include "platform/graphics/painter_drawing.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPen>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/graphics/font_configuration.h"
#include "platform/graphics/text_widths_side_by_side.h"

namespace vg {

QColor ToQColor(Long colour) {
    const auto c = static_cast<std::uint32_t>(colour);
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

Long FromQColor(QRgb rgb) { return RGBColour(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

QFont ToQFont(const TargetFont& font) {
    // Fonts are looked up through the font configuration that a web run reads ahead.
    AwaitFontConfiguration();
    // The family goes through fontconfig, which gives metric-compatible faces for the Windows
    // names ("arial" is Liberation Sans), so that texts take the widths the layout expects.
    QFont f(QString::fromStdString(font.name));
    f.setPointSizeF(font.size);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethru);
    return f;
}

namespace {

bool whole(double v) { return v == std::floor(v); }

// The glyphs of the texts that a face writes again and again on an image (a chart's labels and
// scale numbers at every drawing), laid out by Qt once and then set from their glyph run, which
// saves Qt's shaping at every writing. On an image Qt sets the same pixels for a text's glyph run
// as for drawText while all its glyphs come from the one font and no line runs under, over or
// through them; any other text is left to drawText. A text is laid out when it is written the
// second time, so that the many written once (values, titles) cost what they did.
class ShapedTexts {
public:
    // The glyph run of the text in the painter's font and layout direction with its baseline at
    // baseline, or null when drawText is to write it; shift is where the run is drawn from.
    const QGlyphRun* glyphs(const std::string& text, QPainter& painter, double baseline, QPointF& shift) {
        if (texts_.size() >= kMostTexts) texts_.clear();
        Shaped& shaped = texts_[text];
        if (shaped.usable && shaped.direction == painter.layoutDirection()) {
            shift = QPointF(0, baseline - shaped.ascent);
            return &shaped.run;
        }
        if (++shaped.timesWritten != 2) return nullptr;
        const QFont& font = painter.font();
        if (font.underline() || font.overline() || font.strikeOut()) return nullptr;
        QTextLayout layout(QString::fromStdString(text), font, painter.device());
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setTextDirection(painter.layoutDirection());
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        QList<QGlyphRun> runs = layout.glyphRuns();
        if (layout.lineCount() != 1 || runs.size() != 1) return nullptr;
        shaped.usable = true;
        shaped.direction = painter.layoutDirection();
        shaped.run = std::move(runs.front());
        shaped.ascent = line.ascent();
        shift = QPointF(0, baseline - shaped.ascent);
        return &shaped.run;
    }

private:
    static constexpr std::size_t kMostTexts = 1 << 14;
    struct Shaped {
        int timesWritten = 0;
        bool usable = false;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QGlyphRun run;
        double ascent = 0;  // the run's baseline
    };
    std::unordered_map<std::string, Shaped> texts_;
};

// The sizes of texts in one face, remembered: a chart measures the same labels at every
// drawing, and Qt's shaping of a text costs microseconds. The answers are Qt's own, so a
// remembered size is the size Qt gives. A chart asks for tens of thousands of sizes in the same
// order at each drawing: the texts are kept in the order first asked, and the text after the one
// found last is tried before the table of all of them.
class TextSizes {
public:
    std::size_t count() const { return entries_.size(); }
    void clear() {
        entries_.clear();
        slots_.clear();
        lastFound_ = 0;
    }

    const TextExtent* find(const std::string& text) {
        if (const TextExtent* next = findNext(text)) return next;
        if (slots_.empty()) return nullptr;
        return find(text, hashOf(text));
    }

    // The text when it is the one after the text found last, as it is when a drawing asks for
    // the texts in the order of the drawing before.
    const TextExtent* findNext(const std::string& text) {
        const std::size_t next = lastFound_ + 1;
        if (next >= entries_.size() || entries_[next].text != text) return nullptr;
        lastFound_ = next;
        return &entries_[next].size;
    }

    // The same with the text's hash already worked out (hashOf).
    const TextExtent* find(const std::string& text, std::size_t hash) {
        if (slots_.empty()) return nullptr;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask; slots_[i] != 0; i = (i + 1) & mask) {
            const Entry& e = entries_[slots_[i] - 1];
            if (e.hash == hash && e.text == text) {
                lastFound_ = slots_[i] - 1;
                return &e.size;
            }
        }
        return nullptr;
    }

    void insert(const std::string& text, TextExtent size) { insert(text, hashOf(text), size); }

    void insert(const std::string& text, std::size_t hash, TextExtent size) {
        entries_.push_back(Entry{text, hash, size});
        lastFound_ = entries_.size() - 1;
        // At most half full, so that a search soon meets an empty place.
        if (2 * entries_.size() > slots_.size()) {
            makeRoom(entries_.size());
        } else {
            place(lastFound_);
        }
    }

    // Room for count more texts, made at once rather than step by step as they come.
    void reserve(std::size_t count) {
        entries_.reserve(entries_.size() + count);
        if (2 * (entries_.size() + count) > slots_.size()) makeRoom(entries_.size() + count);
    }

    static std::size_t hashOf(const std::string& text) { return std::hash<std::string>{}(text); }

private:
    struct Entry {
        std::string text;
        std::size_t hash = 0;
        TextExtent size;
    };

    void makeRoom(std::size_t texts) {
        std::size_t slotCount = 64;
        while (slotCount < 4 * texts) slotCount *= 2;
        slots_.assign(slotCount, 0);
        for (std::size_t k = 0; k < entries_.size(); ++k) place(k);
    }
    void place(std::size_t k) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = entries_[k].hash & mask;
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = static_cast<std::uint32_t>(k + 1);
    }

    std::vector<Entry> entries_;        // in the order first asked
    std::vector<std::uint32_t> slots_;  // an open table: 0 empty, else the entry's index + 1
    std::size_t lastFound_ = 0;
};

// A target font as the painter writes it on a device of a resolution: the QFont with its
// metrics, the sizes of the texts measured in it, and the texts it writes again and again. A
// chart writes dozens of texts in a handful of fonts, and making the QFont and its metrics again
// for each costs more than writing a short label.
class TextFaces {
public:
    struct Face {
        TargetFont font;
        int dpiX = 0;
        int dpiY = 0;
        QFont qfont;
        QFontMetricsF metrics;
        double lineHeight = 0;  // the height of every text in the face, asked of Qt once
        ShapedTexts shaped;
        TextSizes sizes;

        bool sameAs(const TargetFont& f, int x, int y) const { return dpiX == x && dpiY == y && font == f; }
    };

    void clear() {
        faces_.clear();
        last_ = nullptr;
        texts_ = 0;
    }

    Face& face(const TargetFont& font, QPaintDevice* device) {
        const int dpiX = device->logicalDpiX(), dpiY = device->logicalDpiY();
        // A chart measures and writes many texts in one font before it turns to the next.
        if (last_ != nullptr && last_->sameAs(font, dpiX, dpiY)) return *last_;
        for (const std::unique_ptr<Face>& f : faces_) {
            if (f->sameAs(font, dpiX, dpiY)) return *(last_ = f.get());
        }
        // Too many fonts: start again rather than grow without end.
        if (faces_.size() >= kMostFaces) clear();
        QFont qfont = ToQFont(font);
        QFontMetricsF metrics(qfont, device);
        const double lineHeight = metrics.height();
        faces_.push_back(
            std::make_unique<Face>(Face{font, dpiX, dpiY, std::move(qfont), std::move(metrics), lineHeight, {}, {}}));
        return *(last_ = faces_.back().get());
    }

    TextExtent extent(const TargetFont& font, QPaintDevice* device, const std::string& line) {
        return extent(face(font, device), line);
    }

    TextExtent extent(Face& f, const std::string& line) {
        if (const TextExtent* known = f.sizes.find(line)) return *known;
        // Too many texts: forget their sizes rather than grow without end.
        if (texts_ >= kMostTexts) {
            for (const std::unique_ptr<Face>& each : faces_) each->sizes.clear();
            texts_ = 0;
        }
        const TextExtent size{f.metrics.horizontalAdvance(QString::fromStdString(line)), f.lineHeight};
        f.sizes.insert(line, size);
        ++texts_;
        return size;
    }

    // The sizes of many lines; those not known are measured here, side by side when sideways.
    void extents(Face& f, QPaintDevice* device, const std::vector<const std::string*>& lines, TextExtent* sizes,
                 bool sideways) {
        std::vector<const std::string*> unknown;
        std::vector<std::size_t> at;
        std::vector<std::size_t> hashes;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Texts asked for in the order of the drawing before are found without their hash.
            const TextExtent* known = f.sizes.findNext(*lines[i]);
            std::size_t hash = 0;
            if (known == nullptr) {
                hash = TextSizes::hashOf(*lines[i]);
                known = f.sizes.find(*lines[i], hash);
            }
            if (known != nullptr) {
                sizes[i] = *known;
                continue;
            }
            unknown.push_back(lines[i]);
            at.push_back(i);
            hashes.push_back(hash);
        }
        if (unknown.empty()) return;
        if (texts_ + unknown.size() >= kMostTexts) {
            for (const std::unique_ptr<Face>& each : faces_) each->sizes.clear();
            texts_ = 0;
        }
        const std::vector<double> widths =
            sideways ? MeasureSideBySide(f.font, f.metrics, device, unknown) : measureInTurn(f.metrics, unknown);
        f.sizes.reserve(unknown.size());
        for (std::size_t k = 0; k < unknown.size(); ++k) {
            const TextExtent size{widths[k], f.lineHeight};
            sizes[at[k]] = size;
            // A text that comes twice among them is remembered once.
            if (f.sizes.find(*unknown[k], hashes[k]) != nullptr) continue;
            f.sizes.insert(*unknown[k], hashes[k], size);
            ++texts_;
        }
    }

private:
    static std::vector<double> measureInTurn(const QFontMetricsF& metrics,
                                             const std::vector<const std::string*>& lines) {
        std::vector<double> widths(lines.size());
        for (std::size_t k = 0; k < lines.size(); ++k)
            widths[k] = metrics.horizontalAdvance(QString::fromStdString(*lines[k]));
        return widths;
    }

    static constexpr std::size_t kMostFaces = 64;
    static constexpr std::size_t kMostTexts = 1 << 18;
    std::vector<std::unique_ptr<Face>> faces_;
    Face* last_ = nullptr;
    std::size_t texts_ = 0;  // sizes remembered in all the faces
};

TextFaces& textFaces() {
    thread_local TextFaces faces;
    return faces;
}

}  // namespace

PainterDrawing::PainterDrawing(QPainter& painter, const DrawingTarget& state, bool rasterDevice)
    : painter_(painter), state_(state), raster_(rasterDevice) {
    // The painter keeps its state between calls; setting it again costs the engine a round.
    if (painter_.testRenderHint(QPainter::Antialiasing)) painter_.setRenderHint(QPainter::Antialiasing, false);
    applyDrawMode();
}

void PainterDrawing::applyDrawMode() {
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    if (raster_) {
        switch (state_.DrawMode()) {
            case kDrawModeNotXorPen: mode = QPainter::RasterOp_NotSourceXorDestination; break;
            case 7: mode = QPainter::RasterOp_SourceXorDestination; break;
            case 6: mode = QPainter::RasterOp_NotDestination; break;
            default: break;
        }
    }
    if (painter_.compositionMode() != mode) painter_.setCompositionMode(mode);
}

// A one-pixel solid pen drawing over the image: lines along the pixel rows and columns and the
// outlines of boxes are then filled spans, the same pixels the pen would set, at a fraction of
// the engine's cost for a stroke.
bool PainterDrawing::plainPixelPen() const {
    return raster_ && state_.DrawWidth() == 1 && state_.DrawStyle() == kDrawSolid &&
           painter_.compositionMode() == QPainter::CompositionMode_SourceOver;
}

void PainterDrawing::fillSpan(int x, int y, int w, int h, Long colour) {
    painter_.fillRect(QRect(x, y, w, h), ToQColor(colour));
}

// The pen of the target: its width in pixels and, for a one-pixel pen only, its style; a
// one-pixel line leaves out its end pixel as the device lines of the drawing code expect.
QPen PainterDrawing::pen(Long colour) const {
    QPen p(ToQColor(colour));
    const int width = state_.DrawWidth();
    p.setWidth(width);
    Qt::PenStyle style = Qt::SolidLine;
    if (state_.DrawStyle() == kDrawInvisible) {
        style = Qt::NoPen;
    } else if (width == 1) {
        switch (state_.DrawStyle()) {
            case kDrawDash: style = Qt::DashLine; break;
            case kDrawDot: style = Qt::DotLine; break;
            case kDrawDashDot: style = Qt::DashDotLine; break;
            case kDrawDashDotDot: style = Qt::DashDotDotLine; break;
            default: break;
        }
    }
    p.setStyle(style);
    p.setCapStyle(width == 1 ? Qt::FlatCap : Qt::RoundCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

void PainterDrawing::line(double x1, double y1, double x2, double y2, Long colour, LineShape shape) {
    const double left = std::min(x1, x2), right = std::max(x1, x2);
    const double top = std::min(y1, y2), bottom = std::max(y1, y2);
    // Spans only for shapes inside the device: the engine's strokes that its edges cut are its own.
    const QPaintDevice* device = painter_.device();
    const bool inside =
        device != nullptr && left >= 0 && top >= 0 && right < device->width() && bottom < device->height();
    const bool spans = inside && plainPixelPen() && whole(x1) && whole(y1) && whole(x2) && whole(y2);
    const auto span = [this, &colour](double x, double y, double w, double h) {
        fillSpan(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h), colour);
    };
    switch (shape) {
        case LineShape::Line:
            // The pen covers a row or column from the smaller end up to the larger, leaving the
            // larger out; a line of no length sets its one pixel.
            if (spans && (x1 == x2 || y1 == y2)) {
                span(left, top, std::max(right - left, 1.0), std::max(bottom - top, 1.0));
                break;
            }
            painter_.setPen(pen(colour));
            painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
            break;
        case LineShape::Box:
            // The outline covers both corners' rows and columns.
            if (spans && right > left && bottom > top) {
                span(left, top, right - left + 1, 1);
                span(left, bottom, right - left + 1, 1);
                if (bottom - top > 1) {
                    span(left, top + 1, 1, bottom - top - 1);
                    span(right, top + 1, 1, bottom - top - 1);
                }
                break;
            }
            painter_.setPen(pen(colour));
            painter_.setBrush(Qt::NoBrush);
            painter_.drawRect(QRectF(left, top, right - left, bottom - top));
            break;
        case LineShape::FilledBox:
            // Both corners lie inside the box.
            painter_.fillRect(QRectF(std::floor(left + 0.5), std::floor(top + 0.5), std::floor(right - left + 0.5) + 1,
                                     std::floor(bottom - top + 0.5) + 1),
                              ToQColor(colour));
            break;
    }
}

void PainterDrawing::point(double x, double y, Long colour) {
    const int width = state_.DrawWidth();
    if (width <= 1) {
        painter_.fillRect(QRectF(std::floor(x + 0.5), std::floor(y + 0.5), 1, 1), ToQColor(colour));
        return;
    }
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ToQColor(colour));
    painter_.drawEllipse(QPointF(x, y), width / 2.0, width / 2.0);
}

void PainterDrawing::circle(double x, double y, double radius, Long colour) {
    painter_.setPen(pen(colour));
    const Integer fill = state_.FillStyle();
    if (fill == kFillTransparent) {
        painter_.setBrush(Qt::NoBrush);
    } else {
        static const Qt::BrushStyle hatches[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                                 Qt::VerPattern,   Qt::BDiagPattern,    Qt::FDiagPattern,
                                                 Qt::CrossPattern, Qt::DiagCrossPattern};
        const Qt::BrushStyle style = (fill >= 0 && fill <= 7) ? hatches[fill] : Qt::NoBrush;
        painter_.setBrush(QBrush(ToQColor(state_.FillColor()), style));
    }
    painter_.drawEllipse(QPointF(x, y), radius, radius);
}

TextExtent PainterDrawing::extent(const TargetFont& font, QPaintDevice* device, const std::string& line) {
    return textFaces().extent(font, device, line);
}

void PainterDrawing::extents(const TargetFont& font, QPaintDevice* device, const std::vector<const std::string*>& lines,
                             TextExtent* sizes, bool sideways) {
    TextFaces& faces = textFaces();
    faces.extents(faces.face(font, device), device, lines, sizes, sideways);
}

void PainterDrawing::forgetExtents() { textFaces().clear(); }

void PainterDrawing::text(double x, double y, const std::string& line, bool turned) {
    TextFaces& faces = textFaces();
    TextFaces::Face& face = faces.face(state_.Font(), painter_.device());
    painter_.setFont(face.qfont);
    painter_.save();
    painter_.translate(x, y);
    if (turned) painter_.rotate(-90);
    // Only a text that paints its box measures it (shaping a text costs as much as writing it),
    // and a text measured before is not measured again.
    if (!state_.FontTransparent()) {
        const TextExtent box = faces.extent(face, line);
        painter_.fillRect(QRectF(0, 0, box.width, box.height), ToQColor(state_.BackColor()));
    }
    painter_.setPen(ToQColor(state_.ForeColor()));
    const double baseline = face.metrics.ascent();
    QPointF shift;
    // A printer's texts keep their characters (a PDF file's text can be searched and copied); a
    // target on the plain paths has each text laid out by drawText.
    if (const QGlyphRun* glyphs =
            raster_ && state_.FastPaths() ? face.shaped.glyphs(line, painter_, baseline, shift) : nullptr) {
        painter_.drawGlyphRun(shift, *glyphs);
    } else {
        painter_.drawText(QPointF(0, baseline), QString::fromStdString(line));
    }
    painter_.restore();
}

void PainterDrawing::picture(const Picture& picture, double x, double y) {
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (Long row = 0; row < picture.height; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (Long col = 0; col < picture.width; ++col) {
            const QColor c = ToQColor(picture.at(col, row));
            line[col] = c.rgb();
        }
    }
    painter_.drawImage(QPointF(std::floor(x + 0.5), std::floor(y + 0.5)), image);
}

void PainterDrawing::clear(double width, double height, Long colour) {
    painter_.save();
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.fillRect(QRectF(0, 0, width, height), ToQColor(colour));
    painter_.restore();
}

}  // namespace vg
