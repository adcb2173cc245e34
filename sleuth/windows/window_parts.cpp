#include "sleuth/windows/window_parts.h"

#include <QFontMetrics>
#include <QStringList>

namespace vg::sleuth {

QString CaptionInLines(const QFont& font, const QString& caption, int widthPixels) {
    const QFontMetrics metrics(font);
    const int room = widthPixels - 24;  // the tick box and its gap
    if (metrics.horizontalAdvance(caption) <= room) return caption;
    QString lines, line;
    for (const QString& word : caption.split(QLatin1Char(' '))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
            lines += line + QLatin1Char('\n');
            line = word;
        } else {
            line = longer;
        }
    }
    return lines + line;
}

}  // namespace vg::sleuth
