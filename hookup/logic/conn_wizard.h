// The connection wizard without its window: the steps and their panels, what entering a step
// shows, the checks of Next, the connection-string tools, and the form that the window's
// controls show. The window (hookup/window) draws the form, writes the user's changes into it
// and calls the handlers; the wizard asks the window through ConnWizardWindow.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "hookup/logic/cls_conn.h"
#include "hookup/logic/connection_arguments.h"
#include "hookup/logic/database_kinds.h"
#include "runtime/basic_types.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::hookup {

// The panels of the steps.
enum WizardPanel : Long {
    kNoPanel = 0,
    kSourcePanel = 1,
    kConnectionStringPanel = 2,
    kRowsPanel = 3,
    kSqlClausePanel = 4,
    kStoredProcPanel = 5,
    kFinishPanel = 6,
};

// The option buttons of the source panel and of the rows panel; their control names below.
enum class SourceOption { None, ExcelFile, CalcFile, AccessFile, ExcelDatabase, OtherDatabase };
enum class RowsOption { None, Table, TrueSql, StoredProc, Slicing };
const char* ControlName(SourceOption option);
const char* ControlName(RowsOption option);

// What the controls of the window hold.
struct WizardForm {
    std::string caption;
    Long panel = kNoPanel;  // the panel shown; kNoPanel hides them all
    std::string description;
    bool nextIsDefault = true;
    bool backEnabled = true;
    bool nextEnabled = true;
    bool finishEnabled = false;
    std::vector<std::string> databaseKinds;  // cmbDataBases
    SourceOption source = SourceOption::None;
    int databaseRow = -1;  // -1: no row selected
    ArgumentBoxes arguments;
    RowsOption rows = RowsOption::None;
    std::string sqlText;  // txtTrueSQLOrCommand
    std::vector<std::string> storedProcs;
    std::string storedProc;  // cmbStoredProc's text
    std::string lineCount;   // cmbNumLinesToRead's text
    std::string focus;       // the control to give the focus, by name ("" leaves it)
};

// The open-file dialog as the wizard asks for it.
struct FileChoice {
    std::string title;
    std::string filter;  // "Name|patterns|Name|patterns|"
    std::string folder;
    std::string fileName;  // "" for none
};

// What the wizard asks of its window.
class ConnWizardWindow {
public:
    virtual ~ConnWizardWindow() = default;
    // Shows the form as it stands now.
    virtual void showForm() = 0;
    // The open-file dialog: the file chosen, "" when the user chose none; an error when the
    // dialog could not be shown.
    virtual std::string chooseFile(const FileChoice& choice) = 0;
    // The editor of a whole connection string, with the data sources the machine lists: the
    // string as the user leaves it (the same string when cancelled).
    virtual std::string editConnectionString(const std::string& connection) = 0;
    virtual void copyToClipboard(const std::string& text) = 0;
    // Whether the drivers that reach databases are there.
    virtual bool databaseDriversAvailable() = 0;
    // Closes the window.
    virtual void unload() = 0;
};

class ConnWizard {
public:
    ConnWizard(clsConn& conn, ConnWizardWindow& window);

    clsConn& clsC;
    WizardForm form;
    bool blnCancel = true;
    Long lngOpenFileError = 0;

    // ---- The window's life ----------------------------------------------------------
    void Load();
    // The first activation enters the first step (later ones do nothing).
    void Activate();

    // ---- Its buttons and lists ------------------------------------------------------
    void Next();
    void Back();
    void Cancel();
    void Finish();
    void Make();
    void ShowConnectionString();
    void Test();
    // A click on the list of database kinds (or its taking the focus), on "Use Other
    // Databases:", on the list of data sources with its text, on the line-count list (the
    // item's text, or "" when the user typed no item).
    void DatabaseListClicked();
    void OtherDatabasesClicked();
    void DataSourceChosen(const std::string& name);
    void LineCountChosen(const std::string& item);

    // ---- Routines of the window -----------------------------------------------------
    void SetWizardPositionsFromFileType();
    void EnterStep(Integer intFromStep);
    bool ValidateWizardStep();
    bool CheckADOInstalled(bool blnShowMessage = true);
    // Switches the option on and gives it the focus.
    bool SelectOptionWithFocus(SourceOption option);
    void ChooseDataFile(const std::string& strFilter);
    // Stores the string in clsC around the data file's name, its passwords kept in the secret
    // store: false when the user declined, or the store could not take a password.
    bool SplitConnectionStringAtFileName(const std::string& connStr);
    // The string for the database, the password in the clear.
    std::string GetADOOpenString(const std::string& strFileName);
    // The string as clsC keeps it, a kept password as its reference.
    std::string StoredConnectionString();

    Integer intStep = 0;
    Integer intNumberOfSteps = 0;
    std::array<Long, 7> lngStepPanel{};
    bool blnSpreadsheetSource = false;
    const DatabaseKinds& kinds() const { return kinds_; }

private:
    void enterPanel(Long panel, Integer fromStep);
    void enterSourcePanel(Integer fromStep);
    void enterConnectionStringPanel(Integer fromStep);
    void enterRowsPanel();
    void enterSqlClausePanel(Integer fromStep);
    void enterStoredProcPanel(Integer fromStep);
    void passOver(Integer fromStep);
    void ShowStepPanel(Long panel);
    void focusNamedControl(const char* settingKey, const char* defaultName);
    bool fillArguments(bool showAll);
    std::vector<std::string> listStoredProcs();

    bool validateSource();
    bool validateRows();
    void selectKindByExtension(SourceOption option);

    ConnWizardWindow& window_;
    DatabaseKinds kinds_;
    bool blnActivatedOnce_ = false;
};

}  // namespace vg::hookup

#pragma GCC visibility pop
