// Every member access is its own step: a wizard of another kind that lacks a member goes on
// without it, as the wizard always has.
#include "tapline/wizard/logic/connection_step.h"

#include <utility>

#include "platform/components/component_registry.h"
#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "promptkit/logic/msgbox_flags.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/seams.h"
#include "tapline/attachment/machine_settings.h"

namespace vg::tapline {

namespace {

// HandSourceToConnectionWizard reads both keys and TakeSourceFromConnectionWizard saves them, so a
// count chosen in one run is offered again in the next.
constexpr const char* kSpreadsheetLines = "NumLinesSpreadSheet";
constexpr const char* kDatabaseLines = "NumLinesDB";

// A failed creation is held by steps and leaves conn null. The caller can then read the reason
// from steps, which is why steps is passed in and not made here.
ComponentObjectPtr tryCreate(const std::string& className, ResumeNext& steps) {
    ComponentObjectPtr conn;
    steps.step([&] { conn = CreateObject(className); });
    return conn;
}

// Only a positive count is stored as digits: 500 becomes "500", while 0 and -1 both become "All".
void saveLineCount(const char* key, Long lines) {
    SaveSetting(kTaplineName, kTaplineDefaults, key, lines > 0 ? CStr(lines) : std::string("All"));
}

Hook<SlicingDialog> slicingDialog("InstallSlicingDialog");

}  // namespace

SlicingDialog InstallSlicingDialog(SlicingDialog dialog) { return slicingDialog.install(std::move(dialog)); }

// The result is false without a dialog, and otherwise whatever the dialog gives. The link is
// changed only by the dialog, never here.
bool RunSlicingDialog(clsData& link, const WizardMessage& message) {
    if (!slicingDialog.get()) {
        message("The slicing of data is not installed: the link was not changed.", promptkit::vbExclamation);
        return false;
    }
    return slicingDialog.get()(link);
}

std::string ConnectionWizardPrefix() {
    return GetMachineOrUserSetting("Varigram", "Database", "ConnectionWizard", "Hookup");
}

// Two attempts at most, the configured class and then the default one. When the prefix is already
// "Hookup" the same class is simply tried twice, and a failure of both shows both messages.
ComponentObjectPtr CreateConnectionWizard(const WizardMessage& message) {
    const std::string prefix = ConnectionWizardPrefix();
    ResumeNext steps;
    if (ComponentObjectPtr conn = tryCreate(prefix + ".clsConn", steps)) return conn;
    message("Error calling connection wizard " + prefix + "\r\n" + steps.lastDescription(), promptkit::vbExclamation);
    // Comes after the message, which still needs the description of the first failure.
    steps.clear();
    if (ComponentObjectPtr conn = tryCreate("Hookup.clsConn", steps)) return conn;
    message("Unable to call default connection wizard.", promptkit::vbExclamation);
    return nullptr;
}

// Nothing is returned: a member the wizard lacks is passed over, and only a lost slicing is
// reported to the user.
void HandSourceToConnectionWizard(ComponentObject& conn, const clsData& link, bool forwards,
                                  const std::string& wizardCaption, const WizardMessage& message) {
    ResumeNext steps;
    // Only the assignment runs inside the step. The value is built by the caller of put
    // beforehand, so an error in reading a setting or a link member is not held by steps.
    const auto put = [&](const char* member, Value value) { steps.step([&] { conn.set(member, std::move(value)); }); };
    // Exactly one of the two entry flags is true: moving forwards enters at the start, moving back
    // enters at the end.
    put("blnEnterAtStart", Value(forwards));
    put("blnEnterAtEnd", Value(!forwards));
    put("strCaption", Value("Connection for " + wizardCaption));
    put("intNumLinesToReadSpreadSheet",
        Value(ReadNumberSetting(kTaplineName, kTaplineDefaults, kSpreadsheetLines, -1)));
    put("intNumLinesToReadDB", Value(ReadNumberSetting(kTaplineName, kTaplineDefaults, kDatabaseLines, -1)));
    put("ExDataFileType", Value(link.ExDataFileType));
    put("ExDataFileName", Value(link.ExDataFileName));
    put("ExDataSQL", Value(link.ExDataSQL));
    put("ExDataOtherBeforeFileName", Value(link.ExDataOtherBeforeFileName));
    put("ExDataOtherAfterFileName", Value(link.ExDataOtherAfterFileName));
    put("ExDatablnTrueUserSQLDoNotChange", Value(link.ExDatablnTrueUserSQLDoNotChange));
    put("ExDatablnStoredProcInSQLClause", Value(link.ExDatablnStoredProcInSQLClause));
    put("WindowStateVariable", Value(Long{-1}));
    // Failures of the members above are forgotten here, so that they play no part in the slicing
    // check below.
    steps.clear();
    // Asked outside the step, so that a failed step below speaks of the wizard's member and not of
    // the link.
    const bool slicing = link.IsSlicingUsed();
    // The member is set even when slicing is off, but its absence matters only when the link
    // slices. Otherwise nothing is lost and no message appears.
    if (!steps.step([&] { conn.set("blnUseSlicingForDB", Value(slicing)); }) && slicing)
        message(
            "The connection Wizard used is an older version that does not recognise the newer slicing of data. "
            "The additional information relating to slicing will be lost unless Cancel is pressed in the new "
            "window.",
            promptkit::vbExclamation);
}

// Reading a member and applying it form one step, so a member that cannot be read leaves the
// link's own value as it was.
bool TakeSourceFromConnectionWizard(ComponentObject& conn, clsData& link) {
    ResumeNext steps;
    const auto take = [&](const char* member, auto apply) { steps.step([&] { apply(conn.get(member)); }); };
    // Has to stay ahead of the copies below: resetting the link after them would undo the source
    // just taken.
    take("blnInit_External_ReferencesNeedsCalling", [&](const Value& v) {
        if (v.toBoolean()) link.Init_External_References();
    });
    take("ExDataFileType", [&](const Value& v) { link.ExDataFileType = v.toInteger(); });
    take("ExDataFileName", [&](const Value& v) { link.ExDataFileName = v.toText(); });
    take("ExDataSQL", [&](const Value& v) { link.ExDataSQL = v.toText(); });
    take("ExDataOtherBeforeFileName", [&](const Value& v) { link.ExDataOtherBeforeFileName = v.toText(); });
    take("ExDataOtherAfterFileName", [&](const Value& v) { link.ExDataOtherAfterFileName = v.toText(); });
    take("ExDatablnTrueUserSQLDoNotChange",
         [&](const Value& v) { link.ExDatablnTrueUserSQLDoNotChange = v.toBoolean(); });
    take("ExDatablnStoredProcInSQLClause",
         [&](const Value& v) { link.ExDatablnStoredProcInSQLClause = v.toBoolean(); });
    // The two line counts go to the user's settings, not into the link.
    take("intNumLinesToReadSpreadSheet", [&](const Value& v) { saveLineCount(kSpreadsheetLines, v.toLong()); });
    take("intNumLinesToReadDB", [&](const Value& v) { saveLineCount(kDatabaseLines, v.toLong()); });
    // Stays false for a wizard without the member, which then counts as slicing not chosen.
    bool slicing = false;
    take("blnUseSlicingForDB", [&](const Value& v) { slicing = v.toBoolean(); });
    return slicing;
}

bool IsSpreadsheetSource(const clsData& link) {
    return link.ExDataFileType == kSourceExcel || link.ExDataFileType == kSourceCalc;
}

}  // namespace vg::tapline
