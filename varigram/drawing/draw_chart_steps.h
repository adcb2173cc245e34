// The layout steps of DrawChart, in the order it runs them; each works on the call's state.
#pragma once

#include <functional>
#include <string>
#include <vector>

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

// The value text that follows point i's label when values are added to the labels.
std::string GetValueLabelText(const DrawingTarget& target, bool bothParts, Integer i);
// The texts of the vertical scale numbers of the chart part, from the bottom of its scale up.
std::vector<std::string> ScaleNumberTexts(Integer part);

// ---- What is drawn of a chart part, in the order it is drawn ----
// The centre line and the control limits of the chart part for the points, split by split;
// u is how far a split's line reaches past its first and last shown point, bandColour the
// thumbnail's band between the limits.
void DrawControlLines(DrawChartCall& call, Integer firstPoint, Integer lastPoint, Integer part, Single u,
                      Long bandColour);
// The control lines of the part drawn, unless the superimposed view hides them.
void DrawControlLinesStep(DrawChartCall& call);
// The magenta lines one sigma either side of the mean of a single-measurement chart's target.
void DrawMeanPlusMinusOneSd(DrawChartCall& call);
// The zero line, the reference-line segments and the tolerance lines.
void DrawZeroReferenceAndToleranceLines(DrawChartCall& call);
// The horizontal grid lines, the ticks and the numbers of the vertical scale.
void DrawScaleNumbers(DrawChartCall& call);
// Per point: the vertical grid line, the label and its tick, and the data line (or the bars).
void DrawMainLoop(DrawChartCall& call);
// The rule under labels that carry values, and every point's symbol and its place in the
// symbol positions.
void DrawSymbolsStep(DrawChartCall& call);

// The thumbnail's background and band colours from its significance (the chart's own choice,
// else the diagnostic add-on's).
void SetThumbnailSignificanceColours(DrawChartCall& call);
// Whether the chart's cyclic-limits add-on slot switches cyclic limits on; read once per
// drawing, and slot data it cannot read is reported once for the chart's data.
bool CyclicLimitsInForce(DrawChartCall& call);
// Runs the work with its message boxes passed on only when the current chart has not shown
// the same box for the same data before (at an earlier drawing or earlier in this one).
void WithNoticesOncePerChartData(const std::function<void()>& work);

// ---- What the footer adds to a chart part, in the order it is drawn ----
// The other charts of the superimposed view over this part.
void DrawSuperimposedStep(DrawChartCall& call);
void PrintHorizontalAxisTitle(DrawChartCall& call);
// The dot plot beside the part with its caption; then the bottom comment.
void DrawDotPlotAndBottomComment(DrawChartCall& call);
// The statistics text under the part.
void PrintStatisticsText(DrawChartCall& call);
// The note that the centre line and the control limits are aligned.
void PrintAlignedLimitsNote(DrawChartCall& call);
void DrawManagementPanel(DrawChartCall& call);
void DrawGraphTextsStep(DrawChartCall& call);
// The labels at the ends of the control, sigma, tolerance and reference lines, placed where
// the part is least crowded; the text placement grid of the part ends with them.
void DrawLineEndLabels(DrawChartCall& call);

// ---- After the chart parts ----
// The file statistics line under a printed chart; a thumbnail's title strip.
void PrintFileStatsAndThumbnailTitle(DrawChartCall& call);
// The comment markers under the commented points, and the superimposed view's legend.
void DrawCommentsAndLegend(DrawChartCall& call);
// One comment marker under each point from firstPoint to lastPoint that carries a comment (a
// sub-group chart: any value of the sub-group), in the row under the labels.
void DrawCommentMarkers(DrawingTarget& target, Integer firstPoint, Integer lastPoint, Long background);
// The marker painted on the screen: a small page with a folded corner, as high as the comment
// row's marker, its cut corner in the background colour.
Picture CommentMarkerPicture(Long background);

// The label frequency: every how many points a label fits, given the room one label needs
// along the axis, the axis length, the points shown and the label type; bounded by the
// points shown, so that no input makes it run for ever.
Integer LabelFrequency(Single labelExtent, Single axisLength, Integer pointSpan, Integer labelType,
                       DrawChartCall* call = nullptr);

}  // namespace vg
