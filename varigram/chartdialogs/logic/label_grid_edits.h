// The label grid of the point labels dialog without its window: the typed labels and the Edit
// menu's commands on the chart's labels. Grid row r shows label place r - 1.
#pragma once

#include <optional>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/chartdialogs/logic/point_rows.h"
#include "varigram/model/working_chart.h"

namespace vg {

// A typed label holds at most 15 characters; true when the text had to be cut.
inline constexpr Long kLongestTypedLabel = 15;
bool CutTypedLabel(std::string& text);
// The editor's text stored as the label of the row.
void StoreTypedLabel(Long row, const std::string& text);

// Copy: the labels of the rows, each followed by CR LF.
std::string CopyLabelsText(const WorkingChart& chart, PointRows rows);
// Delete: the labels of the rows emptied.
void DeleteLabels(PointRows rows);
// Paste: from the row's place on, one label per TAB- or line-separated field of the text, up to
// the last place. Without text on the clipboard it says so and changes nothing.
bool PasteLabels(Long row, const std::optional<std::string>& clipboardText);
// Insert Label: an empty label at the row's place, the later ones one place on (the last place's
// label is lost). Remove Label: the row's label gone, the later ones one place back, the last
// place empty. Each refuses a selection of several rows with its message.
bool InsertLabelPlace(PointRows rows);
bool RemoveLabelPlace(PointRows rows);

}  // namespace vg
