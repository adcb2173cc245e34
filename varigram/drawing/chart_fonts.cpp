#include "varigram/drawing/chart_fonts.h"

#include <algorithm>

#include "platform/settings/setting_readers.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/primitives.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"

namespace vg {

namespace {

ChartTextMeasures theMeasures;

constexpr Single kDefaultFontSize = 8.25f;

// What a thumbnail does with an element's font: the common setting, or a fixed size (not
// scaled) with a bold flag of its own.
struct ThumbnailRule {
    bool fixed = false;
    Single size = 0;
    bool bold = false;
};

Single scaledSize(Single size) {
    return GetMinFontSize(size * drawingState().sngMultiFontFactor * GetFontScaleFactor());
}

// Writes the element's font in the fixed order name, size, the four styles, colour; each write
// the target refuses is skipped.
void applyElementFont(DrawingTarget& target, const ElementFont& font, const ThumbnailRule& thumbnail = {}) {
    const DrawingState& state = drawingState();
    const bool fixed = state.blnThumbnail && thumbnail.fixed;
    bool bold = state.blnBold != 0 || font.bold;
    if (fixed) bold = thumbnail.bold;
    ResumeNext steps;
    steps.step([&] { target.SetFontName(font.name); });
    steps.step([&] { target.SetFontSize(fixed ? thumbnail.size : scaledSize(font.size)); });
    steps.step([&] { target.SetFontBold(bold); });
    steps.step([&] { target.SetFontItalic(font.italic); });
    steps.step([&] { target.SetFontUnderline(font.underline); });
    steps.step([&] { target.SetFontStrikethru(font.strikethrough); });
    steps.step([&] { target.SetForeColor(font.colour); });
}

ElementFont fontOf(const std::string& name, Single size, Integer bold, Integer italic, Integer underline,
                   Integer strikethru, Long colour) {
    return {name, size, bold != 0, italic != 0, underline != 0, strikethru != 0, colour};
}

Integer readIntegerSetting(const std::string& section, const std::string& key, const std::string& defaultValue) {
    return CInt(CDbl(ReadSetting(section, key, defaultValue)));
}

}  // namespace

Single GetFontScaleFactor() {
    return CSng(CDbl(ReadSetting("Graphs", "OverallFontScaleFactorPercentage", "100")) / 100);
}

Single GetMinFontSize(Single size) {
    const Single minimum = CSng(CDbl(ReadSetting("Jpeg", "MinFontSize", "7")));
    if (drawingState().blnMakingWebPictures && size < minimum) size = minimum;
    const MultiChartsShowView& view = multiChartsShow();
    if (view.blnInUse && view.blnUseMinFontSizeForOthers && size < view.sngMinFontSizeForOthers) {
        size = view.sngMinFontSizeForOthers;
    }
    return size;
}

void FitFontSizeToWidth(DrawingTarget& target, const std::string& text, Single width, Single startSize) {
    ResumeNext steps;
    if (startSize < 0) steps.step([&] { startSize = target.FontSize(); });
    // Shrinks in half points; the last size tried stays when even the smallest is too wide.
    for (; startSize > 0; startSize -= 0.5f) {
        steps.step([&] { target.SetFontSize(startSize); });
        bool fits = true;
        steps.step([&] { fits = target.TextWidth(text) <= width; });
        if (fits) return;
    }
}

void ApplyDefaultFont(DrawingTarget& target) {
    const DrawingState& state = drawingState();
    ElementFont font{"arial", kDefaultFontSize, false, false, false, false, kBlack};
    ThumbnailRule thumbnail;
    if (state.blnThumbnail) {
        thumbnail = {true, state.blnThumbnailBold ? scaledSize(kDefaultFontSize) : 3.0f, true};
    }
    applyElementFont(target, font, thumbnail);
}

void ApplyTitleFont(DrawingTarget& target) { ApplyTitleFont(target, workingChart()); }

void ApplyTitleFont(DrawingTarget& target, const WorkingChart& c) {
    const bool bold = drawingState().blnThumbnailBold;
    applyElementFont(
        target,
        fontOf(c.TitleFName, c.TitleFSize, c.TitleFBold, c.TitleFItalic, c.TitleFUnder, c.TitleFStrike, c.TitleCol),
        {true, bold ? 16.0f : 8.0f, bold});
}

void ApplyVerticalAxisTitleFont(DrawingTarget& target) { ApplyVerticalAxisTitleFont(target, workingChart()); }

void ApplyVerticalAxisTitleFont(DrawingTarget& target, const WorkingChart& c) {
    applyElementFont(target, fontOf(c.VAxisFName, c.VAxisFSize, c.VAxisFBold, c.VAxisFItalic, c.VAxisFUnder,
                                    c.VAxisFStrike, c.VAxisCol));
}

void ApplyHorizontalAxisTitleFont(DrawingTarget& target) { ApplyHorizontalAxisTitleFont(target, workingChart()); }

void ApplyHorizontalAxisTitleFont(DrawingTarget& target, const WorkingChart& c) {
    applyElementFont(target, fontOf(c.HAxisFName, c.HAxisFSize, c.HAxisFBold, c.HAxisFItalic, c.HAxisFUnder,
                                    c.HAxisFStrike, c.HAxisCol));
}

void ApplyAxisLabelFont(DrawingTarget& target) { ApplyAxisLabelFont(target, workingChart()); }

void ApplyAxisLabelFont(DrawingTarget& target, const WorkingChart& c) {
    applyElementFont(
        target, fontOf(c.HAxLFName, c.HAxlFSize, c.HAxlFBold, c.HAxlFItalic, c.HAxlFUnder, c.HAxlFStrike, c.HAxLCol),
        {true, drawingState().blnThumbnailBold ? 12.0f : 6.5f, false});
}

void ApplyScaleFont(DrawingTarget& target) { ApplyScaleFont(target, workingChart()); }

void ApplyScaleFont(DrawingTarget& target, const WorkingChart& c) {
    applyElementFont(
        target,
        fontOf(c.LAxisFName, c.LAxisFSize, c.LAxisFBold, c.LAxisFItalic, c.LAxisFUnder, c.LAxisFStrike, c.LAxisCol),
        {true, drawingState().blnThumbnailBold ? 13.0f : 6.5f, false});
}

void ApplyStatsFont(DrawingTarget& target) {
    const WorkingChart& c = workingChart();
    applyElementFont(target, fontOf(c.StatsFName, c.StatsFSize, c.StatsFBold, c.StatsFItalic, c.StatsFUnder,
                                    c.StatsFStrike, c.StatsCol));
}

void ApplyGraphTextFont(DrawingTarget& target) {
    const WorkingChart& c = workingChart();
    applyElementFont(target, fontOf(c.GTextFName, c.GTextFSize, c.GTextFBold, c.GTextFItalic, c.GTextFUnder,
                                    c.GTextFStrike, c.GTextCol));
}

void ApplyReferenceFont(DrawingTarget& target) {
    const WorkingChart& c = workingChart();
    applyElementFont(target, fontOf(c.ReferenceFName, c.ReferenceFSize, c.ReferenceFBold, c.ReferenceFItalic,
                                    c.ReferenceFUnder, c.ReferenceFStrike, c.lngRefLineColour(1, 1)));
}

void ApplyGraphTextItemFont(DrawingTarget& target, Integer n) {
    const WorkingChart& c = workingChart();
    if (n < 1 || n > 50) {
        ResumeNext().step([&] { target.SetFontBold(drawingState().blnBold != 0); });
        return;
    }
    applyElementFont(target, GraphTextItemFont(c, n));
}

ElementFont GraphTextItemFont(const WorkingChart& c, Integer n) {
    return {c.GraphTextIndividual_FName[n],   c.GraphTextIndividual_FSize[n],  c.GraphTextIndividual_FBold[n],
            c.GraphTextIndividual_FItalic[n], c.GraphTextIndividual_FUnder[n], c.GraphTextIndividual_FStrike[n],
            c.GraphTextIndividual_Col[n]};
}

void SetGraphTextItemFont(WorkingChart& c, Integer n, const ElementFont& font) {
    c.GraphTextIndividual_FName[n] = font.name;
    c.GraphTextIndividual_FSize[n] = font.size;
    c.GraphTextIndividual_FBold[n] = font.bold;
    c.GraphTextIndividual_FItalic[n] = font.italic;
    c.GraphTextIndividual_FUnder[n] = font.underline;
    c.GraphTextIndividual_FStrike[n] = font.strikethrough;
    c.GraphTextIndividual_Col[n] = font.colour;
}

ElementFont GeneralGraphTextFont(const WorkingChart& c) {
    return {c.GTextFName,       c.GTextFSize,        c.GTextFBold != 0, c.GTextFItalic != 0,
            c.GTextFUnder != 0, c.GTextFStrike != 0, c.GTextCol};
}

// ---- Font steps of a drawing ------------------------------------------------------------------

ChartTextMeasures& chartTextMeasures() { return theMeasures; }

void StartDefaultFont(DrawingTarget& target) {
    DrawingState& state = drawingState();
    if (state.blnPrinting != 0) state.blnPrinting = kTrue;
    if (!state.printing()) {
        state.blnBold = readIntegerSetting("Graphs", "DisplayBold", "0");
        if (state.blnThumbnail) state.blnBold = toFlag(state.blnThumbnailBold);
    }
    ApplyDefaultFont(target);
    ChartGeometry& g = chartGeometry();
    g.intHalfCharWidth = CInt(Int(target.TextWidth("?") / 2.0 + 0.5));
    g.intHalfCharHeight = CInt(Int(target.TextHeight("?") / 2.0 + 0.5));
    g.sngHalfCharWidth = g.intHalfCharWidth;
    g.sngHalfCharSize = std::max(g.intHalfCharHeight, g.intHalfCharWidth);
}

void StartFileStatsFont(DrawingTarget& printer) {
    printer.SetFontSize(scaledSize(6));
    printer.SetFontBold(false);
    theMeasures.intFileStatsLineHeight = CInt(printer.TextHeight("Xg"));
}

void FitThumbnailTitleFont(DrawingTarget& target, const std::string& title) {
    theMeasures.intThumbnailTitleLineHeight = 0;
    if (CDbl(ReadSetting("ThumbnailCharts", "ShowFullTitle", "-1")) == 0) return;
    FitFontSizeToWidth(target, title, target.ScaleWidth() - 2, 6);
    theMeasures.intThumbnailTitleLineHeight = CInt(target.TextHeight("Xg"));
}

void StartChartPartFonts(DrawingTarget& target, const FontStepRunner& run) {
    const WorkingChart& chart = workingChart();
    const DrawingState& state = drawingState();
    const MultiChartsShowView& view = multiChartsShow();
    ChartTextMeasures& m = theMeasures;
    const auto each = [&](const char* location, const std::function<void()>& step) {
        if (run) {
            run(location, step);
        } else {
            step();
        }
    };

    each("DGE Start Fonts (vaxis)1", [&] { ApplyVerticalAxisTitleFont(target); });
    each("DGE Start Fonts (vaxis)s", [&] { CreateRotatedFont(target); });
    each("DGE Start Fonts (vaxis)2", [&] {
        const std::string& vaxis = chart.VAxis.at(chart.GType);
        m.intVAxisTitleWidth = CInt(target.TextWidth(vaxis));
        m.intVAxisTitleHeight = CInt(target.TextHeight(vaxis));
    });
    each("DGE Start Fonts (vaxis)3", [&] {
        if (coreState().lngErrorCode == 0) {
            Long released = 0;
            SelectDeviceFont(target, released);
        }
    });
    if (state.blnThumbnail || (view.blnInUse && view.IsChartPositionSelected(1))) {
        m.intVAxisTitleWidth = 0;
        m.intVAxisTitleHeight = 0;
    }

    each("DGE Start Fonts (haxis)", [&] {
        ApplyHorizontalAxisTitleFont(target);
        m.intHAxisTitleWidth = CInt(target.TextWidth(chart.HAxisTitle));
        m.intHAxisTitleHeight = CInt(target.TextHeight(chart.HAxisTitle));
    });
    if (state.blnThumbnail || (view.blnInUse && view.IsChartPositionSelected(4))) {
        m.intHAxisTitleWidth = 0;
        m.intHAxisTitleHeight = 0;
    }
    each("DGE Start Fonts (stats)", [&] {
        ApplyStatsFont(target);
        m.intStatsCharWidth = CInt(target.TextWidth("M"));
        m.intStatsLineHeight = CInt(target.TextHeight("Mg"));
    });
    each("DGE Start Fonts (gtext)", [&] {
        ApplyGraphTextFont(target);
        m.intGTextCharWidth = CInt(target.TextWidth("M"));
        m.intGTextLineHeight = CInt(target.TextHeight("Mg"));
    });
}

}  // namespace vg
