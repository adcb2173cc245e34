#include "varigram/web/choose_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

#include "varigram/chartdialogs/dialog_support.h"
#include "varigram/chartdialogs/widget_names.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

QString existingStart(const std::string& startFolder) {
    const QFileInfo start(qs(startFolder));
    return start.isDir() ? start.absoluteFilePath() : QDir::homePath();
}

}  // namespace

frmChooseFolder::frmChooseFolder(const std::string& title, const std::string& prompt, const std::string& startFolder,
                                 QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmChooseFolder"));
    setWindowTitle(qs(title));
    auto* top = new QVBoxLayout(this);
    auto* lblPrompt = named(new QLabel(qs(prompt)), "lblPrompt");
    lblPrompt->setWordWrap(true);
    top->addWidget(lblPrompt);

    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(QDir::rootPath());
    dirFolders_ = named(new QTreeView, "dirFolders");
    dirFolders_->setModel(model_);
    for (int column = 1; column < model_->columnCount(); ++column) dirFolders_->hideColumn(column);
    dirFolders_->header()->hide();
    top->addWidget(dirFolders_, 1);

    txtFolder_ = named(new QLineEdit, "txtFolder");
    top->addWidget(txtFolder_);
    AddOkCancelRow(this, top, "cmdOK", "cmdCancel", [this] { ok(); });
    resize(460, 420);

    connect(dirFolders_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &frmChooseFolder::folderSelected);

    const QString start = existingStart(startFolder);
    const QModelIndex at = model_->index(start);
    dirFolders_->setCurrentIndex(at);
    dirFolders_->expand(at);
    dirFolders_->scrollTo(at);
    txtFolder_->setText(start);
    SetFormIcon(this);
}

void frmChooseFolder::folderSelected() {
    const QModelIndex at = dirFolders_->currentIndex();
    if (at.isValid()) txtFolder_->setText(model_->filePath(at));
}

// The typed or selected path must name a folder that exists.
void frmChooseFolder::ok() {
    const QFileInfo folder(txtFolder_->text().trimmed());
    if (!folder.isDir()) {
        ShowMessageBox("The folder " + ss(txtFolder_->text()) + " does not exist. Please choose a folder.",
                       kBoxExclamation);
        return;
    }
    chosen_ = ss(folder.absoluteFilePath());
    accept();
}

std::optional<std::string> ChooseFolder(QWidget* parent, const std::string& title, const std::string& prompt,
                                        const std::string& startFolder) {
    frmChooseFolder dialog(title, prompt, startFolder, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.chosenFolder();
}

}  // namespace vg
