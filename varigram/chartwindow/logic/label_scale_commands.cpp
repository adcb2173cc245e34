/*
 * Runs context-menu changes to axis labels and scale as chart commands on the working chart. The
 * switches go through chartSwitch, which wraps one change in a ChartCommand and then ends the
 * window command. Scale changes act on the part held in GType, so AutoScale points GType at one
 * part after another, calls SetPartScale for it and puts the old value back.
 */
#include "varigram/chartwindow/logic/label_scale_commands.h"

#include "runtime/errors.h"
#include "varigram/commands/chart_command.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/model/working_chart.h"
#include "varigram/panels/logic/statistics_menu.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/scale.h"

namespace vg {

namespace {

template <class Change>
void chartSwitch(const char* description, Integer undoKind, Change change) {
    {
        // The command object lives in a block of its own, so that it is destroyed before
        // EndChartWindowCommand runs.
        ChartCommand command({.description = description, .undoKind = undoKind, .update = WindowUpdate::redrawOnly});
        change(workingChart());
    }
    EndChartWindowCommand();
}

// Any number other than 0 counts as on and flips to off; 0 flips to the flag value for true.
Integer flip(Integer flag) { return toFlag(flag == 0); }

}  // namespace

void SwitchLabels(LabelSwitch which) {
    switch (which) {
        case LabelSwitch::verticalLabels:
            chartSwitch("Vertical Labels (from graph)", kUndoLabels, [](WorkingChart& c) {
                // Data with labels goes off whichever way the vertical switch turns, because those
                // labels need the vertical layout.
                c.AddDataToLabels = kFalse;
                c.HAxlV = flip(c.HAxlV);
            });
            return;
        case LabelSwitch::dataWithLabels:
            chartSwitch("Data with Labels (from graph)", kUndoLabels, [](WorkingChart& c) {
                c.AddDataToLabels = flip(c.AddDataToLabels);
                // Switching on forces vertical labels; switching off leaves HAxlV alone, so the
                // labels stay vertical.
                if (c.AddDataToLabels != 0) c.HAxlV = kTrue;
            });
            return;
        case LabelSwitch::alignLabels:
            chartSwitch("Align Labels (from graph)", kUndoLabels, [](WorkingChart& c) {
                c.AlignLabels = flip(c.AlignLabels);
                if (c.AlignLabels != 0) c.HAxlV = kTrue;
            });
            return;
    }
}

void SwitchReverseScale() {
    chartSwitch("Reverse Scale (from graph)", kUndoWholeChartWithoutComments,
                [](WorkingChart& c) { c.blnScaleReversed = !c.blnScaleReversed; });
}

void SetPartScale(bool maximumAutomatic, bool minimumAutomatic, Single maximum, Single minimum) {
    // Tested before the command is created, so a refused range starts no command. Equal limits
    // pass, which lets AutoScale hand over 0 and 0.
    if (maximum < minimum) return;
    ChartCommand command(
        {.description = "Scaling", .undoKind = kUndoWholeChartWithoutComments, .update = WindowUpdate::redrawOnly});
    WorkingChart& c = workingChart();
    const Integer k = c.GType;
    c.blnMaxScaleValueAuto.at(k) = maximumAutomatic;
    c.blnMinScaleValueAuto.at(k) = minimumAutomatic;
    // An automatic end ignores the value given and takes Maxx or Minx of this part. The limits
    // have to be stored before CalculateScale works from the chart. EndChartWindowCommand is left
    // to the caller.
    c.sngMaxScaleValue.at(k) = maximumAutomatic ? c.Maxx.at(k) : maximum;
    c.sngMinScaleValue.at(k) = minimumAutomatic ? c.Minx.at(k) : minimum;
    CalculateScale(c);
}

void AutoScale() {
    WorkingChart& c = workingChart();
    const Integer shown = c.GType;
    const Integer lastPart =
        (c.CType == chart_type::kSingleMeasurements || c.CType == chart_type::kSubgroup) ? kLowerChart : kUpperChart;
    for (Integer k = kUpperChart; k <= lastPart; ++k) {
        // SetPartScale takes its part from GType, so the shown part is switched for the loop and
        // restored after it.
        c.GType = k;
        // A part whose scale cannot be worked out keeps its scale; the other part is still set.
        try {
            SetPartScale(true, true, 0, 0);
        } catch (const BasicError&) {
        }
    }
    c.GType = shown;
    EndChartWindowCommand();
}

Integer ManualScalePart(Integer region) { return region == kRegionLowerScale ? kLowerChart : kUpperChart; }

}  // namespace vg
