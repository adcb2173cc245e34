/*
 * Reads and changes the symbol, colour, font or question flag of what lies under a context menu's
 * click. The click's region picks the target: the legend leads to an entry of the superimposed
 * view, the data regions to a point, and the text regions to variables of the working chart,
 * reached through pointers. Changes to the working chart are made while a ChartCommand is open,
 * and NothingChanged is called on it when nothing was stored. Its block closes before
 * EndChartWindowCommand runs. Changes to the legend open no command and ask for the redraw
 * themselves.
 */
#include "varigram/chartwindow/logic/appearance_commands.h"

#include <cstdlib>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/strings.h"
#include "varigram/addons/call/symbols_significance.h"
#include "varigram/commands/chart_command.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/plotted_values.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/point_values.h"
#include "varigram/model/working_chart.h"
#include "varigram/panels/logic/statistics_menu.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

// The two chart types for which a question flag is kept in three arrays instead of one; see
// storeQuestionFlag.
constexpr Integer kPChart = -4;
constexpr Integer kUChart = -5;

// The point under the click in either chart part.
Integer pointAt(const ContextMenuPlace& place) {
    // A symbol under the click wins in whichever part it lies. The region's own part counts only
    // when no symbol is hit. The result is -1 when no point can be taken.
    return FindPointInEitherPart(place.x, place.y, ChartPartOfRegion(place.region)).point;
}

// The superimposed chart under the click, -1 for none.
Integer superimposedAt(const ContextMenuPlace& place) { return FindSuperimposedChartAt(place.x, place.y); }

// The chart's colour variable of an element; null for an element without one.
Long* elementColour(WorkingChart& c, Integer region) {
    // The pointer leads into the working chart, so a write through it changes the chart at once.
    // The upper and lower regions share one variable, so a colour chosen for one scale also
    // changes the other.
    switch (region) {
        case kRegionTitle: return &c.TitleCol;
        case kRegionAxisLabels: return &c.HAxLCol;
        case kRegionHAxisTitle: return &c.HAxisCol;
        case kRegionStatsText: return &c.StatsCol;
        case kRegionUpperVAxisTitle:
        case kRegionLowerVAxisTitle: return &c.VAxisCol;
        case kRegionUpperScale:
        case kRegionLowerScale: return &c.LAxisCol;
        case kRegionUpperDotPlot:
        case kRegionLowerDotPlot: return &c.DPCol;
        default: return nullptr;
    }
}

// The six font variables and the colour of a text element.
struct FontVariables {
    std::string* name;
    Single* size;
    Integer *bold, *italic, *underline, *strikethrough;
    Long* colour;
};

std::optional<FontVariables> fontVariables(WorkingChart& c, Integer region) {
    // Covers the regions of elementColour except the dot plots, which have a colour but no font.
    // The pointers lead into c and are valid only as long as it is.
    switch (region) {
        case kRegionTitle:
            return FontVariables{&c.TitleFName,  &c.TitleFSize,   &c.TitleFBold, &c.TitleFItalic,
                                 &c.TitleFUnder, &c.TitleFStrike, &c.TitleCol};
        case kRegionAxisLabels:
            return FontVariables{&c.HAxLFName,  &c.HAxlFSize,   &c.HAxlFBold, &c.HAxlFItalic,
                                 &c.HAxlFUnder, &c.HAxlFStrike, &c.HAxLCol};
        case kRegionHAxisTitle:
            return FontVariables{&c.HAxisFName,  &c.HAxisFSize,   &c.HAxisFBold, &c.HAxisFItalic,
                                 &c.HAxisFUnder, &c.HAxisFStrike, &c.HAxisCol};
        case kRegionStatsText:
            return FontVariables{&c.StatsFName,  &c.StatsFSize,   &c.StatsFBold, &c.StatsFItalic,
                                 &c.StatsFUnder, &c.StatsFStrike, &c.StatsCol};
        case kRegionUpperVAxisTitle:
        case kRegionLowerVAxisTitle:
            return FontVariables{&c.VAxisFName,  &c.VAxisFSize,   &c.VAxisFBold, &c.VAxisFItalic,
                                 &c.VAxisFUnder, &c.VAxisFStrike, &c.VAxisCol};
        case kRegionUpperScale:
        case kRegionLowerScale:
            return FontVariables{&c.LAxisFName,  &c.LAxisFSize,   &c.LAxisFBold, &c.LAxisFItalic,
                                 &c.LAxisFUnder, &c.LAxisFStrike, &c.LAxisCol};
        default: return std::nullopt;
    }
}

// For the paths where no chart command brings the redraw: changes to the legend and a refused
// question.
void redrawAndEnd() {
    windows().view.Redraw();
    EndChartWindowCommand();
}

// The value's flag in the arrays that hold it: the plotted values', and for p and u charts
// also the ranges' and the proportions'.
void storeQuestionFlag(WorkingChart& c, Integer point, Integer flag, bool subgroupValue) {
    c.XDataI.at(point) = flag;
    // A sub-group value is flagged in XDataI alone, since point is then a position among the
    // sub-group values and not the number of a plotted point.
    if (!subgroupValue && (c.CType == kPChart || c.CType == kUChart)) {
        c.RDataI.at(point) = flag;
        c.PGVI.at(point) = flag;
    }
}

}  // namespace

void SetSymbolAt(const ContextMenuPlace& place, Integer code) {
    if (place.region == kRegionLegend) {
        const Integer chart = superimposedAt(place);
        SuperimposeChartsView& view = superimposeCharts();
        if (chart < 0 || !view.intSymbolForAll.contains(chart)) return;
        // On the legend the symbol belongs to the whole superimposed chart, not to one point, and
        // is kept in the view's state.
        view.intSymbolForAll[chart] = code;
        redrawAndEnd();
        return;
    }
    CheckSymbolsSetByAddOn(true);
    const Integer point = pointAt(place);
    // Checked before the command is opened, so a click that finds no point leaves no undo step.
    if (point >= 0 && workingChart().Symbol.contains(point)) {
        ChartCommand command({.description = "Symbol", .undoKind = kUndoSymbols, .update = WindowUpdate::redrawOnly});
        workingChart().Symbol[point] = code;
    }
    EndChartWindowCommand();
}

Long ClassicPaletteColour(Integer number) {
    static constexpr int kChannels[16][3] = {{0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
                                             {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
                                             {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                                             {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    // The mask keeps the index inside the table for whatever number is passed: 16 gives entry 0
    // and -1 gives entry 15. The channels stand in the order red, green, blue, so 12 is {255, 0,
    // 0}, light red.
    const int(&c)[3] = kChannels[number & 15];
    return RGB(c[0], c[1], c[2]);
}

std::optional<Long> CurrentColourAt(const ContextMenuPlace& place) {
    WorkingChart& c = workingChart();
    if (place.region == kRegionUpperData || place.region == kRegionLowerData) {
        const Integer point = pointAt(place);
        if (!c.PointColour.contains(point)) return std::nullopt;
        // A negative entry means that the point has no colour of its own and is shown in the
        // chart's symbol colour. With an entry of -1 and a SymbCol of 255 the picker starts from
        // 255.
        return c.PointColour[point] >= 0 ? c.PointColour[point] : c.SymbCol;
    }
    if (place.region == kRegionLegend) {
        const Integer chart = superimposedAt(place);
        const SuperimposeChartsView& view = superimposeCharts();
        if (chart < 0 || !view.lngLineColours.contains(chart)) return std::nullopt;
        return view.lngLineColours[chart];
    }
    if (Long* colour = elementColour(c, place.region)) return *colour;
    return std::nullopt;
}

void ApplyPaletteColourAt(const ContextMenuPlace& place, Integer number) {
    const Long colour = ClassicPaletteColour(number);
    // The line colours belong to the superimposed view and not to the working chart, so this path
    // opens no chart command.
    if (place.region == kRegionLegend) {
        const Integer chart = superimposedAt(place);
        SuperimposeChartsView& view = superimposeCharts();
        if (chart >= 0 && view.lngLineColours.contains(chart)) view.lngLineColours[chart] = colour;
        redrawAndEnd();
        return;
    }
    {
        ChartCommand command({.description = "Colours (in graph)",
                              .undoKind = kUndoColoursAndFonts,
                              .update = WindowUpdate::redrawOnly});
        WorkingChart& c = workingChart();
        if (place.region == kRegionUpperData || place.region == kRegionLowerData) {
            const Integer point = pointAt(place);
            if (c.PointColour.contains(point)) {
                c.PointColour[point] = colour;
            } else {
                command.NothingChanged();
            }
        } else if (Long* variable = elementColour(c, place.region)) {
            *variable = colour;
            // The statistics text follows the lines' colour until this flag is set, so storing the
            // colour alone would not show it.
            if (place.region == kRegionStatsText) c.StatsUseCol = kTrue;
        } else {
            command.NothingChanged();
        }
    }
    EndChartWindowCommand();
}

std::optional<ElementFont> ElementFontOf(Integer region) {
    const std::optional<FontVariables> v = fontVariables(workingChart(), region);
    if (!v) return std::nullopt;
    // The chart keeps the styles as Integer flags; a value other than 0 counts as set.
    // ApplyElementFont turns them back with toFlag.
    return ElementFont{*v->name,  *v->size, *v->bold != 0, *v->italic != 0, *v->underline != 0, *v->strikethrough != 0,
                       *v->colour};
}

FontSizeRange FontSizeRangeOf(Integer region) {
    // ApplyElementFont stores the size it is given without comparing it with this range, so the
    // dialog has to keep to the limits.
    return region == kRegionTitle ? FontSizeRange{10, 26} : FontSizeRange{6, 16};
}

void ApplyElementFont(Integer region, const ElementFont& font) {
    {
        ChartCommand command(
            {.description = "Font (in graph)", .undoKind = kUndoColoursAndFonts, .update = WindowUpdate::redrawOnly});
        WorkingChart& c = workingChart();
        const std::optional<FontVariables> v = fontVariables(c, region);
        if (!v) {
            command.NothingChanged();
        } else {
            *v->name = font.name;
            *v->size = font.size;
            *v->bold = toFlag(font.bold);
            *v->italic = toFlag(font.italic);
            *v->underline = toFlag(font.underline);
            *v->strikethrough = toFlag(font.strikethrough);
            // The dialog shows StatsCol even while the text follows the lines, so getting the same
            // colour back must not switch the text to it. With StatsCol 0 and StatsUseCol 0, an
            // answer of 0 changes neither, while an answer of 255 stores 255 and sets the flag.
            if (region != kRegionStatsText) {
                *v->colour = font.colour;
            } else if (font.colour != c.StatsCol || c.StatsUseCol != 0) {
                c.StatsCol = font.colour;
                c.StatsUseCol = kTrue;
            }
        }
    }
    EndChartWindowCommand();
}

void SwitchStatisticsColour() {
    {
        ChartCommand command(
            {.description = "Stats Colour", .undoKind = kUndoColoursAndFonts, .update = WindowUpdate::redrawOnly});
        WorkingChart& c = workingChart();
        // Only the flag turns over. StatsCol keeps its value, so switching back brings the earlier
        // colour again.
        c.StatsUseCol = toFlag(c.StatsUseCol == 0);
    }
    EndChartWindowCommand();
}

bool QuestionValue(Integer point, bool subgroupValue) {
    WorkingChart& c = workingChart();
    // 0 stands for no value to question. A sub-group value has its status read straight from its
    // flag, a plotted one through HasPlottedValue.
    const Integer status =
        subgroupValue ? (c.XDataI.contains(point) ? c.XDataI[point] : 0) : HasPlottedValue(point, c.GType, false, 0, 0);
    // The splits are checked before the change as well, so that a failure after it can be put down
    // to this value. A chart that fails already is left as it is, without a message.
    if (!CheckSplits() || status == 0 || !c.XDataI.contains(point)) {
        EndChartWindowCommand();
        return false;
    }
    bool changed = true;
    {
        ChartCommand command({.description = "? (in graph)",
                              .undoKind = kUndoWholeChartWithoutComments,
                              .update = WindowUpdate::redrawOnly});
        // The flags as they stand, to put back exactly when the question is refused.
        const Integer before = c.XDataI[point];
        const Integer rangeBefore = c.RDataI.contains(point) ? c.RDataI[point] : 0;
        const Integer proportionBefore = c.PGVI.contains(point) ? c.PGVI[point] : 0;
        // kTrue becomes 1 and another status becomes kTrue, so a second call brings the value
        // back. The flag is stored before the check because CheckSplits takes no argument and
        // judges the chart as it stands.
        storeQuestionFlag(c, point, status == kTrue ? 1 : kTrue, subgroupValue);
        if (!CheckSplits()) {
            ShowMessageBox("You are unable to '?' this value due to lack of data.", kBoxExclamation);
            c.XDataI[point] = before;
            // The same condition as in storeQuestionFlag; the two must stay alike, or a refused
            // change would leave some arrays altered.
            if (!subgroupValue && (c.CType == kPChart || c.CType == kUChart)) {
                c.RDataI.at(point) = rangeBefore;
                c.PGVI.at(point) = proportionBefore;
            }
            command.NothingChanged();
            changed = false;
        } else {
            // Derived values are worked out again only once the change is accepted. For a
            // sub-group value, the position is first turned into the number of its sub-group.
            DerivePointValues(c, subgroupValue ? SubgroupOfPosition(point) : point);
        }
    }
    // The command has closed by now. A refused one was marked as unchanged, so the redraw is asked
    // for here; an accepted one has its own redraw.
    if (!changed)
        redrawAndEnd();
    else
        EndChartWindowCommand();
    return changed;
}

}  // namespace vg
