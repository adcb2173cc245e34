/*
 * Moves the drill-down settings between the working chart and the dialog's form, with no window
 * involved. The form is filled from the chart, checked, and written back under one chart command;
 * the sample message instead joins the form's own texts, saved or not, with the label or comment
 * of the chart's point 0. The chart holds the statement as one line, so line breaks become blanks
 * on saving and return when the form is filled.
 */
#include "varigram/externaldata/drill_down_setup.h"

#include "varigram/commands/chart_command.h"
#include "varigram/externaldata/drill_down.h"
#include "varigram/model/working_chart.h"

namespace vg {

namespace {

constexpr const char* kNoSettings = "No Drill Down settings have been created.";

}  // namespace

std::string ConvertDoubleSpacestovbCrLf(std::string text) {
    // The search restarts at the front after each change, so longer runs are paired from the left:
    // three blanks become CR LF and one blank, four become two line breaks.
    for (std::size_t at = text.find("  "); at != std::string::npos; at = text.find("  ")) {
        text[at] = '\r';
        text[at + 1] = '\n';
    }
    return text;
}

std::string ConvertVbCrLfToSpaces(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

DrillDownSetupForm DrillDownSetupFromChart() {
    const WorkingChart& c = workingChart();
    DrillDownSetupForm form;
    form.sql = ConvertDoubleSpacestovbCrLf(c.strDrillDownSQL);
    form.replacementText = c.strDrillDownReplacement;
    form.kind = c.lngDrillDownReplaceType == 0 || c.lngDrillDownReplaceType == 1
                    ? static_cast<Integer>(c.lngDrillDownReplaceType)
                    : -1;
    return form;
}

std::string DrillDownClearedNotice() {
    const WorkingChart& c = workingChart();
    // SQL beside an empty replacement text is the state that clearing leaves; a normal save
    // refuses an empty replacement text.
    if (c.strDrillDownSQL.empty() || !c.strDrillDownReplacement.empty()) return {};
    return "The drill down settings were previously cleared. However, the SQL clause has been temporarily kept in "
           "memory to facilitate easy re-entry if required.";
}

DrillDownSetupRefusal SaveDrillDownSettings(const DrillDownSetupForm& form, bool clearing) {
    if (!clearing && form.sql.empty()) return {"The SQL text box is empty.", DrillDownSetupFocus::sql};
    if (!clearing && form.replacementText.empty())
        return {"The Replacement text box is empty.", DrillDownSetupFocus::replacementText};
    if (form.kind != 0 && form.kind != 1)
        return {"Please select how to replace the repalcement text, e.g. with label or comment.",
                DrillDownSetupFocus::none};
    // Opened after the checks, so a refused form leaves the chart as it was.
    ChartCommand command({.description = "Drill Down", .undoKind = 0});
    WorkingChart& c = workingChart();
    c.strDrillDownSQL = ConvertVbCrLfToSpaces(form.sql);
    c.strDrillDownReplacement = clearing ? std::string() : form.replacementText;
    c.lngDrillDownReplaceType = form.kind;
    c.blnChartChanged = true;
    return {};
}

std::string DrillDownSampleMessage(const DrillDownSetupForm& form) {
    if (form.replacementText.empty() || form.sql.empty()) return kNoSettings;
    const WorkingChart& c = workingChart();
    std::string value;
    if (form.kind == 0)
        value = c.HAxL.contains(0) ? c.HAxL[0] : std::string();
    else if (form.kind == 1)
        value = c.Comments.contains(0) ? c.Comments[0] : std::string();
    else
        return "Unknown replacement type: " + std::to_string(c.lngDrillDownReplaceType);
    return "Sample SQL for the first point:\r\n\r\n" + ReplaceDrillDownText(form.sql, form.replacementText, value);
}

}  // namespace vg
