// The block reader (clsData.GetArray): one complete fetch of a link's data, read by the database
// or workbook readers and shaped into one block of columns by records.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/components/value.h"
#include "platform/components/value_array.h"
#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"
#include "tapline/attachment/cls_data.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// Where each field of the link stands in the block; -1 for a field without a column. The four
// field lists hold 20 entries each (0 to 19).
struct BlockColumns {
    Long index = -1;
    Long label = -1;
    BoundedArray<Long> data{0, kFieldsUpper}, question{0, kFieldsUpper}, comments{0, kFieldsUpper},
        log{0, kFieldsUpper};
    Long symbol = -1;
    Long filter = -1;
    Long last = -1;           // the last column (-1: none)
    Integer highestData = 0;  // the highest data-field index of the chart type
    // The field that each column holds, in column order (a workbook's index column holds the
    // index field's name, which may be empty).
    std::vector<std::string> fields;
};

// The columns of the link's block, in their order: index (a field, or always for a workbook),
// label, data, question-mark, comment and log-number fields (log numbers for a sub-group chart
// only), symbol, and a workbook's filter field. Error 9 for a data-field index above 19.
BlockColumns AssignBlockColumns(const clsData& link, Integer highestData, bool workbook,
                                const std::string& filterField);

// The filter information of a workbook link (ExDatastrFilterInformation).
struct SheetFilter {
    std::string field;  // empty: no filter
    std::string text;
    bool exact = false;
    bool ignoreCase = false;
};
SheetFilter ReadSheetFilter(const std::string& information);

// One fetch, as clsData.GetArray gives it: the block (columns by records) or the empty list, with
// the link's Cancel and NoMoreDataToGet flags telling which. A read whose wait the user cancelled
// raises error 18 (errnum::kUserInterrupt) with Cancel set, and leaves the link as it came, so
// that the caller can tell a cancel from a failure. Installed as the block reader of the
// attachment object by the component library.
Value ReadBlock(clsData& link, const std::string& strBaseIndex, Integer intOffset);

// ---- The shaping of a sliced link's block ---------------------------------------------------

// The fetch as the shaping sees it; the shaper may replace the block (an empty list when the
// end of the data was reached) and change the mark and the offset.
struct SlicedFetch {
    Value block;
    bool endOfData = false;
    bool fileUnchanged = false;  // the file-date check found the file unchanged: nothing was read
    Long offset = 0;
    bool isDataIn = false;
};

// Whether a sliced link's read goes ahead; the other two come after saying why.
enum class SlicedReadStart {
    read,
    // The slicing can not be read as it stands: the fetch delivers nothing (no failure), so that
    // the chart keeps what it holds, and says it was refused (Refused true).
    refused,
    // The source could not be asked: the fetch fails (Cancel true).
    failed,
    // The user cancelled the wait for the source: the fetch is cancelled (error 18).
    cancelled,
};

// Made once for each fetch of a sliced link, so that it can keep what its first stage found for
// the second. Each later stage gives false to end the fetch with no block (Cancel false).
class SlicedBlockShaper {
public:
    virtual ~SlicedBlockShaper() = default;
    virtual SlicedReadStart BeforeRead() = 0;
    // Right after the read, when records came back.
    virtual bool AfterRead(SlicedFetch& fetch, const BlockColumns& columns) = 0;
    // At the finish, after the link's subtitle and incomplete-points count were cleared.
    virtual bool AtFinish(SlicedFetch& fetch, const BlockColumns& columns) = 0;
};

using SlicedBlockShaping = std::function<std::unique_ptr<SlicedBlockShaper>(clsData& link)>;
// Installs the shaping of sliced blocks (the slicing part does); a sliced link fetched while none
// is installed fails with error 429.
SlicedBlockShaping InstallSlicedBlockShaping(SlicedBlockShaping shaping);

}  // namespace vg::tapline

#pragma GCC visibility pop
