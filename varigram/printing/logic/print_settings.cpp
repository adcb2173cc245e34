/*
 * Holds the one print settings record and passes changes of the page grid and of black and white
 * to the program options and the drawing state.
 */
#include "varigram/printing/logic/print_settings.h"

#include "varigram/drawing/drawing_state.h"
#include "varigram/options/program_state.h"

namespace vg {

PrintSettings& printSettings() {
    static PrintSettings settings;
    return settings;
}

// Assigns into the existing record, so references already taken from printSettings() stay valid
// and see the defaults.
void resetPrintSettings() { printSettings() = PrintSettings{}; }

void ResetPageGrid() {
    DrawingState& s = drawingState();
    s.intMultiRows = s.intMultiCols = s.intMultiRow = s.intMultiCol = 1;
}

Integer PrintBlackWhite() { return appState().options.PrintBlackWhite != 0 ? 1 : 0; }

void SetPrintBlackWhite(Integer value) {
    appState().options.PrintBlackWhite = value != 0 ? 1 : 0;
    drawingState().blnBlackAndWhite = value != 0;
}

}  // namespace vg
