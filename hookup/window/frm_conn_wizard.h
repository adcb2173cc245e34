// The connection wizard's window frmConnWizard: the panels of the steps with the controls the
// wizard's form describes, the buttons along the bottom, and the dialogs the wizard asks for.
// The steps themselves are the wizard's (hookup/logic/conn_wizard.h); the window draws its
// form and hands every click and edit to it.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "hookup/logic/conn_wizard.h"

class QButtonGroup;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::hookup {

class FrmConnWizard : public QDialog, public ConnWizardWindow {
    Q_OBJECT
public:
    explicit FrmConnWizard(clsConn& conn, QWidget* parent = nullptr);
    ~FrmConnWizard() override;

    ConnWizard& wizard() { return wizard_; }

    // ConnWizardWindow
    void showForm() override;
    std::string chooseFile(const FileChoice& choice) override;
    std::string editConnectionString(const std::string& connection) override;
    void copyToClipboard(const std::string& text) override;
    bool databaseDriversAvailable() override;
    void unload() override;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* buildSourcePanel();
    QFrame* buildConnectionStringPanel();
    QFrame* buildRowsPanel();
    QFrame* buildLineCountPanel();
    void connectButtons();
    void place();

    void showArguments();
    void rebuildArgumentRows();
    void showSourceOption();
    void showRowsOption();
    void giveFocus();
    // Runs a handler of the wizard, then shows its form.
    void handle(const std::function<void()>& handler);

    ConnWizard wizard_;
    bool settingControls_ = false;

    QLabel* lblDescription_ = nullptr;
    QLabel* imgHelpPic_ = nullptr;
    QFrame* fraLinkTo_ = nullptr;
    QButtonGroup* sourceOptions_ = nullptr;
    QComboBox* cmbDataBases_ = nullptr;
    QLabel* lblLinkWait_ = nullptr;
    QFrame* fraConnectionString_ = nullptr;
    QGridLayout* argumentGrid_ = nullptr;
    std::vector<QLabel*> lblArguments_;
    std::vector<QLineEdit*> txtArguments_;
    QLabel* lblOthers_ = nullptr;
    QPlainTextEdit* txtOthers_ = nullptr;
    QComboBox* cmbOODatabases_ = nullptr;
    QFrame* fraTableOrSQLStoredProc_ = nullptr;
    QButtonGroup* rowsOptions_ = nullptr;
    QLabel* lblTableOrSqlWait_ = nullptr;
    QPlainTextEdit* txtTrueSQLOrCommand_ = nullptr;
    QComboBox* cmbStoredProc_ = nullptr;
    QFrame* fraNumLinesToRead_ = nullptr;
    QComboBox* cmbNumLinesToRead_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdBack_ = nullptr;
    QPushButton* cmdNext_ = nullptr;
    QPushButton* cmdFinish_ = nullptr;
};

// Shows the wizard modally on the object -> whether it was cancelled.
bool RunConnWizard(clsConn& conn);

// Makes clsConn's Show open this window and Hookup's messages show in the message boxes.
void InstallHookupWindows();

}  // namespace vg::hookup

#pragma GCC visibility pop
