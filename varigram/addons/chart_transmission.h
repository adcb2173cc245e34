// Handing a chart to a component object member by member (an add-on's or the data wizard's data
// object), and taking it back. The members bear the chart's variable names; their names, value
// types and order are the contract that the add-ons and the data wizard answer to. Five groups:
//   chart type and statistics options  SendChartOptions   ReadChartOptions    (errors end them)
//   titles, title font, reference lines SendTitleSettings  ReadTitleSettings   (errors end them)
//   axis labels and their definition    SendHAxisLabels    ReadHAxisLabels     (go on past errors)
//   the data arrays                     SendChartData      ReadChartData       (go on past errors)
//   Pareto categories and counts        SendParetoData     ReadParetoData      (go on past errors)
// The labels, data and Pareto groups pass their arrays whole (members named "Quick...") to an
// object whose QuickDataTransmit is True, element by element to any other.
#pragma once

#include <functional>
#include <string_view>

#include "platform/components/component_object.h"
#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// The main window's data grid selection as the labels group sends it: the first and last
// selected row (column, on a sub-group chart) in the grid's own numbering.
struct GridSelection {
    Long first = 0;
    Long last = 0;
};

// The messages of a read-back from an add-on built for an older program.
inline constexpr const char* kLinearTrendMessage = "Add-on needs updating - Linear Trend works differently now.";
inline constexpr const char* kSubgroupTrendMessage = "Add-on needs updating - Subgroup Trend works differently now.";
inline constexpr const char* kAddOnNeedsUpdatingMessage = "Add-on needs updating.";

// The most Pareto categories a chart exchanges, and the reference lines it has.
inline constexpr Integer kMostParetoCategories = 18;
inline constexpr Integer kChartReferenceLines = 4;

// ---- The groups ---------------------------------------------------------------------------
// The send routines that store GVMax (the last point) into the chart, and the labels group
// the label a point after the last would get (NextHaxl), take the chart to change.

void SendChartOptions(const WorkingChart& chart, ComponentObject& object);
void ReadChartOptions(WorkingChart& chart, ComponentObject& object);
void SendTitleSettings(const WorkingChart& chart, ComponentObject& object);
void ReadTitleSettings(WorkingChart& chart, ComponentObject& object);
void SendHAxisLabels(WorkingChart& chart, ComponentObject& object, GridSelection selection);
void ReadHAxisLabels(WorkingChart& chart, ComponentObject& object);
void SendChartData(WorkingChart& chart, ComponentObject& object);
void ReadChartData(WorkingChart& chart, ComponentObject& object);
void SendParetoData(const WorkingChart& chart, ComponentObject& object);
void ReadParetoData(WorkingChart& chart, ComponentObject& object);

// ---- A whole chart --------------------------------------------------------------------------

// The five groups in the order of an add-on call: options, data, Pareto, labels, titles.
void SendChartGroups(WorkingChart& chart, ComponentObject& object, GridSelection selection);

// The five groups back in the same order, then whatever more the caller reads (more may be
// empty), all into a copy of the chart: the chart takes the copy only when every group came
// through, so that a failure leaves it as it was, never half new. The failure passes on.
void ReadChartGroups(WorkingChart& chart, ComponentObject& object,
                     const std::function<void(WorkingChart& copy)>& more = {});

// The five groups back in the same order, straight into the chart given: a copy that its caller
// takes only whole, as ReadChartGroups does.
void ReadChartGroupsInto(WorkingChart& copy, ComponentObject& object);

// Runs reads on a copy of the chart and gives the chart the copy when they end without error.
void ReadBackIntoCopy(WorkingChart& chart, const std::function<void(WorkingChart& copy)>& reads);
// Gives the chart a copy that reads have ended on.
void TakeReadCopy(WorkingChart& chart, WorkingChart&& copy);

// The sub-group size that the options and data groups send as SubGroupSampeSize: 1, or the
// values per sub-group on a sub-group chart.
Integer SentSubGroupSize(const WorkingChart& chart);

// A count that a component gave back, checked before anything is stored by it: error 380 naming
// the member, the count and its range when it lies outside lowest to highest.
Integer CheckReceivedCount(std::string_view member, Integer count, Integer lowest, Integer highest);

}  // namespace vg
