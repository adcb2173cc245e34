// The colour of a tolerance or reference line in its dialog: a swatch (a label whose back colour
// is the line colour) and its "..." button, which opens the colour chooser; a double click on the
// swatch presses the button.
#pragma once

#include <QObject>

#include "runtime/basic_types.h"

class QLabel;
class QPushButton;
class QWidget;

namespace vg {

class ColourSwatch : public QObject {
public:
    ColourSwatch(QWidget* owner, const char* swatchName, const char* buttonName);
    QLabel* swatch() const { return swatch_; }
    QPushButton* button() const { return button_; }
    Long colour() const { return colour_; }
    void setColour(Long colour);
    void setEnabled(bool enabled);
    // The colour chooser from the swatch's colour; true when the swatch took the colour chosen.
    bool choose(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* swatch_ = nullptr;
    QPushButton* button_ = nullptr;
    Long colour_ = 0;
};

}  // namespace vg
