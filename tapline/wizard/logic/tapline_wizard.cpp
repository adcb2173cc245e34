// The wizard's life (loading from the link and the settings, the first activation, the close),
// the Next, Back and Cancel buttons, the keys, and the handlers of the option steps.
#include "tapline/wizard/logic/tapline_wizard.h"

#include "platform/settings/user_settings.h"
#include "runtime/flag_scope.h"
#include "tapline/attachment/cls_info.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/wizard/logic/wizard_options.h"

namespace vg::tapline {

namespace {
constexpr Integer kInformation = 64;
}  // namespace

// The wizard keeps references to the link and the window, and the reader a pointer to the same
// link, so both objects must outlive the wizard.
TaplineWizard::TaplineWizard(clsData& link, TaplineWizardWindow& window) : clsD(link), window_(window) {
    reader.clsD = &clsD;
}

Integer TaplineWizard::say(const std::string& prompt, Integer buttons) { return window_.message(prompt, buttons); }

// Unload sets unloaded_ before the window is told to close, so a further call to either method
// during or after the closing does nothing.
void TaplineWizard::unloadWindow() {
    if (unloaded_) return;
    Unload();
    window_.unload();
}

void TaplineWizard::Load(Long caretBlinkMilliseconds) {
    mblnShowOOErrors = false;
    mblnActivated = false;
    {
        // Raised while the form is filled: the handlers for the chart type, Pareto and the reading
        // direction return at once when it is set, so values put in here are not taken for the
        // user's clicks.
        const FlagScope settingControls(mblnSettingControls);
        form.description.clear();
        form.caption = kDescription;
        form.places = StartPositionEntries(clsD);
        form.place = clsD.NextBlankHaxl;

        const PreparedFields prepared = PrepareLinkForSteps(clsD, reader.DataMaxDataIndex());
        mintDataFieldCount = prepared.dataFieldCount;
        mstrSampleSizeField = prepared.sampleSizeField;

        form.preserveTitlesShown = !clsD.blnUseForMultipleMake;
        // Multiple-chart making switches this off; otherwise it starts on when the chart already
        // holds data.
        form.preserveTitles = !clsD.blnUseForMultipleMake && clsD.IsDataIn;
        flashInterval_ = FlashIntervalFromCaretBlink(caretBlinkMilliseconds);
        form.flashing = false;

        form.hideColours = ParseYesNoLetter(GetSetting("Varigram", "Database", "HideColours", "No"), false);
        // Assigning the form's flag runs no handler, so the handler is called directly to apply
        // the stored setting.
        HideColoursClicked();
        form.stopFlashing = ParseYesNoLetter(GetSetting("Varigram", "Database", "StopFlashing", "No"), false);

        mstrNameOrderKeys = {"cmbName_FileName", "cmbName_Table",  "cmbName_FieldName",
                             "cmbName_Heading",  "cmbName_Filter", "cmbName_CustomText"};
    }
    positions_ = ProvisionalPositions();
    ShowStepTexts(kStepNone);
}

void TaplineWizard::Activate() {
    if (mblnActivated || unloaded_) return;
    mblnActivated = true;
    // Copied before the first step is entered, because the steps write into clsD and the copy has
    // to show the link as it was.
    linkAtStart_ = clsD;
    GoToStep(0);
}

void TaplineWizard::Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    form.flashing = false;
    SaveSetting("Varigram", "Database", "HideColours", form.hideColours ? "Yes" : "No");
    SaveSetting("Varigram", "Database", "StopFlashing", form.stopFlashing ? "Yes" : "No");
}

void TaplineWizard::Next() {
    if (positions_.mintPosition >= positions_.mintLastPosition) return;
    if (!ValidateStep()) return;
    const Integer from = positions_.mintPosition;
    // GoToStep enters the step at the current position, so the position moves first and the old
    // one is passed along: from 3 it becomes 4, and GoToStep gets 3. The furthest position grows
    // with it but is not lowered by Back.
    positions_.mintPosition = static_cast<Integer>(from + 1);
    if (positions_.mintPosition > positions_.mintFurthestPosition)
        positions_.mintFurthestPosition = positions_.mintPosition;
    GoToStep(from);
}

void TaplineWizard::Back() {
    if (positions_.mintPosition <= 1) return;
    // Before the ready position Back leaves the step unchecked; from there on the step has to pass
    // first.
    if (positions_.mintPosition >= positions_.mintReadyPosition && !ValidateStep()) return;
    positions_.mintPosition = static_cast<Integer>(positions_.mintPosition - 1);
    // Adding one gives the position just left: going from 5 to 4 passes 5.
    GoToStep(static_cast<Integer>(positions_.mintPosition + 1));
}

void TaplineWizard::Cancel() { unloadWindow(); }

void TaplineWizard::FunctionKeyF5(bool modifiers) {
    if (!modifiers && positions_.currentStep() == kStepTable) View();
}

void TaplineWizard::ViewButtonLetterE() {
    mblnShowOOErrors = true;
    say("oo error filetemp show", 0);
}

// ---- Option steps ----------------------------------------------------------------------------

bool TaplineWizard::thirdFieldChosen() const { return !clsD.ExDataChartFields[2].empty(); }

void TaplineWizard::ChartTypeClicked(int index) {
    if (mblnSettingControls) return;
    // A click selects its option alone.
    form.chartType.option.fill(false);
    form.chartType.option[static_cast<std::size_t>(index)] = true;
    // The qualified name reaches the free function of the namespace; without it the lookup would
    // stop at this member, which takes one argument.
    vg::tapline::ChartTypeClicked(form.chartType, index, thirdFieldChosen());
}

void TaplineWizard::ParetoClicked() {
    if (mblnSettingControls) return;
    vg::tapline::ParetoClicked(form.chartType, thirdFieldChosen());
}

void TaplineWizard::resetLinkKeepingSource() {
    // Copied by value, because the reset below works on the same object these strings come from.
    const std::string fileName = clsD.ExDataFileName, before = clsD.ExDataOtherBeforeFileName,
                      after = clsD.ExDataOtherAfterFileName;
    const Integer fileType = clsD.ExDataFileType;
    clsD.Init_External_References();
    clsD.ExDataFileName = fileName;
    clsD.ExDataFileType = fileType;
    clsD.ExDataOtherBeforeFileName = before;
    clsD.ExDataOtherAfterFileName = after;
}

void TaplineWizard::RowsAreFieldsClicked() {
    if (mblnSettingControls) return;
    StripePreviewGrid(form.rowsAreFields);
    // resetLinkKeepingSource puts the file back but not the table, which stays chosen when the
    // reading direction changes.
    const std::string table = clsD.ExDataTable;
    resetLinkKeepingSource();
    clsD.ExDataTable = table;
}

void TaplineWizard::UpdatingClicked(int index) {
    // Index 0 or 1 sets exactly one of the two options; another index clears both.
    form.updating = {index == 0, index == 1};
    form.updatingPicture = index;
}

void TaplineWizard::IgnoreStartInformationClicked() { say(IgnoreStartIndexInformation(), kInformation); }

}  // namespace vg::tapline
