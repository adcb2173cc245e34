// What Next checks before the wizard leaves a step, and what it stores on the way: the choice
// goes into clsC at once and is remembered in the settings as the next default.
#include "hookup/logic/conn_wizard.h"
#include "hookup/logic/wizard_boxes.h"
#include "platform/settings/user_settings.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "shared/addon_contract/addon_messages.h"
#include "shared/database/logic/connection_targets.h"
#include "shared/datalink/link_texts.h"

namespace vg::hookup {

namespace {

constexpr const char* kAccessFilter = "Access Database (*.MDB;*.ACCDB)|*.MDB;*.ACCDB|All Files|*.*|";
constexpr const char* kExcelFilter = "Excel Workbook/sheet (*.XLS;*.XLW;*.XLS?)|*.XLS;*.XLW;*.XLS?|All Files|*.*|";
constexpr const char* kCalcFilter = "OpenOffice Calc Files (*.ods)|*.ods|All Files|*.*|";

const char* const kDatabaseLinkNeeded =
    "The program needed to link to databases is not installed. Install the database drivers of Qt "
    "(the Debian packages libqt6sql6-odbc and libqt6sql6-sqlite) and the ODBC driver of your database "
    "(such as odbc-postgresql, odbc-mariadb or odbc-mdbtools), then start Varigram again.";

// The source type an option stores, and the filter of its file dialog.
struct SourceKind {
    // As stored in clsC.ExDataFileType: 1 Access file, 2 Excel file, 3 Calc file, 4 a database
    // reached by a connection string.
    Integer fileType;
    std::string filter;
    // When false, no dialog opens and the stored file name is cleared.
    bool needsFile;
};

bool endsWith(const std::string& text, const char* suffix) {
    const std::string s(suffix);
    // The length test keeps the subtraction from wrapping on a text shorter than the suffix.
    // Letter case counts, so callers lower the text first.
    return text.size() >= s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0;
}

}  // namespace

bool ConnWizard::ValidateWizardStep() {
    // Step 0 and steps past the panel list are refused before intStep is used as an index.
    if (intStep < 1 || intStep >= static_cast<Integer>(lngStepPanel.size())) return false;
    switch (lngStepPanel[static_cast<std::size_t>(intStep)]) {
        case kSourcePanel: return validateSource();
        case kConnectionStringPanel: {
            // Starts as false so that an error raised while splitting the string refuses the step,
            // just as a Cancel in its question does.
            bool accepted = false;
            ResumeNext().step(
                [&] { accepted = SplitConnectionStringAtFileName(MakeConnStringFromArguments(form.arguments)); });
            return accepted;
        }
        case kRowsPanel: return validateRows();
        case kSqlClausePanel:
            // The link gets the statement on one line, while the setting keeps the text as typed,
            // line breaks included.
            clsC.ExDataSQL = datalink::ReplaceLineBreaksWithSpaces(form.sqlText);
            SaveSetting(kHookupName, kDefaultsSection, "TrueSQL", form.sqlText);
            return true;
        case kStoredProcPanel:
            clsC.ExDataSQL = form.storedProc;
            SaveSetting(kHookupName, kDefaultsSection, "StoredProc", form.storedProc);
            return true;
        case kFinishPanel: return true;
        default: return false;
    }
}

bool ConnWizard::validateSource() {
    const SourceOption option = form.source;
    if (option == SourceOption::None) {
        ShowAddOnMessage("Please select an option.", kBoxExclamation, "");
        return false;
    }
    // Keeps -1 from reaching kinds_.row below, which would raise instead of telling the user what
    // to select.
    if (option == SourceOption::OtherDatabase && form.databaseRow < 0) {
        ShowAddOnMessage("Please select a database.", kBoxExclamation, "");
        return false;
    }
    // Workbooks are read as workbooks only: a link to one through a database is refused here, once.
    const bool workbookDatabase =
        option == SourceOption::ExcelDatabase ||
        (option == SourceOption::OtherDatabase &&
         (form.databaseRow == kinds_.intKindExcelXlsx || form.databaseRow == kinds_.intKindExcelXlsb ||
          form.databaseRow == kinds_.intKindExcelXlsm || form.databaseRow == kinds_.intKindExcelXls));
    if (workbookDatabase) {
        ShowAddOnMessage(db::kWorkbooksNotThroughDatabases, kBoxExclamation, "");
        return false;
    }
    // Excel and Calc files are the two sources that need no database driver; the others stop here
    // when none is available.
    if (option != SourceOption::ExcelFile && option != SourceOption::CalcFile && !CheckADOInstalled(true)) return false;

    // Remembered before the type is overwritten below, so that a refused change can be undone.
    const Integer keptType = clsC.ExDataFileType;
    SourceKind kind{4, kExcelFilter, true};
    switch (option) {
        case SourceOption::AccessFile: kind = {1, kAccessFilter, true}; break;
        case SourceOption::ExcelFile: kind = {2, kExcelFilter, true}; break;
        case SourceOption::CalcFile: kind = {3, kCalcFilter, true}; break;
        case SourceOption::OtherDatabase:
            // Filter and need for a file come from the row chosen: a server kind such as Oracle
            // has an empty filter and asks for no file.
            kind = {4, kinds_.row(form.databaseRow).filter, kinds_.NeedsFile(form.databaseRow)};
            SaveSetting(kHookupName, kStartUpSection, "DefaultComboDB", CStr(Long{form.databaseRow}));
            break;
        default: break;
    }
    clsC.ExDataFileType = kind.fileType;
    SaveSetting(kHookupName, kStartUpSection, "DefaultLink", ControlName(option));
    // 0 means no type has been stored yet, so a first choice passes. With 1 kept and a Calc file
    // chosen, 3 differs from 1: the message appears, 1 is put back and the step is refused.
    if (keptType != 0 && keptType != kind.fileType) {
        ShowAddOnMessage(
            "The file type is different from that previously selected.\r\n"
            "To use a different file type, then you must first unattach this one (Return to Varigram, click on "
            "File menu, External Data Attachment, Unattach).",
            kBoxExclamation, "");
        clsC.ExDataFileType = keptType;
        return false;
    }
    SetWizardPositionsFromFileType();

    if (!kind.needsFile) {
        // Without this, a name left from an earlier choice would be searched for in the connection
        // string and joined into it.
        clsC.ExDataFileName.clear();
        return true;
    }
    // A copy, not a reference, since the dialog's choice replaces the member and the two names are
    // compared afterwards.
    const std::string keptFile = clsC.ExDataFileName;
    ChooseDataFile(kind.filter);
    // Both signs are checked, because the member may still hold an earlier name when opening
    // fails.
    if (clsC.ExDataFileName.empty() || lngOpenFileError != 0) return false;
    // Two names that differ only in letter case are two files here.
    if (!keptFile.empty() && keptFile != clsC.ExDataFileName) {
        const std::string question = "The file you have selected\r\n\r\n" + clsC.ExDataFileName +
                                     "\r\n\r\nis different from that previously selected\r\n\r\n" + keptFile +
                                     "\r\n\r\nYou can continue with the newer file AND with the previous settings, but "
                                     "it is recommended to check that the previous settings are compatible with the "
                                     "newer file.\r\n\r\nClick OK to continue if desired.";
        if (ShowAddOnMessage(question, kBoxExclamationOkCancel, "") != kAddOnAnswerOk) return false;
    }
    selectKindByExtension(option);
    return true;
}

// The kind of database that the chosen file's extension names.
void ConnWizard::selectKindByExtension(SourceOption option) {
    // Lowered so that "Stock.MDB" matches ".mdb"; the stored name keeps its own letters.
    const std::string file = LCase(clsC.ExDataFileName);
    if (option == SourceOption::ExcelDatabase) {
        // The old ".xlw" workbooks share the row of ".xls". An extension none of these tests knows
        // leaves the row as it was.
        if (endsWith(file, ".xls") || endsWith(file, ".xlw"))
            form.databaseRow = kinds_.intKindExcelXls;
        else if (endsWith(file, ".xlsx"))
            form.databaseRow = kinds_.intKindExcelXlsx;
        else if (endsWith(file, ".xlsb"))
            form.databaseRow = kinds_.intKindExcelXlsb;
        else if (endsWith(file, ".xlsm"))
            form.databaseRow = kinds_.intKindExcelXlsm;
    } else if (option == SourceOption::AccessFile) {
        // Of two outcomes, ".mdb" gives row 22 and any other extension row 21, so an Access file
        // always ends up with a row.
        form.databaseRow = endsWith(file, ".mdb") ? kinds_.intKindAccessMdb : kinds_.intKindAccessAccdb;
    }
}

bool ConnWizard::validateRows() {
    // Each accepted option writes both flags, so going back and choosing another leaves nothing of
    // the earlier choice in them. None returns before anything is stored.
    switch (form.rows) {
        case RowsOption::None: ShowAddOnMessage("Please select an option", kBoxExclamation, ""); return false;
        case RowsOption::Table:
            clsC.ExDatablnTrueUserSQLDoNotChange = false;
            clsC.ExDatablnStoredProcInSQLClause = false;
            break;
        case RowsOption::TrueSql:
            clsC.ExDatablnTrueUserSQLDoNotChange = true;
            clsC.ExDatablnStoredProcInSQLClause = false;
            break;
        case RowsOption::StoredProc:
            clsC.ExDatablnTrueUserSQLDoNotChange = false;
            clsC.ExDatablnStoredProcInSQLClause = true;
            break;
        case RowsOption::Slicing:
            // Slicing takes the same two flags as TrueSql and adds one of its own.
            clsC.ExDatablnTrueUserSQLDoNotChange = true;
            clsC.ExDatablnStoredProcInSQLClause = false;
            clsC.blnUseSlicingForDB = true;
            break;
    }
    // Reached by accepted options only, so None is never saved as the default.
    SaveSetting(kHookupName, kStartUpSection, "DefaultTableSource", ControlName(form.rows));
    return true;
}

bool ConnWizard::CheckADOInstalled(bool) {
    // The window is asked on each call and nothing is remembered here; when the answer is no, the
    // message names what to install and the source step is refused.
    if (window_.databaseDriversAvailable()) return true;
    ShowAddOnMessage(kDatabaseLinkNeeded, kBoxStop, "Database Link Needed");
    return false;
}

}  // namespace vg::hookup
