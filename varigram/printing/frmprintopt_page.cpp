// The print options' margins and page: the margin boxes and their up-downs, the position
// buttons, the printer's details and orientation, and the page's picture.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <limits>

#include "controls/pressbox/picture_toggles.h"
#include "platform/graphics/image_target.h"
#include "runtime/twips.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/options/program_state.h"
#include "varigram/ports/window_ports.h"
#include "varigram/printing/frmprintopt.h"
#include "varigram/printing/logic/margin_units.h"
#include "varigram/printing/logic/page_preview.h"
#include "varigram/printing/logic/print_job_runner.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/printing/program_printer.h"

namespace vg {

namespace {

// The margins are kept in twips whatever this unit is. It matters only when a box is read, stepped
// or written, where ToTwips and FormatMargin convert.
Integer marginUnit() { return appState().options.MarginUnit; }

PageMargins printerOffsets() {
    const BoundedArray<Single>& s = drawingState().sngPrinterOffsets;
    return {s[0], s[1], s[2], s[3]};
}

}  // namespace

Hourglass::Hourglass() { windows().progress.SetHourglass(true); }
Hourglass::~Hourglass() { windows().progress.SetHourglass(false); }

// The shape is worked out from the present state at each call. The second value, twoDrawings, is
// true for both charts together or for two partitions on a page.
GraphShape FrmPrintOpt::graphShape() const { return {sized_, optgtype_[2]->isChecked() || chktwopart_->isChecked()}; }

// This is a copy of the shared drawing state, so a changed margin counts only after setMargins.
// The window keeps no earlier values, and Cancel does not restore them.
PageMargins FrmPrintOpt::margins() const {
    const BoundedArray<Single>& m = drawingState().sngPrintMargins;
    return {m[0], m[1], m[2], m[3]};
}

void FrmPrintOpt::setMargins(const PageMargins& margins) {
    BoundedArray<Single>& m = drawingState().sngPrintMargins;
    for (Long i = 0; i <= 3; ++i) m[i] = margins[std::size_t(i)];
}

PageMargins FrmPrintOpt::defaultMargins() const {
    const BoundedArray<Single>& d = appState().options.Margins;
    // The stored defaults are numbered from 1 and the page margins from 0, so d[3] becomes index
    // 2, the bottom margin.
    return {d[1], d[2], d[3], d[4]};
}

void FrmPrintOpt::showMargin(int i) {
    QLineEdit* box = txtmarg_[std::size_t(i)];
    box->setText(qs(FormatMargin(margins()[std::size_t(i)], marginUnit())));
    box->repaint();
}

void FrmPrintOpt::SetBottomFromGraph() {
    PageMargins m = margins();
    vg::SetBottomFromGraph(page_, m, graphShape());
    setMargins(m);
    // Only the bottom box is refreshed. Calling ShowMargins here would recurse, since it calls
    // this method for a sized graph.
    showMargin(kBottomMargin);
}

void FrmPrintOpt::ShowMargins() {
    for (int i = 0; i < 4; ++i) {
        if (i == kBottomMargin && sized_) {
            SetBottomFromGraph();
        } else {
            showMargin(i);
        }
    }
    // DrawPagePreview calls ShowMargins in turn. loading2_ ends the circle: the inner call finds
    // it set and returns.
    DrawPagePreview();
}

// ---- Typing and the up-downs ----------------------------------------------------------------

// A margin beyond any number of twips the margins hold can leave no room on any page: it is
// refused as it is typed, and the margin stays as it was.
bool FrmPrintOpt::marginRefused(double value, Integer unit) {
    // The product is taken in double, so a value too large for Single is caught before it is
    // converted. At 1440 twips to the inch, 1e36 inches gives 1.44e39, above the Single maximum of
    // about 3.4e38, and is refused. A NaN fails the comparison below and is refused too.
    const double twips = value * double(TwipsPerUnit(unit));
    if (std::fabs(twips) <= std::numeric_limits<Single>::max()) return false;
    ShowMessageBox(kMarginsLeaveNoRoomText, kBoxExclamation);
    ShowMargins();
    return true;
}

void FrmPrintOpt::marginTyped(int i) {
    const Integer unit = marginUnit();
    const double value = ReadMarginEntry(ss(txtmarg_[std::size_t(i)]->text()), unit);
    if (marginRefused(value, unit)) return;
    PageMargins m = margins();
    m[std::size_t(i)] = ToTwips(Single(value), unit);
    setMargins(m);
    // The value as typed, not rounded.
    txtmarg_[std::size_t(i)]->setText(qs(MarginValueText(value) + UnitSuffix(unit)));
    // The redraw goes through ShowMargins, which also works out the bottom margin again for a
    // sized graph, so a new top margin needs no separate call here.
    DrawPagePreview();
}

void FrmPrintOpt::marginStepped(int i, bool up) {
    const Integer unit = marginUnit();
    const double value = StepMarginEntry(ss(txtmarg_[std::size_t(i)]->text()), unit, up);
    if (marginRefused(value, unit)) return;
    PageMargins m = margins();
    m[std::size_t(i)] = ToTwips(Single(value), unit);
    setMargins(m);
    txtmarg_[std::size_t(i)]->setText(qs(MarginValueText(value) + UnitSuffix(unit)));
    txtmarg_[std::size_t(i)]->repaint();
    if (i != kBottomMargin && sized_) SetBottomFromGraph();
    DrawPagePreview();
}

// ---- Position buttons -----------------------------------------------------------------------

void FrmPrintOpt::cmdtopClick() {
    PageMargins m = margins();
    MoveGraphToTop(page_, m, defaultMargins(), graphShape());
    setMargins(m);
    ShowMargins();
}

void FrmPrintOpt::cmdbottomClick() {
    PageMargins m = margins();
    MoveGraphToBottom(page_, m, defaultMargins(), graphShape());
    setMargins(m);
    ShowMargins();
}

void FrmPrintOpt::cmdcentreClick() {
    PageMargins m = margins();
    CentreGraph(page_, m, graphShape());
    setMargins(m);
    ShowMargins();
}

void FrmPrintOpt::cmddefaultsClick() {
    PageMargins m = margins();
    TakeDefaultMargins(page_, m, defaultMargins(), graphShape());
    setMargins(m);
    ShowMargins();
}

// ---- The printer ----------------------------------------------------------------------------

void FrmPrintOpt::ShowPrinterDetails() {
    const Hourglass waiting;
    Integer& orientation = appState().options.OrientCode;
    bool taken = true;
    // A stored portrait or landscape is imposed on the printer; with anything else the printer is
    // asked. If it refuses, or reports neither, the toggle is hidden and the option becomes
    // kPrinterOwnOrientation, so the next call asks the printer again.
    if (orientation == kPortrait || orientation == kLandscape) {
        taken = printer_.SetOrientation(orientation);
    } else {
        orientation = printer_.Orientation();
        taken = orientation == kPortrait || orientation == kLandscape;
    }
    if (!taken) {
        DisplayOrientation1_->hide();
        orientation = kPrinterOwnOrientation;
    } else {
        DisplayOrientation1_->setOrientation(orientation);
        DisplayOrientation1_->show();
    }
    // The page and its strips are read after the orientation is set, because they depend on it.
    // The offsets must be stored before DrawPagePreview uses them.
    page_ = printer_.Page();
    const PageMargins strips = printer_.UnprintableStrips();
    BoundedArray<Single>& offsets = drawingState().sngPrinterOffsets;
    for (Long i = 0; i <= 3; ++i) offsets[i] = strips[std::size_t(i)];

    pic_->hide();
    const PreviewPlace place = PlacePagePreview(Single(frapic_->width()) * kScreenTwipsPerPixel, page_);
    // Twips become whole pixels by truncation, so a width of 0.6 pixels would turn into 0; the
    // lower limit keeps the picture at least one pixel each way.
    pic_->setGeometry(int(place.left / kScreenTwipsPerPixel), int(place.top / kScreenTwipsPerPixel),
                      std::max(1, int(place.width / kScreenTwipsPerPixel)),
                      std::max(1, int(place.height / kScreenTwipsPerPixel)));
    lblprinter_->setText(qs("Printer is " + printer_.DeviceName()));
    ShowPrinterPort(*lblport_, printer_);
    pic_->show();
    ShowPartitionPages();
}

void FrmPrintOpt::orientationChanged() {
    Integer& orientation = appState().options.OrientCode;
    const auto wanted = Integer(DisplayOrientation1_->Orientation());
    // This also stops an echo: when code sets the toggle to the stored value, nothing more
    // happens. The refusal branch below therefore restores the option before it sets the toggle
    // back.
    if (wanted == orientation) return;
    const Hourglass waiting;
    const Integer old = orientation;
    orientation = wanted;
    if (!printer_.SetOrientation(wanted)) {
        windows().messages.Beep();
        orientation = old;
        if (old == kPortrait || old == kLandscape) DisplayOrientation1_->setOrientation(old);
    }
    ShowPrinterDetails();
    // The picture takes the new page's shape.
    DrawPagePreview();
}

void FrmPrintOpt::cmdsetupClick() {
    if (!ShowPrinterSetup(this)) return;
    const Hourglass waiting;
    // The closed dialog's area can repaint before the printer is queried.
    QApplication::processEvents();
    ShowPrinterDetails();
    DrawPagePreview();
}

// ---- The page's picture ---------------------------------------------------------------------

void FrmPrintOpt::DrawPagePreview() {
    if (loading2_) return;
    const FlagAt drawing(loading2_, true);
    ShowMargins();
    const PageMargins offsets = printerOffsets();
    if (!PageIsWide(page_)) {
        // A bottom margin of 100 twips against a strip of 240, for example, means the sized graph
        // reaches into the unprintable strip, so the tick is removed. The box's handler then sets
        // sized_ to false before the code below reads it.
        if (margins()[kBottomMargin] < offsets[kBottomMargin]) {
            chksize_->setChecked(false);
        } else {
            chksize_->setEnabled(true);
        }
    } else {
        // A wide page takes no sized graph. The tick goes first, so that cmddefaultsClick already
        // works with sized_ false when it replaces the margins.
        if (sized_) {
            chksize_->setChecked(false);
            cmddefaultsClick();
        }
        chksize_->setEnabled(false);
    }
    // These lines follow the branches above because either of them may have changed sized_. While
    // a graph is sized, its bottom margin is calculated and cannot be edited.
    txtmarg_[kBottomMargin]->setEnabled(!sized_);
    updMarg_[kBottomMargin]->setEnabled(!sized_);
    SetLabelEnabledColour(lblmarg_[kBottomMargin], !sized_);
    PageMargins m = margins();
    RaiseToPrinterOffsets(m, offsets);
    setMargins(m);
    ShowMargins();

    ImageTarget picture(std::max(1, pic_->width()), std::max(1, pic_->height()));
    PagePreview preview;
    preview.page = page_;
    preview.unprintable = offsets;
    preview.margins = margins();
    preview.twoDrawings = graphShape().twoDrawings;
    vg::DrawPagePreview(picture, preview);
    pic_->setPixmap(QPixmap::fromImage(picture.image()));
}

}  // namespace vg
