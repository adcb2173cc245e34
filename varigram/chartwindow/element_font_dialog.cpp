#include "varigram/chartwindow/element_font_dialog.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/graphics/painter_drawing.h"
#include "promptkit/preset_answers.h"

namespace vg {

std::optional<ElementFont> ChooseElementFont(QWidget* parent, const ElementFont& font, FontSizeRange sizes) {
    if (promptkit::unattended()) return std::nullopt;
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ElementFontDialog"));
    dialog.setWindowTitle(QStringLiteral("Font"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* chooser = new QFontDialog(&dialog);
    chooser->setOptions(QFontDialog::NoButtons | QFontDialog::ScalableFonts | QFontDialog::DontUseNativeDialog);
    chooser->setWindowFlags(Qt::Widget);
    QFont start(QString::fromStdString(font.name));
    start.setPointSizeF(std::clamp<double>(font.size, sizes.smallest, sizes.largest));
    start.setBold(font.bold);
    start.setItalic(font.italic);
    start.setUnderline(font.underline);
    start.setStrikeOut(font.strikethrough);
    chooser->setCurrentFont(start);
    layout->addWidget(chooser);
    Long colour = font.colour;
    auto* colourButton = new QPushButton(QStringLiteral("&Colour ..."), &dialog);
    colourButton->setObjectName(QStringLiteral("cmdColour"));
    auto showColour = [colourButton, &colour] {
        colourButton->setStyleSheet(QStringLiteral("QPushButton { color: %1; }").arg(ToQColor(colour).name()));
    };
    showColour();
    QObject::connect(colourButton, &QPushButton::clicked, &dialog, [&] {
        const QColor picked = QColorDialog::getColor(ToQColor(colour), &dialog);
        if (picked.isValid()) colour = FromQColor(picked.rgb());
        showColour();
    });
    layout->addWidget(colourButton);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QFont chosen = chooser->currentFont();
    ElementFont result;
    result.name = chosen.family().toStdString();
    result.size = Single(std::clamp<double>(chosen.pointSizeF(), sizes.smallest, sizes.largest));
    result.bold = chosen.bold();
    result.italic = chosen.italic();
    result.underline = chosen.underline();
    result.strikethrough = chosen.strikeOut();
    result.colour = colour;
    return result;
}

}  // namespace vg
