/*
 * Doubles or halves ampersands in a copy, leaving the caller's text unchanged.
 */
#include "shared/windows/typed_captions.h"

namespace vg {

QString TypedCaption(const QString& text) {
    QString caption = text;
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString TypedCaption(const std::string& text) { return TypedCaption(QString::fromStdString(text)); }

QString TypedText(const QString& caption) {
    QString text = caption;
    // Pairs are taken from the left without overlap: "&&&&" gives "&&".
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

}  // namespace vg
