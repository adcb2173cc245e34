// Recolouring a picture, as the programs' pictures take the colour of the window they sit on:
// every pixel of one colour becomes another.
#pragma once

#include <QColor>
#include <QImage>
#include <optional>

namespace vg {

// The source with every pixel of the colour to replace in the replacement colour becomes the
// target (source and target may be one image); when the two colours are the same nothing changes.
void Recolour(const QImage& source, QImage& target, QColor colourToReplace, QColor replacement);

// The recolour window's codes: 1 light grey to the skin's back colour (the button face when the
// window has no skin), 2 white to the button highlight, 3 dark grey to the button shadow, 4 the
// colour of the top-left pixel to the button face; any other code the two colours given. The
// target receives the source picture when the two colours are equal.
void Recolour(const QImage& source, QImage& target, int recolourCode, QColor fromColour, QColor toColour,
              std::optional<QColor> skinBackColour);

}  // namespace vg
