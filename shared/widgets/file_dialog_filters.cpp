/*
 * Splits a string of alternating names and pattern lists at its bars and rebuilds each pair as one
 * filter for Qt's dialog.
 */
#include "shared/widgets/file_dialog_filters.h"

namespace vg {

namespace {

// A pattern that finds its extension in any letter case: "*.Vgc" becomes "*.[vV][gG][cC]".
QString anyCase(const QString& pattern) {
    if (pattern == QLatin1String("*.*")) return QStringLiteral("*");
    QString out;
    for (const QChar c : pattern) {
        if (c.isLetter())
            out += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

}  // namespace

QStringList DialogNameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    // A closing bar leaves an empty last part without a partner, and the bound drops it:
    // "Name|*.a|" splits into three parts and gives one filter, "Name (*.[aA])".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) patterns << anyCase(p);
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

}  // namespace vg
