// The shaping of a sliced link's block for its chart: a record without an index, the date
// range, readable labels and display names, the entries and periods that have no record (filled
// with 0), the incomplete periods at the end, the chart's subtitle and the offset.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/basic_types.h"
#include "tapline/readers/block_reader.h"
#include "tapline/slicing/slicing_settings.h"
#include "tapline/slicing/source_schema.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

class clsSlice;

class SlicedBlocks : public SlicedBlockShaper {
public:
    explicit SlicedBlocks(clsData& link) : link_(link) {}
    // Refuses a calculation this system does not know, and a field the table does not have; the
    // table's fields read here serve the labels title at the finish too.
    SlicedReadStart BeforeRead() override;
    bool AfterRead(SlicedFetch& fetch, const BlockColumns& columns) override;
    bool AtFinish(SlicedFetch& fetch, const BlockColumns& columns) override;

private:
    // The periods from the start to the end of the range, or of the records, each with its
    // record or a new one.
    void fillPeriods(SlicedFetch& fetch, const BlockColumns& columns, const SlicingSettings& s,
                     const std::string& frequency, const std::string& daySet, const Value& added, clsSlice& slice);

    clsData& link_;
    // The table's fields, as read before the read.
    TableFields tableFields_;
    // The keys of the range's first and last whole period, once worked out.
    std::string rangeStartKey_;
    std::string rangeEndKey_;
};

// The first whole period's key on or after the range's start, and the last one on or before its
// end (the to day, or for "(current)" today less the days needed for complete data).
std::string RangeStartKey(const SlicingSettings& s, const std::string& frequency);
std::string RangeEndKey(const SlicingSettings& s, const std::string& frequency);

// Today's date, as the shaping reads it (the clock, unless a test sets another, which gives back
// the one it replaces).
Date SlicingToday();
std::function<Date()> SetSlicingToday(std::function<Date()> today);

// Installs the shaping into the block reader.
void InstallSlicedBlocks();

}  // namespace vg::tapline

#pragma GCC visibility pop
