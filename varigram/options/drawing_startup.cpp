#include "varigram/options/drawing_startup.h"

#include "varigram/drawing/drawing_state.h"
#include "varigram/options/program_options.h"
#include "varigram/options/program_state.h"

namespace vg {

PrintPageState& printPageState() {
    static PrintPageState state;
    return state;
}

void ApplyDrawingStartupValues(const ProgramOptions& o) {
    DrawingStartupValues& values = drawingStartupValues();
    values.intVerticalPrintingOption = o.VerticalPrintingOption;
    values.blnForceBitmapPrintScreen = o.ForceBitmapPrintScreen;
    values.sngAutoTextGapRatio = o.AutoTextGapRatio;
    values.intGridLineFlags = o.PrintGridNew;
    values.blnAdvancedSubGroupSymbols = o.AdvancedSubGroupSymbols;

    DrawingState& drawing = drawingState();
    drawing.blnBlackAndWhite = o.PrintBlackWhite != 0;
    drawing.intPrintBoldWidth = o.PrintBoldWidth;
    drawing.blnPrintFileStats = o.PrintFileStats;
    // The options number the margins from 1 (top, right, bottom, left), the drawing from 0.
    for (Integer i = 0; i <= 3; ++i) drawing.sngPrintMargins[i] = o.MarginsInUse[i + 1];
}

Integer GridLineFlags() { return drawingStartupValues().intGridLineFlags; }

void SetGridLineFlags(Integer flags) {
    drawingStartupValues().intGridLineFlags = flags;
    appState().options.PrintGridNew = flags;
}

void ResetPrintPageState() {
    drawingState().blnRotatedFontSelected = false;
    printPageState() = PrintPageState{};
}

}  // namespace vg
