// Whether a label shows its text whole as drawn: the text, laid out in the label's font as the
// label lays it out (wrapped at its width when it wraps), fits the label's contents, the label
// lies inside its parent, and it covers none of the controls shown beside it.
#pragma once

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>
#include <string>

namespace vg::testing {

// The text a label draws: its mnemonic marks taken out, "&&" drawn as "&".
inline QString drawnLabelText(const QLabel& label) {
    QString drawn;
    const QString text = label.text();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        drawn += text[i];
    }
    return drawn;
}

// The room the text needs, laid out as the label lays it out within its contents' width.
inline QSize labelTextSize(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    const QRect contents = label.contentsRect();
    const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect laidOut = metrics.boundingRect(QRect(0, 0, contents.width(), 100000), flags, drawnLabelText(label));
    // Each line is a font's height tall, with the leading between lines.
    const int lines = qMax(1, qRound(static_cast<double>(laidOut.height()) / metrics.lineSpacing()));
    return {laidOut.width(), lines * metrics.height() + (lines - 1) * metrics.leading()};
}

inline ::testing::AssertionResult labelShownWhole(const QLabel* label) {
    if (label == nullptr) return ::testing::AssertionFailure() << "no label";
    const std::string name = label->objectName().toStdString();
    if (!label->isVisible()) return ::testing::AssertionFailure() << name << " is not shown";
    const QRect contents = label->contentsRect();
    const QSize needs = labelTextSize(*label);
    if (needs.width() > contents.width() || needs.height() > contents.height())
        return ::testing::AssertionFailure()
               << name << " \"" << drawnLabelText(*label).toStdString() << "\" needs " << needs.width() << " x "
               << needs.height() << " and has " << contents.width() << " x " << contents.height();
    const QWidget* parent = label->parentWidget();
    if (parent && !parent->rect().contains(label->geometry()))
        return ::testing::AssertionFailure() << name << " reaches beyond " << parent->objectName().toStdString();
    if (parent)
        for (const QWidget* sibling : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (sibling != label && sibling->isVisible() && sibling->geometry().intersects(label->geometry()))
                return ::testing::AssertionFailure() << name << " covers " << sibling->objectName().toStdString();
    return ::testing::AssertionSuccess();
}

}  // namespace vg::testing
