// The layout steps of DrawChart, in the order it runs them; each works on the call's state.
#pragma once

#include "varigram/drawing/draw_chart_call.h"

namespace vg {

// ---- Chart area (once per drawing, then per chart part) ----
// The chart's area on the target: margins, the grid cell and the font factor. True when the
// add-on drew its default picture instead (the drawing then goes to its finish).
bool SortOutMarginsAndMultiple(DrawChartCall& call);
// The pen, the point range and GVMax of the chart part.
void InitialiseMargins(DrawChartCall& call);

// ---- Data range and scale (per chart part) ----
void EvaluateData(DrawChartCall& call);
void RecalculateForDrawing(DrawChartCall& call);
void CallAddOnSymbols(DrawChartCall& call);
void EvaluateScaling(DrawChartCall& call);

// ---- Title block (per chart part) ----
void SetInitialSettings(DrawChartCall& call);
void StartTitleFonts(DrawChartCall& call);
void PrintTitleAndReserveFooter(DrawChartCall& call);
// The title as drawn for the chart part: trimmed for the several-charts view, without the
// auto-chart marker, with the partition number, or the micro chart title of a thumbnail.
std::string ComposeTitle(const DrawChartCall& call);

// ---- Vertical axis and labels (per chart part) ----
void InitialiseLeftScale(DrawChartCall& call);
void MeasureLabels(DrawChartCall& call);
void PlaceDotPlotAndParts(DrawChartCall& call);
void PlaceRightEndAndFooterRows(DrawChartCall& call);
void WorkOutLabelFrequency(DrawChartCall& call);
void PrintVerticalAxisTitle(DrawChartCall& call);
void DrawAxisLines(DrawChartCall& call);
void FinishLayout(DrawChartCall& call);
// The customer auto-chart's two periods, and its two mobilisation figures with the week line.
void SplitAutoChartByWeek();
void PrintMobilisation(DrawChartCall& call);
void SetUpTextPlacementGrid();
void SetUpTextGridForPart(DrawChartCall& call);

// The label frequency: every how many points a label fits, given the room one label needs
// along the axis, the axis length, the points shown and the label type; bounded by the
// points shown, so that no input makes it run for ever.
Integer LabelFrequency(Single labelExtent, Single axisLength, Integer pointSpan, Integer labelType,
                       DrawChartCall* call = nullptr);

}  // namespace vg
