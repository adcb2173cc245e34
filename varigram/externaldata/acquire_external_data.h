// Bringing the new rows of the working chart's external-data link into it: the data wizard
// object fed with the link and the chart, one block of rows fetched, and the rows fitted into the
// chart as points, labels, comments, log numbers and symbols.
#pragma once

#include <string>

#include "platform/components/component_object.h"
#include "platform/components/value_array.h"
#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// How a fetch ended; each has its own lngErrorCode (ExternalDataErrorCode).
enum class ExternalDataOutcome {
    fitted,                 // 0: the rows are in the chart
    endAlreadyReached,      // 0: the link's end index had been read before; nothing was done
    noDataWizard,           // 429: the data wizard object could not be made (a message said why)
    fetchAbandoned,         // 440: the data wizard gave up the fetch: the user declined, or the source
                            // failed and the data wizard said why
    fetchFailedUntold,      // 440: the data wizard's fetch raised an error, which nobody has told
    fetchCancelled,         // 18: the user cancelled the wait for the source; nothing was changed
    noMoreData,             // 3021: nothing new in the source
    fetchRefused,           // 3021: the data wizard refused the link's settings (a message said why);
                            // nothing was changed, and the chart keeps what it holds
    largeDataSetCancelled,  // -1: the user cancelled at the "Large Data Set" question
    notResized,             // 380: the chart could not take the rows; it was rolled back
};

Long ExternalDataErrorCode(ExternalDataOutcome outcome);
// A short account of a failure for the status bar and the logs; empty for the two good ends and
// for a fetch the user cancelled, which is told as nothing more.
std::string ExternalDataOutcomeText(ExternalDataOutcome outcome);

struct AcquireRequest {
    Integer intStartPosition = 0;  // position (sub-group on a sub-group chart) of the first row
    std::string strBaseIndex;      // where the data wizard starts reading
    Integer intOffset = 0;         // the record number before the first row, for a link without index
    bool blnAskBeforeMovingAlong = false;
    ComponentObject* objData = nullptr;  // a data wizard object the caller set up; none: one is made
};

// The records of the source before the first row fetched, when the link names no index field:
// the offset, and a numeric base index counted in (the data wizard reads after both), so that
// the last index stays a record number across updates.
Long RecordsBefore(const AcquireRequest& request);

// Fetches and fits; sets lngErrorCode to the outcome's code. The caller redraws and sets up.
ExternalDataOutcome AcquireExternalData(const AcquireRequest& request);

// The fitting alone (the rows of a block GetArray gave, columns first, records second), for the
// fetch above and for callers that hold a block already. recordsBefore gives the last index of a
// link without index field (see RecordsBefore). hadData: the chart held usable data
// before the fetch.
ExternalDataOutcome FitExternalDataBlock(const ValueArray& block, Integer startPosition, Long recordsBefore,
                                         bool askBeforeMovingAlong, Integer incomplete, bool hadData);

// The link and the chart handed to a data wizard object: the link record, the chart options,
// the axis labels, the titles, then IsDataIn (every split holds two points with data). A member
// that fails is skipped.
void SendChartToDataWizard(WorkingChart& chart, ComponentObject& object);
// What the data wizard gave back: the link record, the chart options, the axis labels and the
// titles, then its OnlyImport; a group that fails is skipped.
void ReadChartFromDataWizard(WorkingChart& chart, ComponentObject& object, bool& onlyImport);

// The class-name stem of the standard data wizard, as the machine's start-up settings name it.
std::string StandardDataWizardStem();
// The stem of the data wizard that serves the chart's link: its own with advanced handling;
// otherwise the standard one, and the link's component name and advanced texts are cleared.
std::string DataWizardStemForLink(WorkingChart& chart);

}  // namespace vg
