/*
 * Holds the shared drawing state and the start-up values as two file-level objects, handed out by
 * reference, so a change made through one call is seen by the next.
 */
#include "varigram/drawing/drawing_state.h"

namespace vg {

namespace {
DrawingState theState;
DrawingStartupValues theStartupValues;
}  // namespace

DrawingState& drawingState() { return theState; }
DrawingStartupValues& drawingStartupValues() { return theStartupValues; }

bool PrintJobGoesOn() { return !theState.printJobGoesOn || theState.printJobGoesOn(); }

DrawingTarget& PrinterFor(DrawingTarget& target) {
    DrawingTarget* printer = theState.printer;
    return printer != nullptr ? *printer : target;
}

DrawingTargetScope::DrawingTargetScope(DrawingTarget& target)
    : printing_(theState.blnPrinting), printer_(theState.printer) {
    const bool printer = target.IsPrinter();
    theState.blnPrinting = printer ? kTrue : 0;
    theState.printer = printer ? &target : nullptr;
}

// Scopes nest, as each puts back the flag and printer it found; they must end in reverse order of
// their start.
DrawingTargetScope::~DrawingTargetScope() {
    theState.blnPrinting = printing_;
    theState.printer = printer_;
}

void resetDrawingState() {
    theState = DrawingState();
    theStartupValues = DrawingStartupValues();
}

}  // namespace vg
