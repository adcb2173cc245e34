// The drill-down: its statement, its database routines and the new chart it makes.
#include "varigram/externaldata/drill_down.h"

#include <memory>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "shared/database/logic/connection.h"
#include "shared/database/logic/recordset.h"
#include "shared/database/logic/statement_parameters.h"
#include "shared/passwords/connection_passwords.h"
#include "shared/paths/relative_paths.h"
#include "varigram/commands/chart_commands.h"
#include "varigram/externaldata/acquire_external_data.h"
#include "varigram/externaldata/update_external_data.h"
#include "varigram/files/open_chart.h"
#include "varigram/model/chart_services.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/undo/undo_history.h"

namespace vg {

namespace {

constexpr const char* kMdbBefore = "Provider=MSDASQL;Driver={Microsoft Access Driver (*.mdb)};DBQ=";
constexpr const char* kAccessBefore = "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=";
constexpr const char* kPersist = ";Persist Security Info=False";
constexpr const char* kTablesAndFieldsNone = "No valid table or field names to read.";

// Both texts must already be in lower case, and at may be at most the text's length, since compare
// throws beyond that. A remainder shorter than the part simply compares unequal, so no length test
// is needed at the end of the text.
bool startsHere(const std::string& lowerText, std::size_t at, const std::string& lowerPart) {
    return lowerText.compare(at, lowerPart.size(), lowerPart) == 0;
}

// ---- The reference lines a drill-down chart takes over --------------------------------------

struct ReferenceLineGroup {
    // The first index is the reference line, 1 to 4, and the second the segment within it, 1 to
    // 10. The field types must be assignable to and from the chart's, because the copy below goes
    // both ways.
    BoundedArray<Integer> segments{1, 4}, groupType{1, 4};
    BoundedArray<std::string> text{1, 4};
    BoundedArray2<bool> used{1, 4, 1, 10};
    BoundedArray2<Single> atStart{1, 4, 1, 10}, atEnd{1, 4, 1, 10};
    BoundedArray2<Long> colour{1, 4, 1, 10};
    BoundedArray2<Integer> until{1, 4, 1, 10};
    std::string fontName;
    Single fontSize = 0;
    Integer bold = 0, italic = 0, under = 0, strike = 0;
    bool zeroLine = false;
    Integer autoTextDirection = 0;
};

// Both directions of the copy name each field once.
template <class Chart, class Group>
void visitReferenceLines(Chart& c, Group& g, bool intoChart) {
    // The direction is tested at run time, so both assignments are compiled for each field. That
    // is why neither the chart nor the group can be passed as const. A new field needs one move
    // line and then travels both ways.
    const auto move = [intoChart](auto& chartField, auto& groupField) {
        if (intoChart)
            chartField = groupField;
        else
            groupField = chartField;
    };
    move(c.intNumberSegments1Based, g.segments);
    move(c.intRefLineGroupGType, g.groupType);
    move(c.strRefLineText, g.text);
    move(c.blnSegmentUsed, g.used);
    move(c.sngRefLineValueAtStartOfSegment, g.atStart);
    move(c.sngRefLineValueAtEndOfSegment, g.atEnd);
    move(c.lngRefLineColour, g.colour);
    move(c.intRefLineSegmentUntilHaxL, g.until);
    move(c.ReferenceFName, g.fontName);
    move(c.ReferenceFSize, g.fontSize);
    move(c.ReferenceFBold, g.bold);
    move(c.ReferenceFItalic, g.italic);
    move(c.ReferenceFUnder, g.under);
    move(c.ReferenceFStrike, g.strike);
    move(c.ZeroLine, g.zeroLine);
    move(c.AutoTextDirection, g.autoTextDirection);
}

// The group when every segment in use runs to the chart's end; none when one ends at a point.
std::unique_ptr<ReferenceLineGroup> referenceLinesToKeep(WorkingChart& c) {
    for (Integer line = 1; line <= 4; ++line) {
        const Integer segments = c.intNumberSegments1Based.contains(line) ? c.intNumberSegments1Based[line] : 0;
        // The count is capped at 10 because the segment arrays end there. An end of -1 means the
        // segment runs to the chart's end. Any other end names a point of the source chart, which
        // has no counterpart in the new one, so a single such segment gives up the whole group.
        for (Integer s = 1; s <= segments && s <= 10; ++s)
            if (c.intRefLineSegmentUntilHaxL(line, s) != -1) return nullptr;
    }
    auto group = std::make_unique<ReferenceLineGroup>();
    visitReferenceLines(c, *group, false);
    return group;
}

// ---- The new chart's link ------------------------------------------------------------------

struct DrillDownColumns {
    std::string label, data;
};

// The label and data columns of the statement's list: the first column the labels, the second
// the data; a single column is the data.
DrillDownColumns columnsOf(std::string list) {
    // Each call takes the next entry off the front of the list, so the order of the calls decides
    // the result. For "SQLOrProc", "!Month", "!Total" the first call drops the heading, then label
    // becomes "!Month" and data "!Total".
    GetDelimitedField(list);  // "SQLOrProc"
    DrillDownColumns columns;
    columns.label = GetDelimitedField(list);
    columns.data = GetDelimitedField(list);
    // With one column, "!Total" is first taken as the label and the swap makes it the data,
    // leaving the label empty. With an empty list both stay empty.
    if (columns.data.empty()) std::swap(columns.label, columns.data);
    // Removes the "!" that ValidateTableAndFields puts before each field name; the emptiness test
    // comes first because there may be no such column.
    if (!columns.label.empty()) columns.label.erase(0, 1);
    if (!columns.data.empty()) columns.data.erase(0, 1);
    return columns;
}

// Sets the link fields one by one, clearing those a drill-down does not use, so nothing from the
// new-chart defaults or template remains in them. File type and the texts around the file name
// come from the source chart, so the same database is reached. The file name should already be
// resolved, as it also becomes the last known absolute name.
void linkDrillDownChart(WorkingChart& c, const WorkingChart& source, const std::string& fileName,
                        const DrillDownColumns& columns, const BoundDrillDown& statement) {
    c.ExDataFileType = source.ExDataFileType;
    c.ExDataFileName = fileName;
    c.ExDataTable.clear();
    c.ExDataIndexField.clear();
    c.ExDataLabelField = columns.label;
    for (Long i = 0; i <= 19; ++i) {
        c.ExDataChartFields.at(i).clear();
        c.ExDataQuestionFields.at(i).clear();
        c.ExDataCommentsFields.at(i).clear();
        c.ExDataLogFields.at(i).clear();
    }
    c.ExDataChartFields.at(0) = columns.data;
    c.ExDataSymbolField.clear();
    c.ExDataLastIndex.clear();
    c.ExDataLastHAxLPosition = 0;
    c.ExDataSQL = statement.sql;
    c.ExDataUserSQL = 0;
    c.ExDataUpdateOnStartup = kTrue;
    c.ExDataLabelFilter.clear();
    c.ExDataSortByFieldNumber = kTrue;
    c.ExDataZeroIsX = 0;
    c.ExDataIsPercentage = 0;
    c.ExDataRowsAreFields = 0;
    c.ExDataOtherBeforeFileName = source.ExDataOtherBeforeFileName;
    c.ExDataOtherAfterFileName = source.ExDataOtherAfterFileName;
    c.ExDataFirstRecordInSheetIsNames = 0;
    c.ExDataFieldNamesIndexInSheet.clear();
    c.ExDataEndIndex.clear();
    c.ExDataStartIndex.clear();
    c.ExDataStartHaxlPosition = 0;
    c.ExDataBlnUseAdvancedDLLHandling = true;
    c.ExDataStrCreateObjectName = StandardDataWizardStem();
    // The statement is the user's own and is used unchanged; its point travels as a bound value.
    std::string tags = "1;;trueusersql;", values;
    // Without parameters the tag and its values are both left out. With them, the tag goes in
    // front of the tab and the values behind it, so the two must be added together.
    if (!statement.parameters.empty()) {
        tags += ";sqlparameters;";
        values = db::StatementParametersText(statement.parameters) + "\t";
    }
    c.ExDataStrAdvancedDetails1 = tags + "\t" + values;
    c.ExDataStrAdvancedDetails2.clear();
    c.ExDatablnUpdateFROM1stInExternalData = true;
    c.ExDatablnUpdateINTO1stInVG = true;
    c.ExDatalngUpdateOptions = 1;  // UExDO_IgnoreStartIndex
    c.ExDataFileNameLastKnownAbsolute = fileName;
    c.blnExDataLastKnownPath_DontAskAgain = false;
    c.lngExDataShiftedAlongTotal = 0;
}

}  // namespace

std::string ReplaceDrillDownText(const std::string& sql, const std::string& replacement, const std::string& value) {
    // An empty replacement must return here: find would match it at every position without moving
    // on, and the loop would never end.
    if (replacement.empty()) return sql;
    // Matching ignores case by searching lower-case copies, while the pieces are cut from the
    // original, so the positions must agree in both. With "x" replaced by "7", "a X b x" gives "a
    // 7 b 7".
    const std::string lowerSql = LCase(sql), lowerReplacement = LCase(replacement);
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = lowerSql.find(lowerReplacement); at != std::string::npos;
         at = lowerSql.find(lowerReplacement, from)) {
        result += sql.substr(from, at - from) + value;
        // The search resumes in the old text behind the match, so a value that itself contains the
        // replacement text is not replaced again.
        from = at + replacement.size();
    }
    return result + sql.substr(from);
}

// Walks the statement once, writing a "?" for each occurrence of the replacement text and adding
// the value to the parameters at the same moment, so marks and values agree in number and order.
// With "@m" and the value May, "WHERE m = '@m'" becomes "WHERE m = ?" with one parameter, May. An
// empty replacement text leaves the statement as it is, without parameters.
BoundDrillDown BindDrillDownValue(const std::string& sql, const std::string& replacement, const std::string& value) {
    BoundDrillDown bound;
    if (replacement.empty()) {
        bound.sql = sql;
        return bound;
    }
    const std::string lowerSql = LCase(sql), lowerReplacement = LCase(replacement);
    const std::size_t n = replacement.size();
    bool quoted = false;
    for (std::size_t i = 0; i < sql.size();) {
        const char c = sql[i];
        // This case must come before the plain one: the surrounding quotes have to go too, because
        // '?' in quotes would be a text and not a parameter. Skipping n + 2 characters passes both
        // quotes, so the quoted state stays false.
        if (!quoted && c == '\'' && startsHere(lowerSql, i + 1, lowerReplacement) && i + 1 + n < sql.size() &&
            sql[i + 1 + n] == '\'') {
            bound.sql += '?';
            bound.parameters.push_back(value);
            i += n + 2;
        } else if (startsHere(lowerSql, i, lowerReplacement)) {
            // Here the text is only part of a quoted text, as in 'Sales @m', where a "?" would not
            // act as a parameter. The flag makes DrillDown refuse the statement before anything is
            // run.
            if (quoted) bound.insideQuotedText = true;
            bound.sql += '?';
            bound.parameters.push_back(value);
            i += n;
        } else if (c == '\'') {
            // A doubled quote inside a quoted text is one quote of the text.
            if (quoted && i + 1 < sql.size() && sql[i + 1] == '\'') {
                // Both quotes are copied and the state is kept. Toggling on the first would treat
                // the rest of 'O''Neil' as lying outside the quotes.
                bound.sql += "''";
                i += 2;
                continue;
            }
            quoted = !quoted;
            bound.sql += c;
            ++i;
        } else {
            bound.sql += c;
            ++i;
        }
    }
    return bound;
}

std::string BuildConnectionString(const std::string& fileName, Integer fileType, const std::string& otherBefore,
                                  const std::string& otherAfter) {
    std::string connection;
    if (fileType != 1) {
        // For types other than 1 the file name is set between the two stored texts with nothing
        // added, so any separators must already be in them.
        connection = otherBefore + fileName + otherAfter;
    } else {
        // A connection text from the settings takes precedence over the choice by extension.
        // Otherwise ".mdb" in any case gets the ODBC driver and other names get the ACE provider.
        // The length is tested before substr, since subtracting 4 from a shorter size would wrap
        // around.
        const std::string fixed = GetSetting(kMainApplication, "Defaults", "AccessConnString", "");
        if (!fixed.empty())
            connection = fixed + fileName + kPersist;
        else if (LCase(fileName).size() >= 4 && LCase(fileName).substr(fileName.size() - 4) == ".mdb")
            connection = kMdbBefore + fileName + kPersist;
        else
            connection = kAccessBefore + fileName + kPersist + ";";
    }
    return UnscrambleMarkedPassword(connection, {false, false});
}

// Returns lines of text: a heading, then one line per field with "!" in front. With a statement
// there is one heading, "SQLOrProc", and the statement is really opened to learn its columns;
// without one, each table that opens gives its own heading. Errors are shown to the user and left
// in lngErrorCode, so an empty result is the caller's other sign of failure.
std::string ValidateTableAndFields(const std::string& fileName, Integer fileType, const std::string& otherBefore,
                                   const std::string& otherAfter, const std::string& sql, bool blnStoredProc,
                                   const std::vector<std::string>& parameters) {
    CoreState& core = coreState();
    core.lngErrorCode = 0;
    const bool withSql = !sql.empty();
    // A failing call is told with its own words; the work goes on with the next one.
    const auto call = [&core](const auto& step) {
        // Only BasicError is turned into a message and false; other exceptions leave the function.
        // The result lets the caller choose between giving up, as after a failed connection, and
        // carrying on with the next step.
        try {
            step();
            return true;
        } catch (const BasicError& e) {
            core.lngErrorCode = e.number();
            ShowMessageBox(e.description(), kBoxExclamation);
            return false;
        }
    };
    std::string list;
    db::Connection connection;
    if (!call([&] {
            connection.Open(
                ResolveConnectionPasswords(BuildConnectionString(fileName, fileType, otherBefore, otherAfter)));
        }))
        return list;
    std::unique_ptr<db::DataRecordset> schema;
    if (!withSql && !call([&] { schema = connection.OpenSchema(db::adSchemaTables, {"", "", "", "TABLE"}); }))
        return list;
    // withSql must be tested first, because schema is null when there is a statement. That case
    // leaves through the break after one pass.
    while (withSql || !schema->IsEOF()) {
        std::string table = "SQLOrProc";
        if (!withSql) call([&] { table = schema->FieldValue("TABLE_NAME").toText(); });
        // Cleared for each table, so an error from an earlier one does not remain as the result
        // once a later one is read.
        core.lngErrorCode = 0;
        db::Recordset fields;
        const bool opened = call([&] {
            if (!withSql)
                fields.Open(table, connection, db::adOpenStatic, db::adLockReadOnly, db::adCmdTable);
            else if (blnStoredProc)
                fields.Open(sql, connection, db::adOpenStatic, db::adLockReadOnly, db::adCmdStoredProc);
            else {
                // The texts are turned into database values in their existing order, which has to
                // match the order of the "?" marks. The stored-procedure branch does not use them.
                std::vector<Value> values(parameters.begin(), parameters.end());
                fields.OpenWithParameters(sql, connection, values);
            }
        });
        // A table that cannot be opened adds no heading, so the list never holds a heading for
        // something that failed to open.
        if (opened) {
            list += table + "\r\n";
            call([&] {
                for (Long i = 0; i < fields.FieldCount(); ++i) list += "!" + fields.FieldName(i) + "\r\n";
            });
            call([&] { fields.Close(); });
        }
        if (withSql) break;
        // If moving on fails, the loop must end, since the same record would otherwise be read
        // again and again.
        if (!call([&] { schema->MoveNext(); })) break;
    }
    if (list.empty()) {
        ShowMessageBox(kTablesAndFieldsNone, kBoxExclamation);
        core.lngErrorCode = -1;
    }
    // The list is complete by now, so an error on closing is dropped without a message and without
    // changing lngErrorCode.
    try {
        if (schema) schema->Close();
        connection.Close();
    } catch (const BasicError&) {
    }
    return list;
}

// Works in two halves. First it checks the source chart, binds the point's value and reads the
// statement's columns, while the working chart is still the source. Then it stores the source,
// switches to a new slot and fills the same working chart with the new link and its data. The
// refusals in the first half come before any slot is changed.
void DrillDown(Integer point) {
    WorkingChart& c = workingChart();
    CoreState& core = coreState();
    // Taken while the working chart is still the source. c is a reference to the shared chart, so
    // after the new defaults these lines would be gone.
    const std::unique_ptr<ReferenceLineGroup> referenceLines = referenceLinesToKeep(c);
    if (c.strDrillDownSQL.empty() || c.strDrillDownReplacement.empty()) {
        ShowMessageBox("No Drill Down settings have been created.", kBoxExclamation);
        return;
    }
    if (c.ExDataFileType != 1 && c.ExDataFileType != 4) {
        ShowMessageBox("The Drill Down can only be used with an existing database link.", kBoxExclamation);
        return;
    }
    std::string value;
    // Type 0 takes the point's axis label and type 1 its comment. A point outside the array gives
    // an empty value, which is still bound and searched for.
    if (c.lngDrillDownReplaceType == 0)
        value = c.HAxL.contains(point) ? c.HAxL[point] : std::string();
    else if (c.lngDrillDownReplaceType == 1)
        value = c.Comments.contains(point) ? c.Comments[point] : std::string();
    else {
        ShowMessageBox("Unknown replacement type: " + std::to_string(c.lngDrillDownReplaceType), kBoxExclamation);
        return;
    }
    const BoundDrillDown statement = BindDrillDownValue(c.strDrillDownSQL, c.strDrillDownReplacement, value);
    if (statement.insideQuotedText) {
        ShowMessageBox("The replacement text \"" + c.strDrillDownReplacement +
                           "\" stands inside a quoted text of the drill-down's SQL clause, where the point's " +
                           "value cannot be passed to the database safely. Please change the clause so that " +
                           "the replacement text stands alone or fills a quoted text on its own, e.g. '" +
                           c.strDrillDownReplacement + "'.",
                       kBoxExclamation);
        return;
    }

    std::string fileName = c.ExDataFileName;
    // A relative name is resolved here, while the source chart's own file name is still in place;
    // the new chart has no folder of its own to resolve it against.
    if (!fileName.empty() && c.blnVarigramFileNameSetByUser)
        fileName = MakeAbsolutePath(GetFolderPart(c.strVarigramFileName), c.ExDataFileName);
    const DrillDownColumns columns =
        columnsOf(ValidateTableAndFields(fileName, c.ExDataFileType, c.ExDataOtherBeforeFileName,
                                         c.ExDataOtherAfterFileName, statement.sql, false, statement.parameters));

    StoreChartInSlot(core.intCurrentChartSlot);
    // A full copy is needed because c is about to be overwritten, while titles, axis texts and
    // link details are still read from the source further down. The store before it keeps the
    // source's current state in its own slot.
    const WorkingChart source = c;
    // Cleared first so that the test after AddChartSlot sees an error from that call and not one
    // left by reading the columns.
    core.lngErrorCode = 0;
    // Never the source chart's own slot: the new chart is made beside it.
    const std::optional<Integer> slot = AddChartSlot(false);
    if (!slot || core.lngErrorCode != 0) {
        ShowMessageBox("Not enough space for new chart.", kBoxExclamation);
        return;
    }
    core.intCurrentChartSlot = *slot;
    // The undo history always belongs to the current chart.
    if (undoHistory().intUndoChartSlot != core.intCurrentChartSlot) OpenUndoRedoFiles(0);
    SetNewChartDefaults();
    core.lngErrorCode = 0;
    ReadNewChartTemplate();

    c.CType = -1;
    SetNumberOfData(2, false);
    // The counter goes up after use, so a value of 3 names this chart Chart3 and the next one
    // Chart4. The name was not set by the user, which the flag below records.
    c.strVarigramFileName = "Chart" + std::to_string(core.intChartNameCounter);
    ++core.intChartNameCounter;
    c.blnVarigramFileNameSetByUser = false;
    StoreChartInSlot(core.intCurrentChartSlot);

    c.Title.at(0) = "Drill Down for " + value + " from " + source.Title.at(0);
    c.Title.at(1) = c.Title.at(0) + " (Ranges)";
    c.VAxis.at(0) = source.VAxis.at(0);
    c.VAxis.at(1) = source.VAxis.at(1);
    c.MedFlag = source.MedFlag;
    c.blnScaleReversed = source.blnScaleReversed;
    linkDrillDownChart(c, source, fileName, columns, statement);

    // The link must be complete before this call, since the update reads the data through it into
    // the new chart.
    UpdateExternalData(false, false);
    // Put back after the update, so these lines override whatever the defaults, the template or
    // the update left. With no kept group the chart's own lines stay.
    if (referenceLines) visitReferenceLines(c, *referenceLines, true);
    // The earlier store came before the titles, the link and the data, so the slot is stored again
    // to hold the finished chart.
    StoreChartInSlot(core.intCurrentChartSlot);
}

}  // namespace vg
