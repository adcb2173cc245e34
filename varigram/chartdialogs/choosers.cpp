/*
 * Two modal questions, one for a font and one for a colour, each answered with a value or with
 * nothing. The font dialog keeps its state in its controls, plus the colour and a flag for whether
 * another family was picked, since those two cannot be read back from a control faithfully.
 * Changes to the controls lead to one redraw of the sample, and the result is put together from
 * the same state after the dialog was accepted. The dialog's colour button uses the same colour
 * question that other dialogs can ask directly.
 */
#include "varigram/chartdialogs/choosers.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/graphics/painter_drawing.h"
#include "promptkit/preset_answers.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"

namespace vg {

namespace {

// Point sizes as a user types them: "12", "10.5".
class PointSizeBox : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;

protected:
    QString textFromValue(double value) const override {
        // A whole value loses its decimal: 12.0 equals its floor and shows as "12", while 10.5 has
        // the floor 10 and keeps one digit. The locale supplies the decimal sign.
        return locale().toString(value, 'f', value == std::floor(value) ? 0 : 1);
    }
};

// A new pixmap has undefined contents, so it is filled completely before it becomes the icon.
QIcon colourSwatch(Long colour) {
    QPixmap swatch(28, 14);
    swatch.fill(ToQColor(colour));
    return QIcon(swatch);
}

}  // namespace

// Fills the controls from the start font before connecting any signal, so that setting them up
// neither counts as a choice by the user nor redraws a sample that does not exist yet.
FontChooser::FontChooser(const ElementFont& start, int smallest, int largest, QWidget* parent, FontEffects effects)
    : QDialog(parent), start_(start), colour_(start.colour) {
    setObjectName(QStringLiteral("FontChooser"));
    setWindowTitle(QStringLiteral("Font"));
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    top->addLayout(grid);

    name_ = named(new QFontComboBox, "cmbFontName");
    name_->setFontFilters(QFontComboBox::ScalableFonts);
    name_->setCurrentFont(QFont(qs(start.name)));
    auto* nameLabel = named(new QLabel(QStringLiteral("&Font:")), "lblFontName");
    nameLabel->setBuddy(name_);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(name_, 0, 1, 1, 2);

    size_ = named(new PointSizeBox, "txtFontSize");
    // The number of decimals comes before the value because the box rounds what it is given: a
    // start size of 10.26 becomes 10.3.
    size_->setDecimals(1);
    size_->setRange(smallest, largest);
    // std::clamp requires smallest to be no larger than largest. With limits of 6 and 72, a start
    // size of 80 becomes 72. The type is spelled out because the arguments differ in type.
    size_->setValue(std::clamp<double>(start.size, smallest, largest));
    auto* sizeLabel = named(new QLabel(QStringLiteral("&Size:")), "lblFontSize");
    sizeLabel->setBuddy(size_);
    grid->addWidget(sizeLabel, 1, 0);
    grid->addWidget(size_, 1, 1);
    grid->addWidget(named(new QLabel(QStringLiteral("%1 to %2 points").arg(smallest).arg(largest)), "lblSizeLimits"), 1,
                    2);

    const bool offered = effects == FontEffects::offered;
    auto* style = new QGroupBox(offered ? QStringLiteral("Style and effects") : QStringLiteral("Style"));
    auto* styleLayout = new QGridLayout(style);
    bold_ = named(new QCheckBox(QStringLiteral("&Bold")), "chkBold");
    italic_ = named(new QCheckBox(QStringLiteral("&Italic")), "chkItalic");
    underline_ = named(new QCheckBox(QStringLiteral("&Underline")), "chkUnderline");
    strikethrough_ = named(new QCheckBox(QStringLiteral("Stri&keout")), "chkStrikethrough");
    bold_->setChecked(start.bold);
    italic_->setChecked(start.italic);
    // Without effects the box starts unticked even for an underlined start font, because chosen()
    // reads the box whether or not it is visible.
    underline_->setChecked(offered && start.underline);
    strikethrough_->setChecked(offered && start.strikethrough);
    styleLayout->addWidget(bold_, 0, 0);
    styleLayout->addWidget(italic_, 0, 1);
    styleLayout->addWidget(underline_, 1, 0);
    styleLayout->addWidget(strikethrough_, 1, 1);
    colourButton_ = named(new QPushButton(QStringLiteral("&Colour ...")), "cmdColour");
    // Otherwise Enter could press this button while it has the focus, instead of the dialog's
    // default button.
    colourButton_->setAutoDefault(false);
    styleLayout->addWidget(colourButton_, 2, 0, 1, 2, Qt::AlignLeft);
    // The controls are hidden rather than left out: showSample() and chosen() use them in both
    // modes.
    if (!offered) {
        underline_->hide();
        strikethrough_->hide();
        colourButton_->hide();
    }
    top->addWidget(style);

    sample_ = named(new QLabel(QStringLiteral("AaBbYyZz")), "lblSample");
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setFrameShape(QFrame::StyledPanel);
    sample_->setMinimumSize(260, 60);
    // Lets the label paint the white background that showSample() puts in its palette.
    sample_->setAutoFillBackground(true);
    top->addWidget(sample_);

    AddOkCancelRow(this, top, "cmdOK", "cmdCancel", [this] { accept(); });

    // Connected after setCurrentFont, so the flag stays false until the family changes in the open
    // dialog. Once set it stays set, even if the user goes back to the first family.
    connect(name_, &QFontComboBox::currentFontChanged, this, [this] {
        familyPicked_ = true;
        showSample();
    });
    connect(size_, &QDoubleSpinBox::valueChanged, this, &FontChooser::showSample);
    for (QCheckBox* box : {bold_, italic_, underline_, strikethrough_})
        connect(box, &QCheckBox::toggled, this, &FontChooser::showSample);
    connect(colourButton_, &QPushButton::clicked, this, &FontChooser::chooseColour);
    // The signals were connected after the controls were filled, so the first sample has to be
    // drawn by hand.
    showSample();
    SetFormIcon(this);
}

ElementFont FontChooser::chosen() const {
    ElementFont font;
    // The combo box can show another family when the start font is not installed. Keeping the
    // start's name then prevents a mere change of size from replacing the font.
    font.name = familyPicked_ ? ss(name_->currentFont().family()) : start_.name;
    font.size = Single(size_->value());
    font.bold = bold_->isChecked();
    font.italic = italic_->isChecked();
    font.underline = underline_->isChecked();
    font.strikethrough = strikethrough_->isChecked();
    // The colour is held in a member, not in a control; without effects it is still the start's
    // colour.
    font.colour = colour_;
    return font;
}

void FontChooser::showSample() {
    // Follows the same rule for the family as chosen(), so sample and result agree; change both
    // together.
    QFont font = familyPicked_ ? name_->currentFont() : QFont(qs(start_.name));
    // Qt accepts only point sizes above 0, so the smallest size passed to the chooser has to be
    // positive.
    font.setPointSizeF(size_->value());
    font.setBold(bold_->isChecked());
    font.setItalic(italic_->isChecked());
    font.setUnderline(underline_->isChecked());
    font.setStrikeOut(strikethrough_->isChecked());
    sample_->setFont(font);
    QPalette palette = sample_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(colour_));
    palette.setColor(QPalette::Window, Qt::white);
    sample_->setPalette(palette);
    colourButton_->setIcon(colourSwatch(colour_));
}

void FontChooser::chooseColour() {
    // A cancelled chooser answers nothing and leaves the colour as it was; drawing the sample
    // again then changes nothing.
    if (const std::optional<Long> picked = ChooseColour(this, colour_)) colour_ = *picked;
    showSample();
}

std::optional<ElementFont> ChooseFont(QWidget* parent, const ElementFont& start, int smallest, int largest,
                                      FontEffects effects) {
    // Tested before the dialog is built, since exec() would wait for a user who is not there.
    if (promptkit::unattended()) return std::nullopt;
    FontChooser chooser(start, smallest, largest, parent, effects);
    if (chooser.exec() != QDialog::Accepted) return std::nullopt;
    return chooser.chosen();
}

std::optional<Long> ChooseColour(QWidget* parent, Long start) {
    if (promptkit::unattended()) return std::nullopt;
    QColorDialog chooser(ToQColor(start), parent);
    chooser.setObjectName(QStringLiteral("ColourChooser"));
    chooser.setWindowTitle(QStringLiteral("Colour"));
    chooser.setOption(QColorDialog::DontUseNativeDialog);
    if (chooser.exec() != QDialog::Accepted) return std::nullopt;
    // The selected colour is valid only after acceptance, hence the test before it. rgb() yields
    // the colour as opaque, without any transparency.
    return FromQColor(chooser.selectedColor().rgb());
}

}  // namespace vg
