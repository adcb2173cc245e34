/*
 * Pairs a coloured label with a button and remembers the colour, so that a dialog can place both
 * widgets, connect the button and ask for a new colour in one call.
 */
#include "varigram/chartdialogs/colour_swatch.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <optional>

#include "platform/graphics/painter_drawing.h"
#include "varigram/chartdialogs/choosers.h"
#include "varigram/dialogs/widget_names.h"

namespace vg {

// The owner becomes the parent of this object, not of the two widgets; they get theirs when the
// dialog lays them out.
ColourSwatch::ColourSwatch(QWidget* owner, const char* swatchName, const char* buttonName) : QObject(owner) {
    swatch_ = named(new QLabel, swatchName);
    swatch_->setMinimumSize(40, 20);
    swatch_->setFrameShape(QFrame::Box);
    swatch_->setAutoFillBackground(true);
    swatch_->installEventFilter(this);
    button_ = named(new QPushButton(QStringLiteral("...")), buttonName);
    button_->setMaximumWidth(32);
}

void ColourSwatch::setColour(Long colour) {
    // Stored apart from the palette, so that colour() does not depend on how the label is drawn.
    colour_ = colour;
    QPalette palette = swatch_->palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    swatch_->setPalette(palette);
}

bool ColourSwatch::choose(QWidget* parent) {
    const std::optional<Long> chosen = ChooseColour(parent, colour_);
    // A cancelled chooser leaves both the colour and the label as they were.
    if (chosen) setColour(*chosen);
    return chosen.has_value();
}

void ColourSwatch::setEnabled(bool enabled) {
    swatch_->setEnabled(enabled);
    button_->setEnabled(enabled);
}

bool ColourSwatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == swatch_ && event->type() == QEvent::MouseButtonDblClick && button_->isEnabled()) {
        // Goes through the button, so a double click runs whatever is connected to its clicked
        // signal.
        button_->click();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vg
