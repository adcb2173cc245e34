// The titles step: the main title made of name parts in their order, and the two axis titles
// typed or taken from the headings. Every choice goes into the settings at once, and the titles
// are always composed from the settings, so that Finish and the unseen later charts of a run
// compose them the same way.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/number_text.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/wizard/frm_tapline.h"

namespace vg::tapline {

namespace {

// Keeps the titles step and the saved settings in step with each other. A handler first saves the
// user's choice and then refreshes the sample, which ComposeTitle builds from the settings and
// clsD instead of from the controls. Two tags act as locks: one on the first order box stops
// rearranging, and one on the frame stops the axis handlers while values are loaded. The
// horizontal and vertical axes share their logic through AxisTitleControls.
constexpr const char* kDefaults = "Defaults";

std::string defaultsSetting(const std::string& key, const std::string& defaultValue) {
    return GetSetting(kTaplineName, kDefaults, key, defaultValue);
}

bool flagSetting(const std::string& key, const char* defaultValue) {
    const std::string text = defaultsSetting(key, defaultValue);
    // Saved text that is not a number counts as off. The axis callers pass "-1" as the default, so
    // automatic titles are on until the user changes them.
    return IsNumeric(text) && Val(text) != 0;
}

// A property that was never set reads as empty text, so such a control counts as untagged.
bool tagSet(const QObject* control) { return !control->property("tag").toString().isEmpty(); }

}  // namespace

// The qualifier is needed: without it the name would find this method and not the free function.
std::string frmTapline::FileTitlePart() { return tapline::FileTitlePart(clsD->ExDataFileName); }

// Gathers the raw text of each name part and says which parts the source can offer; order, ticks
// and separator are not handled here.
TitleNameParts frmTapline::titleNameParts() {
    TitleNameParts parts;
    const bool headings = mblnSpreadsheetSource && !clsD->ExDataFieldNamesIndexInSheet.empty();
    std::string information = clsD->ExDatastrFilterInformation;
    // The filter text is split from the front: the fields City and Paris give the column City and
    // the criterion Paris.
    const std::string filterColumn = PopTabField(information);
    const std::string criterion = PopTabField(information);
    const bool storedProcedure = !mblnSpreadsheetSource && clsD->ExDatablnStoredProcInSQLClause;
    parts.values[kNamePartFileName] = FileTitlePart();
    // A stored procedure has no table to name, so its SQL text stands in.
    parts.values[kNamePartTable] = storedProcedure ? clsD->ExDataSQL : clsD->ExDataTable;
    parts.values[kNamePartFieldName] = clsD->ExDataChartFields[0];
    // Without headings the value stays empty.
    if (headings) parts.values[kNamePartHeading] = GetDataHeadingText(false);
    parts.values[kNamePartFilter] = criterion;
    parts.values[kNamePartCustomText] = defaultsSetting("txtName_CustomText", "");
    parts.headingAvailable = headings;
    parts.filterAvailable = mblnSpreadsheetSource && !filterColumn.empty();
    return parts;
}

// The flags pick which parts of the title are wanted. An ordinary call during a multiple make also
// stores the fixed and variable parts in clsD, so refreshing the sample keeps them current. Calls
// with blnMultiMake set skip that storing.
std::string frmTapline::ComposeTitle(bool blnMultiMake, bool blnFixedParts) {
    const TitleNameParts parts = titleNameParts();
    if (!blnMultiMake && clsD->blnUseForMultipleMake && clsD->blnMultiGettingInfoAfterInitial) {
        clsD->strMultiMakeFixedTitle = ComposeTitleFromParts(parts, true, true);
        clsD->strMultiMakeVariableTitle_PartsTABSeparated = ComposeTitleFromParts(parts, true, false);
    }
    return ComposeTitleFromParts(parts, blnMultiMake, blnFixedParts);
}

// An automatic horizontal title needs headings to read and a label field to read them for. A
// database passes the first test without more.
bool frmTapline::horizontalAutoCanApply() const {
    const bool headings = !mblnSpreadsheetSource || !clsD->ExDataFieldNamesIndexInSheet.empty();
    return headings && !clsD->ExDataLabelField.empty();
}

// Like the horizontal test, but a Pareto chart rules the automatic title out and the label field
// plays no part.
bool frmTapline::verticalAutoCanApply() const {
    const bool headings = !mblnSpreadsheetSource || !clsD->ExDataFieldNamesIndexInSheet.empty();
    return headings && clsD->ParetoNumber == 0;
}

// The typed text is the fallback even when the automatic setting is on, as long as the source
// cannot supply a heading.
std::string frmTapline::HorizontalAxisTitle() {
    if (horizontalAutoCanApply() && flagSetting("chkNameHorizAuto", "-1")) return GetLabelsHeadingText(false);
    return defaultsSetting("txtNameHoriz", "");
}

std::string frmTapline::VerticalAxisTitle() {
    if (verticalAutoCanApply() && flagSetting("chkNameVertAuto", "-1")) return GetDataHeadingText(false);
    return defaultsSetting("txtNameVert", "");
}

void frmTapline::refreshTitleSample() {
    lblNameSampleTitle_->setText(QString::fromStdString(ComposeTitle(false, false)));
}

// The part number indexes both the boxes and the setting keys, so the two lists must keep the same
// order and the number must be below kNamePartCount.
void frmTapline::chkName_Click(int part) {
    const std::array<QCheckBox*, kNamePartCount> boxes = {chkName_FileName_, chkName_Table_,  chkName_FieldName_,
                                                          chkName_Heading_,  chkName_Filter_, chkName_CustomText_};
    SaveSetting(kTaplineName, kDefaults, NamePartTickKeys()[static_cast<std::size_t>(part)],
                boxes[static_cast<std::size_t>(part)]->isChecked() ? "1" : "0");
    refreshTitleSample();
}

void frmTapline::txtName_CustomText_Change() {
    // Saved before the refresh, because the sample takes the text from the settings.
    SaveSetting(kTaplineName, kDefaults, "txtName_CustomText", txtName_CustomText_->text().toStdString());
    refreshTitleSample();
}

void frmTapline::txtName_SeparatorText_Change() {
    SaveSetting(kTaplineName, kDefaults, "txtName_SeparatorText", txtName_SeparatorText_->text().toStdString());
    refreshTitleSample();
}

void frmTapline::cmbNameOrder_Click(int index) {
    const std::size_t k = static_cast<std::size_t>(index);
    // The old position is asked for before the new one is saved on the next line.
    if (!tagSet(cmbNameOrder_[0])) ReorderNameParts(static_cast<Integer>(index), NamePartPosition(index));
    SaveSetting(kTaplineName, kDefaults, NamePartOrderKeys()[k], CStr(Long{cmbNameOrder_[k]->currentIndex()}));
    refreshTitleSample();
}

void frmTapline::ReorderNameParts(Integer intIndex, Integer intOldPosition) {
    if (tagSet(cmbNameOrder_[0]) || intIndex < 0 || intIndex >= kNamePartCount) return;
    std::array<Integer, kNamePartCount> positions{};
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i] = static_cast<Integer>(cmbNameOrder_[i]->currentIndex());
    // Nothing moved, so the other boxes stay as they are.
    if (positions[static_cast<std::size_t>(intIndex)] == intOldPosition) return;
    const std::array<Integer, kNamePartCount> moved = ReorderedNamePositions(positions, intIndex, intOldPosition);
    // Changing a box can call cmbNameOrder_Click for it; the tag lets that call save the position
    // without starting another rearrangement.
    cmbNameOrder_[0]->setProperty("tag", QStringLiteral("setting"));
    for (std::size_t i = 0; i < moved.size(); ++i)
        if (moved[i] != positions[i]) cmbNameOrder_[i]->setCurrentIndex(moved[i]);
    cmbNameOrder_[0]->setProperty("tag", QString());
}

void frmTapline::cmdNames_DefaultOrder_Click() {
    // Held for the whole loop, because positions can repeat for a moment: from 2, 0, 1 the first
    // change gives 0, 0, 1, which must not be rearranged.
    cmbNameOrder_[0]->setProperty("tag", QStringLiteral("setting"));
    for (std::size_t i = 0; i < cmbNameOrder_.size(); ++i) {
        QComboBox* box = cmbNameOrder_[i];
        if (box->currentIndex() == static_cast<int>(i))
            cmbNameOrder_Click(static_cast<int>(i));  // stored again, as a click of its own would
        else
            box->setCurrentIndex(static_cast<int>(i));
    }
    cmbNameOrder_[0]->setProperty("tag", QString());
    refreshTitleSample();
}

// Called for a click on either automatic box. When the title can be automatic, the tick is saved
// and the text box is filled and locked, or unlocked.
void frmTapline::automaticAxisClicked(const AxisTitleControls& axis, bool canApply) {
    if (tagSet(fraNamesForAll_)) return;
    if (canApply) {
        // The tick must be saved before the title is fetched, since the title method reads it from
        // the settings and would otherwise return the typed text.
        SaveSetting(kTaplineName, kDefaults, axis.autoKey, axis.automatic->isChecked() ? "1" : "0");
        if (axis.automatic->isChecked()) {
            axis.typed->setText(QString::fromStdString((this->*axis.title)()));
            axis.typed->setEnabled(false);
        } else {
            axis.typed->setEnabled(true);
        }
        return;
    }
    // The tick is taken off the screen but not out of the settings, so the saved choice survives a
    // source that cannot use it.
    if (axis.automatic->isChecked()) axis.automatic->setChecked(false);
    axis.typed->setEnabled(true);
}

void frmTapline::axisTitleTyped(const AxisTitleControls& axis, bool canApply) {
    if (tagSet(fraNamesForAll_)) return;
    // The box is then showing a heading, which must not overwrite the text the user once typed.
    if (canApply && flagSetting(axis.autoKey, "-1")) return;
    SaveSetting(kTaplineName, kDefaults, axis.textKey, axis.typed->text().toStdString());
}

frmTapline::AxisTitleControls frmTapline::horizontalAxis() {
    return {chkNameHorizAuto_, txtNameHoriz_, "chkNameHorizAuto", "txtNameHoriz", &frmTapline::HorizontalAxisTitle};
}

frmTapline::AxisTitleControls frmTapline::verticalAxis() {
    return {chkNameVertAuto_, txtNameVert_, "chkNameVertAuto", "txtNameVert", &frmTapline::VerticalAxisTitle};
}

// Whether a heading can be used is worked out again at each event, because it depends on the
// source and fields currently in clsD.
void frmTapline::chkNameHorizAuto_Click() { automaticAxisClicked(horizontalAxis(), horizontalAutoCanApply()); }
void frmTapline::chkNameVertAuto_Click() { automaticAxisClicked(verticalAxis(), verticalAutoCanApply()); }
void frmTapline::txtNameHoriz_Change() { axisTitleTyped(horizontalAxis(), horizontalAutoCanApply()); }
void frmTapline::txtNameVert_Change() { axisTitleTyped(verticalAxis(), verticalAutoCanApply()); }

}  // namespace vg::tapline
