#include "varigram/chartwindow/logic/slicing_command.h"

#include <optional>
#include <vector>

#include "platform/components/component_registry.h"
#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "varigram/chartwindow/logic/back_chart.h"
#include "varigram/commands/chart_commands.h"
#include "varigram/externaldata/acquire_external_data.h"
#include "varigram/externaldata/attach_data.h"
#include "varigram/externaldata/update_external_data.h"
#include "varigram/files/open_chart.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/vg_file.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/undo/undo_history.h"
#include "varigram/undo/undo_steps.h"

namespace vg {

namespace {

bool isRequest(const std::string& call) {
    for (const char* word : {"ShowDetails", "PointDrillDown", "ChooseDrillDown", "ChooseLabels", "ChooseData"})
        if (call == word) return true;
    return false;
}

std::string startLabel(const WorkingChart& c) {
    return c.HAxL.contains(c.ExDataStartHaxlPosition) ? c.HAxL[c.ExDataStartHaxlPosition] : std::string();
}

std::string startLabelQuestion(const std::string& before, const std::string& after) {
    return "Before applying the modified slicing information, the start label was \r\n\r\n" + before +
           "\r\n\r\nHowever, after updating, the start label changed to\r\n\r\n" + after +
           "\r\n\r\nClick on OK to keep the change, or cancel to revert to the previous settings.\r\n\r\n"
           "(The index positions for the data can be modified, or the data can be shifted along: please see, "
           "both from the main data entry screen, the File menu, 'External Data Attachment', 'Change Settings', "
           "and the 'Position in file' tab, and/or the Edit menu, 'Shift Data Up'.)";
}

std::string textMember(ComponentObject& object, const char* member) {
    try {
        return object.call(member).toText();
    } catch (const BasicError&) {
        return {};
    }
}

// A new chart for the answer, current in a slot of its own, the source chart's undo history set
// aside: false when no slot is free.
bool makeNewChart(std::optional<UndoHistoryAside>& sourceHistory) {
    CoreState& core = coreState();
    const Integer previous = core.intCurrentChartSlot;
    StoreChartInSlot(previous);
    core.lngErrorCode = 0;
    // Never the source chart's own slot: the new chart is made beside it.
    const std::optional<Integer> slot = AddChartSlot(false);
    if (!slot || core.lngErrorCode != 0) {
        ShowMessageBox("Not enough space for new chart.", kBoxExclamation);
        return false;
    }
    core.intCurrentChartSlot = *slot;
    sourceHistory.emplace();
    SetNewChartDefaults();
    core.lngErrorCode = 0;
    ReadNewChartTemplate();
    WorkingChart& c = workingChart();
    c.CType = -1;
    SetNumberOfData(2, false);
    c.HAxL.at(0).clear();
    c.HAxL.at(1).clear();
    c.blnVarigramFileNameSetByUser = false;
    c.blnLimitsUpdated = false;
    StoreChartInSlot(*slot);
    RecordBackChart(previous);
    return true;
}

// The new chart's name: the sample name, or else the first title line.
void nameNewChart(ComponentObject& data) {
    std::string name = textMember(data, "AbbreviatedSampleFileName");
    if (name.empty()) {
        try {
            name = data.get("Title", Value(Integer{0})).toText();
        } catch (const BasicError&) {
        }
    }
    workingChart().strVarigramFileName = name;
}

// The sample name as the file name of the current chart, unless the user named it, also in its
// slot, so that the name stays when the chart is reloaded from there.
void nameCurrentChart(ComponentObject& data) {
    WorkingChart& c = workingChart();
    if (c.blnVarigramFileNameSetByUser) return;
    const std::string name = textMember(data, "AbbreviatedSampleFileName");
    if (name.empty()) return;
    c.strVarigramFileName = name;
    const Integer slot = coreState().intCurrentChartSlot;
    if (ChartSlots().contains(slot)) ChartSlots()(slot).DataN = name;
}

// A fetch that read the slicing's records, or found the source holds none for it. Any other end
// was cancelled by the user, or refused or failed with its reason told.
bool fetchRead(const UpdateResult& result) {
    if (result.outcome != UpdateOutcome::fetched) return false;
    switch (result.fetch) {
        case ExternalDataOutcome::fitted:
        case ExternalDataOutcome::endAlreadyReached:
        case ExternalDataOutcome::noMoreData: return true;
        default: return false;
    }
}

bool fetchCancelled(const UpdateResult& result) {
    return result.outcome == UpdateOutcome::fileSearchCancelled ||
           result.fetch == ExternalDataOutcome::fetchCancelled ||
           result.fetch == ExternalDataOutcome::largeDataSetCancelled;
}

}  // namespace

SlicingOutcome RunSlicingCommand(const std::string& call, const std::string& pointLabel, const SlicingWindow& window) {
    if (call.empty()) return SlicingOutcome::nothing;
    WorkingChart& c = workingChart();
    const std::string prefix = DataWizardStemForLink(c);
    ComponentObjectPtr data, slice;
    try {
        data = CreateObject(prefix + ".clsData");
    } catch (const BasicError& e) {
        ShowMessageBox("There was an error accessing \r\n" + prefix + "\r\n\r\n" + e.description(), kBoxExclamation);
        return SlicingOutcome::failed;
    }
    try {
        slice = CreateObject(prefix + ".clsSlice");
    } catch (const BasicError& e) {
        ShowMessageBox("There was an error accessing slicing for\r\n" + prefix + "\r\n\r\n" + e.description(),
                       kBoxExclamation);
        return SlicingOutcome::failed;
    }
    ResumeNext steps;
    SendChartToDataWizard(c, *data);
    steps.step([&] { slice->set("clsD", Value(data)); });
    if (!isRequest(call)) {
        ShowMessageBox("Unknown slicing call: " + call, kBoxExclamation);
        return SlicingOutcome::failed;
    }
    bool confirmed = false;
    steps.step([&] {
        if (call == "PointDrillDown") {
            std::vector<Value> arguments{Value(pointLabel)};
            confirmed = slice->call(call, Arguments(arguments)).toBoolean();
        } else {
            confirmed = slice->call(call).toBoolean();
        }
    });
    if (!confirmed) return SlicingOutcome::nothing;

    const auto held = [&](bool on) {
        if (window.holdInput) window.holdInput(on);
    };
    held(true);
    if (window.processEvents) window.processEvents();
    const Long shiftedAlong = c.lngExDataShiftedAlongTotal;
    bool newChart = false;
    steps.step([&] { newChart = slice->get("blnOpenInNewChartTRUE_ExistingChartFALSE").toBoolean(); });
    CoreState& core = coreState();
    const Integer source = core.intCurrentChartSlot;
    // The current chart's step, written in front of the fetch's own, and the source's history
    // while a new chart is filled: a slicing that is not read records no step and keeps the
    // history it found.
    std::optional<UndoStepAhead> modifyStep;
    std::optional<UndoHistoryAside> sourceHistory;
    std::string labelBefore;
    if (newChart) {
        if (!makeNewChart(sourceHistory)) {
            held(false);
            return SlicingOutcome::noRoom;
        }
        c.lngExDataShiftedAlongTotal = 0;
        c.blnScaleReversed = false;
    } else {
        modifyStep.emplace("Modify Data Slicing", 0);
        StoreChartInSlot(source);
        labelBefore = startLabel(c);
        c.lngExDataShiftedAlongTotal = shiftedAlong;
    }

    bool onlyImport = false;
    ReadChartFromDataWizard(c, *data, onlyImport);
    bool dates = true;
    steps.step([&] { dates = slice->call("AreLabelsDates").toBoolean(); });
    ApplySlicedLabelsDrawing(c, dates);
    ApplyPercentageNumberFormats(c);

    if (window.hourglass) window.hourglass(true);
    // The chart holds exactly the periods of its new slicing, however many it held before. A data
    // file that has gone is asked about, as the update commands ask.
    const UpdateResult fetched = UpdateExternalData(true, false, true);
    if (window.hourglass) window.hourglass(false);

    SlicingOutcome outcome = SlicingOutcome::applied;
    if (!fetchRead(fetched)) {
        // Nothing of the slicing stays: a new chart is closed, the current one put back.
        if (newChart) {
            CloseChart(core.intCurrentChartSlot);
            sourceHistory->Restore();
        }
        LoadChartFromSlot(source);
        outcome = fetchCancelled(fetched) ? SlicingOutcome::cancelled : SlicingOutcome::notRead;
    } else if (newChart) {
        nameNewChart(*data);
    } else {
        modifyStep->Keep();
        nameCurrentChart(*data);
        if (startLabel(c) != labelBefore && ShowMessageBox(startLabelQuestion(labelBefore, startLabel(c)),
                                                           kBoxOkCancel + kBoxExclamation) != kAnswerOk) {
            LoadChartFromSlot(core.intCurrentChartSlot);
            outcome = SlicingOutcome::reverted;
        }
    }
    StoreChartInSlot(core.intCurrentChartSlot);
    slice.reset();
    data.reset();
    if (undoHistory().intUndoChartSlot != core.intCurrentChartSlot) OpenUndoRedoFiles(0);
    if (window.refresh) window.refresh();
    held(false);
    return outcome;
}

}  // namespace vg
