// The choosers the dialogs open: a font chooser of our own (scalable fonts only, sizes within
// limits, bold, italic and, where offered, underline, strikethrough and a colour), which Qt's font
// dialog cannot be made into, and Qt's colour dialog. Both are modal and answer nothing when the user cancelled;
// in an unattended run they answer nothing at once.
#pragma once

#include <QDialog>
#include <optional>

#include "runtime/basic_types.h"
#include "varigram/drawing/chart_fonts.h"

class QCheckBox;
class QDoubleSpinBox;
class QFontComboBox;
class QLabel;
class QPushButton;

namespace vg {

// Whether the font chooser offers underline, strikethrough and a colour besides bold and italic.
enum class FontEffects { offered, none };

class FontChooser : public QDialog {
    Q_OBJECT
public:
    // Starts on the font, its size brought within smallest to largest points. Without effects
    // the font chosen is neither underlined nor struck through, and keeps the start's colour.
    FontChooser(const ElementFont& start, int smallest, int largest, QWidget* parent = nullptr,
                FontEffects effects = FontEffects::offered);
    // The font as the chooser shows it; the start's name as long as no other font was picked.
    ElementFont chosen() const;

private:
    void showSample();
    void chooseColour();

    ElementFont start_;
    Long colour_ = 0;
    bool familyPicked_ = false;
    QFontComboBox* name_ = nullptr;
    QDoubleSpinBox* size_ = nullptr;
    QCheckBox* bold_ = nullptr;
    QCheckBox* italic_ = nullptr;
    QCheckBox* underline_ = nullptr;
    QCheckBox* strikethrough_ = nullptr;
    QPushButton* colourButton_ = nullptr;
    QLabel* sample_ = nullptr;
};

std::optional<ElementFont> ChooseFont(QWidget* parent, const ElementFont& start, int smallest, int largest,
                                      FontEffects effects = FontEffects::offered);

// The colour chosen in Qt's colour dialog (object name "ColourChooser"), starting from start.
std::optional<Long> ChooseColour(QWidget* parent, Long start);

}  // namespace vg
