// frmMultiPrint ("Multiple Print"): pages of several charts each, composed by dragging charts
// from the open charts' list or a folder's chart files onto the cells of the page's grid,
// moved between cells, dropped on the bin to leave the page; pages added, stepped through,
// cleared and deleted, saved to and opened from a multiple-pages file, previewed, and printed as
// print job 3. The pages live in the page store and outlive the window.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QMimeData;
class QPushButton;
class QTableWidget;
class QTreeView;

namespace vg {

namespace pressbox {
class CopiesCollate;
class DisplayBW;
class DisplayOrientation;
}  // namespace pressbox

// One tab of the main window's chart tab strip: its chart's slot and its caption.
struct OpenChartTab {
    Integer slot = 0;
    std::string caption;
};

// An entry of the open charts' list.
struct OpenChartListEntry {
    std::string text;
    Integer itemData = 0;  // slot x 100 + part x 10 + partition
};
// The entries for the tabs: each partition's upper chart and, for charts with a lower part, the
// lower one after it (" (Ranges)" for single measurements, " (S.D.)" or " (Range)" for sub-group
// charts after the listed chart's own setting).
std::vector<OpenChartListEntry> ChartListEntries(const std::vector<OpenChartTab>& tabs);

class FrmMultiPrint : public QDialog {
    Q_OBJECT
public:
    FrmMultiPrint(std::vector<OpenChartTab> tabs, QWidget* parent = nullptr);
    ~FrmMultiPrint() override;

    Integer currentPage() const { return intCurrentPage_; }
    // The tag a drag from each source carries.
    std::string fileListTag() const;
    std::string chartListTag(int row) const;
    std::string gridTag(Integer row, Integer col) const;
    // A drop of the tag on the grid's cell, or on the bin.
    void dropOnGrid(const std::string& tag, Integer row, Integer col);
    void dropOnBin(const std::string& tag);
    // The files the Save and Open commands ask for; the desktop's file dialogs by default.
    std::function<QString()> chooseSaveFile;
    std::function<QString()> chooseOpenFile;
    // Runs a drag of the data from the widget: the desktop's drag when none is installed (tests
    // drop it); gives back the one it replaces.
    using DragRunner = std::function<void(QWidget& source, QMimeData* data)>;
    static DragRunner SetDragRunner(DragRunner runner);

    void ShowPage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void loadWindow();
    void startDrag(QWidget& source, const std::string& tag);
    void txtRCChange(int box);
    void cmdNextClick();
    void cmdPreviousClick();
    void ClearPage();
    void mnuDeletePageClick();
    void mnuDeleteAllPagesClick();
    void mnuSavePageClick();
    void mnuOpenPagesClick();
    void cmdPreviewClick();
    void cmdPrintClick();
    void showName(Integer row, Integer col);
    void fillRowsAndCols();
    void fitGridCells();
    void showFolder(const QString& folder);
    void keepFolderShown();

    std::vector<OpenChartTab> tabs_;
    Integer intCurrentPage_ = 1;
    bool blnSettingUp_ = true;
    Integer intBoldGraph_ = 0;
    // The folder the folder list is being brought to while its parents load.
    QString folderToShow_;
    QTableWidget* fgPage_ = nullptr;
    QListWidget* lstCharts_ = nullptr;
    QComboBox* Drive1_ = nullptr;
    QTreeView* Dir1_ = nullptr;
    QListView* File1_ = nullptr;
    QFileSystemModel* dirs_ = nullptr;
    QFileSystemModel* files_ = nullptr;
    QLabel* imgBin_ = nullptr;
    QLineEdit* txtRC_[2] = {nullptr, nullptr};
    QLabel* lblPage_ = nullptr;
    QLabel* lblName_ = nullptr;
    QCheckBox* chkSameScales_ = nullptr;
    QCheckBox* chkbold_ = nullptr;
    pressbox::DisplayBW* DisplayBW1_ = nullptr;
    pressbox::DisplayOrientation* DisplayOrientation1_ = nullptr;
    pressbox::CopiesCollate* CopiesCollate1_ = nullptr;
    QPushButton* cmdNext_ = nullptr;
    QPushButton* cmdPrevious_ = nullptr;
};

// Shows the window modally over the parent for the tabs of its chart tab strip.
void ShowMultiplePages(QWidget* parent, std::vector<OpenChartTab> tabs);

}  // namespace vg
