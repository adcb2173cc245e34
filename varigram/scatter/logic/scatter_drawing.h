// What the scatter plot and the comparison of charts share while they draw: the drawing state
// they change for themselves and put back, text sizes, the pauses for the event loop, the
// print job's Cancel and the margins of a printed page.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"
#include "varigram/drawing/drawing_state.h"

namespace vg {

// The font factor, the bold option and the left margin, put back however the drawing ends.
class DrawingStateKeeper {
public:
    DrawingStateKeeper()
        : state_(drawingState()),
          fontFactor_(state_.sngMultiFontFactor),
          bold_(state_.blnBold),
          left_(state_.sngGraphLeft) {}
    ~DrawingStateKeeper() {
        state_.sngMultiFontFactor = fontFactor_;
        state_.blnBold = bold_;
        state_.sngGraphLeft = left_;
    }
    DrawingStateKeeper(const DrawingStateKeeper&) = delete;
    DrawingStateKeeper& operator=(const DrawingStateKeeper&) = delete;

private:
    DrawingState& state_;
    Single fontFactor_;
    Integer bold_;
    Single left_;
};

struct TextSize {
    Single w = 0, h = 0;
};

inline TextSize MeasureText(const DrawingTarget& t, const std::string& text) {
    return {t.TextWidth(text), t.TextHeight(text)};
}

// The width of the widest text, 0 for none.
Single WidestText(const DrawingTarget& t, const std::vector<std::string>& texts);

// Lets the window messages that wait run.
void LetMessagesRun();

// The print job under way was cancelled: the drawing is to end without a word.
bool PrintJobCancelled();

// The page's margins on the printer, in its pixels: the print margins less the printer's
// unprintable strips, unless the caller gave margins; the printer then measures in pixels.
void SetUpPrinterMargins(DrawingTarget& printer, bool marginsGiven, std::array<Single, 4>& margins);

}  // namespace vg
