// The titles step: the main title made of name parts in their order, and the two axis titles
// typed or taken from the headings. Every choice goes into the settings at once, and the titles
// are always composed from the settings, so that Finish and the unseen later charts of a run
// compose them the same way.
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/flag_scope.h"
#include "runtime/number_text.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/wizard/logic/tapline_wizard.h"

namespace vg::tapline {

// The qualified name reaches the free function; unqualified, it would find this member.
std::string TaplineWizard::FileTitlePart() const { return tapline::FileTitlePart(clsD.ExDataFileName); }

// Gathers the value of each name part and whether the heading and filter parts can be used. The
// filter information is popped from a copy, so the link keeps its own text, and the order of the
// two pops matters: the column comes first, then the criterion. The column decides whether the
// part is available, while the criterion is what goes into the title.
TitleNameParts TaplineWizard::titleNameParts() {
    TitleNameParts parts;
    const bool headings = mblnSpreadsheetSource && !clsD.ExDataFieldNamesIndexInSheet.empty();
    std::string information = clsD.ExDatastrFilterInformation;
    const std::string filterColumn = PopTabField(information);
    const std::string criterion = PopTabField(information);
    const bool storedProcedure = !mblnSpreadsheetSource && clsD.ExDatablnStoredProcInSQLClause;
    parts.values[kNamePartFileName] = FileTitlePart();
    parts.values[kNamePartTable] = storedProcedure ? clsD.ExDataSQL : clsD.ExDataTable;
    parts.values[kNamePartFieldName] = clsD.ExDataChartFields[0];
    if (headings) parts.values[kNamePartHeading] = GetDataHeadingText(false);
    parts.values[kNamePartFilter] = criterion;
    parts.values[kNamePartCustomText] = TaplineDefault("txtName_CustomText", "");
    parts.headingAvailable = headings;
    parts.filterAvailable = mblnSpreadsheetSource && !filterColumn.empty();
    return parts;
}

// Composing the ordinary title of a multiple-chart run also stores the run's fixed title and its
// variable parts in the link, for as long as the run is gathering its information. Since
// refreshTitleSample comes through here, each change of a name setting renews them. All the titles
// are made from one set of parts and so agree.
std::string TaplineWizard::ComposeTitle(bool blnMultiMake, bool blnFixedParts) {
    const TitleNameParts parts = titleNameParts();
    if (!blnMultiMake && clsD.blnUseForMultipleMake && clsD.blnMultiGettingInfoAfterInitial) {
        clsD.strMultiMakeFixedTitle = ComposeTitleFromParts(parts, true, true);
        clsD.strMultiMakeVariableTitle_PartsTABSeparated = ComposeTitleFromParts(parts, true, false);
    }
    return ComposeTitleFromParts(parts, blnMultiMake, blnFixedParts);
}

// A database has its field names as headings; a spreadsheet needs a headings line to have been
// chosen.
bool TaplineWizard::horizontalAutoCanApply() const {
    const bool headings = !mblnSpreadsheetSource || !clsD.ExDataFieldNamesIndexInSheet.empty();
    return headings && !clsD.ExDataLabelField.empty();
}

bool TaplineWizard::verticalAutoCanApply() const {
    const bool headings = !mblnSpreadsheetSource || !clsD.ExDataFieldNamesIndexInSheet.empty();
    return headings && clsD.ParetoNumber == 0;
}

// The tick counts only where an automatic title can apply, so a tick stored earlier does not hide
// the typed title of a source without headings.
std::string TaplineWizard::HorizontalAxisTitle() {
    if (horizontalAutoCanApply() && TaplineTickDefault("chkNameHorizAuto", "-1")) return GetLabelsHeadingText(false);
    return TaplineDefault("txtNameHoriz", "");
}

std::string TaplineWizard::VerticalAxisTitle() {
    if (verticalAutoCanApply() && TaplineTickDefault("chkNameVertAuto", "-1")) return GetDataHeadingText(false);
    return TaplineDefault("txtNameVert", "");
}

void TaplineWizard::refreshTitleSample() { form.sampleTitle = ComposeTitle(false, false); }

// part indexes both the form's ticks and the setting keys unchecked, so it must be a valid name
// part. The setting is saved before the refresh, because the sample is composed from the settings;
// the other handlers keep the same order.
void TaplineWizard::NamePartClicked(int part) {
    const std::size_t k = static_cast<std::size_t>(part);
    SaveSetting(kTaplineName, kTaplineDefaults, NamePartTickKeys()[k], form.nameParts[k] ? "1" : "0");
    refreshTitleSample();
}

void TaplineWizard::CustomTextChanged() {
    SaveSetting(kTaplineName, kTaplineDefaults, "txtName_CustomText", form.customText);
    refreshTitleSample();
}

void TaplineWizard::SeparatorChanged() {
    SaveSetting(kTaplineName, kTaplineDefaults, "txtName_SeparatorText", form.separator);
    refreshTitleSample();
}

// The form already holds the box's new position when this is called. The old one is fetched before
// the save, and ReorderNameParts uses it to move the other parts. While namesOrderSetting_ is set,
// the call only stores and refreshes.
void TaplineWizard::NameOrderChosen(int index) {
    const std::size_t k = static_cast<std::size_t>(index);
    if (!namesOrderSetting_) ReorderNameParts(static_cast<Integer>(index), NamePartPosition(index));
    SaveSetting(kTaplineName, kTaplineDefaults, NamePartOrderKeys()[k], CStr(Long{form.nameOrder[k]}));
    refreshTitleSample();
}

void TaplineWizard::ReorderNameParts(Integer intIndex, Integer intOldPosition) {
    if (namesOrderSetting_ || intIndex < 0 || intIndex >= kNamePartCount) return;
    std::array<Integer, kNamePartCount> positions{};
    for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = static_cast<Integer>(form.nameOrder[i]);
    // The box was set to the position it already had, so no other part has to move.
    if (positions[static_cast<std::size_t>(intIndex)] == intOldPosition) return;
    const std::array<Integer, kNamePartCount> moved = ReorderedNamePositions(positions, intIndex, intOldPosition);
    // Keeps the NameOrderChosen calls below from starting another reordering.
    const FlagScope ordering(namesOrderSetting_);
    // Each box moved stores its new position, as its own click does.
    for (std::size_t i = 0; i < moved.size(); ++i)
        if (moved[i] != positions[i]) {
            // The form comes first, since NameOrderChosen stores what it finds there.
            form.nameOrder[i] = moved[i];
            NameOrderChosen(static_cast<int>(i));
        }
}

// Puts part i at position i. The flag is held over the loop because otherwise each assignment
// would count as a user's choice and shift parts already placed.
void TaplineWizard::DefaultOrderClicked() {
    {
        const FlagScope ordering(namesOrderSetting_);
        for (std::size_t i = 0; i < form.nameOrder.size(); ++i) {
            form.nameOrder[i] = static_cast<int>(i);
            NameOrderChosen(static_cast<int>(i));
        }
    }
    refreshTitleSample();
}

// Where an automatic title can apply, the tick is stored before the title is asked for, because
// the title method reads the tick from the settings. Unticking leaves the automatic text in the
// box as a start for typing.
void TaplineWizard::automaticAxisClicked(const AxisTitle& axis, bool canApply) {
    if (namesSetting_) return;
    if (canApply) {
        SaveSetting(kTaplineName, kTaplineDefaults, axis.autoKey, form.*axis.automatic ? "1" : "0");
        if (form.*axis.automatic) {
            form.*axis.typed = (this->*axis.title)();
            form.*axis.typedEnabled = false;
        } else {
            form.*axis.typedEnabled = true;
        }
        return;
    }
    // Only the form's tick is taken off; the stored one stays for a source that does have
    // headings.
    form.*axis.automatic = false;
    form.*axis.typedEnabled = true;
}

void TaplineWizard::axisTitleTyped(const AxisTitle& axis, bool canApply) {
    if (namesSetting_) return;
    // With the automatic title on, the text in the box is not the user's, and saving it would
    // overwrite the title typed earlier.
    if (canApply && TaplineTickDefault(axis.autoKey, "-1")) return;
    SaveSetting(kTaplineName, kTaplineDefaults, axis.textKey, form.*axis.typed);
}

// The member pointers let both axes share the two handlers above. The keys must be the ones
// HorizontalAxisTitle reads, or a click would not reach the composed title.
TaplineWizard::AxisTitle TaplineWizard::horizontalAxis() {
    return {&WizardForm::horizontalAuto,
            &WizardForm::horizontalTitle,
            &WizardForm::horizontalTitleEnabled,
            "chkNameHorizAuto",
            "txtNameHoriz",
            &TaplineWizard::HorizontalAxisTitle};
}

TaplineWizard::AxisTitle TaplineWizard::verticalAxis() {
    return {&WizardForm::verticalAuto,
            &WizardForm::verticalTitle,
            &WizardForm::verticalTitleEnabled,
            "chkNameVertAuto",
            "txtNameVert",
            &TaplineWizard::VerticalAxisTitle};
}

void TaplineWizard::HorizontalAutoClicked() { automaticAxisClicked(horizontalAxis(), horizontalAutoCanApply()); }
void TaplineWizard::VerticalAutoClicked() { automaticAxisClicked(verticalAxis(), verticalAutoCanApply()); }
void TaplineWizard::HorizontalTitleChanged() { axisTitleTyped(horizontalAxis(), horizontalAutoCanApply()); }
void TaplineWizard::VerticalTitleChanged() { axisTitleTyped(verticalAxis(), verticalAutoCanApply()); }

}  // namespace vg::tapline
