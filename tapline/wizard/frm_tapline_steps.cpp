// Entering a step: the step's controls take the link's choices (or the settings'), the steps
// that do not apply are passed over in the direction of travel, and the connection step runs
// the connection wizard. Every step is entered with errors passed over one statement at a time.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "promptkit/procs.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/flag_scope.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/wizard/frm_tapline.h"
#include "tapline/wizard/logic/connection_step.h"

namespace vg::tapline {

namespace {

// Moves the wizard into one step. GoToStep clears what the last step left behind, asks whether the
// step at the current position applies, and then either passes it over through skipStep, which
// calls GoToStep again, or hands it to the matching enter method. The direction of travel is not
// stored: it follows from comparing the position left with the position now current. The enter
// methods load controls from clsD or the saved settings and call ShowStepTexts for the layout. The
// connection step differs in that it runs another wizard and then presses Next itself.
constexpr const char* kDefaults = "Defaults";
constexpr Integer kExclamation = 48;

// Has the shape of a WizardMessage, so the connection wizard and the slicing dialog can be handed
// it and show their messages the same way.
Integer showTaplineMessage(const std::string& prompt, Integer buttons) {
    return static_cast<Integer>(promptkit::Procs().ShowMsgBox(prompt, buttons));
}

std::string defaultsSetting(const std::string& key, const std::string& defaultValue) {
    return GetSetting(kTaplineName, kDefaults, key, defaultValue);
}

// A setting read as a whole number and shown as a tick: ticked when not 0.
bool tickSetting(const std::string& key, const char* defaultValue) {
    const std::string text = defaultsSetting(key, defaultValue);
    // The numeric test comes first, so text such as "yes" counts as unticked, while both "1" and
    // "-1" count as ticked.
    return IsNumeric(text) && Val(text) != 0;
}

// Focus to the option selected (the first when none is), leaving every option as it was; true
// when one is selected, which is a choice the user may go on with.
bool focusSelectedOption(QRadioButton* const* options, int count) {
    // options[0] is read before the count is looked at, so the array must hold at least one
    // button.
    QRadioButton* target = options[0];
    bool selected = false;
    // The loop runs to the end; should several options be checked, the last one gets the focus.
    for (int i = 0; i < count; ++i)
        if (options[i]->isChecked()) {
            target = options[i];
            selected = true;
        }
    target->setFocus();
    return selected;
}

}  // namespace

// Entries of the legend may be null and are passed over here. enterMarkingStep makes no such test,
// so a legend entry it is given must name an existing label.
void frmTapline::resetLegendBold() {
    for (QLabel* entry : lblColType_) {
        if (!entry) continue;
        QFont font = entry->font();
        font.setBold(false);
        entry->setFont(font);
    }
}

// Passes the current step over while keeping the direction. Coming from 2 to a skipped 3, the
// position becomes 4 and GoToStep(3) still sees 3 < 4, forwards. Coming back from 5 to a skipped
// 4, it becomes 3 and GoToStep(4) sees 4 > 3, backwards. Passing the skipped position, not the
// original one, makes a run of skipped steps work.
void frmTapline::skipStep(Integer intFromPosition) {
    const Integer skipped = positions_.mintPosition;
    positions_.mintPosition =
        static_cast<Integer>(intFromPosition < positions_.mintPosition ? skipped + 1 : skipped - 1);
    GoToStep(skipped);
}

// intFromPosition is the position being left; mintPosition must already hold the new one. Equal
// positions count as travelling backwards.
void frmTapline::GoToStep(Integer intFromPosition) {
    if (unloaded_ || !clsD) return;
    ResumeNext steps;
    const bool forwards = intFromPosition < positions_.mintPosition;
    // A marking step or the updating step may have replaced these captions and set an entry bold,
    // so the legend is put back before the new step changes it.
    lblColType_[0]->setText(mblnSpreadsheetSource ? QStringLiteral("Col. Names") : QStringLiteral("Index"));
    lblColType_[3]->setText(QStringLiteral("Start/End"));
    resetLegendBold();
    mintMarkColour = 0;
    mintMaxMarks = 0;
    cmdFinish_->setEnabled(false);
    if (positions_.mintPosition == positions_.mintFurthestPosition) cmdNext_->setEnabled(false);
    // Then every step's controls are hidden, which enables Next and Back again: a step is left
    // by Next whatever the user chose on it, and its check says what is missing. Only the steps
    // that end the sequence disable Next once more.
    ShowStepTexts(kStepNone);

    // A position is a place in the sequence, while the switch works on the step code found at that
    // place.
    const Long step = positions_.currentStep();
    switch (step) {
        // Returns at once, because this step moves on or closes the window by itself; the setting
        // of Finish at the end must not run after it. The skipped steps return for a like reason:
        // the nested GoToStep has already set Finish for the step it reached.
        case kStepConnection: return enterConnectionStep(intFromPosition);
        case kStepTable:
            if (!TableStepApplies(*clsD, mblnSpreadsheetSource)) return skipStep(intFromPosition);
            enterTableStep(forwards);
            break;
        case kStepReadingDirection: {
            const FlagScope settingControls(mblnSettingControls);
            chkRowsAreFields_->setChecked(clsD->ExDataRowsAreFields != 0);
        }
            StripePreviewGrid(chkRowsAreFields_->isChecked());
            cmdNext_->setEnabled(true);
            ShowStepTexts(kStepReadingDirection);
            chkRowsAreFields_->setFocus();
            break;
        case kStepSampleSize:
            // The second Pareto option takes part in this choice, so its state must be right
            // before this step is reached.
            if (!SampleSizeStepApplies(*clsD, optParetoSamSize_[1]->isChecked())) return skipStep(intFromPosition);
            enterMarkingStep(step);
            break;
        case kStepLogNumbers:
            if (!LogNumbersStepApplies(*clsD)) {
                // Past the last position the wizard stays where the user was.
                if (forwards && positions_.mintPosition + 1 > positions_.mintLastPosition) {
                    // With position 7 the last and intFromPosition 6, the position returns to 6
                    // and is entered from 5, which still counts as forwards.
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
            if (!ChartTypeStepApplies(*clsD)) return skipStep(intFromPosition);
            enterChartTypeStep();
            break;
        case kStepParetoSampleSize:
            if (!ParetoSampleSizeStepApplies(*clsD)) {
                // The option is set even though its step is passed over, since
                // SampleSizeStepApplies is given its state.
                setOption(optParetoSamSize_[1], true);
                return skipStep(intFromPosition);
            }
            enterParetoSampleSizeStep();
            break;
        case kStepTitles: enterTitlesStep(); break;
        case kStepFilter: enterFilterStep(); break;
        case kStepUpdating:
            if (!UpdatingStepApplies(*clsD)) return skipStep(intFromPosition);
            enterUpdatingStep();
            break;
        default:
            // Codes without a case of their own are marking steps when they lie in this range; a
            // code outside it enters nothing.
            if (step >= kStepIndex && step <= kLastStepCode) enterMarkingStep(step);
            break;
    }
    if (unloaded_) return;
    // Decides Finish by position and overrides what the enter method set. With the ready position
    // at 8, Finish is off at 7 and on from 8 onwards.
    cmdFinish_->setEnabled(positions_.mintPosition >= positions_.mintReadyPosition);
}

void frmTapline::enterTableStep(bool forwards) {
    {
        const FlagScope settingControls(mblnSettingControls);
        // Spreadsheets and databases keep separate settings for the number of lines; "All" stands
        // when nothing is saved.
        cmbNumLinesToRead_->setEditText(QString::fromStdString(
            defaultsSetting(mblnSpreadsheetSource ? "NumLinesSpreadSheet" : "NumLinesDB", "All")));
    }
    // Going forwards, the preview and its tag are dropped. Coming back, the grid must be shown
    // here, because GoToStep has just hidden it and ShowStepTexts only places it for this step.
    if (forwards) {
        fgrdData_->setProperty("tag", QString());
        fgrdData_->hide();
    } else {
        fgrdData_->show();
        cmdNext_->setEnabled(true);
    }
    ClearPreviewColours();
    ShowStepTexts(kStepTable);
    setGridSelectionMode(0);
    cmbTable_->setFocus();
}

// Shared by the steps that mark fields or records in the grid. The colour and the limit on marks
// are stored before markSavedChoices runs. That call is needed each time, because GoToStep cleared
// the marks through ShowStepTexts(kStepNone).
void frmTapline::enterMarkingStep(Long step) {
    const MarkingParameters marking = MarkingFor(step, *clsD, mintDataFieldCount);
    mintMarkColour = marking.colour;
    mintMaxMarks = marking.maxMarks;
    // A negative legend entry means that the step has none to highlight; an empty caption keeps
    // the text already there.
    if (marking.legendEntry >= 0) {
        QLabel* entry = lblColType_[static_cast<std::size_t>(marking.legendEntry)];
        if (!marking.legendCaption.empty()) entry->setText(QString::fromStdString(marking.legendCaption));
        QFont font = entry->font();
        font.setBold(true);
        entry->setFont(font);
    }
    SetSelectionByFields(marking.byFields);
    if (step == kStepIndex) cmdNext_->setEnabled(true);  // the index is optional
    ColourPreviewRoles();
    ShowStepTexts(static_cast<Integer>(step));
    markSavedChoices(step);
    // Must follow ShowStepTexts, which makes Next the default button for the marking steps and
    // would undo this. Whether Finish is enabled is left to GoToStep.
    if (SequenceEndsAt(step, *clsD, mblnSpreadsheetSource)) {
        cmdNext_->setEnabled(false);
        cmdNext_->setDefault(false);
        cmdFinish_->setDefault(true);
    }
    fgrdData_->setFocus();
}

void frmTapline::enterReadyStep() {
    // A place beyond the list is pulled back to the last entry, in the link as well: with three
    // places, a stored 5 becomes 2. With an empty list it becomes -1, which selects nothing.
    if (clsD->ExDataStartHaxlPosition > cmbPlace_->count() - 1) {
        clsD->ExDataStartHaxlPosition = static_cast<Integer>(cmbPlace_->count() - 1);
    }
    cmbPlace_->setCurrentIndex(clsD->ExDataStartHaxlPosition);
    chkZeroIsX_->setChecked(clsD->ExDataZeroIsX != 0);
    chkBlankIsZero_->setChecked(clsD->ExDataNEWBlanksAreZero);
    chkPercentage_->setChecked(clsD->ExDataIsPercentage != 0);
    chkUpdate_->setChecked(clsD->ExDataUpdateOnStartup != 0);
    // Comes from the settings, unlike the ticks above, which come from the link.
    chkImport_->setChecked(tickSetting("OnlyImport", "0"));
    ShowStepTexts(kStepReady);
    // GoToStep disabled Finish on the way in, and Qt gives no focus to a disabled widget, so it is
    // enabled before setFocus.
    cmdFinish_->setEnabled(true);
    cmdFinish_->setFocus();
}

void frmTapline::enterSqlStep() {
    // Starts from the unticked state with the text box disabled; for a link with its own SQL the
    // tick is then set and the click handler called directly.
    chkUserSQL_->setChecked(false);
    txtSQLAfter_->setEnabled(false);
    if (clsD->ExDataUserSQL != 0) {
        chkUserSQL_->setChecked(true);
        chkUserSQL_Click();
    }
    const QString select = QString::fromStdString(BuildSelectClause(!clsD->blnUseForMultipleMake));
    // The tag gets the generated clause before the box does, so it is already current when the
    // box's text changes.
    txtSQLSelect_->setProperty("tag", select);
    txtSQLSelect_->setPlainText(select);
    txtSQLSelect_->moveCursor(QTextCursor::Start);
    txtSQLAfter_->setPlainText(QString::fromStdString(mstrSQLAfterPart));
    txtSQLAfter_->moveCursor(QTextCursor::End);
    setGridSelectionMode(0);
    ColourPreviewRoles();
    ShowStepTexts(kStepSql);
    if (clsD->ExDataUserSQL != 0)
        txtSQLAfter_->setFocus();
    else
        chkUserSQL_->setFocus();
}

void frmTapline::enterChartTypeStep() {
    ShowStepTexts(kStepChartType);
    const FlagScope settingControls(mblnSettingControls);
    if (focusSelectedOption(optChartType_.data(), 4)) cmdNext_->setEnabled(true);
}

void frmTapline::enterParetoSampleSizeStep() {
    ShowStepTexts(kStepParetoSampleSize);
    const FlagScope settingControls(mblnSettingControls);
    // The two options are set as opposites: a named sample size field selects the second, an empty
    // one the first.
    setOption(optParetoSamSize_[1], !mstrSampleSizeField.empty());
    setOption(optParetoSamSize_[0], mstrSampleSizeField.empty());
    if (focusSelectedOption(optParetoSamSize_.data(), 2)) cmdNext_->setEnabled(true);
}

void frmTapline::enterTitlesStep() {
    const std::pair<QCheckBox*, const char*> boxes[6] = {{chkName_FileName_, "-1"}, {chkName_Table_, "-1"},
                                                         {chkName_FieldName_, "0"}, {chkName_Filter_, "0"},
                                                         {chkName_Heading_, "-1"},  {chkName_CustomText_, "0"}};
    // Each box's object name is also its setting key, so renaming a box loses its saved tick.
    for (const auto& box : boxes) box.first->setChecked(tickSetting(box.first->objectName().toStdString(), box.second));
    // While this tag is set, cmbNameOrder_Click does not rearrange the other boxes, so the saved
    // positions can be loaded one by one.
    cmbNameOrder_[0]->setProperty("tag", QStringLiteral("setting"));
    for (std::size_t i = 0; i < cmbNameOrder_.size(); ++i) {
        // Without a saved position each part takes its own index, which gives the default order.
        const Integer order = ReadNumberSetting(kTaplineName, kDefaults, mstrNameOrderKeys[i], static_cast<Integer>(i));
        // A position pushed past either end is shown as none.
        if (order >= -1 && order < cmbNameOrder_[i]->count()) cmbNameOrder_[i]->setCurrentIndex(order);
    }
    txtName_SeparatorText_->setText(QString::fromStdString(defaultsSetting("txtName_SeparatorText", " - ")));
    txtName_CustomText_->setText(QString::fromStdString(defaultsSetting("txtName_CustomText", "")));
    // This second tag stops the axis title handlers, which would otherwise save half-loaded
    // values.
    fraNamesForAll_->setProperty("tag", QStringLiteral("setting"));
    txtNameHoriz_->setText(QString::fromStdString(defaultsSetting("txtNameHoriz", "")));
    chkNameHorizAuto_->setChecked(tickSetting("chkNameHorizAuto", "-1"));
    txtNameVert_->setText(QString::fromStdString(defaultsSetting("txtNameVert", "")));
    chkNameVertAuto_->setChecked(tickSetting("chkNameVertAuto", "-1"));
    // Both tags must be cleared before the handlers below are called, because automaticAxisClicked
    // returns at once while the frame's tag is set. The handlers then fill in the automatic titles
    // and decide which text boxes can be typed in.
    cmbNameOrder_[0]->setProperty("tag", QString());
    fraNamesForAll_->setProperty("tag", QString());
    chkNameHorizAuto_Click();
    chkNameVertAuto_Click();
    txtName_SeparatorText_Change();
    txtName_CustomText_Change();
    ShowStepTexts(kStepTitles);
    refreshTitleSample();
    chkName_FileName_->setFocus();
}

void frmTapline::enterFilterStep() {
    // Works on a copy, since PopTabField takes fields off the front; the link's own text stays
    // whole.
    std::string information = clsD->ExDatastrFilterInformation;
    {
        const FlagScope settingControls(mblnSettingControls);
        cmdFilterPreview_->setProperty("tag", QString());
        cmbFilter_->clear();
        PopTabField(information);  // the field, marked in the preview
        PopTabField(information);  // the criterion, which the criteria list restores
        std::string exact = PopTabField(information);
        std::string ignoreCase = PopTabField(information);
        // An empty flag falls back to the settings, and then to on. With the fields City, Paris,
        // an empty one and 0, exact match comes from the settings and ignore case is off.
        if (exact.empty()) exact = defaultsSetting("chkFiler_ExactMatch", "1");
        if (ignoreCase.empty()) ignoreCase = defaultsSetting("chkFilter_IgnoreCase", "1");
        chkFiler_ExactMatch_->setChecked(IsNumeric(exact) && Val(exact) != 0);
        chkFilter_IgnoreCase_->setChecked(IsNumeric(ignoreCase) && Val(ignoreCase) != 0);
    }
    enterMarkingStep(kStepFilter);
    // Read again from the link, because the copy above has been used up. The column is selected
    // before the criteria are filled in.
    information = clsD->ExDatastrFilterInformation;
    const std::string column = PopTabField(information);
    if (!column.empty()) {
        const FlagScope settingControls(mblnSettingControls);
        SelectFieldInGrid(column, true);
    }
    FillFilterCriteria(true);
    fgrdData_->setFocus();
}

void frmTapline::enterUpdatingStep() {
    ShowStepTexts(kStepUpdating);
    const MarkingParameters marking = MarkingFor(kStepUpdating, *clsD, mintDataFieldCount);
    lblColType_[3]->setText(QString::fromStdString(marking.legendCaption));
    QFont bold = lblColType_[3]->font();
    bold.setBold(true);
    lblColType_[3]->setFont(bold);
    setOption(optUpdating_[0], false);
    setOption(optUpdating_[1], false);
    const bool fromStart = clsD->ExDatablnUpdateFROM1stInExternalData, intoStart = clsD->ExDatablnUpdateINTO1stInVG;
    // Both flags true selects the first option, both false the second. When they differ, no option
    // is chosen and the focus is not moved.
    if (fromStart == intoStart) {
        QRadioButton* chosen = optUpdating_[fromStart ? 0 : 1];
        setOption(chosen, true);
        chosen->setFocus();
        cmdNext_->setEnabled(true);
    }
    // Tests one bit and disregards the other update options held in the same number.
    chkUpdate_IgnoreStartIndex_->setChecked((clsD->ExDatalngUpdateOptions & UExDO_IgnoreStartIndex) != 0);
}

// ---- The connection step -----------------------------------------------------------------

void frmTapline::enterConnectionStep(Integer intFromPosition) {
    const bool forwards = intFromPosition < positions_.mintPosition;
    if (clsD->ExDataFileType != kSourceNone && forwards) mblnHadAttachment = true;
    const WizardMessage message = showTaplineMessage;
    ComponentObjectPtr conn = CreateConnectionWizard(message);
    if (!conn) return unloadWindow();
    HandSourceToConnectionWizard(*conn, *clsD, forwards, windowTitle().toStdString(), message);

    const std::array<QPushButton*, 4> buttons = {cmdCancel_, cmdBack_, cmdNext_, cmdFinish_};
    for (QPushButton* button : buttons) button->hide();
    ResumeNext steps;
    bool cancelled = false;
    // A wizard whose Show fails has chosen nothing: the data wizard ends as if it were cancelled.
    if (!steps.step([&] { conn->call("Show"); })) {
        message("Error calling connection wizard " + ConnectionWizardPrefix() + "\r\n" + steps.lastDescription(),
                kExclamation);
        cancelled = true;
    } else {
        // If reading Cancel fails, cancelled keeps its false and the step goes on.
        steps.step([&] { cancelled = conn->get("Cancel").toBoolean(); });
    }
    // The window may have been unloaded while the other wizard was open, so that is tested as
    // well.
    if (cancelled || unloaded_) {
        conn.reset();
        return unloadWindow();
    }
    for (QPushButton* button : buttons) button->show();
    // The source must be taken while conn still exists. The spreadsheet flag is worked out again
    // straight after, because later steps choose their texts and controls by it.
    const bool slicing = TakeSourceFromConnectionWizard(*conn, *clsD);
    mblnSpreadsheetSource = IsSpreadsheetSource(*clsD);
    conn.reset();

    if (slicing) {
        // clsD is still used after the unloading, so unloadWindow must leave it in place.
        unloadWindow();
        if (RunSlicingDialog(*clsD, message)) blnFinished = true;
        return;
    }
    const Integer before = positions_.mintPosition;
    // cmdNext_Click shows its result through the position: unchanged means the source was refused.
    // From position 1, GoToStep(2) then counts as coming back, so the connection wizard is handed
    // forwards as false.
    cmdNext_Click();
    // A source that does not pass opens the connection wizard again, at its end.
    if (!unloaded_ && positions_.mintPosition == before) GoToStep(static_cast<Integer>(positions_.mintPosition + 1));
}

}  // namespace vg::tapline
