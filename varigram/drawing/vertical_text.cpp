#include "varigram/drawing/vertical_text.h"

#include <cmath>

#include "runtime/conversions.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/primitives.h"
#include "varigram/model/core_state.h"

namespace vg {

namespace {

constexpr Integer kVerticalByTurnedFont = 0;
constexpr Integer kVerticalByBitmap = 1;
constexpr Single kLargestFontSize = 2048;

// Puts a target's scale mode back however the drawing ends.
class ScaleModeRestorer {
public:
    explicit ScaleModeRestorer(DrawingTarget& target) : target_(target), mode_(target.ScaleMode()) {}
    ~ScaleModeRestorer() { target_.SetScaleMode(mode_); }
    ScaleModeRestorer(const ScaleModeRestorer&) = delete;
    ScaleModeRestorer& operator=(const ScaleModeRestorer&) = delete;

private:
    DrawingTarget& target_;
    Integer mode_;
};

// The picture's font size, in whole points from 5, whose line height comes nearest to the
// target's: the search stops at the first size that is further away than the one before.
void matchFontHeight(WorkPicture& picture, Single targetHeight) {
    Single size = 5;
    picture.SetFontSize(size);
    double distance = std::fabs(picture.TextHeight("Xg") - targetHeight);
    while (size + 1 <= kLargestFontSize) {
        picture.SetFontSize(size + 1);
        const double next = std::fabs(picture.TextHeight("Xg") - targetHeight);
        if (next > distance) break;
        distance = next;
        ++size;
    }
    picture.SetFontSize(size);
}

// One column of the upright picture as runs of equal colour on one row of the target.
void drawColumnRuns(DrawingTarget& target, const WorkPicture& upright, Long column, Long h, Long background,
                    double left, double row) {
    Long runStart = 0;
    Long runColour = background;
    auto closeRun = [&](Long end) {
        if (runColour == background) return;
        target.SetForeColor(runColour);
        target.Line(static_cast<Single>(left + runStart), static_cast<Single>(row), static_cast<Single>(left + end),
                    static_cast<Single>(row), runColour);
    };
    for (Long y = 0; y < h; ++y) {
        const Long colour = upright.Point(column, y);
        if (colour == runColour) continue;
        closeRun(y);
        runStart = y;
        runColour = colour;
    }
    closeRun(h);
}

}  // namespace

Picture CopyPixels(const WorkPicture& upright, Long background) {
    const Long w = static_cast<Long>(std::lround(upright.ToPixelsX(upright.ScaleWidth())));
    const Long h = static_cast<Long>(std::lround(upright.ToPixelsY(upright.ScaleHeight())));
    Picture turned(h, w, background);
    for (Long x = 0; x < w; ++x) {
        for (Long y = 0; y < h; ++y) {
            const Long colour = upright.Point(x, y);
            if (colour != background && colour >= 0) turned.set(y, w - 1 - x, colour);
        }
    }
    return turned;
}

void DrawTextBlock(DrawingTarget& target, double x, double y, const std::string& text, Long colour) {
    const DrawingState& state = drawingState();
    const DrawingStartupValues& startup = drawingStartupValues();
    if (state.blackAndWhiteRule()) colour = kBlack;
    Long& error = coreState().lngErrorCode;
    error = 0;
    const bool printer = target.IsPrinter();
    if ((printer && startup.intVerticalPrintingOption != kVerticalByTurnedFont) ||
        (!printer && startup.blnForceBitmapPrintScreen)) {
        error = -1;
    }
    if (error == 0) CreateRotatedFont(target);
    if (error != 0) {
        DrawRotatedText(target, x, y, text, colour);
        return;
    }
    const bool transparent = target.FontTransparent();
    target.SetFontTransparent(true);
    PrintTextAt(target, ToCoordinate(x), ToCoordinate(y), text, colour);
    Long released = 0;
    SelectDeviceFont(target, released);
    target.SetFontTransparent(transparent);
}

void DrawRotatedText(DrawingTarget& target, double x, double y, const std::string& text, Long colour) {
    std::unique_ptr<WorkPicture> upright = target.NewWorkPicture();
    upright->SetFont(target.Font());
    // The position is turned into pixels with the target's own scale, then both work in pixels.
    x = target.ToPixelsX(x);
    y = target.ToPixelsY(y);
    ScaleModeRestorer restoreTarget(target);
    target.SetScaleMode(kScalePixels);
    upright->SetScaleMode(kScalePixels);

    matchFontHeight(*upright, target.TextHeight("Xg"));
    const Long w = static_cast<Long>(std::lround(upright->TextWidth(text)));
    const Long h = static_cast<Long>(std::lround(upright->TextHeight(text)));
    const bool printer = target.IsPrinter();
    const Long background = printer ? kWhite : target.BackColor();
    upright->SetBackColor(background);
    upright->Resize(w, h);
    upright->Cls();
    upright->SetForeColor(colour);
    upright->Print(text);

    const double left = x + drawingState().sngGraphLeft;
    if (printer && drawingStartupValues().intVerticalPrintingOption != kVerticalByBitmap) {
        const Integer width = target.DrawWidth();
        target.SetDrawWidth(1);
        for (Long column = 0; column < w; ++column) {
            drawColumnRuns(target, *upright, column, h, background, left, y - 1 - column);
        }
        target.SetDrawWidth(width);
        return;
    }
    target.PaintPicture(CopyPixels(*upright, background), static_cast<Single>(left), static_cast<Single>(y - w));
}

}  // namespace vg
