// The File menu of the main window: its items, what it shows each time it opens, the recent
// files at its foot, and the file dialogs the commands ask for.
#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QStatusBar>

#include "platform/shell/temp_files.h"
#include "runtime/seams.h"
#include "shared/widgets/file_dialog_filters.h"
#include "varigram/customise/customise_dialog.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/externaldata/attach_data.h"
#include "varigram/externaldatawindows/external_data_windows.h"
#include "varigram/files/recent_files.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/mainwindow/frminput_files.h"
#include "varigram/mainwindow/logic/close_event.h"
#include "varigram/mainwindow/logic/file_menu_items.h"
#include "varigram/mainwindow/logic/open_files.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/multimake/frm_multi_make.h"
#include "varigram/options/program_options.h"
#include "varigram/web/web_output.h"

namespace vg {

FrmInputFiles::FrmInputFiles(FrmInput& window, ProgramOptions& options)
    : QObject(&window), window_(window), options_(options), commands_(*this, options) {
    setObjectName(QStringLiteral("frminputFiles"));
    // Every change of the recent-files list shows in the menu at once.
    setRecentFilesMenuUpdater([this] { UpdateRecentFilesMenu(); });
    InstallExternalDataWindows([this] { window_.ShowChartInfo(false); });
}

FrmInputFiles::~FrmInputFiles() {
    RemoveExternalDataWindows();
    setRecentFilesMenuUpdater({});
}

QAction* FrmInputFiles::addItem(int index, const QString& caption, bool built) {
    QAction* item = caption.isEmpty() ? menu_->addSeparator() : menu_->addAction(caption);
    item->setObjectName(QStringLiteral("mnufileitem_%1").arg(index));
    item->setEnabled(built || caption.isEmpty());
    if (!caption.isEmpty() && built) connect(item, &QAction::triggered, this, [this, index] { Click(index); });
    items_[index] = item;
    return item;
}

void FrmInputFiles::buildMenu(QMenu* mnuFile) {
    menu_ = mnuFile;
    addItem(file_item::kNew, tr("&New"), true);
    addItem(file_item::kOpen, tr("&Open ..."), true)->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    addItem(file_item::kOpenAndClose, tr("Op&en && Close ..."), true);
    addItem(file_item::kClose, tr("&Close"), true)->setShortcut(QKeySequence(QStringLiteral("Ctrl+F4")));
    addItem(file_item::kCloseAll, tr("Close A&ll"), true);
    addItem(5, QString(), false);
    addItem(file_item::kSave, tr("&Save"), true)->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    addItem(file_item::kSaveAs, tr("Save &As ..."), true);
    addItem(file_item::kSaveAll, tr("Sa&ve All"), true);
    addItem(9, QString(), false);
    // Making charts from external data comes with its own part of the program.
    connect(addItem(file_item::kAttach, tr("A&ttach External Data ..."), false), &QAction::triggered, this,
            [this] { runAttachmentCommand(AttachData); });
    items_[file_item::kAttach]->setEnabled(true);
    QMenu* attach = menu_->addMenu(tr("External Data Attac&hment"));
    attach->setObjectName(QStringLiteral("mnuAttach"));
    attach->menuAction()->setObjectName(QStringLiteral("mnufileitem_11"));
    items_[11] = attach->menuAction();
    const char* const names[] = {"mnuAttachUpdate",         "mnuAttachUnattach",  "mnuAttachUpdateAll",
                                 "mnuAttachChangeSettings", "mnuAttachDrillDown", "mnuAttachCustomise"};
    const QString captions[] = {tr("&Update Now"),
                                tr("Una&ttach"),
                                tr("Update &All from First"),
                                tr("&Change Settings ..."),
                                tr("Create &Drill Down ..."),
                                tr("Cu&stomise ...")};
    for (int i = 0; i < 6; ++i) {
        if (i == 4 || i == 5) attach->addSeparator();
        attachItems_[i] = attach->addAction(captions[i]);
        attachItems_[i]->setObjectName(QLatin1String(names[i]));
        attachItems_[i]->setEnabled(false);
    }
    attachItems_[4]->setEnabled(true);
    attachItems_[5]->setEnabled(true);
    connect(attachItems_[0], &QAction::triggered, &window_, &FrmInput::UpdateNow);
    connect(attachItems_[1], &QAction::triggered, this, [this] { runAttachmentCommand(UnattachCommand); });
    connect(attachItems_[2], &QAction::triggered, &window_, &FrmInput::UpdateAllFromFirst);
    connect(attachItems_[3], &QAction::triggered, this,
            [this] { runAttachmentCommand(ChangeAttachmentSettingsCommand); });
    connect(attachItems_[4], &QAction::triggered, this, [this] { runAttachmentCommand(CreateDrillDownCommand); });
    connect(attachItems_[5], &QAction::triggered, this, [this] {
        ShowCustomiseDialog(&window_, kPageDataAccess, [this] { window_.ArrangePanels(); });
        window_.ShowChartInfo(false);
    });
    QAction* makeMultiple =
        addItem(file_item::kMakeMultiple, tr("Ma&ke Multiple Charts from External Data ..."), false);
    makeMultiple->setEnabled(true);
    connect(makeMultiple, &QAction::triggered, this, [this] {
        MakeMultipleChartsFromAttachment(&window_);
        // The run made its charts in a slot of its own and put the chart shown back: the window
        // shows that chart again, not the last one made.
        window_.Setup(false);
        window_.ShowChartInfo(false);
    });
    addItem(13, QString(), false);
    connect(addItem(file_item::kPrintSetup, tr("Print Set&up ..."), false), &QAction::triggered, &window_,
            &FrmInput::PrintSetup);
    connect(addItem(file_item::kPrintGraph, tr("&Print Graph ..."), false), &QAction::triggered, &window_,
            &FrmInput::cmdPrintClick);
    items_[file_item::kPrintSetup]->setEnabled(true);
    items_[file_item::kPrintGraph]->setEnabled(true);
    connect(addItem(file_item::kPrintData, tr("Print &Data ..."), false), &QAction::triggered, &window_,
            &FrmInput::PrintData);
    items_[file_item::kPrintData]->setEnabled(true);
    connect(addItem(file_item::kPrintMultiple, tr("Print &Multiple ..."), false), &QAction::triggered, &window_,
            &FrmInput::PrintMultiple);
    items_[file_item::kPrintMultiple]->setEnabled(true);
    addItem(18, QString(), false);
    for (int i = file_item::kRecentFirst; i <= file_item::kRecentLast; ++i)
        addItem(i, QStringLiteral("&%1").arg(i - file_item::kRecentFirst + 1), true)->setVisible(false);
    addItem(file_item::kRecentSeparator, QString(), false)->setVisible(false);
    addItem(file_item::kExit, tr("E&xit"), true);
    connect(menu_, &QMenu::aboutToShow, this, [this] { mnuFileClick(); });
}

// mnuFile_Click: the link's state in the attachment items' captions, the attach item's caption.
void FrmInputFiles::mnuFileClick() {
    StampLastActivity();
    const FileMenuItems state = FileMenuItemsFor(workingChart());
    if (state.updateCaption) attachItems_[0]->setText(qs(*state.updateCaption));
    for (int i = 0; i < 4; ++i) attachItems_[i]->setEnabled(state.attachmentItemsEnabled);
    attachItems_[4]->setEnabled(state.drillDownEnabled);
    items_[file_item::kAttach]->setText(qs(state.attachCaption));
}

void FrmInputFiles::runAttachmentCommand(void (*command)()) {
    StampLastActivity();
    command();
    window_.ShowChartInfo(false);
    SetNotBusy();
}

void FrmInputFiles::UpdateRecentFilesMenu() {
    if (menu_ == nullptr) return;
    const std::vector<std::string> captions = RecentFilesMenuCaptions(RecentFiles(), GetMyDocumentsFolder());
    for (int i = 0; i < RecentFileList::kCount; ++i) {
        QAction* item = items_[file_item::kRecentFirst + i];
        const bool shown = i < int(captions.size());
        if (shown) item->setText(qs(captions[std::size_t(i)]));
        item->setVisible(shown);
    }
    items_[file_item::kRecentSeparator]->setVisible(!captions.empty());
}

void FrmInputFiles::OpenChartFileByName(const std::string& fileName) {
    StampLastActivity();
    vg::OpenChartFileByName(fileName, true);
}

bool FrmInputFiles::closeAllCharts() { return commands_.ApplyToAllCharts(true); }

// ---- The commands' requests ------------------------------------------------------------

namespace {

// CMDialog1 as the command asks for it.
void setUp(QFileDialog& dialog, const FileDialogRequest& r) {
    dialog.setObjectName(QStringLiteral("CMDialog1"));
    dialog.setWindowTitle(qs(r.title));
    dialog.setDirectory(qs(r.folder));
    dialog.setNameFilters(DialogNameFilters(r.filter));
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setDefaultSuffix(qs(r.defaultExtension));
    if (!r.fileName.empty()) dialog.selectFile(qs(r.fileName));
}

std::vector<std::string> chosenFiles(QFileDialog& dialog) {
    std::vector<std::string> files;
    if (dialog.exec() != QDialog::Accepted) return files;
    for (const QString& f : dialog.selectedFiles()) files.push_back(f.toStdString());
    return files;
}

}  // namespace

std::optional<std::string> FrmInputFiles::ChooseChartToOpen(const FileDialogRequest& request) {
    QFileDialog dialog(&window_);
    setUp(dialog, request);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const std::vector<std::string> files = chosenFiles(dialog);
    if (files.empty()) return std::nullopt;
    return files.front();
}

std::vector<std::string> FrmInputFiles::ChooseChartsToOpen(const FileDialogRequest& request) {
    QFileDialog dialog(&window_);
    setUp(dialog, request);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    return chosenFiles(dialog);
}

std::optional<std::string> FrmInputFiles::ChooseSaveAsName(const FileDialogRequest& request) {
    QFileDialog dialog(&window_);
    setUp(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const std::vector<std::string> files = chosenFiles(dialog);
    if (files.empty()) return std::nullopt;
    return files.front();
}

void FrmInputFiles::ShowChartInfo() { window_.ShowChartInfo(false); }

void FrmInputFiles::SortCharts() { window_.sortcharts(); }

CloseEventServices DesktopCloseEventServices() {
    CloseEventServices services;
    services.makeWebPages = [] { MakeWebPageOnClose(); };
    return services;
}

namespace {
const BuiltServices<CloseEventServices> desktopCloseEventServices(DesktopCloseEventServices);
}  // namespace

void FrmInputFiles::RunCloseEvent(bool dataChanged) { CloseEvent(dataChanged, options_, DesktopCloseEventServices()); }

void FrmInputFiles::UnloadMainWindow() { window_.Exit(); }

// ---- The main window's one open by name -------------------------------------------------

void FrmInput::OpenChartFileByName(const std::string& fileName) { files_->OpenChartFileByName(fileName); }

}  // namespace vg
