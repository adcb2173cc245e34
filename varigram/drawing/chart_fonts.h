// The fonts of a chart's texts: one setter per text element puts the chart's font for it onto
// the target, scaled by the overall font setting, the several-charts factor and the minimum
// picture font size; thumbnails use fixed sizes. And the font steps of a drawing that measure the
// elements for the layout.
#pragma once

#include <functional>
#include <string>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// The font of one text element as the chart keeps it, and as the font dialog edits it.
struct ElementFont {
    std::string name;
    Single size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    Long colour = 0;
};

// Graph text n's own font (1 to 50), and the chart's general graph text font that a new text takes.
ElementFont GraphTextItemFont(const WorkingChart& chart, Integer n);
void SetGraphTextItemFont(WorkingChart& chart, Integer n, const ElementFont& font);
ElementFont GeneralGraphTextFont(const WorkingChart& chart);

// The setting Graphs / "OverallFontScaleFactorPercentage" (default "100") divided by 100; a text
// that is not a number raises error 13.
Single GetFontScaleFactor();

// The size to use for a font of the given size: raised to Jpeg / "MinFontSize" (default "7")
// for web pictures, and to the several-charts view's minimum when it asks for one.
Single GetMinFontSize(Single size);

// Sets the target's font size to the largest of startSize, startSize - 0.5, ... (above 0) at
// which the text is no wider than width; below 0 the start is the target's current size.
void FitFontSizeToWidth(DrawingTarget& target, const std::string& text, Single width, Single startSize);

// The font setters, with the working chart's fonts unless a chart is given. A property write
// that the target refuses is skipped and the next is made.
void ApplyDefaultFont(DrawingTarget& target);
void ApplyTitleFont(DrawingTarget& target);
void ApplyTitleFont(DrawingTarget& target, const WorkingChart& chart);
void ApplyVerticalAxisTitleFont(DrawingTarget& target);
void ApplyVerticalAxisTitleFont(DrawingTarget& target, const WorkingChart& chart);
void ApplyHorizontalAxisTitleFont(DrawingTarget& target);
void ApplyHorizontalAxisTitleFont(DrawingTarget& target, const WorkingChart& chart);
void ApplyAxisLabelFont(DrawingTarget& target);
void ApplyAxisLabelFont(DrawingTarget& target, const WorkingChart& chart);
void ApplyScaleFont(DrawingTarget& target);
void ApplyScaleFont(DrawingTarget& target, const WorkingChart& chart);
void ApplyStatsFont(DrawingTarget& target);
void ApplyGraphTextFont(DrawingTarget& target);
void ApplyReferenceFont(DrawingTarget& target);
// Graph text n (1 to 50) with its own font; outside 1 to 50 only the bold flag is set.
void ApplyGraphTextItemFont(DrawingTarget& target, Integer n);

// What the font steps measure for the layout, in the target's scale units.
struct ChartTextMeasures {
    Integer intVAxisTitleWidth = 0, intVAxisTitleHeight = 0;
    Integer intHAxisTitleWidth = 0, intHAxisTitleHeight = 0;
    Integer intStatsCharWidth = 0, intStatsLineHeight = 0;
    Integer intGTextCharWidth = 0, intGTextLineHeight = 0;
    Integer intFileStatsLineHeight = 0;
    Integer intThumbnailTitleLineHeight = 0;
};
ChartTextMeasures& chartTextMeasures();

// "DGE Start Fonts (default)": the bold flag for the drawing, the default font, and the half
// character units of the chart geometry.
void StartDefaultFont(DrawingTarget& target);
// "DGE Start Fonts (filestat)": the file statistics line's font on the printer and its height.
void StartFileStatsFont(DrawingTarget& printer);
// The thumbnail's title fitted to the target's width, and its line height.
void FitThumbnailTitleFont(DrawingTarget& target, const std::string& title);
// Runs one font step under its location text; a step that fails must not keep the next ones
// from running.
using FontStepRunner = std::function<void(const char* location, const std::function<void()>& step)>;
// The fonts of one chart part (GType), step by step: the vertical axis title (measured in the
// turned font, which is put back), the horizontal axis title, the statistics and the graph
// texts. Without a runner the steps run one after the other.
void StartChartPartFonts(DrawingTarget& target, const FontStepRunner& run = {});

}  // namespace vg
