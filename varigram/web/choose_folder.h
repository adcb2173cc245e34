// The folder-choice dialog of the web folder commands and the multiple make: a prompt, the
// folder tree and the chosen folder's path.
#pragma once

#include <QDialog>
#include <QPersistentModelIndex>
#include <optional>
#include <string>

class QFileSystemModel;
class QLineEdit;
class QTreeView;

namespace vg {

class frmChooseFolder : public QDialog {
    Q_OBJECT
public:
    frmChooseFolder(const std::string& title, const std::string& prompt, const std::string& startFolder,
                    QWidget* parent = nullptr);

    // The folder chosen, once OK was accepted.
    const std::string& chosenFolder() const { return chosen_; }

private:
    // Opens the tree at the start folder and scrolls it into sight, while the tree follows it.
    void showStart();
    void folderSelected();
    void ok();

    QFileSystemModel* model_ = nullptr;
    QTreeView* dirFolders_ = nullptr;
    QLineEdit* txtFolder_ = nullptr;
    std::string chosen_;
    QPersistentModelIndex start_;
    bool followStart_ = true;    // until the user moves in the tree, scrolls it or types
    bool showingStart_ = false;  // the tree's moves are the dialog's own
};

// Shows the dialog modally, starting at the start folder (or the home folder when that does not
// exist); the folder chosen, or nothing when it was cancelled.
std::optional<std::string> ChooseFolder(QWidget* parent, const std::string& title, const std::string& prompt,
                                        const std::string& startFolder);

}  // namespace vg
