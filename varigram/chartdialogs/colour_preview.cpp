/*
 * Draws a miniature chart in the colours of a scheme that belongs to someone else and offers its
 * parts as places to click. Lines and shapes are painted afresh from the scheme, while the texts
 * are child labels that hold copies of their colours in their palettes; a change to the scheme
 * therefore shows fully only after refresh(). The constructor lays out labels and hot spots over
 * the coordinates that paintEvent() uses, so the two have to be changed together. The number of
 * the pressed feature is shared by both ways of drawing. Clicks are not handled here: the owner
 * takes the list of hot spots and watches them.
 */
#include "varigram/chartdialogs/colour_preview.h"

#include <QPainter>
#include <QStringList>

#include "platform/graphics/painter_drawing.h"
#include "varigram/dialogs/widget_names.h"

namespace vg {

namespace {

// The miniature chart, in pixels of the preview.
constexpr int kWidth = 420;
constexpr int kHeight = 240;
// The frame is 274 pixels wide and 144 high; y grows downwards, so kTop is the smaller number.
constexpr int kLeft = 56, kRight = 330, kTop = 48, kBottom = 192;  // the plot's frame
constexpr int kUclY = 66, kMeanY = 114, kLclY = 168, kReferenceY = 96;
// The x values are those of kGridX, which puts each symbol on a vertical grid line and above its
// month label; move them together.
constexpr QPoint kPoints[3] = {{100, 138}, {180, 88}, {260, 128}};
constexpr int kGridX[3] = {100, 180, 260};
constexpr int kGridY[3] = {84, 120, 156};
// The boxes reach from (284, 84) to (320, 132), and the hot spot "imgdp" is given as fixed numbers
// around that area. Moving a box means adjusting the hot spot too.
constexpr QRect kDotPlotBoxes[3] = {{284, 84, 20, 12}, {284, 100, 36, 16}, {284, 120, 26, 12}};
constexpr QRect kTitleBox(156, 6, 74, 32);
constexpr int kSymbolRadius = 5;

// The dot plot boxes keep a colour of their own.
const QColor kDotPlotBoxColour(220, 220, 220);

// A label whose words stand one under another, spread evenly over its height; each further
// blank between two words leaves a line empty ("5  4  3" puts a line between the numbers).
class StackedLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        // Empty parts are kept, and that is what makes the blank lines: "5  4  3  2  1  0" gives
        // 11 parts, six digits and five empty ones. Even an empty text gives one part, so the
        // division below cannot be by zero.
        const QStringList lines = text().split(QLatin1Char(' '));
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        // Kept as a fraction so that rounding does not add up from line to line: 11 parts over 158
        // pixels are about 14.36 pixels each.
        const double step = double(height()) / double(lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            p.drawText(QRectF(0, double(i) * step, width(), step), Qt::AlignCenter, lines[i]);
    }
};

QPen pen(Long colour, int width, Qt::PenStyle style = Qt::SolidLine) {
    QPen p(ToQColor(colour), width, style);
    // The default square cap would lengthen each line by half its width, past the frame.
    p.setCapStyle(Qt::FlatCap);
    return p;
}

// A hot spot: a transparent place over lines or shapes that takes the mouse.
QRect around(QPoint a, QPoint b, int margin) {
    // normalized() lets the two points come in either order. For a single point the rectangle
    // starts as one pixel, so a margin of 9 gives a square of 19 by 19 pixels around it.
    return QRect(a, b).normalized().adjusted(-margin, -margin, margin, margin);
}

}  // namespace

FeaturePreview::FeaturePreview(const ColourScheme& scheme, QWidget* parent) : QWidget(parent), scheme_(scheme) {
    setObjectName(QStringLiteral("picfeatures"));
    setFixedSize(kWidth, kHeight);
    // Tells Qt not to erase the widget first, which obliges paintEvent() to cover the whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);

    // Hot spots, the lowest first: where two overlap, the later one takes the mouse.
    addHotSpot("imggrid", -1, QRect(kLeft + 4, kGridY[2] - 4, 180, 9), kFeatureGrid);
    // A line one pixel wide is hard to hit, so the strip is 9 pixels high: four above the line,
    // the line and four below. The strips for the limits and the mean are built alike.
    addHotSpot("imgservice", -1, QRect(kLeft + 2, kReferenceY - 4, kRight - kLeft - 4, 9), kFeatureReferenceLines);
    addHotSpot("imgucl", -1, QRect(kLeft + 2, kUclY - 4, kRight - kLeft - 4, 9), kFeatureUcl);
    addHotSpot("imgmx", -1, QRect(kLeft + 2, kMeanY - 4, kRight - kLeft - 4, 9), kFeatureMean);
    addHotSpot("imglcl", -1, QRect(kLeft + 2, kLclY - 4, kRight - kLeft - 4, 9), kFeatureLcl);
    addHotSpot("imgdp", -1, QRect(282, 82, 40, 52), kFeatureDotPlot);
    // The strips for the axes come after those for the horizontal lines, so they win where the
    // ends overlap.
    addHotSpot("imgaxes", 0, QRect(kLeft - 4, kTop, 9, kBottom - kTop), kFeatureAxes);
    addHotSpot("imgaxes", 1, QRect(kLeft, kBottom - 4, kRight - kLeft, 9), kFeatureAxes);
    addHotSpot("imgaxes", 2, QRect(kRight - 4, kTop, 9, kBottom - kTop), kFeatureAxes);
    // Three places along the data line: the middle of its first part, a third and two thirds of its second.
    const QPoint a = kPoints[0], b = kPoints[1], c = kPoints[2];
    // With the points (100, 138), (180, 88) and (260, 128) this gives (140, 113), (207, 101) and
    // (233, 115); QPoint rounds to whole pixels.
    const QPoint along[3] = {(a + b) / 2, b + (c - b) / 3, b + (c - b) * 2 / 3};
    for (int i = 0; i < 3; ++i) addHotSpot("imgline", i, around(along[i], along[i], 9), kFeatureGraphLine);
    // Added after the data line's places so that a symbol wins over the line through it; radius 5
    // plus 2 gives squares of 15 pixels.
    for (int i = 0; i < 3; ++i)
        addHotSpot("imgsymb", i, around(kPoints[i], kPoints[i], kSymbolRadius + 2), kFeatureSymbols);

    // The texts, each resting in its colour on white.
    QLabel* title = addLabel("lblTitle", -1, QStringLiteral("Title"), kTitleBox.adjusted(4, 4, -4, -4), kFeatureTitle);
    QFont titleFont = title->font();
    titleFont.setPointSize(12);
    titleFont.setBold(true);
    title->setFont(titleFont);
    // The stacked labels are built here because addLabel() makes plain ones. They have to be
    // entered in both lists by hand: labels_ for their colours, hotSpots_ for their clicks.
    auto* vertical = new StackedLabel(this);
    vertical->setText(QStringLiteral("V e r t i c a l   A x i s"));
    vertical->setObjectName(QStringLiteral("lblvaxis"));
    vertical->setGeometry(4, kTop, 16, kBottom - kTop);
    labels_.push_back({vertical, kFeatureVerticalAxisName, 0});
    hotSpots_.push_back({vertical, kFeatureVerticalAxisName, 0});
    auto* scale = new StackedLabel(this);
    scale->setText(QStringLiteral("5  4  3  2  1  0"));
    scale->setObjectName(QStringLiteral("lbllaxis"));
    // The label overhangs the frame by 7 pixels at both ends, about half of one of its 11 lines.
    // That centres "5" on the top of the frame and "0" on the bottom.
    scale->setGeometry(30, kTop - 7, 20, kBottom - kTop + 14);
    labels_.push_back({scale, kFeatureScale, 0});
    hotSpots_.push_back({scale, kFeatureScale, 0});
    addLabel("lblhaxis", -1, QStringLiteral("Horizontal Axis"), QRect(138, 216, 110, 18), kFeatureHorizontalAxisName);
    const char* months[3] = {"Jan 96", "Feb 96", "Mar 96"};
    for (int i = 0; i < 3; ++i)
        addLabel("lblhaxl", i, QString::fromLatin1(months[i]), QRect(kGridX[i] - 24, kBottom + 4, 48, 16),
                 kFeatureLabels);
    // The first three are the names and the last three the values, in the same order of lines.
    // Label 4 thus takes statsY[1], the mean: 114 - 8 = 106, in the right column at x = 378.
    const char* stats[6] = {"U.C.L.", "Mean", "L.C.L.", "= ...", "= ...", "= ..."};
    const int statsY[3] = {kUclY, kMeanY, kLclY};
    for (int i = 0; i < 6; ++i)
        addLabel("lblstats", i, QString::fromLatin1(stats[i]),
                 QRect(i < 3 ? 336 : 378, statsY[i % 3] - 8, i < 3 ? 40 : 34, 16), kFeatureStatistics);
    addLabel("lblgtext", -1, QStringLiteral("Graph Text"), QRect(186, 136, 72, 16), kFeatureGraphText);
    // Has to come last, since it colours just the labels already entered in labels_.
    refresh(-1);
}

// A negative index means a label outside any control array: it takes the bare name and counts as
// element 0.
QLabel* FeaturePreview::addLabel(const char* name, int index, const QString& caption, QRect place, int feature) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(index < 0 ? QString::fromLatin1(name) : arrayName(name, index));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(place);
    labels_.push_back({label, feature, index < 0 ? 0 : index});
    hotSpots_.push_back({label, feature, index < 0 ? 0 : index});
    return label;
}

void FeaturePreview::addHotSpot(const char* name, int index, QRect place, int feature) {
    // A bare child widget paints nothing, so the chart below stays visible. It is stacked above
    // the children created before it.
    auto* spot = new QWidget(this);
    spot->setObjectName(index < 0 ? QString::fromLatin1(name) : arrayName(name, index));
    spot->setGeometry(place);
    hotSpots_.push_back({spot, feature, index < 0 ? 0 : index});
}

// The labels are recoloured by feature, whereas the painted part is redrawn whole.
void FeaturePreview::refresh(int feature) {
    colourLabels(feature);
    update();
}

// One feature at most is pressed. Switching on takes the look from another feature; switching off
// counts only for the feature that has it. With feature 3 pressed, switching off 5 changes
// nothing, while switching on 5 redraws the labels of both.
void FeaturePreview::setPressedLook(int feature, bool on) {
    const int was = pressed_;
    if (on)
        pressed_ = feature;
    else if (pressed_ == feature)
        pressed_ = -1;
    // Repeated calls with the same state cost no repaint.
    if (was == pressed_) return;
    colourLabels(feature);
    if (was >= 0 && was != feature) colourLabels(was);
    update();
}

void FeaturePreview::colourLabels(int feature) {
    for (const FeatureLabel& l : labels_) {
        if (feature >= 0 && l.feature != feature) continue;
        // The statistics labels can differ in colour within one feature, so each asks for the
        // colour of its own line; other labels take the colour of their feature.
        const Long colour = l.feature == kFeatureStatistics
                                ? StatisticsColour(scheme_, StatisticsLineOfLabel(l.element))
                                : FeatureColour(scheme_, l.feature);
        // Pressed swaps the two roles: white text on the feature's colour instead of coloured text
        // on white.
        const bool pressed = pressed_ == l.feature;
        QPalette palette = l.label->palette();
        palette.setColor(QPalette::WindowText, pressed ? QColor(Qt::white) : ToQColor(colour));
        palette.setColor(QPalette::Window, pressed ? ToQColor(colour) : QColor(Qt::white));
        l.label->setPalette(palette);
        l.label->setAutoFillBackground(true);
        l.label->update();
    }
}

// Paints from back to front: grid, reference line, limits, dot plot, axes, data line, symbols. The
// child labels are painted after all of this and lie on top.
void FeaturePreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const ColourScheme& s = scheme_;

    p.setPen(pen(s.GridCol, lineWidth(kFeatureGrid), Qt::DotLine));
    for (int x : kGridX) p.drawLine(x, kTop, x, kBottom);
    for (int y : kGridY) p.drawLine(kLeft, y, kRight, y);

    p.setPen(pen(s.RefLineCol, lineWidth(kFeatureReferenceLines), Qt::DashLine));
    p.drawLine(kLeft, kReferenceY, kRight, kReferenceY);

    // The limits and the centre line look twice as thick when pressed: a second line lies one
    // pixel above the first.
    const std::pair<int, Long> limits[3] = {{kUclY, s.UclCol}, {kMeanY, s.MxCol}, {kLclY, s.LclCol}};
    const int limitFeatures[3] = {kFeatureUcl, kFeatureMean, kFeatureLcl};
    for (int i = 0; i < 3; ++i) {
        p.setPen(pen(limits[i].second, 1));
        p.drawLine(kLeft, limits[i].first, kRight, limits[i].first);
        if (pressed_ == limitFeatures[i]) p.drawLine(kLeft, limits[i].first - 1, kRight, limits[i].first - 1);
    }

    const int dotPlot = lineWidth(kFeatureDotPlot);
    for (const QRect& box : kDotPlotBoxes) {
        // The outline is derived from the fill: darker(130) divides the brightness by 1.3, from
        // 220 to about 169.
        p.setPen(QPen(kDotPlotBoxColour.darker(130), dotPlot));
        p.setBrush(kDotPlotBoxColour);
        p.drawRect(box);
        p.setPen(pen(s.DPCol, dotPlot));
        // Uses left + width because drawRect() puts its outline there: for the first box x = 304,
        // whereas QRect::right() would give 303 and leave the line a pixel short.
        p.drawLine(box.left(), box.top(), box.left() + box.width(), box.top());
        p.drawLine(box.left(), box.top() + box.height(), box.left() + box.width(), box.top() + box.height());
    }
    p.setBrush(Qt::NoBrush);

    p.setPen(pen(s.AxesCol, lineWidth(kFeatureAxes)));
    p.drawLine(kLeft, kTop, kLeft, kBottom);
    p.drawLine(kLeft, kBottom, kRight, kBottom);
    p.drawLine(kRight, kTop, kRight, kBottom);

    p.setPen(pen(s.LineCol, lineWidth(kFeatureGraphLine)));
    p.drawLine(kPoints[0], kPoints[1]);
    p.drawLine(kPoints[1], kPoints[2]);

    // Switched on for the circles alone; the straight lines of the frame and grid stay sharp
    // without it.
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(pen(s.SymbCol, lineWidth(kFeatureSymbols)));
    // The white filling hides the data line inside each symbol, which is why the symbols are drawn
    // after it.
    p.setBrush(Qt::white);
    for (const QPoint& point : kPoints) p.drawEllipse(point, kSymbolRadius, kSymbolRadius);
    // Leaves the title box below as an outline; drawRect() would otherwise fill it.
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);

    if (s.TitleBox != 0) {
        // The title's label is four pixels smaller on each side, so its white background does not
        // cover this frame.
        p.setPen(pen(s.TitleCol, 1));
        p.drawRect(kTitleBox);
    }
}

}  // namespace vg
