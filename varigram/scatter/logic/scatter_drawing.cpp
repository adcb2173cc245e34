/*
 * Small helpers for drawings: the widest of some texts, a turn for waiting window messages, the
 * print job's cancel check and a printed page's margins.
 */
#include "varigram/scatter/logic/scatter_drawing.h"

#include <algorithm>

#include "varigram/drawing/primitives.h"
#include "varigram/ports/window_ports.h"

namespace vg {

Single WidestText(const DrawingTarget& t, const std::vector<std::string>& texts) {
    Single w = 0;
    for (const std::string& text : texts) w = std::max(w, t.TextWidth(text));
    return w;
}

void LetMessagesRun() { windows().progress.ProcessEvents(); }

bool PrintJobCancelled() { return drawingState().printing() && !PrintJobGoesOn(); }

void SetUpPrinterMargins(DrawingTarget& printer, bool marginsGiven, std::array<Single, 4>& margins) {
    if (!marginsGiven) {
        QueryDeviceCaps();
        printer.SetScaleMode(kScaleTwips);
        const DrawingState& s = drawingState();
        const Single perPixel[4] = {printer.TwipsPerPixelY(), printer.TwipsPerPixelX(), printer.TwipsPerPixelY(),
                                    printer.TwipsPerPixelX()};
        // Runs top, right, bottom, left, hence the alternating vertical and horizontal twips per
        // pixel: a margin of 1440 twips less a strip of 240, at 15 twips per pixel, gives 80.
        for (Long i = 0; i <= 3; ++i) margins[i] = (s.sngPrintMargins[i] - s.sngPrinterOffsets[i]) / perPixel[i];
    }
    printer.SetScaleMode(kScalePixels);
}

}  // namespace vg
