// Printing the scatter window's plot until the print-job runner comes: no print options window,
// the desktop's print dialog chooses a printer or a PDF file, and the plot is drawn onto it
// through the printer drawing target as one page.
#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace vg {

class DrawingTarget;

struct ScatterPrinting {
    // The desktop's print dialog by default (nothing is chosen in an unattended run); true when a
    // printer or a PDF file was chosen.
    std::function<bool(QWidget* parent, QPrinter& printer)> choosePrinter;
};

ScatterPrinting& scatterPrinting();
void resetScatterPrinting();

enum class ScatterPrintOutcome { notChosen, printed, printerFailed };

// Lets the user choose the printer, then draws the page with draw while the drawing state says
// that it prints, and ends the document.
ScatterPrintOutcome PrintScatterPage(QWidget* parent, const std::function<void(DrawingTarget& printer)>& draw);

}  // namespace vg
