// The chosen drill-downs with their buttons, the percentage details, and the drill-down panel:
// a field, a comparison and its values, stored as one drill-down condition of the settings.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "promptkit/logic/msgbox_flags.h"
#include "runtime/strings.h"
#include "tapline/attachment/date_labels.h"
#include "tapline/slicing/collation.h"
#include "tapline/slicing/drill_down.h"
#include "tapline/slicing/slicing_services.h"
#include "tapline/slicing/slicing_sql.h"
#include "tapline/slicing/source_schema.h"
#include "tapline/slicing_dialog/logic/slicing_editor.h"

namespace vg::tapline {

using promptkit::vbExclamation;
using promptkit::vbInformation;

namespace {

// A bound that reads as a number is shown as its plain numeric value (007.50 as 7.5).
std::string boundText(const std::string& bound) {
    // The bound is parsed without its outer spaces, but text that is no number is returned as it
    // came, spaces included, so words and dates are shown as stored.
    const std::string trimmed = Trim(bound);
    char* end = nullptr;
    const double value = trimmed.empty() ? 0 : std::strtod(trimmed.c_str(), &end);
    // The empty test comes first because end is still null then. strtod must have used up the
    // whole trimmed text, so 12abc is returned as typed, and isfinite turns away inf, nan and an
    // overflow such as 1e999.
    if (trimmed.empty() || end != trimmed.c_str() + trimmed.size() || !std::isfinite(value)) return bound;
    char text[40];
    // Fifteen significant digits keep 0.1 as 0.1 rather than showing its binary tail, and %g drops
    // trailing zeros. The longest result, with sign, point and exponent, stays well under 40
    // characters.
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

}  // namespace

// ---- Chosen drill-downs -------------------------------------------------------------------------

void SlicingEditor::fillWhereLines() {
    // Each condition gives exactly one line in the same order, so a position in whereLines is also
    // an index into vstrWhereClauses. EditDrillDown and DeleteDrillDowns depend on that.
    form.whereLines.clear();
    for (const DrillDownCondition& w : s_.vstrWhereClauses) {
        std::string line = w.field;
        if (!w.frequency.empty()) line += " (" + w.frequency + ")";
        line += " " + w.comparison + " " + FormatDateLabel(w.values, w.frequency, true);
        form.whereLines.push_back(line);
    }
    // The flags get the size of the new list and no line is current, because positions from the
    // old list may now mean other conditions.
    form.whereSelected.assign(form.whereLines.size(), false);
    form.whereCurrent = -1;
}

// The panel is not opened from here. The request is left in the settings and the dialog closes
// with Bug 0; when a dialog is loaded on these settings, applyModeCaptions turns the -2 into -1
// and captions its button for adding.
void SlicingEditor::AddDrillDown() {
    if (!ValidateAndStoreSettings() || !tableHasTheFields()) return;
    s_.blnAddOrEditDrillDown_SeeWhereIndex = true;
    s_.intWhereIndexToEdit = -2;
    finish(0);
}

void SlicingEditor::EditDrillDown() {
    // This stores the sections that pass, so the settings can already hold the values shown even
    // if one of the later checks ends the command.
    if (!ValidateAndStoreSettings()) return;
    const int current = form.whereCurrent;
    // With no current line, as after fillWhereLines, the command ends without a message.
    if (current < 0 || current >= int(form.whereLines.size())) return;
    int selected = 0;
    for (const bool chosen : form.whereSelected) selected += chosen ? 1 : 0;
    if (selected == 0) return void(say("Please select a drill down to modify.", vbExclamation));
    if (selected > 1) return void(say("Only one drill down can be modified at a time.", vbExclamation));
    if (!form.whereSelected[std::size_t(current)])
        return void(say("The selection is ambiguous. Please have the current item (with the dotted box) highlighted.",
                        vbExclamation));
    if (!tableHasTheFields()) return;
    // Zero or more means an existing condition: applyModeCaptions then captions the button for
    // modifying, and prepareDrillDownPanel loads that condition into the panel.
    s_.intWhereIndexToEdit = current;
    s_.blnAddOrEditDrillDown_SeeWhereIndex = true;
    finish(0);
}

// Unlike adding and editing, this neither validates the other sections nor closes the dialog. The
// conditions are removed from the settings at once, not when the user confirms.
void SlicingEditor::DeleteDrillDowns() {
    std::size_t selected = 0;
    for (const bool chosen : form.whereSelected) selected += chosen ? 1 : 0;
    if (selected == 0) return void(say("No drill downs are selected.", vbExclamation));
    const std::size_t lines = form.whereLines.size();
    const bool all = selected == lines;
    const bool oneOfSeveral = selected == 1 && lines > 1;
    // One of three lines asks about "the drill down", two of three about "the drill downs", and
    // three of three about "all the drill downs". A single line that is the only one also counts
    // as all.
    const std::string question = std::string("Do you wish to delete ") + (all ? "all the" : "the") + " drill down" +
                                 (oneOfSeveral ? "" : "s") + "?";
    // The second button is the default, so pressing Enter at once answers No and keeps the
    // conditions. Anything but Yes does the same.
    if (say(question, promptkit::vbYesNo + promptkit::vbQuestion + promptkit::vbDefaultButton2) != promptkit::vbYes)
        return;
    // The survivors are copied in their order instead of being erased one by one, so the selection
    // flags keep matching the indexes during the loop. A condition beyond the flags is kept.
    std::vector<DrillDownCondition> kept;
    for (std::size_t c = 0; c < s_.vstrWhereClauses.size(); ++c)
        if (c >= form.whereSelected.size() || !form.whereSelected[c]) kept.push_back(s_.vstrWhereClauses[c]);
    s_.vstrWhereClauses = std::move(kept);
    // The remaining conditions have moved to new indexes, so the lines, the flags and the current
    // position must be rebuilt together.
    fillWhereLines();
}

void SlicingEditor::PercentageDetails() {
    if (!takeShownTable()) return;
    form.data = DataChoice::Percentages;
    // Bug is cleared before and after the nested dialog, so a value left in it there is not taken
    // for this dialog's own outcome. Whether the user confirmed is told by the optional alone.
    s_.Bug = 0;
    const std::optional<Expr2VarsSettings> chosen =
        window_.choosePercentages(ReadExprSettings(s_.strCalcField), s_.strTable);
    s_.Bug = 0;
    if (!chosen) {
        // Cancelled while the data was something else: no data option stays chosen.
        if (s_.strCalcType != "expr2vars") form.data = DataChoice::None;
        return;
    }
    // Field and type must change together: with the type "expr2vars" the calculation field holds
    // the written percentage settings, not the name of a field.
    s_.strCalcField = WriteExprSettings(*chosen);
    s_.strCalcType = "expr2vars";
}

// ---- The drill-down panel -------------------------------------------------------------------------

std::string SlicingEditor::panelFieldName() const {
    // An empty name stands for no valid choice, which DrillDown checks for before it stores
    // anything.
    const int k = form.panelField;
    return k >= 0 && k < int(form.panelFields.size()) ? form.panelFields[std::size_t(k)].name : std::string();
}

// There are two uses. An index of an existing condition loads that condition into the panel; any
// other index keeps the comparison, values and bounds already entered, sets both bounds to
// included and only brings the visible controls in line.
void SlicingEditor::prepareDrillDownPanel(Integer index) {
    if (index < 0 || index >= Integer(s_.vstrWhereClauses.size())) {
        form.boundIncluded = {true, true};
        return showComparisonControls(form.comparison);
    }
    const DrillDownCondition& w = s_.vstrWhereClauses[std::size_t(index)];
    // The names are compared without regard to case and the first match wins. If the table has no
    // such field, the panel's field stays as it was.
    for (std::size_t i = 0; i < form.panelFields.size(); ++i)
        if (LCase(form.panelFields[i].name) == LCase(w.field)) {
            form.panelField = int(i);
            form.panelFieldSelected = true;
            break;
        }
    // The positions are 0 for =, 1 for <>, 2 for a range, 3 for outside a range, 4 and 5 for a
    // lower bound without and with the bound itself, 6 and 7 for an upper bound likewise, and 8
    // for contains. An unknown code leaves -1, and DrillDown then asks for a comparison.
    int position = -1;
    const std::string& code = w.comparison;
    const std::size_t range = code.find("r*");
    if (code == "=" || code == "<>") {
        position = code == "=" ? 0 : 1;
        form.values.clear();
        form.frequency = w.frequency;
        const auto add = [this](const std::string& text) { form.values.push_back({text, true}); };
        // A dated condition is shown as one ticked label for its whole period, matching DrillDown,
        // which accepts only one entry when a frequency is set.
        if (!w.frequency.empty()) {
            add(FormatDateLabel(w.values, w.frequency, true));
        } else {
            // The values are numbered from 1, while entries counts from 0.
            Integer n = WhereClauseNumberOfValues(s_, index);
            EntryList entries;
            for (Integer k = 1; k <= n; ++k) entries.push_back(WhereClauseValue(s_, index, k));
            // The null at the end is recognised before the aliases are read, since an alias could
            // replace the text it is known by. Lowering n then keeps the loop from listing it a
            // second time.
            bool nullEntry = !entries.empty() && LCase(entries.back()) == "(null)";
            if (nullEntry) --n;
            if (const auto aliases = ReadAliasesForFieldEntries(s_, entries, w.field, false)) entries = *aliases;
            // A null among the values is listed once, after the others.
            for (Integer k = 0; k < n && k < Integer(entries.size()); ++k) {
                if (LCase(entries[std::size_t(k)]) == "(null)")
                    nullEntry = true;
                else
                    add(entries[std::size_t(k)]);
            }
            if (nullEntry) {
                const auto alias = ReadAliasesForFieldEntries(s_, {"(NULL)"}, w.field, false);
                add(alias && !alias->empty() ? alias->front() : "(NULL)");
            }
        }
    } else if (range != std::string::npos) {
        // An e before r* includes the lower bound and an e after it the upper one. For ner*e, r*
        // is found at 2, the part before it is "ne" and the rest "*e", so both are included and
        // the n makes it position 3.
        const bool lowerIn = code.substr(0, range).find('e') != std::string::npos;
        const bool upperIn = code.substr(range + 1).find('e') != std::string::npos;
        const std::string lower = boundText(WhereClauseValue(s_, index, 1));
        const std::string upper = boundText(WhereClauseValue(s_, index, 2));
        // Which side is bounded is told by the empty value, not by the code: er* with 10 and
        // nothing gives position 5, while r*e with nothing and 20 gives 7.
        if (code[0] == 'n')
            position = 3;
        else if (!lower.empty() && !upper.empty())
            position = 2;
        else if (!lower.empty())
            position = lowerIn ? 5 : 4;
        else
            position = upperIn ? 7 : 6;
        form.boundIncluded = {lowerIn, upperIn};
        form.bounds = {lower, upper};
    } else if (code == "contains") {
        position = 8;
        form.customText = WhereClauseValue(s_, index, 1);
    }
    form.comparison = position;
    showComparisonControls(position);
}

void SlicingEditor::showComparisonControls(int position) {
    form.valueListShown = position == 0 || position == 1;
    form.rangeOptionsShown = position == 2 || position == 3;
    // The first flag is for the lower bound, shown at positions 2 to 5, the second for the upper
    // one, shown at 2, 3, 6 and 7.
    form.boundShown = {position >= 2 && position <= 5,
                       (position >= 2 && position <= 3) || position == 6 || position == 7};
    // The text box serves two purposes: the search text of contains, and the value that AddToList
    // puts into the list for = and <>.
    form.customShown = form.valueListShown || position == 8;
    form.customWide = position == 8;
}

void SlicingEditor::ComparisonChosen() { prepareDrillDownPanel(-1); }

void SlicingEditor::ReadAvailableValues() {
    if (form.panelField < 0 || !form.panelFieldSelected)
        return void(say("Please select an item in the drill down list", vbExclamation));
    const FieldEntry& field = form.panelFields[std::size_t(form.panelField)];
    // The index is the field's place in the settings' arrays, not in the panel list. The type
    // array can be shorter, so it is checked before use.
    const Integer k = field.index;
    std::string expression = SliceSql(s_).QuoteName(field.name, true);
    std::string frequency;
    if (k >= 0 && k < Integer(s_.vstrAllFieldsType.size()) && s_.vstrAllFieldsType[std::size_t(k)] == "date") {
        if (s_.blnDBIsOpenOfficeBase)
            return void(
                say("This facility is not available for OpenOffice databases. Please select directly from "
                    "the labels in the chart.",
                    vbInformation));
        const Integer pressed = window_.askDateFrequency();
        // An answer outside 1 to 4 leaves the old frequency and values as they are. Otherwise 1 to
        // 4 pick a letter of "mwda", so 3 gives d.
        if (pressed < 1 || pressed > 4) return;
        frequency = std::string(1, "mwda"[pressed - 1]);
        expression = SliceSql(s_).AggregateFunctionForLabels(field.name, frequency, false);
    }
    // The frequency belongs to the values about to be listed, and DrillDown stores the two
    // together. For a field that is no date it is empty, which clears that of an earlier field.
    form.frequency = frequency;
    s_.Bug = 0;
    RowEntries entries;
    {
        // The block ends the hourglass before any message below appears, and the destructor also
        // ends it on the early return.
        const Busy busy(window_);
        const Value rows = ReadEntriesForExpression(s_, s_.strTable, expression, 1000, MakeWhereClause(s_), false);
        if (s_.Bug != 0) return;
        entries = FirstFieldOfRows(rows);
        // Aliases are looked up only for plain values, not for date labels. They replace the texts
        // only when the counts agree, because nulls is matched to texts by position further down.
        if (frequency.empty())
            if (const auto aliases = ReadAliasesForFieldEntries(s_, entries.texts, field.name, false);
                aliases && aliases->size() == entries.texts.size())
                entries.texts = *aliases;
    }
    if (s_.Bug != 0) return void(say("Error reading list ofvalues", vbExclamation));
    // When categories are selected every value starts ticked, since each one makes a chart; for a
    // drill-down the user ticks the wanted ones.
    const bool categories = s_.blnMultimake && s_.blnMultiMake_SelectingCategories;
    form.values.clear();
    for (std::size_t i = 0; i < entries.texts.size(); ++i)
        form.values.push_back({entries.nulls[i] ? "(NULL)" : entries.texts[i], categories});
}

void SlicingEditor::PanelFieldDoubleClicked(int entry) {
    if (entry < 0 || entry >= int(form.panelFields.size())) return;
    form.panelField = entry;
    form.panelFieldSelected = true;
    // The comparison must be set before the panel is prepared, because with -1 the controls shown
    // follow form.comparison.
    form.comparison = 0;
    prepareDrillDownPanel(-1);
    window_.showForm();
    ReadAvailableValues();
}

void SlicingEditor::AddToList() { form.values.push_back({form.customText, true}); }

bool SlicingEditor::confirmRange(int position) {
    const bool both = position == 2 || position == 3;
    const bool needLower = both || position == 4 || position == 5;
    const bool needUpper = both || position == 6 || position == 7;
    // The two inclusion boxes count only for positions 2 and 3. For a single bound the position
    // itself decides, so a box left ticked earlier has no effect.
    const bool lowerIn = (both && form.boundIncluded[0]) || position == 5;
    const bool upperIn = (both && form.boundIncluded[1]) || position == 7;
    std::string lower, upper;
    if (needLower) {
        lower = form.bounds[0];
        if (lower.empty()) return say("Please enter the lower range value.", vbExclamation), false;
    }
    if (needUpper) {
        upper = form.bounds[1];
        if (upper.empty()) return say("Please enter the upper range value.", vbExclamation), false;
    }
    // Position 3 with both bounds included gives ner*e, position 4 gives r* and position 5 gives
    // er*. prepareDrillDownPanel reads the same form back.
    const std::string code = std::string(position == 3 ? "n" : "") + (lowerIn ? "e" : "") + "r*" + (upperIn ? "e" : "");
    // The separator is written even when one side is empty, so the lower bound stays the first
    // value and the upper one the second.
    return AddWhere(s_, panelFieldName(), lower + kValueSeparator + upper, code, "", s_.intWhereIndexToEdit);
}

void SlicingEditor::DrillDown() {
    const std::string field = panelFieldName();
    std::vector<std::string> ticked;
    for (const ValueEntry& v : form.values)
        if (v.ticked) ticked.push_back(v.text);
    if (s_.blnMultimake && s_.blnMultiMake_SelectingCategories) {
        if (field.empty()) return void(say("Please select a field for the chart categories.", vbExclamation));
        // The tab is written even without a frequency, so the field name always ends at it.
        s_.strMultiMakeField = field + "\t" + form.frequency;
        if (ticked.empty())
            return void(
                say("There are no categories to make charts for. Please select another field, or click the "
                    "'Read Available Values' button.",
                    vbExclamation));
        s_.vstrMultiMakeEntries = ticked;
    } else {
        if (field.empty()) return void(say("Please select a field for the drill down.", vbExclamation));
        const int position = form.comparison;
        if (position < 0) return void(say("Please select which type of comparison to use.", vbExclamation));
        if (position <= 1) {
            if (ticked.empty()) return void(say("Please select at least one item to compare with.", vbExclamation));
            // The list can hold several ticked entries even for a date, since AddToList adds typed
            // ones already ticked.
            if (!form.frequency.empty() && ticked.size() > 1)
                return void(say("For dates, only one date range can be selected.", vbExclamation));
            std::string values;
            // With several values each one is followed by the separator, the last included: A and
            // B become A, separator, B, separator. A single value is stored bare.
            for (const std::string& t : ticked) values += ticked.size() > 1 ? t + kValueSeparator : t;
            // When AddWhere refuses the condition, the panel stays open with its entries, so the
            // user can correct them.
            if (!AddWhere(s_, field, values, position == 0 ? "=" : "<>", form.frequency, s_.intWhereIndexToEdit))
                return;
        } else if (position <= 7) {
            if (!confirmRange(position)) return;
        } else {
            const std::string& text = form.customText;
            if (text.empty()) return void(say("Please select some text to search for.", vbExclamation));
            // Outer spaces can be part of the search, so they are kept unless the user answers No,
            // which returns to the panel.
            if (Trim(text) != text &&
                say("The text entered contains some spaces at the start and/or end.\r\n\r\nDo you wish to use the "
                    "text as it is?",
                    promptkit::vbYesNo + promptkit::vbQuestion, "Spaces at ends") == promptkit::vbNo)
                return;
            if (!AddWhere(s_, field, text, "contains", "", s_.intWhereIndexToEdit)) return;
        }
    }
    s_.blnOpenInNewChartTRUE_ExistingChartFALSE = true;
    finish(0);
}

}  // namespace vg::tapline
