/*
 * Turns a choice of partitions, held as a string with one digit for each partition, into a page
 * count and the contents of the small page pictures. SelectedPartitions supplies the string,
 * either the full one or the typed one, and PrintedPageCount and PartitionPagesFor work from its
 * length and order.
 */
#include "varigram/printing/logic/partition_choice.h"

#include <algorithm>

#include "varigram/printing/logic/print_settings.h"

namespace vg {

namespace {

constexpr char kBackspace = 8;
constexpr std::size_t kPagePictures = 3;

}  // namespace

std::string FullPartitionSelection(Integer numPartitions) {
    const std::string all = "123456";
    // The clamp keeps a negative count from becoming a huge length; 8 partitions give all six
    // digits.
    return all.substr(0, std::size_t(std::clamp<Integer>(numPartitions, 0, 6)));
}

bool SelectionBoxTakes(char key, Integer numPartitions) {
    if (key == kBackspace) return true;
    return key >= '1' && key <= '0' + std::min<Integer>(numPartitions, 6);
}

Integer PrintedPageCount(const std::string& selection, bool twoPerPage) {
    const auto length = Integer(selection.size());
    // Adding 1 before halving gives an odd last partition its own page: 5 digits make 3 pages.
    return twoPerPage ? Integer((length + 1) / 2) : length;
}

std::optional<std::string> SelectedPartitions(const PartitionChoice& c) {
    if (c.jobType != kPrintJobChart || c.numPartitions == 1 || c.allPartitions)
        return FullPartitionSelection(c.numPartitions);
    if (c.typed.empty()) return std::nullopt;
    return c.typed;
}

std::string NoPartitionsSelectedText() {
    return "No partitions have been selected.\nClick on OK to select all the partitions for printing.\nClick on Cancel "
           "to re-select.";
}

PartitionPages PartitionPagesFor(const std::string& s, bool twoPerPage, bool bothCharts) {
    PartitionPages pages;
    const auto count = std::size_t(PrintedPageCount(s, twoPerPage));
    for (std::size_t i = 0; i < std::min(count, kPagePictures); ++i) {
        PartitionPagePicture picture;
        if (twoPerPage) {
            picture.top = s.substr(2 * i, 1);
            // For "123" the second page has "3" on top and no bottom, as 3 is less than 4.
            if (s.size() >= 2 * i + 2) picture.bottom = s.substr(2 * i + 1, 1);
        } else {
            picture.top = s.substr(i, 1);
            if (bothCharts) picture.bottom = picture.top;
        }
        pages.pictures.push_back(picture);
    }
    pages.moreShown = count >= 4;
    return pages;
}

}  // namespace vg
