// The marks of the preview's lines: each marked line holds the number of the star that marks it,
// each star in use the line it marks. A step allows a number of marks, and there are only so
// many stars.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "runtime/basic_types.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

class PreviewMarks {
public:
    // At most 127 stars, the most a line's byte can name.
    explicit PreviewMarks(int stars) : starLine_(static_cast<std::size_t>(std::clamp(stars, 0, 127)), -1) {}

    // The preview now has this many lines, none of them marked.
    void resize(Long lines);
    Long lines() const { return static_cast<Long>(lineStar_.size()); }
    int stars() const { return static_cast<int>(starLine_.size()); }

    // Marks the line with the first free star: false for a line outside the preview, when the
    // stars run out or when maxMarks are in use already. A line marked already stays marked.
    bool mark(Long line, int maxMarks);
    void unmark(Long line);
    // The star that marks the line, -1 for an unmarked line (or one outside the preview).
    int starOf(Long line) const;
    // The line a star marks, -1 for a free star.
    Long lineOf(int star) const { return starLine_[static_cast<std::size_t>(star)]; }
    bool isMarked(Long line) const { return starOf(line) >= 0; }
    // The first marked line in line order (-1 when none), its mark removed when asked.
    Long findMarked(bool remove);
    int count() const;
    void clear();

private:
    std::vector<std::int8_t> lineStar_;  // a byte a line: a preview may have millions
    std::vector<Long> starLine_;
};

}  // namespace vg::tapline

#pragma GCC visibility pop
