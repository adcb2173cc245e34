// Gathering the grid's marks while the drawing steps draw tens of thousands of data-line lines
// and symbol boxes, to lay them onto the grid together when it is first read (most charts place
// no label on it, and then nothing is laid). Every gathered mark only adds weight, and adding
// weights that are held to a limit gives the same cells in any order, so laying them at once
// gives what marking them one by one gives. A line's cells differ from one row (or column) to
// the next only by where the line crosses it, so a gathered line keeps only that crossing per
// row, and the seven cells across are laid from it at the end; a line down one column keeps only
// where its run of crossings starts and ends; a box keeps its corner cells.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/text_grid.h"
#include "varigram/drawing/text_grid_marks.h"

namespace vg {

namespace {

using grid_marks::floorOf;
using grid_marks::nearest;

constexpr Long kAcross = 3;  // a line's mark reaches three cells either side of it

// Summed weights by box key (never 0), in an open table: a drawing gathers tens of thousands.
class BoxWeights {
public:
    static constexpr Long kMostBoxWeight = 1 << 20;
    bool empty() const { return used_.empty(); }
    void clear() {
        for (const std::size_t i : used_) keys_[i] = 0;
        used_.clear();
    }
    void add(std::uint64_t key, Long weight) {
        if (2 * (used_.size() + 1) > keys_.size()) grow();
        std::size_t i = place(key);
        if (keys_[i] == 0) {
            keys_[i] = key;
            weights_[i] = 0;
            used_.push_back(i);
        }
        // A box of this weight already fills every cell it reaches; more is held there, so that
        // its marks stay within a Long.
        weights_[i] = std::min<Long>(weights_[i] + weight, kMostBoxWeight);
    }
    template <class Visit>
    void forEach(Visit visit) const {
        for (const std::size_t i : used_) visit(keys_[i], weights_[i]);
    }

private:
    std::size_t place(std::uint64_t key) const {
        const std::size_t mask = keys_.size() - 1;
        std::size_t i = static_cast<std::size_t>((key * 0x9e3779b97f4a7c15ULL) >> 20) & mask;
        while (keys_[i] != 0 && keys_[i] != key) i = (i + 1) & mask;
        return i;
    }
    void grow() {
        std::vector<std::uint64_t> keys = std::move(keys_);
        std::vector<Long> weights = std::move(weights_);
        std::vector<std::size_t> used = std::move(used_);
        keys_.assign(keys.empty() ? 1024 : 2 * keys.size(), 0);
        weights_.assign(keys_.size(), 0);
        used_.clear();
        for (const std::size_t i : used) {
            const std::size_t at = place(keys[i]);
            keys_[at] = keys[i];
            weights_[at] = weights[i];
            used_.push_back(at);
        }
    }
    std::vector<std::uint64_t> keys_;
    std::vector<Long> weights_;
    std::vector<std::size_t> used_;
};

struct Gathered {
    int depth = 0;
    // The grid whose marks are gathered, its set-up and its size.
    TextGridCells* grid = nullptr;
    std::uint64_t setUp = 0;
    Long columns = -1, rows = -1;
    // Where lines cross each row (steep lines) or column (flat lines): the weights, and the
    // weights times how far past an end the row or column lies. Steep crossings by row and
    // column + 3; flat ones by row + 3 and column. The crossings in use are listed, so that
    // laying them and clearing them after costs what was gathered, not the grid's size.
    std::vector<Long> steepCrossings, steepBeyondEnds, flatCrossings, flatBeyondEnds;
    struct UsedCrossing {
        std::size_t at;
        Long row, col;
    };
    std::vector<UsedCrossing> steepUsed, flatUsed;
    // Runs of steep crossings down one column, by their rows: the weight added where a run
    // starts and taken off below where it ends (rows 0 to the grid's rows, column after column
    // from column -3, so that a column's rows lie together). The columns with runs are listed
    // with the rows their runs reach, so that settling them walks those rows only.
    struct RunColumn {
        Long col, firstRow, endRow;
    };
    std::vector<Long> columnRuns;
    std::vector<RunColumn> runColumns;
    std::vector<std::size_t> runColumnAt;  // by column + 3: its place in runColumns + 1, or 0
    // The markers' lines and boxes as they were given, with the mapping of their cells.
    struct RecordedMark {
        double x1, y1, x2, y2;
        Long weight;
        std::uint32_t mapping;
        bool box;
    };
    std::vector<RecordedMark> recorded;
    std::vector<grid_marks::CellMapping> mappings;
    // Which list of mappings the one above is, a number of its own each time it is emptied: a
    // marker keeps where its mapping is in it while it is the same list.
    std::uint64_t mappingList = 1;
    // The boxes' summed weights by size and corner cell.
    BoxWeights boxes;
    // What is laid, summed before it is added to the grid.
    SummedCells sums;

    bool any() const {
        return !recorded.empty() || !steepUsed.empty() || !flatUsed.empty() || !runColumns.empty() || !boxes.empty();
    }
    std::uint32_t mappingOf(const grid_marks::CellMapping& cells, std::uint64_t& list, std::uint32_t& index) {
        if (list != mappingList) {
            mappings.push_back(cells);
            list = mappingList;
            index = static_cast<std::uint32_t>(mappings.size() - 1);
        }
        return index;
    }
    void clearMappings() {
        mappings.clear();
        ++mappingList;
    }
    std::size_t steepIndex(Long row, Long col) const {
        return static_cast<std::size_t>(row * (columns + 2 * kAcross) + col + kAcross);
    }
    std::size_t flatIndex(Long row, Long col) const {
        return static_cast<std::size_t>((row + kAcross) * columns + col);
    }
    std::size_t runIndex(Long row, Long col) const {
        return static_cast<std::size_t>((col + kAcross) * (rows + 1) + row);
    }

    // Marks for an earlier set-up of the grid are dropped; those for this one stay gathered.
    void start(TextGridCells& cells) {
        if (cells.setUp() != setUp) discard();
        grid = &cells;
        setUp = cells.setUp();
        // Between gatherings every crossing, run and sum is 0 (laying and dropping clear what
        // they used), whatever the grid's size: a grid of another size takes the same tables,
        // only the places it adds being set to 0 (a chart of two grids takes turns with them).
        if (cells.columns() != columns || cells.rows() != rows) {
            columns = cells.columns();
            rows = cells.rows();
            const auto steep = static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns + 2 * kAcross);
            const auto flat = static_cast<std::size_t>(rows + 2 * kAcross) * static_cast<std::size_t>(columns);
            steepCrossings.resize(steep);
            steepBeyondEnds.resize(steep);
            flatCrossings.resize(flat);
            flatBeyondEnds.resize(flat);
            columnRuns.resize(static_cast<std::size_t>(rows + 1) * static_cast<std::size_t>(columns + 2 * kAcross));
            runColumnAt.resize(static_cast<std::size_t>(columns + 2 * kAcross));
            sums.resize(columns, rows);
        }
    }
    // The crossings of the runs down columns, row by row, added to the steep crossings.
    void settleColumnRuns();
    // The grid is to take the marks about to be gathered before its cells are read; a grid set
    // up again while marks are gathered takes only those gathered after.
    void markPending() {
        if (grid->setUp() != setUp) start(*grid);
        grid->setPendingMarks(grid_marks::LayGathered);
    }
    // Drops what is gathered.
    void discard() {
        // A run's fall-off past its ends is kept with the crossings of its rows, listed only
        // when the run is settled.
        for (const RunColumn& run : runColumns) {
            runColumnAt[static_cast<std::size_t>(run.col + kAcross)] = 0;
            for (Long row = run.firstRow; row <= run.endRow; ++row) {
                columnRuns[runIndex(row, run.col)] = 0;
                if (row < rows) steepBeyondEnds[steepIndex(row, run.col)] = 0;
            }
        }
        runColumns.clear();
        clearUsed();
    }
    void clearUsed() {
        for (const UsedCrossing& u : steepUsed) steepCrossings[u.at] = steepBeyondEnds[u.at] = 0;
        for (const UsedCrossing& u : flatUsed) flatCrossings[u.at] = flatBeyondEnds[u.at] = 0;
        steepUsed.clear();
        flatUsed.clear();
        boxes.clear();
        recorded.clear();
        clearMappings();
    }
};

inline void addCrossing(std::vector<Long>& crossings, std::vector<Long>& beyondEnds,
                        std::vector<Gathered::UsedCrossing>& used, const Gathered::UsedCrossing& crossing, Long weight,
                        Long beyond) {
    if (crossings[crossing.at] == 0) used.push_back(crossing);
    crossings[crossing.at] += weight;
    beyondEnds[crossing.at] += weight * beyond;
}

void Gathered::settleColumnRuns() {
    for (const RunColumn& run : runColumns) {
        const Long col = run.col;
        runColumnAt[static_cast<std::size_t>(col + kAcross)] = 0;
        Long weight = 0;
        for (Long row = run.firstRow; row <= run.endRow; ++row) {
            const std::size_t at = runIndex(row, col);
            weight += columnRuns[at];
            columnRuns[at] = 0;
            if (weight != 0 && row < rows)
                addCrossing(steepCrossings, steepBeyondEnds, steepUsed, {steepIndex(row, col), row, col}, weight, 0);
        }
    }
    runColumns.clear();
}

// Set up before any code runs (nothing to construct), so that reaching it costs no check.
constinit Gathered gatheredState;

inline Gathered& gathered() { return gatheredState; }

std::uint64_t boxKey(Long left, Long top, Long right, Long bottom) {
    const auto field = [](Long v) { return static_cast<std::uint64_t>(static_cast<std::uint16_t>(v)); };
    return field(left) | field(top) << 16 | field(right - left) << 32 | field(bottom - top) << 48;
}

}  // namespace

namespace grid_marks {

namespace {

// The cells of a line, its ends ordered by column and not in one cell, with a whole weight
// above 0.
void gatherLine(Gathered& s, Long c1, Long r1, Long c2, Long r2, Long w) {
    const Long dc = c2 - c1, dr = r2 - r1;
    if (dc == 0) {
        // Down one column (most pieces of a long data line): the rows from three above to three
        // below the line, each crossed at the line's column, past the ends by how far they lie.
        // The run's weight goes where it starts and comes off below where it ends; the rows past
        // the ends take their fall-off now.
        if (c1 < -kAcross || c1 >= s.columns + kAcross) return;
        const Long top = std::min(r1, r2), bottom = std::max(r1, r2);
        const Long from = std::max<Long>(top - kAcross, 0), to = std::min<Long>(bottom + kAcross, s.rows - 1);
        if (from > to) return;
        s.columnRuns[s.runIndex(from, c1)] += w;
        s.columnRuns[s.runIndex(to + 1, c1)] -= w;
        std::size_t& listed = s.runColumnAt[static_cast<std::size_t>(c1 + kAcross)];
        if (listed == 0) {
            s.runColumns.push_back({c1, from, to + 1});
            listed = s.runColumns.size();
        } else {
            Gathered::RunColumn& run = s.runColumns[listed - 1];
            run.firstRow = std::min(run.firstRow, from);
            run.endRow = std::max(run.endRow, to + 1);
        }
        const auto beyondEnd = [&](Long row, Long e) {
            if (row >= from && row <= to) s.steepBeyondEnds[s.steepIndex(row, c1)] += w * e;
        };
        for (Long e = 1; e <= kAcross; ++e) {
            beyondEnd(top - e, e);
            beyondEnd(bottom + e, e);
        }
        return;
    }
    if (std::abs(dr) > dc) {
        const Long step = dr > 0 ? 1 : -1;
        for (Long r = r1;; r += step) {
            const Long c = nearest(c1 + static_cast<double>(r - r1) * dc / dr);
            const Long eFrom = r == r1 ? -3 : 0;
            const Long eTo = r == r2 ? 3 : 0;
            for (Long e = eFrom; e <= eTo; ++e) {
                const Long row = r + e * step;
                if (row < 0 || row >= s.rows || c < -kAcross || c >= s.columns + kAcross) continue;
                addCrossing(s.steepCrossings, s.steepBeyondEnds, s.steepUsed, {s.steepIndex(row, c), row, c}, w,
                            std::abs(e));
            }
            if (r == r2) break;
        }
        return;
    }
    for (Long c = c1; c <= c2; ++c) {
        const Long r = nearest(r1 + static_cast<double>(c - c1) * dr / dc);
        const Long eFrom = c == c1 ? -3 : 0;
        const Long eTo = c == c2 ? 3 : 0;
        for (Long e = eFrom; e <= eTo; ++e) {
            const Long col = c + e;
            if (col < 0 || col >= s.columns || r < -kAcross || r >= s.rows + kAcross) continue;
            addCrossing(s.flatCrossings, s.flatBeyondEnds, s.flatUsed, {s.flatIndex(r, col), r, col}, w, std::abs(e));
        }
    }
}

// The cells of a box with a weight above 0; false when it must be marked at once.
bool gatherBox(Gathered& s, Long left, Long top, Long right, Long bottom, Long weight) {
    // A box whose margin cannot reach the grid leaves no mark; one too far out to be keyed is
    // marked at once.
    if (right + 2 < 0 || bottom + 2 < 0 || left - 2 >= s.columns || top - 2 >= s.rows) return true;
    if (left < -30000 || top < -30000 || right - left > 60000 || bottom - top > 60000) return false;
    s.boxes.add(boxKey(left, top, right, bottom), weight);
    return true;
}

// Only whole weights above 0 add the same however they are summed.
bool gatherable(const Gathered& s, double weight) {
    return s.depth > 0 && weight > 0 && weight == floorOf(weight) && weight <= 1000;
}
bool gatherable(const Gathered& s, Integer weight) { return s.depth > 0 && weight > 0 && weight <= 1000; }

// The recorded marks' cells, gathered as the cells of lines and boxes are; a box that cannot be
// gathered is marked on the grid at once. A data line's lines each start where the one before
// ended: the cell of that end is kept.
void gatherRecorded(Gathered& s, TextGridCells& grid) {
    struct KnownCell {
        bool known = false;
        std::uint32_t mapping = 0;
        double x = 0, y = 0;
        Integer col = 0, row = 0;
    } lastEnd;
    for (const Gathered::RecordedMark& m : s.recorded) {
        const CellMapping& cells = s.mappings[m.mapping];
        if (m.box) {
            Long left = 0, top = 0, right = 0, bottom = 0;
            if (!BoxCells(cells, m.x1, m.y1, m.x2, m.y2, left, top, right, bottom)) continue;
            if (!gatherBox(s, left, top, right, bottom, m.weight))
                StampRectangle(grid, left, top, right, bottom, m.weight);
            continue;
        }
        Integer c1 = 0, r1 = 0, c2 = 0, r2 = 0;
        if (lastEnd.known && lastEnd.mapping == m.mapping && lastEnd.x == m.x1 && lastEnd.y == m.y1) {
            c1 = lastEnd.col;
            r1 = lastEnd.row;
        } else if (!cells.cellOf(m.x1, m.y1, c1, r1)) {
            continue;
        }
        if (!cells.cellOf(m.x2, m.y2, c2, r2)) continue;
        lastEnd = KnownCell{true, m.mapping, m.x2, m.y2, c2, r2};
        if (c1 > c2) {
            std::swap(c1, c2);
            std::swap(r1, r2);
        }
        if (c1 != c2 || r1 != r2) gatherLine(s, c1, r1, c2, r2, m.weight);
    }
    s.recorded.clear();
    s.clearMappings();
}

}  // namespace

bool GatherSegment(Long c1, Long r1, Long c2, Long r2, Single weight) {
    Gathered& s = gathered();
    if (!gatherable(s, weight)) return false;
    s.markPending();
    gatherLine(s, c1, r1, c2, r2, static_cast<Long>(weight));
    return true;
}

bool GatherRectangle(Long left, Long top, Long right, Long bottom, Long weight) {
    Gathered& s = gathered();
    if (s.depth == 0 || weight <= 0) return false;
    s.markPending();
    return gatherBox(s, left, top, right, bottom, weight);
}

bool RecordSegment(const CellMapping& cells, std::uint64_t& list, std::uint32_t& index, double x1, double y1, double x2,
                   double y2, Integer weight) {
    Gathered& s = gathered();
    if (!gatherable(s, weight)) return false;
    s.markPending();
    s.recorded.push_back({x1, y1, x2, y2, weight, s.mappingOf(cells, list, index), false});
    return true;
}

bool RecordRectangle(const CellMapping& cells, std::uint64_t& list, std::uint32_t& index, double x1, double y1,
                     double x2, double y2, Integer weight) {
    Gathered& s = gathered();
    if (s.depth == 0 || weight <= 0) return false;
    s.markPending();
    s.recorded.push_back({x1, y1, x2, y2, weight, s.mappingOf(cells, list, index), true});
    return true;
}

void LayGathered() {
    Gathered& s = gathered();
    if (!s.any()) return;
    TextGridCells& grid = chartGeometry().intTextGrid;
    // A grid set up anew since the marks were gathered takes none of them.
    if (grid.setUp() != s.setUp || grid.columns() != s.columns || grid.rows() != s.rows) {
        s.discard();
        return;
    }
    grid.setPendingMarks(nullptr);
    gatherRecorded(s, grid);
    // Every row a run crosses has a crossing of its own from here on (and with it the fall-off
    // past the run's ends, which is kept by crossing).
    s.settleColumnRuns();
    {
        SummedCells& sums = s.sums;
        // Each crossing lays its seven cells across the line: the line's weights there less
        // the fall-off past the line's ends.
        Long onLine[2 * kAcross + 1], across[2 * kAcross + 1];
        for (Long t = -kAcross; t <= kAcross; ++t) onLine[t + kAcross] = acrossLine(t, 0);
        for (const Gathered::UsedCrossing& u : s.steepUsed) {
            const Long crossing = s.steepCrossings[u.at], beyond = s.steepBeyondEnds[u.at];
            for (Long k = 0; k <= 2 * kAcross; ++k) across[k] = crossing * onLine[k] - beyond;
            sums.addAlongRow(u.col - kAcross, u.row, across, 2 * kAcross + 1);
        }
        for (const Gathered::UsedCrossing& u : s.flatUsed) {
            const Long crossing = s.flatCrossings[u.at], beyond = s.flatBeyondEnds[u.at];
            for (Long k = 0; k <= 2 * kAcross; ++k) across[k] = crossing * onLine[k] - beyond;
            sums.addDownColumn(u.col, u.row - kAcross, across, 2 * kAcross + 1);
        }
        s.boxes.forEach([&sums](std::uint64_t key, Long weight) {
            const auto field = [key](int shift) { return static_cast<Long>(static_cast<std::int16_t>(key >> shift)); };
            const Long left = field(0), top = field(16);
            StampRectangle(sums, left, top, left + static_cast<std::uint16_t>(key >> 32),
                           top + static_cast<std::uint16_t>(key >> 48), weight);
        });
        grid.addSummed(sums);
    }
    s.clearUsed();
}

}  // namespace grid_marks

GatherGridMarks::GatherGridMarks(bool on) : on_(on) {
    if (!on_) return;
    Gathered& s = gathered();
    if (s.depth++ == 0) s.start(chartGeometry().intTextGrid);
}

// What was gathered stays so until the grid is read or marked one by one.
GatherGridMarks::~GatherGridMarks() {
    if (on_) --gathered().depth;
}

void LayGatheredGridMarks() { grid_marks::LayGathered(); }

}  // namespace vg
