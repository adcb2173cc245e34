// The colours and fonts dialog without its window: the working copy of the chart's colours and
// fonts (a scheme), the sixteen features it shows, the colour of the statistics and the OK.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "varigram/dialogs/logic/dialog_frame.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/model/working_chart.h"

namespace vg {

// One text font as the chart keeps it: the style switches are -1 (on) or 0 (off).
struct SchemeFont {
    std::string name;
    Single size = 0;
    Integer bold = 0;
    Integer italic = 0;
    Integer underline = 0;
    Integer strikethrough = 0;
    bool operator==(const SchemeFont&) const = default;
};

// The colours (red + 256 green + 65536 blue) and fonts that the dialog edits, in the order of the
// working copy; each mirrors the chart's field of the same name. The reference-line colour is
// that of reference line 1, segment 1. The tolerance colour and the reference-line font are not
// part of a scheme.
struct ColourScheme {
    Long TitleCol = 0;
    Long VAxisCol = 0;
    Long HAxisCol = 0;
    Long LAxisCol = 0;
    Long HAxLCol = 0;
    Long AxesCol = 0;
    Long LineCol = 0;
    Long UclCol = 0;
    Long LclCol = 0;
    Long MxCol = 0;
    Long SymbCol = 0;
    Long DPCol = 0;
    Long GridCol = 0;
    SchemeFont Title, VAxis, LAxis, HAxis, HAxL, Stats, GText;
    Long RefLineCol = 0;
    Long StatsCol = 0;
    Integer StatsUseCol = 0;  // -1: the statistics have StatsCol; 0: each the colour of its line
    Integer TitleBox = 0;
    Long GTextCol = 0;
    bool operator==(const ColourScheme&) const = default;
};

ColourScheme ColourSchemeOf(const WorkingChart& chart);
// Writes every colour and font of the scheme into the chart.
void PutColourScheme(const ColourScheme& scheme, WorkingChart& chart);
// The scheme of a new chart.
ColourScheme DefaultColourScheme();

// ---- Features ---------------------------------------------------------------------

// The features in the order of the dialog's list.
enum ColourFeature : int {
    kFeatureTitle,
    kFeatureVerticalAxisName,
    kFeatureHorizontalAxisName,
    kFeatureScale,
    kFeatureLabels,
    kFeatureAxes,
    kFeatureGraphLine,
    kFeatureUcl,
    kFeatureLcl,
    kFeatureMean,
    kFeatureSymbols,
    kFeatureDotPlot,
    kFeatureGrid,
    kFeatureReferenceLines,
    kFeatureStatistics,
    kFeatureGraphText,
    kFeatureCount
};

// The feature's text in the list ("Title", "Vertical Axis Name", ...).
const char* FeatureListText(int feature);
// A text feature has a font and a colour, chosen in the font chooser; the others only a colour.
bool IsTextFeature(int feature);

// The feature's colour in the scheme (the statistics: StatsCol).
Long FeatureColour(const ColourScheme& scheme, int feature);
void SetFeatureColour(ColourScheme& scheme, int feature, Long colour);

// The sizes the font chooser offers: 10 to 26 points when the title is the feature selected in
// the list, 6 to 16 for every other.
struct FontSizeLimits {
    int smallest = 0;
    int largest = 0;
};
FontSizeLimits FontSizeLimitsFor(int selectedFeature);

// The font chooser's start for a text feature but the statistics, and its choice taken back
// into the scheme.
ElementFont FeatureFontChoice(const ColourScheme& scheme, int feature);
void TakeFeatureFontChoice(ColourScheme& scheme, int feature, const ElementFont& chosen);

// ---- Statistics -------------------------------------------------------------------

// The three statistics lines: the upper limit, the mean and the lower limit. Label i of the six
// statistics labels stands for line i, less 3 above 2 (the values beside the names).
enum StatisticsLine : int { kStatsUcl, kStatsMean, kStatsLcl };
inline constexpr int StatisticsLineOfLabel(int label) { return label > 2 ? label - 3 : label; }

// The colour the statistics of the line are drawn in: StatsCol when they have a colour of their
// own, else the line's colour. The font chooser offers it.
Long StatisticsColour(const ColourScheme& scheme, int line);
// The statistics font and the colour offered for the line, for the font chooser.
ElementFont StatisticsFontChoice(const ColourScheme& scheme, int line);
// Takes the statistics font; the colour becomes the statistics' own when it differs from the one
// offered or the statistics already had one, so that keeping the line's colour changes only the
// font. True when the statistics have a colour of their own afterwards.
bool TakeStatisticsFontChoice(ColourScheme& scheme, int line, const ElementFont& chosen);

// ---- OK ---------------------------------------------------------------------------

// OK: one undo step "Colour & Fonts", then the scheme written into the chart, which is marked
// changed and redrawn; the redraw request of the dialog's opener is left as it was. After
// Restore (restored), the tolerance colour and the reference-line font take their defaults as
// well. Cancelled, with nothing written, while the data are locked.
DialogOk ColoursOk(const ColourScheme& scheme, bool restored);

}  // namespace vg
