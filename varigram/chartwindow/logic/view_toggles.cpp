/*
 * Carries out the display toggles and microchart edits of the chart window, and picks a sample
 * number for the format dialog. Bold and the question mark symbol are settings: they are saved
 * first, then the view is redrawn and the command ended. The microchart title and significance are
 * instead set while a ChartCommand is alive, and EndChartWindowCommand follows once it is gone.
 * NumberFormatRequestFor changes nothing; it reads the working chart.
 */
#include "varigram/chartwindow/logic/view_toggles.h"

#include "platform/settings/user_settings.h"
#include "promptkit/logic/line_breaks.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/chartwindow/logic/chart_hit_testing.h"
#include "varigram/commands/chart_command.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/model/working_chart.h"
#include "varigram/panels/logic/chart_window_dialogs.h"
#include "varigram/panels/logic/statistics_menu.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/scale_text.h"

namespace vg {

namespace {

// Callers must save their setting before this, or the redraw would still find the old value.
void redrawAndEndToggle() {
    windows().view.Redraw();
    EndChartWindowCommand();
}

constexpr const char* kQuestionMarkPrompt =
    "Please enter the new symbol to show in place of the Question Marks inicating that "
    "the point should not be included in the calculations. Note that as some characters are small "
    "in comparison with other characters, entering them in twice will cause them to appear larger, "
    "e.g. '**' will cause a larger '*' to appear.";

// The sample of the general format: the first value present.
Single firstPresentValue(const WorkingChart& c) {
    // Stops at the first index XData does not hold, and skips entries whose XDataI is 0. With no
    // value present the sample is 0.
    for (Integer i = 0; i <= c.TNVal && c.XData.contains(i); ++i) {
        if (c.XDataI.contains(i) && c.XDataI[i] != 0) return c.XData[i];
    }
    return 0;
}

// A scale end as the scale prints it, read back as a number.
Single printedScaleValue(Single value, Single exponent) {
    try {
        // Val takes only a point as the decimal sign, so without the replacement "2,5" would be
        // read as 2.
        return static_cast<Single>(Val(Replace(FormatScaleNumber(value, exponent), ",", ".")));
    } catch (const BasicError&) {
        return 0;
    }
}

}  // namespace

void ToggleDisplayBold() {
    const std::string stored = GetSetting("Varigram", "Graphs", "DisplayBold", "0");
    // IsNumeric is tested first so that CDbl never meets a text it cannot convert; such a text
    // counts as off, and the toggle then stores "-1".
    const bool on = IsNumeric(stored) && CDbl(stored) != 0;
    SaveSetting("Varigram", "Graphs", "DisplayBold", on ? "0" : "-1");
    redrawAndEndToggle();
}

bool ChooseQuestionMarkSymbol(QuestionMarkChoice choice) {
    std::string symbol;
    switch (choice) {
        // Leaves the symbol empty, and the empty text is what gets stored for the plain question
        // mark.
        case QuestionMarkChoice::plain: break;
        case QuestionMarkChoice::asterisk: symbol = "**"; break;
        case QuestionMarkChoice::other: {
            std::string current = Trim(GetSetting("Varigram", "Graphs", "QuestionMarkSymbol", ""));
            if (current.empty()) current = "?";
            symbol = Trim(chartWindowDialogs().ShowInput(kQuestionMarkPrompt, "Symbol for '?'", current));
            // An empty or blank answer leaves before the save, so the stored symbol stays and no
            // redraw happens.
            if (symbol.empty()) return false;
            break;
        }
    }
    SaveSetting("Varigram", "Graphs", "QuestionMarkSymbol", symbol);
    redrawAndEndToggle();
    return true;
}

std::string MicrochartTitleDefault() {
    // A stored title wins; otherwise the chart's first title line is offered, or an empty text
    // when there is none.
    const std::string stored = GetMicrochartTitle();
    if (!stored.empty()) return stored;
    const WorkingChart& c = workingChart();
    return c.Title.contains(0) ? c.Title[0] : std::string();
}

void ApplyMicrochartTitle(const std::string& typed) {
    {
        // The inner braces matter: the command is destroyed at their end, before
        // EndChartWindowCommand runs.
        ChartCommand command({.description = "Microchart Title", .update = WindowUpdate::redrawOnly});
        SetMicrochartTitle(promptkit::ConvertvbCrLfToChar(typed, " "));
    }
    EndChartWindowCommand();
}

void ApplyMicrochartSignificance(Long significance) {
    {
        ChartCommand command({.description = "Microchart Significance", .update = WindowUpdate::redrawOnly});
        SetMicrochartSignificance(significance);
    }
    EndChartWindowCommand();
}

std::optional<NumberFormatRequest> NumberFormatRequestFor(Integer region) {
    const WorkingChart& c = workingChart();
    switch (region) {
        case kRegionAxisLabels: return NumberFormatRequest{1, firstPresentValue(c)};
        case kRegionStatsText: {
            Single sample = 0;
            for (Integer i = 0; i <= c.GVMax; ++i) {
                // The search ends at the first row missing from the table, otherwise at the first
                // visible centre in column 0.
                if (!c.PointStatsblnCentreVisible.contains(i, 0)) break;
                if (c.PointStatsblnCentreVisible(i, 0)) {
                    sample = c.PointStatsCentre(i, 0);
                    break;
                }
            }
            // A centre of exactly 0 is treated like none found, and the first data value stands in
            // for it.
            return NumberFormatRequest{1, sample != 0 ? sample : firstPresentValue(c)};
        }
        case kRegionUpperScale:
        case kRegionLowerScale: {
            const Integer k = ChartPartOfRegion(region);
            Single sample = printedScaleValue(c.sngMinScaleValue.at(k), c.pt.at(k));
            // A lower end that prints as 0 makes a poor sample, so the upper end is tried: a scale
            // printed from 0 to 25 gives 25. A failed conversion also returns 0 and takes this
            // path.
            if (sample == 0) sample = printedScaleValue(c.sngMaxScaleValue.at(k), c.pt.at(k));
            return NumberFormatRequest{2, sample};
        }
        default: ShowMessageBox("Formatting not available here - there is an error", kBoxOk); return std::nullopt;
    }
}

}  // namespace vg
