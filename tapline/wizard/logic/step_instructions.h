// The instructions the data wizard shows at the top of each step, worded for the kind of source
// and, for a workbook, for the direction in which its sheet is read.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "tapline/attachment/cls_data.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// The words that name the source's parts: a table's fields and records, or a sheet's rows and
// columns as its reading direction makes them fields and records.
struct SourceWords {
    std::string sheet;       // "worksheet" / "table"
    std::string field;       // "row", "column" / "field/column"
    std::string record;      // "column", "row" / "record/row"
    std::string fields;      // plural of field
    std::string records;     // plural of record
    std::string firstField;  // "topmost row", "leftmost column" / "leftmost field/column"
};
SourceWords SourceWordsFor(bool spreadsheet, bool rowsAreFields);

// The instruction text of the step (CR LF line breaks); "" for the steps that show none (0, the
// connection step and codes outside the steps).
std::string StepInstructionText(Long step, const clsData& link, bool spreadsheet);

}  // namespace vg::tapline

#pragma GCC visibility pop
