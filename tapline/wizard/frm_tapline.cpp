// The window's life: loading from the link and the settings, the first activation, resizing,
// keys, unloading, the Next, Back and Cancel buttons, and the handlers of the option steps.
// Lengths are twips unless a name says pixels.
#include "tapline/wizard/frm_tapline.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleHints>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

#include "controls/lacquer/logic/skin_colours.h"
#include "platform/settings/user_settings.h"
#include "promptkit/procs.h"
#include "runtime/errors.h"
#include "runtime/flag_scope.h"
#include "shared/widgets/placed_widget.h"
#include "shared/windows/design_layout.h"
#include "tapline/attachment/attachment_services.h"
#include "tapline/attachment/cls_info.h"
#include "tapline/attachment/desktop_routines.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/wizard/logic/connection_step.h"

namespace vg::tapline {

namespace {

constexpr const char* kWindowName = "frmTapline";
constexpr int kSmallestWidth = 9615;
constexpr Integer kInformation = 64;

void paintSwatch(QLabel* swatch, const QColor& colour) {
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, colour);
    swatch->setPalette(palette);
}

QColor fromBasicColour(Long colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

// The legend's colours, numbers of the classic 16-colour palette.
QColor legendColour(Integer number) {
    switch (number) {
        case kColourLabels: return {0, 255, 0};
        case kColourOther: return {0, 255, 255};
        case kColourStartEnd: return {255, 0, 0};
        case kColourIndex: return {255, 0, 255};
        case kColourData: return {255, 255, 0};
        default: return {255, 255, 255};
    }
}

ScreenTwips screenTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QSize size = screen->availableGeometry().size();
    return {PixelsToTwips(size.width()), PixelsToTwips(size.height())};
}

}  // namespace

frmTapline::frmTapline(QWidget* parent) : QDialog(parent) {
    setObjectName(QString::fromLatin1(kWindowName));
    build();
    // The window sees every key before the control that has the focus.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

frmTapline::~frmTapline() = default;

void frmTapline::connectHandlers() {
    connect(cmdNext_, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    connect(cmdBack_, &QPushButton::clicked, this, [this] { cmdBack_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdFinish_, &QPushButton::clicked, this, [this] { cmdFinish_Click(); });
    connect(cmdPattern_, &QPushButton::clicked, this, [this] { cmdPattern_Click(); });
    connect(chkUserSQL_, &QCheckBox::clicked, this, [this] { chkUserSQL_Click(); });
    connect(cmdSQLRestore_, &QPushButton::clicked, this, [this] { cmdSQLRestore_Click(); });
    connect(cmdSQLView_, &QPushButton::clicked, this, [this] { cmdSQLView_Click(); });
    connect(txtSQLSelect_, &QTextEdit::textChanged, this, [this] { txtSQLSelect_Change(); });
    const std::array<QCheckBox*, kNamePartCount> nameParts = {chkName_FileName_, chkName_Table_,  chkName_FieldName_,
                                                              chkName_Heading_,  chkName_Filter_, chkName_CustomText_};
    for (int part = 0; part < kNamePartCount; ++part)
        connect(nameParts[static_cast<std::size_t>(part)], &QCheckBox::clicked, this,
                [this, part] { chkName_Click(part); });
    connect(txtName_CustomText_, &QLineEdit::textChanged, this, [this] { txtName_CustomText_Change(); });
    connect(txtName_SeparatorText_, &QLineEdit::textChanged, this, [this] { txtName_SeparatorText_Change(); });
    for (int i = 0; i < kNamePartCount; ++i)
        connect(cmbNameOrder_[static_cast<std::size_t>(i)], qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, i] { cmbNameOrder_Click(i); });
    connect(cmdNames_DefaultOrder_, &QPushButton::clicked, this, [this] { cmdNames_DefaultOrder_Click(); });
    connect(chkNameHorizAuto_, &QCheckBox::clicked, this, [this] { chkNameHorizAuto_Click(); });
    connect(chkNameVertAuto_, &QCheckBox::clicked, this, [this] { chkNameVertAuto_Click(); });
    connect(txtNameHoriz_, &QLineEdit::textChanged, this, [this] { txtNameHoriz_Change(); });
    connect(txtNameVert_, &QLineEdit::textChanged, this, [this] { txtNameVert_Change(); });
    connect(chkFilter_IgnoreCase_, &QCheckBox::clicked, this, [this] { chkFilter_IgnoreCase_Click(); });
    connect(cmdFilterPreview_, &QPushButton::clicked, this, [this] { cmdFilterPreview_Click(); });
    for (int i = 0; i < 4; ++i)
        connect(optChartType_[i], &QRadioButton::clicked, this, [this, i] { optChartType_Click(i); });
    connect(chkPareto_, &QCheckBox::clicked, this, [this] { chkPareto_Click(); });
    connect(chkRowsAreFields_, &QCheckBox::clicked, this, [this] { chkRowsAreFields_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(optUpdating_[i], &QRadioButton::clicked, this, [this, i] { optUpdating_Click(i); });
    connect(cmdUpdatingIgnoreStart_Info_, &QPushButton::clicked, this, [this] { cmdUpdatingIgnoreStart_Info_Click(); });
    connect(cmdView_, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    connect(cmbTable_, qOverload<int>(&QComboBox::activated), this, [this] { cmbTable_Click(); });
    connect(cmbNumLinesToRead_, qOverload<int>(&QComboBox::activated), this, [this] { cmbNumLinesToRead_Click(); });
    connect(chkHideColours_, &QCheckBox::clicked, this, [this] { chkHideColours_Click(); });
    connect(timFlashGrid_, &QTimer::timeout, this, [this] { timFlashGrid_Timer(); });
    connect(fgrdData_, &QTableView::clicked, this, [this] { ToggleMarksOfSelection(); });
    connect(fgrdData_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { RepositionMarks(); });
    connect(fgrdData_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { RepositionMarks(); });
    // A choice on a step reached for the first time lets the user go on.
    for (QRadioButton* option : optParetoSamSize_)
        connect(option, &QRadioButton::clicked, this, [this] { cmdNext_->setEnabled(true); });
}

void frmTapline::FormLoad() {
    if (!clsD) raiseError(91);  // the window is loaded on a link, never without
    reader.clsD = clsD;
    mblnShowOOErrors = false;
    ResumeNext steps;
    PlacedWidget placed(*this, kWindowName);
    steps.step([&] { RestoreWindowPosition(placed, kWindowNormal, screenTwips()); });
    if (width() < twipsToPixels(kSmallestWidth)) resize(twipsToPixels(kSmallestWidth), height());

    // The hierarchical grid leaves unmarked cells white; its fixed cells take the skin's button face.
    mlngNeutralColour = 0xFFFFFF;
    steps.step([&] {
        QPalette header = fgrdData_->horizontalHeader()->palette();
        header.setColor(QPalette::Button, fromBasicColour(lacquer::ButtonBackColor()));
        fgrdData_->horizontalHeader()->setPalette(header);
        fgrdData_->verticalHeader()->setPalette(header);
    });
    mblnActivated = false;
    {
        const FlagScope settingControls(mblnSettingControls);
        lblDescription_->clear();
        lblDescription_->resize(width() - lblDescription_->x() - twipsToPixels(240), lblDescription_->height());
        setWindowTitle(QString::fromLatin1(kDescription));

        steps.step([&] {
            for (const std::string& entry : StartPositionEntries(*clsD))
                cmbPlace_->addItem(QString::fromStdString(entry));
        });
        cmbPlace_->setCurrentIndex(clsD->NextBlankHaxl);

        mstrSampleSizeField.clear();
        const PreparedFields prepared = PrepareLinkForSteps(*clsD, reader.DataMaxDataIndex());
        mintDataFieldCount = prepared.dataFieldCount;
        mstrSampleSizeField = prepared.sampleSizeField;

        if (clsD->blnUseForMultipleMake) {
            chkPreserveTitles_->setChecked(false);
            chkPreserveTitles_->hide();
        } else {
            chkPreserveTitles_->show();
            chkPreserveTitles_->setChecked(clsD->IsDataIn);
        }

        // The desktop gives the whole blink cycle; the caret's blink time is the half it stays on.
        timFlashGrid_->setInterval(
            static_cast<int>(FlashIntervalFromCaretBlink(QGuiApplication::styleHints()->cursorFlashTime() / 2)));
        timFlashGrid_->stop();

        paintSwatch(lblCols_[0], legendColour(kColourIndex));
        lblColType_[0]->setText(QStringLiteral("Index"));
        const std::pair<Integer, const char*> legend[5] = {{kColourIndex, "Index"},
                                                           {kColourLabels, "Labels"},
                                                           {kColourData, "Data"},
                                                           {kColourStartEnd, "Start/End"},
                                                           {kColourOther, "Other"}};
        for (int i = 1; i <= 4; ++i) {
            lblCols_[i] = Named(new QLabel(fraCols_), QStringLiteral("lblCols(%1)").arg(i).toLatin1().constData());
            lblCols_[i]->setGeometry(lblCols_[0]->geometry().translated(0, twipsToPixels(255 * i)));
            lblCols_[i]->setAutoFillBackground(true);
            lblCols_[i]->setFrameShape(QFrame::Box);
            paintSwatch(lblCols_[i], legendColour(legend[i].first));
            lblColType_[i] = Named(new QLabel(QString::fromLatin1(legend[i].second), fraCols_),
                                   QStringLiteral("lblColType(%1)").arg(i).toLatin1().constData());
            lblColType_[i]->setGeometry(lblColType_[0]->x(), lblCols_[i]->y(), lblColType_[0]->width(),
                                        lblColType_[0]->height());
            lblCols_[i]->show();
            lblColType_[i]->show();
        }
        fraCols_->resize(fraCols_->width(),
                         lblColType_[4]->y() + lblCols_[4]->height() + twipsToPixels(60) + twipsToPixels(60));

        chkHideColours_->setChecked(false);
        chkHideColours_->setChecked(ParseYesNoLetter(GetSetting("Varigram", "Database", "HideColours", "No"), false));
        chkStopFlashing_->setChecked(false);
        chkStopFlashing_->setChecked(ParseYesNoLetter(GetSetting("Varigram", "Database", "StopFlashing", "No"), false));

        mstrNameOrderKeys = {"cmbName_FileName", "cmbName_Table",  "cmbName_FieldName",
                             "cmbName_Heading",  "cmbName_Filter", "cmbName_CustomText"};
    }
    positions_ = ProvisionalPositions();
    ShowStepTexts(kStepNone);
    loaded_ = true;
}

void frmTapline::FormActivate() {
    if (mblnActivated || unloaded_) return;
    mblnActivated = true;
    timRecolour_->start();
    GoToStep(0);
}

void frmTapline::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The wizard starts once the window stands on the screen.
    if (!mblnActivated) QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void frmTapline::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (loaded_) FormResize();
}

void frmTapline::FormResize() {
    ResumeNext steps;
    PlacedWidget placed(*this, kWindowName);
    steps.step([&] { SaveWindowPosition(placed); });
    cmdFinish_->move(width() - twipsToPixels(240) - cmdFinish_->width(),
                     height() - cmdFinish_->height() - twipsToPixels(120));
    cmdNext_->move(cmdFinish_->x() - cmdNext_->width() - twipsToPixels(120), cmdFinish_->y());
    cmdBack_->move(cmdNext_->x() - cmdBack_->width() - twipsToPixels(120), cmdFinish_->y());
    cmdCancel_->move(cmdBack_->x() - cmdCancel_->width() - twipsToPixels(120), cmdFinish_->y());
    cmdPattern_->move(lblDescription_->x(), cmdFinish_->y());
    lblDescription_->resize(width() - lblDescription_->x() - twipsToPixels(240), lblDescription_->height());
    if (positions_.mintPosition > 0) ShowStepTexts(static_cast<Integer>(positions_.currentStep()));
    SizePreviewGrid();
    LayOutSQLFrame();
    RepositionMarks();
}

bool frmTapline::eventFilter(QObject* watched, QEvent* event) {
    // A key goes first to the control that has the focus (to the window when none has it),
    // and is seen there, once, before that control handles it.
    QWidget* focus = QApplication::focusWidget();
    const bool firstDelivery = watched == focus || (watched == this && (!focus || !isAncestorOf(focus)));
    if (event->type() == QEvent::KeyPress && firstDelivery) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F5 &&
            (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::NoModifier &&
            positions_.currentStep() == kStepTable)
            cmdView_->click();
        if (key->key() == Qt::Key_Space && watched == fgrdData_) {
            ToggleMarksOfSelection();
            return true;
        }
        // A hidden switch of the View button shows the workbook reader's own errors.
        if (key->key() == Qt::Key_E && key->text() == QStringLiteral("E") && watched == cmdView_) {
            mblnShowOOErrors = true;
            promptkit::Procs().ShowMsgBox("oo error filetemp show", 0);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmTapline::done(int result) {
    if (!unloaded_) FormUnload();
    QDialog::done(result);
}

void frmTapline::FormUnload() {
    unloaded_ = true;
    ResumeNext steps;
    PlacedWidget placed(*this, kWindowName);
    steps.step([&] { SaveWindowPosition(placed); });
    timRecolour_->stop();
    timFlashGrid_->stop();
    SaveSetting("Varigram", "Database", "HideColours", chkHideColours_->isChecked() ? "Yes" : "No");
    SaveSetting("Varigram", "Database", "StopFlashing", chkStopFlashing_->isChecked() ? "Yes" : "No");
}

void frmTapline::unloadWindow() { done(QDialog::Rejected); }

void frmTapline::cmdNext_Click() {
    if (positions_.mintPosition >= positions_.mintLastPosition) return;
    if (!ValidateStep()) return;
    const Integer from = positions_.mintPosition;
    positions_.mintPosition = static_cast<Integer>(from + 1);
    if (positions_.mintPosition > positions_.mintFurthestPosition)
        positions_.mintFurthestPosition = positions_.mintPosition;
    GoToStep(from);
}

void frmTapline::cmdBack_Click() {
    if (positions_.mintPosition <= 1) return;
    if (positions_.mintPosition >= positions_.mintReadyPosition && !ValidateStep()) return;
    positions_.mintPosition = static_cast<Integer>(positions_.mintPosition - 1);
    GoToStep(static_cast<Integer>(positions_.mintPosition + 1));
}

void frmTapline::cmdCancel_Click() { unloadWindow(); }

// ---- Checks before a step is left --------------------------------------------------------

// ---- Option steps ------------------------------------------------------------------------

void frmTapline::setOption(QRadioButton* option, bool value) {
    if (value || !option->isChecked()) {
        option->setChecked(value);
        return;
    }
    // An option of a group is cleared only with its group's exclusion lifted meanwhile.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

ChartTypeChoice frmTapline::chartTypeChoice() const {
    ChartTypeChoice choice;
    for (int i = 0; i < 4; ++i) choice.option[static_cast<std::size_t>(i)] = optChartType_[i]->isChecked();
    choice.pareto = chkPareto_->isChecked();
    return choice;
}

void frmTapline::applyChartTypeChoice(const ChartTypeChoice& choice) {
    for (int i = 0; i < 4; ++i)
        if (!choice.option[static_cast<std::size_t>(i)]) setOption(optChartType_[i], false);
    for (int i = 0; i < 4; ++i)
        if (choice.option[static_cast<std::size_t>(i)]) setOption(optChartType_[i], true);
    chkPareto_->setChecked(choice.pareto);
}

bool frmTapline::thirdFieldChosen() const { return !clsD->ExDataChartFields[2].empty(); }

void frmTapline::optChartType_Click(int index) {
    if (mblnSettingControls) return;
    {
        const FlagScope settingControls(mblnSettingControls);
        ChartTypeChoice choice = chartTypeChoice();
        ChartTypeClicked(choice, index, thirdFieldChosen());
        applyChartTypeChoice(choice);
    }
    cmdNext_->setEnabled(true);
}

void frmTapline::chkPareto_Click() {
    if (mblnSettingControls) return;
    {
        const FlagScope settingControls(mblnSettingControls);
        ChartTypeChoice choice = chartTypeChoice();
        ParetoClicked(choice, thirdFieldChosen());
        applyChartTypeChoice(choice);
    }
    cmdNext_->setEnabled(true);
}

void frmTapline::resetLinkKeepingSource() {
    const std::string fileName = clsD->ExDataFileName, before = clsD->ExDataOtherBeforeFileName,
                      after = clsD->ExDataOtherAfterFileName;
    const Integer fileType = clsD->ExDataFileType;
    clsD->Init_External_References();
    clsD->ExDataFileName = fileName;
    clsD->ExDataFileType = fileType;
    clsD->ExDataOtherBeforeFileName = before;
    clsD->ExDataOtherAfterFileName = after;
}

void frmTapline::chkRowsAreFields_Click() {
    if (mblnSettingControls) return;
    // The preview is drawn again for the direction by the grid once it has records to show.
    const std::string table = clsD->ExDataTable;
    resetLinkKeepingSource();
    clsD->ExDataTable = table;
    StripePreviewGrid(chkRowsAreFields_->isChecked());
}

void frmTapline::optUpdating_Click(int index) {
    imgUpdating_[static_cast<std::size_t>(index)]->raise();
    cmdNext_->setEnabled(true);
}

void frmTapline::cmdUpdatingIgnoreStart_Info_Click() {
    promptkit::Procs().ShowMsgBox(IgnoreStartIndexInformation(), kInformation);
}

// ---- The dialog of the link object -------------------------------------------------------

bool RunDataWizard(clsData& link, bool finishOnly) {
    frmTapline window;
    window.clsD = &link;
    window.blnFinished = false;
    window.FormLoad();
    if (finishOnly) {
        window.findChild<QPushButton*>(QStringLiteral("cmdFinish"))->click();
    } else if (!window.unloaded()) {
        window.exec();
    }
    return window.blnFinished;
}

void InstallDataWizardWindow() { attachmentServices().runDialog = RunDataWizard; }

}  // namespace vg::tapline
