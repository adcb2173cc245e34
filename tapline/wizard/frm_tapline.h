// The data wizard's window frmTapline: the controls of every step, the preview grid with its
// stars, the buttons along the bottom and the side bar with the colour key. The steps are the
// wizard's (tapline/wizard/logic/tapline_wizard.h); the window draws its form and hands every
// click, key and edit to it.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "tapline/attachment/cls_data.h"
#include "tapline/wizard/logic/tapline_wizard.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableView;
class QTextEdit;
class QTimer;

namespace vg::tapline {

class PreviewModel;

class frmTapline : public QDialog, public TaplineWizardWindow {
    Q_OBJECT
public:
    explicit frmTapline(clsData& link, QWidget* parent = nullptr);
    ~frmTapline() override;

    TaplineWizard& wizard() { return wizard_; }
    const TaplineWizard& wizard() const { return wizard_; }

    // Prepares the window from the link and the settings; the first showing starts the wizard.
    void FormLoad();
    bool unloaded() const { return wizard_.unloaded(); }

    // TaplineWizardWindow
    void showForm() override;
    Integer message(const std::string& prompt, Integer buttons) override;
    void setBusy(bool busy) override;
    void showLabelsPattern(const std::string& example) override;
    void unload() override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void build();
    void buildSideBar();
    void buildStepControls();
    void buildFinalFrame();
    void buildOptionFrames();
    void buildSqlAndFilterFrames();
    void buildNamesFrame();
    void buildLegend();
    void connectHandlers();
    void connectTitleHandlers();
    // Runs a handler of the wizard on what the user changed, then shows its form.
    void handle(const std::function<void()>& handler);

    // Drawing the form (frm_tapline_show.cpp).
    void showControls();
    void showButtonsAndSideBar();
    void showStepValues();
    void showTitleValues();
    void showFilterValues();
    void showGrid();
    void giveFocus();
    // Where the controls of the step on screen stand (frm_tapline_layout.cpp).
    void layOutStep();
    int showDescription();
    void sizePreviewGrid();
    void layOutSqlFrame();
    void placeUpdatingRows();
    void placeFilterChoice();
    void placeTitleParts();
    void placeButtons();
    void repositionMarks();
    void placeStar(int star, Long line, bool columns);
    void sizeColumns();
    // The user's selection in the grid, told to the wizard's grid.
    void takeGridSelection();
    void flashTick();
    void showSelection(bool shown);
    // The updating step's pictures take the window's own background where theirs is white.
    void recolourPictures();

    TaplineWizard wizard_;
    bool settingControls_ = false;
    bool loaded_ = false;
    bool flashOn_ = false;
    int busy_ = 0;
    std::uint64_t shownContents_ = 0, shownColours_ = 0, shownSelection_ = 0;
    PreviewModel* previewModel_ = nullptr;
    static constexpr int kStarCount = PreviewGrid::kStars;
    std::array<QLabel*, kStarCount> lblStar_{};

    // ---- Controls ------------------------------------------------------------------------
    QTableView* fgrdData_ = nullptr;
    QPushButton *cmdView_ = nullptr, *cmdFinish_ = nullptr, *cmdNext_ = nullptr, *cmdBack_ = nullptr,
                *cmdCancel_ = nullptr, *cmdPattern_ = nullptr;
    QCheckBox *chkStopFlashing_ = nullptr, *chkHideColours_ = nullptr;
    QTimer *timFlashGrid_ = nullptr, *timRecolour_ = nullptr;
    QGroupBox* fraNumLinesToRead_ = nullptr;
    QComboBox* cmbNumLinesToRead_ = nullptr;
    QComboBox* cmbTable_ = nullptr;
    QCheckBox *chkRowsAreFields_ = nullptr, *chkLabelsOrder_ = nullptr;
    QGroupBox* fraCols_ = nullptr;
    std::array<QLabel*, 5> lblCols_{}, lblColType_{};
    QGroupBox* fraChartType_ = nullptr;
    std::array<QRadioButton*, 4> optChartType_{};
    QCheckBox* chkPareto_ = nullptr;
    QGroupBox* fraParetoSamSize_ = nullptr;
    std::array<QRadioButton*, 2> optParetoSamSize_{};
    QGroupBox* fraSQL_ = nullptr;
    QPushButton *cmdSQLView_ = nullptr, *cmdSQLRestore_ = nullptr;
    QCheckBox* chkUserSQL_ = nullptr;
    QTextEdit *txtSQLSelect_ = nullptr, *txtSQLAfter_ = nullptr;
    QLabel* lblSQL_ = nullptr;
    QGroupBox* fraFinal_ = nullptr;
    QCheckBox *chkBlankIsZero_ = nullptr, *chkUpdate_ = nullptr, *chkImport_ = nullptr, *chkPercentage_ = nullptr,
              *chkZeroIsX_ = nullptr;
    QComboBox* cmbPlace_ = nullptr;
    QGroupBox* fraFilter_ = nullptr;
    QLabel* lblFilterCaption_ = nullptr;
    QListWidget* lstFilter_Multi_ = nullptr;
    QPushButton* cmdFilterPreview_ = nullptr;
    QComboBox* cmbFilter_ = nullptr;
    QCheckBox *chkFilter_IgnoreCase_ = nullptr, *chkFiler_ExactMatch_ = nullptr;
    QGroupBox* fraUpdateFrom_ = nullptr;
    QCheckBox* chkUpdate_IgnoreStartIndex_ = nullptr;
    QPushButton* cmdUpdatingIgnoreStart_Info_ = nullptr;
    std::array<QRadioButton*, 2> optUpdating_{};
    QFrame* linUpdating_ = nullptr;
    std::array<QLabel*, 2> imgUpdating_{};
    QGroupBox* fraNamesForAll_ = nullptr;
    QPushButton* cmdNames_DefaultOrder_ = nullptr;
    std::array<QCheckBox*, kNamePartCount> chkName_{};
    std::array<QLabel*, kNamePartCount> lblName_{};
    QCheckBox *chkPreserveTitles_ = nullptr, *chkNameHorizAuto_ = nullptr, *chkNameVertAuto_ = nullptr;
    QLineEdit *txtName_CustomText_ = nullptr, *txtName_SeparatorText_ = nullptr, *txtNameHoriz_ = nullptr,
              *txtNameVert_ = nullptr;
    std::array<QComboBox*, kNamePartCount> cmbNameOrder_{};
    QLabel* lblNameSampleTitle_ = nullptr;
    QLabel* imgHelpPic_ = nullptr;
    QLabel* lblWait_ = nullptr;
    QLabel* lblDescription_ = nullptr;
};

// Shows the wizard modally on the link (finishOnly: loads it unseen and presses Finish); true
// when it ended with a link.
bool RunDataWizard(clsData& link, bool finishOnly);
// Makes RunDataWizard the dialog of every clsData's Show.
void InstallDataWizardWindow();

}  // namespace vg::tapline

#pragma GCC visibility pop
