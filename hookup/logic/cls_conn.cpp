// The members of the connection object, in the order of its interface, and Show.
#include "hookup/logic/cls_conn.h"

#include <utility>

#include "hookup/logic/wizard_boxes.h"
#include "platform/secrets/logic/secret_store.h"
#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/seams.h"
#include "shared/addon_contract/addon_messages.h"
#include "shared/passwords/typed_passwords.h"

namespace vg::hookup {

namespace {

// Both keys are spelled out again in ConnWizard::LineCountChosen; the spellings must agree, or a
// count chosen in the wizard never reaches the read-back at the end of Show.
constexpr const char* kSpreadsheetLines = "NumLinesSpreadSheet";
constexpr const char* kDatabaseLines = "NumLinesDB";

Hook<ConnWizardRunner> runner("InstallConnWizardRunner");

// A line count given by the caller: a number of lines, "All" for a negative count; 0 leaves the
// setting as it is.
void saveLineCount(const char* key, Integer lines) {
    if (lines == 0) return;
    // 50 is saved as "50" and -1 as "All".
    SaveSetting(kHookupName, kDefaultsSection, key, lines > 0 ? CStr(Long{lines}) : std::string("All"));
}

}  // namespace

ConnWizardRunner InstallConnWizardRunner(ConnWizardRunner wizard) { return runner.install(std::move(wizard)); }

// The quoted names are what callers that reach the object by name use, so renaming a C++ member
// must leave its string as it is. Cancel is given only a getter, because Show alone sets its
// value.
MemberTable<clsConn> clsConn::DeclareMembers() {
    using O = clsConn;
    MemberTable<O> t;
    t.field("blnEnterAtStart", &O::blnEnterAtStart);
    t.field("blnEnterAtEnd", &O::blnEnterAtEnd);
    t.field("blnDataWasInBefore", &O::blnDataWasInBefore);
    t.field("strCaption", &O::strCaption);
    t.field("blnInit_External_ReferencesNeedsCalling", &O::blnInit_External_ReferencesNeedsCalling);
    t.field("intNumLinesToReadSpreadSheet", &O::intNumLinesToReadSpreadSheet);
    t.field("intNumLinesToReadDB", &O::intNumLinesToReadDB);
    t.field("ExDataFileType", &O::ExDataFileType);
    t.field("ExDataFileName", &O::ExDataFileName);
    t.field("ExDataSQL", &O::ExDataSQL);
    t.field("ExDataOtherBeforeFileName", &O::ExDataOtherBeforeFileName);
    t.field("ExDataOtherAfterFileName", &O::ExDataOtherAfterFileName);
    t.field("ExDatablnTrueUserSQLDoNotChange", &O::ExDatablnTrueUserSQLDoNotChange);
    t.field("ExDatablnStoredProcInSQLClause", &O::ExDatablnStoredProcInSQLClause);
    t.field("WindowStateVariable", &O::WindowStateVariable);
    t.field("sngLeftWindow", &O::sngLeftWindow);
    t.field("sngTopWindow", &O::sngTopWindow);
    t.field("sngWidthWindow", &O::sngWidthWindow);
    t.field("sngHeightWindow", &O::sngHeightWindow);
    t.property("Cancel", [](O& o, Indices i) {
        RequireIndexCount(i, 0);
        return Value(o.Cancel());
    });
    t.method("Show", [](O& o, Arguments) {
        o.Show();
        return Value();
    });
    t.field("blnUseSlicingForDB", &O::blnUseSlicingForDB);
    return t;
}

void clsConn::Show() {
    // Exactly one of the two flags has to be set. Both start false, so a caller that sets neither
    // also gets this message, and the wizard then enters at its start.
    if (blnEnterAtEnd == blnEnterAtStart) {
        ShowAddOnMessage("Error in code somewhere: EnterAtEnd = EnterAtStart", kBoxExclamation, "");
        blnEnterAtStart = true;
        blnEnterAtEnd = false;
    }
    // Saved before the wizard runs, because its panels take their line count from these settings.
    // They stay saved even if the check for a runner then raises its error.
    saveLineCount(kSpreadsheetLines, intNumLinesToReadSpreadSheet);
    saveLineCount(kDatabaseLines, intNumLinesToReadDB);
    if (!runner.get()) raiseError(errnum::kCannotCreateObject, "Hookup's connection wizard window is not installed");
    // The passwords typed in the wizard stay only when it finishes with the link.
    TypedPasswords typed;
    // The password holder above must exist before the wizard runs. A cancelled run returns without
    // keep(), and the line-count fields then still hold what the caller gave.
    cancel_ = runner.get()(*this);
    if (cancel_) return;
    try {
        typed.keep();
    } catch (const SecretStoreError& e) {
        // A store that fails costs only the password: cancel_ stays false and the caller still
        // gets the link.
        ShowAddOnMessage(std::string("The password of the connection could not be kept: ") + e.what(), kBoxExclamation,
                         "");
    }
    // The user may have changed the counts in the wizard, so the fields are read again from the
    // settings; -1, meaning all lines, is the default.
    intNumLinesToReadSpreadSheet = ReadNumberSetting(kHookupName, kDefaultsSection, kSpreadsheetLines, -1);
    intNumLinesToReadDB = ReadNumberSetting(kHookupName, kDefaultsSection, kDatabaseLines, -1);
}

}  // namespace vg::hookup
