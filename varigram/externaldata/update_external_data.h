// Updating the working chart from its external-data link: the update itself, the two menu
// commands, the rules of the timed update, the update delay on opening and the status bar panel.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "varigram/externaldata/acquire_external_data.h"
#include "varigram/model/working_chart.h"

namespace vg {

// The local date and time now (the program's clock for the logic below the start-up).
Date CurrentLocalDateTime();

// How an update ended: the fetch's outcome, or why no fetch was made.
enum class UpdateOutcome {
    notAttached,
    fileSearchCancelled,  // lngErrorCode -1 when the caller asked for it
    fileCheckFailed,
    fileMissing,  // not found and no other file given: nothing was fetched
    fetched,      // see fetch
};
struct UpdateResult {
    UpdateOutcome outcome = UpdateOutcome::notAttached;
    ExternalDataOutcome fetch = ExternalDataOutcome::fitted;
    // A failure worth telling the user (empty for a good end, nothing new or a skipped update).
    std::string failureText() const;
};

// The end of an update, told once: nothing new (lngErrorCode 3021) in the caller's own words, a
// failure in its own. A refusal of the link's settings has been told by the data wizard: nothing
// more is said.
void TellUpdateEnd(const UpdateResult& result, const char* nothingNew, int nothingNewStyle);

// Finds the data file (asking when reporting is on), then fetches the new rows into the chart.
// Outcome in lngErrorCode as well. An update into the first position leaves the points after
// those read when the setting ReduceSizeForExData is on, or always with cutToPointsRead.
UpdateResult UpdateExternalData(bool blnReportIfFileNotExist, bool blnErrorIfCancelled, bool cutToPointsRead = false);

// The "Update Now" and "Update All from First" commands without their windows: the update with
// the data file's date test off, then the message the outcome calls for.
UpdateResult UpdateNowCommand();
UpdateResult UpdateAllFromFirstCommand();

// The setting Database/UpdateDelayMinutes as a 16-bit number (0 when it is no number).
Integer UpdateDelayMinutes();
// The update delay on opening is over: no delay, or the chart and its file were last changed at
// least the delay before now.
bool IsUpdateDelayOver(const WorkingChart& chart, Date now);
bool IsUpdateDelayOver(const WorkingChart& chart);

// The "UpdateDelay" panel of the main window's status bar.
struct UpdateDelayPanel {
    std::string text, toolTip, tag;
};
UpdateDelayPanel UpdateDelayPanelFor(bool updatingOn, Integer delayMinutes);

// The answer of the update-delay input box stored as the delay; false (nothing stored) for a
// cancelled or non-numeric answer. Negative numbers become 0, numbers beyond 16 bits 32767.
bool StoreUpdateDelayAnswer(const std::string& answer);

// The rules of one tick of the timed update, with its state. The tick may update when it
// returns true; it then has moved the next-update time on.
struct TimedUpdateState {
    Date dtNextExDataUpdate = 0;
};
enum class TimerTick { stopTimer, wait, update };
TimerTick DecideTimedUpdate(TimedUpdateState& state, bool updateOften, bool attached, Integer busyState,
                            Date lastActivity, Integer updateMinutes, Date now);

}  // namespace vg
