// Qt's word wrap breaks only at word boundaries, so one word wider than the label ran
// past its edge and was cut. The break points go between graphemes, never inside one.
#include "promptkit/label_text.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QWidget>
#include <vector>

namespace vg::promptkit {

namespace {

constexpr QChar kBreakPoint(0x200B);

std::vector<qsizetype> boundaries(QTextBoundaryFinder::BoundaryType type, const QString& text) {
    std::vector<qsizetype> found;
    QTextBoundaryFinder finder(type, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        found.push_back(at);
    }
    return found;
}

QString withBreakPoints(const QString& segment) {
    QString broken;
    qsizetype from = 0;
    for (const qsizetype to : boundaries(QTextBoundaryFinder::Grapheme, segment)) {
        if (from > 0) {
            broken += kBreakPoint;
        }
        broken += segment.mid(from, to - from);
        from = to;
    }
    return broken;
}

}  // namespace

QString wrappableText(const QString& text, const QFont& font, int widthPx) {
    const QFontMetricsF metrics(font);
    QString shown;
    qsizetype from = 0;
    for (const qsizetype to : boundaries(QTextBoundaryFinder::Line, text)) {
        const QString segment = text.mid(from, to - from);
        // Blanks and line ends at the end of a segment take no room where the line breaks.
        const bool tooWide = metrics.horizontalAdvance(segment.trimmed()) > widthPx;
        shown += tooWide ? withBreakPoints(segment) : segment;
        from = to;
    }
    return shown;
}

QString withoutBreakPoints(const QString& shown) {
    QString text = shown;
    text.remove(kBreakPoint);
    return text;
}

int captionRoom(const QString& title, const QWidget& box) {
    // Window managers write the caption in bold; the frame's icon and its buttons (a close box,
    // often two more) stand beside it, each about as wide as the caption bar is high.
    QFont caption = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    caption.setBold(true);
    const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    return QFontMetrics(caption).horizontalAdvance(title) + 4 * bar;
}

}  // namespace vg::promptkit
