// What the chart drawing shares between its steps and with its callers: the drawing-mode flags
// that callers set before they draw, the print options, the values that start-up reads from the
// settings for the drawing, and the state of the target under way.
#pragma once

#include <functional>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"

namespace vg {

struct DrawingState {
    // ---- Modes, set by the callers ----
    Integer blnPrinting = 0;  // the target is the printer
    bool blnThumbnail = false;
    bool blnThumbnailBold = false;
    bool blnMakingWebPictures = false;
    Integer intMultiCols = 1;
    Integer intMultiRows = 1;
    Integer intMultiCol = 0;
    Integer intMultiRow = 0;
    Single sngMultiFontFactor = 1;
    Integer blnBold = 0;  // every font bold and thicker lines
    // The chart background: the main window reads it from the settings at load; the chart
    // window's background choices and the web pages change it.
    Long lngBackgroundColour = 12648447;
    // Height in pixels of the marker drawn under a commented point on the screen.
    Integer intCommentMarkerHeightPixels = 12;

    // ---- Print options (set from the settings at start-up and by the print options) ----
    bool blnBlackAndWhite = false;
    Integer intPrintBoldWidth = 4;
    bool blnPrintFileStats = false;
    BoundedArray<Single> sngPrintMargins{0, 3};  // twips: 0 top, 1 right, 2 bottom, 3 left

    // ---- The target under way ----
    Single sngGraphLeft = 0;  // left x of the chart's area: the primitives add it to every x
    bool blnRotatedFontSelected = false;
    BoundedArray<Single> sngPrinterOffsets{0, 3};  // twips: 0 top, 1 right, 2 bottom, 3 left
    // The printer of the print job under way, when there is one; while printing without it the
    // target itself is taken as the printer.
    DrawingTarget* printer = nullptr;

    // The print-job window's answer while printing: true while its job goes on ("ok"), false
    // once its Cancel button stopped it. Installed by the print job; none means it goes on.
    std::function<bool()> printJobGoesOn;

    // ---- What the last drawing left ----
    // The failing steps that the last DrawChart call reported in its error box, whatever the
    // answer was; 0 when every step went well. Callers that must not take a damaged picture for
    // a good one (the web images, the micro charts) read it after the call.
    Long lngDrawingErrorsReported = 0;

    bool printing() const { return blnPrinting != 0; }
    // Lines and texts come out black: black-and-white output on the printer or in a thumbnail.
    bool blackAndWhiteRule() const { return blnBlackAndWhite && (printing() || blnThumbnail); }
    // What a chart stands on: the chart background, white in black and white.
    Long chartBackground() const { return blackAndWhiteRule() ? 0xFFFFFF : lngBackgroundColour; }
};

// Values that start-up reads from the settings (section "StartUp") and the options window
// changes; the drawing only reads them. Until start-up fills them they hold the defaults.
struct DrawingStartupValues {
    // How vertical text reaches the printer: 0 turned font, 1 turned bitmap, 2 line runs through
    // the device, any other value line runs through the target's Line.
    Integer intVerticalPrintingOption = 2;
    // Turned text by pixels on screens as well.
    bool blnForceBitmapPrintScreen = false;
    // Cell size of the text placement grid in half character widths.
    Single sngAutoTextGapRatio = 1.5f;
    // Bit 1 horizontal grid lines, bit 2 vertical grid lines.
    Integer intGridLineFlags = 0;
    bool blnAdvancedSubGroupSymbols = false;
};

DrawingState& drawingState();
DrawingStartupValues& drawingStartupValues();

// Whether the print job under way goes on; always true when no print job said otherwise.
bool PrintJobGoesOn();

// The printer of the print job, or the target itself while printing without one.
DrawingTarget& PrinterFor(DrawingTarget& target);

// For the length of one drawing the target decides whether it prints: a printer's drawing
// prints on that printer, any other target's draws for the screen. What was set before comes
// back at the end, so that a picture drawn on the screen while a page prints is a screen's.
class DrawingTargetScope {
public:
    explicit DrawingTargetScope(DrawingTarget& target);
    ~DrawingTargetScope();
    DrawingTargetScope(const DrawingTargetScope&) = delete;
    DrawingTargetScope& operator=(const DrawingTargetScope&) = delete;

private:
    Integer printing_;
    DrawingTarget* printer_;
};

// Back to the state the program starts with; for tests.
void resetDrawingState();

}  // namespace vg
