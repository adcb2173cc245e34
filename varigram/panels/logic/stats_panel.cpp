/*
 * Draws the statistics under a chart part as up to three tables that start at the same height:
 * limits at the left, then capability or station results beside them. Each table is filled, laid
 * out by LayOutTable and drawn, and its texts are added to one shared result. The limits come
 * first because their right edge sets panelOffset, where the other tables begin. The left edge of
 * the table beside them is stored in the chart geometry at the end.
 */
#include "varigram/panels/logic/stats_panel.h"

#include <cctype>
#include <string>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/model/chart_services.h"
#include "varigram/model/reference_lines.h"
#include "varigram/model/working_chart.h"
#include "varigram/panels/logic/capability_table.h"
#include "varigram/panels/logic/limits_table.h"
#include "varigram/panels/logic/panel_context.h"
#include "varigram/panels/logic/station_table.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

inline constexpr Long kStationRed = RGBColour(255, 0, 0);
inline constexpr Long kStationGreen = RGBColour(0, 255, 0);

// Bits 1 and 2 are the two at-bottom choices of the Statistics menu; every part other than 0 uses
// the second.
bool partFlagSet(const WorkingChart& c, Integer part) { return (c.intShowStats & (part == 0 ? 1 : 2)) != 0; }

// The room for one of two tables side by side: width 400 with a margin unit of 5 leaves 180. The
// -1 stands for no fitting.
Single halfRoom(Single width, Single marginUnit) { return width <= 0 ? -1 : width / 2 - 4 * marginUnit; }

// The capability note is one line under the table: with fitting on, a note wider than the room
// from its start to the width is written in a font made small enough, and the font is then
// set back for what follows.
void drawCapabilityNote(DrawingTarget& target, const PlacedText& note, Single width, Integer fitting) {
    ResumeNext steps;
    Single size = 0;
    steps.step([&] { size = target.FontSize(); });
    // The note starts at the table's left edge, not at 0, so with x = 220 in a width of 500 it has
    // 280.
    const Single room = width - static_cast<Single>(note.x);
    if (width > 0 && fitting != kFitNone && room > 0 && target.TextWidth(note.text) > room)
        steps.step([&] { FitFontSizeToWidth(target, note.text, room, -1); });
    DrawPlacedTexts(target, {note});
    // A size still 0 means that none was read, so there is nothing to set back.
    if (size > 0) steps.step([&] { target.SetFontSize(size); });
}

// The settings that all three tables share; each caller adds its own rows, columns, room and
// colours before the layout.
TableShape baseShape(const WorkingChart& c, Integer top, const StatsPanelMeasures& m, Integer fitting) {
    TableShape shape;
    shape.top = top;
    shape.lineHeight = m.lineHeight;
    shape.marginUnit = m.marginUnit;
    shape.fitting = fitting;
    shape.italic = c.StatsFItalic != 0;
    shape.invertItalicOfColumnOne = c.ManualLim != 0;
    return shape;
}

void keep(StatsPanelResult& result, const TableLayout& layout) {
    result.texts.insert(result.texts.end(), layout.texts.begin(), layout.texts.end());
}

void drawLimits(DrawingTarget& target, WorkingChart& c, const PanelContext& ctx, Integer top, Single width,
                const StatsPanelMeasures& m, Integer fitting, StatsPanelResult& result) {
    result.limits = StatsTable(static_cast<Integer>(c.SplitP + c.intNumberTolerancePairs1Based + 2));
    FillLimitsTable(result.limits, c, ctx);

    TableShape shape = baseShape(c, top, m, fitting);
    shape.lastRow = 3;
    shape.firstColumn = ctx.firstSplit;
    shape.lastColumn = ctx.lastSplit;
    shape.availableWidth = width <= 0 ? -1 : width;
    // The limits are laid out before CapabilityPanelWanted is asked, so whether to leave half the
    // width free is decided here by a separate test. A change to when the capability panel appears
    // has to be weighed in both places.
    const bool capabilityBeside =
        IsCapabilityAllowed(c) && HasTolerancesOrTarget(c) && ctx.part == 0 && (c.intShowStats & 16) != 0;
    if (width > 0 && (capabilityBeside || IsFenmoorAutoChart())) shape.availableWidth = halfRoom(width, m.marginUnit);
    shape.rowsLeftOut = LimitsRowsLeftOut(c, ctx);
    shape.colour = [&c](Integer row, Integer) { return LimitsRowColour(c, row); };

    result.limitsLayout = LayOutTable(target, result.limits, shape);
    DrawPlacedTexts(target, result.limitsLayout.texts);
    keep(result, result.limitsLayout);
    result.limitsDrawn = true;

    // A right edge of 180 and a margin unit of 5 put the next table at 220. On a station chart 500
    // wide it moves on to 250, the middle. Without a limits table the offset stays 0 and the next
    // table starts from the left.
    result.panelOffset = static_cast<Single>(result.limitsLayout.rightEdge + 8 * m.marginUnit);
    if (IsFenmoorAutoChart() && width / 2 > result.panelOffset) result.panelOffset = width / 2;
}

void drawCapability(DrawingTarget& target, WorkingChart& c, const PanelContext& ctx, Integer top, Single width,
                    const StatsPanelMeasures& m, Integer fitting, StatsPanelResult& result) {
    // Returning here leaves capabilityPanelLeft at -1, which tells the drawing that there is no
    // panel.
    if (!CapabilityPanelWanted(c, ctx)) return;
    CapabilityTable table = BuildCapabilityTable(c, ctx);
    result.capability = table.cells;

    TableShape shape = baseShape(c, top, m, fitting);
    shape.lastRow = table.lastRow;
    shape.firstColumn = table.firstColumn;
    shape.lastColumn = table.lastColumn;
    shape.availableWidth = halfRoom(width, m.marginUnit);
    shape.offset = result.panelOffset;
    // The function holds references to the local table and the chart, so this shape must not
    // outlive the call.
    shape.colour = [&c, &table](Integer row, Integer column) { return CapabilityTextColour(c, table, row, column); };

    result.capabilityLayout = LayOutTable(target, table.cells, shape);
    TableLayout& layout = result.capabilityLayout;
    DrawPlacedTexts(target, layout.texts);
    // The note is added only after the table's texts are drawn, so it is not drawn twice, and it
    // is drawn apart because it may need a smaller font. Being in the layout, it still reaches the
    // result through keep.
    if (!c.blnTargetWithin) {
        layout.texts.push_back({layout.x[0], layout.nextY, CapabilityNote(c), kCapabilityPurple, shape.italic});
        drawCapabilityNote(target, layout.texts.back(), width, fitting);
    }
    keep(result, layout);
    result.capabilityDrawn = true;
    result.capabilityPanelLeft = static_cast<Single>(layout.x[0] - 2 * m.marginUnit);
}

void drawStation(DrawingTarget& target, const WorkingChart& c, Integer top, Single width, const StatsPanelMeasures& m,
                 Integer fitting, StatsPanelResult& result) {
    const std::vector<StationRow> rows = SplitStationResponseText(DrawStationResponseChart());
    StatsTable& table = result.station;
    for (Integer r = 0; r < 8; ++r) {
        table(r, 0) = rows[static_cast<std::size_t>(r)].caption;
        table(r, 1) = rows[static_cast<std::size_t>(r)].value;
        table(r, 2) = rows[static_cast<std::size_t>(r)].colourWord;
    }
    TableShape shape = baseShape(c, top, m, fitting);
    shape.lastRow = 7;
    // The colour words in column 2 are outside the columns asked for; they are there only for the
    // colour function to read.
    shape.firstColumn = shape.lastColumn = 1;
    shape.availableWidth = halfRoom(width, m.marginUnit);
    shape.offset = result.panelOffset;
    // Undoes what baseShape took from ManualLim: column 1 holds station percentages here, not
    // limits.
    shape.invertItalicOfColumnOne = false;
    shape.colour = [&c, &table](Integer row, Integer) {
        std::string word = table(row, 2);
        for (char& ch : word) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (word == "red") return kStationRed;
        // Any other word, such as the empty one of a category that met its target, gives the
        // normal statistics colour.
        return word == "green" ? kStationGreen : c.StatsCol;
    };
    result.stationLayout = LayOutTable(target, table, shape);
    DrawPlacedTexts(target, result.stationLayout.texts);
    keep(result, result.stationLayout);
    result.stationDrawn = true;
    // Replaces the capability panel's edge when both were drawn, as the station table comes
    // second.
    result.capabilityPanelLeft = static_cast<Single>(result.stationLayout.x[0] - 2 * m.marginUnit);
}

}  // namespace

Integer ToleranceTableLines(bool zFactor) { return zFactor ? 10 : 9; }

StatsPanelResult DrawStatsPanel(DrawingTarget& target, Integer firstSplit, Integer lastSplit, Single top, Single width,
                                const StatsPanelMeasures& measures) {
    StatsPanelResult result;
    WorkingChart& c = workingChart();
    ResumeNext steps;
    // The font must be set before any table is laid out, because the text widths are measured with
    // it.
    steps.step([&] { ApplyStatsFont(target); });

    PanelContext ctx;
    steps.step([&] { ctx = MakePanelContext(c, firstSplit, lastSplit); });
    // CInt rounds an exact half to the even number, so a top of 10.5 becomes 10; all three tables
    // start from this one value.
    const Integer y = CInt(top);
    const Integer fitting = ReadStatsFitting();

    // Only the limits depend on the at-bottom bit of the part; the capability and station tables
    // have their own conditions.
    if (partFlagSet(c, ctx.part)) steps.step([&] { drawLimits(target, c, ctx, y, width, measures, fitting, result); });

    // Cleared before the tables are drawn, so no edge from an earlier call is left standing
    // meanwhile; the new one is stored after both tables have had their turn.
    chartGeometry().sngStatsPanelLeft = -1;
    steps.step([&] { drawCapability(target, c, ctx, y, width, measures, fitting, result); });
    if (IsFenmoorAutoChart()) steps.step([&] { drawStation(target, c, y, width, measures, fitting, result); });
    chartGeometry().sngStatsPanelLeft = result.capabilityPanelLeft;

    steps.step([&] { ApplyDefaultFont(target); });
    return result;
}

}  // namespace vg
