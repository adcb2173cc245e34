// Entering a step: the step's controls take the link's choices (or the settings'), the steps
// that do not apply are passed over in the direction of travel, and the connection step runs
// the connection wizard.
#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "promptkit/logic/msgbox_flags.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/flag_scope.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/wizard/logic/connection_step.h"
#include "tapline/wizard/logic/tapline_wizard.h"

namespace vg::tapline {

namespace {

// The focus to the option selected (the first when none is), no option changed.
std::string focusOfOptions(const bool* selected, int count, const char* name) {
    // The loop does not stop at a hit, so the last selected option wins. With {false, true} and
    // "optParetoSamSize" the result is "optParetoSamSize(1)".
    int target = 0;
    for (int i = 0; i < count; ++i)
        if (selected[i]) target = i;
    return std::string(name) + "(" + std::to_string(target) + ")";
}

}  // namespace

// Moves one position further in the direction of travel and enters the step there, giving the
// skipped position as the one come from. That keeps the direction through several skips in a row:
// going from 3 to a skipped 4 enters 5 from 4, and going back from 5 to a skipped 4 enters 3 from
// 4.
void TaplineWizard::skipStep(Integer intFromPosition) {
    const Integer skipped = positions_.mintPosition;
    positions_.mintPosition =
        static_cast<Integer>(intFromPosition < positions_.mintPosition ? skipped + 1 : skipped - 1);
    GoToStep(skipped);
}

// The caller has already set mintPosition to the step to enter; intFromPosition serves to tell the
// direction. What a former step left behind (legend captions, bold entry, mark colour, mark limit)
// is reset first, so a step method sets only what differs.
void TaplineWizard::GoToStep(Integer intFromPosition) {
    if (unloaded_) return;
    const bool forwards = intFromPosition < positions_.mintPosition;
    form.legendCaptions[0] = mblnSpreadsheetSource ? "Col. Names" : "Index";
    form.legendCaptions[3] = "Start/End";
    form.legendBold = -1;
    mintMarkColour = 0;
    mintMaxMarks = 0;
    form.finishEnabled = false;
    if (positions_.mintPosition == positions_.mintFurthestPosition) form.nextEnabled = false;
    // Then every step's controls are hidden, which enables Next and Back again: a step is left
    // by Next whatever the user chose on it, and its check says what is missing. Only the steps
    // that end the sequence disable Next once more.
    ShowStepTexts(kStepNone);

    const Long step = positions_.currentStep();
    switch (step) {
        // This step returns at once because it moves on through Next or closes the window by
        // itself, and the step it leads to sets its own buttons.
        case kStepConnection: return enterConnectionStep(intFromPosition);
        case kStepTable:
            if (!TableStepApplies(clsD, mblnSpreadsheetSource)) return skipStep(intFromPosition);
            enterTableStep(forwards);
            break;
        case kStepReadingDirection: enterReadingDirectionStep(); break;
        case kStepSampleSize:
            if (!SampleSizeStepApplies(clsD, form.paretoSampleSize[1])) return skipStep(intFromPosition);
            enterMarkingStep(step);
            break;
        case kStepLogNumbers:
            if (!LogNumbersStepApplies(clsD)) {
                // Past the last position the wizard stays where the user was.
                if (forwards && positions_.mintPosition + 1 > positions_.mintLastPosition) {
                    positions_.mintPosition = intFromPosition;
                    return GoToStep(static_cast<Integer>(intFromPosition - 1));
                }
                return skipStep(intFromPosition);
            }
            enterMarkingStep(step);
            break;
        case kStepReady: enterReadyStep(); break;
        case kStepSql: enterSqlStep(); break;
        case kStepChartType:
            if (!ChartTypeStepApplies(clsD)) return skipStep(intFromPosition);
            enterChartTypeStep();
            break;
        case kStepParetoSampleSize:
            if (!ParetoSampleSizeStepApplies(clsD)) {
                // The sample-size step is judged by option 1, so when the question is not put,
                // that option is set here and an answer given earlier for another chart type has
                // no effect.
                form.paretoSampleSize = {false, true};
                return skipStep(intFromPosition);
            }
            enterParetoSampleSizeStep();
            break;
        case kStepTitles: enterTitlesStep(); break;
        case kStepFilter: enterFilterStep(); break;
        case kStepUpdating:
            if (!UpdatingStepApplies(clsD)) return skipStep(intFromPosition);
            enterUpdatingStep();
            break;
        default:
            // The marking steps without a condition of their own share this branch; a code outside
            // the range enters nothing.
            if (step >= kStepIndex && step <= kLastStepCode) enterMarkingStep(step);
            break;
    }
    if (unloaded_) return;
    // Position alone decides about Finish, whatever the step method set before. With the ready
    // position at 5, Finish is disabled at 4 and enabled at 5 and 6.
    form.finishEnabled = positions_.mintPosition >= positions_.mintReadyPosition;
}

void TaplineWizard::enterTableStep(bool forwards) {
    form.lineCount = TaplineDefault(mblnSpreadsheetSource ? "NumLinesSpreadSheet" : "NumLinesDB", "All");
    // Going forwards, the preview is hidden and its tag cleared until a table is chosen. Coming
    // back, the preview already read is shown again and Next stays open, so the user can keep the
    // table.
    if (forwards) {
        grid.tag.clear();
        form.gridShown = false;
    } else {
        form.gridShown = true;
        form.nextEnabled = true;
    }
    ClearPreviewColours();
    ShowStepTexts(kStepTable);
    grid.selectionMode = kSelectFree;
    form.focus = "cmbTable";
}

void TaplineWizard::enterReadingDirectionStep() {
    form.rowsAreFields = clsD.ExDataRowsAreFields != 0;
    StripePreviewGrid(form.rowsAreFields);
    form.nextEnabled = true;
    ShowStepTexts(kStepReadingDirection);
    form.focus = "chkRowsAreFields";
}

// Common entry for the steps on which fields or records are marked in the preview. MarkingFor
// supplies the colour, the mark limit and the direction of selection; these must be in place
// before markSavedChoices puts the link's saved choices back as marks.
void TaplineWizard::enterMarkingStep(Long step) {
    const MarkingParameters marking = MarkingFor(step, clsD, mintDataFieldCount);
    mintMarkColour = marking.colour;
    mintMaxMarks = marking.maxMarks;
    // A negative entry means the step has no legend line of its own. An empty caption keeps the
    // standard one that GoToStep has just set.
    if (marking.legendEntry >= 0) {
        if (!marking.legendCaption.empty())
            form.legendCaptions[static_cast<std::size_t>(marking.legendEntry)] = marking.legendCaption;
        form.legendBold = marking.legendEntry;
    }
    SetSelectionByFields(marking.byFields);
    if (step == kStepIndex) form.nextEnabled = true;  // the index is optional
    ColourPreviewRoles();
    ShowStepTexts(static_cast<Integer>(step));
    markSavedChoices(step);
    // GoToStep has enabled Next by hiding the controls, so a step that ends the sequence has to
    // disable it here, after its texts are shown, and Finish becomes the default button.
    if (SequenceEndsAt(step, clsD, mblnSpreadsheetSource)) {
        form.nextEnabled = false;
        form.defaultButton = WizardButton::Finish;
    }
    form.focus = "fgrdData";
}

void TaplineWizard::enterReadyStep() {
    const auto last = static_cast<Integer>(form.places.size()) - 1;
    // The saved place may lie beyond the list now offered. With four places and 6 saved, the link
    // is set to 3, the last one, before the form shows it.
    if (clsD.ExDataStartHaxlPosition > last) clsD.ExDataStartHaxlPosition = static_cast<Integer>(last);
    form.place = clsD.ExDataStartHaxlPosition;
    form.zeroIsX = clsD.ExDataZeroIsX != 0;
    form.blankIsZero = clsD.ExDataNEWBlanksAreZero;
    form.percentage = clsD.ExDataIsPercentage != 0;
    form.updateOnOpen = clsD.ExDataUpdateOnStartup != 0;
    // Unlike the choices above, this tick comes from the settings and not from the link; Finish
    // writes it into the link.
    form.onlyImport = TaplineTickDefault("OnlyImport", "0");
    ShowStepTexts(kStepReady);
    form.finishEnabled = true;
    form.focus = "cmdFinish";
}

void TaplineWizard::enterSqlStep() {
    form.userSql = false;
    form.sqlAfterEnabled = false;
    if (clsD.ExDataUserSQL != 0) {
        form.userSql = true;
        // The tick set by code is followed by a direct call of its handler, after the two resets
        // above, so that what the handler sets is not undone.
        UserSqlClicked();
    }
    // The argument is the one Finish uses, so the clause shown is built in the same way as the
    // clause stored.
    form.sqlSelect = BuildSelectClause(!clsD.blnUseForMultipleMake);
    form.sqlAfter = mstrSQLAfterPart;
    form.sqlAfterSelected = false;
    grid.selectionMode = kSelectFree;
    ColourPreviewRoles();
    ShowStepTexts(kStepSql);
    form.focus = clsD.ExDataUserSQL != 0 ? "txtSQLAfter" : "chkUserSQL";
}

void TaplineWizard::enterChartTypeStep() {
    ShowStepTexts(kStepChartType);
    form.focus = focusOfOptions(form.chartType.option.data(), 4, "optChartType");
}

void TaplineWizard::enterParetoSampleSizeStep() {
    ShowStepTexts(kStepParetoSampleSize);
    // The answer is read back from the sample-size field: with none chosen option 0 is set, with
    // one chosen option 1.
    form.paretoSampleSize = {mstrSampleSizeField.empty(), !mstrSampleSizeField.empty()};
    form.focus = focusOfOptions(form.paretoSampleSize.data(), 2, "optParetoSamSize");
}

void TaplineWizard::enterTitlesStep() {
    const std::array<const char*, kNamePartCount>& keys = NamePartTickKeys();
    const std::array<const char*, kNamePartCount>& defaults = NamePartTickDefaults();
    for (std::size_t i = 0; i < keys.size(); ++i) form.nameParts[i] = TaplineTickDefault(keys[i], defaults[i]);
    {
        const FlagScope ordering(namesOrderSetting_);
        for (std::size_t i = 0; i < form.nameOrder.size(); ++i) {
            // The part's own index is the default, so without a saved order part 0 stands at 0,
            // part 1 at 1 and so on. The value -1 is accepted too, as no position.
            const Integer order =
                ReadNumberSetting(kTaplineName, kTaplineDefaults, mstrNameOrderKeys[i], static_cast<Integer>(i));
            // A position pushed past either end is shown as none.
            if (order >= -1 && order < kNamePartCount) form.nameOrder[i] = order;
        }
    }
    form.separator = TaplineDefault("txtName_SeparatorText", " - ");
    form.customText = TaplineDefault("txtName_CustomText", "");
    {
        // The flag is up while the titles and their automatic ticks are filled, since a title and
        // its tick belong together. The handlers are called after the block, when the four values
        // are in place and the flag is down again, and the sample title is refreshed last.
        const FlagScope filling(namesSetting_);
        form.horizontalTitle = TaplineDefault("txtNameHoriz", "");
        form.horizontalAuto = TaplineTickDefault("chkNameHorizAuto", "-1");
        form.verticalTitle = TaplineDefault("txtNameVert", "");
        form.verticalAuto = TaplineTickDefault("chkNameVertAuto", "-1");
    }
    HorizontalAutoClicked();
    VerticalAutoClicked();
    SeparatorChanged();
    CustomTextChanged();
    ShowStepTexts(kStepTitles);
    refreshTitleSample();
    form.focus = "chkName_FileName";
}

void TaplineWizard::enterFilterStep() {
    {
        // FillFilterCriteria returns at once while this flag is up, so setting the case box here
        // cannot start a fill with half the controls loaded.
        const FlagScope settingControls(mblnSettingControls);
        filterPreviewing_ = false;
        form.criteria.clear();
        form.criterion.clear();
        std::string information = clsD.ExDatastrFilterInformation;
        PopTabField(information);  // the field, marked in the preview
        PopTabField(information);  // the criterion, which the criteria list restores
        std::string exact = PopTabField(information);
        std::string ignoreCase = PopTabField(information);
        // A link without a stored choice takes the setting, and "1" if there is none. The stored
        // order is column, criterion, exact match, ignore case: a third item "1" and a fourth "0"
        // give an exact match that minds the case.
        if (exact.empty()) exact = TaplineDefault("chkFiler_ExactMatch", "1");
        if (ignoreCase.empty()) ignoreCase = TaplineDefault("chkFilter_IgnoreCase", "1");
        // A value that is not a number counts as unticked, and a number other than 0 as ticked, so
        // both "1" and "-1" tick the box.
        form.exactMatch = IsNumeric(exact) && Val(exact) != 0;
        form.ignoreCase = IsNumeric(ignoreCase) && Val(ignoreCase) != 0;
    }
    enterMarkingStep(kStepFilter);
    std::string information = clsD.ExDatastrFilterInformation;
    const std::string column = PopTabField(information);
    if (!column.empty()) {
        // The saved column is marked with the flag up, so the marking does not fill the list on
        // its own.
        const FlagScope settingControls(mblnSettingControls);
        SelectFieldInGrid(column, true);
    }
    // The fill must wait until the flag is down and the column marked: it needs exactly one mark,
    // and it is asked to restore the saved criterion instead of taking the first.
    FillFilterCriteria(true);
    form.focus = "fgrdData";
}

void TaplineWizard::enterUpdatingStep() {
    ShowStepTexts(kStepUpdating);
    // Only the legend caption is taken from the marking parameters. The colour and mark limit stay
    // at the 0 that GoToStep set.
    const MarkingParameters marking = MarkingFor(kStepUpdating, clsD, mintDataFieldCount);
    form.legendCaptions[3] = marking.legendCaption;
    form.legendBold = 3;
    form.updating = {false, false};
    const bool fromStart = clsD.ExDatablnUpdateFROM1stInExternalData, intoStart = clsD.ExDatablnUpdateINTO1stInVG;
    // The two options stand for both flags set (0) and neither set (1). A link with just one of
    // them set matches no option, so both stay unselected and the user has to choose; the focus is
    // then not set here.
    if (fromStart == intoStart) {
        const int chosen = fromStart ? 0 : 1;
        form.updating[static_cast<std::size_t>(chosen)] = true;
        form.focus = "optUpdating(" + std::to_string(chosen) + ")";
    }
    form.ignoreStartIndex = (clsD.ExDatalngUpdateOptions & UExDO_IgnoreStartIndex) != 0;
}

// ---- The connection step -------------------------------------------------------------------

void TaplineWizard::enterConnectionStep(Integer intFromPosition) {
    bool forwards = intFromPosition < positions_.mintPosition;
    // A source whose last read was cancelled or failed is not kept: the link goes back to what it
    // was when the wizard opened, so that any source may be chosen where none was attached; the
    // connection wizard can only start from its beginning then.
    if (lastRead_ != ReadStatus::Read) {
        clsD = linkAtStart_;
        // The status goes back to Read so that the restored link is not restored again on the next
        // entry.
        lastRead_ = ReadStatus::Read;
        if (clsD.ExDataFileType == kSourceNone) forwards = true;
    }
    // This is only ever raised here: a link that arrives with a source, entered forwards, counts
    // as having had an attachment.
    if (clsD.ExDataFileType != kSourceNone && forwards) mblnHadAttachment = true;
    const WizardMessage message = [this](const std::string& prompt, Integer buttons) { return say(prompt, buttons); };
    ComponentObjectPtr conn = CreateConnectionWizard(message);
    if (!conn) return unloadWindow();
    HandSourceToConnectionWizard(*conn, clsD, forwards, form.caption, message);

    // The data wizard stays visible behind the connection wizard but without its buttons, so it
    // cannot be moved to another step meanwhile. They return only when a source has been chosen.
    form.buttonsShown = false;
    window_.showForm();
    // A failing call inside a step is caught and makes it return false, with the error text kept
    // in lastDescription for the message below.
    ResumeNext steps;
    bool cancelled = false;
    // A wizard whose Show fails has chosen nothing: the data wizard ends as if it were cancelled.
    if (!steps.step([&] { conn->call("Show"); })) {
        say("Error calling connection wizard " + ConnectionWizardPrefix() + "\r\n" + steps.lastDescription(),
            promptkit::vbExclamation);
        cancelled = true;
    } else {
        steps.step([&] { cancelled = conn->get("Cancel").toBoolean(); });
    }
    // The window may also have been unloaded while the connection wizard was open, so that is
    // tested along with the cancel. The wizard object is released before the window closes.
    if (cancelled || unloaded_) {
        conn.reset();
        return unloadWindow();
    }
    form.buttonsShown = true;
    // The choices must be copied into the link before the wizard object is released, and the
    // source kind is derived again from the link because it may have changed.
    const bool slicing = TakeSourceFromConnectionWizard(*conn, clsD);
    mblnSpreadsheetSource = IsSpreadsheetSource(clsD);
    conn.reset();

    if (slicing) {
        // A sliced source does not use the remaining steps: this window closes first, and the
        // result of the slicing dialog decides whether the whole counts as finished.
        unloadWindow();
        if (RunSlicingDialog(clsD, message)) blnFinished = true;
        return;
    }
    // An unchanged position after Next means the source was refused. Entering from one position
    // higher makes the travel count as backwards: at position 0 the call is GoToStep(1), and 1 is
    // not below 0, so the connection wizard is handed the source with forwards false.
    const Integer before = positions_.mintPosition;
    Next();
    // A source that does not pass opens the connection wizard again, at its end.
    if (!unloaded_ && positions_.mintPosition == before) GoToStep(static_cast<Integer>(positions_.mintPosition + 1));
}

}  // namespace vg::tapline
