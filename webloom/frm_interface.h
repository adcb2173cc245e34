// The main window of the multiple web page builder: the user picks a folder and lets the
// program search it (and its subfolders) for chart files, or types the wanted file names, and
// starts the run of the main program for each. The window keeps its choices in the settings.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "platform/shell/file_association.h"
#include "webloom/frm_varigram_html.h"

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeView;

namespace vg {

// The program's teller of the user's settings that could not be written: a box, once in the run.
void InstallWebloomSettingsWriteTeller();

class frmInterface : public QWidget {
    Q_OBJECT
public:
    explicit frmInterface(QWidget* parent = nullptr);

    // Where the desktop keeps the chart-file association (the user's own folders by default).
    AssociationPlaces associationPlaces;
    // The clock and the clipboard of the runs (frmVarigramHTML).
    WebloomRunServices runServices = DesktopRunServices();

    // Reads the settings, lays out the clipboard section, goes to the folder last chosen and
    // shows the information message.
    void FormLoad();
    // The folder whose files the command works on.
    const std::string& Folder() const { return folder_; }
    // Moves the drive, folder and file lists to the folder.
    void GoToFolder(const std::string& folder);

    void cmdMakeJPegs_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void layOutClipboardSection();
    void showSample();
    void fillFileList();
    void fillDriveList();
    void driveChanged();
    void folderChosen(const QString& folder);
    void Command1_Click();

    std::string folder_;
    bool loading_ = false;
    bool keepChosenInView_ = false;
    QFileSystemModel* folders_ = nullptr;
    QLabel* Label1_ = nullptr;
    QComboBox* Drive1_ = nullptr;
    QTreeView* Dir1_ = nullptr;
    QListWidget* File1_ = nullptr;
    QCheckBox* chkUpdateAndSave_ = nullptr;
    QPushButton* Command1_ = nullptr;
    QCheckBox* chkSearchSubFolders_ = nullptr;
    QCheckBox* chkAddToClipboard_ = nullptr;
    QCheckBox* chkOnlyAddToClipbaord_ = nullptr;
    QLabel* lblAdd_Sample_ = nullptr;
    QPlainTextEdit* txtAdd_PartFileNames_ = nullptr;
    QLabel* lblAdd_StartEndFileName_[2] = {};
    QLineEdit* txtAdd_StartEndFileName_[2] = {};
    QPushButton* cmdMakeJPegs_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
};

// The messages of the window.
inline constexpr const char* kWebloomLoadMessage =
    "This program will use the settings as chosen in the Web Builder menu in Varigram. Please check these if "
    "necessary.\r\n\r\nIf Varigram is open then it is recommended that you close it before using this "
    "program.\r\n\r\nIt could be much quicker to make the web pages if any existing linked Excel files are "
    "already open.";
inline constexpr const char* kNotAssociatedMessage =
    "The default program to open the Varigram '.vgc' files is not Varigram. Please contact Selvo Kelmor.";
inline constexpr const char* kNoFilesFoundMessage = "No files found in this or subfolders";

}  // namespace vg
