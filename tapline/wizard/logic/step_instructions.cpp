// The texts are the wizard's own, typing slips included ("exapmle", "critera").
#include "tapline/wizard/logic/step_instructions.h"

#include "runtime/strings.h"
#include "tapline/wizard/logic/wizard_steps.h"

namespace vg::tapline {

namespace {

// This is a pointer, and two pointers or literals cannot be joined with +. That is why texts that
// begin with a literal followed by kBreak wrap the literal in std::string.
constexpr const char* kBreak = "\r\n";

// Begins with a blank because it is appended to a finished sentence. For a sheet read in columns
// it says that the leftmost column refers to the leftmost column of the data, which ties the marks
// to the data fields by position.
std::string orderNote(const SourceWords& w) {
    return " NOTE: as there will probably be more than one " + w.field +
           " to select, it will be useful to know that the selected " + w.fields + " relate to the data " + w.fields +
           " as follows: the " + w.firstField + " refers to the " + w.firstField + " of the data, and so on in order.";
}

// The sentence is left open after "containing the", so the text passed in has to bring the name of
// the field's content and the closing full stop.
std::string optionalPick(const SourceWords& w, const std::string& what) {
    return std::string("(OPTIONAL)") + kBreak + "If desired, please select the " + w.field + " containing the " + what;
}

// Ends the sentence that the sample-size step begins with "contains". Chart types other than -5
// and -4 get the Pareto wording.
std::string sampleSizeEnding(Integer chartType) {
    if (chartType == -5)
        return "the INTERVAL LENGTH (or SAMPLE SIZE). (The value drawn on the chart is Defects/Interval Length.)";
    if (chartType == -4)
        return "the SAMPLE SIZE. (The value drawn on the chart is Defectives/Sample Size. Each Defective must be "
               "less than or equal its Sample Size.)";
    return "the SAMPLE SIZE in the Pareto analysis.";
}

std::string readyText(const clsData& link, bool spreadsheet) {
    std::string text =
        "You are now ready to read the data into Varigram! Click on 'Finish' to read now. However, if desired, the "
        "'question marks' (is a value to be included in the calculations?), the comments, and the symbols on the "
        "chart can also be read in. ";
    // Left out for a spreadsheet; both wordings then go on with the sentence about the 'Next'
    // button.
    if (!spreadsheet) text += "(Also, for the advanced user, the SQL string can be edited. ";
    text += "Click on the 'Next' button for these additional options.";
    // The hint about changing the type later needs both conditions: the type is none of -3, -4 and
    // -5, and the chart holds no data yet. Type -1 without data gets the hint, type -1 with data
    // does not.
    const bool typeKnown = link.CType == -3 || link.CType == -4 || link.CType == -5;
    if (!typeKnown && !link.IsDataIn)
        text += std::string(kBreak) + kBreak +
                "Afterwards, you may wish to change the chart type (from the Chart Type menu in the main screen).";
    return text;
}

}  // namespace

// The braces fill SourceWords by position: sheet, field, record, fields, records, firstField. All
// but the last of them are strings of the same type, so reordering the struct would compile and
// put wrong words into the texts.
SourceWords SourceWordsFor(bool spreadsheet, bool rowsAreFields) {
    SourceWords w;
    if (!spreadsheet) {
        w = {"table", "field/column", "record/row", "fields/columns", "records/rows", ""};
    } else if (rowsAreFields) {
        // Reading in rows swaps the two words of the next branch: a row is then a field and a
        // column a record.
        w = {"worksheet", "row", "column", "rows", "columns", ""};
    } else {
        w = {"worksheet", "column", "row", "columns", "rows", ""};
    }
    // Set after the branches because each of them assigns the whole struct, and because it is
    // built from the field word just chosen.
    w.firstField = (spreadsheet && rowsAreFields ? "topmost " : "leftmost ") + w.field;
    return w;
}

// Works out the source words once and lets each case put them into its text. The words, and some
// of the endings, depend on the link as it is at the call, so a text has to be asked for again
// after the reading direction or the chart type changes.
std::string StepInstructionText(Long step, const clsData& link, bool spreadsheet) {
    const SourceWords w = SourceWordsFor(spreadsheet, link.ExDataRowsAreFields != 0);
    // Decides whether the question-mark and comment steps add the note on order, which matters
    // where several fields are picked.
    const bool subGroup = link.CType == -3;
    switch (step) {
        case kStepTable:
            return "Please select the " + UCase(w.sheet) + " containing the data you wish to attach  or import. " +
                   "Click on the view button to view the " + w.sheet + ".";
        case kStepReadingDirection:
            return std::string(
                       "Please select whether the data is read HORIZONTALLY in rows (the rows are the "
                       "fields) or VERTICALLY in columns (the columns are the fields). Click the check box "
                       "to select.") +
                   kBreak +
                   "NOTE: If new data will be added at the RIGHT then the data is read HORIZONTALLY in ROWS; if new "
                   "data will be added at the BOTTOM then the data is read VERTICALLY in COLUMNS.";
        case kStepIndex:
            // Ordering by the labels, offered here as the way out, is what DefaultSqlAfterPart
            // writes for sort number 1.
            return "It is advisable, though not necessary, to have an INDEX (AUTONUMBER) " + UCase(w.field) +
                   ". This is because occasionally the database may not be read in the correct order (this is out "
                   "of the control of Varigram). There is the option to order the data by the labels if this does "
                   "cause a problem and there is no index (autonumber) " +
                   w.field + ".";
        case kStepHeadings:
            // The headings lie across the fields, so this step asks for a record where the label
            // step asks for a field. In a sheet read in columns that is a row.
            return std::string("(OPTIONAL)") + kBreak + "If you wish the HEADINGS for the " + UCase(w.fields) +
                   " to be imported as well as the data, then please select the " + w.record + " containing them.";
        case kStepLabels:
            // The 15 is part of the text and not taken from a constant, so it does not follow a
            // change of the limit.
            return std::string("(OPTIONAL)") + kBreak + "If desired, please select the " + w.field +
                   " containing the LABELS. (The labels will be printed along the X-axis on the chart.) If the "
                   "labels are longer than 15 characters then they will automatically be truncated. However, if "
                   "this is not desired, or if you wish to shorten their appearance in general, then they can be "
                   "read according to a user-defined pattern. Click on the 'Pattern' button below. (For exapmle, "
                   "you may wish for '23 Jan 2000' to be displayed as '23 Jan 00' to save space on the chart.)";
        case kStepDataFields:
            // The 20 and the 18 are written out as well. They agree with the step checks, where a
            // filled field at index 19 suggests a sub-group chart and kMostParetoFields is 18; a
            // sample-size field comes on top of the 18.
            return "Please select the " + w.fields + " containing your DATA. Note that for a subgroup chart there " +
                   "is a maximum of 20 " + w.fields + " possible. Also for Pareto analysis there is a maximum of " +
                   "18 " + w.fields + " possible (not including an additional sample size " + w.field + ").";
        case kStepChartType:
            return "Please now select the CHART TYPE. This is necessary as Varigram can not automatically detect the "
                   "type you require but needs to know in order to proceed. Note that related details can be "
                   "changed later. Also, if the data is for Pareto Analysis then click the Pareto Analysis check "
                   "box.";
        case kStepParetoSampleSize:
            return "Please now select whether the Pareto Analysis has a " + w.field +
                   " containing a SAMPLE SIZE for the analysis.";
        case kStepSampleSize:
            // The ending follows link.CType, so the chart type has to be in the link before this
            // text is built.
            return "Please select which of the data " + w.fields + " contains " + sampleSizeEnding(link.CType);
        case kStepFirstIndex:
            // Capitals stress the word to look for: "FIRST ROW" for a sheet read in columns,
            // "FIRST RECORD/ROW" for a table.
            return std::string("(OPTIONAL)") + kBreak + "Please select the FIRST " + UCase(w.record) +
                   " for the data. The default is the first " + w.record + " available.";
        case kStepLastIndex:
            return std::string("(OPTIONAL)") + kBreak + "If desired, please select the LAST " + UCase(w.record) +
                   " to be read. If no last " + w.record +
                   " is given then as data is added, Varigram will update the chart when desired. This can be "
                   "either manually or automatically (on opening the chart, or every five minutes, and so on; see "
                   "the 'Data' tab on the Customise screen, from the Options menu).";
        case kStepUpdating:
            return "For UPDATING, please select how the external data will be read and placed into a chart.";
        case kStepFilter:
            // Both kinds of words are needed: the criteria are looked up in one field and decide
            // which records are read. In a sheet read in rows, one row thus selects columns.
            return std::string("(OPTIONAL)") + kBreak + "If desired then a FILTER can be applied to the " + w.records +
                   " so that only data in those " + w.records +
                   " that match a certain critera are read. To use a filter, please first select the " + w.field +
                   " containing the text entries which will be used to identify the required " + w.records +
                   ", and then below select the text to be used as the criteria.";
        case kStepTitles: return "Please select how the main title and axes' titles are to be created.";
        case kStepReady: return readyText(link, spreadsheet);
        case kStepQuestionMarks:
            return optionalPick(w,
                                "QUESTION MARKS. (These indicate if a value is to be plotted, but not used in the "
                                "calculations.)") +
                   (subGroup ? orderNote(w) : std::string());
        case kStepComments: return optionalPick(w, "COMMENTS.") + (subGroup ? orderNote(w) : std::string());
        // The link has a single symbol field, for a sub-group chart too, so no note on order
        // follows.
        case kStepSymbols: return optionalPick(w, "SYMBOLS. (These are the 'blobs' printed on the chart.)");
        case kStepLogNumbers:
            // ChosenSelectFields takes log-number fields for a sub-group chart alone, so the note
            // on order is added here without testing subGroup.
            return optionalPick(w,
                                "LOG NUMBERS (These are numbers/letters which can identify an individual data "
                                "value in a subgroup).") +
                   orderNote(w);
        case kStepSql:
            // The two parts are those LinkSqlClause joins: the select part made from the chosen
            // fields, and the after-part that the user may replace.
            return std::string("(OPTIONAL) - FOR THE ADVANCED USER ONLY!") + kBreak +
                   "The first part of the SQL clause is set by selecting the fields in the previous screens, and can "
                   "not be altered here. However, the second part can be altered. Click on the check box to start "
                   "editing. Click on the 'Undo Changes' button to undo the changes. Note to check that the start "
                   "(and end, if applicable) records are still shown. If not then go back and change them after "
                   "setting the SQL string.";
        default: return {};
    }
}

}  // namespace vg::tapline
