/*
 * Each swatch writes its number into one local variable and then closes the popup; the variable
 * still being empty after exec() is how a cancel is told from colour 0.
 */
#include "varigram/chartwindow/quick_colour_picker.h"

#include <QDialog>
#include <QGridLayout>
#include <QToolButton>

#include "platform/graphics/painter_drawing.h"
#include "promptkit/preset_answers.h"
#include "varigram/chartwindow/logic/appearance_commands.h"

namespace vg {

std::optional<Integer> PickQuickColour(QWidget* parent, QPoint screenPosition, Long currentColour) {
    if (promptkit::unattended()) return std::nullopt;
    QDialog popup(parent, Qt::Popup);
    popup.setObjectName(QStringLiteral("QuickColourPicker"));
    auto* grid = new QGridLayout(&popup);
    grid->setContentsMargins(3, 3, 3, 3);
    grid->setSpacing(2);
    std::optional<Integer> chosen;
    for (Integer n = 0; n < 16; ++n) {
        auto* swatch = new QToolButton(&popup);
        swatch->setObjectName(QStringLiteral("QuickColour_%1").arg(n));
        swatch->setFixedSize(18, 18);
        swatch->setCheckable(true);
        // A current colour outside the palette ticks no swatch.
        swatch->setChecked(ClassicPaletteColour(n) == currentColour);
        swatch->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid gray; }"
                                             "QToolButton:checked, QToolButton:hover { border: 2px solid black; }")
                                  .arg(ToQColor(ClassicPaletteColour(n)).name()));
        // The captures by reference hold because exec() returns before popup and chosen go out of
        // scope; n is copied, as the loop has moved on by the time of a click.
        QObject::connect(swatch, &QToolButton::clicked, &popup, [&popup, &chosen, n] {
            chosen = n;
            popup.accept();
        });
        // Two rows of eight: number 11 goes to row 1, column 3.
        grid->addWidget(swatch, n / 8, n % 8);
    }
    popup.move(screenPosition);
    popup.exec();
    return chosen;
}

}  // namespace vg
