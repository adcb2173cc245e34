#include "varigram/web/choose_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTreeView>
#include <QVBoxLayout>

#include "runtime/flag_scope.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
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
    start_ = model_->index(start);
    txtFolder_->setText(start);
    showStart();
    // The folders are listed after the dialog shows, and every folder listed or sorted above the
    // start moves it: the tree keeps it open and in sight until the user moves in the tree,
    // scrolls it or types a folder.
    connect(model_, &QFileSystemModel::rowsInserted, this, &frmChooseFolder::showStart);
    connect(model_, &QFileSystemModel::layoutChanged, this, &frmChooseFolder::showStart);
    connect(model_, &QFileSystemModel::directoryLoaded, this, &frmChooseFolder::showStart);
    connect(dirFolders_->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { followStart_ = false; });
    connect(txtFolder_, &QLineEdit::textEdited, this, [this] { followStart_ = false; });
    SetFormIcon(this);
}

void frmChooseFolder::showStart() {
    if (!followStart_ || !start_.isValid()) return;
    const QModelIndex at = start_;
    const FlagScope showingStart(showingStart_);
    for (QModelIndex above = at.parent(); above.isValid(); above = above.parent()) dirFolders_->expand(above);
    dirFolders_->expand(at);
    if (dirFolders_->currentIndex() != at) dirFolders_->setCurrentIndex(at);
    dirFolders_->scrollTo(at, QAbstractItemView::PositionAtCenter);
}

void frmChooseFolder::folderSelected() {
    if (!showingStart_) followStart_ = false;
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
