// The data wizard's checks of the steps that need no window: the after-part of a stored SQL
// clause, the number of data fields a chart that holds data takes, the chart-type choice and
// the chart type guessed from the number of data fields.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "tapline/attachment/cls_data.h"
#include "tapline/wizard/logic/wizard_options.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// The text after the table name of "select ... from <table> <after-part>;": the FROM keyword
// is the first one outside brackets, quotes and parentheses after the select list, so a field
// such as [T].[DateFrom] never cuts the clause. Empty when there is no FROM or nothing follows
// the table; the after-part ends before the first ";" outside quotes.
std::string SqlAfterPartOfClause(const std::string& sql);

// The message that keeps the user on the data-fields step for a chart that already holds data,
// or "" when the marked count matches the chart ("" always for a chart without data).
std::string DataFieldCountProblem(const clsData& link, Integer marked);

// The chart type the data fields suggest, written into the link: -1 in multiple-chart making or
// for one field, a sub-group chart of 20 for all twenty, otherwise unchanged.
void GuessChartTypeFromDataFields(clsData& link, Integer fieldsChosen);

// The check of the chart-type step on the number of data fields in use: "" when the choice may
// be taken (and then written into the link), else the message (a p or u chart keeps its type).
std::string CheckChartTypeChoice(const ChartTypeChoice& choice, Integer fieldsInUse, clsData& link);

// The number of data fields in use: the index of the first empty one among the first count.
Integer DataFieldsInUse(const clsData& link, Integer count);

}  // namespace vg::tapline

#pragma GCC visibility pop
