// Finish: the step on screen checked, then what crosses the steps written into the link: the
// run list of a multiple-chart run, the sample-size field where the chart type reads it, the
// Pareto names and log-number title from the headings, the titles, the SQL clause of a
// database link and the advanced information. A later chart of a run comes here unseen, with
// the preview rebuilt from the lines the first chart kept.
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

#include "platform/components/value_array.h"
#include "platform/settings/user_settings.h"
#include "promptkit/procs.h"
#include "tapline/attachment/advanced_info.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/slicing/cls_slice.h"
#include "tapline/wizard/frm_tapline.h"
#include "tapline/wizard/logic/connection_step.h"
#include "tapline/wizard/logic/finish_rules.h"
#include "tapline/wizard/preview_model.h"

namespace vg::tapline {

namespace {

// Carries out Finish along three paths that share clsD and the preview grid. A later chart of a
// run that uses slicing only gets its WHERE part and closes; another later chart takes its run
// entry, passes the ready step and gets a rebuilt grid; a first or single chart is validated on
// its current step, and a first chart then stores the run. The last two paths join to place the
// sample size, read headings, write titles and build the SQL clause. The grid must be filled
// before that point, because headings are read from it. blnFinished is set just before the window
// closes, and not when a step fails.
constexpr Integer kExclamation = 48;

// Splits a tab-separated text by popping fields until nothing is left; an empty or null value
// gives an empty vector.
std::vector<std::string> itemsOf(const Value& lines) {
    std::vector<std::string> items;
    std::string rest = lines.isEmpty() || lines.isNull() ? std::string() : lines.toText();
    while (!rest.empty()) items.push_back(PopTabField(rest));
    return items;
}

// Builds a zero-based array of strings. An empty list gives the bounds 0 to -1, that is, an array
// without elements.
Value textArray(const std::vector<std::string>& texts) {
    ValueArray array(ValueType::vbString, 0, static_cast<Long>(texts.size()) - 1);
    for (std::size_t i = 0; i < texts.size(); ++i) array.set(static_cast<Long>(i), Value(texts[i]));
    return Value(std::move(array));
}

}  // namespace

void frmTapline::cmdFinish_Click() {
    const bool multi = clsD->blnUseForMultipleMake, later = clsD->blnMultiGettingInfoAfterInitial;
    // With slicing, the entry in ExDataChartFields[0] goes straight to the slice, and no step,
    // heading, title or SQL work below is done for this chart.
    if (multi && later && clsD->IsSlicingUsed()) {
        clsSlice slice(*clsD);
        slice.AddWhereForMultiMake(clsD->ExDataChartFields[0]);
        clsD->OnlyImport = false;
        blnFinished = true;
        unloadWindow();
        return;
    }
    std::string information = clsD->ExDatastrFilterInformation;
    // The first field of the filter information is the column; if it is empty, the chart counts as
    // unfiltered.
    const std::string filterColumn = PopTabField(information);
    const bool filtered = !filterColumn.empty();

    if (multi && later) {
        if (!finishLaterChartOfRun(filtered, filterColumn)) return;
        rebuildPreviewFromRun();
    } else {
        if (!ValidateStep()) return;
        if (multi && !collectRunOfFirstChart(filtered)) return;
    }
    // Both sample-size calls come before the headings are taken, since takeHeadingsAtFinish reads
    // ParetoNumber and the chart fields as they stand then.
    if (mblnParetoCountedFromFields) LeaveSampleSizeOutOfParetoCategories(*clsD, mstrSampleSizeField);
    PlaceSampleSizeField(*clsD, mstrSampleSizeField);
    takeHeadingsAtFinish();
    // The preserve box counts for a single chart only; the charts of a run get their titles
    // written whatever it says.
    if (multi || !chkPreserveTitles_->isChecked()) writeTitlesAtFinish();

    if (!mblnSpreadsheetSource) {
        // The clause is rebuilt only if both flags are clear: a user's own SQL and a stored
        // procedure call are left as they are.
        if (!clsD->ExDatablnTrueUserSQLDoNotChange && !clsD->ExDatablnStoredProcInSQLClause) {
            clsD->ExDataSQL = LinkSqlClause(BuildSelectClause(!multi), mstrSQLAfterPart);
            // The later charts of the run and later updates read with this clause as it stands.
            if (multi) clsD->ExDatablnTrueUserSQLDoNotChange = true;
        }
    } else {
        clsD->ExDataIndexField = "Index";
    }
    SaveSetting(kTaplineName, "AdvancedDLL", "BlanksAreZero", clsD->ExDataNEWBlanksAreZero ? "-1" : "0");
    WriteAdvancedInfoString(*clsD);
    clsD->OnlyImport = chkImport_->isChecked();
    // Set before the window closes, so that a finished window can be told from one that was closed
    // after a failure.
    blnFinished = true;
    unloadWindow();
}

bool frmTapline::finishLaterChartOfRun(bool filtered, const std::string& filterColumn) {
    // The window of a later chart has not been through the earlier steps, so the source kind is
    // taken from the link; the preview and the headings branch on it afterwards.
    mblnSpreadsheetSource = IsSpreadsheetSource(*clsD);
    if (filtered) TakeRunEntryCriterion(*clsD, filterColumn);
    // Makes the ready step the only one needed, at position 0, so that ValidateStep checks that
    // step.
    positions_.mlngStepAtPosition[0] = kStepReady;
    positions_.mintPosition = 0;
    GoToStep(-1);
    if (ValidateStep()) return true;
    promptkit::Procs().ShowMsgBox(
        "An error occured with the software. Please contact Selvo Kelmor stating:Unable to set screen properties for "
        "getting multimake info.",
        kExclamation);
    // Closes without setting blnFinished, and the false result stops cmdFinish_Click before it
    // touches the grid or the titles.
    unloadWindow();
    return false;
}

void frmTapline::rebuildPreviewFromRun() {
    const std::vector<std::string> names = itemsOf(clsD->vMultiFieldNames);
    const std::vector<std::string> headings = itemsOf(clsD->vMultiHeadings);
    setGridSelectionMode(0);
    // The headings can hold fewer items than the names, or none, so a missing item reads as empty
    // text instead of running past the end.
    const auto item = [](const std::vector<std::string>& items, std::size_t k) {
        return QString::fromStdString(k < items.size() ? items[k] : std::string());
    };
    QStringList columnHeaders, rowHeaders;
    std::vector<QString> cells;
    const std::size_t count = names.size();
    if (clsD->ExDataRowsAreFields != 0 && mblnSpreadsheetSource) {
        // Column 0 the field names, column 1 their headings.
        columnHeaders << item(headings, 0);
        for (std::size_t k = 1; k < count; ++k) {
            rowHeaders << item(names, k);
            cells.push_back(item(headings, k));
        }
    } else {
        // Row 0 the field names, row 1 (a workbook's) their headings.
        for (std::size_t k = 1; k < count; ++k) columnHeaders << item(names, k);
        if (mblnSpreadsheetSource) {
            rowHeaders << item(headings, 0);
            for (std::size_t k = 1; k < count; ++k) cells.push_back(item(headings, k));
        }
    }
    previewModel_->setContents(columnHeaders, rowHeaders, std::move(cells));
    // Rows and columns added together leave room for a mark on a line in either direction.
    marks_.resize(previewModel_->gridRows() + previewModel_->gridCols());
}

// Joins one whole grid line, header cell included: a row with tabs, a column with carriage
// returns. A row with an empty corner and the cells A and B gives "\tA\tB".
std::string frmTapline::gridLineText(Long line, bool row) const {
    std::string text;
    const int last = row ? previewModel_->gridCols() : previewModel_->gridRows();
    for (int k = 0; k < last; ++k) {
        if (k > 0) text += row ? "\t" : "\r";
        text += (row ? previewModel_->text(static_cast<int>(line), k) : previewModel_->text(k, static_cast<int>(line)))
                    .toStdString();
    }
    return text;
}

bool frmTapline::collectRunOfFirstChart(bool filtered) {
    if (!ValidateStep()) return false;
    std::vector<std::string> criteria;
    for (int i = 0; i < lstFilter_Multi_->count(); ++i)
        if (lstFilter_Multi_->item(i)->isSelected())
            criteria.push_back(lstFilter_Multi_->item(i)->text().toStdString());
    // Only a filtered run needs a criterion; an unfiltered one goes on with an empty list.
    if (filtered && criteria.empty()) {
        // A run over no criterion would make no chart at all.
        promptkit::Procs().ShowMsgBox("Please select at least one criterion for the filter.", kExclamation);
        return false;
    }
    clsD->vMultiMakeFields = textArray(MultiMakeRunList(*clsD, LastUsedDataField(*clsD), filtered, criteria));
    clsD->vMultiCurrentSheet = Value();
    // Stays an empty text if no headings line is found, and itemsOf then returns no headings.
    clsD->vMultiHeadings = Value(std::string());
    Long h = -1;
    if (mblnSpreadsheetSource && !clsD->ExDataFieldNamesIndexInSheet.empty()) {
        // The headings line is a record line, so it is looked up by records; -1 means that there
        // is none.
        SetSelectionByFields(false);
        h = GridIndexOfField(clsD->ExDataFieldNamesIndexInSheet);
    }
    setGridSelectionMode(0);
    const bool fieldsAreRows = clsD->ExDataRowsAreFields != 0 && mblnSpreadsheetSource;
    clsD->vMultiFieldNames = Value(gridLineText(0, !fieldsAreRows));
    if (h >= 0) clsD->vMultiHeadings = Value(gridLineText(h, !fieldsAreRows));
    return true;
}

// Looks the field up by fields and reads the cell where it crosses line h. An empty or unknown
// field gives "", but h is not checked here, so the caller must pass a line that exists. The
// selection is left running by fields.
std::string frmTapline::headingOfField(const std::string& field, Long h) {
    SetSelectionByFields(true);
    const Long i = field.empty() ? -1 : GridIndexOfField(field);
    if (i < 0) return "";
    const bool fieldsAreRows = mintGridSelectionMode == 1;
    return (fieldsAreRows ? previewModel_->text(static_cast<int>(i), static_cast<int>(h))
                          : previewModel_->text(static_cast<int>(h), static_cast<int>(i)))
        .toStdString();
}

void frmTapline::takeHeadingsAtFinish() {
    const bool headings = !clsD->ExDataFieldNamesIndexInSheet.empty();
    if (mblnSpreadsheetSource && !headings) return;
    SetSelectionByFields(false);
    const Long h = mblnSpreadsheetSource ? GridIndexOfField(clsD->ExDataFieldNamesIndexInSheet) : 0;
    if (h < 0) return;
    // Tested before each assignment, so a field that is not in the grid keeps its present name
    // instead of being overwritten with "".
    const auto found = [this](const std::string& field, Long line) {
        SetSelectionByFields(true);
        return !field.empty() && GridIndexOfField(field) >= 0 && line >= 0;
    };
    // Entries count from 1, and the second limit keeps the loop inside ParetoNames if ParetoNumber
    // is larger.
    for (Long i = 1; i <= clsD->ParetoNumber && i <= clsD->ParetoNames.upper(); ++i)
        if (found(clsD->ExDataChartFields[i], h)) clsD->ParetoNames[i] = headingOfField(clsD->ExDataChartFields[i], h);
    if (clsD->CType == kSubGroupChart && found(clsD->ExDataLogFields[0], h))
        clsD->LogNosTitle = headingOfField(clsD->ExDataLogFields[0], h);
}

void frmTapline::writeTitlesAtFinish() {
    clsD->HAxis = HorizontalAxisTitle();
    clsD->VAxis[0] = VerticalAxisTitle();
    clsD->VAxis[1] = clsD->VAxis[0];
    clsD->Title[0] = ComposeTitle(false, false);
    clsD->Title[1] = clsD->Title[0];
    // Comes last, as the assignments above would overwrite any suffix added earlier.
    AddChartTypeTitleSuffixes(*clsD);
}

}  // namespace vg::tapline
