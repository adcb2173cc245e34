// Finish: the step on screen checked, then what crosses the steps written into the link: the
// run list of a multiple-chart run, the sample-size field where the chart type reads it, the
// Pareto names and log-number title from the headings, the titles, the SQL clause of a
// database link and the advanced information. A later chart of a run comes here unseen, with
// the preview rebuilt from the lines the first chart kept.
#include "platform/components/value_array.h"
#include "platform/settings/user_settings.h"
#include "promptkit/logic/msgbox_flags.h"
#include "tapline/attachment/advanced_info.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/slicing/cls_slice.h"
#include "tapline/wizard/logic/connection_step.h"
#include "tapline/wizard/logic/finish_rules.h"
#include "tapline/wizard/logic/tapline_wizard.h"

namespace vg::tapline {

namespace {

// Turns the wizard's choices into the finished link, by one of three ways into Finish. A later
// chart of a sliced run only gets its where condition and leaves. Another later chart passes the
// ready step's check and works on a preview rebuilt from the vMulti texts in the link; otherwise
// the step on screen is checked, and the first chart of a run stores those texts. The last two
// ways then share the sample-size, headings, titles and SQL work, in that order. A failed check
// returns before blnFinished is set.
std::vector<std::string> itemsOf(const Value& lines) {
    std::vector<std::string> items;
    std::string rest = lines.isEmpty() || lines.isNull() ? std::string() : lines.toText();
    while (!rest.empty()) items.push_back(PopTabField(rest));
    return items;
}

// The array runs from 0 to the number of texts less one, so an empty list has the upper bound -1.
Value textArray(const std::vector<std::string>& texts) {
    ValueArray array(ValueType::vbString, 0, static_cast<Long>(texts.size()) - 1);
    for (std::size_t i = 0; i < texts.size(); ++i) array.set(static_cast<Long>(i), Value(texts[i]));
    return Value(std::move(array));
}

}  // namespace

void TaplineWizard::Finish() {
    const bool multi = clsD.blnUseForMultipleMake, later = clsD.blnMultiGettingInfoAfterInitial;
    if (multi && later && clsD.IsSlicingUsed()) {
        clsSlice slice(clsD);
        slice.AddWhereForMultiMake(clsD.ExDataChartFields[0]);
        clsD.OnlyImport = false;
        blnFinished = true;
        unloadWindow();
        return;
    }
    // PopTabField shortens the text it is given, so the column is taken from a copy and the link
    // keeps its filter information whole.
    std::string information = clsD.ExDatastrFilterInformation;
    const std::string filterColumn = PopTabField(information);
    const bool filtered = !filterColumn.empty();

    if (multi && later) {
        if (!finishLaterChartOfRun(filtered, filterColumn)) return;
        rebuildPreviewFromRun();
    } else {
        if (!ValidateStep()) return;
        if (multi && !collectRunOfFirstChart(filtered)) return;
    }
    if (mblnParetoCountedFromFields) LeaveSampleSizeOutOfParetoCategories(clsD, mstrSampleSizeField);
    PlaceSampleSizeField(clsD, mstrSampleSizeField);
    takeHeadingsAtFinish();
    if (multi || !form.preserveTitles) writeTitlesAtFinish();

    if (!mblnSpreadsheetSource) {
        // A user's own SQL or a stored procedure is left as it stands; otherwise the select part
        // is built anew from the chosen fields and joined to the part the user may have added
        // after it.
        if (!clsD.ExDatablnTrueUserSQLDoNotChange && !clsD.ExDatablnStoredProcInSQLClause) {
            clsD.ExDataSQL = LinkSqlClause(BuildSelectClause(!multi), mstrSQLAfterPart);
            // The later charts of the run and later updates read with this clause as it stands.
            if (multi) clsD.ExDatablnTrueUserSQLDoNotChange = true;
        }
    } else {
        clsD.ExDataIndexField = "Index";
    }
    SaveSetting(kTaplineName, "AdvancedDLL", "BlanksAreZero", clsD.ExDataNEWBlanksAreZero ? "-1" : "0");
    WriteAdvancedInfoString(clsD);
    clsD.OnlyImport = form.onlyImport;
    blnFinished = true;
    unloadWindow();
}

bool TaplineWizard::finishLaterChartOfRun(bool filtered, const std::string& filterColumn) {
    // A later chart does not pass through the connection step, where this flag is otherwise taken
    // from the link, so it is set here before a step is entered.
    mblnSpreadsheetSource = IsSpreadsheetSource(clsD);
    if (filtered) TakeRunEntryCriterion(clsD, filterColumn);
    // The sequence is cut to the ready step at position 0. Coming from -1 counts as forwards, and
    // entering the step loads its controls from the link and the settings, which ValidateStep then
    // checks as if the user had been there.
    positions_.mlngStepAtPosition[0] = kStepReady;
    positions_.mintPosition = 0;
    GoToStep(-1);
    if (ValidateStep()) return true;
    say("An error occured with the software. Please contact Selvo Kelmor stating:Unable to set screen properties for "
        "getting multimake info.",
        promptkit::vbExclamation);
    unloadWindow();
    return false;
}

void TaplineWizard::rebuildPreviewFromRun() {
    const std::vector<std::string> names = itemsOf(clsD.vMultiFieldNames);
    const std::vector<std::string> headings = itemsOf(clsD.vMultiHeadings);
    grid.selectionMode = kSelectFree;
    // itemsOf stops when no text is left, so empty items at the end of a line are not in its list.
    // Reading past the end as empty text keeps names and headings paired: with three names and two
    // headings, the third name gets an empty heading.
    const auto item = [](const std::vector<std::string>& items, std::size_t k) {
        return k < items.size() ? items[k] : std::string();
    };
    std::vector<std::string> columnHeaders, rowHeaders, cells;
    const std::size_t count = names.size();
    if (clsD.ExDataRowsAreFields != 0 && mblnSpreadsheetSource) {
        // Column 0 the field names, column 1 their headings.
        columnHeaders.push_back(item(headings, 0));
        for (std::size_t k = 1; k < count; ++k) {
            rowHeaders.push_back(item(names, k));
            cells.push_back(item(headings, k));
        }
    } else {
        // Row 0 the field names, row 1 (a workbook's) their headings.
        for (std::size_t k = 1; k < count; ++k) columnHeaders.push_back(item(names, k));
        if (mblnSpreadsheetSource) {
            // Item 0 was read from the header cell of the headings line, so it goes back as the
            // row header, and the cells start at item 1 under their names.
            rowHeaders.push_back(item(headings, 0));
            for (std::size_t k = 1; k < count; ++k) cells.push_back(item(headings, k));
        }
    }
    grid.setContents(std::move(columnHeaders), std::move(rowHeaders), std::move(cells));
}

std::string TaplineWizard::gridLineText(Long line, bool row) const {
    std::string text;
    // A row is as long as the grid has columns and a column as long as it has rows. The header
    // cell at 0 is included, so a field keeps its grid index as its place in the text.
    const int last = row ? grid.cols() : grid.rows();
    for (int k = 0; k < last; ++k) {
        if (k > 0) text += row ? "\t" : "\r";
        text += row ? grid.text(static_cast<int>(line), k) : grid.text(k, static_cast<int>(line));
    }
    return text;
}

bool TaplineWizard::collectRunOfFirstChart(bool filtered) {
    if (!ValidateStep()) return false;
    std::vector<std::string> criteria;
    // An entry without a tick of its own counts as not chosen, which also covers a tick list
    // shorter than the criteria.
    for (std::size_t i = 0; i < form.criteria.size(); ++i)
        if (i < form.criteriaChosen.size() && form.criteriaChosen[i]) criteria.push_back(form.criteria[i]);
    if (filtered && criteria.empty()) {
        // A run over no criterion would make no chart at all.
        say("Please select at least one criterion for the filter.", promptkit::vbExclamation);
        return false;
    }
    clsD.vMultiMakeFields = textArray(MultiMakeRunList(clsD, LastUsedDataField(clsD), filtered, criteria));
    clsD.vMultiCurrentSheet = Value();
    // Headings start as empty text and stay so when the link names no headings line or the preview
    // does not hold it; the rebuilt preview then shows empty headings.
    clsD.vMultiHeadings = Value(std::string());
    Long h = -1;
    if (mblnSpreadsheetSource && !clsD.ExDataFieldNamesIndexInSheet.empty()) {
        SetSelectionByFields(false);
        h = GridIndexOfField(clsD.ExDataFieldNamesIndexInSheet);
    }
    grid.selectionMode = kSelectFree;
    const bool fieldsAreRows = clsD.ExDataRowsAreFields != 0 && mblnSpreadsheetSource;
    clsD.vMultiFieldNames = Value(gridLineText(0, !fieldsAreRows));
    if (h >= 0) clsD.vMultiHeadings = Value(gridLineText(h, !fieldsAreRows));
    return true;
}

std::string TaplineWizard::headingOfField(const std::string& field, Long h) {
    SetSelectionByFields(true);
    const Long i = field.empty() ? -1 : GridIndexOfField(field);
    if (i < 0) return "";
    const bool fieldsAreRows = grid.selectionMode == kSelectRows;
    return fieldsAreRows ? grid.text(static_cast<int>(i), static_cast<int>(h))
                         : grid.text(static_cast<int>(h), static_cast<int>(i));
}

void TaplineWizard::takeHeadingsAtFinish() {
    const bool headings = !clsD.ExDataFieldNamesIndexInSheet.empty();
    if (mblnSpreadsheetSource && !headings) return;
    SetSelectionByFields(false);
    const Long h = mblnSpreadsheetSource ? GridIndexOfField(clsD.ExDataFieldNamesIndexInSheet) : 0;
    if (h < 0) return;
    const auto found = [this](const std::string& field) {
        SetSelectionByFields(true);
        return !field.empty() && GridIndexOfField(field) >= 0;
    };
    // The count is held within the bounds of ParetoNames, and a field that the preview does not
    // show keeps the name it already has.
    for (Long i = 1; i <= clsD.ParetoNumber && i <= clsD.ParetoNames.upper(); ++i)
        if (found(clsD.ExDataChartFields[i])) clsD.ParetoNames[i] = headingOfField(clsD.ExDataChartFields[i], h);
    if (clsD.CType == kSubGroupChart && found(clsD.ExDataLogFields[0]))
        clsD.LogNosTitle = headingOfField(clsD.ExDataLogFields[0], h);
}

void TaplineWizard::writeTitlesAtFinish() {
    clsD.HAxis = HorizontalAxisTitle();
    clsD.VAxis[0] = VerticalAxisTitle();
    clsD.VAxis[1] = clsD.VAxis[0];
    clsD.Title[0] = ComposeTitle(false, false);
    clsD.Title[1] = clsD.Title[0];
    // The suffixes come after both titles are filled, since composing them replaces whatever the
    // titles held.
    AddChartTypeTitleSuffixes(clsD);
}

}  // namespace vg::tapline
