// New-chart defaults and the split check.
#include "varigram/model/new_chart_defaults.h"

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/core_state.h"
#include "varigram/model/model_services.h"

namespace vg {

namespace {

// Whether point p counts towards a split's two points, by chart type.
bool usablePoint(const WorkingChart& chart, Long p) {
    switch (chart.CType) {
        case -5:
        case -4: return chart.PGVI[p] == -1;
        case -3: return chart.RDataI[p] == 1 || chart.RDataI[p] == -1;
        default: return chart.XDataI[p] == -1;
    }
}

}  // namespace

bool SettingAsBoolean(const std::string& text, bool fallback) {
    const std::string word = LCase(Trim(text));
    if (word == "true") return true;
    if (word == "false") return false;
    if (!IsNumeric(text)) return fallback;
    try {
        return CDbl(text) != 0;
    } catch (const BasicError&) {
        return fallback;
    }
}

void SetDefaultColoursAndFonts(WorkingChart& c) {
    fields::ApplyNewChartDefaults(c, fields::NewChartPart::coloursAndFonts);
    c.lngRefLineColour(1, 1) = RGB(128, 0, 0);
}

void SetDefaultColoursAndFonts() { SetDefaultColoursAndFonts(workingChart()); }

void SetNewChartDefaults(WorkingChart& c) {
    // 1, 2, 3: colours and fonts; the sizes; every per-point array sized from them.
    SetDefaultColoursAndFonts(c);
    c.TNVal = 24;
    c.CType = -1;
    c.ParetoNumber = 0;
    for (auto* stats : {&c.PointStatsUcl, &c.PointStatsLcl, &c.PointStatsCentre}) stats->redim(0, 0, 0, 1);
    for (auto* visible : {&c.PointStatsblnUclVisible, &c.PointStatsblnLclVisible, &c.PointStatsblnCentreVisible})
        visible->redim(0, 0, 0, 1);
    ResizeChartArrays(c);

    // 4: every other variable from the chart field table, with the user's six defaults for new
    // charts. A stored setting that converts neither way gives the default instead of stopping
    // here, which would leave the chart without its link and its undo history.
    fields::ApplyNewChartDefaults(c, fields::NewChartPart::everyOtherField);
    coreState().lngErrorCode = 0;
    // The working chart is a new chart now, no longer one that was just closed: the next
    // store puts it into the slot even when that is the slot the closed chart left free.
    coreState().intClosedChartSlot = -1;

    // 5: no external-data link, so that no new chart keeps the link of the chart before.
    CallLoadExternalDataDefaults(c);

    // 6: empty undo and redo histories.
    CallOpenUndoRedoFiles(0);
}

void SetNewChartDefaults() { SetNewChartDefaults(workingChart()); }

bool CheckSplits(const WorkingChart& chart) {
    const Long splits = chart.SplitP;
    if (splits < 1) return true;
    for (Long k = 1; k <= splits; ++k) {
        const bool examined = k == 1 ? chart.SplitNone[0] == 0 && chart.ManualLim == 0
                                     : chart.NewXV[k - 1] == 0 && chart.SplitNone[k - 1] == 0;
        if (!examined) continue;
        const Long first = chart.Split[k - 1];
        const Long last = chart.Split[k] - 1;
        if (first > last) return false;
        int usable = 0;
        for (Long p = first; p <= last && usable < 2; ++p)
            if (usablePoint(chart, p)) ++usable;
        if (usable < 2) return false;
    }
    return true;
}

bool CheckSplits() { return CheckSplits(workingChart()); }

void GiveGraphTextsTheGeneralFont(WorkingChart& c, Long first, Long last) {
    for (Long i = first; i <= last; ++i) {
        c.GraphTextIndividual_FName[i] = c.GTextFName;
        c.GraphTextIndividual_FSize[i] = c.GTextFSize;
        c.GraphTextIndividual_FBold[i] = c.GTextFBold != 0;
        c.GraphTextIndividual_FItalic[i] = c.GTextFItalic != 0;
        c.GraphTextIndividual_FUnder[i] = c.GTextFUnder != 0;
        c.GraphTextIndividual_FStrike[i] = c.GTextFStrike != 0;
        c.GraphTextIndividual_Col[i] = c.GTextCol;
    }
}

}  // namespace vg
