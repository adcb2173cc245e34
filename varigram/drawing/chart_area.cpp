// The chart's area on the target (margins, the cell of a grid of several charts, the printed
// page's printable part) and the per-part preparation of the pen and the points shown.
#include <cmath>

#include "platform/settings/setting_readers.h"
#include "runtime/conversions.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/draw_chart_steps.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/primitives.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

void chooseGridAndFontFactor(DrawChartCall& call) {
    DrawingState& s = drawingState();
    DrawingTarget& t = call.target();
    if (s.intMultiCols == 1 && s.intMultiRows == 1) {
        s.intMultiCol = 1;
        s.intMultiRow = 1;
        s.sngMultiFontFactor = 1;
    }
    if (!s.printing() && call.request.areaPart != kAreaGridCell) {
        s.intMultiCols = s.intMultiRows = s.intMultiCol = s.intMultiRow = 1;
        s.sngMultiFontFactor = 1;
    } else {
        // A landscape target holds two charts across, a portrait one two down, at full size.
        Integer cols = s.intMultiCols, rows = s.intMultiRows;
        Integer unitsAcross = 1, unitsDown = 2;
        if (t.ScaleWidth() > t.ScaleHeight()) {
            cols = std::max<Integer>(cols, 2);
            unitsAcross = 2;
            unitsDown = 1;
        } else {
            rows = std::max<Integer>(rows, 2);
        }
        s.sngMultiFontFactor = static_cast<Single>(unitsAcross) / cols;
        const Single down = static_cast<Single>(unitsDown) / rows;
        if (down < s.sngMultiFontFactor) s.sngMultiFontFactor = down;
    }
    if (call.request.fontScaleOverride > 0) s.sngMultiFontFactor = call.request.fontScaleOverride;
}

void readMargins(DrawChartCall& call) {
    DrawingState& s = drawingState();
    BoundedArray<Single>& m = call.m;
    for (Long i = 0; i <= 3; ++i) m[i] = 0;
    if (s.printing()) {
        // The printed chart is laid out in printer pixels inside the print margins.
        DrawingTarget& printer = PrinterFor(call.target());
        QueryDeviceCaps();
        printer.SetScaleMode(kScaleTwips);
        const Single across = printer.TwipsPerPixelX();
        const Single down = printer.TwipsPerPixelY();
        m[0] = (s.sngPrintMargins[0] - s.sngPrinterOffsets[0]) / down;
        m[1] = (s.sngPrintMargins[1] - s.sngPrinterOffsets[1]) / across;
        m[2] = (s.sngPrintMargins[2] - s.sngPrinterOffsets[2]) / down;
        m[3] = (s.sngPrintMargins[3] - s.sngPrinterOffsets[3]) / across;
        printer.SetScaleMode(kScalePixels);
        return;
    }
    if (!call.request.margins) return;
    const std::vector<Single>& given = *call.request.margins;
    // Fewer than four margins is an error of the caller; those given are kept.
    for (Long i = 0; i <= 3; ++i) {
        if (static_cast<std::size_t>(i) >= given.size()) raiseError(errnum::kSubscriptOutOfRange);
        m[i] = given[static_cast<std::size_t>(i)];
    }
}

void placeGridCell(DrawChartCall& call) {
    const DrawingState& s = drawingState();
    BoundedArray<Single>& m = call.m;
    const Single cellWidth = (call.targetWidth - m[1] - m[3]) / s.intMultiCols;
    m[3] = m[3] + cellWidth * (s.intMultiCol - 1);
    m[1] = m[1] + cellWidth * (s.intMultiCols - s.intMultiCol);
    const Single cellHeight = (call.targetHeight - m[0] - m[2]) / s.intMultiRows;
    m[0] = m[0] + cellHeight * (s.intMultiRow - 1);
    m[2] = m[2] + cellHeight * (s.intMultiRows - s.intMultiRow);
}

bool addOnPictureWanted(const DrawChartCall& call) {
    if (!call.request.allowAddOnPicture || workingChart().strDefaultPictureFromAddOn.empty()) return false;
    const double setting = CDbl(ReadSetting("StartUp", "DrawDefaultAddOnChart", "-1"));
    return std::abs(static_cast<double>(CInt(setting))) > 0.5;
}

}  // namespace

bool SortOutMarginsAndMultiple(DrawChartCall& call) {
    call.at("DGE - sorting out margins and multiple");
    call.attempt([&] { chooseGridAndFontFactor(call); });
    call.attempt([&] { readMargins(call); });
    call.attempt([&] {
        call.targetHeight = CInt(call.target().ScaleHeight());
        call.targetWidth = CInt(call.target().ScaleWidth());
    });
    call.attempt([&] { placeGridCell(call); });

    bool drawn = false;
    call.attempt([&] {
        if (!addOnPictureWanted(call)) return;
        BoundedArray<Single>& m = call.m;
        if (call.request.areaPart >= kAreaUpperHalf) {
            const Single half = (call.targetHeight - m[0] - m[2]) / 2;
            if (call.request.areaPart == kAreaUpperHalf) {
                m[0] = m[0] + half;
            } else {
                m[2] = m[2] + half;
            }
        }
        drawn = true;
        const ChartDrawingServices& services = chartDrawingServices();
        if (!services.drawDefaultPictureFromAddOn) return;
        services.drawDefaultPictureFromAddOn(workingChart().strDefaultPictureFromAddOn, call.targetSlot(),
                                             drawingState().printing(), call.startPoint, call.endPoint, m,
                                             drawingState().sngMultiFontFactor, false);
    });
    return drawn;
}

void InitialiseMargins(DrawChartCall& call) {
    call.at("DGE Initialise Margins");
    DrawingTarget& t = call.target();
    DrawingState& s = drawingState();
    WorkingChart& c = workingChart();
    ChartGeometry& g = chartGeometry();
    call.attempt([&] { ApplyDefaultFont(t); });
    call.yieldAndCheckPrintJob();
    call.attempt([&] {
        call.gap = CInt(g.intHalfCharWidth * 3 * 4 / 4.0);
        call.smallGap = std::max<Integer>(CInt(g.intHalfCharWidth / 4.0), 1);
    });
    call.attempt([&] {
        Integer width = 1;
        if (s.blnBold != 0) {
            if (s.printing()) {
                width = s.intPrintBoldWidth;
            } else {
                width = CDbl(ReadSetting("Graphs", "DisplayBold", "0")) == 0 ? 1 : 2;
                if (s.blnThumbnail) width = s.blnThumbnailBold ? 2 : 1;
            }
        }
        t.SetDrawWidth(width);
    });
    call.attempt([&] { t.SetFontBold(s.blnBold != 0); });
    call.dotPlotOption = c.DPFlag;
    c.GVMax = c.CType == chart_type::kSubgroup ? c.NSam : c.TNVal;
    if (call.endPoint == -1) {
        call.startPoint = 0;
        call.endPoint = c.GVMax;
    }
    g.intPointSpan = static_cast<Integer>(call.endPoint - call.startPoint);
}

}  // namespace vg
