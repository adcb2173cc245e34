// The scatter plot window "Scatter Plot": one open chart's part against another's, point by
// point, or one chart part against itself at a lag, with the correlation under the plot; the
// switch to the comparison of the ticked charts; its options, titles, print and copy. Its
// controls carry the names of the window's form.
#pragma once

#include <QDialog>
#include <QImage>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/scatter/logic/scatter_pictures.h"
#include "varigram/scatter/logic/scatter_view.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace vg {

class ScatterPicture;

// An open chart as the main window's chart tabs show it.
struct ScatterChartTab {
    std::string caption;
    Integer slot = 0;
};

class frmscatter : public QDialog {
    Q_OBJECT
public:
    // Lists the open charts in tab order; the selected tab is the current chart (-1: none).
    frmscatter(std::vector<ScatterChartTab> tabs, int selectedTab, QWidget* parent = nullptr);
    ~frmscatter() override;

    // The longest leading part of the text that fits the width in the window's font.
    std::string FitCaption(const std::string& text, int widthPixels) const;

    // The plot as last drawn.
    QImage picture() const;
    bool compareMode() const { return blnCompareMode_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void done(int result) override;

private:
    void buildControls();
    void load(int selectedTab);
    void FillChartList(const ScatterChartTab& tab, bool selected, bool partnerTab, bool hasPartner);
    void setUpAxis(int axis, std::optional<Integer> part);

    void RedrawScatter();
    void cmdplotClick();
    void SetCompareMode();
    void SetScatterTitles();
    bool lagMode() const;
    ScatterView view() const;
    ScatterOptions options() const;
    void showOptions(const ScatterOptions& options);
    std::vector<ComparedEntry> tickedEntries() const;
    bool graphsFromRowsOffered() const;

    void cmbaxesClick(int axis);
    void optPartClick(int axis, Integer part);
    void cmdCompareClick();
    void chkTogetherClick();
    void chkEqualDistClick();
    void txtAutoCorrelateChange();
    void udAutoCorrelateChange(int value);
    bool lagKey(int key);
    void cmdChartLagsClick();
    void showLagsProgress(bool shown, Integer maxLag);
    void cmdtitlesClick();
    void cmdPrintClick();
    void mnucopyClick();
    void cmdcloseClick();

    std::vector<ScatterChartTab> tabs_;
    ScatterAxes axes_;
    bool blnSettingControls_ = false;
    bool blnSettingAxis_ = false;
    bool blnDrawing_ = false;
    bool blnCompareMode_ = false;
    bool blnActivated_ = false;
    // The window closes itself after making a chart of lags, which stays the current chart.
    bool blnExternalUse_ = false;
    bool closed_ = false;

    std::array<QLabel*, 2> lblaxes_{};
    std::array<QComboBox*, 2> cmbaxes_{};
    std::array<QGroupBox*, 2> framr_{};
    std::array<QRadioButton*, 2> optmrm_{};
    std::array<QRadioButton*, 2> optmrr_{};
    QLabel* lblwrong_ = nullptr;
    QFrame* Line1_ = nullptr;
    QGroupBox* fraAutoCorrelate_ = nullptr;
    QLineEdit* txtAutoCorrelate_ = nullptr;
    QScrollBar* udAutoCorrelate_ = nullptr;
    QCheckBox* chkAddLagInfoToTitle_ = nullptr;
    QPushButton* cmdChartLags_ = nullptr;
    QCheckBox* chkSolidSymbolsForCorrelation_ = nullptr;
    QListWidget* lstCharts_ = nullptr;
    QCheckBox* chkGraphsFromRows_ = nullptr;
    QCheckBox* chkTogether_ = nullptr;
    QCheckBox* chkEqualDist_ = nullptr;
    QCheckBox* chkVarySymbols_ = nullptr;
    QCheckBox* chkJoinBetweenMissing_ = nullptr;
    QCheckBox* chkZeroLine_ = nullptr;
    QCheckBox* chkDefaultPicture_ = nullptr;
    QPushButton* cmdCompare_ = nullptr;
    QPushButton* cmdtitles_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdclose_ = nullptr;
    QPushButton* cmdplot_ = nullptr;
    ScatterPicture* picscat_ = nullptr;
    QProgressBar* ProgressBar1_ = nullptr;
};

}  // namespace vg
