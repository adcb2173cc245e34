/*
 * Prints one plot page: a replaceable chooser picks the printer, a drawing target is opened on it,
 * and the caller's draw function runs while the shared drawing state points at that target. The
 * state is cleared before the document is finished.
 */
#include "varigram/scatter/scatter_printing.h"

#include <QPrintDialog>
#include <QPrinter>

#include "platform/graphics/printer_target.h"
#include "promptkit/preset_answers.h"
#include "varigram/drawing/drawing_state.h"

namespace vg {

namespace {

bool desktopPrintDialog(QWidget* parent, QPrinter& printer) {
    if (promptkit::unattended()) return false;
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    return dialog.exec() == QDialog::Accepted;
}

// The printer as the drawing state's, for the length of the page.
class PrinterInState {
public:
    explicit PrinterInState(DrawingTarget& printer) {
        DrawingState& s = drawingState();
        s.blnPrinting = kTrue;
        s.printer = &printer;
    }
    // Runs also when draw throws, so the state keeps no pointer to a target that is gone.
    ~PrinterInState() {
        DrawingState& s = drawingState();
        s.blnPrinting = 0;
        s.printer = nullptr;
    }
    PrinterInState(const PrinterInState&) = delete;
    PrinterInState& operator=(const PrinterInState&) = delete;
};

}  // namespace

ScatterPrinting& scatterPrinting() {
    static ScatterPrinting printing;
    return printing;
}

// A fresh value has an empty choosePrinter, which brings the desktop dialog back.
void resetScatterPrinting() { scatterPrinting() = ScatterPrinting{}; }

ScatterPrintOutcome PrintScatterPage(QWidget* parent, const std::function<void(DrawingTarget& printer)>& draw) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Varigram Scatter Plot"));
    // The two branches differ in type, so the result is a temporary std::function whose life the
    // reference extends.
    const auto& choose = scatterPrinting().choosePrinter ? scatterPrinting().choosePrinter : desktopPrintDialog;
    if (!choose(parent, printer)) return ScatterPrintOutcome::notChosen;
    PrinterTarget target(printer);
    if (!target.isActive()) return ScatterPrintOutcome::printerFailed;
    {
        PrinterInState printing(target);
        target.SetScaleMode(kScalePixels);
        target.SetFontName("arial");
        draw(target);
    }
    target.finish();
    return ScatterPrintOutcome::printed;
}

}  // namespace vg
