// The harmonise window frmHarmoniseCharts ("Harmonise Charts"): which features of the current
// chart go to every open chart (scales, control-limit bounds, number formats, the symbols
// add-on's settings, colours and fonts) and the text changes grid with its preview. The Change
// buttons change the current chart itself; Cancel takes those changes back.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/multiview/logic/harmonise.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace vg {

class FrmTextReport;

class frmHarmoniseCharts : public QDialog {
    Q_OBJECT
public:
    explicit frmHarmoniseCharts(QWidget* parent = nullptr);
    ~frmHarmoniseCharts() override;

    // The load: the suggestions from the open charts, the current chart's settings, the grid.
    void FormLoad();

    // Set by the load, cleared once the charts have been harmonised.
    bool blnCancel = true;
    // How the text preview is shown; the text report window, shown modally, unless replaced.
    std::function<void(FrmTextReport&)> showTextReport;

    // ---- For tests ----
    QTableWidget* textChangesGrid() const { return fgTextChanges_; }
    QLineEdit* editor() const { return txtInput_; }
    HarmoniseChoices choices() const;

    // Closing: a cancelled window takes the current chart back to its slot's.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QWidget* buildScalingTab();
    QWidget* buildTextTab();
    QWidget* buildColoursTab();
    void SetUpTextChangesGrid();
    void ShowNumberFormatLabels();
    void cmdChangeScalesClick(Integer part);
    void cmdNumberFormatClick(Integer which);
    void chkHarmoniseDashboardOrientationClick(bool ticked);
    void cmdOKClick();
    void cmdCancelClick();
    void cmdPreviewTextClick();
    // The in-place editor of the grid.
    bool editableCell(int row, int column) const;
    void openEditor(const QString& typed);
    void commitEditor();
    void closeEditor();
    void markEntry(int row);

    bool blnSymbolsReady = false;
    bool blnLoading = false;
    std::string strSymbolSettings;
    Integer currentSlot_ = 0;
    int editedRow_ = -1, editedColumn_ = -1;

    QTabWidget* SSTabHarmonise_ = nullptr;
    QCheckBox* chkHarmoniseScales_ = nullptr;
    QPushButton* cmdChangeScales_[2] = {};
    QLabel* lblScalesForCharts_[2] = {};
    QCheckBox* chkReverseScale_ = nullptr;
    QCheckBox* chkHarmoniseLimits_ = nullptr;
    QLineEdit* txtMax_ = nullptr;
    QLineEdit* txtMin_ = nullptr;
    QCheckBox* chkHarmoniseNumberFormat_ = nullptr;
    QPushButton* cmdNumberFormat_[2] = {};
    QLabel* lblNumberFormat_[2] = {};
    QCheckBox* chkHarmoniseDashboardOrientation_ = nullptr;
    QCheckBox* chkColoursFonts_ = nullptr;
    QLabel* lblColsFontsFileName_ = nullptr;
    QTableWidget* fgTextChanges_ = nullptr;
    QLineEdit* txtInput_ = nullptr;
    QPushButton* cmdPreviewText_ = nullptr;
    QCheckBox* chkSearchForCaseSensitive_ = nullptr;
    QLabel* lblFileNameChange_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

// Opens the window modally over the parent (nothing is shown in an unattended run).
void OpenHarmoniseWindow(QWidget* parent);

}  // namespace vg
