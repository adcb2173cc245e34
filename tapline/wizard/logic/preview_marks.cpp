/*
 * Hands out a limited set of stars to grid lines, keeping the link in both directions: the star of
 * each line and the line of each star, with -1 for none. Every change must update both.
 */
#include "tapline/wizard/logic/preview_marks.h"

#include <algorithm>

namespace vg::tapline {

// Also drops every mark, which is how clear() works.
void PreviewMarks::resize(Long lines) {
    std::vector<std::int8_t>(static_cast<std::size_t>(std::max<Long>(lines, 0)), -1).swap(lineStar_);
    std::fill(starLine_.begin(), starLine_.end(), -1);
}

int PreviewMarks::starOf(Long line) const {
    if (line < 0 || line >= lines()) return -1;
    return lineStar_[static_cast<std::size_t>(line)];
}

bool PreviewMarks::mark(Long line, int maxMarks) {
    if (line < 0 || line >= lines()) return false;
    // Marking a line twice succeeds and uses no second star.
    if (isMarked(line)) return true;
    // The lowest free star is taken, so one released by unmark is the next used if no lower one is
    // free.
    const auto free = std::find(starLine_.begin(), starLine_.end(), -1);
    if (free == starLine_.end()) return false;
    const int star = static_cast<int>(free - starLine_.begin());
    if (star + 1 > maxMarks) return false;
    *free = line;
    lineStar_[static_cast<std::size_t>(line)] = static_cast<std::int8_t>(star);
    return true;
}

void PreviewMarks::unmark(Long line) {
    const int star = starOf(line);
    if (star < 0) return;
    starLine_[static_cast<std::size_t>(star)] = -1;
    lineStar_[static_cast<std::size_t>(line)] = -1;
}

// Gives the lowest marked line, whatever the order of marking.
Long PreviewMarks::findMarked(bool remove) {
    for (Long line = 0; line < lines(); ++line) {
        if (!isMarked(line)) continue;
        if (remove) unmark(line);
        return line;
    }
    return -1;
}

int PreviewMarks::count() const {
    return static_cast<int>(std::count_if(starLine_.begin(), starLine_.end(), [](Long l) { return l >= 0; }));
}

void PreviewMarks::clear() { resize(lines()); }

}  // namespace vg::tapline
