/*
 * Lets the user lay charts out on numbered pages of a grid, then previews or prints all of those
 * pages as one job. A drag carries a short text tag whose first letter tells its source. startDrag
 * packs the tag, eventFilter receives it on the grid or the bin, and dropOnGrid or dropOnBin
 * changes the cell's text in the page store. The window itself keeps little more than the current
 * page number, so the methods that change a page store their change first and then call ShowPage,
 * which reads everything back. Code that fills controls does so under blnSettingUp_, which keeps
 * most of their change handlers quiet.
 */
#include "varigram/printing/frm_multi_print.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <cmath>

#include "controls/pressbox/copies_collate.h"
#include "controls/pressbox/picture_toggles.h"
#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "promptkit/procs.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/flag_scope.h"
#include "runtime/seams.h"
#include "shared/windows/escape_button.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/options/program_state.h"
#include "varigram/ports/window_ports.h"
#include "varigram/printing/frm_multi_slave.h"
#include "varigram/printing/frmcanprint.h"
#include "varigram/printing/logic/multiple_pages_file.h"
#include "varigram/printing/logic/page_store.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/stats/chart_types.h"

namespace vg {

using pressbox::CopiesCollate;
using pressbox::DisplayBW;
using pressbox::DisplayOrientation;
using pressbox::PictureToggle;

namespace {

// The private format that marks a drag as one of this window's own; eventFilter leaves drags
// without it to the widget under the mouse.
constexpr const char* kTagMime = "application/x-varigram-print-tag";

// The data of a grid cell that tells whether the page's cell holds a chart.
constexpr int kOccupiedRole = Qt::UserRole + 1;

// The small chart drawing that an occupied cell shows.
QPixmap cellPicture(QSize size) {
    // A picture of at least 8 by 8 pixels is made even for a tiny or empty size, because QPainter
    // cannot paint on a null pixmap.
    QPixmap picture(size.expandedTo(QSize(8, 8)));
    picture.fill(Qt::white);
    QPainter p(&picture);
    const int w = picture.width(), h = picture.height();
    p.setPen(QPen(QColor(0, 0, 160), 1));
    p.drawRect(2, 2, w - 5, h - 5);
    p.setPen(QPen(Qt::red, 1, Qt::DashLine));
    p.drawLine(6, h / 4, w - 6, h / 4);
    p.drawLine(6, 3 * h / 4, w - 6, 3 * h / 4);
    p.setPen(QPen(Qt::black, 2));
    QPolygon line;
    // Eight points run from x = 6 to x = w - 6. The factor (i * 5) % 3 - 1 goes -1, 1, 0 and
    // repeats, so with h = 60 the heights are 20, 40, 30, 20 and so on, a zigzag about the middle
    // line.
    for (int i = 0; i < 8; ++i) line << QPoint(6 + i * (w - 12) / 7, h / 2 + ((i * 5) % 3 - 1) * h / 6);
    p.drawPolyline(line);
    return picture;
}

Integer rounded(double value) { return CInt(value); }

// The program's current folder, where its file dialogs start; the process's own when it has none.
QString currentFolder() {
    const std::string& folder = appState().options.CurrentFileDialogFolder;
    return folder.empty() ? QDir::currentPath() : QDir::cleanPath(qs(folder));
}

// The multiple-pages file chosen in the save or open dialog (the hook's when one is set), which
// starts in the program's current folder; empty when none was chosen.
QString pagesFile(QWidget* parent, const std::function<QString()>& hook, bool save) {
    // The hook is asked before the unattended test, so it can still supply a file name when no
    // dialog may open.
    if (hook) return hook();
    // An empty name is what a cancelled dialog gives too, and both callers then stop without
    // touching the pages.
    if (promptkit::unattended()) return {};
    const QString filter = QStringLiteral("Varigram Multiple Pages (*.VMP *.vmp);;All Files (*)");
    return save ? QFileDialog::getSaveFileName(parent, QStringLiteral("Save Pages"), currentFolder(), filter)
                : QFileDialog::getOpenFileName(parent, QStringLiteral("Open Pages"), currentFolder(), filter);
}

}  // namespace

std::vector<OpenChartListEntry> ChartListEntries(const std::vector<OpenChartTab>& tabs) {
    std::vector<OpenChartListEntry> entries;
    const ChartSlotArray& slots = ChartSlots();
    for (const OpenChartTab& tab : tabs) {
        // A tab whose slot holds no chart gets no line in the list.
        if (!slots.contains(tab.slot)) continue;
        const clsVGFile& chart = slots(tab.slot);
        // A chart with NumParts of 0 still gets one entry, without the "Part" prefix.
        for (Integer k = 0; k < std::max<Integer>(chart.NumParts, 1); ++k) {
            const std::string prefix = chart.NumParts > 1 ? "Part " + std::to_string(k + 1) + " " : std::string();
            // The slot, the lower-part mark and the partition are packed into one number that
            // chartListTag takes apart again: slot 3 with k = 2 gives 302, and its lower chart
            // gives 312.
            entries.push_back({prefix + tab.caption, Integer(tab.slot * 100 + k)});
            if (!HasLowerChart(chart.CType)) continue;
            // The listed chart's own setting names its lower part.
            const std::string suffix = chart.CType == chart_type::kSingleMeasurements ? " (Ranges)"
                                       : chart.SubGpSd != 0                           ? " (S.D.)"
                                                                                      : " (Range)";
            entries.push_back({prefix + tab.caption + suffix, Integer(tab.slot * 100 + 10 + k)});
        }
    }
    return entries;
}

namespace {
Hook<FrmMultiPrint::DragRunner> dragRunner("FrmMultiPrint::SetDragRunner");
}  // namespace

// While a runner is installed, startDrag hands it the source widget and the drag data and starts
// no real drag.
FrmMultiPrint::DragRunner FrmMultiPrint::SetDragRunner(DragRunner runner) {
    return dragRunner.install(std::move(runner));
}

// The controls must exist before loadWindow, which fills them and draws the first page.
FrmMultiPrint::FrmMultiPrint(std::vector<OpenChartTab> tabs, QWidget* parent)
    : QDialog(parent), tabs_(std::move(tabs)) {
    setObjectName(QStringLiteral("frmMultiPrint"));
    setWindowTitle(QStringLiteral("Multiple Print"));
    buildControls();
    loadWindow();
}

FrmMultiPrint::~FrmMultiPrint() = default;

// Builds the controls and joins them to the click methods, but puts no settings into them. The
// handlers connected here also fire when code changes a control, which is why several of them test
// blnSettingUp_.
void FrmMultiPrint::buildControls() {
    auto* layout = new QGridLayout(this);
    auto* menus = named(new QMenuBar(this), "mnuBar");
    QMenu* page = menus->addMenu(QStringLiteral("P&age"));
    auto action = [&](const char* caption, const char* name, auto handler) {
        QAction* a = page->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, handler);
    };
    action("&Open Page(s) ...", "mnuOpenPages", [this] { mnuOpenPagesClick(); });
    page->addSeparator();
    action("&Save Page(s) ...", "mnuSavePage", [this] { mnuSavePageClick(); });
    page->addSeparator();
    action("&Delete Page", "mnuDeletePage", [this] { mnuDeletePageClick(); });
    action("De&lete All Pages", "mnuDeleteAllPages", [this] { mnuDeleteAllPagesClick(); });
    page->addSeparator();
    action("&Print Pages", "mnuPrint", [this] { cmdPrintClick(); });
    page->addSeparator();
    action("E&xit", "mnuExit", [this] { close(); });
    layout->setMenuBar(menus);

    auto* Label1 = named(
        new QLabel(
            QStringLiteral("To print a chart, either drag one in memory, or one in a file, to the grid. The number "
                           "of rows and columns per page can be altered as shown, as also can the number of pages. "
                           "To remove a chart from the page, drag it to the bin at the side. (Note that no files "
                           "will be deleted.)"),
            this),
        "Label1");
    Label1->setWordWrap(true);
    layout->addWidget(Label1, 0, 0, 1, 3);

    // The page and its grid.
    auto* pageColumn = new QVBoxLayout;
    lblPage_ = named(new QLabel(this), "lblPage");
    pageColumn->addWidget(lblPage_);
    fgPage_ = named(new QTableWidget(this), "fgPage");
    fgPage_->horizontalHeader()->hide();
    fgPage_->verticalHeader()->hide();
    fgPage_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fgPage_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fgPage_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fgPage_->setMinimumSize(360, 300);
    // Without tracking, Qt reports mouse moves only while a button is held, and the chart name
    // under the grid has to follow a free mouse.
    fgPage_->setMouseTracking(true);
    // Drops on an item view arrive at its viewport, which is also the object that eventFilter
    // watches.
    fgPage_->viewport()->setAcceptDrops(true);
    pageColumn->addWidget(fgPage_, 1);
    lblName_ = named(new QLabel(this), "lblName");
    pageColumn->addWidget(lblName_);
    auto* rc = new QHBoxLayout;
    const char* const rcCaptions[] = {"Rows:", "Cols:"};
    const char* const upDownNames[] = {"updRows", "updCols"};
    for (int i = 0; i < 2; ++i) {
        rc->addWidget(named(new QLabel(QString::fromLatin1(rcCaptions[i]), this), "lblRC", i));
        txtRC_[i] = named(new QLineEdit(this), "txtRC", i);
        txtRC_[i]->setMaximumWidth(40);
        rc->addWidget(txtRC_[i]);
        auto* upDown = named(new QSpinBox(this), upDownNames[i]);
        // The same limits of 1 to 10 that txtRCChange accepts for typed text.
        upDown->setRange(1, 10);
        upDown->setFixedWidth(18);
        upDown->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        // The arrows only write the number into the text box. The text change then runs
        // txtRCChange, so typing and clicking take the same path to the page.
        connect(upDown, &QSpinBox::valueChanged, this, [this, i](int value) {
            if (!blnSettingUp_) txtRC_[i]->setText(QString::number(value));
        });
        connect(txtRC_[i], &QLineEdit::textChanged, this, [this, i] { txtRCChange(i); });
        rc->addWidget(upDown);
    }
    rc->addStretch();
    pageColumn->addLayout(rc);
    layout->addLayout(pageColumn, 1, 0, 2, 1);

    // The charts.
    auto* sources = new QVBoxLayout;
    sources->addWidget(named(new QLabel(QStringLiteral("Charts in memory:"), this), "Label4"));
    lstCharts_ = named(new QListWidget(this), "lstCharts");
    sources->addWidget(lstCharts_);
    sources->addWidget(named(new QLabel(QStringLiteral("Charts on disk:"), this), "Label3"));
    Drive1_ = named(new QComboBox(this), "Drive1");
    sources->addWidget(Drive1_);
    dirs_ = new QFileSystemModel(this);
    dirs_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    dirs_->setRootPath(QDir::rootPath());
    Dir1_ = named(new QTreeView(this), "Dir1");
    Dir1_->setModel(dirs_);
    // Column 0 holds the folder names; the model's other columns, such as size and date, have no
    // use in a list of folders.
    for (int c = 1; c < dirs_->columnCount(); ++c) Dir1_->hideColumn(c);
    Dir1_->header()->hide();
    sources->addWidget(Dir1_);
    files_ = new QFileSystemModel(this);
    files_->setFilter(QDir::Files);
    files_->setNameFilters({QStringLiteral("*.vgc"), QStringLiteral("*.spc"), QStringLiteral("*.vspc")});
    // Files that do not match the name filters are hidden; by default the model would show them
    // greyed out.
    files_->setNameFilterDisables(false);
    files_->setOption(QFileSystemModel::DontWatchForChanges, false);
    File1_ = named(new QListView(this), "File1");
    File1_->setModel(files_);
    sources->addWidget(File1_);
    layout->addLayout(sources, 1, 1, 2, 1);

    // The bin, the options and the buttons.
    auto* side = new QVBoxLayout;
    imgBin_ = named(new QLabel(this), "imgBin");
    imgBin_->setPixmap(style()->standardIcon(QStyle::SP_TrashIcon).pixmap(48, 48));
    imgBin_->setAcceptDrops(true);
    imgBin_->setToolTip(QStringLiteral("Bin"));
    side->addWidget(imgBin_, 0, Qt::AlignHCenter);
    chkSameScales_ = named(new QCheckBox(QStringLiteral("Same &Scales for All"), this), "chkSameScales");
    chkbold_ = named(new QCheckBox(QStringLiteral("B&old Graph"), this), "chkbold");
    side->addWidget(chkSameScales_);
    side->addWidget(chkbold_);
    DisplayBW1_ = named(new DisplayBW(this), "DisplayBW1");
    DisplayOrientation1_ = named(new DisplayOrientation(this), "DisplayOrientation1");
    CopiesCollate1_ = named(new CopiesCollate(this), "CopiesCollate1");
    side->addWidget(DisplayBW1_);
    side->addWidget(DisplayOrientation1_);
    side->addWidget(CopiesCollate1_);
    auto button = [&](const char* caption, const char* name, auto handler) {
        auto* b = named(new QPushButton(QString::fromUtf8(caption), this), name);
        // In a dialog, push buttons are auto-default unless told otherwise, and Enter in the rows
        // or columns box would then press one of them.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        side->addWidget(b);
        return b;
    };
    button("Pre&view", "cmdPreview", [this] { cmdPreviewClick(); });
    button("&Print", "cmdPrint", [this] { cmdPrintClick(); });
    button("&Clear Page", "cmdClear", [this] {
        ClearPage();
        ShowPage();
    });
    cmdNext_ = button("&Next Page", "cmdNext", [this] { cmdNextClick(); });
    cmdPrevious_ = button("Pr&evious Page", "cmdPrevious", [this] { cmdPreviousClick(); });
    SetEscapeButton(this, button("Close", "cmdCan", [this] { close(); }));
    side->addStretch();
    layout->addLayout(side, 1, 2, 2, 1);
    // The note wraps: at the window's narrowest it takes more lines than the layout's smallest
    // height counts on, which pushed the controls beside the page into one another. It keeps
    // the height it needs at that width.
    const QMargins margins = layout->contentsMargins();
    Label1->setMinimumHeight(Label1->heightForWidth(layout->minimumSize().width() - margins.left() - margins.right()));

    // Black and white applies at once to the program's setting, with no setting-up test. While
    // loading, this only writes back the state that was just read from it.
    connect(DisplayBW1_, &PictureToggle::Change, this,
            [this] { SetPrintBlackWhite(DisplayBW1_->BlackWhite() ? 1 : 0); });
    connect(DisplayOrientation1_, &PictureToggle::Change, this, [this] {
        // ShowPage sets this control from the options for each page it draws, and that must not
        // count as a choice by the user.
        if (blnSettingUp_) return;
        // The option is set before the layout is stored, the same order as in txtRCChange, where
        // the new size is set before StorePageLayout.
        appState().options.OrientCode = Integer(DisplayOrientation1_->Orientation());
        ResumeNext steps;
        steps.step([&] { StorePageLayout(intCurrentPage_); });
    });
    connect(CopiesCollate1_, &CopiesCollate::CollateChange, this, [this](bool collated) {
        if (!blnSettingUp_) appState().options.Collate = collated;
    });
    // The choice stays in the window until cmdPrintClick copies it to the options, so closing
    // without printing leaves PrintBold as it was.
    connect(chkbold_, &QCheckBox::toggled, this, [this](bool on) { intBoldGraph_ = on ? 1 : 0; });
    connect(Drive1_, &QComboBox::currentTextChanged, this, [this](const QString& drive) {
        if (!blnSettingUp_) Dir1_->setCurrentIndex(dirs_->index(drive));
    });
    connect(dirs_, &QFileSystemModel::directoryLoaded, this, [this] { keepFolderShown(); });
    connect(dirs_, &QFileSystemModel::rowsInserted, this, [this] { keepFolderShown(); });
    connect(dirs_, &QFileSystemModel::layoutChanged, this, [this] { keepFolderShown(); });
    // The file list follows the current folder, whether the user picked it, the drive list set it
    // or showFolder did. setRootPath returns the index that the view needs as its root.
    connect(Dir1_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& at) {
        const QString folder = dirs_->filePath(at);
        File1_->setRootIndex(files_->setRootPath(folder));
    });
    // Mouse and drop events of the views go to their viewports. The folder tree is watched as well
    // as its viewport, because key presses go to the view itself.
    for (QWidget* w : {fgPage_->viewport(), lstCharts_->viewport(), File1_->viewport(), static_cast<QWidget*>(imgBin_),
                       Dir1_->viewport(), static_cast<QWidget*>(Dir1_)})
        w->installEventFilter(this);
}

// Fills the window from the saved settings, the page store and the chart slots. The flag is raised
// for the whole load, since almost every control set here would otherwise answer as if the user
// had changed it.
void FrmMultiPrint::loadWindow() {
    blnSettingUp_ = true;
    ResumeNext steps;
    // closeEvent writes "-1" for checked and "0" for unchecked. The absolute value turns -1 into
    // 1, so any number other than zero checks the box.
    chkSameScales_->setChecked(std::abs(Val(ReadSetting("frmMultiPrint", "SameScales", "0"))) > 0);
    steps.step([] { ValidatePageCells(); });
    // The current chart goes into its slot before the chart list below is built, because that list
    // is read from the slots.
    steps.step([] { StoreChartInSlot(coreState().intCurrentChartSlot); });
    intCurrentPage_ = 1;
    steps.step([this] {
        // The layout comes first: fillRowsAndCols and ShowPage both take the row and column counts
        // from it.
        LoadPageLayout(1);
        fillRowsAndCols();
        ShowPage();
    });
    // The folders: the program's current folder, its root in the drive list.
    for (const QFileInfo& drive : QDir::drives()) Drive1_->addItem(drive.absoluteFilePath());
    // The first entry added to an empty combo box becomes its current text and emits a change. The
    // raised flag keeps that from moving the folder list to the first drive.
    Drive1_->addItem(QDir::homePath());
    showFolder(currentFolder());

    lstCharts_->clear();
    const ChartSlotArray& slots = ChartSlots();
    for (const OpenChartTab& tab : tabs_)
        if (slots.contains(tab.slot) && slots(tab.slot).NumParts > 10)
            ShowMessageBox("Possible problems due to large partitions. Contact selvo kelmor.", kBoxOk);
    for (const OpenChartListEntry& entry : ChartListEntries(tabs_)) {
        auto* item = new QListWidgetItem(qs(entry.text), lstCharts_);
        item->setData(Qt::UserRole, entry.itemData);
    }
    lblName_->clear();
    const ProgramOptions& o = appState().options;
    DisplayBW1_->setBlackWhite(PrintBlackWhite() != 0);
    steps.step([&] { DisplayOrientation1_->setOrientation(o.OrientCode == kLandscape ? 2 : 1); });
    // A stored count below 1 is shown as one copy.
    CopiesCollate1_->setCopies(std::max<Integer>(o.PrintCopies, 1));
    CopiesCollate1_->setCollated(o.Collate);
    // Set directly as well as through the check box, because setChecked emits nothing when the box
    // already has that state.
    intBoldGraph_ = o.PrintBold ? 1 : 0;
    chkbold_->setChecked(intBoldGraph_ != 0);
    blnSettingUp_ = false;
}

// Shows the page's row and column counts in the text boxes. The flag matters here: setText emits a
// text change, and txtRCChange would answer by storing the layout, clearing cells and drawing the
// page again.
void FrmMultiPrint::fillRowsAndCols() {
    const FlagScope settingUp(blnSettingUp_);
    txtRC_[0]->setText(QString::number(PageRows()));
    txtRC_[1]->setText(QString::number(PageCols()));
}

// Draws the current page anew from the page store. The layout is loaded first because PageRows,
// PageCols and the orientation shown at the end depend on it. Calling it again with nothing
// changed gives the same picture, so callers use it freely after an edit.
void FrmMultiPrint::ShowPage() {
    LoadPageLayout(intCurrentPage_);
    PageStore& store = pageStore();
    lblPage_->setText(QStringLiteral("Page %1").arg(intCurrentPage_));
    cmdPrevious_->setEnabled(intCurrentPage_ != 1);
    // On the last page the button adds a page instead of turning to one, as cmdNextClick does
    // under the same test.
    cmdNext_->setText(intCurrentPage_ == store.PageCount() ? QStringLiteral("&New Page")
                                                           : QStringLiteral("&Next Page"));
    const int rows = PageRows(), cols = PageCols();
    // The table owns its items, so clearing it deletes those of the page shown before, together
    // with their pictures.
    fgPage_->clear();
    fgPage_->setRowCount(rows);
    fgPage_->setColumnCount(cols);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            auto* item = new QTableWidgetItem;
            // Grid rows and columns count from 0 and those of the page store from 1. Only the
            // occupied mark is kept in the item; the tag text stays in the store.
            item->setData(kOccupiedRole, !store.cell(r + 1, c + 1, intCurrentPage_).empty());
            fgPage_->setItem(r, c, item);
        }
    }
    // This must follow the filling loop, as it puts the chart picture only on items already marked
    // as occupied.
    fitGridCells();
    const FlagScope settingUp(blnSettingUp_);
    ResumeNext steps;
    steps.step([&] { DisplayOrientation1_->setOrientation(appState().options.OrientCode == kLandscape ? 2 : 1); });
}

// The cells share the grid's box equally, whatever its size now, and an occupied cell shows the
// small chart picture at the cell's size.
void FrmMultiPrint::fitGridCells() {
    const int rows = fgPage_->rowCount(), cols = fgPage_->columnCount();
    // A grid without cells has nothing to fit, and the divisions below would divide by zero.
    if (rows == 0 || cols == 0) return;
    const QSize area = fgPage_->viewport()->size();
    // With 3 rows in a box 301 pixels high, each row gets 300 / 3 = 100 pixels. A cell never gets
    // smaller than 8 pixels.
    const int rowHeight = std::max(8, (area.height() - 1) / rows);
    const int colWidth = std::max(8, (area.width() - 1) / cols);
    for (int r = 0; r < rows; ++r) fgPage_->setRowHeight(r, rowHeight);
    for (int c = 0; c < cols; ++c) fgPage_->setColumnWidth(c, colWidth);
    const QPixmap picture = cellPicture(QSize(colWidth - 1, rowHeight - 1));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            QTableWidgetItem* item = fgPage_->item(r, c);
            if (item != nullptr && item->data(kOccupiedRole).toBool()) item->setData(Qt::DecorationRole, picture);
        }
    }
}

// The folder list opens at the folder, its parents unfolded. The folders load and sort in the
// background, so the list is brought to the folder again whenever they change, until the user
// works the list.
void FrmMultiPrint::showFolder(const QString& folder) {
    folderToShow_ = folder;
    const QModelIndex at = dirs_->index(folder);
    Dir1_->setCurrentIndex(at);
    Dir1_->scrollTo(at);
    // Set here too, and not left to the tree's change handler, since that one runs only if the
    // current folder really changes.
    File1_->setRootIndex(files_->setRootPath(folder));
}

void FrmMultiPrint::keepFolderShown() {
    // An empty name means that the user has taken over the folder list, so changes in the model no
    // longer scroll it.
    if (folderToShow_.isEmpty()) return;
    // After the list has laid out what changed.
    QTimer::singleShot(0, this, [this] {
        // Tested again because the user may have clicked in the tree between the model's change
        // and this delayed call. The timer is tied to the window, so the call is dropped if the
        // window has gone.
        if (!folderToShow_.isEmpty()) Dir1_->scrollTo(dirs_->index(folderToShow_), QAbstractItemView::PositionAtCenter);
    });
}

// ---- Drag tags and drops ------------------------------------------------------------------

std::string FrmMultiPrint::fileListTag() const {
    // With no file selected the tag is empty, and startDrag then does nothing. The two -1 values
    // leave the part and the partition open; dropOnGrid reads the file and asks for them where the
    // chart has them.
    const QModelIndex at = File1_->currentIndex();
    if (!at.isValid()) return {};
    return MakePrintItem(-1, -1, ss(files_->filePath(at)));
}

// Builds the tag for a chart in memory from the number that ChartListEntries packed. For 312 the
// partition is 312 % 10 = 2, the part is 31 % 10 = 1 (the lower chart) and the slot is 312 / 100 =
// 3.
std::string FrmMultiPrint::chartListTag(int row) const {
    const QListWidgetItem* item = lstCharts_->item(row);
    if (!item) return {};
    const Integer d = Integer(item->data(Qt::UserRole).toInt());
    Integer partition = d % 10;
    const Integer part = (d / 10) % 10;
    const Integer slot = d / 100;
    if (!ChartSlots().contains(slot)) return {};
    // An undivided chart carries -1 and not partition 0, so showName puts no "Part 1" before its
    // name.
    if (ChartSlots()(slot).NumParts <= 1) partition = -1;
    return MakeSlotPrintItem(slot, part, partition, ChartSlots()(slot).DataN);
}

// Names a cell by its place, such as "G=2,3" for row 2 and column 3, and not by its content, so a
// drop can move the content and empty the cell. An empty cell gives "X", which neither the grid
// nor the bin accepts.
std::string FrmMultiPrint::gridTag(Integer row, Integer col) const {
    if (pageStore().cell(row, col, intCurrentPage_).empty()) return "X";
    return "G=" + std::to_string(row) + "," + std::to_string(col);
}

// Puts the dragged chart in a cell of the current page. "G" moves it from another cell, "C" stores
// the tag of a chart in memory as it is, and "F" is a file whose part and partition are still to
// be chosen. Tags with other first letters are ignored.
void FrmMultiPrint::dropOnGrid(const std::string& tag, Integer row, Integer col) {
    if (tag.empty() || (tag[0] != 'F' && tag[0] != 'C' && tag[0] != 'G')) return;
    PageStore& store = pageStore();
    Integer sourceRow = 0, sourceCol = 0;
    if (tag[0] == 'G') {
        const auto comma = tag.find(',');
        // For "G=2,3" the text from position 2 is "2,3", of which Val reads 2 and stops at the
        // comma; the text after the comma gives 3.
        sourceRow = rounded(Val(tag.substr(2)));
        sourceCol = rounded(Val(tag.substr(comma + 1)));
        // A chart dropped on its own cell stays there. Without this return, the move below would
        // copy the cell onto itself and then clear it.
        if (sourceRow == row && sourceCol == col) return;
    }
    std::string& target = store.cell(row, col, intCurrentPage_);
    if (!target.empty() &&
        ShowMessageBox("Do you want to replace the chart in this place?", kBoxQuestionYesNo, "Replace") == kAnswerNo)
        return;
    if (tag[0] == 'G') {
        std::string& source = store.cell(sourceRow, sourceCol, intCurrentPage_);
        target = source;
        source.clear();
    } else if (tag[0] == 'C') {
        target = tag;
    } else {
        const std::string file = GetPrintItemFileName(tag);
        const ChartFileFacts facts = ReadChartFileFacts(file);
        // The page's layout is loaded again before the result is looked at, so this happens after
        // a failed read as well.
        LoadPageLayout(intCurrentPage_);
        if (!facts.read) return;
        // The value -1 stays in place for a chart that has no lower part or no partitions.
        Integer part = -1, partition = -1;
        if (HasLowerChart(facts.type)) {
            part = ChooseChartPart(this, facts.partNames);
            // An answer other than 0 or 1 ends the drop.
            if (part != 0 && part != 1) return;
        }
        if (facts.partitions > 1) {
            const std::string answer = promptkit::Procs().ShowInputBox(
                "Which partiton do you want (1 to " + std::to_string(facts.partitions) + ")?", "Partitions", "1");
            if (!IsNumeric(answer)) return;
            const double chosen = Val(answer);
            // The user counts partitions from 1 and the tag from 0: with 4 partitions, answers
            // from 1 to 4 pass and 4 becomes partition 3.
            if (chosen < 1 || chosen > facts.partitions) return;
            partition = rounded(chosen) - 1;
        }
        // For a file, the cell is written only here, so giving up at one of the questions leaves
        // its former content in place.
        target = MakePrintItem(part, partition, file);
    }
    ShowPage();
}

// Empties the cell that was dragged to the bin. Charts dragged from the lists are ignored, as they
// hold no place on the page.
void FrmMultiPrint::dropOnBin(const std::string& tag) {
    if (tag.empty() || tag[0] != 'G') return;
    const auto comma = tag.find(',');
    pageStore().cell(rounded(Val(tag.substr(2))), rounded(Val(tag.substr(comma + 1))), intCurrentPage_).clear();
    ShowPage();
}

void FrmMultiPrint::startDrag(QWidget& source, const std::string& tag) {
    if (tag.empty()) return;
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kTagMime), QByteArray::fromStdString(tag));
    if (dragRunner.filled()) {
        dragRunner.get()(source, data);
        // With a runner, no QDrag takes over the data, so it is deleted here and the runner must
        // not keep or delete it.
        delete data;
        return;
    }
    // QDrag takes ownership of the data, and Qt deletes the drag object itself once the drag is
    // over.
    auto* drag = new QDrag(&source);
    drag->setMimeData(data);
    drag->setPixmap(windowIcon().pixmap(32, 32));
    // The result is not needed: dropOnGrid clears the source cell of a move, and nothing is
    // removed from the lists.
    drag->exec(Qt::MoveAction);
}

// Handles the mouse and drop events of the lists, the grid and the bin in one place. Returning
// true keeps the event from the widget, so its own selecting or dragging does not start; returning
// false lets the widget handle it as usual.
bool FrmMultiPrint::eventFilter(QObject* watched, QEvent* event) {
    const bool onGrid = watched == fgPage_->viewport();
    const bool onBin = watched == imgBin_;
    if (watched == Dir1_ || watched == Dir1_->viewport()) {
        // The user works the folder list: it is left where the user takes it.
        const QEvent::Type type = event->type();
        // Once the user clicks, scrolls or types in the tree, keepFolderShown has no folder left
        // to return to. The event still goes on to the tree.
        if (type == QEvent::MouseButtonPress || type == QEvent::Wheel || type == QEvent::KeyPress)
            folderToShow_.clear();
        return false;
    }
    switch (event->type()) {
        case QEvent::Resize:
            if (onGrid) fitGridCells();
            return false;

        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (watched == lstCharts_->viewport()) {
                const int row = lstCharts_->indexAt(mouse->position().toPoint()).row();
                if (row < 0) return false;
                // The press is not passed on to the list, so the row has to be selected here.
                lstCharts_->setCurrentRow(row);
                startDrag(*lstCharts_, chartListTag(row));
                return true;
            }
            if (watched == File1_->viewport()) {
                const QModelIndex at = File1_->indexAt(mouse->position().toPoint());
                if (!at.isValid()) return false;
                File1_->setCurrentIndex(at);
                startDrag(*File1_, fileListTag());
                return true;
            }
            if (onGrid) {
                const QModelIndex at = fgPage_->indexAt(mouse->position().toPoint());
                if (!at.isValid()) return false;
                // A press on a cell starts a drag at once, even for an empty cell, whose tag "X"
                // no target takes.
                startDrag(*fgPage_, gridTag(at.row() + 1, at.column() + 1));
                return true;
            }
            return false;
        }
        case QEvent::MouseMove:
            if (onGrid) {
                const QModelIndex at = fgPage_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
                if (at.isValid()) showName(at.row() + 1, at.column() + 1);
            } else {
                // The other watched widgets are not grid cells, so the mouse moving over them
                // wipes the name.
                lblName_->clear();
            }
            return false;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (!(onGrid || onBin) || !drag->mimeData()->hasFormat(QString::fromLatin1(kTagMime))) return false;
            const std::string tag = drag->mimeData()->data(QString::fromLatin1(kTagMime)).toStdString();
            // The grid takes charts from the lists and from its own filled cells, while the bin
            // takes only what comes from the grid.
            const bool wanted = onGrid ? !tag.empty() && tag[0] != 'X' : !tag.empty() && tag[0] == 'G';
            if (wanted) {
                // Qt delivers the drop only to a target that has accepted the drag before it.
                drag->acceptProposedAction();
            } else {
                drag->ignore();
            }
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!(onGrid || onBin) || !drop->mimeData()->hasFormat(QString::fromLatin1(kTagMime))) return false;
            const std::string tag = drop->mimeData()->data(QString::fromLatin1(kTagMime)).toStdString();
            // Accepted before the drop is worked out, since the questions in dropOnGrid may still
            // end it without a change.
            drop->acceptProposedAction();
            ResumeNext steps;
            if (onBin) {
                steps.step([&] { dropOnBin(tag); });
                return true;
            }
            const QModelIndex at = fgPage_->indexAt(drop->position().toPoint());
            // Whole-number division can leave a strip beside the cells: 3 columns in 302 pixels
            // take 100 each and leave 2 over. A drop there counts for the last row or column.
            const Integer row = at.isValid() ? at.row() + 1 : PageRows();
            const Integer col = at.isValid() ? at.column() + 1 : PageCols();
            steps.step([&] { dropOnGrid(tag, row, col); });
            return true;
        }
        default: return false;
    }
}

// Shows which chart the cell under the mouse holds, reading its tag from the page store. An empty
// cell clears the name and takes back the hand cursor.
void FrmMultiPrint::showName(Integer row, Integer col) {
    const std::string& item = pageStore().cell(row, col, intCurrentPage_);
    if (item.empty()) {
        lblName_->clear();
        fgPage_->viewport()->unsetCursor();
        return;
    }
    std::string name;
    // A negative partition means that none was chosen. Partition 0 is shown as "Part 1".
    const Integer partition = GetPrintItemPartition(item);
    if (partition >= 0) name = "Part " + std::to_string(partition + 1) + " ";
    // A chart in memory shows its title, a chart from disk its file name in small letters.
    name += item[0] == 'C' ? PrintItemFileTitle(item) : ss(qs(GetPrintItemFileName(item)).toLower());
    if (GetPrintItemPart(item) == 1) name += " (Range(s) or SD)";
    lblName_->setText(qs(name));
    // A name that would run past the window's edge is set smaller.
    QFont font = lblName_->font();
    font.setPointSize(8);
    // The width is always measured at 8 points, whatever size the label has from the last name.
    // The label's left edge plus the text's width gives the right edge to compare with the window.
    const int right = lblName_->mapTo(this, QPoint(0, 0)).x() + QFontMetrics(font).horizontalAdvance(lblName_->text());
    font.setPointSize(right > width() ? 7 : 8);
    lblName_->setFont(font);
    fgPage_->viewport()->setCursor(Qt::PointingHandCursor);
}

// ---- Rows, columns and pages --------------------------------------------------------------

void FrmMultiPrint::txtRCChange(int box) {
    // Applies a new row count (box 0) or column count (box 1) to the current page. Text that is
    // not a number from 1 to 10 beeps and leaves the page as it is.
    if (blnSettingUp_) return;
    const std::string text = ss(txtRC_[box]->text());
    const double value = IsNumeric(text) ? Val(text) : 0;
    if (!IsNumeric(text) || value < 1 || value > 10) {
        windows().messages.Beep();
        return;
    }
    if (box == 0) {
        SetPageRows(rounded(value));
    } else {
        SetPageCols(rounded(value));
    }
    // The new size must be stored before ShowPage, which loads the page's layout again and takes
    // the grid's size from it.
    StorePageLayout(intCurrentPage_);
    PageStore& store = pageStore();
    // Walks the largest possible grid, not just the visible one, and clears what lies outside the
    // new size. Going from 3 rows to 2 empties row 3, so a chart there does not come back when the
    // page grows again.
    for (Integer r = 1; r <= kMostPageRows; ++r)
        for (Integer c = 1; c <= kMostPageCols; ++c)
            if (r > PageRows() || c > PageCols()) store.cell(r, c, intCurrentPage_).clear();
    ShowPage();
}

// Empties the cells of the current page and keeps its layout, which is loaded first to learn how
// many there are. Nothing is drawn here, so callers follow with ShowPage.
void FrmMultiPrint::ClearPage() {
    LoadPageLayout(intCurrentPage_);
    for (Integer r = 1; r <= PageRows(); ++r)
        for (Integer c = 1; c <= PageCols(); ++c) pageStore().cell(r, c, intCurrentPage_).clear();
}

void FrmMultiPrint::cmdNextClick() {
    PageStore& store = pageStore();
    if (intCurrentPage_ == store.PageCount()) {
        // A copy is taken before the resize, and the new page starts with the same layout. It has
        // to be in place before ClearPage, which loads it to find the cells.
        const std::string layout = store.page(intCurrentPage_).layout;
        store.Resize(store.PageCount() + 1);
        intCurrentPage_ = store.PageCount();
        store.page(intCurrentPage_).layout = layout;
        ClearPage();
    } else {
        ++intCurrentPage_;
    }
    ShowPage();
}

void FrmMultiPrint::cmdPreviousClick() {
    // Page numbers start at 1, so the first page has nothing before it.
    if (intCurrentPage_ <= 1) return;
    --intCurrentPage_;
    ShowPage();
}

void FrmMultiPrint::mnuDeletePageClick() {
    PageStore& store = pageStore();
    if (store.PageCount() == 1) {
        // There is always at least one page, so the only one is emptied and not removed.
        ClearPage();
    } else {
        store.RemovePage(intCurrentPage_);
        // After page 3 of 3 is deleted, page 2 is shown. After page 1 of 3 is deleted, the number
        // stays 1.
        intCurrentPage_ = std::min(intCurrentPage_, store.PageCount());
    }
    ShowPage();
}

void FrmMultiPrint::mnuDeleteAllPagesClick() {
    if (ShowMessageBox("Do you really want to delete all the pages?", kBoxQuestionYesNo) == kAnswerNo) return;
    // The page number goes back to 1 after the reset, because the old number may no longer exist
    // when ShowPage uses it.
    pageStore().Reset();
    intCurrentPage_ = 1;
    ShowPage();
}

void FrmMultiPrint::mnuSavePageClick() {
    const QString file = pagesFile(this, chooseSaveFile, true);
    if (file.isEmpty()) return;
    QString chosen = file;
    // A name without an extension gets one, so "week" becomes "week.VMP", while "week.old" is kept
    // as typed.
    if (QFileInfo(chosen).suffix().isEmpty()) chosen += QStringLiteral(".VMP");
    // The program's folder follows the choice before the file is written, so it does so even if
    // writing fails and only a message is shown.
    FollowChosenFile(appState().options, ss(QFileInfo(chosen).absoluteFilePath()));
    try {
        WriteMultiplePagesFile(ss(chosen));
    } catch (const BasicError& e) {
        ShowMessageBox(e.description(), kBoxExclamation);
    }
    ShowPage();
}

void FrmMultiPrint::mnuOpenPagesClick() {
    const QString file = pagesFile(this, chooseOpenFile, false);
    if (file.isEmpty()) return;
    FollowChosenFile(appState().options, ss(QFileInfo(file).absoluteFilePath()));
    try {
        ReadMultiplePagesFile(ss(file));
    } catch (const BasicError& e) {
        ShowMessageBox(e.description(), kBoxExclamation);
    }
    // Page 1 is shown after a failed read too, as the page count may differ from before. The text
    // boxes are filled again because the layout of page 1 may have another size.
    intCurrentPage_ = 1;
    LoadPageLayout(1);
    fillRowsAndCols();
    ShowPage();
}

// ---- Preview and printing -----------------------------------------------------------------

void FrmMultiPrint::cmdPreviewClick() {
    // The preview and the print job both learn of the same-scales choice through this text, so it
    // is set anew each time from the check box.
    printSettings().strPrintSelection = chkSameScales_->isChecked() ? "scales" : "";
    FrmMultiSlave preview(intCurrentPage_, {}, chkSameScales_->isChecked(), this);
    preview.exec();
    ShowPage();
}

// Copies the window's choices into the program's options and the print settings, then runs the job
// and closes the window. The choices must be set before the runner starts, since they are not
// passed to it as arguments.
void FrmMultiPrint::cmdPrintClick() {
    ResumeNext steps;
    PrintSettings& job = printSettings();
    job.strPrintSelection = chkSameScales_->isChecked() ? "scales" : "";
    appState().options.PrintBold = intBoldGraph_ != 0;
    appState().options.PrintCopies = CopiesCollate1_->Copies();
    coreState().blnNeedsRedraw = 0;
    // Tells the runner to print the pages laid out here.
    job.PrintJobType = kPrintJobMultiplePages;
    steps.step([&] { ShowPrintJobRunner(this); });
    // The printing mark is cleared once the job step is over, before the window closes.
    drawingState().blnPrinting = 0;
    close();
}

void FrmMultiPrint::closeEvent(QCloseEvent* event) {
    // The value is saved on closing, so the Close button, the Exit item and a finished print job
    // all keep it. The "-1" for checked is what loadWindow reads back as true.
    SaveSetting("Varigram", "frmMultiPrint", "SameScales", chkSameScales_->isChecked() ? "-1" : "0");
    QDialog::closeEvent(event);
}

void ShowMultiplePages(QWidget* parent, std::vector<OpenChartTab> tabs) {
    // The window lives only for this call; exec returns once it has been closed, and the grid is
    // reset after that.
    FrmMultiPrint window(std::move(tabs), parent);
    window.exec();
    // The page grid of the chart drawing back to one chart.
    ResetPageGrid();
}

}  // namespace vg
