// CallAddOn in its steps: the objects, the handshake and its refusals, the chart handed over,
// Show, a new chart when the add-on asks for one, and the results taken in as one chart command.
#include "varigram/addons/call/addon_call.h"

#include <exception>
#include <new>
#include <optional>
#include <utility>

#include "platform/components/component_object.h"
#include "platform/components/component_registry.h"
#include "runtime/errors.h"
#include "runtime/seams.h"
#include "varigram/addons/call/addon_watch.h"
#include "varigram/addons/chart_transmission.h"
#include "varigram/commands/chart_command.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/small_routines.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/addon_data.h"
#include "varigram/undo/undo_history.h"
#include "varigram/undo/undo_payloads.h"

namespace vg {

namespace {

const std::string kCrLf = "\r\n";

void refuse(const std::string& text) { ShowMessageBox(text, kBoxExclamation); }

// What the handshake found out about the add-on.
struct Handshake {
    bool newProtocol = false;
    bool readOnly = false;
    std::string tags;  // the request tags, beginning with ";" (none for the old protocol)
};

// The version handshake and the refusals; nothing when the add-on is refused (its message shown).
std::optional<Handshake> shakeHands(ComponentObject& data, ComponentObject& info) {
    Handshake h;
    const std::string version = data.get("DataTransmitVersion").toText();
    if (version == "1.0") {
        h.readOnly = info.get("ReadOnly").toBoolean();
    } else {
        h.newProtocol = true;
        data.set("blnReadOnly", false);
        if (version.compare(0, 2, "2;") != 0) {
            refuse(kTransmitVersionRefusal + kCrLf + version);
            return std::nullopt;
        }
        h.tags = version.substr(1);
    }
    data.set("VarigramVersion", GetVersionText());
    if (info.get("NumberOfDataSets").toLong() != 1) {
        refuse(kNumberOfDataSetsRefusal);
        return std::nullopt;
    }
    const Value picture = info.get("ProvidePictureBoxReference");
    if (!picture.isNull() && picture.toBoolean()) {
        refuse(kPictureBoxReferenceRefusal);
        return std::nullopt;
    }
    if (info.get("DLLInfoStringRelatedToNumberOfData").toBoolean()) {
        refuse(kInfoStringRelatedRefusal);
        return std::nullopt;
    }
    return h;
}

CommentOptions currentCommentOptions() {
    const AddOnCallServices& s = addOnCallServices();
    return s.commentOptions ? s.commentOptions() : CommentOptions{};
}

// The whole chart to the add-on: the member groups, then the extras its tags ask for, then
// whether the data are locked.
void sendChart(WorkingChart& chart, ComponentObject& data, const std::string& tags) {
    const auto [first, last] = windows().view.SelectedGridLines();
    SendChartGroups(chart, data, GridSelection{first, last});
    SendExtraInfo(chart, data, tags, currentCommentOptions());
    data.set("Locked", toFlag(chart.blnDataLocked));
}

// Everything the add-on gives back, into the copy of the chart given.
void readChart(WorkingChart& copy, ComponentObject& data, const std::string& tags, CommentOptions& comments) {
    ReadChartGroupsInto(copy, data);
    ReadExtraInfo(copy, data, tags, comments);
}

// A chart made for the add-on's results: the chart that was shown stays in its slot.
struct MadeChart {
    Integer previous = 0;
    Integer made = 0;
};

// The new chart that the add-on asked for, as a copy of the chart shown or fresh (then offered to
// the add-on); made is set as soon as its slot exists, so that a failure can take it back.
// Nothing is made when no slot is left (the limit's message has been shown).
void makeChartForAddOn(ComponentObject& data, const std::string& tags, std::optional<MadeChart>& made) {
    CoreState& core = coreState();
    WorkingChart& chart = workingChart();
    const Integer previous = core.intCurrentChartSlot;
    StoreChartInSlot(previous);
    core.lngErrorCode = 0;
    const std::optional<Integer> slot = AddChartSlot(true);
    if (!slot || core.lngErrorCode != 0) return;
    made = MadeChart{previous, *slot};
    const Integer openOrder = chart.OpenOrder;
    core.intCurrentChartSlot = *slot;
    SetNewChartDefaults(chart);
    if (data.get("blnDuplicatePreviousChart").toBoolean()) {
        LoadChartFromSlot(previous);
        chart.blnChartChanged = false;
    } else {
        sendChart(chart, data, tags);
        data.call("NewChart");
    }
    chart.OpenOrder = openOrder;
    core.intCurrentChartSlot = *slot;
    chart.strVarigramFileName = "Chart" + std::to_string(core.intChartNameCounter);
    ++core.intChartNameCounter;
    chart.blnVarigramFileNameSetByUser = false;
    StoreChartInSlot(*slot);
}

// After a failure: the chart made for the add-on goes, and the chart shown before comes back.
void takeBackMadeChart(const std::optional<MadeChart>& made) {
    if (!made) return;
    try {
        if (made->made != made->previous) FreeChartSlot(made->made);
        LoadChartFromSlot(made->previous);
    } catch (const std::exception&) {
        // The slots are as the failure left them; the chart shown is still a chart of its own.
    }
}

// A chart given back as it was, but for where its next diagnosis starts, is no change: that
// place is the diagnosis add-on's bookmark in the chart, kept with it without a step and without
// a change to save. True when the copy is such a chart; the chart has then taken the place.
bool onlyTheDiagnosisStartMoved(WorkingChart& copy) {
    WorkingChart& chart = workingChart();
    const Integer nextDiagnosis = copy.NextHAxLToDiagnose;
    copy.NextHAxLToDiagnose = chart.NextHAxLToDiagnose;
    const bool same = SameWholeChart(copy, chart);
    copy.NextHAxLToDiagnose = nextDiagnosis;
    if (same) chart.NextHAxLToDiagnose = nextDiagnosis;
    return same;
}

ComponentObject& ensureObject(ComponentObjectPtr& object, const std::string& className) {
    if (object == nullptr) object = CreateObject(className);
    return *object;
}

// Steps 3 to 19: everything that a failure of the add-on or of the program ends. True when the
// add-on ran to its end; false when it was refused or cancelled.
bool runAddOn(const std::string& name, bool recordUndo, const std::string& special, ComponentObjectPtr& dataObject,
              ComponentObjectPtr& infoObject, const AddOnCallOptions& options, std::optional<MadeChart>& made) {
    ComponentObject& data = ensureObject(dataObject, name + ".clsData");
    ComponentObject& info = ensureObject(infoObject, name + ".clsInfo");
    const std::optional<Handshake> handshake = shakeHands(data, info);
    if (!handshake) return false;
    const bool drawing = static_cast<bool>(options.forDrawing);

    WorkingChart& chart = workingChart();
    const AddOnDataSlot slot = FindAddOnDataSlot(chart, name);
    data.set("DLLInfoString", (special.empty() ? std::string() : kSpecialPrefix + special + "\t") + slot.data);
    sendChart(chart, data, handshake->tags);
    data.call("Show");
    if (data.get("Cancel").toBoolean()) return false;

    bool undo = recordUndo && !drawing;
    // A drawing never makes a chart: what the add-on gives back only shows on the picture.
    if (handshake->newProtocol && !drawing && data.get("blnCreateNewChart").toBoolean()) {
        makeChartForAddOn(data, handshake->tags, made);
        if (made) undo = false;
    }
    const bool readOnly = handshake->newProtocol ? data.get("blnReadOnly").toBoolean() : handshake->readOnly;
    const std::string givenBack = data.get("DLLInfoString").toText();
    if (readOnly && givenBack == slot.data) return true;  // nothing at all has changed

    CommentOptions comments = currentCommentOptions();
    if (drawing) {
        WorkingChart copy = workingChart();
        if (!readOnly) readChart(copy, data, handshake->tags, comments);
        options.forDrawing(copy);
        return true;
    }
    // What the add-on gives back goes into a copy first: a failure of the read-back leaves the
    // chart untouched, and a chart given back as it was is no change.
    WorkingChart copy = workingChart();
    StoreAddOnData(copy, name, slot.slot, givenBack);
    if (!readOnly) readChart(copy, data, handshake->tags, comments);
    if (!readOnly && addOnCallServices().setCommentOptions) addOnCallServices().setCommentOptions(comments);
    if (!made && onlyTheDiagnosisStartMoved(copy)) return true;

    const std::string description = undo ? "Calling " + info.get("Description").toText() : "Calling " + name;
    ChartCommand command({.description = description, .recording = undo ? UndoRecording::step : UndoRecording::none});
    TakeReadCopy(workingChart(), std::move(copy));
    return true;
}

}  // namespace

namespace {
ServicesStore<AddOnCallServices> addOnCallServicesStore;
}  // namespace

AddOnCallServices& addOnCallServices() { return addOnCallServicesStore.get(); }

std::string AddOnFailureMessage(const std::string& name, int number, const std::string& description,
                                const std::string& special) {
    std::string text = "There was an error calling the add-on/attachment " + name + kCrLf + kCrLf +
                       std::to_string(number) + ": " + description;
    if (special.compare(0, 7, "symbols") == 0)
        text += kCrLf + kCrLf + "Please turn off the option to set the symbols from this add-on, " +
                " and then turn this option back on.";
    return text + kCrLf + kCrLf + "Please contact Selvo Kelmor for help or if this problem persists.";
}

bool CallAddOn(const std::string& nameGiven, bool recordUndo, const std::string& specialGiven,
               ComponentObjectPtr& dataObject, ComponentObjectPtr& infoObject, const AddOnCallOptions& options) {
    const std::string name = nameGiven;
    const std::string special = specialGiven;
    const bool dataMadeHere = dataObject == nullptr;
    SetBusyAll();
    // From here on control passes into the add-on, which may never give it back.
    const AddOnCallGuard guard(name);
    std::optional<MadeChart> made;
    bool ranToItsEnd = false;
    const auto fail = [&](int number, const std::string& description) {
        takeBackMadeChart(made);
        ShowMessageBox(AddOnFailureMessage(name, number, description, special), kBoxExclamation);
    };
    try {
        ranToItsEnd = runAddOn(name, recordUndo, special, dataObject, infoObject, options, made);
    } catch (const BasicError& e) {
        fail(e.number(), e.description());
    } catch (const std::bad_alloc&) {
        fail(errnum::kOutOfMemory, errorDescription(errnum::kOutOfMemory));
    } catch (const std::exception& e) {
        fail(errnum::kAutomationError, e.what());
    } catch (...) {
        fail(errnum::kAutomationError, errorDescription(errnum::kAutomationError));
    }
    // The undo history belongs to the chart shown. Inside a command still running (the Pareto
    // button's) the command's caller sees to it once the command has recorded its own step.
    if (!ChartCommand::Running() && undoHistory().intUndoChartSlot != coreState().intCurrentChartSlot)
        OpenUndoRedoFiles(0);
    windows().progress.ProcessEvents();
    // Idle again on every way out, failures included; a command that runs the add-on puts back
    // its own busy state when it ends.
    SetNotBusy();
    StampLastActivity();
    if (dataMadeHere) dataObject.reset();
    infoObject.reset();
    return ranToItsEnd;
}

bool CallAddOn(const std::string& name, bool recordUndo, const std::string& special) {
    ComponentObjectPtr data;
    ComponentObjectPtr info;
    return CallAddOn(name, recordUndo, special, data, info);
}

}  // namespace vg
