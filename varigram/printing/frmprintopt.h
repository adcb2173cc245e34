// The print options window frmprintopt ("Print Options"), which every print of one chart, a
// scatter plot or a histogram shows first: the printer and its orientation, black and white,
// copies and collation, the chart part, comments at the end, bold graph and grid lines, the
// margins with the page's picture, and the partitions to print. OK sets blnNeedsRedraw to -1;
// Cancel and a failed load leave it 0.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/printing/logic/page_margins.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace vg {

namespace pressbox {
class CopiesCollate;
class DisplayBW;
class DisplayOrientation;
}  // namespace pressbox
using pressbox::CopiesCollate;
using pressbox::DisplayBW;
using pressbox::DisplayOrientation;

// A flag at a value for the length of a scope, put back after it: the window's guards.
class FlagAt {
public:
    FlagAt(bool& flag, bool value) : flag_(flag), kept_(flag) { flag = value; }
    ~FlagAt() { flag_ = kept_; }
    FlagAt(const FlagAt&) = delete;
    FlagAt& operator=(const FlagAt&) = delete;

private:
    bool& flag_;
    bool kept_;
};

// The hourglass for the length of a scope.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

class PrinterDevice;

// The up-down beside a margin box: two arrow buttons ("up" and "down").
class MarginUpDown : public QWidget {
    Q_OBJECT
public:
    explicit MarginUpDown(QWidget* parent);
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

Q_SIGNALS:
    void stepped(bool up);

private:
    QToolButton* up_;
    QToolButton* down_;
};

class FrmPrintOpt : public QDialog {
    Q_OBJECT
public:
    FrmPrintOpt(PrinterDevice& printer, QWidget* parent = nullptr);

    // The window's load; false (after its message) when it failed, and the window is not shown.
    bool FormLoad();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QGroupBox* buildPrinterFrame();
    QGroupBox* buildDetailsFrame();
    QGroupBox* buildAppearanceFrame();
    QGroupBox* buildPagesFrame();
    QGroupBox* buildSelectionFrame();
    void connectControls();
    bool loading() const { return loading1_ || loading2_; }

    // ---- Margins and the page (frmprintopt_page.cpp) ----
    GraphShape graphShape() const;
    PageMargins margins() const;
    void setMargins(const PageMargins& margins);
    PageMargins defaultMargins() const;
    void showMargin(int i);
    void SetBottomFromGraph();
    void ShowMargins();
    void ShowPrinterDetails();
    void DrawPagePreview();
    bool marginRefused(double value, Integer unit);
    void marginTyped(int i);
    void marginStepped(int i, bool up);
    void marginKey(int i);
    void cmdtopClick();
    void cmdbottomClick();
    void cmdcentreClick();
    void cmddefaultsClick();
    void orientationChanged();
    void cmdsetupClick();

    // ---- Partitions (frmprintopt_partitions.cpp) ----
    // The partitions to print; with warn, an empty selection asks first, and "" (after Cancel)
    // keeps the window open.
    std::string GetSelectedPartitions(bool warn);
    void ShowPartitionPages();
    void ShapePagePictures();
    void ResetPartitionSelection();
    void ShowUnpartitionedPages();
    void cmdpartClick();
    void optgtypeClick(int index);
    void chktwopartClick();

    void cmdokClick();

    PrinterDevice& printer_;
    // The two loading guards: both for the whole load; the second also while code changes the
    // controls that depend on others and while the page picture is drawn.
    bool loading1_ = false;
    bool loading2_ = false;
    // The bold and sized states, copies of their boxes.
    bool bold_ = false;
    bool sized_ = false;
    PageSize page_;

    DisplayOrientation* DisplayOrientation1_ = nullptr;
    DisplayBW* DisplayBW1_ = nullptr;
    CopiesCollate* CopiesCollate1_ = nullptr;
    QPushButton* cmdsetup_ = nullptr;
    QLabel* lblprinter_ = nullptr;
    QLabel* lblport_ = nullptr;
    std::array<QRadioButton*, 4> optgtype_{};
    QCheckBox* chkComments_ = nullptr;
    QCheckBox* chkbold_ = nullptr;
    QCheckBox* chkgridHoriz_ = nullptr;
    QCheckBox* chkGridVert_ = nullptr;
    std::array<QLineEdit*, 4> txtmarg_{};
    std::array<MarginUpDown*, 4> updMarg_{};
    std::array<QLabel*, 4> lblmarg_{};
    QCheckBox* chksize_ = nullptr;
    QPushButton* cmdtop_ = nullptr;
    QPushButton* cmdcentre_ = nullptr;
    QPushButton* cmdbottom_ = nullptr;
    QPushButton* cmddefaults_ = nullptr;
    QFrame* frapic_ = nullptr;
    QLabel* pic_ = nullptr;
    QGroupBox* fraPages_ = nullptr;
    QCheckBox* chktwopart_ = nullptr;
    std::array<QFrame*, 3> picpage_{};
    std::array<QFrame*, 3> picshp_{};
    std::array<QLabel*, 3> lbltop_{};
    std::array<QLabel*, 3> lblbot_{};
    QLabel* lbldots_ = nullptr;
    QGroupBox* fraPartitions_ = nullptr;
    QRadioButton* optallpart_ = nullptr;
    QRadioButton* optselect_ = nullptr;
    QLineEdit* txtselect_ = nullptr;
    QPushButton* cmdpart_ = nullptr;
    QPushButton* cmdok_ = nullptr;
    QPushButton* cmdcan_ = nullptr;
};

// What the print options window asks of other parts of the program: the partitions dialog
// (frmpartition: a confirmed change sets the chart's partitions and blnNeedsRedraw) and the
// desktop's printer set-up on the program's printer (true when the user confirmed it). None:
// ShowPartitionsDialog, and Qt's print dialog.
struct PrintOptionsServices {
    std::function<void(QWidget* parent)> partitionDialog;
    std::function<bool(QWidget* parent)> printerSetup;
};
PrintOptionsServices& printOptionsServices();
void resetPrintOptionsServices();

// Shows the print options window modally for the job in the print settings, on the printer
// the print windows use; blnNeedsRedraw tells whether it was confirmed.
void ShowPrintOptions(QWidget* parent);

// The printer set-up of the program's printer, after its notice: true when a printer was chosen.
bool ShowPrinterSetup(QWidget* parent);

}  // namespace vg
