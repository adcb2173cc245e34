// Drawing the dialog's form into the controls. Only what differs from what a control shows is
// written, so that drawing keeps the user's caret, selection and open lists.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <initializer_list>

#include "runtime/dates.h"
#include "runtime/flag_scope.h"
#include "shared/windows/design_layout.h"
#include "tapline/slicing_dialog/frm_slicing.h"

namespace vg::tapline {

namespace {

// Decodes the form's text as UTF-8, so form strings must hold UTF-8 for the comparisons below to
// match what a control shows.
QString qs(const std::string& text) { return QString::fromStdString(text); }

// Writing equal text again would still move the caret to the end and drop the selection, hence the
// comparison first. setEditText only takes effect on an editable list, so choices in a fixed list
// go through setPosition.
void setText(QComboBox* list, const std::string& text) {
    if (list->currentText() != qs(text)) list->setEditText(qs(text));
}

// QLineEdit::setText also throws away the undo history, so a redraw that changes nothing must not
// reach it.
void setText(QLineEdit* box, const std::string& text) {
    if (box->text() != qs(text)) box->setText(qs(text));
}

// The tip is drawn together with the text: a caller that passes none clears a tip the label had
// before.
void setText(QLabel* label, const std::string& text, const std::string& tip = {}) {
    if (label->text() != qs(text)) label->setText(qs(text));
    if (label->toolTip() != qs(tip)) label->setToolTip(qs(tip));
}

// Position -1 leaves the list with no current item. In an editable list, changing the position
// also replaces the typed text.
void setPosition(QComboBox* list, int position) {
    if (list->currentIndex() != position) list->setCurrentIndex(position);
}

// The items of a list (with the field's place among the table's fields as an item's data), an
// editable list's typed text kept.
void setItems(QComboBox* list, const std::vector<std::string>& texts, const std::vector<Integer>& data = {}) {
    // The counts are compared first, so the loop below never runs when the lengths differ and
    // cannot read past the end of texts.
    bool same = list->count() == int(texts.size());
    for (int i = 0; same && i < list->count(); ++i) same = list->itemText(i) == qs(texts[std::size_t(i)]);
    if (same) return;
    // Read before clear(), which empties the edit box of an editable list along with its items.
    const QString typed = list->currentText();
    list->clear();
    // data may be shorter than texts or empty; an item without a counterpart gets an invalid
    // QVariant, which reads as "no place".
    for (std::size_t i = 0; i < texts.size(); ++i)
        list->addItem(qs(texts[i]), i < data.size() ? QVariant(int(data[i])) : QVariant());
    // Adding the first item to an empty list makes it current, so that choice is taken back. This
    // also blanks the edit box, which is why the typed text is restored afterwards. A fixed list
    // stays blank until its caller sets a position.
    list->setCurrentIndex(-1);
    if (list->isEditable()) list->setEditText(typed);
}

// The two vectors run in parallel: entry i of the second is the place of the field named at entry
// i of the first.
std::pair<std::vector<std::string>, std::vector<Integer>> namesAndPlaces(const std::vector<FieldEntry>& fields) {
    std::pair<std::vector<std::string>, std::vector<Integer>> out;
    for (const FieldEntry& f : fields) {
        out.first.push_back(f.name);
        out.second.push_back(f.index);
    }
    return out;
}

void setFieldItems(QComboBox* list, const std::vector<FieldEntry>& fields) {
    const auto [names, places] = namesAndPlaces(fields);
    setItems(list, names, places);
}

// The entries of a list made anew, none current, when it does not show these texts in this order:
// each with its data, and a tick box in a list of values.
void setEntries(QListWidget* list, const std::vector<std::string>& texts, const std::vector<Integer>& data,
                bool tickable) {
    bool same = list->count() == int(texts.size());
    for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text() == qs(texts[std::size_t(i)]);
    if (same) return;
    list->clear();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Constructing the item with the list as parent appends it and makes the list its owner,
        // so nothing here deletes it.
        auto* item = new QListWidgetItem(qs(texts[i]), list);
        if (i < data.size()) item->setData(Qt::UserRole, int(data[i]));
        if (tickable) item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    }
    list->setCurrentRow(-1);
}

// The chosen option of a group; none chosen leaves every option of it clear.
void setOption(std::initializer_list<QRadioButton*> group, QRadioButton* chosen) {
    // Checking one option is enough, because auto-exclusive radio buttons clear their checked
    // sibling themselves.
    if (chosen != nullptr) {
        if (!chosen->isChecked()) chosen->setChecked(true);
        return;
    }
    for (QRadioButton* option : group)
        if (option->isChecked()) {
            // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity
            // is lifted for the moment of clearing and then restored for the user's next choice.
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
}

void setDay(NullableDateEdit* picker, const std::optional<Date>& day) {
    // The picker stands for "no date" by its minimum date, so a missing day has to go through
    // setNull and not through a QDate of its own.
    if (!day) {
        if (!picker->isNull()) picker->setNull();
        return;
    }
    const QDate shown(Year(*day), Month(*day), Day(*day));
    if (picker->isNull() || picker->date() != shown) picker->setDate(shown);
}

void showAll(std::initializer_list<QWidget*> widgets, bool shown) {
    for (QWidget* w : widgets) w->setVisible(shown);
}

}  // namespace

// The panel's instructions of the dialog's mode, each as tall as its text wrapped at its width.
void frmSlicing::showPanelTexts() {
    const SlicingEditorForm& f = editor_.form;
    // The pairs hold references into editor_.form, so the texts are not copied; the array is only
    // used within this call.
    const std::pair<QLabel*, const std::string&> texts[] = {{lblDrillDownDescription_, f.panelDescription},
                                                            {lblDrillDownValueInfo_, f.panelValueInfo},
                                                            {lblDrillDownInfo2_, f.panelInfo2}};
    for (const auto& [label, text] : texts) {
        setText(label, text);
        // Has to follow setText, since heightForWidth measures the text the label holds at that
        // moment. The width stays as laid out and only the height changes.
        label->resize(label->width(), label->heightForWidth(label->width()));
    }
}

void frmSlicing::showForm() {
    // The writes below make controls emit the same change signals as a user's edit;
    // settingControls_ marks them as the drawing's own until this function returns.
    const FlagScope setting(settingControls_);
    const SlicingEditorForm& f = editor_.form;
    cmdOK_->setText(qs(f.okCaption));
    cmdDrillDown_->setText(qs(f.drillDownCaption));
    showPanelTexts();
    showSections();
    showDateRange();
    showDrillDownPanel();
    showMenus();
    // A window that shows the drill-down panel alone never offers the create options, whatever the
    // form says.
    const bool createOptions = f.createOptionsShown && editor_.sections() != kDrillDownPanelAlone;
    cmbCreateOptions_->setVisible(createOptions);
    // The arrow's label starts as null in the class, so it is tested before use.
    if (picCreateOptions_) picCreateOptions_->setVisible(createOptions);
    setPosition(cmbCreateOptions_, f.createOption);
    giveFocus();
}

void frmSlicing::showSections() {
    const SlicingEditorForm& f = editor_.form;
    // Items come before text here and for the field lists: setItems puts back what the box showed
    // before, and the form's text must have the last word.
    setItems(cmbTable_, f.tables);
    setText(cmbTable_, f.table);

    setFieldItems(cmbLabelsField_, f.labelsFields);
    setText(cmbLabelsField_, f.labelsField);
    const std::pair<LabelsGrouping, QRadioButton*> groupings[] = {{LabelsGrouping::Pareto, optNotDate_},
                                                                  {LabelsGrouping::Monthly, optMonthly_},
                                                                  {LabelsGrouping::Weekly, optWeekly_},
                                                                  {LabelsGrouping::Daily, optDaily_},
                                                                  {LabelsGrouping::All, optDates_All_}};
    // Stays null when no pair matches the form's grouping, and setOption then clears the whole
    // group. With Weekly, the loop picks optWeekly_, and checking it clears, say, a checked
    // optMonthly_.
    QRadioButton* grouping = nullptr;
    for (const auto& [kind, option] : groupings)
        if (kind == f.grouping) grouping = option;
    setOption({optNotDate_, optMonthly_, optWeekly_, optDaily_, optDates_All_}, grouping);
    setPosition(cmbDailyFreq_, f.dailyFrequency);

    const std::pair<DataChoice, QRadioButton*> choices[] = {{DataChoice::Count, optCount_},
                                                            {DataChoice::Calculate, optCalculate_},
                                                            {DataChoice::Percentages, optExpr2Vars_}};
    QRadioButton* dataChoice = nullptr;
    for (const auto& [kind, option] : choices)
        if (kind == f.data) dataChoice = option;
    setOption({optCount_, optCalculate_, optExpr2Vars_}, dataChoice);
    setText(cmbCalcType_, f.calcType);
    setFieldItems(cmbCalcField_, f.calcFields);
    setText(cmbCalcField_, f.calcField);

    // Each line carries its own index as data, 0, 1 and 2 for three conditions, so two lines with
    // the same text can still be told apart.
    std::vector<Integer> conditions(f.whereLines.size());
    for (std::size_t c = 0; c < conditions.size(); ++c) conditions[c] = Integer(c);
    setEntries(lstWhereDetails_, f.whereLines, conditions, false);
    // NoUpdate moves the current row without touching the selection, which the loop below sets row
    // by row from the form.
    if (lstWhereDetails_->currentRow() != f.whereCurrent)
        lstWhereDetails_->setCurrentRow(f.whereCurrent, QItemSelectionModel::NoUpdate);
    for (int i = 0; i < lstWhereDetails_->count(); ++i) {
        // whereSelected may be shorter than the list; rows past its end count as unselected. With
        // three lines and one true entry, only row 0 is selected.
        const bool selected = std::size_t(i) < f.whereSelected.size() && f.whereSelected[std::size_t(i)];
        if (lstWhereDetails_->item(i)->isSelected() != selected) lstWhereDetails_->item(i)->setSelected(selected);
    }
}

void frmSlicing::showDateRange() {
    const SlicingEditorForm& f = editor_.form;
    setFieldItems(cmbDateRangeDateField_, f.dateFields);
    setText(cmbDateRangeDateField_, f.dateField);
    setText(lblDateRangeFirstDate_, f.firstDay, f.firstDayTip);
    setText(lblDateRangeLastDate_, f.lastDay, f.lastDayTip);
    setDay(dtpDateRangeFrom_, f.from);
    setDay(dtpDateRangeTo_, f.to);
    setText(lblDateRangeStartPeriods_, f.startPeriods);
    lblDateRangeStartPeriods_->setVisible(f.startPeriodsShown);
    setText(lblDateRangeEndPeriods_, f.endPeriods);
    lblDateRangeEndPeriods_->setVisible(f.endPeriodsShown);
    lblDateRangeToFixed_->setVisible(f.fixedEndShown);
    // These controls only matter for a range that ends at the current date, so one flag shows or
    // hides them together.
    showAll({chkDateRangeIncludeCurrent_, fraDateRangeToCurrent_, cmbDateRangeIgnoreOrIncomplete_,
             cmbDateRangeEndClipInterval_},
            f.endIsCurrent);
    if (chkDateRangeIncludeCurrent_->isChecked() != f.includeCurrent)
        chkDateRangeIncludeCurrent_->setChecked(f.includeCurrent);
    setPosition(cmbDateRangeIgnoreOrIncomplete_, f.ignoreOrIncomplete);
    cmbDateRangeIgnoreOrIncomplete_->setEnabled(f.ignoreOrIncompleteEnabled);
    // Refilling leaves no item current, so the position has to be set after the items.
    setItems(cmbDateRangeEndClipInterval_, f.endClipIntervals);
    setPosition(cmbDateRangeEndClipInterval_, f.endClipInterval);
    if (dtpDateRangeTo_->toolTip() != qs(f.toTip)) dtpDateRangeTo_->setToolTip(qs(f.toTip));
}

void frmSlicing::showDrillDownPanel() {
    const SlicingEditorForm& f = editor_.form;
    const auto [names, places] = namesAndPlaces(f.panelFields);
    setEntries(lstDrillDown_, names, places, false);
    // Unlike the conditions' list, this call may select the row it moves to. The step after it
    // therefore brings the selection in line with panelFieldSelected; with row -1 there is no
    // current item and it is skipped.
    if (lstDrillDown_->currentRow() != f.panelField) lstDrillDown_->setCurrentRow(f.panelField);
    if (QListWidgetItem* current = lstDrillDown_->currentItem();
        current && current->isSelected() != f.panelFieldSelected)
        current->setSelected(f.panelFieldSelected);
    setPosition(cmbDrillDownComparison_, f.comparison);
    cmbDrillDownComparison_->setEnabled(f.comparisonEnabled);
    for (int b = 0; b < 2; ++b) {
        setText(txtFromTo_[b], f.bounds[std::size_t(b)]);
        // Buttons 0 and 1 belong to the first bound, 2 and 3 to the second, the even one meaning
        // the bound is included. A second bound that is excluded gives 1 * 2 + 1 = 3.
        QRadioButton* included = optFromToEquals_[b * 2 + (f.boundIncluded[std::size_t(b)] ? 0 : 1)];
        if (!included->isChecked()) included->setChecked(true);
    }
    std::vector<std::string> values;
    for (const ValueEntry& v : f.values) values.push_back(v.text);
    setEntries(lstValues_, values, {}, true);
    // setEntries has just made the row count equal to f.values.size(), so row i and entry i match
    // and the index stays in range.
    for (int i = 0; i < lstValues_->count(); ++i) {
        const Qt::CheckState tick = f.values[std::size_t(i)].ticked ? Qt::Checked : Qt::Unchecked;
        if (lstValues_->item(i)->checkState() != tick) lstValues_->item(i)->setCheckState(tick);
    }
    setText(txtDrillDownCustom_, f.customText);
    lblFreq_->setText(qs(f.frequency));

    // The typed value sits beside "&Add to List", or alone in the bounds' place as wide as the
    // comparison.
    const QRect comparison = cmbDrillDownComparison_->geometry();
    // Both placements start at the comparison's left edge and take the button's height. Beside the
    // button, the width left over is the comparison's less the button and a gap of 60 twips: at 15
    // twips a pixel, 200 - 60 - 4 = 136 pixels for a 200-pixel comparison and a 60-pixel button.
    if (f.customWide)
        txtDrillDownCustom_->setGeometry(comparison.left(), txtFromTo_[0]->y(), comparison.width(),
                                         cmdDrillDownAddToList_->height());
    else
        txtDrillDownCustom_->setGeometry(comparison.left(), cmdDrillDownAddToList_->y(),
                                         comparison.width() - cmdDrillDownAddToList_->width() - twipsToPixels(60),
                                         cmdDrillDownAddToList_->height());
    // Visibility comes from independent flags: the value list, the typed value, each bound and the
    // range options can be shown or hidden separately.
    showAll({lblDrillDownValueInfo_, lstValues_, lblDrillDownInfo2_, cmdDrillDownAddToList_}, f.valueListShown);
    txtDrillDownCustom_->setVisible(f.customShown);
    for (int b = 0; b < 2; ++b) txtFromTo_[b]->setVisible(f.boundShown[std::size_t(b)]);
    showAll({fraFromTo_[0], fraFromTo_[1], lblFromToAnd_}, f.rangeOptionsShown);
}

void frmSlicing::showMenus() {
    const SlicingEditorForm& f = editor_.form;
    // The keys are the actions' object names, and a name with no action is passed over, so
    // renaming an action silently stops its tick from being drawn. The distinct and group-by
    // entries are opposites of one flag, so exactly one of them is ticked.
    const std::pair<const char*, bool> ticks[] = {{"mnuOptionsUseAliasesForFields", f.useAliases},
                                                  {"mnuOptionsAliases", f.groupByUsesAliases},
                                                  {"mnuOptionsReadFieldType", f.readFieldTypes},
                                                  {"mnuOptionsReadFieldEntriesDistinct", f.selectDistinct},
                                                  {"mnuOptionsReadFieldEntriesGroupBy", !f.selectDistinct}};
    for (const auto& [name, ticked] : ticks)
        if (auto* item = findChild<QAction*>(QString::fromLatin1(name))) item->setChecked(ticked);
    if (auto* item = findChild<QAction*>(QStringLiteral("mnuOptionsDuplicates")))
        item->setEnabled(f.duplicatesCheckEnabled);
}

// The focus the dialog asks for moves once the event that asked has ended.
void frmSlicing::giveFocus() {
    // A reference, because drawing uses up the request: it is cleared even if no widget has that
    // name, so a later redraw does not pull the focus back.
    std::string& focus = editor_.form.focus;
    if (focus.empty()) return;
    // The lookup must precede clear(), which empties the very string it reads.
    QWidget* target = findChild<QWidget*>(qs(focus));
    focus.clear();
    // Passing the target as the timer's context cancels the call if the widget is destroyed before
    // the event loop gets to it, so the captured pointer is not used after that.
    if (target != nullptr) QTimer::singleShot(0, target, [target] { target->setFocus(Qt::OtherFocusReason); });
}

}  // namespace vg::tapline
