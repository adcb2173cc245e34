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

void resetDrawingState() {
    theState = DrawingState();
    theStartupValues = DrawingStartupValues();
}

}  // namespace vg
