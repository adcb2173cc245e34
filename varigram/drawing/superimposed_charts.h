// The superimposed view: other open charts drawn over the current chart part in its scale and
// point positions, as lines, bars or lags with their symbols, and listed in a legend under the
// chart. The chart window fills the view (chart_views.h) before it draws.
#pragma once

#include <string>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"

namespace vg {

class DrawChartCall;

// Draws every other chart of the view over the chart part now drawn (bars and lags on the
// upper part only), then its symbols; nothing unless the view is in use. Lets window messages
// run every fifth point and ends the drawing there when the print job has been cancelled.
void DrawSuperimposedLines(DrawChartCall& call);

// The legend's height; drawn from top unless measureOnly: an optional warning row, then one
// entry per chart (a line sample, its symbol and its title), wrapped into rows. Drawing it
// records the legend's top and each entry's rectangle in the view; measuring changes nothing
// but the first entry's style and colour. 0 unless the view is in use.
Single DrawSuperimposedLegend(DrawingTarget& target, bool measureOnly, Single top);

// The symbol code a legend entry shows for a chart's own default symbol (its Symb, Chr(131)
// when empty): characters 131 to 142 and 231 to 242 give the shapes 1 to 12, characters 33 to
// 130 stand for themselves.
Integer LegendSymbolOfDefault(const std::string& symb);

}  // namespace vg
