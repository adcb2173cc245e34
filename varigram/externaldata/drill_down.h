// The simple drill-down of a chart linked to a database: the point's label or comment put in
// place of the chart's replacement text, a new single-measurements chart linked to the same
// database with that statement, and its data fetched. Also the two database routines it uses:
// the connection string of a link and the list of a source's tables and fields.
#pragma once

#include <string>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

// Every place of the replacement text (found without regard to case) replaced by the value;
// the value put in is not searched again. This is the statement as the user reads it.
std::string ReplaceDrillDownText(const std::string& sql, const std::string& replacement, const std::string& value);

// The statement to run: every place of the replacement text is a "?" mark with the value bound
// to it, never text of the statement. A place that fills a quoted text whole ('%day%') takes
// its quotes with it. A place inside a longer quoted text cannot take a mark: insideQuotedText.
struct BoundDrillDown {
    std::string sql;
    std::vector<std::string> parameters;
    bool insideQuotedText = false;
};
BoundDrillDown BindDrillDownValue(const std::string& sql, const std::string& replacement, const std::string& value);

// The connection string of a link's source: for a type other than 1 the texts before and after
// the file name around it; for an Access file (1) the user's "AccessConnString" (section
// "Defaults" of the program) or the standard string of the file's kind. A scrambled password
// ("password=^...") is unscrambled; a kept one stays a reference for the driver layer.
std::string BuildConnectionString(const std::string& fileName, Integer fileType, const std::string& otherBefore,
                                  const std::string& otherAfter);

// Lines ended by CR LF: each base table's name followed by "!" and each of its fields, or for a
// statement one line "SQLOrProc" and its columns. Each database failure is shown with its own
// description and leaves its number in lngErrorCode; a table that fails is left out; nothing
// listed adds "No valid table or field names to read." and lngErrorCode -1. parameters: the
// values bound to the statement's "?" marks.
std::string ValidateTableAndFields(const std::string& fileName, Integer fileType, const std::string& otherBefore,
                                   const std::string& otherAfter, const std::string& sql, bool blnStoredProc,
                                   const std::vector<std::string>& parameters = {});

// Makes the drill-down chart for the point (0 to GVMax of the working chart) and leaves it
// current in its own slot; the source chart stays unchanged in its slot. The caller refreshes
// the main window. Missing settings, a link that is no database link, an unknown replacement
// kind and a full set of charts stop it with a message before anything changes.
void DrillDown(Integer point);

}  // namespace vg
