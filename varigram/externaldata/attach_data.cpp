// Attaching external data and the attachment submenu's commands.
#include "varigram/externaldata/attach_data.h"

#include "platform/components/component_registry.h"
#include "platform/secrets/logic/secret_store.h"
#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "runtime/long_wait.h"
#include "runtime/seams.h"
#include "runtime/strings.h"
#include "shared/passwords/typed_passwords.h"
#include "varigram/addons/member_transfer.h"
#include "varigram/commands/chart_command.h"
#include "varigram/commands/chart_commands.h"
#include "varigram/externaldata/acquire_external_data.h"
#include "varigram/externaldata/link_record.h"
#include "varigram/files/file_commands.h"
#include "varigram/files/open_chart.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/external_data_defaults.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/number_formats.h"
#include "varigram/ports/window_ports.h"
#include "varigram/undo/undo_steps.h"

namespace vg {

namespace {

constexpr const char* kAttachLinks = "AttachLinks";
constexpr const char* kBarsMarker = "LineType=Bars";

std::string trimmedLower(const std::string& text) { return LCase(Trim(text)); }

std::string shownText(const std::string& data) { return data.substr(0, data.find('\t')); }

void saveDefaultChoice(const std::string& stem) { SaveSetting(kMainApplication, kAttachLinks, "Default", stem); }

// The main window's busy flag, raised for the command and put back on every way out.
class MainWindowBusy {
public:
    MainWindowBusy() : before_(windows().view.SetMainWindowBusy(true)) {}
    ~MainWindowBusy() { windows().view.SetMainWindowBusy(before_); }
    MainWindowBusy(const MainWindowBusy&) = delete;
    MainWindowBusy& operator=(const MainWindowBusy&) = delete;

private:
    bool before_;
};

std::string shiftedAlongNotice(const WorkingChart& c) {
    const Integer place = c.ExDataStartHaxlPosition;
    const std::string label = c.HAxL.contains(place) ? c.HAxL[place] : std::string();
    return "There is already an External Data Attachment, but because the data has been shifted "
           "along (or up) the Start Index (i.e. the First Row/Column/Record in the attachment) is "
           "linked to a start position before the first data entry in the chart. \r\n\r\n"
           "If both the Start Index in the attachment and the start position in the chart are "
           "unchanged then the data will read as expected, i.e. the data read from the attachment "
           "will still be in alignment with the data in the chart. \r\n\r\n"
           "However, if either the Start Index in the attachment or start position in the chart are "
           "changed then it will be assumed that the new Start Index will begin at the chosen start "
           "position in the chart.\r\n\r\n"
           "Current Start Index in attachment=" +
           c.ExDataStartIndex + "\r\nCurrent Start position in chart=" + label + "  (label number " +
           std::to_string(place + 1) + ")";
}

// A template the data wizard named, read into the chart; the chart keeps its file name.
void readAttachTemplate(WorkingChart& c, const std::string& templateFile) {
    const std::string name = c.strVarigramFileName;
    const bool setByUser = c.blnVarigramFileNameSetByUser;
    ReadTemplateIntoChart(c, templateFile);
    c.strVarigramFileName = name;
    c.blnVarigramFileNameSetByUser = setByUser;
}

}  // namespace

void ApplyPercentageNumberFormats(WorkingChart& c) {
    const bool percentage = c.ExDataIsPercentage != 0 || c.Percent != 0;
    for (Long entry : {3, 4}) {
        Integer& format = c.DecPl.at(entry);
        if (percentage)
            format = static_cast<Integer>(kFormatPercentage);
        else if (format == kFormatPercentage)
            format = static_cast<Integer>(kFormatDefault);
    }
}

void ApplySlicedLabelsDrawing(WorkingChart& c, bool labelsAreDates) {
    if (!labelsAreDates) {
        c.Comments.at(0) = kBarsMarker;
        c.SplitNone.at(0) = true;
        return;
    }
    if (LCase(c.Comments.at(0)) == LCase(kBarsMarker)) c.Comments.at(0).clear();
    c.SplitNone.at(0) = false;
}

namespace {

// The slicing object of the component asked whether the labels are dates: categories are drawn as
// bars.
void drawSlicedLabelsAsBars(WorkingChart& c, const std::string& stem, const ComponentObjectPtr& data) {
    ComponentObjectPtr slice;
    try {
        slice = CreateObject(stem + ".clsSlice");
    } catch (const BasicError& e) {
        ShowMessageBox("There was an error accessing slicing for\r\n" + stem + "\r\n\r\n" + e.description(),
                       kBoxExclamation);
        return;
    }
    ResumeNext steps;
    steps.step([&] { slice->set("clsD", Value(data)); });
    // The same rule as the chart window's slicing, so that slicing again keeps the drawing.
    steps.step([&] { ApplySlicedLabelsDrawing(c, slice->call("AreLabelsDates").toBoolean()); });
}

// The attach's first read into the chart; whether the attach stands. One that read nothing, was
// cancelled or failed is undone (the fetch's own undo step with it where it made one).
bool readFirstRows(WorkingChart& c, bool onlyImport) {
    CoreState& core = coreState();
    AcquireRequest request;
    request.intStartPosition = c.ExDataStartHaxlPosition;
    request.strBaseIndex = c.ExDataStartIndex;
    request.intOffset = static_cast<Integer>(c.lngExDataShiftedAlongTotal);
    request.blnAskBeforeMovingAlong = true;
    const ExternalDataOutcome fetched = AcquireExternalData(request);
    switch (core.lngErrorCode) {
        case 0:
            if (onlyImport) LoadExternalDataDefaults(c);
            return true;
        case errnum::kNoCurrentRecord:
            // The data wizard refused the link's settings and said why; its fetch recorded no
            // step, so the attach alone is undone.
            if (fetched == ExternalDataOutcome::fetchRefused) break;
            // Nothing was read at all: the attach is undone, the fetch's own step with it, so that
            // the chart is not left with a link and no data.
            ShowMessageBox("End of file reached\r\n\r\nThere was no data to read: the chart is left as it was.",
                           kBoxInformation);
            UndoCommand(2);
            return false;
        case -1:                      // the user cancelled the fetch's question
        case errnum::kUserInterrupt:  // or the wait for the source: no error to tell
            break;
        default: ShowMessageBox("Unexpected error occured while reading in data.", kBoxOk);
    }
    UndoCommand(1);
    return false;
}

void keepTypedPasswords(TypedPasswords& typed) {
    try {
        typed.keep();
    } catch (const SecretStoreError& e) {
        ShowMessageBox(std::string("The password of the connection could not be kept: ") + e.what(), kBoxExclamation);
    }
}

}  // namespace

namespace {
ServicesStore<ExternalDataWindows> externalDataWindowsStore;
}  // namespace

ExternalDataWindows& externalDataWindows() { return externalDataWindowsStore.get(); }

DataLinkChoice ChooseDataLink(const WorkingChart& c, const std::optional<SettingPairs>& rows,
                              const std::string& autoLink, const std::string& defaultName, const std::string& standard,
                              const std::function<int(const std::vector<std::string>&, int)>& choose) {
    DataLinkChoice choice;
    if (c.ExDataFileType != 0 && c.ExDataBlnUseAdvancedDLLHandling) {
        const std::string wanted = trimmedLower(c.ExDataStrCreateObjectName);
        if (rows)
            for (const auto& row : *rows)
                if (trimmedLower(row.first) == wanted) {
                    choice.stem = c.ExDataStrCreateObjectName;
                    return choice;
                }
        choice.outcome = DataLinkChoice::Outcome::notListed;
        return choice;
    }
    if (!rows) return choice;
    if (!Trim(autoLink).empty()) {
        choice.stem = Trim(autoLink);
        return choice;
    }
    const std::string preselectName = trimmedLower(Trim(defaultName).empty() ? standard : defaultName);
    std::vector<std::string> entries;
    std::vector<std::size_t> rowOfEntry;
    int preselected = -1;
    for (std::size_t r = 0; r < rows->size(); ++r) {
        const auto& [name, data] = (*rows)[r];
        if (trimmedLower(name) == "default" || trimmedLower(name) == "autolink") continue;
        if (preselected < 0 && trimmedLower(name) == preselectName) preselected = static_cast<int>(entries.size());
        entries.push_back(shownText(data));
        rowOfEntry.push_back(r);
    }
    if (entries.empty()) return choice;
    // A single listed component is the one to use; two or more are offered.
    if (entries.size() == 1) {
        choice.stem = (*rows)[rowOfEntry.front()].first;
        return choice;
    }
    choice.offered = true;
    const int chosen = choose ? choose(entries, preselected < 0 ? 0 : preselected) : -1;
    if (chosen < 0 || chosen >= static_cast<int>(entries.size())) {
        choice.outcome = DataLinkChoice::Outcome::cancelled;
        return choice;
    }
    choice.stem = (*rows)[rowOfEntry[static_cast<std::size_t>(chosen)]].first;
    return choice;
}

void AttachData() {
    MainWindowBusy busy;
    WorkingChart& c = workingChart();
    CoreState& core = coreState();
    const std::string standard = StandardDataWizardStem();
    const std::optional<SettingPairs> rows = EnumerateMachineValues(kMainApplication, kAttachLinks);
    if (c.ExDataFileType != 0 && c.lngExDataShiftedAlongTotal != 0)
        ShowMessageBox(shiftedAlongNotice(c), kBoxInformation);

    const DataLinkChoice choice =
        ChooseDataLink(c, rows, rows ? GetMachineSetting(kMainApplication, kAttachLinks, "AutoLink", "") : "",
                       rows ? GetMachineSetting(kMainApplication, kAttachLinks, "Default", "") : "", standard,
                       externalDataWindows().chooseDataLink);
    if (choice.outcome == DataLinkChoice::Outcome::notListed) {
        ShowMessageBox(
            "The attachment link file " + c.ExDataStrCreateObjectName + " cannot be found - contact SELVO Kelmor.",
            kBoxExclamation);
        return;
    }
    if (choice.outcome == DataLinkChoice::Outcome::cancelled) return;

    StoreChartInSlot(core.intCurrentChartSlot);
    std::string stem = choice.stem;
    if (stem.empty()) {
        saveDefaultChoice("");
        stem = standard;
    }
    ComponentObjectPtr data;
    try {
        data = CreateObject(stem + ".clsData");
    } catch (const BasicError& e) {
        ShowMessageBox("Error trying to link to " + stem + "\r\n\r\n" + e.description(), kBoxExclamation);
        return;
    }
    saveDefaultChoice(stem);

    // The passwords typed for the source (the data wizard keeps them as it finishes) reach the
    // user's store only when the attach stands: one undone after its first read leaves the store
    // as it was, an entry kept before for the same connection included.
    TypedPasswords typed;
    SendChartToDataWizard(c, *data);
    ResumeNext steps;
    steps.step([&] { data->call("Show"); });
    bool cancelled = false;
    MemberTransfer(*data, MemberTransfer::OnFailure::goOn).take("Cancel", cancelled);
    if (cancelled) {
        LoadChartFromSlot(core.intCurrentChartSlot);
        return;
    }

    AddUndoStep("External Data (Internal)", 0);
    if (c.ExDataFileType == 0) c.lngExDataShiftedAlongTotal = 0;
    const Long shiftedAlong = c.lngExDataShiftedAlongTotal;
    std::string templateFile;
    steps.step([&] { templateFile = data->get("Template").toText(); });
    if (!templateFile.empty()) readAttachTemplate(c, templateFile);
    // The undo step keeps no file name: an attach undone gives the chart back its own.
    const std::string nameBefore = c.strVarigramFileName;
    if (!c.blnVarigramFileNameSetByUser) {
        std::string sampleName;
        steps.step([&] { sampleName = data->call("AbbreviatedSampleFileName").toText(); });
        if (!sampleName.empty()) {
            c.strVarigramFileName = sampleName;
            StoreChartInSlot(core.intCurrentChartSlot);
        }
    }
    c.lngExDataShiftedAlongTotal = shiftedAlong;
    bool onlyImport = false;
    ReadChartFromDataWizard(c, *data, onlyImport);
    if (IsExDataSlicingUsed(c)) drawSlicedLabelsAsBars(c, stem, data);
    ApplyPercentageNumberFormats(c);
    data.reset();
    if (!c.ExDataEndIndex.empty()) c.ExDataLastIndex.clear();

    if (readFirstRows(c, onlyImport)) {
        keepTypedPasswords(typed);
    } else if (c.strVarigramFileName != nameBefore) {
        c.strVarigramFileName = nameBefore;
        StoreChartInSlot(core.intCurrentChartSlot);
    }
    windows().view.Setup(false);
}

bool IsExDataSlicingUsed(WorkingChart& c) {
    if (c.ExDataFileType == 0) return false;
    const std::string stem = DataWizardStemForLink(c);
    try {
        ComponentObjectPtr data = CreateObject(stem + ".clsData");
        SendExternalDataSettings(c, *data);
        return data->call("IsSlicingUsed").toBoolean();
    } catch (const BasicError&) {
        return false;
    }
}

void UnattachCommand() {
    if (workingChart().ExDataFileType == 0) return;
    const int answer = ShowMessageBox(
        "This will sever the link between the external data source and this chart."
        " This means that Varigram will no longer be able to update the chart automatically."
        " Click on OK to sever the link, or on Cancel to keep the link.",
        kBoxOkCancel + kBoxExclamation);
    if (answer != kAnswerOk) return;
    ChartCommand command({.description = "Unattach", .undoKind = 0, .update = WindowUpdate::setupKeepingGrid});
    LoadExternalDataDefaults(workingChart());
}

void ChangeAttachmentSettingsCommand() {
    const ExternalDataWindows& w = externalDataWindows();
    if (workingChart().ExDataFileType != 0) {
        if (w.showAttachmentChanges) w.showAttachmentChanges();
    } else {
        ShowMessageBox("You have not attached any external data.", kBoxExclamation);
    }
    if (w.showChartInfo) w.showChartInfo();
}

void CreateDrillDownCommand() {
    ShowMessageBox(
        "This option will allow you to add a limited drill down facility to an existing "
        "chart. For proper drill downs, 'dicing and slicing', then please use the "
        "'Cut, Dice and Slice the data' option in the Tapline (via the 'Attach External Data' "
        "option in the File menu).",
        kBoxInformation);
    const ExternalDataWindows& w = externalDataWindows();
    if (w.showDrillDownSetup) w.showDrillDownSetup();
    if (w.showChartInfo) w.showChartInfo();
}

}  // namespace vg
