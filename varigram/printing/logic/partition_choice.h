// Which partitions of the chart are printed and how they fall on the pages: the selection typed
// in the print options, the keys its box takes, the page count, and the three small page
// pictures that show the first pages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

// The first partitions of "123456": every partition of a chart with that many.
std::string FullPartitionSelection(Integer numPartitions);

// Whether a key typed in the selection box is taken: the digits 1 to the chart's last
// partition and Backspace (8).
bool SelectionBoxTakes(char key, Integer numPartitions);

// The pages the selection prints: one a partition, or one for each two.
Integer PrintedPageCount(const std::string& selection, bool twoPerPage);

// GetSelectedPartitions. The full selection unless the chart's own job with more than one
// partition asks for a selection; then the typed selection, or, when that is empty, nothing:
// the caller falls back on the full selection (after its warning when it gives one).
struct PartitionChoice {
    Integer jobType = 0;
    Integer numPartitions = 1;
    bool allPartitions = true;
    std::string typed;
};
std::optional<std::string> SelectedPartitions(const PartitionChoice& choice);

// The warning that an empty selection gives at OK.
std::string NoPartitionsSelectedText();

// What one small page picture shows: the partition in its upper place and, for two on a page
// (or both chart parts of one partition), the one below.
struct PartitionPagePicture {
    std::string top;
    std::optional<std::string> bottom;
};
struct PartitionPages {
    std::vector<PartitionPagePicture> pictures;  // at most three: the first pages
    bool moreShown = false;                      // "..." after them: four pages or more
};
PartitionPages PartitionPagesFor(const std::string& selection, bool twoPerPage, bool bothCharts);

}  // namespace vg
