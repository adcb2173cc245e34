// The connection wizard's object (class "Hookup.clsConn"): the source of an external-data link
// carried in and out of the wizard. The data wizard makes one, writes its fields by name, runs
// Show and reads the chosen source back; while Show runs, the wizard's window writes straight
// into the fields.
#pragma once

#include <functional>
#include <string>

#include "platform/components/member_table.h"
#include "runtime/basic_types.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::hookup {

// The component's own name (its settings application) and the class the program makes.
inline constexpr const char* kHookupName = "Hookup";
inline constexpr const char* kConnClassName = "Hookup.clsConn";

class clsConn : public DispatchObject<clsConn> {
public:
    static MemberTable<clsConn> DeclareMembers();

    bool blnEnterAtStart = false;
    bool blnEnterAtEnd = false;
    bool blnDataWasInBefore = false;
    std::string strCaption;
    bool blnInit_External_ReferencesNeedsCalling = false;
    // Preview lines: a number, -1 for all, 0 to leave the setting as it is.
    Integer intNumLinesToReadSpreadSheet = 0;
    Integer intNumLinesToReadDB = 0;
    Integer ExDataFileType = 0;  // 0 none, 1 Access file, 2 Excel file, 3 Calc file, 4 connection string
    std::string ExDataFileName;
    std::string ExDataSQL;
    std::string ExDataOtherBeforeFileName;
    std::string ExDataOtherAfterFileName;
    bool ExDatablnTrueUserSQLDoNotChange = false;
    bool ExDatablnStoredProcInSQLClause = false;
    Long WindowStateVariable = 0;  // 0 normal, 1 minimised, 2 maximised; negative: centred
    Single sngLeftWindow = 0;      // twips
    Single sngTopWindow = 0;
    Single sngWidthWindow = 0;
    Single sngHeightWindow = 0;
    bool blnUseSlicingForDB = false;

    // Runs the wizard modally on the object; Cancel then tells whether the user left it before
    // its finish.
    void Show();
    bool Cancel() const { return cancel_; }

private:
    bool cancel_ = false;
};

// The wizard's window, as the component's window library installs it: shows the wizard modally
// on the object and returns whether it was cancelled. Show fails with error 429 while none is
// installed.
using ConnWizardRunner = std::function<bool(clsConn& conn)>;
ConnWizardRunner InstallConnWizardRunner(ConnWizardRunner runner);

}  // namespace vg::hookup

#pragma GCC visibility pop
