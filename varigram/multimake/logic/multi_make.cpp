#include "varigram/multimake/logic/multi_make.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/components/component_registry.h"
#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "platform/shell/temp_files.h"
#include "runtime/errors.h"
#include "runtime/long_wait.h"
#include "runtime/strings.h"
#include "varigram/addons/chart_transmission.h"
#include "varigram/externaldata/acquire_external_data.h"
#include "varigram/externaldata/attach_data.h"
#include "varigram/externaldata/link_record.h"
#include "varigram/externaldata/update_external_data.h"
#include "varigram/files/file_commands.h"
#include "varigram/files/open_chart.h"
#include "varigram/files/save_chart.h"
#include "varigram/model/chart_services.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/external_data_defaults.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"
#include "varigram/multimake/logic/made_file_names.h"
#include "varigram/ports/wait.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/addon_data.h"

namespace vg {

namespace {

constexpr Long kNoFurtherRecord = 3021;

// Runs a step with its errors passed over; false when it raised one.
template <class Step>
bool passOver(Step step) {
    return ResumeNext().step(step);
}

// The description of the error a step raised; empty when it raised none.
template <class Step>
std::string errorOf(Step step) {
    ResumeNext run;
    if (run.step(step)) return {};
    return run.lastDescription().empty() ? std::string("Error ") + std::to_string(run.lastError())
                                         : run.lastDescription();
}

void sendChart(WorkingChart& chart, ComponentObject& object) {
    passOver([&] { SendExternalDataSettings(chart, object); });
    passOver([&] { SendChartOptions(chart, object); });
    passOver([&] { SendHAxisLabels(chart, object, GridSelection{}); });
    passOver([&] { SendTitleSettings(chart, object); });
    passOver([&] { object.set("IsDataIn", Value(false)); });
}

bool cancelledInWizard(ComponentObject& object) {
    bool cancelled = false;
    passOver([&] {
        const Value v = object.get("Cancel");
        cancelled = !v.isNull() && v.toBoolean();
    });
    return cancelled;
}

std::string textMember(ComponentObject& object, const char* member) {
    std::string text;
    passOver([&] { text = object.get(member).toText(); });
    return text;
}

bool flagMember(ComponentObject& object, const char* member) {
    bool flag = false;
    passOver([&] { flag = object.get(member).toBoolean(); });
    return flag;
}

std::string collapsedBlanks(std::string text) {
    text = Trim(Replace(text, "\t", " "));
    while (text.find("  ") != std::string::npos) text = Replace(text, "  ", " ");
    return text;
}

std::string chartFileExtension() {
    std::string extension = chartFileSettings().strChartFileExtension;
    return extension.empty() ? std::string(".Vgc") : "." + extension;
}

}  // namespace

MultiMakeRun::MultiMakeRun(MultiMakeWindow& window, DashboardServices dashboard)
    : window_(window), dashboardServices_(std::move(dashboard)) {}

void MultiMakeRun::SetCurrentExec(const std::string& text) {
    currentExec_ = text;
    window_.ShowCurrentExec(text);
}

std::optional<std::string> MultiMakeRun::ClosingWarning() const {
    if (blnFinished || cancelledByUser_ || fetchEndTold_) return std::nullopt;
    const std::string failure = untoldFailure_.empty() ? std::string() : untoldFailure_ + kCrLf + kCrLf;
    return failure + "The application did not finish properly. Last known executed part was:" + kCrLf + currentExec_;
}

void MultiMakeRun::MultiMakeFromAttachment() {
    made_.clear();
    dashboardResult_ = {};
    cancelledByUser_ = false;
    fetchEndTold_ = false;
    untoldFailure_.clear();
    // Every early end of the folder choice is the user's: a cancelled dialog or question.
    if (!chooseFolder()) {
        cancelledByUser_ = true;
        return;
    }
    if (makeWorkingSlot() && firstShowing()) {
        Value fields;
        passOver([&] { fields = data_->get("vMultiMakeFields"); });
        const ValueArray list = fields.isArray() ? fields.array() : ValueArray();
        const Long count = list.upper() - list.lower() + 1;
        for (Long i = list.lower(); i <= list.upper(); ++i) {
            std::string field;
            passOver([&] { field = list.at(i).toText(); });
            if (!makeChart(i, list.lower(), count, field)) break;
        }
        if (!blnCancel) {
            tellWhatWasMade(count);
            blnFinished = true;
        }
    }
    finish();
}

// ---- Step 1: the folder ----------------------------------------------------------------------

bool MultiMakeRun::chooseFolder() {
    SetCurrentExec("Getting initial folder information ...");
    std::string start = GetSetting(kMainApplication, "Database", "MultiMakeFolder", "");
    if (start.empty()) start = GetMyDocumentsFolder();
    const std::optional<std::string> chosen = window_.ChooseFolder(
        "Folder for Varigram Files", "Please locate the folder where the Varigram files will be created.", start);
    if (!chosen || chosen->empty()) return false;
    folder_ = *chosen;
    const std::string confirm = std::string("The folder is:") + kCrLf + folder_ + kCrLf +
                                "Click on OK if this is correct." + kCrLf + kCrLf +
                                "NOTE: the link to the external data attachment will be saved relative to this folder.";
    if (ShowMessageBox(confirm, kBoxOkCancel + kBoxInformation) != kAnswerOk) return false;
    for (;;) {
        std::error_code ec;
        if (std::filesystem::is_directory(folder_, ec)) break;
        std::filesystem::create_directories(folder_, ec);
        if (!ec && std::filesystem::is_directory(folder_, ec)) break;
        const std::string retry = std::string("I am unable to create the folder ") + kCrLf + folder_ + kCrLf + kCrLf +
                                  "Do you want to try again?";
        if (ShowMessageBox(retry, kBoxOkCancel + kBoxExclamation) != kAnswerOk) return false;
    }
    SaveSetting(kMainApplication, "Database", "MultiMakeFolder", folder_);
    ShowMessageBox(std::string("Varigram files will be created in the folder") + kCrLf + folder_ + kCrLf + kCrLf +
                       "The current chart will not be affected." + kCrLf + kCrLf +
                       "This 'multimaker' is still under developemnt, in particular any feedback would be "
                       "useful. Please contact Selvo Kelmor to discuss your requirements if needed.",
                   kBoxInformation, "Making Multiple Charts");
    return true;
}

// ---- Step 2: the temporary slot --------------------------------------------------------------

bool MultiMakeRun::makeWorkingSlot() {
    SetCurrentExec("Getting initial information from attachment...");
    CoreState& core = coreState();
    previousSlot_ = core.intCurrentChartSlot;
    StoreChartInSlot(previousSlot_);
    core.lngErrorCode = 0;
    temporarySlot_ = AddChartSlot(false);
    if (!temporarySlot_ || core.lngErrorCode != 0) {
        temporarySlot_.reset();
        ShowMessageBox("Unable to create temporary internal file for working", kBoxExclamation);
        return false;
    }
    core.intCurrentChartSlot = *temporarySlot_;
    SetNewChartDefaults();
    applyTemplate("");
    core.blnNeedsRedraw = 0;
    return true;
}

// ---- Step 3: the wizard's first showing ------------------------------------------------------

bool MultiMakeRun::firstShowing() {
    stem_ = StandardDataWizardStem();
    const std::string failure = errorOf([&] { data_ = CreateObject(stem_ + ".clsData"); });
    if (!failure.empty() || !data_) {
        ShowMessageBox("Error trying to link to " + stem_ + kCrLf + kCrLf + failure, kBoxExclamation);
        return false;
    }
    WorkingChart& chart = workingChart();
    sendChart(chart, *data_);
    if (!passOver([&] { data_->set("blnUseForMultipleMake", Value(true)); })) {
        ShowMessageBox(
            "Please contact Selvo Kelmor as the attachment link does not support multiple making. "
            "A download from the Internet may well be needed.",
            kBoxExclamation);
        return false;
    }
    passOver([&] { data_->set("blnMultiGettingInfoAfterInitial", Value(false)); });
    passOver([&] { data_->call("Show"); });
    if (cancelledInWizard(*data_)) {
        LoadChartFromSlot(*temporarySlot_);
        data_.reset();
        cancelledByUser_ = true;
        return false;
    }
    if (cancelTest()) return false;
    bool isArray = false;
    passOver([&] { isArray = data_->get("vMultiMakeFields").isArray(); });
    if (!isArray) {
        ShowMessageBox("No array returned - error in retrieving information from multi make", kBoxOk);
        data_.reset();
        return false;
    }
    return true;
}

// ---- Step 4: one chart per field -------------------------------------------------------------

bool MultiMakeRun::cancelTest() {
    if (!blnCancel) return false;
    ShowMessageBox("Cancel pressed", kBoxOk);
    cancelledByUser_ = true;
    return true;
}

bool MultiMakeRun::makeChart(Long index, Long lower, Long count, const std::string& field) {
    if (cancelTest()) return false;
    SetCurrentExec("Processing " + std::to_string(index - lower + 1) + " out of " + std::to_string(count) +
                   " Field Name: " + field);
    window_.ShowChartTitle("");
    Wait(0.05F);
    WorkingChart& chart = workingChart();
    SetNewChartDefaults(chart);
    applyTemplate(textMember(*data_, "Template"));
    if (cancelTest()) return false;

    if (index == lower) {
        onlyImport_ = false;  // unless the wizard says so
        ReadChartFromDataWizard(chart, *data_, onlyImport_);
        passOver([&] { keeper_ = CreateObject(stem_ + ".clsData"); });
        if (keeper_) passOver([&] { SendExternalDataSettings(chart, *keeper_); });
    } else if (keeper_) {
        passOver([&] { ReadExternalDataSettings(chart, *keeper_); });
    }

    chart.ExDataChartFields.at(0) = field;
    for (Long k = 1; k <= 19; ++k) chart.ExDataChartFields.at(k).clear();

    sendChart(chart, *data_);
    passOver([&] { data_->set("blnUseForMultipleMake", Value(true)); });
    passOver([&] { data_->set("blnMultiGettingInfoAfterInitial", Value(true)); });
    passOver([&] { data_->call("Show"); });
    if (cancelledInWizard(*data_)) {
        LoadChartFromSlot(*temporarySlot_);
        data_.reset();
        // A run given up part-way is cancelled: no dashboard is offered over it.
        blnCancel = true;
        cancelledByUser_ = true;
        return false;
    }
    if (cancelTest()) return false;
    return readAndSave();
}

bool MultiMakeRun::readAndSave() {
    WorkingChart& chart = workingChart();
    ComponentObject& data = *data_;
    onlyImport_ = false;  // unless the wizard says so
    ReadChartFromDataWizard(chart, data, onlyImport_);
    chart.lngExDataShiftedAlongTotal = 0;

    window_.ShowChartTitle(chart.Title.at(0));
    Wait(0.1F);

    MadeChart made;
    made.titleParts = textMember(data, "strMultiMakeVariableTitle_PartsTABSeparated");
    fixedTitle_ = textMember(data, "strMultiMakeFixedTitle");

    // The micro chart title.
    std::string microTitle = made.titleParts;
    const bool slicing = flagMember(data, "IsSlicingUsed");
    if (!slicing) {
        microTitle = collapsedBlanks(microTitle);
    } else {
        std::string rest = microTitle;
        std::string fieldName = GetDelimitedField(rest);
        std::string entry = GetDelimitedField(rest);
        ComponentObjectPtr slice;
        passOver([&] { slice = CreateObject(stem_ + ".clsSlice"); });
        if (slice) {
            passOver([&] { slice->set("clsD", Value(data_)); });
            passOver([&] { entry = slice->call("ReadFieldEntryFromAlias", {entry, fieldName, false}).toText(); });
            passOver([&] { entry = slice->call("ReadAliasForFieldEntry", {entry, fieldName, true}).toText(); });
            passOver([&] { fieldName = slice->call("ReplaceFieldNameWithAlias", {fieldName, true, true}).toText(); });
        }
        microTitle = fieldName.empty() ? entry : fieldName + " " + entry;
    }
    passOver([&] { SetMicrochartTitle(chart, microTitle); });

    passOver([&] { data.set("blnMultiGettingInfoAfterInitial", Value(true)); });
    if (slicing) {
        ComponentObjectPtr slice;
        passOver([&] { slice = CreateObject(stem_ + ".clsSlice"); });
        if (slice) {
            passOver([&] { slice->set("clsD", Value(data_)); });
            bool dates = true;
            if (passOver([&] { dates = slice->get("AreLabelsDates").toBoolean(); }) && !dates) {
                chart.Comments.at(0) = "LineType=Bars";
                chart.SplitNone.at(0) = -1;
            }
        }
    }
    ApplyPercentageNumberFormats(chart);
    if (cancelTest()) return false;

    if (!chart.ExDataEndIndex.empty()) chart.ExDataLastIndex.clear();
    AcquireRequest request;
    request.intStartPosition = chart.ExDataStartHaxlPosition;
    request.strBaseIndex = chart.ExDataStartIndex;
    request.intOffset = 0;
    request.blnAskBeforeMovingAlong = true;
    request.objData = data_.get();
    CoreState& core = coreState();
    core.lngErrorCode = 0;
    UpdateResult fetched;
    fetched.outcome = UpdateOutcome::fetched;
    if (!passOver([&] { fetched.fetch = AcquireExternalData(request); })) {
        if (core.lngErrorCode == 0) core.lngErrorCode = errnum::kInvalidProcedureCall;
        fetched.fetch = ExternalDataOutcome::fetchFailedUntold;
    }
    if ((core.lngErrorCode != 0 && core.lngErrorCode != kNoFurtherRecord) ||
        fetched.fetch == ExternalDataOutcome::fetchRefused)
        return endOnFetchThatReadNothing(fetched.fetch);
    TellUpdateEnd(fetched, "End of file reached", kBoxExclamation);
    if (core.lngErrorCode != kNoFurtherRecord && onlyImport_) LoadExternalDataDefaults(chart);
    core.lngErrorCode = 0;

    const std::string subTitle = GetExDataSubTitle();
    if (cancelTest()) return false;

    // The file name, from the data: a plain name inside the folder, never over a file that exists.
    std::string name = textMember(data, "AbbreviatedSampleFileName");
    if (name.empty()) passOver([&] { name = data.get("Title", Value(Integer(0))).toText(); });
    std::string stem = PlainFileName(name);
    if (stem.empty()) stem = "Chart";
    errno = 0;
    const std::optional<std::string> path = ReserveFreeFileName(folder_, stem, chartFileExtension());
    if (!path && errno != 0) {
        // The folder takes no file: every chart would fail the same way.
        const std::string why = std::strerror(errno);
        ShowMessageBox(std::string("Unable to make the chart file ") + stem + chartFileExtension() + kCrLf +
                           "in the folder" + kCrLf + folder_ + kCrLf + kCrLf + why,
                       kBoxExclamation);
        folderRefused_ = true;
        return false;
    }
    if (!path) {
        ShowMessageBox(std::string("Unable to make a file name for the chart") + kCrLf + name + kCrLf +
                           "in the folder" + kCrLf + folder_,
                       kBoxExclamation);
        return true;
    }
    chart.strVarigramFileName = *path;
    chart.blnVarigramFileNameSetByUser = true;
    chart.blnChartChanged = true;
    core.lngErrorCode = 0;
    passOver([&] { SaveChart(chart, *path, false, *path); });
    if (core.lngErrorCode != 0) {
        // The save has said why; the chart is not among those made, and the name it held is free again.
        core.lngErrorCode = 0;
        std::error_code ignored;
        std::filesystem::remove(*path, ignored);
        return true;
    }
    made.chartFile = *path;
    if (made_.empty())
        commonSubTitle_ = subTitle;
    else if (!commonSubTitle_.empty() && commonSubTitle_ != subTitle)
        commonSubTitle_.clear();
    made_.push_back(made);
    return true;
}

bool MultiMakeRun::endOnFetchThatReadNothing(ExternalDataOutcome fetch) {
    // No chart is made without its data, and what failed for this chart would fail for the next.
    blnCancel = true;
    if (fetch == ExternalDataOutcome::fetchCancelled || fetch == ExternalDataOutcome::largeDataSetCancelled) {
        // The user cancelled the wait for the source, or the read of a large data set: untold.
        cancelledByUser_ = true;
        return false;
    }
    // A failure that nobody told is told as the window closes, with the step it stopped at, in
    // one box. Otherwise the data wizard (a refusal of the link's settings, or the source's
    // failure) or the fitting of the rows has said why in its own words: nothing more is said.
    if (fetch == ExternalDataOutcome::fetchFailedUntold)
        untoldFailure_ = "Unexpected error occured while reading in data.";
    else
        fetchEndTold_ = true;
    return false;
}

void MultiMakeRun::tellWhatWasMade(Long fields) {
    const Long made = static_cast<Long>(made_.size());
    if (made == fields && !folderRefused_) {
        ShowMessageBox(std::string("Finished making Varigram files in folder:") + kCrLf + folder_, kBoxInformation);
        return;
    }
    if (made == 0) {
        ShowMessageBox(std::string("No Varigram file was made in the folder:") + kCrLf + folder_ + kCrLf + kCrLf +
                           "None of the " + std::to_string(fields) + " charts could be saved.",
                       kBoxExclamation);
        return;
    }
    ShowMessageBox(std::string("Finished making Varigram files in folder:") + kCrLf + folder_ + kCrLf + kCrLf +
                       std::to_string(made) + " of the " + std::to_string(fields) +
                       " charts were made; the others could not be saved.",
                   kBoxExclamation);
}

// ---- Step 6: a template ----------------------------------------------------------------------

void MultiMakeRun::applyTemplate(const std::string& templateName) {
    const std::string& defaultTemplate = chartFileSettings().strTemplate;
    if (templateName.empty() && defaultTemplate.empty()) return;
    const std::string fileName = templateName.empty() ? defaultTemplate : templateName;
    WorkingChart& chart = workingChart();
    ReadTemplateIntoChart(chart, fileName);
    CoreState& core = coreState();
    chart.strVarigramFileName = std::to_string(core.intChartNameCounter) + "Chart";
    ++core.intChartNameCounter;
    chart.blnVarigramFileNameSetByUser = false;
}

// ---- Step 7: the end -------------------------------------------------------------------------

void MultiMakeRun::finish() {
    data_.reset();
    keeper_.reset();
    if (temporarySlot_) FreeChartSlot(*temporarySlot_);
    LoadChartFromSlot(previousSlot_);
    coreState().lngErrorCode = 0;
    if (blnCancel || made_.empty()) return;
    const std::string title = fixedTitle_ + (commonSubTitle_.empty() ? std::string() : " : " + commonSubTitle_);
    dashboardResult_ = CreateDashboard(folder_, title, made_, dashboardServices_);
}

}  // namespace vg
