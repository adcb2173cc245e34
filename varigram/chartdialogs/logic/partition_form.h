// The partitions dialog without its window: what it shows when it opens, the rules of its entry
// for the number of partitions, where its preview puts the cuts, and its OK and No Partitions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/dialogs/logic/dialog_frame.h"
#include "varigram/model/working_chart.h"

namespace vg {

// The most partitions a chart is cut into.
inline constexpr Integer kMostPartitions = 6;

struct PartitionsView {
    std::string partitions;  // the number of partitions, one digit
    bool addNumberToTitle = false;
    bool everyPoints = false;  // cut every so many points, else evenly
    std::string pointsPerPartition;
    bool locked = false;  // the data are locked: the note says the partitions will not be saved
};
// What the dialog shows when it opens. A count of points per partition below 2 means even cutting
// and is stored as 0 from then on.
PartitionsView PartitionsViewFor(const WorkingChart& chart);

// A key typed into the number of partitions: Backspace goes through, a digit 1 to 6 replaces the
// whole text, every other key is swallowed.
enum class PartitionKey { passes, replacesText, swallowed };
PartitionKey PartitionCountKey(char key);

// The number of partitions after a change (a paste, say): an empty text stays and shows no new
// cuts (nothing); a text that is not one digit 1 to 6 becomes "1".
std::optional<std::string> CorrectedPartitionCount(const std::string& text);

// The entries of the dialog as OK and the preview read them.
struct PartitionEntries {
    std::string partitions;
    bool everyPoints = false;
    std::string pointsPerPartition;
    bool addNumberToTitle = false;
    bool operator==(const PartitionEntries&) const = default;
};

// The x of each cut in a preview width pixels wide, one per partition but the last; none (a blank
// preview) for entries that are no numbers, a single partition, a chart of a single point, or
// data too few for the partitions. Nothing is reported: the preview follows every key typed.
std::vector<Integer> PartitionCutPositions(const PartitionEntries& entries, Integer width);

// The message that the data are too few for the partitions the entries ask for. It is shown when
// the user leaves an entry and at OK, and once for the same entries, however often they are
// checked.
class InapplicablePartitionsNotice {
public:
    // Shows the message when the entries make partitions that hold no points and it has not been
    // shown for these entries; true when they make such partitions.
    bool Check(const PartitionEntries& entries);

private:
    std::optional<PartitionEntries> shownFor_;
};

// OK: an empty number of partitions counts as 1; cutting every so many points needs a number
// that fits the chart's count (else the message and the dialog stays open). Data too few for the
// partitions are told through the notice (the chart is then shown whole). The partitions are
// stored under the undo step "Partitions", or, while the data are locked, without a step and
// without marking the chart as changed.
DialogOk PartitionsOk(const PartitionEntries& entries, InapplicablePartitionsNotice& notice);

// No Partitions: one partition, the points per partition and the title flag kept for later;
// recorded and marked as OK does.
void NoPartitions();

}  // namespace vg
