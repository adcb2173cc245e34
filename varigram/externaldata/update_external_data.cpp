// Updates from a chart's external-data link.
#include "varigram/externaldata/update_external_data.h"

#include <sys/stat.h>

#include <cmath>
#include <ctime>

#include "lookout/logic/check.h"
#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/dates.h"
#include "runtime/number_text.h"
#include "shared/paths/relative_paths.h"
#include "varigram/externaldata/link_record.h"
#include "varigram/files/external_data_help.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/number_of_data.h"
#include "varigram/undo/undo_steps.h"

namespace vg {

namespace {

constexpr const char* kDatabase = "Database";
constexpr Integer kNoMinimumInterval = 12345;

// Minute boundaries crossed from a to b.
Long minutesBetween(Date a, Date b) {
    const auto minuteOf = [](Date d) { return static_cast<Long>(std::floor(d * 1440.0 + 1e-7)); };
    return minuteOf(b) - minuteOf(a);
}

double secondsBetween(Date a, Date b) { return std::round((b - a) * 86400.0); }

// The file's last change as a local date, or none.
bool fileChangedAt(const std::string& path, Date& at) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return false;
    const std::time_t t = status.st_mtime;
    std::tm local{};
    localtime_r(&t, &local);
    at = DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         TimeSerial(local.tm_hour, local.tm_min, local.tm_sec);
    return true;
}

// The data file found, or another given for it: false when the update should not go on.
bool findDataFile(WorkingChart& c, bool report, bool errorIfCancelled, UpdateResult& result) {
    if (c.ExDataFileName.empty()) return true;
    lookout::Check check;
    PrepareDataFileCheck(check);
    const std::string otherFolderFile = c.blnVarigramFileNameSetByUser ? c.strVarigramFileName : std::string();
    const lookout::FileCheckResult found =
        check.CheckFileExists(report, ResolveExternalDataPath(c), otherFolderFile, false);
    if (found.blnCancelSelected) {
        if (errorIfCancelled) coreState().lngErrorCode = -1;
        result.outcome = UpdateOutcome::fileSearchCancelled;
        return false;
    }
    if (found.blnError) {
        result.outcome = UpdateOutcome::fileCheckFailed;
        return false;
    }
    if (found.blnSpecifiedFileExists) return true;
    if (!found.blnUseNewFileName) {
        result.outcome = UpdateOutcome::fileMissing;
        return false;
    }
    c.ExDataFileName = MakeRelativePath(GetFolderPart(c.strVarigramFileName), found.strNewFileName);
    c.blnChartChanged = true;
    return true;
}

// Runs the work with the data file's date test (Database/CheckFileDate) off.
template <class Work>
UpdateResult withoutFileDateTest(Work&& work) {
    const bool wasOn = ReadNumberSetting(kMainApplication, kDatabase, "CheckFileDate", -1) != 0;
    SaveSetting(kMainApplication, kDatabase, "CheckFileDate", "0");
    const bool mainBusy = windows().view.SetMainWindowBusy(true);
    UpdateResult result = work();
    windows().view.SetMainWindowBusy(mainBusy);
    SaveSetting(kMainApplication, kDatabase, "CheckFileDate", wasOn ? "-1" : "0");
    return result;
}

void cutDownToPointsRead(WorkingChart& c, bool always) {
    Long perPosition = 1;
    c.GVMax = c.TNVal;
    if (c.CType == -3) {
        perPosition = CInt((c.TNVal + 1.0) / (c.NSam + 1.0));
        c.GVMax = c.NSam;
    }
    if (!always && ReadNumberSetting(kMainApplication, kDatabase, "ReduceSizeForExData", 0) == 0) return;
    if (c.ExDataLastHAxLPosition == c.GVMax) return;
    AddUndoStep("Clearing Additional Data for Update", 0);
    for (Long i = (c.ExDataLastHAxLPosition + 1) * perPosition; i <= c.TNVal; ++i)
        if (c.XDataI.contains(i)) c.XDataI.at(i) = 0;
    if (c.HAxLT == 5) {
        AddUndoStep("Clearing Additional Labels for Update", 0);
        for (Long p = c.ExDataLastHAxLPosition + 1; p <= c.GVMax; ++p)
            if (c.HAxL.contains(p)) c.HAxL.at(p).clear();
    }
    ChangeNumberOfData(c, static_cast<Integer>(c.ExDataLastHAxLPosition + 1));
    c.blnChartChanged = true;
}

}  // namespace

void TellUpdateEnd(const UpdateResult& result, const char* nothingNew, int nothingNewStyle) {
    if (result.outcome == UpdateOutcome::fetched && result.fetch == ExternalDataOutcome::fetchRefused) return;
    if (coreState().lngErrorCode == errnum::kNoCurrentRecord) ShowMessageBox(nothingNew, nothingNewStyle);
    // Every other failure has had its box where it happened (the file check, the data wizard, the
    // chart's resizing), and a cancel says nothing: only an error nobody caught is told here.
    else if (result.outcome == UpdateOutcome::fetched && result.fetch == ExternalDataOutcome::fetchFailedUntold)
        ShowMessageBox(result.failureText(), kBoxExclamation);
}

Date CurrentLocalDateTime() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           TimeSerial(local.tm_hour, local.tm_min, local.tm_sec);
}

std::string UpdateResult::failureText() const {
    switch (outcome) {
        case UpdateOutcome::fileCheckFailed: return "External data update failed: the data file could not be checked.";
        case UpdateOutcome::fetched: return ExternalDataOutcomeText(fetch);
        default: return {};
    }
}

UpdateResult UpdateExternalData(bool blnReportIfFileNotExist, bool blnErrorIfCancelled, bool cutToPointsRead) {
    WorkingChart& c = workingChart();
    coreState().lngErrorCode = 0;
    UpdateResult result;
    if (c.ExDataFileType == 0) return result;
    if (!findDataFile(c, blnReportIfFileNotExist, blnErrorIfCancelled, result)) return result;

    if (!c.ExDataEndIndex.empty()) {
        c.ExDataLastIndex.clear();
        c.ExDatablnUpdateFROM1stInExternalData = true;
        c.ExDatablnUpdateINTO1stInVG = true;
        c.ExDatalngUpdateOptions &= ~Long{1};
    }
    if (c.ExDatablnUpdateFROM1stInExternalData != c.ExDatablnUpdateINTO1stInVG) {
        ShowMessageBox(
            std::string("The data was attached in a later version of Varigram, and the updating options are ") +
                "not available in this version. The data will be updated from the next position to be read, " +
                "into the next position in Varigram.\r\n\r\nVarigram File:" + c.strVarigramFileName +
                "\r\nExternal Data file name: " + c.ExDataFileName,
            kBoxExclamation);
        c.ExDatablnUpdateFROM1stInExternalData = false;
        c.ExDatablnUpdateINTO1stInVG = false;
    }

    AcquireRequest request;
    request.intStartPosition =
        c.ExDatablnUpdateINTO1stInVG ? c.ExDataStartHaxlPosition : static_cast<Integer>(c.ExDataLastHAxLPosition + 1);
    if (c.ExDatablnUpdateFROM1stInExternalData) {
        request.strBaseIndex = c.ExDataStartIndex;
        request.intOffset = static_cast<Integer>(c.lngExDataShiftedAlongTotal);
    } else {
        request.strBaseIndex = c.ExDataLastIndex;
        request.intOffset = 1;
    }
    result.outcome = UpdateOutcome::fetched;
    result.fetch = AcquireExternalData(request);

    WorkingChart& after = workingChart();
    if (after.ExDataEndIndex.empty() && after.ExDatablnUpdateINTO1stInVG &&
        result.fetch == ExternalDataOutcome::fitted) {
        const Long code = coreState().lngErrorCode;
        cutDownToPointsRead(after, cutToPointsRead);
        coreState().lngErrorCode = code;
    }
    return result;
}

UpdateResult UpdateNowCommand() {
    WorkingChart& c = workingChart();
    if (c.ExDataFileType == 0) {
        ShowMessageBox("You have not attached any external data.", kBoxExclamation);
        return {};
    }
    windows().progress.SetHourglass(true);
    const UpdateResult result = withoutFileDateTest([] { return UpdateExternalData(true, false); });
    TellUpdateEnd(result, "There was no more data to import.", kBoxInformation);
    windows().progress.SetHourglass(false);
    return result;
}

UpdateResult UpdateAllFromFirstCommand() {
    WorkingChart& c = workingChart();
    if (c.ExDataFileType == 0) {
        ShowMessageBox("You have not attached any external data.", kBoxExclamation);
        return {};
    }
    UpdateResult result;
    if (!findDataFile(c, true, false, result)) return result;
    windows().progress.SetHourglass(true);
    if (!c.ExDataEndIndex.empty()) c.ExDataLastIndex.clear();
    result = withoutFileDateTest([&c] {
        AcquireRequest request;
        request.intStartPosition = c.ExDataStartHaxlPosition;
        request.strBaseIndex = c.ExDataStartIndex;
        request.intOffset = static_cast<Integer>(c.lngExDataShiftedAlongTotal);
        request.blnAskBeforeMovingAlong = true;
        UpdateResult fetched;
        fetched.outcome = UpdateOutcome::fetched;
        fetched.fetch = AcquireExternalData(request);
        return fetched;
    });
    windows().progress.SetHourglass(false);
    TellUpdateEnd(result, "End of file reached", kBoxExclamation);
    return result;
}

Integer UpdateDelayMinutes() { return ReadNumberSetting(kMainApplication, kDatabase, "UpdateDelayMinutes", 0); }

bool IsUpdateDelayOver(const WorkingChart& c, Date now) {
    const Integer delay = UpdateDelayMinutes();
    if (delay <= 0) return true;
    if (minutesBetween(c.datChartSaved, now) < delay) return false;
    Date changed = 0;
    if (c.blnVarigramFileNameSetByUser && fileChangedAt(c.strVarigramFileName, changed) &&
        minutesBetween(changed, now) < delay)
        return false;
    return true;
}
bool IsUpdateDelayOver(const WorkingChart& c) { return IsUpdateDelayOver(c, CurrentLocalDateTime()); }

UpdateDelayPanel UpdateDelayPanelFor(bool updatingOn, Integer delay) {
    if (!updatingOn)
        return {"External Data Update is OFF", "Double-click to turn External Data Updating on.", "update"};
    UpdateDelayPanel panel{{}, "Double-click for information on Update Delay.", "delay"};
    if (delay != 0)
        panel.text =
            "External Data Update is ON; Update Delay = " + CStr(Long{delay}) + " minute" + (delay > 1 ? "s" : "");
    else
        panel.text = "External Data Update is ON, with no delay";
    return panel;
}

bool StoreUpdateDelayAnswer(const std::string& answer) {
    if (!IsNumeric(answer)) return false;
    double minutes = std::round(CDbl(answer));
    if (minutes < 0) minutes = 0;
    if (minutes > 32767) minutes = 32767;
    SaveSetting(kMainApplication, kDatabase, "UpdateDelayMinutes", CStr(static_cast<Long>(minutes)));
    return true;
}

TimerTick DecideTimedUpdate(TimedUpdateState& state, bool updateOften, bool attached, Integer busyState,
                            Date lastActivity, Integer updateMinutes, Date now) {
    if (!updateOften || !attached) return TimerTick::stopTimer;
    if ((busyState & kBusyHoldsExternalDataUpdate) != 0) return TimerTick::wait;
    if (secondsBetween(lastActivity, now) < 10) return TimerTick::wait;
    if (updateMinutes != kNoMinimumInterval) {
        if (minutesBetween(state.dtNextExDataUpdate, now) < 0) return TimerTick::wait;
        state.dtNextExDataUpdate = now + updateMinutes / 1440.0;
    }
    return TimerTick::update;
}

}  // namespace vg
