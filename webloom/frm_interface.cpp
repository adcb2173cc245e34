// Design places are twips. The drive list offers the roots of the mounted file systems, the
// folder list is the folder tree, and the file list shows the chart files of the chosen
// folder as the search finds them.
#include "webloom/frm_interface.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "platform/registry/settings_files.h"
#include "promptkit/logic/msgbox_flags.h"
#include "runtime/flag_scope.h"
#include "shared/messages/msg_input_boxes.h"
#include "shared/windows/design_layout.h"
#include "shared/windows/wrapped_check_box.h"
#include "webloom/frm_varigram_html.h"
#include "webloom/logic/chart_file_lists.h"
#include "webloom/logic/chart_file_run.h"
#include "webloom/logic/webloom_settings.h"

namespace vg {

namespace {

// Places of the controls (twips).
constexpr int kClientWidth = 11115, kClientHeight = 6390;
// Shared by build() and layOutClipboardSection(), so that the typed names cover the same area as
// the file list they replace.
constexpr int kListLeft = 120, kListWidth = 6735;
constexpr int kFileListTop = 3000, kFileListHeight = 2625;
constexpr int kStartEndHeight = 315;
constexpr int kGap = 60;

// A free function rather than a method, as the teller for failed settings writes uses it without a
// form.
int32_t showMessage(const std::string& prompt, int32_t buttons = 0) {
    return MessageRoutines(MessageRuleSet::WebloomUpdater).ShowMessage(prompt, buttons);
}

const char* const kInformationMessage =
    "When reading a Varigram file, the file itself is not updated. \r\n\r\n"
    "If there is an external data attachment linked to a chart then every time its Varigram file is read the "
    "chart would need updating every time, which can take a few seconds in some cases. \r\n\r\n"
    "To speed up additional access to such a Varigram file, it can be updated and saved here the first time it "
    "is read, with any additional data from its external data sources being included. In this way the newer "
    "data in the external source is only read once, until more is added.\r\n\r\n"
    "It is recommended to update and save the Varigram files if there are external data links, in order to "
    "save time.\r\n\r\n"
    "Note, as this is an automated process it is recommended to keep backups of the Varigram files and any "
    "other related files.";

}  // namespace

// Only makes the controls. The settings, the drives and the starting folder come with FormLoad(),
// which has to be called afterwards.
frmInterface::frmInterface(QWidget* parent) : QWidget(parent), associationPlaces(DefaultAssociationPlaces({})) {
    setObjectName(QStringLiteral("frmInterface"));
    setWindowTitle(QStringLiteral("Multiple Web Builder for Varigram"));
    build();
}

// Makes the controls, places those with a fixed position and connects them last. The box for typed
// names and the start and end texts get their places from layOutClipboardSection().
void frmInterface::build() {
    setFont(DesignFont());
    setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
    Label1_ = Named(new QLabel(QStringLiteral("Please select the folder and then the Varigram files for which you "
                                              "wish to produce Web Pages."),
                               this),
                    "Label1");
    Label1_->move(twipsToPixels(120), twipsToPixels(120));
    Label1_->adjustSize();

    Drive1_ = Named(new QComboBox(this), "Drive1");
    Drive1_->setGeometry(TwipsRect(kListLeft, 480, kListWidth, 315));
    folders_ = new QFileSystemModel(this);
    folders_->setFilter(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Drives);
    // The model reads folders in the background, so rows can still arrive long after a folder has
    // been chosen.
    folders_->setRootPath(QDir::rootPath());
    Dir1_ = Named(new QTreeView(this), "Dir1");
    Dir1_->setGeometry(TwipsRect(kListLeft, 840, kListWidth, 2115));
    Dir1_->setModel(folders_);
    Dir1_->setHeaderHidden(true);
    // Column 0 is the name; the model's other columns are hidden, which leaves a plain folder
    // tree.
    for (int column = 1; column < folders_->columnCount(); ++column) Dir1_->hideColumn(column);
    File1_ = Named(new QListWidget(this), "File1");
    File1_->setGeometry(TwipsRect(kListLeft, kFileListTop, kListWidth, kFileListHeight));

    chkUpdateAndSave_ =
        Named(new WrappedCheckBox(QStringLiteral("Update and &Save the Varigram files"), this), "chkUpdateAndSave");
    chkUpdateAndSave_->setGeometry(TwipsRect(6960, 480, 4095, 315));
    Command1_ = Named(new QPushButton(QStringLiteral("&Information ..."), this), "Command1");
    Command1_->setGeometry(TwipsRect(7200, 840, 1695, 315));
    chkSearchSubFolders_ = Named(
        new WrappedCheckBox(QStringLiteral("Search Sub&Folders Also (will make web pages for all found files)"), this),
        "chkSearchSubFolders");
    chkSearchSubFolders_->setGeometry(TwipsRect(6960, 1200, 4095, 615));
    // This box is not among the settings read by FormLoad() or written by closeEvent(), so it
    // starts ticked with each new form.
    chkSearchSubFolders_->setChecked(true);
    chkAddToClipboard_ = Named(
        new WrappedCheckBox(QStringLiteral("Add chart information to the clipboard. (To preserve a set order, the "
                                           "file names - or parts of file names - must be pasted into the text box "
                                           "provided.)"),
                            this),
        "chkAddToClipboard");
    chkAddToClipboard_->setGeometry(TwipsRect(6960, 1920, 4095, 840));
    chkOnlyAddToClipbaord_ =
        Named(new WrappedCheckBox(QStringLiteral("Only add to the clipboard; do not make web pages"), this),
              "chkOnlyAddToClipbaord");
    chkOnlyAddToClipbaord_->setGeometry(TwipsRect(7200, 2760, 3855, 240));
    QFont small = DesignFont();
    small.setPointSizeF(6.75);
    chkOnlyAddToClipbaord_->setFont(small);

    lblAdd_Sample_ = Named(new QLabel(QStringLiteral("Sample: "), this), "lblAdd_Sample");
    lblAdd_Sample_->setGeometry(TwipsRect(6960, kFileListTop, 4095, 1575));
    lblAdd_Sample_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblAdd_Sample_->setWordWrap(true);
    // Typed file names are shown as they are, even when they contain characters that look like
    // markup.
    lblAdd_Sample_->setTextFormat(Qt::PlainText);
    txtAdd_PartFileNames_ = Named(new QPlainTextEdit(this), "txtAdd_PartFileNames");
    static const char* const kStartEndNames[2][2] = {{"lblAdd_StartEndFileName(0)", "txtAdd_StartEndFileName(0)"},
                                                     {"lblAdd_StartEndFileName(1)", "txtAdd_StartEndFileName(1)"}};
    static const char* const kStartEndCaptions[2] = {"Start of file name:", "End of file name:"};
    for (int i = 0; i < 2; ++i) {
        lblAdd_StartEndFileName_[i] =
            Named(new QLabel(QString::fromLatin1(kStartEndCaptions[i]), this), kStartEndNames[i][0]);
        // The width found here is kept: layOutClipboardSection() starts each text box where its
        // label ends.
        lblAdd_StartEndFileName_[i]->adjustSize();
        txtAdd_StartEndFileName_[i] = Named(new QLineEdit(this), kStartEndNames[i][1]);
        connect(txtAdd_StartEndFileName_[i], &QLineEdit::textChanged, this, [this] { showSample(); });
    }
    connect(txtAdd_PartFileNames_, &QPlainTextEdit::textChanged, this, [this] { showSample(); });

    cmdMakeJPegs_ = Named(new QPushButton(QStringLiteral("&Make Web Pages"), this), "cmdMakeJPegs");
    cmdMakeJPegs_->setGeometry(TwipsRect(7080, 5760, 2175, 495));
    QFont bold = cmdMakeJPegs_->font();
    bold.setBold(true);
    cmdMakeJPegs_->setFont(bold);
    cmdClose_ = Named(new QPushButton(QStringLiteral("Close"), this), "cmdClose");
    cmdClose_->setGeometry(TwipsRect(9840, 5760, 1215, 495));

    // The folder list fills as its folders are read and sorted: the chosen folder is kept in view
    // meanwhile, until the user works in the list.
    const auto keepInView = [this] {
        // The zero timer puts the scrolling off until the event loop runs again, when the view has
        // taken in the change that the model is just announcing.
        if (keepChosenInView_) QTimer::singleShot(0, this, [this] { Dir1_->scrollTo(Dir1_->currentIndex()); });
    };
    connect(folders_, &QFileSystemModel::directoryLoaded, this, keepInView);
    connect(folders_, &QFileSystemModel::rowsInserted, this, keepInView);
    connect(folders_, &QFileSystemModel::layoutChanged, this, keepInView);
    // Mouse presses and the wheel reach the viewport or the scroll bar, and keys reach the tree
    // itself, so all three are watched.
    Dir1_->viewport()->installEventFilter(this);
    Dir1_->verticalScrollBar()->installEventFilter(this);
    Dir1_->installEventFilter(this);
    // activated comes only from the user's choice, not from setCurrentIndex(), so GoToFolder() can
    // set the drive without calling itself again through driveChanged().
    connect(Drive1_, &QComboBox::activated, this, [this] { driveChanged(); });
    // setModel() gives the view a new selection model, so this connection has to come after it.
    connect(Dir1_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { folderChosen(folders_->filePath(current)); });
    connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // clicked is not sent by setChecked(), which is why FormLoad() calls the layout itself after
    // it has set the box.
    connect(chkAddToClipboard_, &QCheckBox::clicked, this, [this] { layOutClipboardSection(); });
    connect(cmdMakeJPegs_, &QPushButton::clicked, this, [this] { cmdMakeJPegs_Click(); });
    connect(cmdClose_, &QPushButton::clicked, this, [this] { close(); });
}

// Fills the form from the settings and moves to the starting folder. The order matters: the check
// boxes are set before the layout that depends on them, and the drive list is filled before
// GoToFolder() looks for a drive in it.
void frmInterface::FormLoad() {
    {
        // Held for this block only, so the flag is released before the message at the end opens.
        const FlagScope loading(loading_);
        const WebloomSettings settings = LoadWebloomSettings();
        chkUpdateAndSave_->setChecked(settings.updateAndSave);
        chkAddToClipboard_->setChecked(settings.addToClipboard);
        chkOnlyAddToClipbaord_->setChecked(settings.onlyAddToClipboard);
        // The tick is taken away as well as the box, so that the layout below chooses the file
        // list and not the typed names.
        if (!settings.clipboardEnabled) {
            chkAddToClipboard_->setChecked(false);
            chkAddToClipboard_->hide();
        }
        layOutClipboardSection();
        fillDriveList();
        // The saved folder may have been removed or unmounted since; the working folder is used
        // then, as it is when no folder was saved.
        const std::string start = !settings.path.empty() && QDir(QString::fromStdString(settings.path)).exists()
                                      ? settings.path
                                      : QDir::currentPath().toStdString();
        GoToFolder(start);
        const QRect screen = QApplication::primaryScreen()->availableGeometry();
        // rect() starts at 0, 0, so its centre is the offset to take off: a centre of 499, 399 on
        // the screen and 199, 99 in the form places it at 300, 300.
        move(screen.center() - rect().center());
    }
    showMessage(kWebloomLoadMessage);
}

void frmInterface::fillDriveList() {
    Drive1_->clear();
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) roots << volume.rootPath();
    // Several volumes can be mounted on the same root, which should be offered once.
    roots.removeDuplicates();
    std::sort(roots.begin(), roots.end());
    Drive1_->addItems(roots);
}

// The drive of a folder: the deepest mounted root that holds it.
void frmInterface::GoToFolder(const std::string& folder) {
    // Cleaning removes a trailing slash and any ".." parts, so that the comparison with the roots
    // below works on plain text.
    const QString path = QDir::cleanPath(QString::fromStdString(folder));
    int best = -1;
    for (int i = 0; i < Drive1_->count(); ++i) {
        const QString root = Drive1_->itemText(i);
        // The slash keeps a root from matching half a name: "/mnt/data" holds "/mnt/data/x" but
        // not "/mnt/database". The root "/" already ends in one.
        const bool holds =
            path == root || path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
        // The longest root wins: for "/mnt/data/x" both "/" and "/mnt/data" hold the folder, and
        // "/mnt/data" is taken.
        if (holds && (best < 0 || root.size() > Drive1_->itemText(best).size())) best = i;
    }
    // Without a matching root the drive list stays as it was, and the folder is still opened.
    if (best >= 0) Drive1_->setCurrentIndex(best);
    const QModelIndex index = folders_->index(path);
    // Set before the index changes, so that rows loaded from now on bring the folder back into
    // view.
    keepChosenInView_ = true;
    Dir1_->setCurrentIndex(index);
    Dir1_->scrollTo(index);
    // Called directly too, because the tree sends no currentChanged when the index is already
    // current, and the file list must still follow the folder.
    folderChosen(path);
}

bool frmInterface::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The first press, wheel turn or key in the tree ends the automatic scrolling until the next
    // GoToFolder(). The event itself is passed on unchanged.
    if (type == QEvent::MouseButtonPress || type == QEvent::Wheel || type == QEvent::KeyPress)
        keepChosenInView_ = false;
    return QWidget::eventFilter(watched, event);
}

void frmInterface::driveChanged() { GoToFolder(Drive1_->currentText().toStdString()); }

void frmInterface::folderChosen(const QString& folder) {
    // An index that is not valid has an empty path; the folder chosen before is then kept.
    if (folder.isEmpty()) return;
    // This is the folder that the file list, the sample and the search work on, and that
    // closeEvent() saves.
    folder_ = folder.toStdString();
    fillFileList();
    showSample();
}

// The list is for show: cmdMakeJPegs_Click() searches again and does not read it.
void frmInterface::fillFileList() {
    File1_->clear();
    for (const std::string& file : MatchingFilesOf(folder_, kChartFilePatterns))
        File1_->addItem(QString::fromStdString(file.substr(file.find_last_of('/') + 1)));
}

// In clipboard mode the typed names take the file list's place, with the start and end texts
// below them.
void frmInterface::layOutClipboardSection() {
    // Runs at loading and on each click of the box, and shows one of two sets of controls in the
    // same area.
    const bool clipboard = chkAddToClipboard_->isChecked();
    if (clipboard) {
        File1_->hide();
        // The height is 2625 - 315 - 60 = 2250 twips, so the box ends at 5250 and the row of start
        // and end texts begins 60 below it, at 5310.
        txtAdd_PartFileNames_->setGeometry(
            TwipsRect(kListLeft, kFileListTop, kListWidth, kFileListHeight - kStartEndHeight - kGap));
        lblAdd_Sample_->move(lblAdd_Sample_->x(), twipsToPixels(kFileListTop));
        const int top = twipsToPixels(kFileListTop + kFileListHeight - kStartEndHeight);
        const int height = twipsToPixels(kStartEndHeight);
        const int left = twipsToPixels(kListLeft);
        // The row is split in two halves, the start text left of the middle and the end text right
        // of it, each a gap away from it.
        const int middle = twipsToPixels(kListLeft + kListWidth / 2);
        const int right = twipsToPixels(kListLeft + kListWidth);
        const int gap = twipsToPixels(kGap);
        QLabel* startLabel = lblAdd_StartEndFileName_[0];
        QLabel* endLabel = lblAdd_StartEndFileName_[1];
        startLabel->setGeometry(left, top, startLabel->width(), height);
        // right() of a QRect is its last pixel, x + width - 1, so 1 is added to reach the first
        // free one.
        const int startBox = startLabel->geometry().right() + 1 + gap;
        txtAdd_StartEndFileName_[0]->setGeometry(startBox, top, middle - gap - startBox, height);
        endLabel->setGeometry(middle + gap, top, endLabel->width(), height);
        const int endBox = endLabel->geometry().right() + 1 + gap;
        txtAdd_StartEndFileName_[1]->setGeometry(endBox, top, right - endBox, height);
        for (QWidget* w :
             {static_cast<QWidget*>(txtAdd_PartFileNames_), static_cast<QWidget*>(lblAdd_Sample_),
              static_cast<QWidget*>(startLabel), static_cast<QWidget*>(endLabel),
              static_cast<QWidget*>(txtAdd_StartEndFileName_[0]), static_cast<QWidget*>(txtAdd_StartEndFileName_[1])})
            w->show();
        lblAdd_Sample_->clear();
        if (chkSearchSubFolders_->isChecked()) {
            chkSearchSubFolders_->setChecked(false);
            // The message is for a user who has just ticked the box; while the form is not
            // visible, the change is made without it.
            if (isVisible())
                showMessage("Only the selected path can be used for adding to the clipboard.",
                            promptkit::vbExclamation);
        }
        chkSearchSubFolders_->setEnabled(false);
        chkOnlyAddToClipbaord_->show();
    } else {
        File1_->show();
        for (QWidget* w :
             {static_cast<QWidget*>(txtAdd_PartFileNames_), static_cast<QWidget*>(lblAdd_Sample_),
              static_cast<QWidget*>(lblAdd_StartEndFileName_[0]), static_cast<QWidget*>(lblAdd_StartEndFileName_[1]),
              static_cast<QWidget*>(txtAdd_StartEndFileName_[0]), static_cast<QWidget*>(txtAdd_StartEndFileName_[1])})
            w->hide();
        lblAdd_Sample_->clear();
        chkSearchSubFolders_->setEnabled(true);
        chkOnlyAddToClipbaord_->hide();
    }
}

void frmInterface::showSample() {
    // folderChosen() calls this in both modes, but the sample belongs to clipboard mode alone.
    if (!chkAddToClipboard_->isChecked()) return;
    lblAdd_Sample_->setText(QString::fromStdString(SampleText(
        folder_, txtAdd_StartEndFileName_[0]->text().toStdString(), txtAdd_StartEndFileName_[1]->text().toStdString(),
        txtAdd_PartFileNames_->toPlainText().toStdString())));
}

void frmInterface::Command1_Click() { showMessage(kInformationMessage, promptkit::vbInformation); }

// Finds the program for the chart files, gathers the files and runs the dialog that makes the
// pages. A missing association ends it before the button or the cursor has been changed.
void frmInterface::cmdMakeJPegs_Click() {
    // The program of the entry that opens the chart-file type, whichever program that is.
    const AssociationCheck found = CheckFileAssociation(kChartExtension, associationPlaces);
    // This message does not end the run by itself; the test below decides on the program and the
    // code.
    if (found.unreadable) showMessage("Unable to check SPC file association.");
    // The run goes on only with a program name and a code of -1 or 2.
    if (found.program.empty() || (found.code != -1 && found.code != 2)) {
        showMessage(kNotAssociatedMessage, promptkit::vbExclamation);
        return;
    }
    // The button stays disabled until the end, so that a second run cannot be started from it
    // meanwhile.
    cmdMakeJPegs_->setEnabled(false);
    cmdMakeJPegs_->setText(QStringLiteral("Searching for files ..."));
    // Override cursors are stacked, so each one set needs its restoreOverrideCursor(); both
    // branches below reach the one at the end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool clipboard = chkAddToClipboard_->isChecked();
    // Clipboard mode builds the list from the typed names and the start and end texts; otherwise
    // the folder is searched, with its subfolders if ticked.
    const std::vector<std::string> files =
        clipboard ? TypedChartFiles(folder_, txtAdd_StartEndFileName_[0]->text().toStdString(),
                                    txtAdd_StartEndFileName_[1]->text().toStdString(),
                                    txtAdd_PartFileNames_->toPlainText().toStdString())
                  : SearchThisAndSubFolders(folder_, kChartFilePatterns, chkSearchSubFolders_->isChecked(), false);
    if (files.empty()) {
        showMessage(kNoFilesFoundMessage);
    } else {
        // The dialog lives for this block only. Its fields are filled before Load(), and exec()
        // returns when it is closed.
        frmVarigramHTML run(this);
        run.strVarigramFiles = files;
        run.strProgram = found.program;
        run.blnUpdateAndSaveVarigramFiles = chkUpdateAndSave_->isChecked();
        run.blnAddToClipboard = clipboard;
        // The second box keeps its tick while hidden, so it counts only together with clipboard
        // mode.
        run.blnOnlyAddToClipboard = clipboard && chkOnlyAddToClipbaord_->isChecked();
        run.services = runServices;
        run.Load();
        cmdMakeJPegs_->setText(QStringLiteral("Making Web Pages ..."));
        run.exec();
    }
    cmdMakeJPegs_->setText(QStringLiteral("&Make Web Pages"));
    cmdMakeJPegs_->setEnabled(true);
    QApplication::restoreOverrideCursor();
}

void InstallWebloomSettingsWriteTeller() {
    // The function captures no form, so it stays usable before one is made and after it is gone.
    SetSettingsWriteFailureTeller([](const std::string& message) { showMessage(message, promptkit::vbExclamation); });
}

// The Close button ends up here as well, through close(). The settings are taken from the controls
// and saved before the event goes on to QWidget.
void frmInterface::closeEvent(QCloseEvent* event) {
    WebloomSettings settings;
    settings.updateAndSave = chkUpdateAndSave_->isChecked();
    settings.addToClipboard = chkAddToClipboard_->isChecked();
    settings.onlyAddToClipboard = chkOnlyAddToClipbaord_->isChecked();
    settings.path = folder_;
    SaveWebloomSettings(settings);
    QWidget::closeEvent(event);
}

}  // namespace vg
