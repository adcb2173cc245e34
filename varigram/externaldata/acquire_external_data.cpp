// The fetch: the data wizard object made and fed, one block asked for, the link read back.
#include "varigram/externaldata/acquire_external_data.h"

#include "platform/components/component_registry.h"
#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/long_wait.h"
#include "runtime/strings.h"
#include "varigram/addons/chart_transmission.h"
#include "varigram/addons/member_transfer.h"
#include "varigram/externaldata/link_record.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/addon_data.h"
#include "varigram/undo/undo_steps.h"

namespace vg {

Long ExternalDataErrorCode(ExternalDataOutcome outcome) {
    switch (outcome) {
        case ExternalDataOutcome::fitted:
        case ExternalDataOutcome::endAlreadyReached: return 0;
        case ExternalDataOutcome::noDataWizard: return errnum::kCannotCreateObject;
        case ExternalDataOutcome::fetchAbandoned:
        case ExternalDataOutcome::fetchFailedUntold: return errnum::kAutomationError;
        case ExternalDataOutcome::fetchCancelled: return errnum::kUserInterrupt;
        case ExternalDataOutcome::noMoreData:
        case ExternalDataOutcome::fetchRefused: return errnum::kNoCurrentRecord;
        case ExternalDataOutcome::largeDataSetCancelled: return -1;
        case ExternalDataOutcome::notResized: return errnum::kInvalidPropertyValue;
    }
    return 0;
}

std::string ExternalDataOutcomeText(ExternalDataOutcome outcome) {
    switch (outcome) {
        case ExternalDataOutcome::noDataWizard:
            return "External data update failed: the data wizard could not be started.";
        case ExternalDataOutcome::fetchAbandoned:
        case ExternalDataOutcome::fetchFailedUntold:
            return "External data update failed: the external data could not be read.";
        case ExternalDataOutcome::largeDataSetCancelled: return "External data update cancelled.";
        case ExternalDataOutcome::notResized:
            return "External data update failed: the chart could not take the new data.";
        default: return {};
    }
}

void SendChartToDataWizard(WorkingChart& c, ComponentObject& object) {
    ResumeNext steps;
    steps.step([&] { SendExternalDataSettings(c, object); });
    steps.step([&] { SendChartOptions(c, object); });
    steps.step([&] {
        const auto lines = windows().view.SelectedGridLines();
        SendHAxisLabels(c, object, GridSelection{lines.first, lines.second});
    });
    steps.step([&] { SendTitleSettings(c, object); });
    steps.step([&] { object.set("IsDataIn", Value(Integer{CheckSplits(c) ? Integer{-1} : Integer{0}})); });
}

void ReadChartFromDataWizard(WorkingChart& c, ComponentObject& object, bool& onlyImport) {
    ResumeNext steps;
    steps.step([&] { ReadExternalDataSettings(c, object); });
    steps.step([&] { ReadChartOptions(c, object); });
    steps.step([&] { ReadHAxisLabels(c, object); });
    steps.step([&] { ReadTitleSettings(c, object); });
    steps.step([&] { onlyImport = object.get("OnlyImport").toBoolean(); });
}

std::string StandardDataWizardStem() { return GetSetting(kMainApplication, "StartUp", "TaplineDLL", "Tapline"); }

std::string DataWizardStemForLink(WorkingChart& c) {
    if (c.ExDataBlnUseAdvancedDLLHandling) return c.ExDataStrCreateObjectName;
    c.ExDataStrCreateObjectName.clear();
    c.ExDataStrAdvancedDetails1.clear();
    c.ExDataStrAdvancedDetails2.clear();
    return StandardDataWizardStem();
}

namespace {

ExternalDataOutcome finish(ExternalDataOutcome outcome) {
    coreState().lngErrorCode = ExternalDataErrorCode(outcome);
    return outcome;
}

bool readFlag(ComponentObject& object, const char* member) {
    bool flag = false;
    MemberTransfer(object, MemberTransfer::OnFailure::goOn).take(member, flag);
    return flag;
}

}  // namespace

Long RecordsBefore(const AcquireRequest& request) {
    const WorkingChart& c = workingChart();
    Long before = request.intOffset;
    if (c.ExDataIndexField.empty() && IsNumeric(request.strBaseIndex))
        before += static_cast<Long>(CDbl(request.strBaseIndex)) - 1;
    return before;
}

ExternalDataOutcome AcquireExternalData(const AcquireRequest& request) {
    WorkingChart& c = workingChart();
    coreState().lngErrorCode = 0;
    const bool hadData = CheckSplits(c);
    if (!c.ExDataEndIndex.empty() && LCase(Trim(c.ExDataEndIndex)) == LCase(Trim(c.ExDataLastIndex)))
        return finish(ExternalDataOutcome::endAlreadyReached);

    const std::string stem = DataWizardStemForLink(c);
    ComponentObjectPtr made;
    ComponentObject* object = request.objData;
    if (object == nullptr) {
        try {
            made = CreateObject(stem + ".clsData");
        } catch (const BasicError& e) {
            ShowMessageBox("There was an error accessing \r\n" + stem + "\r\n\r\n" + e.description(), kBoxExclamation);
            return finish(ExternalDataOutcome::noDataWizard);
        }
        object = made.get();
    }

    ResumeNext steps;
    SendChartToDataWizard(c, *object);

    Value block;
    const bool fetched =
        steps.step([&] { block = object->get("GetArray", Value(request.strBaseIndex), Value(request.intOffset)); });
    if (!fetched && steps.lastError() == errnum::kUserInterrupt) return finish(ExternalDataOutcome::fetchCancelled);
    if (!fetched) return finish(ExternalDataOutcome::fetchFailedUntold);
    if (readFlag(*object, "Cancel")) return finish(ExternalDataOutcome::fetchAbandoned);
    if (readFlag(*object, "Refused")) return finish(ExternalDataOutcome::fetchRefused);

    const std::string advanced1 = c.ExDataStrAdvancedDetails1, advanced2 = c.ExDataStrAdvancedDetails2;
    AddUndoStep("Retrieving External Data Information (internal)", 0);
    steps.step([&] { ReadExternalDataSettings(c, *object); });
    if (c.ExDataBlnUseAdvancedDLLHandling &&
        (advanced1 != c.ExDataStrAdvancedDetails1 || advanced2 != c.ExDataStrAdvancedDetails2))
        c.blnChartChanged = true;
    if (readFlag(*object, "NoMoreDataToGet") || !block.isArray() || block.array().dimensions() != 2)
        return finish(ExternalDataOutcome::noMoreData);

    Integer incomplete = 0;
    std::string subTitle;
    MemberTransfer optional(*object, MemberTransfer::OnFailure::goOn);
    optional.take("intNumberOfIncompletePointsFromEnd", incomplete);
    optional.take("strSubTitle", subTitle);
    SetExDataSubTitle(subTitle);
    made.reset();

    return finish(FitExternalDataBlock(block.array(), request.intStartPosition, RecordsBefore(request),
                                       request.blnAskBeforeMovingAlong, incomplete, hadData));
}

}  // namespace vg
