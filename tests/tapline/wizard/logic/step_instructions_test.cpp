// The instructions of the steps: the words for each kind of source and reading direction, and
// the sentences that depend on the chart.
#include "tapline/wizard/logic/step_instructions.h"

#include <gtest/gtest.h>

#include "tapline/wizard/logic/wizard_steps.h"

namespace vg::tapline {
namespace {

bool contains(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }
// The sizes are compared first, because the unsigned subtraction for the start would wrap round
// when the piece is longer than the text.
bool endsWith(const std::string& text, const std::string& piece) {
    return text.size() >= piece.size() && text.compare(text.size() - piece.size(), piece.size(), piece) == 0;
}

// In a worksheet the flag swaps the words: when rows are the fields, a record is a column and the
// first field is the topmost row. A table has no such choice, so its fields are columns although
// the flag is set in its case.
TEST(StepWords, EachSourceNamesItsFieldsAndRecords) {
    struct Case {
        bool spreadsheet;
        bool rows;
        SourceWords words;
    };
    const Case cases[] = {
        {true, true, {"worksheet", "row", "column", "rows", "columns", "topmost row"}},
        {true, false, {"worksheet", "column", "row", "columns", "rows", "leftmost column"}},
        {false,
         true,
         {"table", "field/column", "record/row", "fields/columns", "records/rows", "leftmost field/column"}},
    };
    for (const Case& c : cases) {
        const SourceWords w = SourceWordsFor(c.spreadsheet, c.rows);
        EXPECT_EQ(w.sheet, c.words.sheet);
        EXPECT_EQ(w.field, c.words.field);
        EXPECT_EQ(w.record, c.words.record);
        EXPECT_EQ(w.fields, c.words.fields);
        EXPECT_EQ(w.records, c.words.records);
        EXPECT_EQ(w.firstField, c.words.firstField);
    }
}

// The record's word appears twice, in capitals and then in small letters. With rows as the fields
// the first record is a column, so the first case asks for the FIRST COLUMN.
TEST(StepTexts, TheFirstIndexNamesTheRecordInCapitalsThenPlain) {
    struct Case {
        bool spreadsheet;
        Integer rows;
        const char* expected;
    };
    const Case cases[] = {
        {true, 1,
         "(OPTIONAL)\r\nPlease select the FIRST COLUMN for the data. The default is the first column available."},
        {true, 0, "(OPTIONAL)\r\nPlease select the FIRST ROW for the data. The default is the first row available."},
        {false, 0,
         "(OPTIONAL)\r\nPlease select the FIRST RECORD/ROW for the data. The default is the first record/row "
         "available."},
    };
    for (const Case& c : cases) {
        clsData link;
        link.ExDataRowsAreFields = c.rows;
        EXPECT_EQ(StepInstructionText(kStepFirstIndex, link, c.spreadsheet), c.expected);
    }
}

// One link is changed from stage to stage, so the order of the checks matters. The SQL sentence
// goes with a table and is left out for a worksheet. The advice about the Chart Type menu closes
// the text while the type is -1 and the chart has no data yet.
TEST(StepTexts, TheReadySentencesFollowTheSourceAndTheChart) {
    clsData link;
    link.CType = -1;
    const std::string table = StepInstructionText(kStepReady, link, false);
    EXPECT_TRUE(contains(table,
                         "read in. (Also, for the advanced user, the SQL string can be edited. Click on the "
                         "'Next' button"));
    EXPECT_TRUE(endsWith(table,
                         "additional options.\r\n\r\nAfterwards, you may wish to change the chart type (from "
                         "the Chart Type menu in the main screen)."));
    const std::string sheet = StepInstructionText(kStepReady, link, true);
    EXPECT_TRUE(contains(sheet, "can also be read in. Click on the 'Next' button for these additional options."));
    EXPECT_FALSE(contains(sheet, "SQL"));
    // Another chart type drops the closing advice.
    link.CType = -5;
    EXPECT_TRUE(endsWith(StepInstructionText(kStepReady, link, true), "for these additional options."));
    // The type goes back to -1 first, so that the data in the chart is the one reason left for
    // dropping the advice.
    link.CType = -1;
    link.IsDataIn = true;
    EXPECT_TRUE(endsWith(StepInstructionText(kStepReady, link, true), "for these additional options."))
        << "a chart with data keeps its type";
}

// The opening is the same for the three types and the ending tells what the sample size does: an
// interval length for -5, an upper limit for the defectives for -4, a part of the Pareto analysis
// for -1.
TEST(StepTexts, TheSampleSizeEndsByChartType) {
    struct Case {
        Integer chartType;
        const char* ending;
    };
    const Case cases[] = {
        {-5,
         "contains the INTERVAL LENGTH (or SAMPLE SIZE). (The value drawn on the chart is Defects/Interval Length.)"},
        {-4,
         "contains the SAMPLE SIZE. (The value drawn on the chart is Defectives/Sample Size. Each Defective must "
         "be less than or equal its Sample Size.)"},
        {-1, "contains the SAMPLE SIZE in the Pareto analysis."},
    };
    for (const Case& c : cases) {
        clsData link;
        link.CType = c.chartType;
        const std::string text = StepInstructionText(kStepSampleSize, link, false);
        // Compared whole, so an extra sentence or blank after the ending would fail too.
        EXPECT_EQ(text, std::string("Please select which of the data fields/columns ") + c.ending);
    }
}

// Question marks and comments carry the note for a sub-group chart, -3, where a point is made of
// several columns. Log numbers carry it with type -1 as well. Symbols go without it even for -3,
// one field being enough for them.
TEST(StepTexts, TheOrderNoteGoesWithSeveralFieldsPerPoint) {
    const std::string note =
        " NOTE: as there will probably be more than one column to select, it will be useful to know that the "
        "selected columns relate to the data columns as follows: the leftmost column refers to the leftmost column "
        "of the data, and so on in order.";
    // The source is a worksheet read by columns in these cases, which is why the note speaks of
    // the leftmost column.
    struct Case {
        Long step;
        Integer chartType;
        bool noted;
    };
    const Case cases[] = {
        {kStepQuestionMarks, -3, true}, {kStepQuestionMarks, -1, false}, {kStepComments, -3, true},
        {kStepComments, -1, false},     {kStepLogNumbers, -1, true},     {kStepSymbols, -3, false},
    };
    for (const Case& c : cases) {
        clsData link;
        link.CType = c.chartType;
        EXPECT_EQ(endsWith(StepInstructionText(c.step, link, true), note), c.noted) << c.step << " " << c.chartType;
    }
    // A link left as it is made gives the short form, with the text ending at COMMENTS.
    clsData link;
    EXPECT_EQ(StepInstructionText(kStepComments, link, true),
              "(OPTIONAL)\r\nIf desired, please select the column containing the COMMENTS.");
}

// These pieces are compared letter for letter, spacing and spelling included, so a change to an
// instruction's words has to be made here as well. The words for field and record still follow the
// source: "rows" in the worksheet's filter text, "FIELD/COLUMN" in the table's index text.
TEST(StepTexts, TextsKeepTheirOwnWording) {
    clsData link;
    EXPECT_EQ(StepInstructionText(kStepTable, link, false),
              "Please select the TABLE containing the data you wish to attach  or import. Click on the view button "
              "to view the table.");
    EXPECT_EQ(StepInstructionText(kStepParetoSampleSize, link, true),
              "Please now select whether the Pareto Analysis has a column containing a SAMPLE SIZE for the analysis.");
    EXPECT_TRUE(
        contains(StepInstructionText(kStepDataFields, link, true),
                 "there is a maximum of 18 columns possible (not including an additional sample size column)."));
    EXPECT_TRUE(contains(StepInstructionText(kStepLabels, link, false), "(For exapmle, you may wish"));
    EXPECT_TRUE(contains(StepInstructionText(kStepFilter, link, true),
                         "applied to the rows so that only data in those rows that match a certain critera are read."));
    EXPECT_TRUE(contains(StepInstructionText(kStepIndex, link, false), "an INDEX (AUTONUMBER) FIELD/COLUMN. This"));
    EXPECT_TRUE(contains(StepInstructionText(kStepHeadings, link, true), "HEADINGS for the COLUMNS to be imported"));
    // A step without instructions gives an empty text rather than an error, and so do 22 and -1,
    // which occur in neither sequence of steps.
    for (Long silent : {Long{kStepNone}, Long{kStepConnection}, Long{22}, Long{-1}})
        EXPECT_EQ(StepInstructionText(silent, link, false), "") << silent;
}

}  // namespace
}  // namespace vg::tapline
