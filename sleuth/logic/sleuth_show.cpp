/*
 * Runs the report window over the add-on's data object and settles what the object says
 * afterwards. ShowDiagnosis sets the object's flags, lends a session to the window and stores the
 * working arrays once it closes. NextHAxLToDiagnose carries the progress: a failure puts it back,
 * and its final value decides blnReadOnly.
 */
#include "sleuth/logic/sleuth_show.h"

#include "runtime/errors.h"
#include "shared/addon_contract/addon_messages.h"
#include "sleuth/logic/diagnosis_report.h"
#include "sleuth/logic/diagnosis_settings.h"

namespace vg::sleuth {

namespace {

std::string failureText(const std::exception& e) {
    if (const auto* basic = dynamic_cast<const BasicError*>(&e))
        return std::to_string(basic->number()) + ": " + basic->description();
    return e.what();
}

std::string reportFailure(const std::string& what) {
    const std::string text = std::string("The diagnosis could not be made.") + kCrLf + kCrLf + what;
    ShowAddOnMessage(text, kAddOnBoxExclamation, kSleuthApplication);
    return text;
}

}  // namespace

DiagnosisSession::DiagnosisSession(AddOnDataObject& object) : chart_(object) { SizeWorkingArrays(chart_); }

std::string DiagnosisSession::Report() {
    const Integer next = chart_.data.NextHAxLToDiagnose;
    try {
        return MakeDiagnosisReport(chart_);
    } catch (const std::exception& e) {
        // The report may have moved the start before it threw; putting it back lets the window try
        // again from the same place.
        chart_.data.NextHAxLToDiagnose = next;
        return reportFailure(failureText(e));
    }
}

void DiagnosisSession::FromStart() { chart_.data.NextHAxLToDiagnose = 0; }

void ShowDiagnosis(AddOnDataObject& o, const ReportWindow& window) {
    o.setCancelled(false);
    o.blnReadOnly = false;
    o.blnCreateNewChart = false;
    o.blnDuplicatePreviousChart = true;
    const Integer kept = o.NextHAxLToDiagnose;
    try {
        DiagnosisSession session(o);
        // Calling an empty std::function would throw, so without a window only the arrays are
        // sized and stored.
        if (window) window(session);
        session.chart().StoreWorkingArrays();
    } catch (const std::exception& e) {
        reportFailure(failureText(e));
        o.NextHAxLToDiagnose = kept;
    } catch (...) {
        reportFailure("An unknown error.");
        o.NextHAxLToDiagnose = kept;
    }
    // If the start was 20 and is now 35, the object stays writable; a failure caught above
    // restored 20, so it ends up read-only.
    if (o.NextHAxLToDiagnose == kept) o.blnReadOnly = true;
}

AddOnContract SleuthContract(ReportWindow window) {
    return {"Sleuth", "0003.0006.0120", "You need varigram version ",
            [window = std::move(window)](AddOnDataObject& o) { ShowDiagnosis(o, window); }};
}

AddOnDescription SleuthDescription() { return {"&Diagnose ...", "Diagnostic Program"}; }

}  // namespace vg::sleuth
